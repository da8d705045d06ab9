#pragma once
// The rules every building class shares, as plain functions and a per-class table: which
// catalog row prices and times a building, what its construction start takes and gives, what a
// demolition refunds, how the construction bubble fills, and how each class differs in
// placement (start delay, tap limits, tutorial guards). The behaviours read them from here so
// the differences live in one table, not in nine copies of the code.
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

// Kinds of the demolition dialog (DialogPhaHuy.Loai).
enum class PhaHuyLoai { congtrinh = 0, chuong = 1, caylaunam = 2, trangtri = 3 };

// When a construction loop ends, whether it closes the construction bubble: always, only when
// the bubble shows this building, or only when it shows another one.
enum class LoopEndBubble { Always, IfOwn, IfOther };

struct KindTraits {
  double startDelay = 0;         // seconds before the start-up restore runs
  bool writesSnappedPos = true;  // an unconfirmed building writes its snapped mX, mY
  bool tapTest = true;           // presses are recorded and releases run the tap test
  double tapSeconds = 0.2;       // longest press that still counts as a tap
  // An unconfirmed building recentres the camera after a drag: the finger travelled more than
  // 0.2 and the press lasted longer than this (the decoration: either condition).
  double recentreSeconds = 0.2;
  bool recentreOnEither = false;
  bool bought = true;  // has a price (not MainHouse / Barn)
  bool hasConstruction = true;
  bool canDelete = true;
  bool tutorialBlocksCancel = false;  // Cancel ignored while the tutorial runs
  bool tutorialBlocksDelete = false;  // Delete ignored while the tutorial runs
  bool tutorialNoDemolition = false;  // during the tutorial Delete only discards unconfirmed ones
  int sitePart = 2;                   // construction site; sign and icon follow it
  double tutorialBuildSeconds = 0;    // construction time during the tutorial (0: normal)
  bool bubbleShrinks = false;         // the bubble's bar runs from full to empty
  bool finishBuff = false;            // finish-now plays the speed-up sparkle
  LoopEndBubble loopEndBubble = LoopEndBubble::Always;
  // The completion effect clears the deadline after the fireworks, not at its start.
  bool completionClearsLate = false;
  PhaHuyLoai phaHuy = PhaHuyLoai::congtrinh;
  // Lies flat on the ground: it is tapped on its footprint diamond as well as on its pixels.
  bool ground = false;
  const char* missionKind = "congtrinh";
  // The class's tutorial hooks (0: none). At tutorialDragStep a drag of the new building points
  // at Confirm; at tutorialBuiltStep Confirm removes the hand, and the end of the construction
  // points at the building named tutorialBuilt.
  int tutorialDragStep = 0;
  int tutorialBuiltStep = 0;
  const char* tutorialBuilt = "";
};

const KindTraits& traitsOf(BuildKind kind);
EmBuildType recordTypeOf(BuildKind kind);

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

// The bubble's bar for r whole seconds left of T.
float bubbleFill(BuildKind kind, int secondsLeft, int total);

// Whether a construction loop that saw its deadline pass closes the bubble, which shows the
// building named `shown` ("a" or empty: closed); `self` is the ending building's name.
bool loopEndClosesBubble(BuildKind kind, const std::string& shown, const std::string& self);

// Whether the release of an unconfirmed building (finger travelled `dist` map units, pressed
// `held` seconds) recentres the camera on it.
bool unconfirmedReleaseRecentres(BuildKind kind, float dist, double held);

// Construction seconds for a start at game time now (tutorial shortening included).
double constructionDeadline(BuildKind kind, double now, int timexay, bool tutorialRuns);

// Coins of the exchange panel for an amount of money; previous when the amount is not offered.
int bankCoinPrice(const cat::ShopTables& shop, int usd, int previous);

// Which class a construction row is: 0 crop plot, 1 house, 2..7 factories, 8 on manufactories.
BuildKind congtrinhKind(int mID);

}  // namespace olv
