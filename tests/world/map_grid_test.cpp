#include "world/map_grid.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

namespace {

using olv::Cell;
using olv::Footprint;
using olv::GridMetrics;
using olv::MapGrid;
using olv::Placement;
using olv::Vec2f;

const GridMetrics kMetrics{100, 0.5f};

TEST(GridProjection, CornerAndCentreOfANodeFindThatNode) {
  Vec2f corner = kMetrics.nodeToLocalPos(3, 1);
  EXPECT_FLOAT_EQ(corner.x, 2.0f);
  EXPECT_FLOAT_EQ(corner.y, 2.0f);
  EXPECT_EQ(kMetrics.findNodeLocal(corner), (Vec2f{3, 1}));

  Vec2f centre = kMetrics.nodeToCenterLocalPos(3, 1);
  EXPECT_FLOAT_EQ(centre.x, 2.0f);
  EXPECT_FLOAT_EQ(centre.y, 2.5f);
  EXPECT_EQ(kMetrics.findNodeLocal(centre), (Vec2f{3, 1}));
}

TEST(GridProjection, RoundingAndTruncation) {
  struct Case {
    Vec2f local;
    Vec2f node;
    const char* why;
  } cases[] = {
      // zc = -30, xc = 0: truncation towards zero gives node (0, 0), not (0, -1).
      {{0.3f, -0.15f}, {0, 0}, "small negatives truncate towards zero"},
      {{-1.0f, 0.5f}, {0, 1}, "one cell along the second axis"},
  };
  for (const auto& c : cases) EXPECT_EQ(kMetrics.findNodeLocal(c.local), c.node) << c.why;
}

TEST(GridProjection, HalvesRoundToEvenNeighbour) {
  // With a cell of one hundredth the node is the rounded value itself; these halves are exact.
  const GridMetrics fine{1, 0.5f};
  EXPECT_EQ(fine.findNodeLocal({0.0f, 0.125f}), (Vec2f{12, 12}));  // 12.5 -> 12
  EXPECT_EQ(fine.findNodeLocal({0.0f, 0.375f}), (Vec2f{38, 38}));  // 37.5 -> 38
  EXPECT_EQ(fine.findNodeLocal({0.0f, -0.125f}), (Vec2f{-12, -12}));
}

TEST(MapGrid, SnapsToCornerNodeThroughItsPlacement) {
  MapGrid grid(60, 60, kMetrics, Placement{10, -5, 1, 1});
  Vec2f inside = grid.cellCenterMapPos(3, 1);
  olv::Vec3f snapped = grid.posNew(inside);
  Vec2f corner = grid.nodeToMapPos(3, 1);
  EXPECT_FLOAT_EQ(snapped.x, corner.x);
  EXPECT_FLOAT_EQ(snapped.y, corner.y);
  EXPECT_FLOAT_EQ(snapped.z, -4.0f);
  EXPECT_EQ(grid.posStart(inside), corner);
}

TEST(MapGrid, OutsideCellsCountAsTakenAndIgnoreWrites) {
  MapGrid grid(60, 60, kMetrics, Placement{});
  EXPECT_EQ(grid.at({-1, 0}), 1);
  EXPECT_EQ(grid.at({60, 5}), 1);
  EXPECT_EQ(grid.at({59, 59}), 0);
  grid.set({-1, 0}, 0);
  EXPECT_EQ(grid.at({-1, 0}), 1);
}

std::set<std::pair<int, int>> markedCells(const MapGrid& g) {
  std::set<std::pair<int, int>> s;
  for (int x = 0; x < g.sizeX(); ++x)
    for (int z = 0; z < g.sizeZ(); ++z)
      if (g.at({x, z})) s.insert({x, z});
  return s;
}

// The list of free cells a walker picks from follows every write, shared cells included.
TEST(MapGrid, FreeCellListFollowsEveryWrite) {
  MapGrid grid(7, 5, kMetrics, {});
  std::mt19937 rng(11);
  auto check = [&] {
    std::set<std::pair<int, int>> listed, expected;
    for (size_t k = 0; k < grid.freeCount(); ++k) {
      const Cell c = grid.freeCell(k);
      ASSERT_TRUE(listed.insert({c.x, c.z}).second) << "listed twice";
    }
    for (int x = 0; x < 7; ++x)
      for (int z = 0; z < 5; ++z)
        if (grid.at({x, z}) == 0) expected.insert({x, z});
    ASSERT_EQ(listed, expected);
  };
  check();
  for (int step = 0; step < 2000; ++step) {
    const Cell c{static_cast<int>(rng() % 9) - 1,
                 static_cast<int>(rng() % 7) - 1};  // some off the grid
    switch (rng() % 4) {
      case 0:
        grid.take(c);
        break;
      case 1:
        grid.release(c);
        break;
      case 2:
        grid.set(c, static_cast<int>(rng() % 3));
        break;
      default:
        if (step % 500 == 0) grid.clear();
        break;
    }
    check();
  }
  for (int x = 0; x < 7; ++x)
    for (int z = 0; z < 5; ++z) grid.take({x, z});
  EXPECT_EQ(grid.freeCount(), 0u);
}

TEST(Footprint, MirroredTwoByThreeCoversThreeByTwo) {
  MapGrid grid(60, 60, kMetrics, Placement{});
  Footprint fp{2, 3, kMetrics};
  Vec2f at = grid.nodeToMapPos(10, 10);
  fp.mark(grid, Placement{at.x, at.y, -1, 1});
  auto cells = markedCells(grid);
  EXPECT_EQ(cells.size(), 6u);
  std::set<int> xs, zs;
  for (auto [x, z] : cells) {
    xs.insert(x);
    zs.insert(z);
  }
  EXPECT_EQ(xs.size(), 3u);
  EXPECT_EQ(zs.size(), 2u);
  EXPECT_TRUE(fp.taken(grid, Placement{at.x, at.y, -1, 1}));
  fp.clear(grid, Placement{at.x, at.y, -1, 1});
  EXPECT_TRUE(markedCells(grid).empty());
}

TEST(Footprint, TakenWhenAnyCellIsTakenOrOffTheGrid) {
  MapGrid grid(60, 60, kMetrics, Placement{});
  Footprint fp{2, 2, kMetrics};
  Vec2f at = grid.nodeToMapPos(5, 5);
  EXPECT_FALSE(fp.taken(grid, Placement{at.x, at.y, 1, 1}));
  grid.set({6, 6}, 1);
  EXPECT_TRUE(fp.taken(grid, Placement{at.x, at.y, 1, 1}));
  Vec2f edge = grid.nodeToMapPos(59, 0);
  EXPECT_TRUE(fp.taken(grid, Placement{edge.x, edge.y, 1, 1}));
}

TEST(Footprint, ClearingOneFootprintKeepsTheCellsAnotherCovers) {
  // A blocked zone under part of a building (or two overlapping objects): the one that leaves
  // frees only what it alone held.
  MapGrid grid(60, 60, kMetrics, Placement{});
  Vec2f at = grid.nodeToMapPos(10, 10);
  const Footprint big{2, 2, kMetrics}, small{1, 1, kMetrics};
  const Placement place{at.x, at.y, 1, 1};
  big.mark(grid, place);
  const std::vector<olv::Cell> held = small.mark(grid, place);
  ASSERT_EQ(held.size(), 1u);
  big.clear(grid, place);
  EXPECT_TRUE(grid.taken({10, 10}));
  EXPECT_FALSE(grid.taken({11, 11}));
  EXPECT_TRUE(small.taken(grid, place));
  for (olv::Cell c : held) grid.release(c);
  EXPECT_TRUE(markedCells(grid).empty());
}

TEST(Footprint, LockedLandIsToldApartAndOpensWithItsParcel) {
  // Locked land only names why a cell is taken: the occupancy stays the mark's own.
  MapGrid grid(60, 60, kMetrics, Placement{});
  Vec2f at = grid.nodeToMapPos(20, 20);
  const Footprint parcel{2, 2, kMetrics};
  const Placement place{at.x, at.y, 1, 1};
  parcel.mark(grid, place);
  parcel.markLocked(grid, place, true);
  EXPECT_TRUE(grid.locked({21, 21}));
  EXPECT_FALSE(grid.locked({22, 22}));
  EXPECT_FALSE(grid.locked({-1, 0}));
  grid.lock({-1, 0});  // off the grid: ignored
  parcel.clear(grid, place);
  parcel.markLocked(grid, place, false);
  EXPECT_FALSE(grid.locked({21, 21}));
  EXPECT_FALSE(grid.taken({21, 21}));
  parcel.markLocked(grid, place, false);  // a second opening never goes below zero
  parcel.markLocked(grid, place, true);
  EXPECT_TRUE(grid.locked({20, 20}));
  grid.clear();
  EXPECT_FALSE(grid.locked({20, 20}));
}

TEST(Footprint, DepthHeightIsTheMiddleOfTheDiamond) {
  // A flat 1 x 1 plot just in front of a 4 x 4 house's left edge, though its origin is higher
  // on the map than the house's, draws after it; one just behind its right edge draws before.
  MapGrid grid(60, 60, kMetrics, Placement{});
  const Footprint house{4, 4, kMetrics}, plot{1, 1, kMetrics};
  auto orderAt = [&](const Footprint& f, int i, int j) {
    Vec2f p = grid.nodeToMapPos(i, j);
    return olv::depthOrder(f.depthHeight(Placement{p.x, p.y, 1, 1}));
  };
  const int h = orderAt(house, 19, 19);
  EXPECT_GT(orderAt(plot, 18, 22), h);  // in front (smaller first index), origin higher
  EXPECT_LT(orderAt(plot, 23, 19), h);  // behind (past the house along the first axis)
  EXPECT_EQ(olv::depthOrder(10.f), 3000);
}

}  // namespace
