// A boat's delivery through the model alone: the goods leave, the pay is credited and the next
// request stored in one action, saved once; a refusal changes nothing. A stored request reads as
// one a boat carries.
#include "model/boats.h"

#include <gtest/gtest.h>

#include "model/model_env.h"
#include "state/building_records.h"
#include "state/player_document.h"
#include "state/store_keys.h"

namespace {

using olv::Items;

// Stocks the catalog with one crop at 3 and one fruit at 7, so id 0 is the only known good of
// kinds 0 and 1 and a request for id 4 has nothing to price it.
struct BoatModel : olvtest::ModelEnv {
  void SetUp() override {
    ModelEnv::SetUp();
    olv::cat::NongSan wheat;
    wheat.giaban = 3;
    catalog.ns.data = {wheat};
    olv::cat::CayLauNam apple;
    apple.giaban = 7;
    catalog.cln.data = {apple};
  }
};

TEST_F(BoatModel, DeliveryCases) {
  struct Case {
    const char* name;
    olv::BoatRequest request;
    int wheat, apples;   // held before
    const char* notice;  // nullptr: delivered
    int pay;
  };
  // The expected pay is twice the catalog price for the amount asked: 18 wheat at 3 give 54, paid
  // as 108, and 20 apples at 7 give 140, paid as 280.
  const Case cases[] = {
      {"wheat, exactly what is held", {0, 0, 18}, 18, 0, nullptr, 108},
      {"apples, more held than asked", {1, 0, 20}, 0, 25, nullptr, 280},
      {"one short", {0, 0, 18}, 17, 0, "notenoughitem", 0},
      {"a good the catalog lacks", {1, 4, 5}, 0, 25, "", 0},
      {"a kind outside the three", {3, 0, 5}, 18, 25, "", 0},
      {"a negative amount", {0, 0, -5}, 18, 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    olv::PlayerInfo& p = player();
    p.mBaseItemNongSan.arrItemNode = {{0, c.wheat}};
    p.mBaseItemQua.arrItemNode = {{0, c.apples}};
    p.succhua = c.wheat + c.apples;
    p.mmmItemSet(Items::Level, 12);
    // Puts the refused kind in the store first, so that a refusal which still drew and stored a
    // new request would show.
    memory.setInt("loaihang2", c.request.loai);
    const std::string before = olv::playerDocumentText(p);
    // Money is not reset between cases, so the pay is checked as a gain over this reading.
    const int usd = p.mmmItemGetAmount(Items::Usd), saved = saves();

    const auto done = olv::model::deliverBoat(p, catalog, 2, c.request, random);
    // Only a null notice marks a delivery. The pointer is tested, not the text it points to.
    if (c.notice) {
      ASSERT_FALSE(done);
      EXPECT_EQ(done.notice(), c.notice);
      EXPECT_EQ(olv::playerDocumentText(p), before);
      EXPECT_EQ(memory.getInt("loaihang2"), c.request.loai);
      EXPECT_EQ(saves(), saved);
      continue;
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(done->pay, c.pay);
    EXPECT_EQ(p.mmmItemGetAmount(Items::Usd) - usd, c.pay);
    const int left = c.request.loai == 0 ? c.wheat : c.apples;
    auto& inv = c.request.loai == 0 ? p.mBaseItemNongSan : p.mBaseItemQua;
    EXPECT_EQ(inv.mmmItemNodeAmount(0), left - c.request.sl);
    EXPECT_EQ(p.succhua, c.wheat + c.apples - c.request.sl);
    // The next request is stored, for the boat that delivered.
    EXPECT_EQ(memory.getInt("loaihang2"), done->next.loai);
    EXPECT_EQ(memory.getInt("idhang2"), done->next.id);
    EXPECT_EQ(memory.getInt("slhang2"), done->next.sl);
    EXPECT_GE(done->next.sl, 5);
    EXPECT_EQ(saves(), saved + 1);
    // The document saved under the user id must already hold the goods taken and the pay, so the
    // save has to come after both changes.
    EXPECT_EQ(memory.getString(p.mmmUserIDGet()), olv::playerDocumentText(p));
  }
}

// Each field is repaired on its own: a bad kind or good becomes 0 and a bad amount becomes 1,
// while the valid fields stay. Kind 5 with amount 12 reads as kind 0, still 12.
TEST_F(BoatModel, AStoredRequestReadsAsOneABoatCarries) {
  struct Case {
    const char* name;
    int64_t loai, id, sl;
    olv::BoatRequest read;
  };
  const Case cases[] = {
      {"as stored", 1, 0, 25, {1, 0, 25}},
      {"a kind outside the three", 5, 0, 12, {0, 0, 12}},
      {"a good the catalog lacks", 0, 7, 12, {0, 0, 12}},
      {"no amount", 0, 0, 0, {0, 0, 1}},
      {"an amount beyond any boat's", 0, 0, 5000, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    memory.setInt("loaihang3", c.loai);
    memory.setInt("idhang3", c.id);
    memory.setInt("slhang3", c.sl);
    const olv::BoatRequest q = olv::model::storedBoatRequest(catalog, 3);
    EXPECT_EQ(q.loai, c.read.loai);
    EXPECT_EQ(q.id, c.read.id);
    EXPECT_EQ(q.sl, c.read.sl);
  }
}

}  // namespace
