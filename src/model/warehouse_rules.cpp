/*
 * Maps a category string to the player's inventory and to the catalog row of a good, and keeps the
 * used-space counter the inventories share. An unknown category or id gives an empty answer
 * (nullptr, 0 or `found` false), which callers have to test.
 */
#include "model/warehouse_rules.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "content/catalog.h"
#include "state/building_records.h"
#include "state/player_info.h"

namespace olv {

BaseItem* inventoryOf(PlayerInfo& p, const std::string& loai) {
  if (loai == kLoaiNongSan) return &p.mBaseItemNongSan;
  if (loai == kLoaiCayLauNam) return &p.mBaseItemQua;
  if (loai == kLoaiVatNuoi) return &p.mBaseItemVatNuoi;
  if (loai == kLoaiNhaMay) return &p.mBaseItemNhamay;
  return nullptr;
}

int unitsHeld(const BaseItem& inv, int id) {
  for (const ItemNode& n : inv.arrItemNode)
    if (n.id == id) return n.mAmount;
  return 0;
}

namespace {
template <class Rows>
bool inRange(const Rows& rows, int id) {
  // The negative test comes first, since -1 cast to size_t would be a huge index.
  return id >= 0 && static_cast<size_t>(id) < rows.size();
}
}  // namespace

GoodInfo goodInfo(const Catalog& c, const std::string& loai, int id) {
  GoodInfo g;
  auto fill = [&](const auto& row) {
    g.found = true;
    g.nameKey = row.product;
    g.icon = row.iconsanpham;
    g.giaban = row.giaban;
  };
  // May be meaningless for a negative id; it is used as an index after inRange has passed.
  const auto at = static_cast<size_t>(id);
  if (loai == kLoaiNongSan && inRange(c.ns.data, id))
    fill(c.ns.data[at]);
  else if (loai == kLoaiCayLauNam && inRange(c.cln.data, id))
    fill(c.cln.data[at]);
  else if (loai == kLoaiVatNuoi && inRange(c.vn.data, id))
    fill(c.vn.data[at]);
  else if (loai == kLoaiNhaMay && inRange(c.manager.mangTenSPNhaMay, id)) {
    g.found = true;
    g.nameKey = c.manager.mangTenSPNhaMay[at].eng;
    g.giaban = c.manager.mangTenSPNhaMay[at].giaban;
    // Pictures are a separate list: an id beyond its end is still found, with an empty icon.
    if (inRange(c.manager.mangSpNhaMay, id)) g.icon = c.manager.mangSpNhaMay[at];
  }
  return g;
}

bool warehouseFits(const PlayerInfo& p, int amount) { return p.succhua + amount <= p.succhuamax; }

int warehouseFree(const PlayerInfo& p) { return p.succhuamax - p.succhua; }

// The sum is made in 64 bits and then clamped, so INT32_MAX plus 1 stays INT32_MAX instead of
// overflowing.
void addToWarehouse(PlayerInfo& p, int delta) {
  p.succhua =
      static_cast<int>(std::clamp<int64_t>(int64_t{p.succhua} + delta, INT32_MIN, INT32_MAX));
}

}  // namespace olv
