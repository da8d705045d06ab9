#include "missions/register.h"

#include <cmath>

#include "engine/animation.h"
#include "missions/dialog_mission.h"

namespace olv {

void registerMissionBehaviours(eng::BehaviourRegistry& r) {
  r.addOnce<DialogMission>("DialogMission");
  r.addOnce<ItemNhiemVu>("ItemNhiemVu");
  // The mission window's opening: it grows from the HUD button's size with a small overshoot.
  auto& a = eng::AnimationRegistry::global();
  if (!a.find("DialogMission"))
    a.add("DialogMission", {0.3, false, [](eng::Node& n, const eng::Pose& b, float t) {
                              const float k = t < 0.75f ? 0.6f + 0.5f * (t / 0.75f)
                                                        : 1.1f - 0.1f * ((t - 0.75f) / 0.25f);
                              n.setScale({b.scale.x * k, b.scale.y * k});
                            }});
}

}  // namespace olv
