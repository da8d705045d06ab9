/*
 * Planting and fertilising both test every refusal before their first write. The shared state is
 * the plot's timeTrong: above 0 it means a crop stands there, so planting requires it unset and
 * fertilising requires it set.
 */
#include "model/planting.h"

#include "content/catalog.h"
#include "model/growth.h"
#include "model/statistics.h"
#include "model/warehouse_rules.h"
#include "state/building_records.h"
#include "state/player_info.h"

namespace olv::model {

Outcome<CropPlanted> plantCrop(PlayerInfo& p, BuildingID& plot, const Catalog& c, int crop,
                               double now) {
  const cat::NongSan* found = rowAt(c.ns.data, crop);
  if (!found || !standsComplete(plot) || plot.timeTrong > 0)
    return Outcome<CropPlanted>::refused("");
  const cat::NongSan& row = *found;
  if (!affords(p, Items::Usd, row.giamua))
    return Outcome<CropPlanted>::refused(kNoticeNotEnoughMoney);

  stats::changeLedger(p, Items::Usd, -row.giamua);
  plot.idCay = crop;
  plot.timeTrongXong = row.time;
  // This holds the moment of ripening, while timeTrongXong keeps the duration: planted at 1000
  // with a row.time of 120, the plot stores 1120 and 120.
  plot.timeTrong = now + row.time;
  plot.isPhanbon = false;
  return CropPlanted{crop, row.giamua, plot.timeTrong};
}

Outcome<CropFertilised> fertiliseCrop(PlayerInfo& p, BuildingID& plot) {
  if (unitsHeld(p.mBaseItemNhamay, cat::kCropFertiliser) <= 0)
    return Outcome<CropFertilised>::refused(kNoticeNoCropFertiliser);
  if (plot.timeTrong <= 0) return Outcome<CropFertilised>::refused("");
  if (plot.isPhanbon) return Outcome<CropFertilised>::refused(kNoticeFertilisedAlready);

  p.mBaseItemNhamay.mmmItemNodeAdd(cat::kCropFertiliser, -1);
  // Stock and used space must drop together, or the warehouse's free room would drift.
  addToWarehouse(p, -1);
  plot.isPhanbon = true;
  return CropFertilised{plot.idCay};
}

}  // namespace olv::model
