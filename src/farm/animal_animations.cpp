#include "farm/animal_animations.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/animation.h"
#include "engine/node.h"

namespace olv {
namespace {
constexpr float kTau = 6.28318530718f;

void add(const char* name, double duration, bool loop,
         std::function<void(eng::Node&, const eng::Pose&, float)> apply) {
  auto& r = eng::AnimationRegistry::global();
  // All of them are the animals' idle life, none an answer to a tap.
  if (!r.find(name)) r.add(name, {duration, loop, std::move(apply), true});
}
}  // namespace

void registerAnimalAnimations() {
  // Hungry: a slow walk to one side and back, turning to face the way it goes, with a step bob.
  add("doi", 5.0, true, [](eng::Node& n, const eng::Pose& b, float t) {
    const float x = 0.35f * std::sin(t * kTau);
    const float heading = std::cos(t * kTau);  // > 0: walking right
    const float bob = 0.04f * std::fabs(std::sin(t * kTau * 6));
    n.setPosition({b.position.x + x, b.position.y + bob, b.position.z});
    // The art faces left: walking right mirrors it. Near the turn it pauses, looking about.
    const float face = heading > 0.15f    ? -1.0f
                       : heading < -0.15f ? 1.0f
                                          : (n.scale().x < 0 ? -1.0f : 1.0f);
    n.setScale({std::fabs(b.scale.x) * face, b.scale.y});
    n.setRotation(b.rotation + 2.0f * std::sin(t * kTau * 6));
  });
  // Eating: head down in short pecks, a little squash with each.
  add("an", 0.9, true, [](eng::Node& n, const eng::Pose& b, float t) {
    const float peck = std::max(0.0f, std::sin(t * kTau));
    n.setRotation(b.rotation + 7.0f * peck);
    n.setScale({b.scale.x * (1 + 0.04f * peck), b.scale.y * (1 - 0.05f * peck)});
    n.setPosition({b.position.x, b.position.y - 0.03f * peck, b.position.z});
  });
  // Ready: happy hops, squashing on landing.
  add("thuhoach", 1.2, true, [](eng::Node& n, const eng::Pose& b, float t) {
    const float up = std::max(0.0f, std::sin(t * kTau));
    const float land = std::max(0.0f, -std::sin(t * kTau));
    n.setPosition({b.position.x, b.position.y + 0.22f * up, b.position.z});
    n.setScale({b.scale.x * (1 + 0.08f * land), b.scale.y * (1 - 0.1f * land + 0.04f * up)});
  });
  // The idle flourish: a quick jump with a wiggle.
  add("1", 0.4, false, [](eng::Node& n, const eng::Pose& b, float t) {
    const float up = std::sin(t * kTau / 2);
    n.setPosition({b.position.x, b.position.y + 0.18f * up, b.position.z});
    n.setRotation(b.rotation + 8.0f * std::sin(t * kTau * 2) * (1 - t));
  });
}

}  // namespace olv
