/*
 * Connects scene nodes to the farm grid: blocked zones mark their cells, map objects get their
 * depth order, and an overlay draws the grid lines. Sizes are read in configure, so that has to
 * run before awake or start uses them. A zone also needs the Manager instance with its grid
 * already set up.
 */
#include "world/map_objects.h"

#include <cmath>

#include "engine/components.h"
#include "engine/templates.h"
#include "world/manager.h"

namespace olv {

Placement placementOf(const eng::Node& n) {
  eng::Vec3 p = n.worldPosition();
  eng::Vec2 s = n.worldScale();
  return {p.x, p.y, s.x, s.y};
}

// Each current value is passed as the fallback, so the caller's defaults must be set beforehand.
void readFootprint(eng::TemplateArgs& a, int& sx, int& sz, int& cs, float& w) {
  sx = a.getInt("sizeX", sx);
  sz = a.getInt("sizeZ", sz);
  cs = a.getInt("cellSize", cs);
  w = a.getFloat("W_H_RATE", w);
}

namespace {

// Snaps n to the corner node under it.
void snap(eng::Node& n, const MapGrid& grid) {
  eng::Vec3 p = n.worldPosition();
  Vec3f s = grid.posNew({p.x, p.y});
  // Keeps the node's own z; the depth from posNew is meant for dragging.
  n.setWorldPosition({s.x, s.y, p.z});
}

}  // namespace

void ProhibitedZone::configure(eng::TemplateArgs& args) {
  readFootprint(args, sizeX, sizeZ, cellSize, W_H_RATE);
}

void ProhibitedZone::start() {
  Manager* m = Manager::instance;
  if (!m) return;
  snap(*node(), m->grid());
  // The placement is read after the snap, so the corner points fall on grid nodes.
  footprint().mark(m->grid(), placementOf(*node()));
}

void MapDepth::start() { applyMapDepth(node()); }

namespace {

// Thin quads along the grid's node lines, in the overlay node's local units.
class GridLines final : public eng::Drawable {
 public:
  std::vector<std::pair<eng::Vec2, eng::Vec2>> lines;
  float widthPx = 1.5f;
  eng::RectF bounds{};

  bool localBounds(eng::RenderBackend&, eng::RectF& out) const override {
    out = bounds;
    return !lines.empty();
  }
  void draw(eng::DrawContext& ctx) override {
    const eng::Color c = eng::withAlpha({255, 255, 255, 255}, ctx.alpha);
    // End points are converted to pixels before the width is added, so lines keep their thickness
    // at any zoom.
    for (const auto& [a0, b0] : lines) {
      eng::Vec2 a = ctx.toPx.apply(a0), b = ctx.toPx.apply(b0);
      eng::Vec2 d = b - a;
      const float len = eng::length(d);
      if (len <= 0) continue;
      // Half the width goes to each side: a horizontal line with width 1.5 is shifted 0.75 up and
      // down.
      eng::Vec2 nrm{-d.y / len * widthPx * 0.5f, d.x / len * widthPx * 0.5f};
      eng::Vec2 q[4] = {a + nrm, b + nrm, b - nrm, a - nrm};
      ctx.renderer.drawQuad(q, c);
    }
  }
};

}  // namespace

void GridOverlay::configure(eng::TemplateArgs& args) {
  readFootprint(args, sizeX, sizeZ, cellSize, W_H_RATE);
  widthPx = args.getFloat("widthPx", widthPx);
}

void GridOverlay::awake() {
  GridMetrics m{cellSize, W_H_RATE};
  auto* g = node()->add<GridLines>();
  g->widthPx = widthPx;
  g->setRaycastTarget(false);
  g->setOrder(-50000);  // on the ground, under everything standing on it
  auto pt = [&m](int i, int j) {
    Vec2f p = m.nodeToLocalPos(i, j);
    return eng::Vec2{p.x, p.y};
  };
  // Runs to sizeX inclusive because n cells have n + 1 borders.
  for (int i = 0; i <= sizeX; ++i) g->lines.push_back({pt(i, 0), pt(i, sizeZ)});
  for (int j = 0; j <= sizeZ; ++j) g->lines.push_back({pt(0, j), pt(sizeX, j)});
  // The diamond's extreme corners give the box: 60 x 60 cells of size 100 at rate 0.5 span x from
  // -60 to 60 and y from 0 to 60.
  eng::Vec2 l = pt(0, sizeZ), r = pt(sizeX, 0), top = pt(sizeX, sizeZ), bottom = pt(0, 0);
  g->bounds = {l.x, bottom.y, r.x - l.x, top.y - bottom.y};
}

}  // namespace olv
