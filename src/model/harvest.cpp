/*
 * Turns a ripe plot into stored goods, experience and mission progress, all inside one Transaction
 * opened after the refusals.
 */
#include "model/harvest.h"

#include "content/catalog.h"
#include "model/crop_rules.h"
#include "model/missions.h"
#include "model/statistics.h"
#include "model/transaction.h"
#include "model/warehouse_rules.h"
#include "state/building_records.h"
#include "state/player_info.h"

namespace olv::model {

Outcome<CropHarvested> harvestCrop(PlayerInfo& p, BuildingID& plot, const Catalog& c, double now) {
  const int id = plot.idCay;
  if (id < 0 || static_cast<size_t>(id) >= c.ns.data.size() || plot.timeTrong <= 0 ||
      plot.timeTrong > now)
    return Outcome<CropHarvested>::refused("");
  const cat::NongSan& crop = c.ns.data[static_cast<size_t>(id)];
  // Worked out before any change, because the room check needs the full yield: a harvest is all or
  // nothing.
  const int amount = cropYield(crop.sanluong, plot.mLv, plot.isPhanbon);
  if (!warehouseFits(p, amount)) return Outcome<CropHarvested>::refused(kNoticeWarehouseFull);

  Transaction t;
  CropHarvested h;
  h.good = id;
  h.amount = amount;
  h.fertilised = plot.isPhanbon;
  addToWarehouse(p, amount);
  p.mBaseItemNongSan.mmmItemNodeAdd(id, amount);
  // Zero marks the plot empty, so a second call stops at the first check.
  plot.timeTrong = 0;
  stats::countHarvested(amount);
  h.experience = gainExperience(p, crop.exp);
  // Comes after gainExperience, so isOpen compares each mission with the level as that call left
  // it.
  missions::count(p, c, missions::Goal::Harvest, kLoaiNongSan, id, amount);
  t.commit();
  return h;
}

}  // namespace olv::model
