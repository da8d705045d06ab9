#pragma once
// Small shortcuts the building code uses everywhere: the farm controller, the player, game time,
// the tutorial step, translations and lookups of scene objects.
#include <string>
#include <string_view>

#include "engine/node.h"
#include "world/map_grid.h"

namespace olv {

class Manager;
class PlayerInfo;
struct Catalog;

namespace bld {

Manager* mgr();
PlayerInfo* player();
const Catalog* catalog();
double now();  // game time
int tutorialStep();
inline bool tutorialRuns() { return tutorialStep() > 0; }
std::string tr(const std::string& key);
eng::Node* find(std::string_view path);
// Frame time of the engine (seconds since it started).
double frameTime();
// Where a map point shows on the screen, in canvas units from the canvas centre (y up).
eng::Vec2 mapToCanvas(eng::Vec2 world);
inline eng::Vec2 toVec(Vec2f v) { return {v.x, v.y}; }
inline Vec2f toGrid(eng::Vec2 v) { return {v.x, v.y}; }

}  // namespace bld
}  // namespace olv
