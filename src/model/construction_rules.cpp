/*
 * Turns a building class and its catalog row into prices, effects and refunds without changing a
 * record or counter. costsOf picks the catalog through recordTypeOf, and its result feeds
 * constructionStart and demolitionRefund. Their results are signed changes, negative for what the
 * player gives up. buildState derives the state from the record's flag and deadline and the time
 * passed in.
 */
#include "model/construction_rules.h"

namespace olv {

EmBuildType recordTypeOf(BuildKind kind) {
  switch (kind) {
    case BuildKind::ChuongVatNuoi:
      return EmBuildType::Chuong;
    case BuildKind::CayLauNam:
      return EmBuildType::CayLauNam;
    case BuildKind::VatTrangTri:
      return EmBuildType::Trangtri;
    case BuildKind::MainHouse:
      return EmBuildType::MainHouse;
    case BuildKind::Barn:
      return EmBuildType::Barn;
    default:
      return EmBuildType::Congtrinh;
  }
}

BuildState buildState(const BuildingID& b, double now) {
  // The flag wins over whatever the deadline holds. After it, a deadline of 100 reads
  // UnderConstruction at 99 and Finished at 100, while 0 reads Complete.
  if (b.checkXayDung) return BuildState::Unconfirmed;
  if (b.mTimeXayDung > now) return BuildState::UnderConstruction;
  if (b.mTimeXayDung > 0) return BuildState::Finished;
  return BuildState::Complete;
}

BuildCosts costsOf(const Catalog& c, BuildKind kind, int row) {
  BuildCosts k;
  // Tested before the cast, which would turn a negative row into a huge index. A row past the end
  // likewise leaves found false.
  if (row < 0) return k;
  const auto at = static_cast<size_t>(row);
  switch (recordTypeOf(kind)) {
    case EmBuildType::Congtrinh:
      if (at < c.ct.data.size()) {
        const auto& r = c.ct.data[at];
        // The values are positional and must follow the field order of BuildCosts: the 5 is exp
        // and the last one is missionId.
        k = {true,        r.name,       r.iconshop, r.capmo, r.timexay,
             r.giamuausd, r.giamuacoin, r.congnhan, 5,       row};
        if (kind == BuildKind::SmallHouse) k.congnhan = 0;
      }
      break;
    case EmBuildType::Chuong:
      if (at < c.vn.data.size()) {
        const auto& r = c.vn.data[at];
        k = {true,        r.name,       r.iconshop, r.capmo, r.timexay,
             r.giamuausd, r.giamuacoin, r.congnhan, 5,       row};
      }
      break;
    case EmBuildType::CayLauNam:
      if (at < c.cln.data.size()) {
        const auto& r = c.cln.data[at];
        k = {true,       r.name, r.iconshop, r.capmo, r.timexay, r.giamuavuonusd, r.giamuavuoncoin,
             r.congnhan, 5,      row};
      }
      break;
    case EmBuildType::Trangtri:
      if (at < c.tt.data.size()) {
        const auto& r = c.tt.data[at];
        // Decorations take no workers, and their experience comes from the row instead of the
        // fixed 5.
        k = {true,        r.name,       r.iconshop, r.capmo, r.timexay,
             r.giamuausd, r.giamuacoin, 0,          r.exp,   row};
      }
      break;
    default:
      break;
  }
  return k;
}

StartEffect constructionStart(BuildKind kind, const BuildCosts& costs, bool paidInUsd) {
  StartEffect e;
  if (paidInUsd)
    e.usd = -costs.usd;
  else
    e.coin = -costs.coin;
  if (kind == BuildKind::SmallHouse) {
    e.workers = 8;  // a new house brings its people; no experience for it
    e.energyRefresh = true;
    return e;
  }
  e.workers = -costs.congnhan;
  e.exp = costs.exp;
  return e;
}

Refund demolitionRefund(BuildKind kind, const BuildCosts& costs, int mLv) {
  Refund r;
  r.usd = costs.usd - 10;
  switch (kind) {
    case BuildKind::Odat:
    case BuildKind::NhaMay:
    case BuildKind::ManuFactory:
      // Each level above 1 returns one worker more: a congnhan of 3 at level 4 gives back 3 + 4 -
      // 1 = 6.
      r.workers = costs.congnhan + mLv - 1;
      break;
    case BuildKind::SmallHouse:
      // At level 3 the house supplied 8 + 4 * 2 = 16 and its two upgrades took 2 back, so the
      // change is -14.
      r.workers = -houseDemolitionWorkers(mLv);
      break;
    default:
      break;
  }
  return r;
}

BuildKind congtrinhKind(int mID) {
  if (mID == 0) return BuildKind::Odat;
  if (mID == 1) return BuildKind::SmallHouse;
  if (mID >= 2 && mID <= 7) return BuildKind::NhaMay;
  return BuildKind::ManuFactory;
}

const char* missionKindOf(BuildKind kind) {
  switch (kind) {
    case BuildKind::ChuongVatNuoi:
      return "vatnuoi";
    case BuildKind::CayLauNam:
      return "cayanqua";
    case BuildKind::VatTrangTri:
      return "trangtri";
    case BuildKind::Barn:
      return "kho";
    default:
      return "congtrinh";
  }
}

// startConstruction refuses these two classes, for which costsOf finds no row either.
bool boughtKind(BuildKind kind) { return kind != BuildKind::MainHouse && kind != BuildKind::Barn; }

}  // namespace olv
