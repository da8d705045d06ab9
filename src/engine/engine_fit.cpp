// Dialogs at the player's interface size: the HUD takes the size chosen in full, each dialog
// the size chosen where the window holds what it shows, else the largest size that does. A
// small dialog is plainly larger at 150 %; the order board, nearly as wide as the window, stays
// as it is.
#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace eng {

namespace {

// Kept between a dialog and the window's edges, in fitted canvas units.
constexpr float kFitMarginUnits = 4;

void grow(RectF& all, bool& any, const RectF& r) {
  if (!(r.w > 0) || !(r.h > 0)) return;
  if (!any) {
    all = r;
    any = true;
    return;
  }
  const float x1 = std::max(all.x + all.w, r.x + r.w), y1 = std::max(all.y + all.h, r.y + r.h);
  all.x = std::min(all.x, r.x);
  all.y = std::min(all.y, r.y);
  all.w = x1 - all.x;
  all.h = y1 - all.y;
}

bool hidden(const Node& n) {
  return !n.activeSelf() || std::fabs(n.scale().x) < 1e-6f || std::fabs(n.scale().y) < 1e-6f;
}

bool clips(const Node& n) {
  for (const auto& c : n.components())
    if (c->kind() == Component::Kind::ScrollView && static_cast<ScrollView*>(c.get())->clip)
      return true;
  return false;
}

}  // namespace

void Engine::fitDialogs() {
  const RectF view = canvasRectPx();
  const float fitted = std::min(view.w / kReferenceWidth, view.h / kReferenceHeight);
  if (!(fitted > 0)) return;
  // Nothing drawn changed since the last look (the same window and size): the fits stand.
  const FitStamp stamp{changes::visual(), changes::structure(), view, uiScale_};
  if (stamp == fitStamp_) return;
  // Above 1 a dialog never goes below the fitted size (a window too small for it at 100 % is
  // what the layout is made for); at 1 or less every dialog is as small as asked.
  const float least = uiScale_ > 1 ? 1 / uiScale_ : 1;
  const float margin = kFitMarginUnits * fitted;
  for (Node* f : Node::windowFitted()) {
    if (!f->live() || !f->inCanvas() || hidden(*f)) continue;
    if (uiScale_ <= 1) {
      f->setFitScale(1);
      continue;
    }
    // What it shows, in output pixels: its pictures, its texts' boxes and the views its lists
    // are clipped to; not a backdrop over the whole screen, nor what scrolls inside a view.
    RectF shows{};
    bool any = false;
    std::vector<const Node*> stack{f};
    while (!stack.empty()) {
      const Node* n = stack.back();
      stack.pop_back();
      if (hidden(*n) || n->coversScreen()) continue;
      const Affine m = nodeToPx(*n);
      const bool clipped = clips(*n);
      if (clipped || n->label()) grow(shows, any, transformRect(m, n->localRect()));
      if (const auto* img = dynamic_cast<const Image*>(n->sprite()); img && img->visible()) {
        RectF b;
        if (img->screenBounds(renderer_, m, b)) grow(shows, any, b);
      }
      if (clipped) continue;
      for (size_t i = n->childCount(); i-- > 0;) stack.push_back(n->child(i));
    }
    if (!any) continue;
    // Its reach from its origin on each side at fitScale 1, against the room there.
    const Vec2 o = nodeToPx(*f).apply({0, 0});
    const float now = f->fitScale();
    const float reach[4] = {(o.x - shows.x) / now, (shows.x + shows.w - o.x) / now,
                            (o.y - shows.y) / now, (shows.y + shows.h - o.y) / now};
    const float room[4] = {o.x - view.x - margin, view.x + view.w - margin - o.x,
                           o.y - view.y - margin, view.y + view.h - margin - o.y};
    float k = 1;
    for (int i = 0; i < 4; ++i)
      if (reach[i] > 0) k = std::min(k, std::max(0.0f, room[i]) / reach[i]);
    k = std::max(k, least);
    if (std::fabs(k - now) > 1e-4f) f->setFitScale(k);
  }
  // Taken after the fits, whose own changes need no second look.
  fitStamp_ = {changes::visual(), changes::structure(), view, uiScale_};
}

}  // namespace eng
