/*
 * Converts between map positions and grid nodes and counts what stands on each cell. A map point
 * passes through the grid's Placement into local units, then through GridMetrics into a node;
 * snapping sends that node back the same way. Changes to a single cell go through write, which
 * keeps the list of free cells in step. A footprint projects its cells through the object's own
 * placement, then looks each point up in the grid.
 */
#include "world/map_grid.h"

#include <algorithm>
#include <cmath>

#include "core/formats.h"

namespace olv {

Vec2f GridMetrics::nodeToLocalPos(int nodeX, int nodeZ) const {
  const int cs = cellSize;
  return {static_cast<float>(nodeX * cs - nodeZ * cs) * 0.01f,
          wHRate * static_cast<float>(nodeX * cs + nodeZ * cs) * 0.01f};
}

Vec2f GridMetrics::nodeToCenterLocalPos(float nodeX, float nodeZ) const {
  const int h = cellSize / 2;
  const float a = static_cast<float>(cellSize) * nodeX + static_cast<float>(h);
  const float b = static_cast<float>(cellSize) * nodeZ + static_cast<float>(h);
  return {(a - b) * 0.01f, wHRate * (a + b) * 0.01f};
}

Vec2f GridMetrics::findNodeLocal(Vec2f local) const {
  // Single precision and round-half-to-even on purpose: every placer must land in the same cell.
  const float W = wHRate;
  // Undoes the projection: with x = a - b and y = W(a + b), b is (y - Wx) / 2W and a is x + b. At
  // cell size 100 and W 0.5, the point (1, 0.5) gives zc 0 and xc 100, so node (1, 0).
  const float zc = std::nearbyintf((local.y * 100.0f - W * (local.x * 100.0f)) / (2.0f * W));
  const float xc = std::nearbyintf(local.x * 100.0f + zc);
  // A stored position far off the map (or not a number) gives a cell far outside the grid
  // rather than an undefined conversion.
  const int nodeX = saturatedInt(std::clamp(xc, -1e8f, 1e8f)) / cellSize;
  const int nodeZ = saturatedInt(std::clamp(zc, -1e8f, 1e8f)) / cellSize;
  return {static_cast<float>(nodeX), static_cast<float>(nodeZ)};
}

// A negative size counts as zero and leaves the tables empty. locked_ takes its length from
// cells_, so cells_ must stay declared before it.
MapGrid::MapGrid(int sizeX, int sizeZ, GridMetrics metrics, Placement placement)
    : sizeX_(sizeX),
      sizeZ_(sizeZ),
      metrics_(metrics),
      placement_(placement),
      cells_(static_cast<size_t>(sizeX > 0 ? sizeX : 0) * (sizeZ > 0 ? sizeZ : 0), 0),
      locked_(cells_.size(), 0) {
  listAllFree();
}

// Correct only while every cell holds 0, so cells_ is zeroed first.
void MapGrid::listAllFree() {
  free_.resize(cells_.size());
  freeAt_.resize(cells_.size());
  for (size_t i = 0; i < cells_.size(); ++i) free_[i] = freeAt_[i] = i;
}

void MapGrid::write(size_t i, int v) {
  const bool wasFree = cells_[i] == 0, isFree = v == 0;
  cells_[i] = v;
  if (wasFree == isFree) return;
  if (isFree) {
    freeAt_[i] = free_.size();
    free_.push_back(i);
  } else {
    // Swap-remove: the last free cell takes its place.
    const size_t at = freeAt_[i], last = free_.back();
    // With cells 0 to 3 free, taking 1 moves 3 into its slot and free_ becomes 0, 3, 2.
    free_[at] = last;
    freeAt_[last] = at;
    free_.pop_back();
    // Must come last: when i is itself the last free cell, the freeAt_[last] line has just written
    // this same entry.
    freeAt_[i] = kNotFree;
  }
}

Vec2f MapGrid::findNodeInMaps(Vec2f mapPos) const {
  return metrics_.findNodeLocal(placement_.toLocal(mapPos));
}

Cell MapGrid::cellAt(Vec2f mapPos) const {
  Vec2f n = findNodeInMaps(mapPos);
  return {static_cast<int>(n.x), static_cast<int>(n.y)};
}

Vec2f MapGrid::nodeToMapPos(int nodeX, int nodeZ) const {
  return placement_.toMap(metrics_.nodeToLocalPos(nodeX, nodeZ));
}

Vec2f MapGrid::cellCenterMapPos(int nodeX, int nodeZ) const {
  return placement_.toMap(
      metrics_.nodeToCenterLocalPos(static_cast<float>(nodeX), static_cast<float>(nodeZ)));
}

Vec3f MapGrid::posNew(Vec2f mapPos) const {
  Cell c = cellAt(mapPos);
  Vec2f p = nodeToMapPos(c.x, c.z);
  return {p.x, p.y, -4.0f};
}

Vec2f MapGrid::posStart(Vec2f mapPos) const {
  Cell c = cellAt(mapPos);
  return nodeToMapPos(c.x, c.z);
}

void MapGrid::clear() {
  std::fill(cells_.begin(), cells_.end(), 0);
  std::fill(locked_.begin(), locked_.end(), 0);
  listAllFree();
}

std::vector<Vec2f> Footprint::cornerPoints(const Placement& placement) const {
  std::vector<Vec2f> out;
  const int cs = metrics.cellSize;
  for (int i = 0; i < sizeX; ++i)
    for (int j = 0; j < sizeZ; ++j)
      out.push_back(
          placement.toMap({static_cast<float>(i * cs - j * cs) * 0.01f,
                           metrics.wHRate * static_cast<float>(i * cs + j * cs) * 0.01f}));
  return out;
}

std::vector<Vec2f> Footprint::centerPoints(const Placement& placement) const {
  std::vector<Vec2f> out;
  const int cs = metrics.cellSize;
  for (int i = 0; i < sizeX; ++i)
    for (int j = 0; j < sizeZ; ++j) {
      const int a = i * cs + cs / 2;
      const int b = j * cs + cs / 2;
      out.push_back(placement.toMap(
          {static_cast<float>(a - b) * 0.01f, metrics.wHRate * static_cast<float>(a + b) * 0.01f}));
    }
  return out;
}

std::vector<Vec2f> Footprint::outline() const {
  const int cs = metrics.cellSize;
  auto node = [&](int i, int j) {
    return Vec2f{static_cast<float>(i * cs - j * cs) * 0.01f,
                 metrics.wHRate * static_cast<float>(i * cs + j * cs) * 0.01f};
  };
  return {node(0, 0), node(sizeX, 0), node(sizeX, sizeZ), node(0, sizeZ)};
}

float Footprint::depthHeight(const Placement& placement) const {
  const int cs = metrics.cellSize;
  // Half the height of the far corner: 2 x 2 cells of size 100 at rate 0.5 give 1.0.
  const float centre = metrics.wHRate * static_cast<float>(sizeX * cs + sizeZ * cs) * 0.01f * 0.5f;
  return placement.toMap({0, centre}).y;
}

// Corner points sit on cell borders, so the object should already be snapped to a node; the
// rounding in findNodeLocal then absorbs small float errors.
std::vector<Cell> Footprint::mark(MapGrid& grid, const Placement& placement) const {
  std::vector<Cell> cells;
  for (Vec2f p : cornerPoints(placement)) {
    const Cell c = grid.cellAt(p);
    grid.take(c);
    cells.push_back(c);
  }
  return cells;
}

// Works the cells out again, so the placement must be the one given to mark; after a move it would
// release other cells.
void Footprint::clear(MapGrid& grid, const Placement& placement) const {
  for (Vec2f p : cornerPoints(placement)) grid.removeArray(p);
}

void Footprint::markLocked(MapGrid& grid, const Placement& placement, bool on) const {
  for (Vec2f p : cornerPoints(placement)) {
    const Cell c = grid.cellAt(p);
    if (on)
      grid.lock(c);
    else
      grid.unlock(c);
  }
}

// Tests centres, which lie half a cell from the borders, so a small offset does not pick a
// neighbour.
bool Footprint::taken(const MapGrid& grid, const Placement& placement) const {
  for (Vec2f p : centerPoints(placement))
    if (grid.taken(grid.cellAt(p))) return true;
  return false;
}

// Height 0 gives 4000 and height 1 gives 3900; heights closer than 0.01 can share an order.
int depthOrder(float y) {
  return saturatedInt(std::nearbyint((40.0 - static_cast<double>(y)) * 100.0));
}

}  // namespace olv
