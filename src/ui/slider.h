#pragma once
// A horizontal slider from 0 to 100 %: a press or a drag anywhere on its track sets the value
// under the pointer. The track is the node's own picture (it takes the taps); "fill" is drawn
// filled up to the value and "knob" stands at it.
#include <functional>
#include <string>

#include "engine/behaviour.h"

namespace olv {

class Slider : public eng::Behaviour {
 public:
  std::string typeName() const override { return "Slider"; }
  void awake() override;
  void onPointerDown(const eng::PointerEvent& e) override;
  void onPointerDrag(const eng::PointerEvent& e) override;

  int value() const { return value_; }
  // Shows a value (clamped to 0..100) without telling onChange.
  void setValue(int percent);
  // The player moved it (only on a change).
  std::function<void(int)> onChange;

 private:
  void fromPointer(eng::Vec2 px);
  int value_ = 100;
};

}  // namespace olv
