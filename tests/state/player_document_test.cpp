#include "state/player_document.h"

#include <gtest/gtest.h>

#include "support/game_env.h"

namespace {

using olv::EmBuildType;
using olv::Items;
using olv::PlayerInfo;

struct PlayerDocument : olvtest::GameEnv {
  static PlayerInfo sample() {
    PlayerInfo p;
    p.mTimeSystem = 1734567890123.0;
    p.succhua = 12;
    p.succhuamax = 200;
    p.mLanguage = "vn";
    p.arrItem = {{Items::Usd, 500}};
    auto b = p.mBuildingData.mmmBuildingIDGet(EmBuildType::Chuong, 2, 1);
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

TEST_F(PlayerDocument, ReadBackGivesTheSameDocument) {
  const PlayerInfo p = sample();
  PlayerInfo q;
  std::string error;
  std::vector<std::string> problems;
  ASSERT_TRUE(olv::readPlayerDocument(olv::playerDocumentText(p), q, error, &problems)) << error;
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(olv::playerDocumentText(q), olv::playerDocumentText(p));
  EXPECT_EQ(q.mBuildingData.arrBuildingID[0]->mX, 1.1f);
}

TEST_F(PlayerDocument, AbsentMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  PlayerInfo p;
  std::string error;
  std::vector<std::string> problems;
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
  ASSERT_TRUE(olv::readPlayerDocument(
      R"({"succhua":"12","isRated":1,"mLanguage":"en","arrItem":[{"mItems":7,"mAmount":9},5],)"
      R"("mBuildingData":[],"mDailyData":{"mDay":3e12}})",
      p, error, &problems));
  EXPECT_EQ(p.succhua, 0);
  EXPECT_FALSE(p.isRated);
  EXPECT_EQ(p.mLanguage, "en");
  EXPECT_EQ(p.arrItem, (std::vector<olv::PlayerItem>{{Items::Usd, 9}}));
  EXPECT_EQ(p.mDailyData.mDay, -5);
  ASSERT_EQ(problems.size(), 5u);
  for (const char* member : {"isRated", "succhua", "arrItem[1]", "mBuildingData", "mDailyData.mDay"})
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [&](const std::string& pr) { return pr.rfind(member, 0) == 0; }))
        << member;
}

TEST_F(PlayerDocument, NonObjectsFail) {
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
  EXPECT_EQ(text, R"({"isSysSuccess":false,"isGameConfig":true,"mKeyUsing":"k","arrListIDServer":["a","b"]})");
  olv::IDUserSaveServer back;
  std::string error;
  ASSERT_TRUE(olv::readIDUserSaveServer(text, back, error));
  EXPECT_EQ(back, r);
  EXPECT_TRUE(back.isListIDServerContains("b"));
  EXPECT_FALSE(olv::readIDUserSaveServer("{", back, error));
}

}  // namespace
