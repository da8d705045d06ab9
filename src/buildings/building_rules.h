#pragma once
// How the building classes differ in their views, as plain functions and a per-class table:
// how the construction bubble fills, and how each class differs in placement (start delay, tap
// limits, tutorial guards). What a construction costs and gives is the model's
// (model/construction_rules.h). The behaviours read them from here so the differences live in
// one table, not in nine copies of the code.
#include <algorithm>
#include <string>

#include "content/catalog.h"
#include "model/construction_rules.h"
#include "state/building_records.h"

namespace olv {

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
  // The class's tutorial hooks (0: none). At tutorialDragStep a drag of the new building points
  // at Confirm; at tutorialBuiltStep Confirm removes the hand, and the end of the construction
  // points at the building named tutorialBuilt.
  int tutorialDragStep = 0;
  int tutorialBuiltStep = 0;
  const char* tutorialBuilt = "";
};

const KindTraits& traitsOf(BuildKind kind);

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

}  // namespace olv
