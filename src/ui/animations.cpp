/*
 * Adds two named animations to the global registry, each computing a node's pose from its base
 * pose and t; names already present are left as they are.
 */
#include "ui/animations.h"

#include <cmath>

#include "engine/animation.h"
#include "engine/node.h"

namespace olv::ui {

void registerFarmAnimations() {
  auto& r = eng::AnimationRegistry::global();
  if (!r.find("imgExp"))
    r.add("imgExp", {0.25, false, [](eng::Node& n, const eng::Pose& b, float t) {
                       // Scale peaks at 1.25 times the base at t 0.5 and is back at t 1.
                       const float k = 1 + 0.25f * std::sin(t * 3.14159265f);
                       n.setScale({b.scale.x * k, b.scale.y * k});
                     }});
  if (!r.find("tap"))
    r.add("tap", {0.8, true, [](eng::Node& n, const eng::Pose& b, float t) {
                    // Towards the fingertip (up-left) and back.
                    const float k = 0.5f - 0.5f * std::cos(t * 2 * 3.14159265f);
                    // Canvas nodes move up to 10 units, others 0.12.
                    const float unit = n.inCanvas() ? 10.0f : 0.12f;
                    n.setPosition({b.position.x - unit * k, b.position.y + unit * k, b.position.z});
                  }});
}

}  // namespace olv::ui
