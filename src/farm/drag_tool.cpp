#include "farm/drag_tool.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "buildings/base_build.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "world/game_context.h"

namespace olv {
namespace {

// The icon sits a little above the finger, so the player sees what it passes over.
constexpr float kIconSize = 96, kIconLift = 40;
// World units between two hit tests along one move: well under a cell, so a quick swipe skips
// no plot.
constexpr float kSweepStepWorld = 0.15f;

eng::Node* canvasRoot(eng::Node* n) {
  while (n && n->parent() && n->parent()->inCanvas()) n = n->parent();
  return n;
}

bool footprintHolds(const BaseBuild& b, eng::Vec2 world) {
  std::vector<Vec2f> outline = b.footprint().outline();
  if (outline.size() < 3) return false;
  const eng::Vec2 p = b.node()->worldMatrix().inverse().apply(world);
  bool in = false;
  for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vec2f a = outline[i], c = outline[j];
    if ((a.y > p.y) != (c.y > p.y) && p.x < (c.x - a.x) * (p.y - a.y) / (c.y - a.y) + a.x) in = !in;
  }
  return in;
}

}  // namespace

BaseBuild* buildingUnderFootprint(eng::Vec2 px, const std::function<bool(BaseBuild&)>& wants) {
  auto* e = eng::Engine::current();
  eng::Scene* s = e ? e->scene() : nullptr;
  if (!s) return nullptr;
  // What the player sees under the finger first (a tall pen or tree is seen above its cells),
  // then the cells of the ground under it.
  for (eng::Node* n = e->mapHit(px); n; n = n->parent())
    if (auto* b = n->get<BaseBuild>()) {
      if (b->mBuildingID && !b->checkDiChuyen && (!wants || wants(*b))) return b;
      break;
    }
  const eng::Vec2 world = e->camera().screenToWorld(px);
  BaseBuild* best = nullptr;
  float bestDepth = 0;
  s->root().walk([&](eng::Node& n) {
    auto* b = n.get<BaseBuild>();
    if (!b || !n.activeInHierarchy() || b->checkDiChuyen || !b->mBuildingID) return;
    if (!footprintHolds(*b, world)) return;
    // The map's one depth rule: lower on the map draws in front.
    const float depth = b->footprint().depthHeight(b->placement());
    if (best && depth >= bestDepth) return;
    if (wants && !wants(*b)) return;
    best = b;
    bestDepth = depth;
  });
  return best;
}

bool standsBuilt(const BaseBuild& b) {
  return b.mBuildingID && !b.checkDiChuyen && !b.completing() &&
         buildState(*b.mBuildingID, ctx::now()) == BuildState::Complete;
}

void DialogDuringDrag::hide(eng::Node* dialog, size_t parts, bool on,
                            const std::function<void()>& close) {
  for (size_t i = 0; dialog && i < parts && i < dialog->childCount(); ++i)
    dialog->child(i)->setAlpha(on ? 0.0f : 1.0f);
  dragging_ = on;
  if (!on && closeAfter_) {
    closeAfter_ = false;
    if (close) close();
  }
}

DragTool* attachDragTool(eng::Node* button, DragToolHooks hooks) {
  if (!button) return nullptr;
  DragTool* t = button->get<DragTool>();
  if (!t) t = button->add<DragTool>();
  t->hooks = std::move(hooks);
  return t;
}

void DragTool::onPointerDown(const eng::PointerEvent& e) {
  dragging_ = refused_ = stopped_ = false;
  used_ = 0;
  visited_.clear();
  lastPx_ = e.screen;
}

void DragTool::onPointerDrag(const eng::PointerEvent& e) {
  if (refused_) return;
  if (!dragging_) {
    auto* eng = eng::Engine::current();
    const float slop = eng ? eng->inputConfig().clickSlopPx * eng->canvasScale() : 12;
    if (e.movedPx <= slop) return;
    beginDrag();
    if (!dragging_) return;
  }
  moveIcon(e.screen);
  sweep(lastPx_, e.screen);
  lastPx_ = e.screen;
}

void DragTool::onPointerUp(const eng::PointerEvent& e) {
  if (!dragging_) return;
  moveIcon(e.screen);
  sweep(lastPx_, e.screen);
  finish();
}

void DragTool::onDisable() {
  // A dialog that hides mid-drag gets its parts back; one going away with its scene needs nothing.
  if (dragging_ && !node()->isDestroyed())
    finish();
  else
    dragging_ = false;
  // Whatever the drag gave is written even when it goes with its scene.
  action_.reset();
}

void DragTool::beginDrag() {
  if (hooks.begin && !hooks.begin()) {
    refused_ = true;
    return;
  }
  dragging_ = true;
  action_.emplace();
  if (hooks.hideDialog) hooks.hideDialog(true);
  if (eng::Node* root = canvasRoot(node())) {
    eng::Node* icon = root->createChild("dragTool");
    icon->setRectSize({kIconSize, kIconSize});
    auto* img = icon->add<eng::Image>(hooks.icon ? hooks.icon() : std::string());
    img->setRaycastTarget(false);
    icon_ = icon;
  }
}

void DragTool::moveIcon(eng::Vec2 px) {
  auto* e = eng::Engine::current();
  eng::Node* icon = icon_.get();
  if (!icon || !e || !icon->parent()) return;
  const eng::Vec2 local = e->nodeToPx(*icon->parent()).inverse().apply(px);
  icon->setPosition(local.x, local.y + kIconLift);
}

void DragTool::sweep(eng::Vec2 fromPx, eng::Vec2 toPx) {
  auto* e = eng::Engine::current();
  if (!e) return;
  const float ppu = std::max(1.0f, e->camera().pixelsPerUnit());
  const float len = std::hypot(toPx.x - fromPx.x, toPx.y - fromPx.y);
  const int steps = std::max(1, static_cast<int>(std::ceil(len / (kSweepStepWorld * ppu))));
  for (int i = 1; i <= steps && !stopped_; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    visit({fromPx.x + (toPx.x - fromPx.x) * t, fromPx.y + (toPx.y - fromPx.y) * t});
  }
}

void DragTool::visit(eng::Vec2 px) {
  BaseBuild* b = buildingUnderFootprint(px, [this](BaseBuild& x) {
    return !visited_.count(x.objectName()) && (!hooks.wants || hooks.wants(x));
  });
  if (!b) return;
  visited_.insert(b->objectName());
  if (hooks.apply && hooks.apply(*b))
    ++used_;
  else
    stopped_ = true;
}

void DragTool::finish() {
  dragging_ = false;
  if (eng::Node* icon = icon_.get()) icon->destroy();
  icon_ = eng::NodeRef();
  if (hooks.hideDialog) hooks.hideDialog(false);
  if (hooks.end) hooks.end(used_);
  action_.reset();  // the drag's one write
}

}  // namespace olv
