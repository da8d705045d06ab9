// The mission rules through the model alone: which outcome counts toward which open mission,
// the actions counting their own outcomes in their own save, and the claim paying once.
#include "model/missions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/game_content.h"
#include "model/factories.h"
#include "model/harvest.h"
#include "model/land.h"
#include "model/model_env.h"
#include "model/upgrades.h"
#include "state/building_records.h"
#include "state/player_document.h"
#include "state/store_keys.h"

namespace {

using olv::Items;
using olv::model::missions::Goal;
namespace missions = olv::model::missions;

// Checks how outcomes move mission counters, first through missions::count directly, then through
// harvests, factories, upgrades and land purchases, and finally how missions::claim pays. The
// fixture builds a list of ten missions and publishes the catalog as the global content. A mission
// is known by its position in that list, which also forms its store keys: one for progress, one
// for the claimed mark. Tests call fresh to return to a known level with no progress or marks.
struct MissionModel : olvtest::ModelEnv {
  void SetUp() override {
    ModelEnv::SetUp();
    auto mission = [](const char* loainv, const char* loai, int id, int goal, int level, int exp,
                      int coin, int usd) {
      olv::cat::mangNhiemVu m;
      m.loainv = loainv;
      m.loai = loai;
      m.id = id;
      m.soluong = goal;
      m.capmo = level;
      m.exp = exp;
      m.coin = coin;
      m.usd = usd;
      return m;
    };
    // The order matters, because the tests name missions by these positions. Several rows differ
    // in one respect only: 0 and 6 count the same wheat but open at levels 1 and 6, 2 and 3 name
    // the same bread for collecting and for producing, and 8 names wheat under a kind that must
    // not count.
    catalog.missions.listNV = {
        mission("nvthuhoach", "nongsan", 0, 2, 1, 5, 0, 20),    // 0 wheat
        mission("nvthuhoach", "nongsan", 1, 3, 1, 5, 0, 20),    // 1 corn
        mission("nvthuhoach", "spnhamay", 4, 2, 1, 5, 0, 20),   // 2 collect bread
        mission("nvsanxuat", "spnhamay", 4, 5, 1, 5, 0, 20),    // 3 produce bread
        mission("nvxaydung", "congtrinh", 0, 1, 1, 8, 3, 50),   // 4 build a plot
        mission("nvmorongdat", "modat", 0, 1, 1, 5, 0, 20),     // 5 open land
        mission("nvthuhoach", "nongsan", 0, 10, 6, 5, 0, 20),   // 6 wheat, from level 6
        mission("nvnangcap", "kho", 0, 1, 1, 5, 0, 20),         // 7 upgrade the barn
        mission("nvunknown", "nongsan", 0, 1, 1, 5, 0, 20),     // 8 a kind no rule knows
        mission("nvxaydung", "congtrinh", 1, 1, 1, 200, 0, 0),  // 9 build a house, big exp
    };
    olv::cat::NongSan wheat;
    wheat.sanluong = 2;
    wheat.exp = 1;
    catalog.ns.data = {wheat};
    olv::cat::VatPham bread;
    bread.idvatpham = 4;
    bread.sanluong = 2;
    // The bakery of the tests has mID 2, so the list needs three rows for its product to be found
    // at position 2.
    catalog.ct.data.resize(3);
    catalog.ct.data[2].vp = {bread};
    // buyParcel and collectFactoryTray are called without a catalog, yet their missions are
    // expected to count, so the list must be reachable through the global content.
    olv::setContent(&catalog);
    // Comes after the list is filled, since fresh walks it to find the keys to delete. Level 5
    // keeps mission 6 closed.
    fresh(5);
  }
  void TearDown() override {
    // The global content points into this fixture, so it is withdrawn before the catalog is
    // destroyed.
    olv::setContent(nullptr);
    ModelEnv::TearDown();
  }
  // A level-`level` farm with room, far from its next level, and no mission counted or claimed.
  void fresh(int level) {
    for (size_t n = 0; n < catalog.missions.listNV.size(); ++n) {
      memory.deleteKey(key(olv::keys::kNhiemvuPrefix, static_cast<int>(n)));
      memory.deleteKey(key(olv::keys::kHoanthanhnhiemvuPrefix, static_cast<int>(n)));
    }
    olv::PlayerInfo& p = player();
    p.mmmItemSet(Items::Level, level);
    p.mmmItemSet(Items::KinhNghiem, 0);
    // High enough that the few points of a harvest never reach a level unless a test lowers it.
    p.mmmItemSet(Items::KinhNghiemMax, 1000);
    // Resets the count of used space only; goods already held stay in their lists.
    p.succhua = 0;
    p.succhuamax = 50;
  }
  static std::string key(const char* prefix, int n) { return olv::keys::withIndex(prefix, n); }
  // Writes the mark alone, without paying or saving, so a test can start from a mission that is
  // already claimed.
  void claimedBefore(int n) { memory.setInt(key(olv::keys::kHoanthanhnhiemvuPrefix, n), 1); }
};

// Calls count once per row and compares the returned missions, the progress notifications and
// every stored counter with the expected positions.
TEST_F(MissionModel, AnOutcomeCountsTowardTheOpenMissionsThatNameIt) {
  struct Case {
    const char* name;
    Goal goal;
    const char* kind;
    int id, amount, level;
    int claimed;  // a mission claimed before, or -1
    std::vector<int> counted;
  };
  // Harvests, builds and upgrades need kind and id to match. Land ignores the id: parcel 7 counts
  // mission 5, whose id is 0. Wheat at level 5 counts mission 0 alone, at level 6 also mission 6,
  // and nothing once mission 0 is claimed. Amounts of zero or below leave the counters alone.
  const Case cases[] = {
      {"wheat harvested", Goal::Harvest, "nongsan", 0, 3, 5, -1, {0}},
      {"wheat at the level that opens the second", Goal::Harvest, "nongsan", 0, 3, 6, -1, {0, 6}},
      {"wheat once its mission is claimed", Goal::Harvest, "nongsan", 0, 3, 5, 0, {}},
      {"corn", Goal::Harvest, "nongsan", 1, 1, 5, -1, {1}},
      {"the same id of another kind", Goal::Harvest, "spvatnuoi", 0, 3, 5, -1, {}},
      {"bread collected", Goal::Harvest, "spnhamay", 4, 2, 5, -1, {2}},
      {"bread produced, whatever the kind says", Goal::Produce, "", 4, 2, 5, -1, {3}},
      {"a plot built", Goal::Build, "congtrinh", 0, 1, 5, -1, {4}},
      {"a pen of the same id built", Goal::Build, "vatnuoi", 0, 1, 5, -1, {}},
      {"any parcel opened", Goal::OpenLand, "", 7, 1, 5, -1, {5}},
      {"the barn upgraded", Goal::Upgrade, "kho", 0, 1, 5, -1, {7}},
      {"nothing harvested", Goal::Harvest, "nongsan", 0, 0, 5, -1, {}},
      {"a negative amount", Goal::Harvest, "nongsan", 0, -4, 5, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(c.level);
    if (c.claimed >= 0) claimedBefore(c.claimed);
    std::vector<int> shown;
    // The hook is global and refers to the local vector, so it is cleared right after the call.
    missions::onProgress() = [&](int n) { shown.push_back(n); };
    const auto changed = missions::count(player(), catalog, c.goal, c.kind, c.id, c.amount);
    missions::onProgress() = nullptr;
    // The order counts as well: missions are reported by rising position.
    EXPECT_EQ(changed, c.counted);
    EXPECT_EQ(shown, c.counted) << "the list is shown each change";
    // Goes through the whole list, so a counter moved by mistake shows up too. Wheat gives 3
    // toward a goal of 2, and the counter keeps all 3.
    for (size_t n = 0; n < catalog.missions.listNV.size(); ++n) {
      const bool counted = std::find(c.counted.begin(), c.counted.end(), n) != c.counted.end();
      EXPECT_EQ(missions::progress(static_cast<int>(n)), counted ? c.amount : 0) << n;
    }
  }
}

// Mission 0 has a goal of 2, yet 2 + 5 is stored as 7. One below the cap plus 5 stops at the cap,
// and text in place of a number counts as 0, so adding 2 gives 2.
TEST_F(MissionModel, TheCounterGoesOnPastTheGoalUpToItsCap) {
  const struct {
    const char* name;
    host::StoreValue stored;
    int add;
    int64_t after;
  } cases[] = {
      {"past the goal", int64_t{2}, 5, 7},
      {"at the cap", int64_t{olv::keys::kMaxMissionProgress - 1}, 5,
       olv::keys::kMaxMissionProgress},
      {"a counter no action wrote counts from 0", std::string("lots"), 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(5);
    const std::string k = key(olv::keys::kNhiemvuPrefix, 0);
    // The stored value is either a number or text, and each has its own setter.
    if (auto* n = std::get_if<int64_t>(&c.stored))
      memory.setInt(k, *n);
    else
      memory.setString(k, std::get<std::string>(c.stored));
    missions::count(player(), catalog, Goal::Harvest, "nongsan", 0, c.add);
    EXPECT_EQ(memory.getInt(k), c.after);
  }
}

TEST_F(MissionModel, TheActionsCountTheirOutcomesInTheirOwnSave) {
  olv::PlayerInfo& p = player();
  // A harvest: the counter and the document in the one write at its end.
  olv::BuildingID plot;
  plot.timeTrong = 50;
  int saved = saves();
  ASSERT_TRUE(olv::model::harvestCrop(p, plot, catalog, 100));
  // The counter takes the units harvested, 2 for one wheat plot, not the number of harvests.
  EXPECT_EQ(missions::progress(0), 2);
  EXPECT_EQ(saves(), saved + 1);
  // Refused (the warehouse full): nothing counted.
  p.succhua = p.succhuamax;
  // The first harvest emptied the plot, so it is planted again; otherwise the refusal would not be
  // due to the full warehouse.
  plot.timeTrong = 50;
  EXPECT_FALSE(olv::model::harvestCrop(p, plot, catalog, 100));
  EXPECT_EQ(missions::progress(0), 2);

  // A harvest that reaches level 6 opens the level's wheat mission, which counts it too.
  fresh(5);
  // One point below the requirement. Mission 6 opens only at level 6, so for it to count this
  // harvest the experience must be applied before the missions are counted.
  p.mmmItemSet(Items::KinhNghiem, 84);
  p.mmmItemSet(Items::KinhNghiemMax, 85);
  plot.timeTrong = 50;
  saved = saves();
  ASSERT_TRUE(olv::model::harvestCrop(p, plot, catalog, 100));
  EXPECT_EQ(p.mmmItemGetAmount(Items::Level), 6);
  EXPECT_EQ(missions::progress(6), 2);
  EXPECT_EQ(saves(), saved + 1);

  // A finished factory entry that a mission counts is saved with its counter; one no mission
  // counts writes nothing, as before.
  olv::BuildingID bakery;
  bakery.mID = 2;
  // Both entries are finished by the clock value of 100 used below. Each call to
  // finishFactoryEntry completes one of them.
  bakery.arrNhamaySX = {{0, 2, 10}, {0, 2, 20}};
  saved = saves();
  ASSERT_TRUE(olv::model::finishFactoryEntry(bakery, catalog, 100));
  EXPECT_EQ(missions::progress(3), 2);
  EXPECT_EQ(saves(), saved + 1);
  EXPECT_EQ(memory.getString(p.mmmUserIDGet()), olv::playerDocumentText(p));
  // With mission 3 claimed, no open mission counts produced bread, so the second entry finishes
  // without another write.
  claimedBefore(3);
  ASSERT_TRUE(olv::model::finishFactoryEntry(bakery, catalog, 100));
  EXPECT_EQ(saves(), saved + 1);

  // Collecting the tray counts each batch toward the collection missions.
  p.succhua = 0;
  saved = saves();
  ASSERT_TRUE(olv::model::collectFactoryTray(p, bakery));
  // Two batches of 2 units, including the one finished after the production mission was claimed:
  // collecting has a mission of its own.
  EXPECT_EQ(missions::progress(2), 4);
  EXPECT_EQ(saves(), saved + 1);
}

TEST_F(MissionModel, AnUpgradeAndALandPurchaseCountTheirMissionsInTheirOwnSave) {
  olv::PlayerInfo& p = player();
  p.mmmItemSet(Items::Usd, 5000);
  p.mmmItemSet(Items::Congnhan, 2);
  // The barn raised a level: the barn's mission, not a plot's upgrade.
  olv::BuildingID barn;
  barn.mLvupgrade = 1;
  int saved = saves();
  // The callback raises the barn and reports success, so the building's level changes during the
  // action and its mission is counted in the same save.
  ASSERT_TRUE(olv::model::upgradeBuilding(p, barn, catalog, static_cast<int>(olv::UpgradeLoai::kho),
                                          0, false, [&] { return ++barn.mLv > 1; }));
  EXPECT_EQ(missions::progress(7), 1);
  EXPECT_EQ(saves(), saved + 1);
  EXPECT_EQ(memory.getString(p.mmmUserIDGet()), olv::playerDocumentText(p));
  // Refused (no worker left after a second one): nothing counted.
  p.mmmItemSet(Items::Congnhan, 0);
  // The callback would succeed here, so the refusal comes from the missing worker alone.
  EXPECT_FALSE(olv::model::upgradeBuilding(
      p, barn, catalog, static_cast<int>(olv::UpgradeLoai::kho), 0, false, [&] { return true; }));
  EXPECT_EQ(missions::progress(7), 1);

  // A parcel bought: the open-land mission counts it in the purchase's save, once; a purchase
  // whose parcel cannot start clearing counts nothing.
  memory.setInt(olv::keys::kMothemdatmax, 2);
  memory.setInt(olv::keys::kGiamothemdatusd, 100);
  saved = saves();
  // The same purchase succeeds two lines below, so a parcel that cannot start leaves the offer
  // open. The save count taken before both calls shows that the refused one wrote nothing.
  EXPECT_FALSE(olv::model::buyParcel(p, true, [] { return false; }));
  EXPECT_EQ(missions::progress(5), 0);
  ASSERT_TRUE(olv::model::buyParcel(p, true, [] { return true; }));
  EXPECT_EQ(missions::progress(5), 1);
  EXPECT_EQ(saves(), saved + 1);
}

// Each row stores a progress value, claims once and compares the reward. A paid mission is then
// claimed again.
TEST_F(MissionModel, AReachedGoalPaysOnceInOneSave) {
  struct Case {
    const char* name;
    int mission, level, progress;
    bool claimed;
    const char* notice;  // nullptr: paid
    int levelAfter;
  };
  // Mission 9 gives 200 points against a requirement of 85, which reaches level 6 and no further.
  // Mission 1 has 2 of 3. Mission 6 has its full 10 but opens at level 6, and 42 lies beyond the
  // ten listed missions.
  const Case cases[] = {
      {"reached", 4, 5, 1, false, nullptr, 5},
      {"past the goal", 4, 5, 9, false, nullptr, 5},
      {"its experience reaches a level", 9, 5, 1, false, nullptr, 6},
      {"short of the goal", 1, 5, 2, false, "younotcommission", 5},
      {"claimed already", 4, 5, 1, true, "", 5},
      {"not open at the level", 6, 5, 10, false, "", 5},
      {"no such mission", 42, 5, 1, false, "", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(c.level);
    olv::PlayerInfo& p = player();
    // Replaces the 1000 set by fresh, so that the 8 points of mission 4 stay below the next level
    // and the 200 of mission 9 pass it.
    p.mmmItemSet(Items::KinhNghiemMax, 85);
    p.mmmItemSet(Items::KinhNghiem, 0);
    memory.setInt(key(olv::keys::kNhiemvuPrefix, c.mission), c.progress);
    if (c.claimed) claimedBefore(c.mission);
    const std::string before = olv::playerDocumentText(p);
    // Money and coins add up over the rows, so rewards are measured from here.
    const int saved = saves(), usd = p.mmmItemGetAmount(Items::Usd),
              coin = p.mmmItemGetAmount(Items::Coin);
    const auto paid = missions::claim(p, catalog, c.mission);
    if (c.notice) {
      ASSERT_FALSE(paid);
      EXPECT_EQ(paid.notice(), c.notice);
      EXPECT_EQ(olv::playerDocumentText(p), before);
      EXPECT_EQ(saves(), saved);
      EXPECT_EQ(missions::claimed(c.mission), c.claimed);
      continue;
    }
    ASSERT_TRUE(paid);
    // Read only after the refusals have left the loop body, so the position 42 is never used as an
    // index.
    const olv::cat::mangNhiemVu& m = catalog.missions.listNV[static_cast<size_t>(c.mission)];
    EXPECT_EQ(paid->exp, m.exp);
    EXPECT_TRUE(missions::claimed(c.mission));
    EXPECT_EQ(p.mmmItemGetAmount(Items::Level), c.levelAfter);
    EXPECT_EQ(paid->experience.levelUp.has_value(), c.levelAfter > c.level);
    // A level reached by the claim pays its own money and coins on top. Mission 9 lists neither,
    // so all it brings comes from the level.
    const int levelUsd = c.levelAfter > c.level ? olv::model::kLevelUpUsd : 0;
    const int levelCoins = c.levelAfter > c.level ? olv::model::kLevelUpCoins : 0;
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd) - usd, m.usd + levelUsd);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin) - coin, m.coin + levelCoins);
    EXPECT_EQ(saves(), saved + 1) << "the mark and the reward in one write";
    EXPECT_EQ(memory.getString(p.mmmUserIDGet()), olv::playerDocumentText(p));
    // A second tap pays nothing.
    EXPECT_FALSE(missions::claim(p, catalog, c.mission));
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd) - usd, m.usd + levelUsd);
  }
}

}  // namespace
