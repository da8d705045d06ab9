/*
 * Prices a building's next upgrade by picking the catalog table for its kind, reading the row at
 * its id and adding a surcharge that grows with the level. The barn takes its base prices from
 * constants. An unknown kind or an id outside its table returns the offer unfilled, before found
 * is set.
 */
#include "storage/upgrade_rules.h"

#include <algorithm>

#include "content/catalog.h"

namespace olv {
namespace {

// Negative times count as zero, and minutes never fold into hours: 5430 gives 90:30.
std::string minutesText(int seconds) {
  const int s = std::max(0, seconds);
  return std::to_string(s / 60) + ":" + std::to_string(s % 60);
}

template <class Rows, class Fn>
UpgradeOffer fromRow(const Rows& rows, int id, Fn fill) {
  UpgradeOffer o;
  if (id < 0 || static_cast<size_t>(id) >= rows.size()) return o;
  o.found = true;
  fill(rows[static_cast<size_t>(id)], o);
  return o;
}

}  // namespace

UpgradeOffer upgradeOffer(const Catalog& c, int loai, int id, int mLv) {
  // A damaged record level still prices within reason.
  const int L = std::clamp(mLv, 0, kMaxUpgradeLevel);
  switch (static_cast<UpgradeLoai>(loai)) {
    case UpgradeLoai::congtrinh:
      return fromRow(c.ct.data, id, [&](const auto& r, UpgradeOffer& o) {
        // Level 3 adds 6 coins and 30 usd to the row's base price.
        o.coin = r.giamuacoin + 2 * L;
        o.usd = r.giamuausd + 10 * L;
        o.timeText = minutesText(r.timexay);
        o.icon = r.iconshop;
      });
    case UpgradeLoai::vuonanqua:
      return fromRow(c.cln.data, id, [&](const auto& r, UpgradeOffer& o) {
        o.coin = r.giamuavuoncoin + 2 * L;
        o.usd = r.giamuavuonusd + 10 * L;
        o.timeText = minutesText(r.timexay);
        o.icon = r.iconshop;
      });
    case UpgradeLoai::chuongvatnuoi:
      return fromRow(c.vn.data, id, [&](const auto& r, UpgradeOffer& o) {
        o.coin = r.giamuacoin + 2 * L;
        o.usd = r.giamuausd + 10 * L;
        o.timeText = minutesText(r.timexay);
        o.icon = r.iconshop;
      });
    case UpgradeLoai::kho: {
      UpgradeOffer o;
      o.found = true;
      o.coin = kBarnUpgradeCoin + 2 * L;
      o.usd = kBarnUpgradeUsd + 10 * L;
      o.timeText = "1:00";
      return o;
    }
  }
  // The kind arrives as a plain int, so a value outside the enum ends here.
  return {};
}

}  // namespace olv
