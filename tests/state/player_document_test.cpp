/*
 * Pins the JSON form of a player's saved state: the exact bytes written, and what reading does
 * with absent, mistyped, oversized or non-object input. Most tests fill a PlayerInfo, turn it into
 * text with playerDocumentText and read it into a second one with readPlayerDocument, or feed
 * hand-written text to the reader. Equality is judged mainly on the text, so member order and
 * number spelling count as part of the format. The last test covers the smaller IDUserSaveServer
 * record in the same way.
 */
#include "state/player_document.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "support/game_env.h"

namespace {

using olv::EmBuildType;
using olv::Items;
using olv::PlayerInfo;

// sample() is the common starting farm, and the first test spells out its text, so changing a
// value here means changing that text too. mOnlineGift is left alone: its saved 180.0 is what a
// new PlayerInfo gets while the game clock stands at 0 (with the clock at 50 it would be 230).
struct PlayerDocument : olvtest::GameEnv {
  static PlayerInfo sample() {
    PlayerInfo p;
    p.mTimeSystem = 1734567890123.0;
    p.succhua = 12;
    p.succhuamax = 200;
    p.mLanguage = "vn";
    p.arrItem = {{Items::Usd, 500}};
    // The lookup adds a record to arrBuildingID when none matches, so the edits through b below
    // end up in the document.
    auto b = p.mBuildingData.mmmBuildingIDGet(EmBuildType::Chuong, 2, 1);
    // 1.1 has no exact binary form. The text must say 1.1, the fewest digits that give this float
    // back, not the widened double 1.10000002384....
    b->mX = 1.1f;
    b->mY = -3.25f;
    b->isRotated = true;
    b->checkXayDung = false;
    b->mTimeXayDung = 360.5;
    b->mLv = 2;
    b->mLvupgrade = 2;
    b->arrNhamaySX = {{14, 1, 400}};
    b->mNhamayHT.mmmItemNodeAdd(14, 2);
    b->usd = true;
    p.mBaseItemNongSan.mmmItemNodeAdd(0, 3);
    return p;
  }
};

// Kinds are saved as their enum numbers (Usd as 7, Chuong as 1), and whole doubles keep a ".0"
// while ints have none. Renaming, reordering or adding a member breaks this comparison, as does
// renumbering an enum value used here.
TEST_F(PlayerDocument, MembersAndOrderAreTheSavedForm) {
  const std::string expected =
      R"({"mTimeSystem":1734567890123.0,"mTimeOnline":0.0,"isFirst":false,"isAudio":true,)"
      R"("isRated":false,"isNotifyRequest":false,"isNotifyReady":false,"isTrackingIos":false,)"
      R"("isTrackingIosRequest":false,"succhua":12,"succhuamax":200,"mLanguage":"vn",)"
      R"("arrItem":[{"mItems":7,"mAmount":500}],"mDailyData":{"mDay":-5,"mDayGet":0,"mDayActive":0},)"
      R"("mOnlineGift":{"mTimeEnd":180.0},"mTimeKho":0.0,"mBuildingData":{"arrBuildingID":[)"
      R"({"emBuildType":1,"mID":2,"mIndex":1,"mX":1.1,"mY":-3.25,"isRotated":true,"checkXayDung":false,)"
      R"("mTimeXayDung":360.5,"mLv":2,"mLvupgrade":2,"idCay":0,"timeTrong":0.0,"timeTrongXong":0,)"
      R"("isPhanbon":false,"slosanxuat":1,"arrNhamaySX":[{"idVp":14,"mAmount":1,"mTimeEnd":400.0}],)"
      R"("mNhamayHT":{"arrItemNode":[{"id":14,"mAmount":2}]},"usd":true}]},"mBaseItemQua":{"arrItemNode":[]},)"
      R"("mBaseItemNongSan":{"arrItemNode":[{"id":0,"mAmount":3}]},"mBaseItemVatNuoi":{"arrItemNode":[]},)"
      R"("mBaseItemNhamay":{"arrItemNode":[]}})";
  EXPECT_EQ(olv::playerDocumentText(sample()), expected);
}

// Every member of every record, with more than one element in every list, a dropped empty
// building slot, texts that need escaping and numbers at the edges of their types: the exact
// bytes the writer produces, so a change to how records are walked cannot move a byte.
TEST_F(PlayerDocument, AFullDocumentIsWrittenByteForByte) {
  PlayerInfo p;
  p.mTimeSystem = 1734567890123.0;
  p.mTimeOnline = 1734567899999.5;
  p.isFirst = true;
  p.isAudio = false;
  p.isRated = true;
  p.isNotifyRequest = true;
  p.isNotifyReady = true;
  p.isTrackingIos = true;
  p.isTrackingIosRequest = true;
  p.succhua = std::numeric_limits<int>::min();
  p.succhuamax = std::numeric_limits<int>::max();
  p.mLanguage = "v\"n\\\x01\t\xC3\xA9\xFF";  // quote, backslash, control, tab, é, a stray byte
  // Assigning the list directly bypasses mmmItemSet and mmmItemAdd, which would remove an entry
  // brought to zero or below. The writer does no such filtering: -3 and 0 are saved as they stand.
  p.arrItem = {{Items::Usd, 500}, {Items::Coin, -3}, {Items::HuongDan, 0}};
  p.mDailyData = {3, 2, 4};
  p.mOnlineGift.mTimeEnd = 1e21;
  // Minus zero equals zero in a comparison but must keep its sign in the text.
  p.mTimeKho = -0.0;
  auto& list = p.mBuildingData.arrBuildingID;
  auto pen = p.mBuildingData.mmmBuildingIDGet(EmBuildType::Chuong, 2, 1);
  pen->mX = 0.1f;
  pen->mY = -3.4e38f;
  pen->isRotated = true;
  pen->checkXayDung = false;
  // JSON has no NaN or infinity, so this field and timeTrong below are written as null.
  pen->mTimeXayDung = std::numeric_limits<double>::quiet_NaN();
  pen->mLv = 7;
  pen->mLvupgrade = 8;
  pen->idCay = 5;
  pen->timeTrong = std::numeric_limits<double>::infinity();
  pen->timeTrongXong = 86400;
  pen->isPhanbon = true;
  pen->slosanxuat = 3;
  // Covers exponent spelling: 1e-7 becomes 1e-07, with at least two exponent digits, and 5e-324 is
  // the smallest positive double.
  pen->arrNhamaySX = {{14, 1, 400}, {15, 2, 1e-7}, {16, -1, 5e-324}};
  // Two entries with the same id are both written, in order; saving doesn't merge them.
  pen->mNhamayHT.arrItemNode = {{14, 2}, {14, 3}};
  pen->usd = true;
  // The empty slot sits between the pen and the barn, so the barn is slot 2 in memory but element
  // 1 in the text. No null is written in its place.
  list.push_back(nullptr);
  auto barn = p.mBuildingData.mmmBuildingIDGet(EmBuildType::Barn, 0, 0);
  // The smallest positive float; widened to double it would print as about 1.4e-45, so the
  // expected 1e-45 shows that floats are formatted as floats.
  barn->mX = 1e-45f;
  barn->mY = 16777216.0f;
  barn->mTimeXayDung = 1.7976931348623157e308;
  // Nothing is set on this record, so its part of the text shows the defaults of a new building,
  // such as level 1 and checkXayDung true.
  p.mBuildingData.mmmBuildingIDGet(EmBuildType::Trangtri, 12, 4);
  p.mBaseItemQua.arrItemNode = {{1, 1}, {2, 0}};
  p.mBaseItemNongSan.arrItemNode = {{0, 3}, {5, -2}};
  p.mBaseItemVatNuoi.arrItemNode = {{2, 7}};
  p.mBaseItemNhamay.arrItemNode = {{22, 1}, {25, 9}, {26, 10}};
  // The literal leaves raw form for the bytes of é and U+FFFD, because escapes aren't processed
  // inside a raw string.
  const std::string expected =
      R"({"mTimeSystem":1734567890123.0,"mTimeOnline":1734567899999.5,"isFirst":true,)"
      R"("isAudio":false,"isRated":true,"isNotifyRequest":true,"isNotifyReady":true,)"
      R"("isTrackingIos":true,"isTrackingIosRequest":true,"succhua":-2147483648,)"
      R"("succhuamax":2147483647,"mLanguage":"v\"n\\\u0001\t)"
      "\xC3\xA9\xEF\xBF\xBD"  // é and the stray byte as U+FFFD
      R"(","arrItem":[{"mItems":7,"mAmount":500},{"mItems":8,"mAmount":-3},{"mItems":11,)"
      R"("mAmount":0}],"mDailyData":{"mDay":3,"mDayGet":2,"mDayActive":4},)"
      R"("mOnlineGift":{"mTimeEnd":1e+21},"mTimeKho":-0.0,)"
      R"("mBuildingData":{"arrBuildingID":[{"emBuildType":1,"mID":2,"mIndex":1,"mX":0.1,)"
      R"("mY":-3.4e+38,"isRotated":true,"checkXayDung":false,"mTimeXayDung":null,"mLv":7,)"
      R"("mLvupgrade":8,"idCay":5,"timeTrong":null,"timeTrongXong":86400,"isPhanbon":true,)"
      R"("slosanxuat":3,"arrNhamaySX":[{"idVp":14,"mAmount":1,"mTimeEnd":400.0},{"idVp":15,)"
      R"("mAmount":2,"mTimeEnd":1e-07},{"idVp":16,"mAmount":-1,"mTimeEnd":5e-324}],)"
      R"("mNhamayHT":{"arrItemNode":[{"id":14,"mAmount":2},{"id":14,"mAmount":3}]},"usd":true},)"
      R"({"emBuildType":9,"mID":0,"mIndex":0,"mX":1e-45,"mY":16777216.0,"isRotated":false,)"
      R"("checkXayDung":true,"mTimeXayDung":1.7976931348623157e+308,"mLv":1,"mLvupgrade":1,)"
      R"("idCay":0,"timeTrong":0.0,"timeTrongXong":0,"isPhanbon":false,"slosanxuat":1,)"
      R"("arrNhamaySX":[],"mNhamayHT":{"arrItemNode":[]},"usd":false},{"emBuildType":3,"mID":12,)"
      R"("mIndex":4,"mX":0.0,"mY":0.0,"isRotated":false,"checkXayDung":true,"mTimeXayDung":0.0,)"
      R"("mLv":1,"mLvupgrade":1,"idCay":0,"timeTrong":0.0,"timeTrongXong":0,"isPhanbon":false,)"
      R"("slosanxuat":1,"arrNhamaySX":[],"mNhamayHT":{"arrItemNode":[]},"usd":false}]},)"
      R"("mBaseItemQua":{"arrItemNode":[{"id":1,"mAmount":1},{"id":2,"mAmount":0}]},)"
      R"("mBaseItemNongSan":{"arrItemNode":[{"id":0,"mAmount":3},{"id":5,"mAmount":-2}]},)"
      R"("mBaseItemVatNuoi":{"arrItemNode":[{"id":2,"mAmount":7}]},)"
      R"("mBaseItemNhamay":{"arrItemNode":[{"id":22,"mAmount":1},{"id":25,"mAmount":9},{"id":26,)"
      R"("mAmount":10}]}})";
  EXPECT_EQ(olv::playerDocumentText(p), expected);
}

TEST_F(PlayerDocument, ReadBackGivesTheSameDocument) {
  const PlayerInfo p = sample();
  PlayerInfo q;
  std::string error;
  std::vector<std::string> problems;
  ASSERT_TRUE(olv::readPlayerDocument(olv::playerDocumentText(p), q, error, &problems)) << error;
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(olv::playerDocumentText(q), olv::playerDocumentText(p));
  // Checks the float itself, since the text comparison alone would not show that parsing 1.1
  // restores the same value.
  EXPECT_EQ(q.mBuildingData.arrBuildingID[0]->mX, 1.1f);
}

// A save writes again only the buildings that changed since the last text: after each kind of
// change the text is the one written afresh from a copy of the farm (no building text kept).
TEST_F(PlayerDocument, EachSaveWritesTheFarmAsItIsNow) {
  PlayerInfo p = sample();
  // Gives ids 10 to 14 the positions 0, 2.5, 5, 7.5 and 10. With the pen from sample() at index 0,
  // the list starts with six buildings, and index 1 has mX 0.
  for (int i = 0; i < 5; ++i)
    p.mBuildingData.mmmBuildingIDGet(EmBuildType::Congtrinh, 10 + i, 1)->mX = 2.5f * i;
  // The copy's buildings are new objects made by the reader, so their text can't come from
  // anything kept for the original farm.
  const auto fresh = [](const PlayerInfo& farm) {
    PlayerInfo copy;
    std::string error;
    EXPECT_TRUE(olv::readPlayerDocument(olv::playerDocumentText(farm), copy, error)) << error;
    return olv::playerDocumentText(copy);
  };
  auto& buildings = p.mBuildingData.arrBuildingID;
  // The cases run in order on one farm and their changes add up, so each index means the list as
  // it is by then. After the erase and the new pen there are six slots again, and slot 4 holds id
  // 14. The minus zero case turns index 1 from 0.0 to -0.0, which a change check using == would
  // miss.
  const struct {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"nothing", [] {}},
      {"a position", [&] { buildings[2]->mX = 7.75f; }},
      {"zero and minus zero", [&] { buildings[1]->mX = -0.0f; }},
      {"a queued job", [&] { buildings[0]->arrNhamaySX[0].mTimeEnd = 401.25; }},
      {"a job added",
       [&] {
         buildings[0]->arrNhamaySX.push_back({15, 2, 900});
       }},
      {"goods made", [&] { buildings[0]->mNhamayHT.mmmItemNodeAdd(15, 1); }},
      {"one demolished", [&] { buildings.erase(buildings.begin() + 2); }},
      {"one built", [&] { p.mBuildingData.mmmBuildingIDGet(EmBuildType::Chuong, 3, 1); }},
      {"a slot emptied", [&] { buildings[4].reset(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    // Saved before fresh() runs, because fresh() also writes p and would otherwise be the first to
    // see the change.
    const std::string saved = olv::playerDocumentText(p);
    EXPECT_EQ(saved, fresh(p));
    EXPECT_EQ(olv::playerDocumentText(p), saved);  // and again, all of it kept
  }
  // Id 10 outlives the later cases, so its sign must still be there. Comparing with fresh() alone
  // would not notice if both texts had lost it.
  EXPECT_NE(olv::playerDocumentText(p).find("\"mX\":-0.0"), std::string::npos);
}

TEST_F(PlayerDocument, AbsentMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  PlayerInfo p;
  std::string error;
  std::vector<std::string> problems;
  // succhuamax comes after mBuildingData here, unlike in written text: members are found by name,
  // not position.
  ASSERT_TRUE(olv::readPlayerDocument(
      R"({"succhua":4,"mFuture":{"x":1},"mBuildingData":{"arrBuildingID":[{"mID":3,"extra":true}]},)"
      R"("succhuamax":10.9,"mBaseItemQua":{}})",
      p, error, &problems));
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(p.succhua, 4);
  EXPECT_EQ(p.succhuamax, 10);  // any JSON number is read; ints truncate
  EXPECT_TRUE(p.isAudio);
  EXPECT_EQ(p.mOnlineGift.mTimeEnd, 180);
  ASSERT_EQ(p.mBuildingData.arrBuildingID.size(), 1u);
  const auto& b = *p.mBuildingData.arrBuildingID[0];
  EXPECT_EQ(b.mID, 3);
  EXPECT_EQ(b.mLv, 1);
  EXPECT_TRUE(b.checkXayDung);
  EXPECT_EQ(b.slosanxuat, 1);
}

TEST_F(PlayerDocument, WrongTypedMembersKeepDefaultsAndAreReported) {
  PlayerInfo p;
  std::string error;
  std::vector<std::string> problems;
  // Five faults: a string for an int, a number for a bool, a bare 5 in a list of objects, an array
  // for an object, and 3e12, which is past the int limit of 2147483647. The read still succeeds,
  // and good members beside the bad ones are kept.
  ASSERT_TRUE(olv::readPlayerDocument(
      R"({"succhua":"12","isRated":1,"mLanguage":"en","arrItem":[{"mItems":7,"mAmount":9},5],)"
      R"("mBuildingData":[],"mDailyData":{"mDay":3e12}})",
      p, error, &problems));
  EXPECT_EQ(p.succhua, 0);
  EXPECT_FALSE(p.isRated);
  EXPECT_EQ(p.mLanguage, "en");
  // The element that isn't an object is left out of the list instead of becoming a default entry.
  EXPECT_EQ(p.arrItem, (std::vector<olv::PlayerItem>{{Items::Usd, 9}}));
  EXPECT_EQ(p.mDailyData.mDay, -5);
  ASSERT_EQ(problems.size(), 5u);
  // Matches only the start of each message and ignores their order.
  for (const char* member :
       {"isRated", "succhua", "arrItem[1]", "mBuildingData", "mDailyData.mDay"})
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& pr) {
      return pr.rfind(member, 0) == 0;
    })) << member;
}

TEST_F(PlayerDocument, NumbersPastTheirFieldKeepDefaultsAndAreReported) {
  PlayerInfo p;
  std::string error;
  std::vector<std::string> problems;
  // The values are 2^64-1 and 2^32 for int fields, where cutting to 32 bits would give -1 and 0,
  // and 1e300 for an int and a float.
  ASSERT_TRUE(olv::readPlayerDocument(
      R"({"succhua":1e300,"mTimeKho":1.5e308,"arrItem":[{"mItems":7,"mAmount":18446744073709551615}],)"
      R"("mBuildingData":{"arrBuildingID":[{"mX":1e300,"mY":-3e38,"mLv":4294967296}]}})",
      p, error, &problems));
  EXPECT_EQ(p.succhua, 0);
  EXPECT_EQ(p.mTimeKho, 1.5e308);  // a double holds it
  ASSERT_EQ(p.arrItem.size(), 1u);
  // The item stays with its amount at the default, since only that member was unusable.
  EXPECT_EQ(p.arrItem[0].mAmount, 0);
  const auto& b = *p.mBuildingData.arrBuildingID.at(0);
  EXPECT_EQ(b.mX, 0.0f);  // past what a float holds
  EXPECT_EQ(b.mY, -3e38f);
  EXPECT_EQ(b.mLv, 1);
  // Compares the whole list, so it also proves that mTimeKho and mY, large but within range, raise
  // no report. The path in each message carries the list index.
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "succhua has the wrong type (number)",
                          "arrItem[0].mAmount has the wrong type (number)",
                          "mBuildingData.arrBuildingID[0].mX has the wrong type (number)",
                          "mBuildingData.arrBuildingID[0].mLv has the wrong type (number)",
                      }));
}

TEST_F(PlayerDocument, NonObjectsFail) {
  // Some of these are valid JSON with a root that isn't an object; the others, such as the empty
  // text and the single quotes, don't parse. Both sorts must return false and set an error.
  for (const char* text : {"", "[]", "null", "42", "\"text\"", "{\"a\":", "{'a':1}"}) {
    PlayerInfo p;
    std::string error;
    EXPECT_FALSE(olv::readPlayerDocument(text, p, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST_F(PlayerDocument, CloudRecordRoundTrip) {
  olv::IDUserSaveServer r;
  r.isGameConfig = true;
  r.mKeyUsing = "k";
  r.arrListIDServer = {"a", "b"};
  const std::string text = olv::idUserSaveServerText(r);
  EXPECT_EQ(
      text,
      R"({"isSysSuccess":false,"isGameConfig":true,"mKeyUsing":"k","arrListIDServer":["a","b"]})");
  olv::IDUserSaveServer back;
  std::string error;
  ASSERT_TRUE(olv::readIDUserSaveServer(text, back, error));
  EXPECT_EQ(back, r);
  EXPECT_TRUE(back.isListIDServerContains("b"));
  // Reuses back, so it has to come after the checks on the record that was read.
  EXPECT_FALSE(olv::readIDUserSaveServer("{", back, error));
}

}  // namespace
