// The engine's desktop hands: what the mouse hovers, the camera keys held down, a controller's
// pointer, sticks and triggers. The presses themselves go through the same routing as a
// mouse's or a finger's (engine.cpp), so a controller taps exactly what a click would.
#include <cmath>

#include "engine/engine.h"

namespace eng {

namespace {
// Hover is looked at again now and then while the mouse rests: what is under it may change
// (a dialog opens, a walker passes) without the mouse moving.
constexpr uint64_t kHoverRefreshFrames = 6;
constexpr Vec2 kPanDirections[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
}  // namespace

std::optional<Vec2> Engine::pointerPx() const {
  if (!mouseInside_ && !padPointer()) return std::nullopt;
  auto it = lastPointer_.find(0);
  if (it == lastPointer_.end()) return std::nullopt;
  return it->second;
}

void Engine::setHovered(Node* n) {
  Node* old = hovered_.get();
  if (n == old) return;
  if (old) changes::markVisual(*old);
  if (n) changes::markVisual(*n);
  hovered_ = n;
  hoverSince_ = time_;
}

void Engine::updateHover() {
  const auto p = pointerPx();
  setHovered(p ? clickTarget(*p) : nullptr);
}

bool Engine::cameraFree() {
  // A dialog over the map covers its middle (its backdrop the rest): the map behind stays.
  if (camera_.locked()) return false;
  const RectF view = camera_.viewportPx();
  return !uiHit({view.x + view.w / 2, view.y + view.h / 2});
}

void Engine::keyUp(const HostEvent& e) {
  for (int i = 0; i < 4; ++i) {
    const char* names[4] = {keys::kPanLeft, keys::kPanRight, keys::kPanUp, keys::kPanDown};
    if (e.key == names[i]) heldPan_[i].held = false;
  }
}

void Engine::releaseHeld() {
  for (HeldPan& h : heldPan_) h = HeldPan{};
  leftStick_ = rightStick_ = {0, 0};
  leftTrigger_ = rightTrigger_ = 0;
}

void Engine::movePadPointer(Vec2 p) {
  const RectF view = camera_.viewportPx();
  p.x = std::clamp(p.x, view.x, view.x + view.w - 1);
  p.y = std::clamp(p.y, view.y, view.y + view.h - 1);
  padPointer_ = p;
  padPointerShown_ = true;
  HostEvent move;
  move.type = HostEvent::Type::PointerMove;
  move.x = p.x, move.y = p.y, move.pointerId = 0;
  movingPad_ = true;
  pointerMove(move);
  movingPad_ = false;
  if (padPressed_) changes::markVisual();  // a drag follows the pointer
}

void Engine::snapPadPointer() {
  // On a button: its middle. On a map object: where it is (objects are large; the player
  // aimed). On nothing: the nearest button or object in reach.
  if (Node* on = clickTarget(padPointer_)) {
    if (on->button())
      if (const auto at = tapPoint(*on)) movePadPointer(*at);
    return;
  }
  std::vector<RectF> rects;
  std::vector<Vec2> points;
  padTargets(rects, points);
  const int i = snapTarget(padPointer_, rects, pad_.snapRadius * canvasScale());
  if (i >= 0) movePadPointer(points[static_cast<size_t>(i)]);
}

void Engine::padTargets(std::vector<RectF>& rects, std::vector<Vec2>& points) {
  prepareDrawList();
  std::vector<Node*> nodes;
  for (const DrawItem& it : draw_)
    if (it.canvas && it.n->button() && (nodes.empty() || nodes.back() != it.n))
      nodes.push_back(it.n);
  for (Node* n : tapNodes_)
    if (n->live() && !n->inCanvas() && n->tapArea() && n->tapArea()->enabled) nodes.push_back(n);
  const RectF view = camera_.viewportPx();
  for (Node* n : nodes) {
    const auto at = tapPoint(*n);
    const auto r = at ? tapRectPx(*n) : std::nullopt;
    if (!at || !r || !contains(view, *at) || clickTarget(*at) != n) {
      rects.push_back({0, 0, 0, 0});  // not tappable now: never chosen
    } else {
      rects.push_back(*r);
    }
    points.push_back(at.value_or(Vec2{}));
  }
}

void Engine::stepPadPointer(Vec2 dir) {
  std::vector<RectF> rects;
  std::vector<Vec2> points;
  padTargets(rects, points);
  const int i = stepTarget(padPointer_, dir, rects);
  if (i >= 0) movePadPointer(points[static_cast<size_t>(i)]);
}

void Engine::padEvent(const HostEvent& e) {
  using T = HostEvent::Type;
  const RectF view = camera_.viewportPx();
  const Vec2 middle{view.x + view.w / 2, view.y + view.h / 2};
  switch (e.type) {
    case T::PadAdded:
      pads_.insert(e.pointerId);
      if (!padPointerShown_) movePadPointer(middle);
      return;
    case T::PadRemoved:
      pads_.erase(e.pointerId);
      if (!pads_.empty()) return;
      if (padPressed_) cancelPresses();
      padPressed_ = padMoving_ = false;
      releaseHeld();
      padPointerShown_ = false;
      mouseInside_ = false;  // until the mouse moves again
      setHovered(nullptr);
      return;
    case T::PadAxis: {
      const float v = e.wheel;
      if (e.key == "leftx") leftStick_.x = v;
      if (e.key == "lefty") leftStick_.y = v;
      if (e.key == "rightx") rightStick_.x = v;
      if (e.key == "righty") rightStick_.y = v;
      if (e.key == "lefttrigger") leftTrigger_ = v;
      if (e.key == "righttrigger") rightTrigger_ = v;
      return;
    }
    case T::PadButton:
      break;
    default:
      return;
  }
  const bool down = e.wheel > 0;
  if (e.key == "a") {
    if (!padPointerShown_) movePadPointer(middle);
    HostEvent p;
    p.type = down ? T::PointerDown : T::PointerUp;
    p.x = padPointer_.x, p.y = padPointer_.y, p.pointerId = 0;
    if (down == padPressed_) return;
    padPressed_ = down;
    movingPad_ = true;
    if (down)
      pointerDown(p);
    else
      pointerUp(p);
    movingPad_ = false;
    if (!down) updateHover();
  } else if (e.key == "b" && down) {
    HostEvent back;
    back.type = T::Back;
    lifecycle(back);
  } else if (down && !padPressed_ &&
             (e.key == "up" || e.key == "down" || e.key == "left" || e.key == "right")) {
    if (!padPointerShown_) movePadPointer(middle);
    const Vec2 dir = e.key == "up"     ? Vec2{0, -1}
                     : e.key == "down" ? Vec2{0, 1}
                     : e.key == "left" ? Vec2{-1, 0}
                                       : Vec2{1, 0};
    stepPadPointer(dir);
    updateHover();
  } else if (e.key == "start" && down) {
    HostEvent k;
    k.type = T::Key;
    k.key = keys::kSettings;
    key(k);
  }
}

void Engine::hands(double dt) {
  const float t = static_cast<float>(dt);
  const RectF view = camera_.viewportPx();
  // The pan keys and the right stick glide the map by frame time, at the same speed.
  const float step = pad_.panSpeed * view.h * t;
  Vec2 by{0, 0};
  bool panning = false;
  for (int i = 0; i < 4; ++i) {
    HeldPan& h = heldPan_[i];
    if (!h.held && h.owedPx <= 0) continue;
    const float d = h.held ? step : std::min(step, h.owedPx);
    h.owedPx = std::max(0.0f, h.owedPx - d);
    by = by + kPanDirections[i] * d;
    panning = true;
  }
  const Vec2 stick = stickResponse(rightStick_);
  if (stick.x != 0 || stick.y != 0) {
    by = by + stick * step;
    panning = true;
  }
  if (panning && (by.x != 0 || by.y != 0) && cameraFree()) {
    // The view moves the way the key or stick points: the map under it the other way.
    const Vec2 mid{view.x + view.w / 2, view.y + view.h / 2};
    camera_.panScreen(mid + by, mid);
  }
  // The triggers zoom, toward the pad's pointer.
  const float zoom = triggerResponse(rightTrigger_) - triggerResponse(leftTrigger_);
  if (zoom != 0 && cameraFree()) {
    Vec2 focus = padPointer() ? padPointer_ : keyFocusPx();
    if (uiHit(focus)) focus = {view.x + view.w / 2, view.y + view.h / 2};
    camera_.zoomAt(focus, std::pow(pad_.zoomPerSecond, zoom * t));
  }
  // The left stick moves the pointer; let go, it snaps to what can be tapped.
  const Vec2 move = stickResponse(leftStick_);
  if (padConnected() && (move.x != 0 || move.y != 0)) {
    const float speed = pad_.pointerSpeed * canvasScale() * t;
    movePadPointer(padPointer_ + move * speed);
    padMoving_ = true;
  } else if (padMoving_) {
    padMoving_ = false;
    if (!padPressed_) snapPadPointer();
  }
  if ((panning || zoom != 0 || frames_ % kHoverRefreshFrames == 0) && !presses_.count(0))
    updateHover();
}

}  // namespace eng
