#pragma once
// The farm's isometric grid: projections between grid nodes and map positions, the occupancy
// table and footprints. Every object that stands on the map computes its cells through here so
// all of them agree on which cells they cover.
#include <cstddef>
#include <vector>

namespace olv {

struct Vec2f {
  float x = 0, y = 0;
  bool operator==(const Vec2f&) const = default;
};

struct Vec3f {
  float x = 0, y = 0, z = 0;
};

// Where a grid or an object stands in the map: position and scale (a negative x scale mirrors).
struct Placement {
  float x = 0, y = 0;
  float scaleX = 1, scaleY = 1;
  Vec2f toMap(Vec2f local) const { return {x + local.x * scaleX, y + local.y * scaleY}; }
  Vec2f toLocal(Vec2f map) const {
    return {scaleX != 0 ? (map.x - x) / scaleX : 0, scaleY != 0 ? (map.y - y) / scaleY : 0};
  }
};

// Projection constants shared by the grid and every footprint: cell edge in hundredths of a
// map unit and the vertical squash of the projected cell.
struct GridMetrics {
  int cellSize = 100;
  float wHRate = 0.5f;

  Vec2f nodeToLocalPos(int nodeX, int nodeZ) const;
  Vec2f nodeToCenterLocalPos(float nodeX, float nodeZ) const;
  // The node containing a grid-local point, as two floats (callers truncate).
  Vec2f findNodeLocal(Vec2f local) const;
};

struct Cell {
  int x = 0, z = 0;
  bool operator==(const Cell&) const = default;
};

class MapGrid {
 public:
  MapGrid() = default;
  MapGrid(int sizeX, int sizeZ, GridMetrics metrics, Placement placement);

  int sizeX() const { return sizeX_; }
  int sizeZ() const { return sizeZ_; }
  const GridMetrics& metrics() const { return metrics_; }
  const Placement& placement() const { return placement_; }

  // FindNodeInMaps: the node of a map position.
  Vec2f findNodeInMaps(Vec2f mapPos) const;
  Cell cellAt(Vec2f mapPos) const;
  // posNew: the map position of the corner node containing pos, at depth -4 (dragging).
  Vec3f posNew(Vec2f mapPos) const;
  // posStart: the same snap without depth (settled objects).
  Vec2f posStart(Vec2f mapPos) const;
  Vec2f nodeToMapPos(int nodeX, int nodeZ) const;
  Vec2f cellCenterMapPos(int nodeX, int nodeZ) const;

  bool inside(Cell c) const { return c.x >= 0 && c.z >= 0 && c.x < sizeX_ && c.z < sizeZ_; }
  // myArray: how many objects stand on a cell; 0 is free. Objects may share a cell (two blocked
  // zones, a zone under a parcel), so one leaving never frees the cell of another. Cells outside
  // the grid read as taken and ignore writes, so nothing can be placed past the edge and no walk
  // leaves the map.
  int at(Cell c) const { return inside(c) ? cells_[index(c)] : 1; }
  bool taken(Cell c) const { return at(c) > 0; }
  void set(Cell c, int v) {
    if (inside(c)) write(index(c), v);
  }
  // One more / one fewer object on the cell.
  void take(Cell c) {
    if (inside(c)) write(index(c), cells_[index(c)] + 1);
  }
  void release(Cell c) {
    if (inside(c) && cells_[index(c)] > 0) write(index(c), cells_[index(c)] - 1);
  }
  // Land not yet opened (a parcel for sale or being cleared) is taken like any other cell; it is
  // also counted here, only so that a refused placement can say why.
  bool locked(Cell c) const { return inside(c) && locked_[index(c)] > 0; }
  void lock(Cell c) {
    if (inside(c)) ++locked_[index(c)];
  }
  void unlock(Cell c) {
    if (inside(c) && locked_[index(c)] > 0) --locked_[index(c)];
  }
  void setArray(Vec2f mapPos) { take(cellAt(mapPos)); }
  void removeArray(Vec2f mapPos) { release(cellAt(mapPos)); }
  void clear();

  // The free cells, kept up to date by every write, so a walker picks one at once instead of
  // trying random cells. Their order is arbitrary; k < freeCount().
  size_t freeCount() const { return free_.size(); }
  Cell freeCell(size_t k) const {
    const size_t i = free_[k];
    return {static_cast<int>(i / static_cast<size_t>(sizeZ_)),
            static_cast<int>(i % static_cast<size_t>(sizeZ_))};
  }

 private:
  static constexpr size_t kNotFree = static_cast<size_t>(-1);
  size_t index(Cell c) const { return static_cast<size_t>(c.x) * sizeZ_ + c.z; }
  void write(size_t i, int v);
  void listAllFree();
  int sizeX_ = 0, sizeZ_ = 0;
  GridMetrics metrics_;
  Placement placement_;
  std::vector<int> cells_;
  std::vector<int> locked_;     // how many unopened parcels cover each cell
  std::vector<size_t> free_;    // indices of the cells holding 0
  std::vector<size_t> freeAt_;  // each cell's place in free_, kNotFree when taken
};

// The footprint of an object of sx x sz cells standing at `placement` (its own cs and W):
// corner and centre points of each cell in map positions, outer loop i, inner loop j.
struct Footprint {
  int sizeX = 1, sizeZ = 1;
  GridMetrics metrics;

  std::vector<Vec2f> cornerPoints(const Placement& placement) const;
  std::vector<Vec2f> centerPoints(const Placement& placement) const;
  // Its diamond in the object's local units: the corners of nodes (0, 0), (sx, 0), (sx, sz),
  // (0, sz).
  std::vector<Vec2f> outline() const;
  // The map height of the footprint's centre: what its depth order is taken from.
  float depthHeight(const Placement& placement) const;
  // Marks the cells and returns them, so that exactly these can be released later.
  std::vector<Cell> mark(MapGrid& grid, const Placement& placement) const;
  void clear(MapGrid& grid, const Placement& placement) const;
  // The same cells counted as locked land (on) or no longer (off); see MapGrid::locked.
  void markLocked(MapGrid& grid, const Placement& placement, bool on) const;
  // True when any cell under the footprint is taken (or outside the grid).
  bool taken(const MapGrid& grid, const Placement& placement) const;
};

// The draw order of a map sprite standing at map height y, on the layer "Default": lower on the
// screen draws in front. The one depth rule of the map: objects with a footprint pass their
// footprint's depthHeight, so a flat plot in front of a building draws over it and the tap
// test, which follows the draw order, agrees.
int depthOrder(float worldY);

}  // namespace olv
