/*
 * Answers lookups by asking their owners on each call. Nothing is cached, so a player or manager
 * replaced later is seen at once.
 */
#include "world/game_context.h"

#include "content/game_content.h"
#include "core/qen_system.h"
#include "engine/engine.h"
#include "state/game_data.h"
#include "state/player_info.h"
#include "world/manager.h"

namespace olv::ctx {

Manager* mgr() { return Manager::instance; }
PlayerInfo* player() { return GameData::mPlayer(); }
const Catalog* catalog() { return content(); }
double now() { return QenSystem::mTimeSystem; }

int amount(Items kind) {
  PlayerInfo* p = player();
  return p ? p->mmmItemGetAmount(kind) : 0;
}

int tutorialStep() { return amount(Items::HuongDan); }

Vec2f mapPosOf(const eng::Node* n) {
  if (!n) return {0, 0};
  if (n->inCanvas()) {
    auto* e = eng::Engine::current();
    // A canvas node's tap rectangle is in pixels, so its centre goes through the camera; the
    // result changes when the camera moves.
    auto r = e ? e->tapRectPx(*n) : std::nullopt;
    if (!r) return {0, 0};
    const eng::Vec2 w = e->camera().screenToWorld(eng::center(*r));
    return {w.x, w.y};
  }
  const eng::Vec3 p = n->worldPosition();
  return {p.x, p.y};
}

}  // namespace olv::ctx
