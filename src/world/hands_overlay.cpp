/*
 * Follows the engine's pointers on each update, moving the controller's cursor and showing or
 * hiding the tooltip. Once a button has been hovered long enough, showTooltip writes its name and
 * placeTooltip sizes and positions the frame. The text must be written before placing, because the
 * frame's size comes from the label's bounds.
 */
#include "world/hands_overlay.h"

#include <algorithm>

#include "engine/engine.h"
#include "ui/widgets.h"
#include "world/tooltips.h"

namespace olv {

namespace {

constexpr float kPadX = 22, kPadY = 14;  // air around the text, canvas units
constexpr float kMinHeight = 50;         // the frame's art needs this much
constexpr float kMaxWidth = 420;         // a longer name shrinks to fit (the layout check)
constexpr float kEdge = 6;               // kept from the window's edges
constexpr eng::Vec2 kOffset{18, 30};     // from the pointer's tip to the frame

// Output pixels to the overlay's canvas units (origin in the middle, y up).
eng::Vec2 toCanvas(eng::Engine& e, eng::Vec2 px) {
  const float s = e.canvasScale();
  const eng::Vec2 c = eng::center(e.canvasRectPx());
  // At scale 2 with the centre at (800, 450), pixel (1000, 350) becomes (100, 50).
  return {(px.x - c.x) / s, (c.y - px.y) / s};
}

}  // namespace

void placeTooltip(eng::Node& tooltip, eng::Node& text, eng::Vec2 pointerPx) {
  eng::Engine* e = eng::Engine::current();
  eng::Label* label = text.label();
  if (!e || !label) return;
  // Reset first, so that a box set for an earlier long name does not carry over into this
  // measurement.
  label->setBox({0, 0});
  eng::RectF measured{};
  if (!label->localBounds(e->renderer(), measured)) measured = {0, 0, 0, 0};
  float w = measured.w + 2 * kPadX;
  if (w > kMaxWidth) {
    w = kMaxWidth;
    // The frame's 420 less 22 of air on each side leaves the text 376.
    label->setBox({kMaxWidth - 2 * kPadX, measured.h});
  }
  const float h = std::max(kMinHeight, measured.h + 2 * kPadY);
  tooltip.setRectSize({w, h});
  const float s = e->canvasScale();
  const eng::RectF view = e->canvasRectPx();
  const float halfW = view.w / s / 2, halfH = view.h / s / 2;
  const eng::Vec2 p = toCanvas(*e, pointerPx);
  float x = p.x + kOffset.x + w / 2;
  float y = p.y - kOffset.y - h / 2;
  // With a half width of 400, a pointer at 350 and a frame 100 wide, the right edge would be 468,
  // past 394, so the centre moves from 418 to 282.
  if (x + w / 2 > halfW - kEdge) x = p.x - kOffset.x - w / 2;   // left of the pointer
  if (y - h / 2 < -halfH + kEdge) y = p.y + kOffset.y + h / 2;  // above it
  // The max keeps the upper bound from dropping below the lower one, which std::clamp does not
  // allow. A frame too wide for the window then keeps to the left edge.
  x = std::clamp(x, -halfW + kEdge + w / 2,
                 std::max(-halfW + kEdge + w / 2, halfW - kEdge - w / 2));
  y = std::clamp(y, -halfH + kEdge + h / 2,
                 std::max(-halfH + kEdge + h / 2, halfH - kEdge - h / 2));
  tooltip.setPosition(x, y);
}

void HandsOverlay::awake() {
  tooltip_ = ui::child(node(), "Tooltip");
  text_ = ui::child(tooltip_, "txt");
  cursor_ = ui::child(node(), "PadCursor");
}

void HandsOverlay::showTooltip(eng::Node* button, eng::Vec2 pointerPx) {
  if (!tooltip_ || !text_) return;
  // Worked out before shownFor_ changes below: a new button or a hidden tooltip is placed even
  // when the pointer has not moved.
  const bool fresh = button != shownFor_.get() || !tooltip_->activeSelf();
  if (button != shownFor_.get()) {
    const std::string key = tooltipKey(*button);
    const std::string text = tooltipText(*button);
    if (!key.empty())
      ui::setTranslatedText(text_, key);
    else
      ui::setLabelText(text_, text);
    shownFor_ = button;
  }
  ui::show(tooltip_, true);
  if (!fresh && pointerPx.x == placedAt_.x && pointerPx.y == placedAt_.y) return;
  placeTooltip(*tooltip_, *text_, pointerPx);
  placedAt_ = pointerPx;
}

void HandsOverlay::update(double) {
  eng::Engine* e = eng::Engine::current();
  if (!e) return;
  const auto pad = e->padPointer();
  if (cursor_) {
    ui::show(cursor_, pad.has_value());
    if (pad) {
      const eng::Vec2 at = toCanvas(*e, *pad);
      if (cursor_->position().x != at.x || cursor_->position().y != at.y)
        cursor_->setPosition(at.x, at.y);
    }
  }
  eng::Node* h = e->hovered();
  const auto at = e->pointerPx();
  const bool named = h && h->button() && !h->button()->pressed() && at &&
                     e->hoveredFor() >= kTooltipDelay && !tooltipText(*h).empty();
  if (named) {
    showTooltip(h, *at);
  } else if (tooltip_ && tooltip_->activeSelf()) {
    ui::show(tooltip_, false);
    // Forgotten on hiding, so the next showing writes the text again, even for the same button.
    shownFor_ = nullptr;
  }
}

}  // namespace olv
