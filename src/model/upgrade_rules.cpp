#include "model/upgrade_rules.h"

#include <algorithm>
#include <vector>

#include "content/catalog.h"
#include "core/formats.h"

namespace olv {
namespace {

// The price of one catalog row from level L: its coin and money prices rise with the level.
template <class Row>
UpgradeOffer fromRow(const std::vector<Row>& rows, int id, int L, int Row::*coin, int Row::*usd) {
  UpgradeOffer o;
  if (id < 0 || static_cast<size_t>(id) >= rows.size()) return o;
  const Row& r = rows[static_cast<size_t>(id)];
  o.found = true;
  o.coin = r.*coin + 2 * L;
  o.usd = r.*usd + 10 * L;
  o.timeText = mmmTimeDisplay(std::chrono::seconds(r.timexay));
  o.icon = r.iconshop;
  return o;
}

}  // namespace

UpgradeOffer upgradeOffer(const Catalog& c, int loai, int id, int mLv) {
  // A damaged record level still prices within reason.
  const int L = std::clamp(mLv, 0, kMaxUpgradeLevel);
  switch (static_cast<UpgradeLoai>(loai)) {
    case UpgradeLoai::congtrinh:
      return fromRow(c.ct.data, id, L, &cat::CongTrinh::giamuacoin, &cat::CongTrinh::giamuausd);
    case UpgradeLoai::vuonanqua:
      return fromRow(c.cln.data, id, L, &cat::CayLauNam::giamuavuoncoin,
                     &cat::CayLauNam::giamuavuonusd);
    case UpgradeLoai::chuongvatnuoi:
      return fromRow(c.vn.data, id, L, &cat::VatNuoi::giamuacoin, &cat::VatNuoi::giamuausd);
    case UpgradeLoai::kho: {
      UpgradeOffer o;
      o.found = true;
      o.coin = kBarnUpgradeCoin + 2 * L;
      o.usd = kBarnUpgradeUsd + 10 * L;
      o.timeText = "1:00";
      return o;
    }
  }
  return {};
}

}  // namespace olv
