/*
 * Gives the building code its shared objects and clock by looking them up afresh on each call,
 * with no pointer cached here. The lookups that need an engine or player fall back to a plain
 * value when there is none.
 */
#include "buildings/building_env.h"

#include "core/localization.h"
#include "core/qen_system.h"
#include "engine/engine.h"
#include "state/game_data.h"
#include "world/game_content.h"
#include "world/manager.h"

namespace olv::bld {

Manager* mgr() { return Manager::instance; }
PlayerInfo* player() { return GameData::mPlayer(); }
const Catalog* catalog() { return content(); }
double now() { return QenSystem::mTimeSystem; }

// Without a player the step reads 0, so tutorialRuns() is then false.
int tutorialStep() {
  PlayerInfo* p = player();
  return p ? p->mmmItemGetAmount(Items::HuongDan) : 0;
}

std::string tr(const std::string& key) { return QenLanguage::mmmTranslation(key); }

eng::Node* find(std::string_view path) {
  auto* e = eng::Engine::current();
  return e ? e->find(path) : nullptr;
}

double frameTime() {
  auto* e = eng::Engine::current();
  return e ? e->time() : 0;
}

eng::Vec2 mapToCanvas(eng::Vec2 world) {
  auto* e = eng::Engine::current();
  if (!e) return world;
  eng::Vec2 px = e->camera().worldToScreen(world);
  float s = e->canvasScale();
  eng::Vec2 c = eng::center(e->canvasRectPx());
  // A scale of zero or less cannot be divided by, so the centre is returned. With centre (400,
  // 300) and scale 2, pixel (500, 200) becomes (50, 50); y is subtracted the other way round
  // because it grows upward on the canvas.
  if (s <= 0) return {0, 0};
  return {(px.x - c.x) / s, (c.y - px.y) / s};
}

}  // namespace olv::bld
