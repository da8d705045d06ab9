#include "world/hud_layout.h"

#include "engine/node.h"

namespace olv {

namespace {
// The compact places: the canvas corner each is measured from (0..1, y up) and its centre from
// there, in canvas units; parents before their children.
struct Compact {
  const char* name;
  eng::Vec2 corner;
  eng::Vec2 at;
};
constexpr Compact kCompact[] = {
    {"usd", {0, 1}, {400, -50}},       {"coin", {0, 1}, {616, -50}},
    {"workers", {0, 1}, {160, -122}},  {"video", {0, 1}, {60, -200}},
    {"side", {1, 1}, {-70, -110}},     {"btnDaily", {0, 1}, {60, -295}},
    {"btnOnline", {0, 1}, {60, -390}}, {"btnKho", {1, 0}, {-70, 275}},
};
}  // namespace

void HudLayout::awake() {
  placed_.clear();
  for (const Compact& c : kCompact)
    if (eng::Node* n = node()->find(c.name)) placed_.push_back({n, n->position()});
}

void HudLayout::update(double) {
  const eng::Vec2 room = node()->rectSize();
  const bool tight = room.x < kFullRoom.x || room.y < kFullRoom.y;
  if (compact_ == static_cast<int>(tight)) return;
  arrange(tight);
}

void HudLayout::arrange(bool tight) {
  compact_ = tight ? 1 : 0;
  const eng::Vec2 room = node()->rectSize();
  for (size_t i = 0; i < placed_.size(); ++i) {
    eng::Node* n = placed_[i].node;
    if (!tight) {
      n->setPosition(placed_[i].full);
      continue;
    }
    const Compact* c = nullptr;
    for (const Compact& k : kCompact)
      if (n->name() == k.name) c = &k;
    if (!c || !n->parent()) continue;
    // From the canvas corner to the parent's units (the groups are plain, unscaled nodes).
    const eng::Vec2 canvas{(c->corner.x - 0.5f) * room.x + c->at.x,
                           (c->corner.y - 0.5f) * room.y + c->at.y};
    const eng::Vec2 local = n->parent()->worldMatrix().inverse().apply(canvas);
    const eng::Node& p = *n->parent();
    const eng::Vec2 anchorAt{(n->anchor().x - p.rectPivot().x) * p.rectSize().x,
                             (n->anchor().y - p.rectPivot().y) * p.rectSize().y};
    n->setPosition({local.x - anchorAt.x, local.y - anchorAt.y, placed_[i].full.z});
  }
}

}  // namespace olv
