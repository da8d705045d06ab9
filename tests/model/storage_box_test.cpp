// The storage box through the model alone: each kind put away and placed again with its state,
// its timers paused while stored, the refusals that change nothing, and the undo of a purchase.
#include "model/storage_box.h"

#include <gtest/gtest.h>

#include "host/services.h"
#include "model/model_env.h"
#include "model/placement_undo.h"
#include "state/player_document.h"
#include "state/storage_box.h"
#include "state/store_keys.h"

namespace {

using olv::BuildingID;
using olv::EmBuildType;
using olv::Items;

// Drives putAway, takeOut, storedBuildings and undoPurchase directly, with the clock passed in as
// a plain number of seconds. Buildings are put on the farm through add. Each result is then
// checked on the player's building list, on the box, which has its own key in the store, and on
// the count of saves. The tables run all their cases on one player and one store, so each pass
// first clears what the case before it left.
struct StorageBoxModel : olvtest::ModelEnv {
  // Asking for a record the list does not hold creates it there, which is how a building gets on
  // the farm. The shared pointer keeps the record alive after putAway has taken it off the list.
  std::shared_ptr<BuildingID> add(EmBuildType type, int id, int index) {
    auto r = player().mBuildingData.mmmBuildingIDGet(type, id, index);
    // With this flag set the record counts as still being placed, and putAway refuses it.
    r->checkXayDung = false;
    return r;
  }
};

TEST_F(StorageBoxModel, EachKindKeepsItsStateAndItsTimersWaitWhileStored) {
  struct Case {
    const char* name;
    EmBuildType type;
    int id, level;
    // Times are moments on the same clock as the 100 given to putAway, not durations: 130 means 30
    // s left.
    double timeTrong;                  // 0: nothing growing
    std::vector<olv::NhamaySX> queue;  // entries still running at 100
  };
  // Every time set here lies after 100, so nothing falls due during the storing and the whole
  // queue must come back.
  const Case cases[] = {
      {"a plot with wheat 30 s from ripe", EmBuildType::Congtrinh, 0, 2, 130, {}},
      {"an empty plot", EmBuildType::Congtrinh, 0, 1, 0, {}},
      {"a factory with two entries", EmBuildType::Congtrinh, 2, 3, 0, {{0, 2, 160}, {1, 1, 280}}},
      {"a pen with its product due", EmBuildType::Chuong, 1, 1, 150, {}},
      {"an orchard", EmBuildType::CayLauNam, 0, 4, 400, {}},
      {"a decoration", EmBuildType::Trangtri, 5, 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    // The list and the box are separate, so both are emptied; a leftover in either would upset the
    // sizes and indexes checked below.
    p.mBuildingData.arrBuildingID.clear();
    olv::storagebox::write({});
    auto b = add(c.type, c.id, 0);
    b->mLv = c.level;
    // Crop, fertilizer and tray are set on every kind, even the decoration, so a field dropped for
    // one kind shows up.
    b->idCay = 3;
    b->timeTrong = c.timeTrong;
    b->isPhanbon = true;
    b->arrNhamaySX = c.queue;
    b->mNhamayHT.arrItemNode = {{7, 1}};
    // A copy by value, since putAway works on the record itself; the queue and tray are compared
    // with this later.
    const BuildingID before = *b;
    const int saved = saves();

    auto stored = olv::model::putAway(p, catalog, *b, 100);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(p.mBuildingData.arrBuildingID.empty());
    // Leaving the farm and entering the box are one save, not one each.
    EXPECT_EQ(saves(), saved + 1);
    ASSERT_EQ(olv::model::storedBuildings().size(), 1u);
    // A second of its kind takes index 0 meanwhile: the stored one comes back as index 1.
    add(c.type, c.id, 0);
    // 500 s later: what had 30 s left still has 30 s left.
    auto out = olv::model::takeOut(p, 0, {4, -2}, true, 600);
    ASSERT_TRUE(out);
    EXPECT_TRUE(olv::model::storedBuildings().empty());
    const BuildingID& r = *out->record;
    EXPECT_EQ(r.mIndex, 1);
    EXPECT_EQ(r.mLv, c.level);
    EXPECT_EQ(r.idCay, 3);
    EXPECT_TRUE(r.isPhanbon);
    EXPECT_EQ(r.mX, 4);
    EXPECT_TRUE(r.isRotated);
    // The building returns as placed; with the flag set it could not be put away again.
    EXPECT_FALSE(r.checkXayDung);
    // Stored at 100 and taken out at 600, so 130 becomes 630. A 0 must stay 0: shifted to 500, an
    // empty plot would read as planted.
    EXPECT_DOUBLE_EQ(r.timeTrong, c.timeTrong > 0 ? c.timeTrong + 500 : 0);
    ASSERT_EQ(r.arrNhamaySX.size(), c.queue.size());
    // Each entry moves by the same 500 s: 160 becomes 660 and 280 becomes 780, so the gap between
    // them is kept.
    for (size_t i = 0; i < c.queue.size(); ++i)
      EXPECT_DOUBLE_EQ(r.arrNhamaySX[i].mTimeEnd, before.arrNhamaySX[i].mTimeEnd + 500);
    EXPECT_EQ(r.mNhamayHT, before.mNhamayHT);
    EXPECT_EQ(p.mBuildingData.arrBuildingID.size(), 2u);
  }
}

TEST_F(StorageBoxModel, AFactorysDueEntriesGoToItsTrayBeforeItIsStored) {
  // The due entry names product 0 of factory 2, so the catalog needs that row to turn it into good
  // 4.
  catalog.ct.data.resize(3);
  catalog.ct.data[2].vp.resize(1);
  catalog.ct.data[2].vp[0].idvatpham = 4;
  auto mill = add(EmBuildType::Congtrinh, 2, 0);
  // At 100 the entry ending at 90 is done and its 2 pieces go to the tray as {4, 2}; the one
  // ending at 150 stays queued.
  mill->arrNhamaySX = {{0, 2, 90}, {0, 2, 150}};
  auto stored = olv::model::putAway(player(), catalog, *mill, 100);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->finishedEntries, 1);
  EXPECT_EQ(stored->stored.record.mNhamayHT.arrItemNode, (std::vector<olv::ItemNode>{{4, 2}}));
  EXPECT_EQ(stored->stored.record.arrNhamaySX.size(), 1u);
}

TEST_F(StorageBoxModel, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    EmBuildType type;
    bool unconfirmed;
    double buildEnds;
    const char* notice;
  };
  // An end at 50 is already past at 100 and still refused, so comparing with the clock is not
  // enough: the building stays busy until it has been looked at. The last two are refused for
  // their kind alone.
  const Case cases[] = {
      {"construction running", EmBuildType::Congtrinh, false, 150, "storebusy"},
      {"built, not yet looked at", EmBuildType::Chuong, false, 50, "storebusy"},
      {"still being placed", EmBuildType::Trangtri, true, 0, "storefixed"},
      {"the main house", EmBuildType::MainHouse, false, 0, "storefixed"},
      {"the barn", EmBuildType::Barn, false, 0, "storefixed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mBuildingData.arrBuildingID.clear();
    auto b = add(c.type, 0, 0);
    b->checkXayDung = c.unconfirmed;
    b->mTimeXayDung = c.buildEnds;
    // Taken after the case's fields are set, so any difference later comes from putAway.
    const std::string before = olv::playerDocumentText(p);
    const int saved = saves();
    auto done = olv::model::putAway(p, catalog, *b, 100);
    ASSERT_FALSE(done);
    EXPECT_EQ(done.notice(), c.notice);
    EXPECT_EQ(olv::playerDocumentText(p), before);
    EXPECT_EQ(saves(), saved);
    // A refusal does not even create an empty box.
    EXPECT_FALSE(host::store().hasKey(olv::keys::kStorageBox));
  }
  EXPECT_FALSE(olv::model::takeOut(player(), 0, {}, false, 100));  // an empty box
}

TEST_F(StorageBoxModel, ABoxTheGameCannotReadIsKeptAndWhatItCouldReadStays) {
  host::KeyValueStore& s = host::store();
  // Two kinds of damage: a usable record with one field of the wrong type, and an element that is
  // no record at all.
  s.setString(olv::keys::kStorageBox,
              R"({"arrStored":[{"storedAt":5,"record":{"mID":2,"mLv":"x"}},7]})");
  const auto box = olv::model::storedBuildings();
  ASSERT_EQ(box.size(), 1u);  // the record kept (its level as new), the number left out
  EXPECT_EQ(box[0].record.mID, 2);
  EXPECT_EQ(box[0].record.mLv, 1);
  // Counts the copies of the unreadable text, which reading the box sets aside under a backup key.
  auto copies = [&] {
    int n = 0;
    for (const auto& [k, v] : s.all())
      if (k.find(".backup.") != std::string::npos && k.ends_with(".storagebox")) ++n;
    return n;
  };
  EXPECT_EQ(copies(), 1);
  olv::model::storedBuildings();  // read again: the copy is not made twice
  EXPECT_EQ(copies(), 1);
}

TEST_F(StorageBoxModel, UndoingAPurchaseRefundsExactlyWhatItsStartTook) {
  struct Case {
    const char* name;
    // Holds the signed changes the purchase made, so undoing subtracts them: -50 money gives 500 +
    // 50 = 550, and 5 experience gives 12 - 5 = 7.
    olv::model::ConstructionReceipt receipt;
    int usd, coin, workers, exp;  // after the undo (from 500, 20, 10, 12)
    const char* notice;
  };
  // The house brought 8 workers, so 10 free become 2. Where it brought 11, only 10 are free to
  // leave and the whole undo is refused, money included.
  const Case cases[] = {
      {"a plot paid in money", {-50, 0, -1, 5, false, {}}, 550, 20, 11, 7, nullptr},
      {"a pen paid in coins", {0, -8, -2, 5, false, {}}, 500, 28, 12, 7, nullptr},
      {"a house brings workers: they leave", {-150, 0, 8, 0, false, {}}, 650, 20, 2, 12, nullptr},
      {"the experience made a level: kept", {-50, 0, -1, 5, true, {}}, 550, 20, 11, 12, nullptr},
      {"the house's workers are at work",
       {-150, 0, 11, 0, false, {}},
       500,
       20,
       10,
       12,
       "Notenoughworker"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mBuildingData.arrBuildingID.clear();
    p.mmmItemSet(Items::Usd, 500);
    p.mmmItemSet(Items::Coin, 20);
    p.mmmItemSet(Items::Congnhan, 10);
    p.mmmItemSet(Items::KinhNghiem, 12);
    auto b = add(EmBuildType::Congtrinh, 0, 0);
    const int saved = saves();
    auto done = olv::model::undoPurchase(p, *b, c.receipt);
    EXPECT_EQ(static_cast<bool>(done), c.notice == nullptr);
    if (!done) {
      EXPECT_EQ(done.notice(), c.notice);
    }
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), c.usd);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), c.coin);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Congnhan), c.workers);
    EXPECT_EQ(p.mmmItemGetAmount(Items::KinhNghiem), c.exp);
    // The building goes only together with the refund; a refusal leaves it standing.
    EXPECT_EQ(p.mBuildingData.arrBuildingID.empty(), c.notice == nullptr);
    EXPECT_EQ(saves(), saved + (c.notice ? 0 : 1));
  }
}

}  // namespace
