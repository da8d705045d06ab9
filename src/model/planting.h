#pragma once
// Crop plots: a crop planted on an empty plot for its price in money, and the crop fertiliser
// taken from the warehouse for one more unit at the harvest. (Harvests: model/harvest.h;
// finishing a crop now for coins: model/growth.h.)
#include "model/outcome.h"

namespace olv {
struct BuildingID;
struct Catalog;
class PlayerInfo;
}  // namespace olv

namespace olv::model {

// No crop fertiliser in the warehouse; the crop has one already.
inline constexpr const char* kNoticeNoCropFertiliser = "notenoughdungfertilizer";
inline constexpr const char* kNoticeFertilisedAlready = "usedfertilizer";

struct CropPlanted {
  int crop = 0;
  int price = 0;      // money paid
  double ripeAt = 0;  // game time
};

// Plants crop `crop` on `plot` at game time `now`: the money is paid and the crop grows,
// held for the next save (model/growth.h). Refused, changing nothing: "" when the catalog has no
// such crop, or the plot is not complete or holds a crop already; the money notice when the price
// is short.
Outcome<CropPlanted> plantCrop(PlayerInfo& p, BuildingID& plot, const Catalog& c, int crop,
                               double now);

struct CropFertilised {
  int crop = 0;
};

// Takes one crop fertiliser (with its used space) for the crop on `plot`, held for the next save.
// Refused, changing nothing, when none is held, nothing is planted ("") or the crop has one
// already.
Outcome<CropFertilised> fertiliseCrop(PlayerInfo& p, BuildingID& plot);

}  // namespace olv::model
