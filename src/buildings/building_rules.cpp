/*
 * Keeps what sets the building classes apart in constant tables and answers small questions from
 * them. traitsOf() picks the table of a kind; the bubble, camera and deadline functions look up
 * their flag or duration there, so changing one entry changes their answer. The price lookup at
 * the end stands apart and reads the shop tables it is given.
 */
#include "buildings/building_rules.h"

#include <cmath>

#include "core/formats.h"
#include "world/tutorial_steps.h"

namespace olv {

// Each table is built when first needed and lives until the program ends, so a caller may keep the
// reference. The lambdas set only what departs from the KindTraits defaults, so a changed default
// reaches the kinds that do not set that field.
const KindTraits& traitsOf(BuildKind kind) {
  static const KindTraits odat = [] {
    KindTraits t;
    t.startDelay = 0.3;
    t.tutorialBlocksCancel = t.tutorialBlocksDelete = true;
    t.tutorialBuildSeconds = 5;
    t.ground = true;
    return t;
  }();
  static const KindTraits nhaMay = [] {
    KindTraits t;
    t.startDelay = 0.5;
    t.writesSnappedPos = false;
    t.tapSeconds = 0.4;
    t.tutorialBlocksCancel = t.tutorialBlocksDelete = true;
    t.tutorialBuildSeconds = 3;
    t.finishBuff = true;
    t.loopEndBubble = LoopEndBubble::IfOwn;
    t.completionClearsLate = true;
    t.tutorialDragStep = tut::kMillDragged;
    t.tutorialBuiltStep = tut::kMillConfirmed;
    t.tutorialBuilt = "ct2i0";
    return t;
  }();
  static const KindTraits manu = [] {
    KindTraits t;
    t.startDelay = 0.2;
    t.tapTest = false;
    t.tutorialBuildSeconds = 5;
    t.bubbleShrinks = true;
    t.loopEndBubble = LoopEndBubble::IfOther;
    return t;
  }();
  static const KindTraits house = [] {
    KindTraits t;
    t.startDelay = 0.5;
    t.tutorialBlocksCancel = t.tutorialBlocksDelete = true;
    t.bubbleShrinks = true;
    return t;
  }();
  static const KindTraits pen = [] {
    KindTraits t;
    t.tutorialBlocksCancel = t.tutorialBlocksDelete = true;
    t.tutorialBuildSeconds = 3;
    t.finishBuff = true;
    t.phaHuy = PhaHuyLoai::chuong;
    t.tutorialDragStep = tut::kPenDragged;
    t.tutorialBuiltStep = tut::kPenConfirmed;
    t.tutorialBuilt = "ch0i0";
    return t;
  }();
  static const KindTraits orchard = [] {
    KindTraits t;
    t.startDelay = 0.3;
    t.writesSnappedPos = false;
    t.tapSeconds = 0.3;
    t.recentreSeconds = 0.3;
    t.tutorialNoDemolition = true;
    t.sitePart = 3;
    t.finishBuff = true;
    t.phaHuy = PhaHuyLoai::caylaunam;
    return t;
  }();
  static const KindTraits deco = [] {
    KindTraits t;
    t.tutorialNoDemolition = true;
    t.recentreOnEither = true;
    t.finishBuff = true;
    t.phaHuy = PhaHuyLoai::trangtri;
    return t;
  }();
  static const KindTraits mainHouse = [] {
    KindTraits t;
    t.hasConstruction = false;
    t.canDelete = false;
    return t;
  }();
  static const KindTraits barn = [] {
    KindTraits t;
    t.tapTest = false;
    t.canDelete = false;
    t.loopEndBubble = LoopEndBubble::IfOwn;
    return t;
  }();
  switch (kind) {
    case BuildKind::Odat:
      return odat;
    case BuildKind::NhaMay:
      return nhaMay;
    case BuildKind::ManuFactory:
      return manu;
    case BuildKind::SmallHouse:
      return house;
    case BuildKind::ChuongVatNuoi:
      return pen;
    case BuildKind::CayLauNam:
      return orchard;
    case BuildKind::VatTrangTri:
      return deco;
    case BuildKind::MainHouse:
      return mainHouse;
    case BuildKind::Barn:
      return barn;
  }
  // A value outside the cases above is treated as Odat.
  return odat;
}

// With total 60 and r 15 a shrinking bar gives 0.25 and a growing one 0.75. The zero test must
// come before the division, and the clamp holds an r below 0 or above total within 0 to 1.
float bubbleFill(BuildKind kind, int r, int total) {
  if (total <= 0) return 1;
  const bool shrinks = traitsOf(kind).bubbleShrinks;
  float f = shrinks ? static_cast<float>(r) / total : static_cast<float>(total - r) / total;
  return f < 0 ? 0 : f > 1 ? 1 : f;
}

bool loopEndClosesBubble(BuildKind kind, const std::string& shown, const std::string& self) {
  const bool open = !shown.empty() && shown != "a";
  switch (traitsOf(kind).loopEndBubble) {
    case LoopEndBubble::Always:
      return true;
    case LoopEndBubble::IfOwn:
      return open && shown == self;
    case LoopEndBubble::IfOther:
      return open && shown != self;
  }
  return true;
}

bool unconfirmedReleaseRecentres(BuildKind kind, float dist, double held) {
  // Both limits are strict. A drag of 0.5 held for 0.1 seconds recentres a decoration, but not a
  // house, which needs the long press as well.
  const KindTraits& t = traitsOf(kind);
  const bool travelled = dist > 0.2f, pressedLong = held > t.recentreSeconds;
  return t.recentreOnEither ? (travelled || pressedLong) : (travelled && pressedLong);
}

double constructionDeadline(BuildKind kind, double now, int timexay, bool tutorialRuns) {
  const double shortened = traitsOf(kind).tutorialBuildSeconds;
  // The result is a point in game time: at 100 with 5 tutorial seconds it is 105. A class whose
  // entry is 0 keeps timexay during the tutorial too.
  if (tutorialRuns && shortened > 0) return now + shortened;
  return now + timexay;
}

int bankCoinPrice(const cat::ShopTables& shop, int usd, int previous) {
  // The first offer with this amount wins.
  for (const auto& o : shop.shopBank)
    if (o.usd == usd) return o.coin;
  return previous;
}

}  // namespace olv
