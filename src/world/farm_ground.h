#pragma once
// The farm's ground: one isometric tile per grid cell, picked from the authored tile set with a
// fixed per-cell variation so the map looks the same at every start.
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "world/map_grid.h"

namespace olv {

class FarmGround final : public eng::Behaviour {
 public:
  std::string typeName() const override { return "FarmGround"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;

  int sizeX = 60, sizeZ = 60;
  GridMetrics metrics;
  std::vector<std::string> tiles{"tiles/grass"};  // weighted by repetition
  float tilePixelsPerUnit = 128;                  // a 256 px tile spans one 2-unit cell
  // Painted areas over the base tiles, in order (later ones win): water, shores, roads, soil.
  struct Area {
    std::string tile;
    int x0 = 0, z0 = 0, x1 = 0, z1 = 0;  // cells [x0, x1) x [z0, z1)
    bool flip = false;                   // mirrored (a shore tile facing the other way)
  };
  std::vector<Area> areas;

  // The tile a cell shows (stable for a cell; spread across the set).
  const std::string& tileFor(int x, int z) const;
  // The painted area covering a cell last, or nullptr for the base tiles.
  const Area* areaFor(int x, int z) const;
};

}  // namespace olv
