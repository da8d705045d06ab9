#pragma once
// Things that stand on the farm map without being buildings: blocked zones (water, roads,
// scenery, the fixed buildings' ground), the locked land parcels' cells, the depth order of
// scenery and the grid overlay shown while placing.
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "world/map_grid.h"

namespace olv {

// Placement of a node on the map: its world position and signed world scale.
Placement placementOf(const eng::Node& n);

// A blocked area: snaps to its node corner when the farm starts and marks its footprint for
// good.
class ProhibitedZone final : public eng::Behaviour {
 public:
  int sizeX = 1, sizeZ = 1, cellSize = 100;
  float W_H_RATE = 0.5f;
  std::string typeName() const override { return "ProhibitedZone"; }
  void configure(eng::TemplateArgs& args) override;
  void start() override;
  Footprint footprint() const { return {sizeX, sizeZ, {cellSize, W_H_RATE}}; }
};

// A locked land parcel: its cells are taken until it is opened ("damoodat" + its name is 1).
// `tg` lists its neighbours: the fence index on that side and the neighbouring parcel's name.
class MoThemODat final : public eng::Behaviour {
 public:
  struct tiepGiap {
    int vitri = 0;
    std::string ob;
  };
  int sizeX = 4, sizeZ = 4, cellSize = 100;
  float W_H_RATE = 0.5f;
  std::vector<tiepGiap> tg;
  std::string typeName() const override { return "MoThemODat"; }
  void configure(eng::TemplateArgs& args) override;
  void start() override;
  bool isOpen() const;
  Footprint footprint() const { return {sizeX, sizeZ, {cellSize, W_H_RATE}}; }
};

// Sets the depth order of every sprite under its node once, when the farm starts.
class MapDepth final : public eng::Behaviour {
 public:
  std::string typeName() const override { return "MapDepth"; }
  void start() override;
};

// The grid overlay `test`: white lines along every node row and column of the grid.
class GridOverlay final : public eng::Behaviour {
 public:
  int sizeX = 60, sizeZ = 60, cellSize = 100;
  float W_H_RATE = 0.5f;
  float widthPx = 1.5f;
  std::string typeName() const override { return "test"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
};

}  // namespace olv
