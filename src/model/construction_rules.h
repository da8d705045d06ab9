#pragma once
// What a building's construction costs and gives, as plain rules: the nine building classes,
// which catalog row prices and times each, what a construction start takes and gives, what a
// demolition refunds, the workers a house supplies, and a record's construction state. The
// construction actions (construction.h) apply them; the buildings' views read them to show
// prices.
#include <algorithm>
#include <string>

#include "content/catalog.h"
#include "state/building_records.h"

namespace olv {

// The nine building classes.
enum class BuildKind {
  Odat,           // crop plot
  NhaMay,         // factory with a production queue
  ManuFactory,    // factory-type construction without production yet
  SmallHouse,     // gives workers
  ChuongVatNuoi,  // animal pen
  CayLauNam,      // orchard
  VatTrangTri,    // decoration
  MainHouse,
  Barn,
};

EmBuildType recordTypeOf(BuildKind kind);
// Which class a construction row is: 0 crop plot, 1 house, 2..7 factories, 8 on manufactories.
BuildKind congtrinhKind(int mID);
// The kind the missions name a building of this class by ("congtrinh", "vatnuoi", "cayanqua",
// "trangtri", "kho").
const char* missionKindOf(BuildKind kind);
// Whether the class is bought from the shop (the main house and the barn stand from the start).
bool boughtKind(BuildKind kind);

// Construction state from a record and the game time.
enum class BuildState { Unconfirmed, UnderConstruction, Finished, Complete };
BuildState buildState(const BuildingID& b, double now);

// What a building's catalog row says about buying and building it.
struct BuildCosts {
  bool found = false;
  std::string name;      // translation key
  std::string iconshop;  // shop and dialog icon
  int capmo = 0;         // unlock level
  int timexay = 0;       // construction seconds
  int usd = 0;           // money price
  int coin = 0;          // coin price
  int congnhan = 0;      // workers the construction takes (the house: 0, it gives 8)
  int exp = 5;           // experience sent when construction starts
  int missionId = 0;     // id reported with the construction
};
// catalogRow: mID, except for the manufactory (its idcongtrinh).
BuildCosts costsOf(const Catalog& c, BuildKind kind, int catalogRow);

// The counters a construction start changes (money or coins, workers, experience).
struct StartEffect {
  int usd = 0, coin = 0, workers = 0, exp = 0;
  bool energyRefresh = false;  // the house refreshes the energy counter
};
StartEffect constructionStart(BuildKind kind, const BuildCosts& costs, bool paidInUsd);

// What a confirmed demolition gives back: money always, workers for plots and factories, and the
// workers a house takes away (negative).
struct Refund {
  int usd = 0;
  int workers = 0;
};
Refund demolitionRefund(BuildKind kind, const BuildCosts& costs, int mLv);
// Workers a house of this level has supplied (8 at construction, 4 per upgrade).
inline int houseWorkers(int mLv) { return 8 + 4 * (std::clamp(mLv, 1, 100000) - 1); }
// Free workers a house demolition needs (and takes): the number its dialog shows. Exactly what
// the house added on balance, so building and demolishing never makes workers: it supplied
// houseWorkers, and each upgrade took one worker back (as a plot's does, which its demolition
// returns).
inline int houseDemolitionWorkers(int mLv) {
  return houseWorkers(mLv) - (std::clamp(mLv, 1, 100000) - 1);
}

}  // namespace olv
