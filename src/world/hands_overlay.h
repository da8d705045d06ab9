#pragma once
// Above every scene, what the desktop's hands need to see: the tooltip naming a button without
// text after the mouse (or the controller's pointer) rests on it a moment, kept inside the
// window, and the controller's pointer while a controller is plugged in.
#include <string>

#include "engine/behaviour.h"

namespace olv {

class HandsOverlay : public eng::Behaviour {
 public:
  static constexpr double kTooltipDelay = 0.45;  // seconds at rest before the name shows

  std::string typeName() const override { return "HandsOverlay"; }
  void awake() override;
  void update(double dt) override;

 private:
  void showTooltip(eng::Node* button, eng::Vec2 pointerPx);
  eng::Node* tooltip_ = nullptr;
  eng::Node* text_ = nullptr;
  eng::Node* cursor_ = nullptr;
  eng::NodeRef shownFor_;       // the button the tooltip names now
  eng::Vec2 placedAt_{-1, -1};  // the pointer it was placed by
};

// Sizes the tooltip to its text and places it by the pointer (output pixels), inside the
// window: below and right of it, flipped to the other side where the window ends.
void placeTooltip(eng::Node& tooltip, eng::Node& text, eng::Vec2 pointerPx);

}  // namespace olv
