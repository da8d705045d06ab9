#pragma once
// Things that stand on the farm map without being buildings: blocked zones (water, roads,
// scenery, the fixed buildings' ground), the depth order of scenery and the grid overlay shown
// while placing.
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "world/map_grid.h"

namespace olv {

// Placement of a node on the map: its world position and signed world scale.
Placement placementOf(const eng::Node& n);

// Reads a template's footprint fields (sizeX, sizeZ, cellSize, W_H_RATE), keeping the defaults.
void readFootprint(eng::TemplateArgs& a, int& sizeX, int& sizeZ, int& cellSize, float& whRate);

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
