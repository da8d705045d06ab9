// A factory entry through the model alone: the entry and its ingredients in one action, saved
// once; a refusal changes nothing.
#include "model/factories.h"

#include <gtest/gtest.h>

#include "model/factory_rules.h"
#include "model/model_env.h"
#include "state/building_records.h"
#include "state/player_document.h"

namespace {

using olv::Items;
using olv::cat::LoaiNL;

// Sets up one factory in catalog row 2 with two products. The cake uses the bread as an
// ingredient, so the tests cover goods from several inventories as well as money.
struct FactoryModel : olvtest::ModelEnv {
  void SetUp() override {
    ModelEnv::SetUp();
    // Row 2: bread (3 wheat, 60 s, 2 units) and cake (1 bread, 1 egg, 5 money, 120 s, 1 unit).
    olv::cat::VatPham bread;
    bread.timesanxuat = 60;
    bread.sanluong = 2;
    bread.nl = {{LoaiNL::nongsan, 0, 3}};
    olv::cat::VatPham cake;
    cake.timesanxuat = 120;
    cake.sanluong = 1;
    // The bread and the egg come out of separate inventories and free space in the warehouse,
    // while the 5 money takes no space. This is why a cake lowers the used space by 2 and not by
    // 7.
    cake.nl = {{LoaiNL::spnhamay, 0, 1}, {LoaiNL::spvatnuoi, 0, 1}, {LoaiNL::tien, 0, 5}};
    catalog.ct.data.resize(3);
    catalog.ct.data[2].vp = {bread, cake};
  }
};

TEST_F(FactoryModel, EntryCases) {
  struct Case {
    const char* name;
    int product, slots, queued;  // open slots, entries already queued (each ending at 150)
    int wheat, bread, eggs, usd;
    const char* notice;  // nullptr: added
    double endsAt;
    int usedTaken;
  };
  // An entry starts when the one before it ends: bread at 100 on an empty queue ends at 100 + 60 =
  // 160, and cake behind an entry ending at 150 ends at 150 + 120 = 270. With every slot busy the
  // notice depends on whether another slot can still be bought, which is no longer so at three.
  const Case cases[] = {
      {"bread on an empty queue", 0, 1, 0, 3, 0, 0, 0, nullptr, 160, 3},
      {"cake behind a queued entry", 1, 2, 1, 0, 1, 1, 5, nullptr, 270, 2},
      {"one wheat short", 0, 1, 0, 2, 0, 0, 0, "notenoughmaterial", 0, 0},
      {"the money short", 1, 1, 0, 0, 1, 1, 4, "notenoughmaterial", 0, 0},
      {"the only slot busy", 0, 1, 1, 9, 0, 0, 0, "slotsbusybuy", 0, 0},
      {"all three busy", 0, 3, 3, 9, 0, 0, 0, "slotsbusy", 0, 0},
      {"no such product", 5, 1, 0, 9, 0, 0, 0, "notenoughprocell", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mBaseItemNongSan.arrItemNode = {{0, c.wheat}};
    p.mBaseItemNhamay.arrItemNode = {{0, c.bread}};
    p.mBaseItemVatNuoi.arrItemNode = {{0, c.eggs}};
    // The used space is stored apart from the inventories, so it must be set to their sum or the
    // check after the entry would start out wrong.
    p.succhua = c.wheat + c.bread + c.eggs;
    p.mmmItemSet(Items::Usd, c.usd);
    olv::BuildingID mill;
    mill.slosanxuat = c.slots;
    for (int k = 0; k < c.queued; ++k) mill.arrNhamaySX.push_back({0, 2, 150});
    const std::string before = olv::playerDocumentText(p);
    const int saved = saves();

    const auto done = olv::model::addFactoryEntry(p, mill, catalog, 2, c.product, 100);
    if (c.notice) {
      ASSERT_FALSE(done);
      EXPECT_EQ(done.notice(), c.notice);
      EXPECT_EQ(olv::playerDocumentText(p), before);
      // The mill is not among the player's buildings, so the document text would not show an entry
      // left in its queue by a refusal.
      EXPECT_EQ(static_cast<int>(mill.arrNhamaySX.size()), c.queued);
      EXPECT_EQ(saves(), saved);
      continue;
    }
    ASSERT_TRUE(done);
    // True only when the queue was empty, so a caller can tell an entry that starts working at
    // once from one that waits.
    EXPECT_EQ(done->first, c.queued == 0);
    EXPECT_DOUBLE_EQ(done->endsAt, c.endsAt);
    ASSERT_EQ(static_cast<int>(mill.arrNhamaySX.size()), c.queued + 1);
    EXPECT_EQ(mill.arrNhamaySX.back().idVp, c.product);
    EXPECT_EQ(mill.arrNhamaySX.back().mAmount, done->units);
    EXPECT_EQ(p.succhua, c.wheat + c.bread + c.eggs - c.usedTaken);
    // The used space must still equal the goods actually held. Taking an ingredient without
    // lowering the total, or the reverse, breaks this sum.
    EXPECT_EQ(p.succhua, p.mBaseItemNongSan.mmmItemNodeAmount(0) +
                             p.mBaseItemNhamay.mmmItemNodeAmount(0) +
                             p.mBaseItemVatNuoi.mmmItemNodeAmount(0));
    // The cake row holds exactly its price of 5 and the bread row holds none, so both successful
    // rows end at 0.
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd), 0);
    EXPECT_EQ(saves(), saved + 1);
  }
}

// Each call moves at most the front entry, even when several are due, so a caller catching up
// after a long absence has to repeat it until it is refused.
TEST_F(FactoryModel, TheDueFrontEntryMovesToTheTrayInQueueOrder) {
  olv::BuildingID mill;
  // finishFactoryEntry is given no catalog row, so the building's own mID has to lead to row 2.
  mill.mID = 2;
  // The queue holds a product's position in its row, but the tray holds its good id. With these
  // values positions 0 and 1 arrive as goods 4 and 9, and position 7 matches no product.
  catalog.ct.data[2].vp[0].idvatpham = 4;
  catalog.ct.data[2].vp[1].idvatpham = 9;
  mill.arrNhamaySX = {{0, 2, 150}, {1, 1, 270}, {7, 1, 300}};
  EXPECT_FALSE(olv::model::finishFactoryEntry(mill, catalog, 149));  // not due yet
  auto first = olv::model::finishFactoryEntry(mill, catalog, 1000);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->good, 4);
  EXPECT_EQ(first->units, 2);
  auto second = olv::model::finishFactoryEntry(mill, catalog, 1000);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->good, 9);
  auto unknown = olv::model::finishFactoryEntry(mill, catalog, 1000);
  ASSERT_TRUE(unknown);
  EXPECT_FALSE(unknown->made);  // a product the catalog lacks leaves the queue, making nothing
  EXPECT_FALSE(olv::model::finishFactoryEntry(mill, catalog, 1000));  // empty
  EXPECT_EQ(mill.mNhamayHT.arrItemNode, (std::vector<olv::ItemNode>{{4, 2}, {9, 1}}));
}

// The tray is collected whole or not at all. Its 3 units fill 47 of 50 exactly, while at 48 the
// total would be 51, so neither batch moves even though the smaller one would fit.
TEST_F(FactoryModel, CollectingTheTray) {
  struct Case {
    const char* name;
    std::vector<olv::ItemNode> tray;
    int used, capacity;
    const char* notice;
  };
  const Case cases[] = {
      {"two batches", {{4, 2}, {9, 1}}, 10, 50, nullptr},
      {"exactly to the brim", {{4, 2}, {9, 1}}, 47, 50, nullptr},
      {"one unit too many", {{4, 2}, {9, 1}}, 48, 50, "thewarehousefull"},
      {"an empty tray", {}, 10, 50, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mBaseItemNhamay.arrItemNode.clear();
    // The used space is set directly, without goods to match it, so only its growth by 3 means
    // anything here.
    p.succhua = c.used;
    p.succhuamax = c.capacity;
    p.mmmItemSet(Items::KinhNghiem, 0);
    p.mmmItemSet(Items::KinhNghiemMax, 1000);
    olv::BuildingID mill;
    mill.mNhamayHT.arrItemNode = c.tray;
    const std::string before = olv::playerDocumentText(p);
    const int saved = saves();
    const auto done = olv::model::collectFactoryTray(p, mill);
    if (c.notice) {
      ASSERT_FALSE(done);
      EXPECT_EQ(done.notice(), c.notice);
      EXPECT_EQ(olv::playerDocumentText(p), before);
      // The mill stands outside the player's document, so its tray needs its own check that
      // nothing was taken.
      EXPECT_EQ(mill.mNhamayHT.arrItemNode, c.tray);
      EXPECT_EQ(saves(), saved);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(done->batches, c.tray);
    EXPECT_TRUE(mill.mNhamayHT.arrItemNode.empty());
    EXPECT_EQ(p.succhua, c.used + 3);
    EXPECT_EQ(p.mBaseItemNhamay.mmmItemNodeAmount(4), 2);
    // The experience is given once for the tray, not for each batch or unit: two batches with 3
    // units still earn a single kFactoryCollectExp.
    EXPECT_EQ(p.mmmItemGetAmount(Items::KinhNghiem), olv::kFactoryCollectExp);
    EXPECT_EQ(saves(), saved + 1);
  }
}

// The number of open slots chooses the price: with 1 open the second is bought, with 2 open the
// third. Three is the limit, so 99 coins buy nothing more.
TEST_F(FactoryModel, BuyingTheNextSlot) {
  struct Case {
    const char* name;
    int slots, coins;
    const char* notice;  // nullptr: bought
    int price;
  };
  const Case cases[] = {
      {"the second for 10", 1, 10, nullptr, olv::kSlotCoins2},
      {"the third for 20", 2, 25, nullptr, olv::kSlotCoins3},
      {"the second, a coin short", 1, 9, "Notenoughcoin", 0},
      {"all three open", 3, 99, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mmmItemSet(Items::Coin, c.coins);
    olv::BuildingID mill;
    mill.slosanxuat = c.slots;
    const std::string doc = olv::playerDocumentText(p);
    const int saved = saves();
    const auto done = olv::model::buyFactorySlot(p, mill);
    if (c.notice) {
      expectRefused(done, c.notice, doc, saved);
      EXPECT_EQ(mill.slosanxuat, c.slots);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(mill.slosanxuat, c.slots + 1);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), c.coins - c.price);
  }
}

// Paying and watching a video bring the same shift of the queue and differ only in the coins
// taken. An empty queue is refused even with enough coins, so nothing is paid for no effect.
TEST_F(FactoryModel, FinishingTheFrontEntryNow) {
  struct Case {
    const char* name;
    bool paid;
    int coins;
    bool queued;
    const char* notice;
  };
  const Case cases[] = {
      {"for coins", true, 5, true, nullptr},
      {"after a video: free", false, 0, true, nullptr},
      {"a coin short", true, 4, true, "Notenoughcoin"},
      {"an empty queue", true, 5, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mmmItemSet(Items::Coin, c.coins);
    olv::BuildingID mill;
    if (c.queued) mill.arrNhamaySX = {{0, 2, 150.5}, {1, 1, 270.5}};
    // A copy, so that it keeps the end times from before the call and a refusal that had already
    // shifted them would be noticed.
    const auto queue = mill.arrNhamaySX;
    const std::string doc = olv::playerDocumentText(p);
    const int saved = saves();
    const auto done = olv::model::speedUpFactory(p, mill, 100, c.paid);
    if (c.notice) {
      expectRefused(done, c.notice, doc, saved);
      EXPECT_EQ(mill.arrNhamaySX, queue);
      continue;
    }
    ASSERT_TRUE(done);
    // 50.5 s left: the front one ends within the next two seconds, the one behind it as much
    // sooner.
    EXPECT_DOUBLE_EQ(done->shift, 52);
    // Both entries move by the same 52 seconds, 150.5 to 98.5 and 270.5 to 218.5. The 120 seconds
    // between them stay, so the second product still gets its full making time.
    EXPECT_DOUBLE_EQ(mill.arrNhamaySX[0].mTimeEnd, 98.5);
    EXPECT_DOUBLE_EQ(mill.arrNhamaySX[1].mTimeEnd, 218.5);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Coin), c.coins - (c.paid ? olv::kFactorySpeedupCoins : 0));
  }
}

}  // namespace
