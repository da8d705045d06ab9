#pragma once
// A building placed and built in the headless game, for the factory, mission and clock tests.
#include <functional>

#include "buildings/dialog_shop.h"
#include "core/qen_system.h"
#include "farm/nha_may.h"
#include "world/manager.h"

namespace olvtest {

// A building of `type` and row `id` placed on free grass at (x, y), its construction done;
// `wait` plays the game's frames for a number of seconds.
inline olv::BaseBuild* buildAndComplete(const std::function<void(double)>& wait,
                                        olv::EmBuildType type, int id, float x, float y) {
  olv::BaseBuild* b = olv::mmmInitBuilder(type, id, {x, y, -4}, true);
  if (!b) return nullptr;
  wait(0.6);
  olv::Vec2f p = olv::Manager::instance->posStart({x, y});
  b->node()->setPosition({p.x, p.y, -4});
  b->ButtonYes();
  b->mBuildingID->mTimeXayDung = olv::QenSystem::mTimeSystem;
  wait(1.2);
  b->HoanThanhXay();
  wait(2.5);
  return b;
}

// A built factory of construction row `id`.
inline olv::NhaMay* buildFactory(const std::function<void(double)>& wait, int id, float x = 0,
                                 float y = 16) {
  return dynamic_cast<olv::NhaMay*>(buildAndComplete(wait, olv::EmBuildType::Congtrinh, id, x, y));
}

}  // namespace olvtest
