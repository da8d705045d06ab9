// The soak player without the game: a seeded bot plays the farm through the model's own calls
// only (no scene, no view), for a number of simulated days. Each step is one player action drawn
// among those the model offers (some the farm refuses at that moment), or the clock moved ahead
// (minutes to days) or back (up to a day; the run crosses a New Year), and now and then a
// restart: the document saved and the store closed, or the process killed with what was held
// for the next save lost, then the farm read again from the store file (SQLite, in a temporary
// folder). After every action it checks what must always hold: no amount below zero, used space
// equal to the goods held, a refusal that changed neither the document nor the store, at most
// one save an action, a document that reads back to the same text, every store key in the
// store-key table, no mission counter above what the actions reported, and statistics equal to
// the sum of the outcomes. OLV_MODEL_SOAK_DAYS and OLV_SOAK_SEED choose the length and the seed
// (tools/soak.sh --model DAYS [SEED]); ctest plays a month.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "content/catalog.h"
#include "content/game_content.h"
#include "core/qen_system.h"
#include "host/sqlite/sqlite_store.h"
#include "model/advance.h"
#include "model/boats.h"
#include "model/factories.h"
#include "model/factory_rules.h"
#include "model/growth.h"
#include "model/harvest.h"
#include "model/land.h"
#include "model/missions.h"
#include "model/orchards.h"
#include "model/order_rules.h"
#include "model/orders.h"
#include "model/pens.h"
#include "model/planting.h"
#include "model/produce_shop.h"
#include "model/sales.h"
#include "model/statistics.h"
#include "model/storage_box.h"
#include "model/truck.h"
#include "model/upgrades.h"
#include "model/warehouse_rules.h"
#include "model/yield_rules.h"
#include "soak/farm_checks.h"
#include "state/player_document.h"
#include "state/player_info.h"
#include "state/store_keys.h"
#include "support/game_env.h"

namespace {

namespace fs = std::filesystem;
namespace model = olv::model;
namespace stats = olv::model::stats;
using olv::BuildingID;
using olv::EmBuildType;
using olv::Items;

using olvtest::envInt;
using olvtest::kNewYear2027;

// What the outcomes reported, summed: the statistics must equal it.
struct Reported {
  int64_t harvested = 0, made = 0, orders = 0, boats = 0;
  int64_t usdEarned = 0, usdSpent = 0, coinEarned = 0, coinSpent = 0;
};

class ModelSoak : public olvtest::GameEnv {
 protected:
  olv::Catalog catalog = olv::loadCatalog(OLV_ASSET_DIR);
  fs::path dir;
  std::unique_ptr<host::SqliteStore> store;
  std::unique_ptr<olv::GameData> data;
  base::Random rnd{1};
  std::string where;  // the day and step, for failure messages

  // The figures of the run.
  std::map<std::string, std::pair<int, int>> tried;  // kind: tried, done
  int actions = 0, refusals = 0, restarts = 0, kills = 0, checks = 0, clockMoves = 0;
  int timerSteps = 0;
  bool backAcrossNewYear = false;

  Reported reported;
  int64_t usd0 = 0, coin0 = 0;  // the ledger before any play
  // Units each mission goal's outcomes reported, by good id (-1: any, for land).
  std::map<std::pair<model::missions::Goal, int>, int64_t> goalUnits;
  // Both as the last save left them: a kill goes back to them, as the farm does.
  Reported reportedAtSave;
  std::map<std::pair<model::missions::Goal, int>, int64_t> goalUnitsAtSave;
  int saveCount = 0, savesNoted = 0, saveListener = 0;

  void SetUp() override {
    GameEnv::SetUp();
    // In memory where the system has a folder for it: the soak tests the farm, not the disk's
    // syncs (a year commits the store tens of thousands of times).
    const fs::path shm = "/dev/shm";
    std::error_code ec;
    dir = (fs::is_directory(shm, ec) ? shm : fs::temp_directory_path()) /
          ("olv-model-soak-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    olv::setContent(&catalog);
    // As the game does: what waits in memory for a save goes with every save.
    olv::GameData::onSaving() = [] { stats::flush(); };
    saveListener = base::logListen(
        [this](std::string_view l, base::LogLevel) { saveCount += l == "GameData mmmSave "; });
    open();
  }
  void TearDown() override {
    data.reset();
    store.reset();
    olv::setContent(nullptr);
    olv::GameData::onSaving() = nullptr;
    stats::resetPending();
    base::logUnlisten(saveListener);
    GameEnv::TearDown();
    fs::remove_all(dir);
  }

  olv::PlayerInfo& player() { return *olv::GameData::mPlayer(); }
  double gameNow() {
    return (static_cast<double>(clock.utcNowMs()) - player().mTimeSystem) / 1000.0;
  }
  int level() { return player().mmmItemGetAmount(Items::Level); }
  // A save since the last look: what the outcomes reported is now what the store holds.
  void noteSaves() {
    if (saveCount == savesNoted) return;
    savesNoted = saveCount;
    reportedAtSave = reported;
    goalUnitsAtSave = goalUnits;
  }

  // Opens the store file and reads the farm from it, as a start of the game does, with the
  // model's own steps at load: the order board, the truck back at the depot.
  void open() {
    store = std::make_unique<host::SqliteStore>((dir / "farm.db").string());
    useStore(*store);
    olv::QenSystem::clearClassState();
    olv::GameData::isPlayerLoads = false;
    olv::setActiveSceneIndex(olv::kSceneLoading);
    data = std::make_unique<olv::GameData>();
    data->start();
    if (std::getenv("OLV_SOAK_TRACE"))
      for (const auto& l : logs) std::cerr << "soak load: " << l << "\n";
    olv::setActiveSceneIndex(olv::kSceneFarm);
    olv::PlayerInfo& p = player();
    if (p.mTimeSystem == 0) p.mTimeSystem = static_cast<double>(clock.utcNowMs());
    olv::QenSystem::mTimeSystem = gameNow();
    model::setUpOrderBoard();
    model::openOrderSlots(level());
    const model::TruckTrip trip = model::truckTrip();
    if (trip.underWay() && trip.phase != model::TruckPhase::returned)
      model::truckReached(model::TruckPhase::returned);
    olv::keys::flush();
  }
  // A restart: saved and closed as a quit does, or killed, losing what waited for the next save.
  void restart(bool kill) {
    ++restarts;
    kills += kill;
    if (kill) {
      stats::resetPending();
      reported = reportedAtSave;
      goalUnits = goalUnitsAtSave;
    } else {
      olv::GameData::mmmSave();
      noteSaves();
    }
    data.reset();
    store.reset();
    open();
    logs.clear();
  }

  // The farm a player would have built by the time the soak starts: plots, every orchard, pen
  // and factory of the catalog, standing complete. (Buying and placing buildings is the
  // construction's and the map's, not this model's yet.)
  void layOutFarm() {
    olv::PlayerInfo& p = player();
    // A new farm's ledger and stock past the tutorial, as the farm scene's first start gives it.
    for (const auto& [kind, amount] : {std::pair{Items::Level, 1},
                                       {Items::Coin, 25},
                                       {Items::Usd, 800},
                                       {Items::Congnhan, 10},
                                       {Items::KinhNghiemMax, 30}})
      p.mmmItemSet(kind, amount);
    p.succhuamax = olv::PlayerInfo::kStartingCapacity;
    p.mBaseItemNongSan.mmmItemNodeSet(0, 5);
    p.succhua = 5;
    olv::keys::setIntKey(olv::keys::kHangrao, 0);
    olv::keys::setIntKey(olv::keys::kMothemdat, 6);
    olv::keys::setIntKey(olv::keys::kMothemdatmax, 7);
    olv::keys::setIntKey(olv::keys::kLevelmodat, 2);
    olv::keys::setIntKey(olv::keys::kGiamothemdatcoin, 10);
    olv::keys::setIntKey(olv::keys::kGiamothemdatusd, 100);
    model::openOrderSlots(1);
    auto add = [&](EmBuildType type, int id) {
      auto r = p.mBuildingData.mmmBuildingIDGet(type, id);
      const int n = static_cast<int>(p.mBuildingData.arrBuildingID.size());
      r->mX = static_cast<float>(n % 10) * 4;
      r->mY = static_cast<float>(n / 10) * 4;
      r->checkXayDung = false;
      return r;
    };
    for (int i = 0; i < 8; ++i) add(EmBuildType::Congtrinh, 0);
    for (size_t id = 1; id < catalog.ct.data.size(); ++id)
      if (!catalog.ct.data[id].vp.empty()) add(EmBuildType::Congtrinh, static_cast<int>(id));
    for (size_t id = 0; id < catalog.cln.data.size(); ++id)
      model::startOrchardCycle(*add(EmBuildType::CayLauNam, static_cast<int>(id)), catalog,
                               gameNow());
    for (size_t id = 0; id < catalog.vn.data.size(); ++id)
      add(EmBuildType::Chuong, static_cast<int>(id));
    olv::GameData::mmmSave();
    usd0 = p.mmmItemGetAmount(Items::Usd);
    coin0 = p.mmmItemGetAmount(Items::Coin);
    noteSaves();
    logs.clear();
  }

  // --- Choosing what to act on -----------------------------------------------------------------
  int pick(int n) { return n > 0 ? rnd.range(0, n) : 0; }
  // Mostly (three times in four) what a player looking at the farm would pick: a target the
  // action suits; otherwise any, which the farm may refuse.
  bool wisely() { return pick(4) != 0; }
  using Suits = std::function<bool(const BuildingID&)>;
  // A random building record of the type (a crop plot: Congtrinh row 0; factories: rows above
  // the house), one that suits the action when the bot chooses wisely and there is one.
  BuildingID* anyRecord(EmBuildType type, int row = -1, bool factories = false,
                        const Suits& suits = nullptr) {
    std::vector<BuildingID*> found, suited;
    for (const auto& r : player().mBuildingData.arrBuildingID)
      if (r->emBuildType == type && (row < 0 || r->mID == row) && (!factories || r->mID > 1)) {
        found.push_back(r.get());
        if (suits && suits(*r)) suited.push_back(r.get());
      }
    const auto& from = !suited.empty() && wisely() ? suited : found;
    return from.empty() ? nullptr : from[static_cast<size_t>(pick(static_cast<int>(from.size())))];
  }
  BuildingID* plot(const Suits& suits = nullptr) {
    return anyRecord(EmBuildType::Congtrinh, 0, false, suits);
  }
  BuildingID* factory(const Suits& suits = nullptr) {
    return anyRecord(EmBuildType::Congtrinh, -1, true, suits);
  }
  BuildingID* orchard(const Suits& suits = nullptr) {
    return anyRecord(EmBuildType::CayLauNam, -1, false, suits);
  }
  BuildingID* pen(const Suits& suits = nullptr) {
    return anyRecord(EmBuildType::Chuong, -1, false, suits);
  }
  BuildingID* producer(const Suits& suits = nullptr) {
    switch (pick(3)) {
      case 0:
        return plot(suits);
      case 1:
        return orchard(suits);
      default:
        return pen(suits);
    }
  }
  Suits ripe() {
    return [this](const BuildingID& b) { return model::cycleDone(b, gameNow()); };
  }
  Suits growing() {
    return [this](const BuildingID& b) { return model::cycleRunning(b, gameNow()); };
  }
  static bool idle(const BuildingID& b) { return b.timeTrong == 0; }
  Suits affordableSkip() {
    return [this](const BuildingID& b) {
      return model::cycleRunning(b, gameNow()) &&
             model::affords(player(), Items::Coin, model::skipPrice(b.timeTrong - gameNow()));
    };
  }
  // One of `n` choices, mostly one `suits` takes when the bot chooses wisely.
  int anyOf(int n, const std::function<bool(int)>& suits) {
    std::vector<int> suited;
    for (int i = 0; i < n; ++i)
      if (suits(i)) suited.push_back(i);
    return !suited.empty() && wisely()
               ? suited[static_cast<size_t>(pick(static_cast<int>(suited.size())))]
               : pick(n);
  }
  // A good of the warehouse to sell: mostly one held, now and then one of no category.
  std::pair<std::string, int> anyGood() {
    olv::PlayerInfo& p = player();
    const std::pair<const char*, olv::BaseItem*> kinds[] = {
        {olv::kLoaiNongSan, &p.mBaseItemNongSan},
        {olv::kLoaiCayLauNam, &p.mBaseItemQua},
        {olv::kLoaiVatNuoi, &p.mBaseItemVatNuoi},
        {olv::kLoaiNhaMay, &p.mBaseItemNhamay}};
    if (pick(20) == 0) return {"nothing", 0};
    // A warehouse past half full: what there is most of, as a player makes room.
    if (p.succhua * 2 > p.succhuamax && wisely()) {
      std::pair<std::string, int> most{"nothing", 0};
      int units = 0;
      for (const auto& [loai, inv] : kinds)
        for (const olv::ItemNode& n : inv->arrItemNode)
          if (n.mAmount > units) most = {loai, n.id}, units = n.mAmount;
      return most;
    }
    const auto& [loai, inv] = kinds[pick(4)];
    if (inv->arrItemNode.empty() || pick(10) == 0) return {loai, pick(40)};
    return {
        loai,
        inv->arrItemNode[static_cast<size_t>(pick(static_cast<int>(inv->arrItemNode.size())))].id};
  }

  void gained(const model::ExperienceGain& e) {
    if (!e.levelUp) return;
    reported.usdEarned += e.levelUp->usd;
    reported.coinEarned += e.levelUp->coins;
  }
  void counted(model::missions::Goal goal, int id, int64_t units) {
    goalUnits[{goal, id}] += units;
  }

  // --- The actions: each one model call; true when the farm took it ---------------------------
  using Goal = model::missions::Goal;
  std::vector<std::pair<std::string, std::function<bool()>>> kinds() {
    return {
        {"plant",
         [&] {
           BuildingID* b = plot(idle);
           const int crop = anyOf(static_cast<int>(catalog.ns.data.size()) + 1, [&](int i) {
             return i < static_cast<int>(catalog.ns.data.size()) &&
                    catalog.ns.data[static_cast<size_t>(i)].capmo <= level() &&
                    model::affords(player(), Items::Usd,
                                   catalog.ns.data[static_cast<size_t>(i)].giamua);
           });
           const auto done = b ? model::plantCrop(player(), *b, catalog, crop, gameNow())
                               : model::Outcome<model::CropPlanted>::refused("");
           if (done) reported.usdSpent += done->price;
           return bool(done);
         }},
        {"fertilise crop",
         [&] {
           BuildingID* b = plot(growing());
           return b && bool(model::fertiliseCrop(player(), *b));
         }},
        {"harvest crop",
         [&] {
           BuildingID* b = plot(ripe());
           if (!b) return false;
           const auto done = model::harvestCrop(player(), *b, catalog, gameNow());
           if (!done) return false;
           reported.harvested += done->amount;
           counted(Goal::Harvest, done->good, done->amount);
           gained(done->experience);
           return true;
         }},
        {"harvest orchard",
         [&] {
           BuildingID* b = orchard(ripe());
           if (!b) return false;
           const auto done = model::harvestOrchard(player(), *b, catalog, gameNow());
           if (!done) return false;
           reported.harvested += done->fruit + done->leaves;
           counted(Goal::Harvest, done->tree, done->fruit);
           gained(done->experience);
           return true;
         }},
        {"fertilise orchard",
         [&] {
           BuildingID* b = orchard(growing());
           return b && bool(model::fertiliseOrchard(player(), *b, gameNow()));
         }},
        {"feed pen",
         [&] {
           BuildingID* b = pen(hungry());
           return b && bool(model::feedPen(player(), *b, catalog, gameNow()));
         }},
        {"collect pen",
         [&] {
           BuildingID* b = pen(ripe());
           if (!b) return false;
           const auto done = model::collectPen(player(), *b, catalog, gameNow());
           if (!done) return false;
           reported.harvested += done->product + done->manure;
           counted(Goal::Harvest, done->animal, done->product);
           gained(done->experience);
           return true;
         }},
        {"skip a cycle",
         [&] {
           BuildingID* b = producer(affordableSkip());
           const auto done = b ? model::skipCycle(player(), *b, gameNow())
                               : model::Outcome<model::CycleSkipped>::refused("");
           if (done) reported.coinSpent += done->coins;
           return bool(done);
         }},
        {"factory entry",
         [&] {
           BuildingID* b = factory([](const BuildingID& f) {
             return static_cast<int>(f.arrNhamaySX.size()) < olv::openSlots(f);
           });
           if (!b) return false;
           const auto& row = catalog.ct.data[static_cast<size_t>(b->mID)].vp;
           const int product = anyOf(static_cast<int>(row.size()) + 1, [&](int i) {
             return i < static_cast<int>(row.size()) &&
                    olv::ingredientsAtHand(player(), row[static_cast<size_t>(i)]);
           });
           const int usd = player().mmmItemGetAmount(Items::Usd);
           const auto done =
               model::addFactoryEntry(player(), *b, catalog, b->mID, product, gameNow());
           if (done) reported.usdSpent += usd - player().mmmItemGetAmount(Items::Usd);
           return bool(done);
         }},
        {"collect tray",
         [&] {
           BuildingID* b =
               factory([](const BuildingID& f) { return !f.mNhamayHT.arrItemNode.empty(); });
           if (!b) return false;
           const auto done = model::collectFactoryTray(player(), *b);
           if (!done) return false;
           for (const olv::ItemNode& n : done->batches) {
             reported.made += n.mAmount;
             counted(Goal::Harvest, n.id, n.mAmount);
           }
           gained(done->experience);
           return true;
         }},
        {"buy a factory slot",
         [&] {
           BuildingID* b = factory();
           const auto done = b ? model::buyFactorySlot(player(), *b)
                               : model::Outcome<model::FactorySlotBought>::refused("");
           if (done) reported.coinSpent += done->coins;
           return bool(done);
         }},
        {"speed up a factory",
         [&] {
           BuildingID* b = factory([](const BuildingID& f) { return !f.arrNhamaySX.empty(); });
           const bool paid = pick(3) != 0;
           const auto done = b ? model::speedUpFactory(player(), *b, gameNow(), paid)
                               : model::Outcome<model::FactorySpedUp>::refused("");
           if (done && paid) reported.coinSpent += olv::kFactorySpeedupCoins;
           return bool(done);
         }},
        {"sell",
         [&] {
           const auto [loai, id] = anyGood();
           const auto done = model::sellGoods(player(), catalog, loai, id, pick(25), gameNow());
           if (done) reported.usdEarned += done->pay;
           return bool(done);
         }},
        {"unlock selling",
         [&] {
           const auto done = model::unlockSale(player(), gameNow(), pick(2) == 0);
           if (done) reported.coinSpent += done->coins;
           return bool(done);
         }},
        {"buy produce",
         [&] {
           const bool crops = pick(2) == 0;
           const int rows =
               static_cast<int>(crops ? catalog.ns.data.size() : catalog.cln.data.size());
           const auto done = model::buyProduce(player(), catalog, crops, pick(rows + 1), pick(15));
           if (done) reported.usdSpent += done->price;
           return bool(done);
         }},
        {"ship an order",
         [&] {
           const int slot = anyOf(9, [&](int i) { return fillable(i); });
           const auto done = model::shipOrder(player(), catalog, slot, rnd);
           if (done) ++reported.orders;
           return bool(done);
         }},
        {"discard an order",
         [&] { return bool(model::discardOrder(pick(9), clock.localNowMs())); }},
        {"skip an order's wait",
         [&] {
           const auto done = model::skipOrderWait(player(), catalog, pick(9), rnd);
           if (done) reported.coinSpent += done->coins;
           return bool(done);
         }},
        {"collect the truck",
         [&] {
           const auto done = model::collectTruck(player());
           if (!done) return false;
           reported.usdEarned += done->paid.usd;
           reported.coinEarned += done->paid.coin;
           gained(done->experience);
           return true;
         }},
        {"load a boat",
         [&] {
           const int boat = anyOf(3, [&](int i) { return boatHeld(i); });
           olv::BoatRequest q = model::storedBoatRequest(catalog, boat);
           if (pick(10) == 0) q.sl += 1000;  // more than any warehouse holds
           const auto done = model::deliverBoat(player(), catalog, boat, q, rnd);
           if (!done) return false;
           reported.usdEarned += done->pay;
           ++reported.boats;
           return true;
         }},
        {"upgrade",
         [&] {
           BuildingID* b = producer();
           if (pick(3) == 0) b = factory();
           if (!b) return false;
           const olv::UpgradeLoai loai =
               b->emBuildType == EmBuildType::CayLauNam ? olv::UpgradeLoai::vuonanqua
               : b->emBuildType == EmBuildType::Chuong  ? olv::UpgradeLoai::chuongvatnuoi
                                                        : olv::UpgradeLoai::congtrinh;
           const bool withCoin = pick(3) == 0;
           // The building's own step to its next level (the view's part of the action).
           const auto done = model::upgradeBuilding(player(), *b, catalog, static_cast<int>(loai),
                                                    b->mID, withCoin, [b] {
                                                      ++b->mLv;
                                                      return true;
                                                    });
           if (!done) return false;
           reported.usdSpent += done->usd;
           reported.coinSpent += done->coin;
           gained(done->experience);
           counted(Goal::Upgrade, b->mID, 1);  // the upgrade missions count it in its save
           return true;
         }},
        {"upgrade the fence",
         [&] {
           const auto done = model::upgradeFence(player(), pick(2) == 0);
           if (!done) return false;
           reported.usdSpent += done->usd;
           reported.coinSpent += done->coin;
           return true;
         }},
        {"buy land",
         [&] {
           const auto done = model::buyParcel(player(), pick(3) != 0, [] { return true; });
           if (!done) return false;
           reported.usdSpent += done->usd;
           reported.coinSpent += done->coin;
           counted(Goal::OpenLand, -1, 1);
           return true;
         }},
        {"claim a mission",
         [&] {
           const int n = anyOf(static_cast<int>(catalog.missions.listNV.size()) + 1,
                               [&](int i) { return missionReached(i); });
           const auto done = model::missions::claim(player(), catalog, n);
           if (!done) return false;
           reported.usdEarned += done->usd;
           reported.coinEarned += done->coin;
           gained(done->experience);
           return true;
         }},
        {"put away",
         [&] {
           BuildingID* b = pick(2) == 0 ? factory() : producer();
           if (!b) return false;
           const BuildingID was = *b;
           const auto done = model::putAway(player(), catalog, *b, gameNow());
           if (!done) return false;
           // The due entries it finished first count toward production missions.
           for (int k = 0; k < done->finishedEntries; ++k) {
             const olv::NhamaySX& e = was.arrNhamaySX[static_cast<size_t>(k)];
             if (const auto* vp = olv::factoryProduct(catalog, was.mID, e.idVp))
               counted(Goal::Produce, vp->idvatpham, std::max(0, e.mAmount));
           }
           return true;
         }},
        {"take out",
         [&] {
           const size_t n = model::storedBuildings().size();
           const size_t slot = static_cast<size_t>(pick(static_cast<int>(n) + 1));
           const olv::MapPoint at{static_cast<float>(pick(40)), static_cast<float>(pick(40))};
           return bool(model::takeOut(player(), slot, at, pick(2) == 0, gameNow()));
         }},
    };
  }

  // What a player sees on the board, the pier and the mission list.
  bool fillable(int slot) {
    const auto* o = model::orderTemplate(catalog, model::slotOrder(slot));
    return slot < olv::orderSlots(level()) && !model::slotWaiting(slot) && o &&
           model::orderFillable(player(), *o);
  }
  bool boatHeld(int boat) {
    const olv::BoatRequest r = model::storedBoatRequest(catalog, boat);
    const olv::BaseItem* inv = olv::inventoryOf(player(), model::boatKind(r.loai));
    return inv && olv::unitsHeld(*inv, r.id) >= r.sl;
  }
  bool missionReached(int n) { return model::missions::reached(player(), catalog, n); }
  Suits hungry() {
    return [this](const BuildingID& b) {
      return idle(b) &&
             olv::unitsHeld(player().mBaseItemNhamay, olv::feedOf(b.mID)) >= olv::kFeedPerMeal;
    };
  }
  bool anyIndex(int n, const std::function<bool(int)>& suits) {
    for (int i = 0; i < n; ++i)
      if (suits(i)) return true;
    return false;
  }

  // Whether the farm, as a player sees it, offers the action now (a ripe plot to harvest, an
  // order it can fill, coins for the price): the bot mostly draws again when it does not.
  bool any(EmBuildType type, int row, bool factories, const Suits& suits) {
    for (const auto& r : player().mBuildingData.arrBuildingID)
      if (r->emBuildType == type && (row < 0 || r->mID == row) && (!factories || r->mID > 1) &&
          suits(*r))
        return true;
    return false;
  }
  bool offered(const std::string& name) {
    using T = EmBuildType;
    olv::PlayerInfo& p = player();
    const int coins = p.mmmItemGetAmount(Items::Coin);
    if (name == "plant") return any(T::Congtrinh, 0, false, idle);
    const auto unfertilised = [this](const BuildingID& b) {
      return model::cycleRunning(b, gameNow()) && !b.isPhanbon;
    };
    if (name == "fertilise crop")
      return olv::unitsHeld(p.mBaseItemNhamay, olv::cat::kCropFertiliser) > 0 &&
             any(T::Congtrinh, 0, false, unfertilised);
    if (name == "fertilise orchard")
      return olv::unitsHeld(p.mBaseItemNhamay, olv::cat::kOrchardFertiliser) > 0 &&
             any(T::CayLauNam, -1, false, unfertilised);
    if (name == "skip a cycle")
      return any(T::Congtrinh, 0, false, affordableSkip()) ||
             any(T::CayLauNam, -1, false, affordableSkip()) ||
             any(T::Chuong, -1, false, affordableSkip());
    if (name == "harvest crop") return any(T::Congtrinh, 0, false, ripe());
    if (name == "harvest orchard") return any(T::CayLauNam, -1, false, ripe());
    if (name == "feed pen") return any(T::Chuong, -1, false, hungry());
    if (name == "ship an order") return anyIndex(9, [&](int i) { return fillable(i); });
    if (name == "load a boat") return anyIndex(3, [&](int i) { return boatHeld(i); });
    if (name == "claim a mission")
      return anyIndex(static_cast<int>(catalog.missions.listNV.size()),
                      [&](int i) { return missionReached(i); });
    if (name == "upgrade") return p.mmmItemGetAmount(Items::Congnhan) > 0;
    if (name == "collect pen") return any(T::Chuong, -1, false, ripe());
    if (name == "collect tray")
      return any(T::Congtrinh, -1, true,
                 [](const BuildingID& f) { return !f.mNhamayHT.arrItemNode.empty(); });
    if (name == "speed up a factory")
      return any(T::Congtrinh, -1, true,
                 [](const BuildingID& f) { return !f.arrNhamaySX.empty(); });
    if (name == "buy a factory slot" || name == "skip an order's wait") return coins >= 5;
    if (name == "unlock selling") return model::saleLocked(p, gameNow());
    if (name == "collect the truck") return model::truckTrip().underWay();
    if (name == "upgrade the fence") return level() >= olv::kFenceLevel && !model::fenceUpgraded();
    if (name == "buy land") return model::landOffer().open();
    if (name == "take out") return !model::storedBuildings().empty();
    // Players keep a building or two in the box, not half the farm.
    if (name == "put away") return model::storedBuildings().size() < 2;
    return true;
  }

  // --- The clock and its timers ----------------------------------------------------------------
  // What the clock brings without a player, through the game's own one call: due factory entries
  // into their trays (in queue order), the order board's waits; and the truck's drive. Not
  // player actions: they may write.
  void timers() {
    const double now = gameNow();
    olv::QenSystem::mTimeSystem = now;
    const model::FarmAdvanced moved =
        model::advance(player(), catalog, now, clock.localNowMs(), rnd);
    for (const auto& done : moved.finished) {
      ++timerSteps;
      if (done.made) counted(Goal::Produce, done.good, done.units);
    }
    timerSteps += static_cast<int>(moved.waitsEnded.size());
    noteSaves();
    const model::TruckTrip trip = model::truckTrip();
    if (trip.phase == model::TruckPhase::outbound)
      model::truckReached(model::TruckPhase::returning);
    else if (trip.phase == model::TruckPhase::returning)
      model::truckReached(model::TruckPhase::returned);
    olv::keys::flush();
  }
  // Mostly minutes to hours ahead, now and then a day, sometimes back by up to a day.
  void moveClock() {
    ++clockMoves;
    const int roll = pick(1000);
    int64_t seconds;
    const int64_t sinceNewYear = clock.utcNowMs() / 1000 - kNewYear2027;
    if (!backAcrossNewYear && sinceNewYear > 0 && sinceNewYear < 86400) {
      // Once, the clock set back from the new year into the old one.
      backAcrossNewYear = true;
      seconds = -sinceNewYear - rnd.range(60, 3600);
      ++tried["clock back across the New Year"].first,
          ++tried["clock back across the New Year"].second;
    } else if (roll < 40) {
      seconds = -rnd.range(60, 86400);
      ++tried["clock back"].first, ++tried["clock back"].second;
    } else if (roll < 60) {
      seconds = rnd.range(86400, 129600);
      ++tried["clock ahead a day"].first, ++tried["clock ahead a day"].second;
    } else {
      seconds = roll < 800 ? rnd.range(20, 1800) : rnd.range(1800, 4 * 3600);
      ++tried["clock ahead"].first, ++tried["clock ahead"].second;
    }
    clock.setUtcMs(clock.utcNowMs() + seconds * 1000);
    timers();
  }

  // --- What must always hold -------------------------------------------------------------------
  void checkInvariants() {
    ++checks;
    SCOPED_TRACE(where);
    olv::PlayerInfo& p = player();
    olvtest::checkFarmWhole(p, *store);
    if (::testing::Test::HasFatalFailure()) return;

    for (size_t i = 0; i < catalog.missions.listNV.size(); ++i) {
      const auto& m = catalog.missions.listNV[i];
      const auto goal = model::missions::goalOf(m.loainv);
      ASSERT_TRUE(goal) << "mission " << i;
      const auto it = goalUnits.find({*goal, *goal == Goal::OpenLand ? -1 : m.id});
      ASSERT_LE(model::missions::progress(static_cast<int>(i)),
                it == goalUnits.end() ? 0 : it->second)
          << "mission " << i << " (" << m.loainv << " " << m.loai << " " << m.id
          << ") counted more than the actions reported";
    }

    const stats::Totals t = stats::read();
    ASSERT_EQ(t.harvested, reported.harvested);
    ASSERT_EQ(t.made, reported.made);
    ASSERT_EQ(t.orders, reported.orders);
    ASSERT_EQ(t.boats, reported.boats);
    ASSERT_EQ(t.usdEarned, reported.usdEarned);
    ASSERT_EQ(t.usdSpent, reported.usdSpent);
    ASSERT_EQ(t.coinEarned, reported.coinEarned);
    ASSERT_EQ(t.coinSpent, reported.coinSpent);
    ASSERT_EQ(p.mmmItemGetAmount(Items::Usd) - usd0, t.usdEarned - t.usdSpent)
        << "money against its statistics";
    ASSERT_EQ(p.mmmItemGetAmount(Items::Coin) - coin0, t.coinEarned - t.coinSpent)
        << "coins against their statistics";
  }

  // One action, with what it wrote checked.
  void act(const std::string& name, const std::function<bool()>& action) {
    ++actions;
    ++tried[name].first;
    const std::string before = olv::playerDocumentText(player());
    const auto storeBefore = store->all();
    const int commits = store->commitCount();
    logs.clear();
    const int savesBefore = saveCount;
    const bool done = action();
    SCOPED_TRACE(where + ": " + name);
    const int saved = saveCount - savesBefore;
    ASSERT_LE(saved, 1) << "an action writes at most one save";
    ASSERT_LE(store->commitCount() - commits, 1) << "an action commits the store at most once";
    noteSaves();
    if (done) {
      ++tried[name].second;
      return;
    }
    ++refusals;
    const std::string after = olv::playerDocumentText(player());
    ASSERT_TRUE(after == before) << "a refusal changed the document "
                                 << olvtest::firstDifference(before, after);
    ASSERT_EQ(saved, 0) << "a refusal saved";
    const auto storeAfter = store->all();
    for (const auto& [key, value] : storeAfter) {
      const auto it = storeBefore.find(key);
      ASSERT_TRUE(it != storeBefore.end() && it->second == value)
          << "a refusal wrote store key " << key;
    }
    ASSERT_EQ(storeAfter.size(), storeBefore.size()) << "a refusal removed a store key";
  }

  // Plays `days` simulated days; returns the report.
  std::string play(int days, uint64_t seed, int stepsPerDay) {
    rnd = base::Random(seed);
    layOutFarm();
    const auto table = kinds();
    const auto started = std::chrono::steady_clock::now();
    const int64_t firstDay = clock.utcNowMs() / 1000;
    for (int day = 0; day < days; ++day) {
      for (int step = 0; step < stepsPerDay; ++step) {
        where = "seed " + std::to_string(seed) + " day " + std::to_string(day) + " step " +
                std::to_string(step) + " at " + std::to_string(clock.utcNowMs() / 1000);
        const int roll = pick(100);
        if (roll < 12) {
          moveClock();
          // Now and then the system ends the game in the background while the time passed,
          // before the player saves anything after the clock's work.
          if (pick(8) == 0) restart(true);
        } else if (roll == 12) {
          restart(pick(2) == 0);
        } else {
          size_t k = static_cast<size_t>(pick(static_cast<int>(table.size())));
          for (int redraw = 0; redraw < 6 && !offered(table[k].first) && wisely(); ++redraw)
            k = static_cast<size_t>(pick(static_cast<int>(table.size())));
          const auto& [name, action] = table[k];
          act(name, action);
          if (::testing::Test::HasFatalFailure()) return {};
        }
        checkInvariants();
        if (::testing::Test::HasFatalFailure()) return {};
      }
      // A simulated day is at least a day of the clock; the farm is quit at its end.
      const int64_t dayEnd = firstDay + (day + 1) * int64_t{86400};
      if (clock.utcNowMs() / 1000 < dayEnd) clock.setUtcMs(dayEnd * 1000);
      timers();
      restart(false);
      checkInvariants();
      if (::testing::Test::HasFatalFailure()) return {};
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::ostringstream r;
    r << "model soak: seed " << seed << ", " << days << " day(s), " << actions << " actions ("
      << refusals << " refused), " << restarts << " restarts (" << kills << " kills), " << checks
      << " invariant checks, " << clockMoves << " clock moves, " << timerSteps << " timer steps, "
      << wall << " s wall, level " << level() << "\n";
    for (const auto& [name, counts] : tried)
      r << "  " << name << ": " << counts.second << " done of " << counts.first << " tried\n";
    return r.str();
  }
};

TEST_F(ModelSoak, AMonthOfPlay) {
  const int days = envInt("OLV_MODEL_SOAK_DAYS", 30);
  const uint64_t seed = static_cast<uint64_t>(envInt("OLV_SOAK_SEED", 20270101));
  SCOPED_TRACE("soak seed " + std::to_string(seed) + " (OLV_SOAK_SEED to repeat)");
  const int64_t start = clock.utcNowMs();
  const std::string report = play(days, seed, envInt("OLV_SOAK_STEPS", 200));
  if (HasFatalFailure()) return;
  std::cout << report;
  EXPECT_TRUE(backAcrossNewYear) << "the soak should cross the New Year, and back";
  EXPECT_GT(clock.utcNowMs() - start, int64_t{days - 1} * 86400 * 1000);
  // Every kind of action got through at least once (a kind the bot can never do tests only its
  // refusals), but those a new farm may not reach in a month: the fence wants level 10, the crop
  // fertiliser a factory's product.
  for (const auto& [name, counts] : tried) {
    if (days >= 300 || (name != "upgrade the fence" && name != "fertilise crop")) {
      EXPECT_GT(counts.second, 0) << name << " never done";
    }
  }
}

}  // namespace
