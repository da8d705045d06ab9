#pragma once
// The HUD's arrangement for the room the canvas has. At the interface sizes where the window
// holds the HUD as it is drawn (every window at 100 % or less), it stays as the template lays it
// out; where it does not (larger sizes), the bars and buttons take a compact arrangement that
// fits 150 % in the smallest window: the workers under the level, the money and coins closer,
// the daily and online buttons under the video button, the settings higher.
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/geometry.h"

namespace olv {

class HudLayout final : public eng::Behaviour {
 public:
  // The canvas room, in units, the template's arrangement needs.
  static constexpr eng::Vec2 kFullRoom{1050, 720};

  std::string typeName() const override { return "HudLayout"; }
  void awake() override;
  void update(double dt) override;
  bool compact() const { return compact_ == 1; }

 private:
  void arrange(bool compact);
  struct Placed {
    eng::Node* node;
    eng::Vec3 full;  // its place in the template
  };
  std::vector<Placed> placed_;
  int compact_ = -1;  // not arranged yet
};

}  // namespace olv
