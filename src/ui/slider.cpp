/*
 * Turns a pointer position into a whole percent of the track's width and draws it. Presses and
 * drags share one path that ends in setValue; only that path tells the listener, once value and
 * picture are updated.
 */
#include "ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/node.h"

namespace olv {

void Slider::awake() { setValue(value_); }

void Slider::onPointerDown(const eng::PointerEvent& e) { fromPointer(e.screen); }

void Slider::onPointerDrag(const eng::PointerEvent& e) { fromPointer(e.screen); }

void Slider::fromPointer(eng::Vec2 px) {
  eng::Engine* engine = eng::Engine::current();
  if (!engine) return;
  const eng::RectF r = node()->localRect();
  if (r.w <= 0) return;
  const eng::Vec2 local = engine->nodeToPx(*node()).inverse().apply(px);
  // Track from -100, 200 wide, pointer at 30: 130 / 200 gives 65.
  const int v = static_cast<int>(std::lround(std::clamp((local.x - r.x) / r.w, 0.0f, 1.0f) * 100));
  if (v == value_) return;
  setValue(v);
  if (onChange) onChange(value_);
}

void Slider::setValue(int percent) {
  value_ = std::clamp(percent, 0, 100);
  const float f = static_cast<float>(value_) / 100.0f;
  if (eng::Node* fill = node()->find("fill"))
    if (auto* img = fill->get<eng::Image>()) img->setFillAmount(f);
  if (eng::Node* knob = node()->find("knob")) {
    const eng::RectF r = node()->localRect();
    eng::Vec3 p = knob->position();
    // Measured from the track's middle: 200 wide, the knob stands at 50 for 75 %.
    knob->setPosition({r.x + r.w * f - (r.x + r.w * 0.5f), p.y, p.z});
  }
}

}  // namespace olv
