#pragma once
// A locked land parcel of the farm map.
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "world/map_grid.h"

namespace olv {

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

}  // namespace olv
