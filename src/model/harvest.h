#pragma once
// Harvests: a ripe crop plot's yield into the warehouse, with the crop's experience (and the
// level it may reach) in the same action.
#include "model/experience.h"
#include "model/outcome.h"

namespace olv {
struct BuildingID;
struct Catalog;
class PlayerInfo;
}  // namespace olv

namespace olv::model {

// The warehouse has no room for the yield.
inline constexpr const char* kNoticeWarehouseFull = "nespaceindepot";

struct CropHarvested {
  int good = 0;    // the crop's id, also the good stored
  int amount = 0;  // units stored
  bool fertilised = false;
  ExperienceGain experience;
};

// Harvests the ripe crop of `plot` at game time `now`: the yield goes into the warehouse, the
// crop's experience is gained, the harvest missions count it and the plot is empty, saved once
// at the end. Refused, changing
// nothing, when the plot has no ripe crop of the catalog (no notice) or the yield does not fit.
Outcome<CropHarvested> harvestCrop(PlayerInfo& p, BuildingID& plot, const Catalog& c, double now);

}  // namespace olv::model
