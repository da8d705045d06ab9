#pragma once
// Who and when the rules act for: the farm controller, the player, the content, game time and
// the tutorial step. One place, so no feature keeps its own copy of these lookups.
#include "engine/geometry.h"
#include "engine/node.h"
#include "state/items.h"
#include "world/map_grid.h"

namespace olv {

class Manager;
class PlayerInfo;
struct Catalog;

namespace ctx {

Manager* mgr();
PlayerInfo* player();
const Catalog* catalog();
double now();  // game time
// The player's ledger amount of kind (0 before the document is loaded).
int amount(Items kind);
int tutorialStep();
inline bool tutorialRuns() { return tutorialStep() > 0; }

inline eng::Vec2 toVec(Vec2f v) { return {v.x, v.y}; }
// Where an object stands on the map: a map object at its world position, a UI object where the
// map shows under it.
Vec2f mapPosOf(const eng::Node* n);
inline Vec2f toGrid(eng::Vec2 v) { return {v.x, v.y}; }

}  // namespace ctx
}  // namespace olv
