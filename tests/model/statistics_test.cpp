// The farm's statistics as the model counts them: each action adds to its own totals (and a
// refusal to none), money and coins count what the ledger really moved, the best day follows the
// local calendar, time played reaches the store only with a save, and a stored total the game
// cannot use reads 0 with its value kept aside.
#include "model/statistics.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/qen_system.h"
#include "model/boats.h"
#include "model/factories.h"
#include "model/harvest.h"
#include "model/model_env.h"
#include "state/building_records.h"
#include "state/game_data.h"
#include "state/store_keys.h"

namespace {

using olv::Items;
namespace keys = olv::keys;
namespace stats = olv::model::stats;

struct StatisticsModel : olvtest::ModelEnv {
  void SetUp() override {
    memory.deleteAll();  // a case that starts over starts on an empty store
    ModelEnv::SetUp();
    stats::resetPending();
    olv::QenSystem::mLocalDay = 20000;
    olv::cat::NongSan wheat;
    wheat.sanluong = 2;
    wheat.giaban = 3;
    wheat.exp = 1;
    catalog.ns.data = {wheat};
    olv::cat::VatPham bread;
    bread.timesanxuat = 60;
    bread.sanluong = 1;
    bread.nl = {{olv::cat::LoaiNL::tien, 0, 5}};
    catalog.ct.data.resize(3);
    catalog.ct.data[2].vp = {bread};
    olv::PlayerInfo& p = player();
    p.succhua = 0;
    p.succhuamax = 100;
    p.mmmItemSet(Items::Usd, 100);
    p.mmmItemSet(Items::Coin, 10);
    p.mmmItemSet(Items::Level, 5);
    p.mmmItemSet(Items::KinhNghiem, 0);
    p.mmmItemSet(Items::KinhNghiemMax, 1000);
  }
};

TEST_F(StatisticsModel, EachActionCountsItsOwnTotals) {
  struct Case {
    const char* name;
    std::function<bool(StatisticsModel&)> act;  // true when it did something the totals count
    stats::Totals expect;                       // days, seconds, harvested, made, orders, boats,
                                                // usd in/out, coin in/out
  };
  auto ripePlot = [](int planted) {
    olv::BuildingID plot;
    plot.idCay = 0;
    plot.mLv = 1;
    plot.timeTrong = planted;
    return plot;
  };
  const Case cases[] = {
      {"a ripe crop harvested",
       [&](StatisticsModel& t) {
         olv::BuildingID plot = ripePlot(50);
         return bool(olv::model::harvestCrop(t.player(), plot, t.catalog, 100));
       },
       {1, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
      {"a crop still growing: nothing",
       [&](StatisticsModel& t) {
         olv::BuildingID plot = ripePlot(150);
         return bool(olv::model::harvestCrop(t.player(), plot, t.catalog, 100));
       },
       {}},
      {"a crop that does not fit: nothing",
       [&](StatisticsModel& t) {
         t.player().succhua = 99;
         olv::BuildingID plot = ripePlot(50);
         return bool(olv::model::harvestCrop(t.player(), plot, t.catalog, 100));
       },
       {}},
      {"a boat delivered: its pay earned",
       [&](StatisticsModel& t) {
         t.player().mBaseItemNongSan.arrItemNode = {{0, 10}};
         t.player().succhua = 10;
         return bool(olv::model::deliverBoat(t.player(), t.catalog, 0, {0, 0, 10}, random));
       },
       {1, 0, 0, 0, 0, 1, 60, 0, 0, 0}},
      {"a boat short of goods: nothing",
       [&](StatisticsModel& t) {
         return bool(olv::model::deliverBoat(t.player(), t.catalog, 0, {0, 0, 10}, random));
       },
       {}},
      {"a factory entry paid with money: spent",
       [&](StatisticsModel& t) {
         olv::BuildingID mill;
         mill.mID = 2;
         return bool(olv::model::addFactoryEntry(t.player(), mill, t.catalog, 2, 0, 100));
       },
       {1, 0, 0, 0, 0, 0, 0, 5, 0, 0}},
      {"a tray of two batches collected: made",
       [&](StatisticsModel& t) {
         olv::BuildingID mill;
         mill.mNhamayHT.arrItemNode = {{4, 2}, {9, 3}};
         return bool(olv::model::collectFactoryTray(t.player(), mill));
       },
       {1, 0, 0, 5, 0, 0, 0, 0, 0, 0}},
      {"a level reached: its coins and money earned",
       [&](StatisticsModel& t) {
         t.player().mmmItemSet(Items::KinhNghiem, 999);
         olv::BuildingID plot = ripePlot(50);
         return bool(olv::model::harvestCrop(t.player(), plot, t.catalog, 100));
       },
       {1, 0, 2, 0, 0, 0, olv::model::kLevelUpUsd, 0, olv::model::kLevelUpCoins, 0}},
      {"coins spent past what is held: only what was there",
       [&](StatisticsModel& t) {
         stats::changeLedger(t.player(), Items::Coin, -25);
         return t.player().mmmItemGetAmount(Items::Coin) == 0;
       },
       {1, 0, 0, 0, 0, 0, 0, 0, 0, 10}},
      {"money earned up to the ledger's ceiling only",
       [&](StatisticsModel& t) {
         t.player().mmmItemSet(Items::Usd, olv::PlayerInfo::kItemCeiling - 40);
         stats::changeLedger(t.player(), Items::Usd, 1000);
         return true;
       },
       {1, 0, 0, 0, 0, 0, 40, 0, 0, 0}},
      {"other kinds of the ledger are not money",
       [&](StatisticsModel& t) {
         stats::changeLedger(t.player(), Items::Congnhan, 3);
         stats::changeLedger(t.player(), Items::Level, -1);
         return false;
       },
       {}},
      {"an order delivered",
       [&](StatisticsModel&) {
         stats::countOrderDelivered();
         return true;
       },
       {1, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startOver(&c == cases);
    const bool applied = c.act(*this);
    const stats::Totals t = stats::read();
    const stats::Totals& e = c.expect;
    EXPECT_EQ(applied, e.days > 0);
    EXPECT_EQ(t.days, e.days);
    EXPECT_EQ(t.harvested, e.harvested);
    EXPECT_EQ(t.made, e.made);
    EXPECT_EQ(t.orders, e.orders);
    EXPECT_EQ(t.boats, e.boats);
    EXPECT_EQ(t.usdEarned, e.usdEarned);
    EXPECT_EQ(t.usdSpent, e.usdSpent);
    EXPECT_EQ(t.coinEarned, e.coinEarned);
    EXPECT_EQ(t.coinSpent, e.coinSpent);
  }
}

TEST_F(StatisticsModel, TheBestDayIsTheDayWithTheMostMoneyEarned) {
  struct Step {
    int day, earned;
    int64_t days, bestUsd, bestDay;
  };
  const Step steps[] = {
      {20000, 50, 1, 50, 20000},    {20000, 30, 1, 80, 20000},  // one day, two earnings
      {20001, 20, 2, 80, 20000},                                // a poorer day keeps the best
      {20003, 200, 3, 200, 20003},                              // a richer one replaces it
      {20003, -500, 3, 200, 20003},                             // spending takes nothing back
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.day);
    olv::QenSystem::mLocalDay = s.day;
    stats::changeLedger(player(), Items::Usd, s.earned);
    const stats::Totals t = stats::read();
    EXPECT_EQ(t.days, s.days);
    EXPECT_EQ(t.bestDayUsd, s.bestUsd);
    EXPECT_EQ(t.bestDay, s.bestDay);
  }
  EXPECT_EQ(stats::read().usdEarned, 300);
}

TEST_F(StatisticsModel, TimePlayedReachesTheStoreOnlyWithASave) {
  for (int k = 0; k < 10; ++k) stats::addPlayTime(0.25);
  stats::addPlayTime(3600);  // a stalled frame counts one second at most
  stats::addPlayTime(-5);
  EXPECT_FALSE(memory.hasKey(keys::kStatTime));
  EXPECT_EQ(stats::read().seconds, 3);  // 2.5 s of frames and the stall's second
  stats::flush();
  EXPECT_EQ(memory.getInt(keys::kStatTime), 3);
  // The half second left waits for the next save.
  stats::addPlayTime(0.5);
  stats::flush();
  EXPECT_EQ(memory.getInt(keys::kStatTime), 4);
  EXPECT_EQ(stats::read().days, 1);
}

TEST_F(StatisticsModel, ATotalTheGameCannotUseReadsZeroAndIsKept) {
  struct Case {
    const char* name;
    std::function<void(host::MemoryStore&)> put;
  };
  const Case cases[] = {
      {"text", [](host::MemoryStore& m) { m.setString(keys::kStatHarvested, "lots"); }},
      {"negative", [](host::MemoryStore& m) { m.setInt(keys::kStatHarvested, -7); }},
      {"huge", [](host::MemoryStore& m) { m.setInt(keys::kStatHarvested, INT64_MAX); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startOver(&c == cases);
    c.put(memory);
    EXPECT_EQ(stats::read().harvested, 0);
    stats::countHarvested(4);
    EXPECT_EQ(stats::read().harvested, 4);
    int kept = 0;
    for (const auto& [key, value] : memory.all())
      if (key.find(".backup.") != std::string::npos &&
          key.ends_with(std::string(".") + keys::kStatHarvested))
        ++kept;
    EXPECT_EQ(kept, 1);
  }
}

// Which batch of the store each write landed in (0: none), over the memory store.
class BatchRecorder final : public host::KeyValueStore {
 public:
  explicit BatchRecorder(host::MemoryStore& m) : m_(m) {}
  std::map<std::string, int> batchOf;  // the last write of each key
  int64_t getInt(const std::string& k) const override { return m_.getInt(k); }
  std::string getString(const std::string& k) const override { return m_.getString(k); }
  void setInt(const std::string& k, int64_t v) override {
    note(k);
    m_.setInt(k, v);
  }
  void setString(const std::string& k, const std::string& v) override {
    note(k);
    m_.setString(k, v);
  }
  bool hasKey(const std::string& k) const override { return m_.hasKey(k); }
  void deleteKey(const std::string& k) override {
    note(k);
    m_.deleteKey(k);
  }
  void deleteAll() override { m_.deleteAll(); }
  void flush() override {}
  std::map<std::string, host::StoreValue> all() const override { return m_.all(); }
  void beginBatch() override {
    if (depth_++ == 0) ++batches_;
  }
  void endBatch() override { --depth_; }

 private:
  void note(const std::string& k) { batchOf[k] = depth_ > 0 ? batches_ : 0; }
  host::MemoryStore& m_;
  int depth_ = 0, batches_ = 0;
};

TEST_F(StatisticsModel, TotalsLandInTheSameWriteAsTheFarm) {
  BatchRecorder store(memory);
  useStore(store);
  // As the app wires it, for this test only.
  olv::GameData::onSaving() = [] { stats::flush(); };
  struct Unwire {
    std::function<void()> fn;
    ~Unwire() { fn(); }
  } unwire{[this] {
    olv::GameData::onSaving() = nullptr;
    useStore(memory);  // the recorder goes with this body
  }};
  // An action: its totals and the document in the action's one batch.
  olv::BuildingID plot;
  plot.idCay = 0;
  plot.mLv = 1;
  plot.timeTrong = 50;
  ASSERT_TRUE(olv::model::harvestCrop(player(), plot, catalog, 100));
  const std::string doc = player().mmmUserIDGet();
  ASSERT_GT(store.batchOf[doc], 0);
  EXPECT_EQ(store.batchOf[keys::kStatHarvested], store.batchOf[doc]);
  EXPECT_EQ(store.batchOf[keys::kStatDays], store.batchOf[doc]);
  // A change outside an action (a view spending money) and the time played wait for the next
  // save, and land in its batch.
  stats::changeLedger(player(), Items::Usd, -30);
  stats::addPlayTime(1);
  EXPECT_FALSE(memory.hasKey(keys::kStatUsdOut));
  ASSERT_TRUE(olv::GameData::mmmSave());
  EXPECT_GT(store.batchOf[doc], 0);
  EXPECT_EQ(store.batchOf[keys::kStatUsdOut], store.batchOf[doc]);
  EXPECT_EQ(store.batchOf[keys::kStatTime], store.batchOf[doc]);
  EXPECT_EQ(memory.getInt(keys::kStatUsdOut), 30);
}

TEST_F(StatisticsModel, TotalsStopAtTheirCeiling) {
  memory.setInt(keys::kStatMade, stats::kMaxTotal - 1);
  stats::countMade(5);
  EXPECT_EQ(stats::read().made, stats::kMaxTotal);
}

}  // namespace
