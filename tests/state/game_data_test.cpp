/*
 * Runs the olv::GameData service against an in-memory store and a hand-driven clock, then checks
 * what is left in the store, the player object, the log lines and the notices. A typical test
 * seeds the store, calls startGame() to load it, sets the active scene and saves. The scene
 * matters: mmmSave() writes in the farm scene and does nothing on the loading screen. Text that
 * could not be read in full has to survive under a "device-1.backup." key before a new document
 * replaces it. A second start in the same test needs data.reset() first, because a GameData built
 * while another is alive counts as a duplicate.
 */
#include "state/game_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/sqlite/sqlite_store.h"
#include "host/store_json.h"
#include "state/farm_backups.h"
#include "state/player_document.h"
#include "state/store_keys.h"
#include "support/game_env.h"
#include "support/temp_dir.h"

namespace {

using host::StoreValue;
using olv::GameData;
using olv::playerDocumentText;
using olv::PlayerInfo;

// Holds the one live service of a test on top of the shared environment, which supplies the store
// (memory), clock, logs and notices used below.
struct GameDataTest : olvtest::GameEnv {
  std::unique_ptr<GameData> data;
  // The service is destroyed before the environment it was built in is torn down, so this order
  // must stay.
  void TearDown() override {
    data.reset();
    GameEnv::TearDown();
  }
  // A store as a returning player leaves it.
  void returningPlayer(const std::string& documentText) {
    // Without FirstRun the start takes the first-run path, which may wipe the store. "mus" then
    // names the key that holds the player document.
    memory.setInt("FirstRun", 1);
    memory.setString("mus", "device-1");
    memory.setString("device-1", documentText);
  }
  // make_unique builds the new object before the assignment frees the old one. With a service
  // still in data, the new one would therefore be a duplicate and its start() would do nothing.
  GameData& startGame() {
    data = std::make_unique<GameData>();
    data->start();
    return *data;
  }
  // Lists the keys of kept copies. It also matches the whole-store copies, whose keys end in
  // ".store", so a test that expects it to be empty rules out both kinds.
  std::vector<std::string> backupKeys() const {
    std::vector<std::string> out;
    // rfind with position 0 can match only at the start of the key, so this is a prefix test.
    for (const auto& [k, v] : memory.all())
      if (k.rfind("device-1.backup.", 0) == 0) out.push_back(k);
    return out;
  }
  // Counts saves by their exact log line, trailing space included. The logs outlive data.reset(),
  // so the count covers the whole test and not just the current service.
  int saves() const {
    return static_cast<int>(std::count(logs.begin(), logs.end(), "GameData mmmSave "));
  }
};

TEST_F(GameDataTest, AFirstRunWipesAStoreHoldingKeysButNoFarm) {
  memory.setInt("music", 0);
  memory.setString("mus", "device-1");
  startGame();
  // Comparing the whole map shows that "music" and "mus" are gone, not merely that FirstRun was
  // added.
  EXPECT_EQ(memory.all(), (std::map<std::string, StoreValue>{{"FirstRun", int64_t{1}}}));
  ASSERT_NE(GameData::mPlayer(), nullptr);
  EXPECT_EQ(GameData::mPlayer()->succhua, 0);
  EXPECT_TRUE(logged("mmmPlayerInfoGet Error ---- 3 "));
  // A second start is not a first run.
  data.reset();
  // The first start left FirstRun at 1, so this value must still be there after the next one.
  memory.setInt("music", 1);
  startGame();
  EXPECT_EQ(memory.getInt("music"), 1);
}

TEST_F(GameDataTest, AStoreWithoutFirstRunThatHoldsAFarmIsKeptWholeWithACopy) {
  // Under the key "mus" names, or (with "mus" missing) under the device id.
  for (const bool named : {true, false}) {
    memory.deleteAll();
    memory.setInt("music", 0);
    if (named) memory.setString("mus", "device-1");
    memory.setString("device-1", R"({"succhua":77})");
    // Snapshot of the seeded keys, taken before the start adds FirstRun and the copy.
    const auto before = memory.all();
    startGame();
    EXPECT_EQ(GameData::mPlayer()->succhua, 77) << named;
    EXPECT_EQ(memory.getInt("FirstRun"), 1);
    EXPECT_EQ(memory.getInt("music"), 0);
    // The clock has not moved since the environment was set up, so the time in the key is exactly
    // kStartMs.
    const std::string copy = "device-1.backup." + std::to_string(kStartMs) + ".store";
    ASSERT_TRUE(memory.hasKey(copy)) << named;
    auto kept = nlohmann::json::parse(memory.getString(copy));
    // The copy is one JSON object with a member for each stored key. A document sits in it as a
    // string, which is why the check below compares against text and not against an object.
    for (const auto& [k, v] : before) EXPECT_TRUE(kept.contains(k)) << k;
    EXPECT_EQ(kept["device-1"], R"({"succhua":77})");
    data.reset();
  }
}

TEST_F(GameDataTest, AUserIdNamingNoReadableDocumentLoadsTheDeviceIdFarmAndOverwritesNothing) {
  const std::string farm = R"({"succhua":41,"arrItem":[{"mItems":2,"mAmount":1}]})";
  for (const char* named : {"", "5", "{\"succhua\":"}) {  // missing, a bare number, cut short
    memory.deleteAll();
    memory.setInt("FirstRun", 1);
    memory.setString("mus", "old-id");
    // The empty string stands for a missing key: nothing is written, and the later getString of
    // "old-id" is expected to give "" too.
    if (*named) memory.setString("old-id", named);
    memory.setString("device-1", farm);
    startGame();
    EXPECT_EQ(GameData::mPlayer()->succhua, 41) << named;
    olv::setActiveSceneIndex(olv::kSceneFarm);
    GameData::mmmSave();
    // The save points "mus" at the device id, where the farm was found, so the next start finds it
    // directly. The text under "old-id" stays as it was.
    EXPECT_EQ(memory.getString("mus"), "device-1");
    EXPECT_EQ(memory.getString("old-id"), named);
    // The farm itself was read, so writing it back needs no copy of it.
    EXPECT_TRUE(backupKeys().empty()) << named;
    // The active scene is not part of the service and would carry over into the next pass, so it
    // is put back by hand.
    olv::setActiveSceneIndex(olv::kSceneLoading);
    data.reset();
  }
}

TEST_F(GameDataTest, ASaveOverADocumentThisRunDidNotReadKeepsItFirst) {
  memory.setInt("FirstRun", 1);
  // The farm is loaded from "other", while a save goes to "device-1". The load therefore never
  // looks at the target key, and a text there is unknown to this run.
  memory.setString("mus", "other");
  memory.setString("other", R"({"succhua":3})");
  startGame();
  memory.setString("device-1", "{\"succhua\":9,\"mLanguage\"");  // unreadable, but someone's
  olv::setActiveSceneIndex(olv::kSceneFarm);
  GameData::mmmSave();
  auto keys = backupKeys();
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(memory.getString(keys[0]), "{\"succhua\":9,\"mLanguage\"");
  GameData::mmmSave();  // our own text is written over without a copy
  EXPECT_EQ(backupKeys().size(), 1u);
}

// 1e400 is too large for a double, so the JSON parser rejects the text as a whole. The result is a
// new player plus a kept copy, unlike a number that parses but does not fit its member, which
// costs that member alone.
TEST_F(GameDataTest, NumbersOutOfRangeMakeTheDocumentUnreadableNotTheGameAbort) {
  for (const char* text :
       {R"({"arrItem":[{"mItems":7,"mAmount":1e400}]})", R"({"mTimeSystem":-1e400})"}) {
    memory.deleteAll();
    returningPlayer(text);
    startGame();
    EXPECT_TRUE(logged("Error mmmPlayerInfoGet ")) << text;
    EXPECT_EQ(GameData::mPlayer()->mmmItemGetAmount(olv::Items::Usd), 0);
    ASSERT_EQ(backupKeys().size(), 1u);
    EXPECT_EQ(memory.getString(backupKeys()[0]), text);
    EXPECT_EQ(GameData::takePendingNotices(),
              std::vector<std::string>{GameData::kNoticeUnreadable});
    data.reset();
  }
}

TEST_F(GameDataTest, NegativeLedgerAmountsLoadAsZeroAndTheRestOfTheFarmStays) {
  const std::string text =
      R"({"succhuamax":300,"arrItem":[{"mItems":7,"mAmount":-20},{"mItems":8,"mAmount":12}]})";
  returningPlayer(text);
  startGame();
  PlayerInfo* p = GameData::mPlayer();
  // Item 7 is Usd and item 8 is Coin: -20 loads as 0 while the 12 next to it is untouched.
  EXPECT_EQ(p->mmmItemGetAmount(olv::Items::Usd), 0);
  EXPECT_EQ(p->mmmItemGetAmount(olv::Items::Coin), 12);
  EXPECT_EQ(p->succhuamax, 300);
  EXPECT_TRUE(logged(
      "GameData document member arrItem[0].mAmount -20 is out of range, 0 kept; default kept"));
  // Turning -20 into 0 loses what was written, so the original text is kept although the document
  // did load.
  ASSERT_EQ(backupKeys().size(), 1u);
}

TEST_F(GameDataTest, TextWithAnEscapedQuoteAndNewlineSurvivesSaveLoadSave) {
  const std::string odd = "Ann \"the farmer\"\nline two \\ end";
  // The text comes from the game's own writer instead of a literal, so both its escaping and the
  // reader's unescaping are exercised.
  PlayerInfo written;
  written.mLanguage = odd;
  written.succhua = 8;
  written.mmmItemSet(olv::Items::Level, 1);
  returningPlayer(playerDocumentText(written));
  startGame();
  ASSERT_EQ(GameData::mPlayer()->succhua, 8) << "the document did not load";
  EXPECT_EQ(GameData::mPlayer()->mLanguage, odd);
  olv::setActiveSceneIndex(olv::kSceneFarm);
  GameData::mmmSave();
  const std::string once = memory.getString("device-1");
  data.reset();
  startGame();
  EXPECT_EQ(GameData::mPlayer()->mLanguage, odd);
  GameData::mmmSave();
  EXPECT_EQ(memory.getString("device-1"), once);  // the same clock: the very same text
  // A document that was read in full is written over without a copy.
  EXPECT_TRUE(backupKeys().empty());
}

TEST_F(GameDataTest, ASaveThatDoesNotReachTheDiskIsReportedAndRetriedSooner) {
  startGame();
  olv::setActiveSceneIndex(olv::kSceneFarm);
  // Set only after the start, so what the start itself writes still lands and the save is the
  // first write to fail.
  memory.failing = true;
  EXPECT_FALSE(GameData::mmmSave());
  EXPECT_TRUE(GameData::lastSaveFailed());
  EXPECT_EQ(notices, std::vector<std::string>{GameData::kNoticeSaveFailed});
  // The extra half second carries the run past the retry time. The retry fails as well and adds
  // the second notice.
  run(GameData::kRetrySeconds + 0.5);  // the periodic save comes back sooner
  EXPECT_EQ(notices.size(), 2u);
  memory.failing = false;
  // The next retry lands. It clears the failure flag and adds no further notice, hence still two.
  run(GameData::kRetrySeconds + 0.5);
  EXPECT_FALSE(GameData::lastSaveFailed());
  EXPECT_EQ(notices.size(), 2u);
}

TEST_F(GameDataTest, ASaveRefusedBecauseAnotherGameTookTheFolderSaysSoNotRetrying) {
  startGame();
  olv::setActiveSceneIndex(olv::kSceneFarm);
  // For the caller a refused write looks like a failed one, with false returned and
  // lastSaveFailed() set. The notice is what tells the two apart.
  memory.refusing = true;
  EXPECT_FALSE(GameData::mmmSave());
  EXPECT_TRUE(GameData::lastSaveFailed());
  EXPECT_EQ(notices, std::vector<std::string>{GameData::kNoticeSaveRefused});
}

TEST_F(GameDataTest, ARestoreReplacesTheFarmOnlyOnceItIsSavedAndTheFarmSceneHasClosed) {
  olvtest::TempDir dir;
  // The copy of the replaced farm is looked for in this folder at the end of the test, so the data
  // folder must point here before the restore runs.
  host::services().dataDir = dir.path();
  host::MemoryStore copy;
  copy.setInt("FirstRun", 1);
  copy.setString("mus", "device-1");
  copy.setString("device-1", R"({"succhua":9,"arrItem":[{"mItems":2,"mAmount":3}]})");
  const std::string path = dir.file("mine-2026-12-20-080000.json");
  std::string error;
  ASSERT_TRUE(host::exportStoreFile(copy, path, error)) << error;
  returningPlayer(R"({"succhua":5})");
  startGame();
  run(1);
  olv::setActiveSceneIndex(olv::kSceneFarm);
  GameData::mPlayer()->succhua = 6;  // played since the last save

  // A save that does not land refuses the restore: the farm in memory would be lost.
  memory.failing = true;
  // restoreCopy() saves the current farm before it accepts anything, and gives up with an error
  // when that save fails.
  EXPECT_FALSE(GameData::restoreCopy(path, error));
  EXPECT_NE(error.find("could not be saved"), std::string::npos) << error;
  memory.failing = false;
  // So does a damaged copy.
  std::ofstream(dir.file("bad.json")) << R"({"mus":"device-1","device-1":"{")";
  // The outer object of this file parses, but the document inside is the single character "{". The
  // check therefore has to read the player document too, not just the store around it.
  EXPECT_FALSE(GameData::restoreCopy(dir.file("bad.json"), error));
  EXPECT_EQ(GameData::mPlayer()->succhua, 6);

  // True means accepted, not done. The swap waits until an update finds the farm scene closed, so
  // code still running there keeps its player object: succhua is 6 until then and 9 afterwards.
  ASSERT_TRUE(GameData::restoreCopy(path, error)) << error;
  run(0.5);
  EXPECT_EQ(GameData::mPlayer()->succhua, 6) << "replaced while the farm scene still runs";
  olv::setActiveSceneIndex(olv::kSceneLoading);
  run(1);
  EXPECT_EQ(GameData::mPlayer()->succhua, 9);
  // The restore replaces the entire store, so no key of the old farm may be left beside the
  // restored ones.
  EXPECT_EQ(host::storeToJson(memory), host::storeToJson(copy));
  EXPECT_EQ(GameData::takePendingNotices(), std::vector<std::string>{GameData::kNoticeRestored});
  // The farm it replaced, with the play since its last save, is a copy of its own.
  int kept = 0;
  for (const auto& c : olv::backups::list(dir.path()))
    if (c.kind == "before-restore") {
      ++kept;
      PlayerInfo p;
      host::MemoryStore s;
      std::ifstream in(c.path);
      std::stringstream text;
      text << in.rdbuf();
      ASSERT_TRUE(host::storeFromJson(s, text.str(), error)) << error;
      ASSERT_TRUE(olv::readPlayerDocument(s.getString("device-1"), p, error)) << error;
      // 6 is the value set in memory and 5 the one first stored, so the copy must have been made
      // after the save that restoreCopy() does.
      EXPECT_EQ(p.succhua, 6);
    }
  // The loop checks nothing when no such copy exists, so the count is what proves there is one.
  EXPECT_EQ(kept, 1);
}

// The stored text is a JSON string whose content is the document. The reader unwraps it once,
// mStringGet() gives the unwrapped text, and no backup is made because nothing was lost.
TEST_F(GameDataTest, ADocumentWrappedInQuotesLoads) {
  returningPlayer(
      R"("{\"succhua\":5,\"mLanguage\":\"jp\",\"arrItem\":[{\"mItems\":2,\"mAmount\":1}]}")");
  startGame();
  EXPECT_EQ(GameData::mPlayer()->succhua, 5);
  EXPECT_EQ(GameData::mPlayer()->mLanguage, "jp");
  EXPECT_EQ(data->mStringGet(),
            R"({"succhua":5,"mLanguage":"jp","arrItem":[{"mItems":2,"mAmount":1}]})");
  EXPECT_TRUE(logged("Read File Success mmmPlayerInfoGet "));
  // The start-up line names the document by length and checksum, it does not quote it.
  EXPECT_TRUE(logged("LvData mStringGet " + base::textFingerprint(data->mStringGet())));
  // Player data must stay out of the logs; a member name in any line would show that the document
  // had been quoted.
  for (const auto& line : logs) EXPECT_EQ(line.find("succhua"), std::string::npos) << line;
  EXPECT_TRUE(backupKeys().empty());
}

// A document that parses as it stands is read once; a text that only reads once unwrapped
// (mangled escapes, even when it opens like an object) still reads as before.
TEST_F(GameDataTest, StoredTextsReadAsPlainOrUnwrappedDocuments) {
  // stored is the raw text in the store, document what mStringGet() must give after loading,
  // language the parsed mLanguage.
  struct Case {
    std::string stored, document, language;
  };
  // The first row shows why the plain reading has to come first: stripping its backslashes would
  // end the string at the quote before b and break a good document. The second keeps its leading
  // space and newline. The third has escapes without outer quotes, the fourth has both.
  const Case cases[] = {
      {R"({"succhua":5,"mLanguage":"a \"b\"","arrItem":[{"mItems":2,"mAmount":1}]})",
       R"({"succhua":5,"mLanguage":"a \"b\"","arrItem":[{"mItems":2,"mAmount":1}]})", "a \"b\""},
      {" \n{\"succhua\":5,\"mLanguage\":\"ab\",\"arrItem\":[{\"mItems\":2,\"mAmount\":1}]}",
       " \n{\"succhua\":5,\"mLanguage\":\"ab\",\"arrItem\":[{\"mItems\":2,\"mAmount\":1}]}", "ab"},
      {R"({\"succhua\":5,\"mLanguage\":\"ab\",\"arrItem\":[{\"mItems\":2,\"mAmount\":1}]})",
       R"({"succhua":5,"mLanguage":"ab","arrItem":[{"mItems":2,"mAmount":1}]})", "ab"},
      {R"("{\"succhua\":5,\"mLanguage\":\"ab\",\"arrItem\":[{\"mItems\":2,\"mAmount\":1}]}")",
       R"({"succhua":5,"mLanguage":"ab","arrItem":[{"mItems":2,"mAmount":1}]})", "ab"},
  };
  for (const auto& c : cases) {
    memory.deleteAll();
    returningPlayer(c.stored);
    startGame();
    EXPECT_TRUE(logged("Read File Success mmmPlayerInfoGet ")) << c.stored;
    EXPECT_EQ(GameData::mPlayer()->succhua, 5) << c.stored;
    EXPECT_EQ(GameData::mPlayer()->mLanguage, c.language) << c.stored;
    EXPECT_EQ(data->mStringGet(), c.document) << c.stored;
    EXPECT_TRUE(backupKeys().empty()) << c.stored;
    data.reset();
    // logged() searches all lines so far, so without this the success line of one case would
    // satisfy the next.
    logs.clear();
  }
}

TEST_F(GameDataTest, AnEmptyObjectGivesDefaultsAndTheHandOverNamesThePlayer) {
  returningPlayer("{}");
  startGame();
  EXPECT_TRUE(GameData::isPlayerLoads);
  PlayerInfo* p = GameData::mPlayer();
  // A missing capacity stays 0, whereas one that is present but wrong loads as
  // PlayerInfo::kStartingCapacity.
  EXPECT_EQ(p->succhuamax, 0);
  EXPECT_TRUE(p->arrItem.empty());
  EXPECT_EQ(p->mName, "");  // waits for the asset catalog
  run(2);
  EXPECT_EQ(p->mName, "");
  data->setItemAssets(olvtest::fakeAssets());
  run(0.5);
  // "Player " takes 7 characters and the number 3, which gives 10, for example "Player 100".
  ASSERT_EQ(p->mName.size(), 10u) << p->mName;
  EXPECT_EQ(p->mName.substr(0, 7), "Player ");
  const int number = std::stoi(p->mName.substr(7));
  EXPECT_GE(number, 100);
  EXPECT_LE(number, 999);
  EXPECT_EQ(p->mDeviceID, "device-1");
}

TEST_F(GameDataTest, AMissingBuildingListLoadsEmpty) {
  returningPlayer(R"({"succhua":3,"mBaseItemQua":{"arrItemNode":[{"id":2,"mAmount":4}]}})");
  startGame();
  EXPECT_TRUE(GameData::mPlayer()->mBuildingData.arrBuildingID.empty());
  EXPECT_EQ(GameData::mPlayer()->mBaseItemQua.mmmItemNodeAmount(2), 4);
}

TEST_F(GameDataTest, AnUnreadableDocumentIsKeptOnceBeforeANewPlayerReplacesIt) {
  // Cut off in the middle of a building entry, so no part of it parses and even succhua 12 is not
  // taken over.
  const std::string broken = R"({"succhua":12,"mBuildingData":{"arrBuildingID":[{"mID":)";
  returningPlayer(broken);
  startGame();
  EXPECT_TRUE(logged("Error mmmPlayerInfoGet "));
  EXPECT_EQ(GameData::mPlayer()->succhua, 0);
  auto keys = backupKeys();
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0], "device-1.backup." + std::to_string(kStartMs));
  EXPECT_EQ(memory.getString(keys[0]), broken);
  EXPECT_EQ(memory.getString("device-1"), broken);  // untouched until the next save

  // Starting again over the same text keeps no second copy.
  data.reset();
  // Moves the clock so that a second copy would get a key of its own. At the same time it would
  // land on the first key and go unnoticed.
  clock.advanceSeconds(10);
  startGame();
  EXPECT_EQ(backupKeys(), keys);
  EXPECT_TRUE(logged("GameData unreadable document already kept at " + keys[0]));

  // A save replaces the document; the backup stays.
  olv::setActiveSceneIndex(olv::kSceneFarm);
  GameData::mmmSave();
  EXPECT_NE(memory.getString("device-1"), broken);
  EXPECT_EQ(memory.getString(keys[0]), broken);

  // A different unreadable text gets its own backup.
  data.reset();
  // Recognising a kept text goes by its content, so this one needs a backup although one already
  // exists for the same player.
  memory.setString("device-1", "garbage");
  startGame();
  EXPECT_EQ(backupKeys().size(), 2u);
}

TEST_F(GameDataTest, APartlyWrongDocumentLoadsTheRestAndKeepsTheOriginal) {
  const std::string text = R"({"succhua":"twelve","succhuamax":300})";
  returningPlayer(text);
  startGame();
  EXPECT_EQ(GameData::mPlayer()->succhuamax, 300);
  // The document is valid JSON with a string where a number belongs. That costs this one member,
  // yet the whole original text is kept.
  EXPECT_EQ(GameData::mPlayer()->succhua, 0);
  auto keys = backupKeys();
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(memory.getString(keys[0]), text);
}

// One member at a time holds what the game never writes: it loads as its default (the warehouse
// capacity as a new farm's, never one that holds nothing), the rest of the farm loads as saved
// and the text read is kept under the backup key.
TEST_F(GameDataTest, AWrongMemberLoadsItsDefaultKeepsTheRestAndTheText) {
  // ordered_json keeps members in the order written, so replacing one leaves the others in place
  // in the text.
  const nlohmann::ordered_json base = nlohmann::ordered_json::parse(R"({
    "mTimeOnline":1798000000000,"succhua":4,"succhuamax":300,"mLanguage":"en",
    "arrItem":[{"mItems":7,"mAmount":500},{"mItems":2,"mAmount":6}],
    "mDailyData":{"mDay":20810,"mDayGet":2,"mDayActive":3},"mOnlineGift":{"mTimeEnd":99},
    "mBuildingData":{"arrBuildingID":[{"emBuildType":0,"mID":3,"mIndex":0,"mLv":2}]},
    "mBaseItemQua":{"arrItemNode":[{"id":0,"mAmount":6}]}})");
  using Check = std::function<void(const PlayerInfo&)>;
  // value is raw JSON put in place of the member. 1e300 still fits a double, so the document
  // parses and only succhua falls back.
  struct Case {
    const char* member;
    const char* value;
    Check isDefault;
  } cases[] = {
      {"succhua", "-7", [](const PlayerInfo& p) { EXPECT_EQ(p.succhua, 0); }},
      {"succhua", "1e300", [](const PlayerInfo& p) { EXPECT_EQ(p.succhua, 0); }},
      {"succhuamax", "-5",
       [](const PlayerInfo& p) { EXPECT_EQ(p.succhuamax, PlayerInfo::kStartingCapacity); }},
      {"succhuamax", "\"300\"",
       [](const PlayerInfo& p) { EXPECT_EQ(p.succhuamax, PlayerInfo::kStartingCapacity); }},
      {"succhuamax", "null",
       [](const PlayerInfo& p) { EXPECT_EQ(p.succhuamax, PlayerInfo::kStartingCapacity); }},
      {"mTimeOnline", "\"yesterday\"", [](const PlayerInfo& p) { EXPECT_EQ(p.mTimeOnline, 0); }},
      {"mLanguage", "null", [](const PlayerInfo& p) { EXPECT_EQ(p.mLanguage, ""); }},
      {"mLanguage", "[\"en\"]", [](const PlayerInfo& p) { EXPECT_EQ(p.mLanguage, ""); }},
      {"arrItem", R"({"mItems":7,"mAmount":500})",
       [](const PlayerInfo& p) { EXPECT_TRUE(p.arrItem.empty()); }},
      {"mDailyData", "[2,3]",
       [](const PlayerInfo& p) { EXPECT_EQ(p.mDailyData, olv::DailyData{}); }},
      {"mDailyData", R"({"mDay":20810,"mDayGet":9,"mDayActive":3})",
       [](const PlayerInfo& p) {
         // Each member is checked by itself: mDayGet 9 becomes 0 while the day and mDayActive keep
         // their values.
         EXPECT_EQ(p.mDailyData, (olv::DailyData{20810, 0, 3}));
       }},
      {"mDailyData", R"({"mDay":2000000000,"mDayGet":2,"mDayActive":3})",
       [](const PlayerInfo& p) {
         // A day out of range falls back to -5 and not to 0, so the default of mDay differs from
         // that of its neighbours.
         EXPECT_EQ(p.mDailyData, (olv::DailyData{-5, 2, 3}));
       }},
      {"mDailyData", R"({"mDay":20810,"mDayGet":2,"mDayActive":-40})",
       [](const PlayerInfo& p) {
         EXPECT_EQ(p.mDailyData, (olv::DailyData{20810, 2, 0}));
       }},
      {"mOnlineGift", "null",
       [](const PlayerInfo& p) { EXPECT_EQ(p.mOnlineGift.mTimeEnd, olv::OnlineGift().mTimeEnd); }},
      {"mBuildingData", "[]",
       [](const PlayerInfo& p) { EXPECT_TRUE(p.mBuildingData.arrBuildingID.empty()); }},
      {"mBaseItemQua", R"([{"id":0,"mAmount":6}])",
       [](const PlayerInfo& p) { EXPECT_TRUE(p.mBaseItemQua.arrItemNode.empty()); }},
      {"mBaseItemQua", R"({"arrItemNode":[{"id":0,"mAmount":-6}]})",
       [](const PlayerInfo& p) {
         // The entry stays in the list with amount 0; it is not dropped.
         EXPECT_EQ(p.mBaseItemQua.arrItemNode, (std::vector<olv::ItemNode>{{0, 0}}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " = " + c.value);
    nlohmann::ordered_json doc = base;
    doc[c.member] = nlohmann::ordered_json::parse(c.value);
    const std::string text = doc.dump();
    memory.deleteAll();
    returningPlayer(text);
    startGame();
    const PlayerInfo& p = *GameData::mPlayer();
    c.isDefault(p);
    const std::string m = c.member;
    // Each line lets the member under test off and requires the saved value for the others, so a
    // wrong member cannot drag a neighbour down with it.
    EXPECT_TRUE(m == "succhua" || p.succhua == 4);
    EXPECT_TRUE(m == "succhuamax" || p.succhuamax == 300);
    EXPECT_TRUE(m == "mLanguage" || p.mLanguage == "en");
    EXPECT_TRUE(m == "arrItem" || p.mmmItemGetAmount(olv::Items::Usd) == 500);
    EXPECT_TRUE(m == "mDailyData" || p.mDailyData == (olv::DailyData{20810, 2, 3}));
    EXPECT_TRUE(m == "mBuildingData" || p.mBuildingData.arrBuildingID.size() == 1u);
    EXPECT_TRUE(m == "mBaseItemQua" || p.mBaseItemQua.arrItemNode.size() == 1u);
    const auto kept = backupKeys();
    EXPECT_EQ(kept.size(), 1u);
    // EXPECT_EQ above does not stop the test, so the empty case is handled here to avoid indexing
    // an empty list.
    EXPECT_EQ(kept.empty() ? "" : memory.getString(kept[0]), text);
    data.reset();
  }
}

TEST_F(GameDataTest, SavingWritesTheDocumentUnderTheUserId) {
  startGame();
  GameData::mPlayer()->succhua = 9;
  const auto before = memory.all();
  GameData::mmmSave();  // loading screen: nothing
  EXPECT_EQ(memory.all(), before);
  EXPECT_EQ(saves(), 0);

  olv::setActiveSceneIndex(olv::kSceneFarm);
  clock.advanceSeconds(5);
  GameData::mmmSave();
  EXPECT_EQ(saves(), 1);
  EXPECT_EQ(memory.getString("mus"), "device-1");
  // The save stamps the player with the current time in milliseconds: 5 seconds after kStartMs.
  EXPECT_EQ(GameData::mPlayer()->mTimeOnline, static_cast<double>(kStartMs + 5000));
  // Holds only if the stamp is set before the text is made; otherwise the stored document would
  // carry the older time.
  EXPECT_EQ(memory.getString("device-1"), olv::playerDocumentText(*GameData::mPlayer()));
  EXPECT_EQ(memory.getString("IDUserSaveServer"),
            R"({"isSysSuccess":false,"isGameConfig":false,"mKeyUsing":"","arrListIDServer":[]})");

  // And the next start reads it back.
  data.reset();
  startGame();
  EXPECT_EQ(GameData::mPlayer()->succhua, 9);
}

TEST_F(GameDataTest, ASaveIsOneTransaction) {
  olvtest::TempDir dir;
  host::SqliteStore store(dir.file("store.sqlite"));
  useStore(store);
  startGame();
  olv::setActiveSceneIndex(olv::kSceneFarm);
  const int commits = store.commitCount();
  GameData::mmmSave();
  // One save writes "mus", the document and "IDUserSaveServer". A single commit for all of them
  // means a crash cannot leave some new and some old.
  EXPECT_EQ(store.commitCount(), commits + 1);
  // The store is a local and is gone before TearDown() runs, so the service using it has to go
  // first.
  data.reset();
}

TEST_F(GameDataTest, PlaySavesEveryMinuteInTheFarmScene) {
  startGame();
  run(130);  // loading screen: the timer runs, nothing is written
  EXPECT_EQ(saves(), 0);
  olv::setActiveSceneIndex(olv::kSceneFarm);
  // The minutes at 60 and 120 s passed on the loading screen. This run covers 130 to 190 s and
  // meets the one at 180, the next covers 190 to 250 s and meets the one at 240.
  run(60);
  EXPECT_EQ(saves(), 1);
  run(60);
  EXPECT_EQ(saves(), 2);
}

TEST_F(GameDataTest, LifecycleTriggers) {
  startGame();
  olv::QenSystem sys;
  sys.start();
  olv::setActiveSceneIndex(olv::kSceneFarm);
  data->onPause();
  data->onFocusLost();
  data->onQuit();
  data->onBackKeyExitPanel();
  // Each of the four calls saves at once, even with no time passing between them.
  EXPECT_EQ(saves(), 4);
  clock.advanceSeconds(100);
  data->onResume();
  EXPECT_DOUBLE_EQ(olv::QenSystem::mTimeSystem, 100);
  clock.advanceSeconds(50);
  data->onFocusGained();
  // mTimeSystem follows the clock since sys.start(): 100 after the resume, then 150. Regaining
  // focus adds just the 50 seconds since then and does not count the first 100 again.
  EXPECT_DOUBLE_EQ(olv::QenSystem::mTimeSystem, 150);
}

TEST_F(GameDataTest, ASecondServiceDoesNothing) {
  startGame();
  GameData other;
  // Built while data is alive, so it is marked as a duplicate and its start() must leave mIns
  // pointing at the first service.
  EXPECT_TRUE(other.isDuplicate());
  other.start();
  EXPECT_EQ(GameData::mIns, data.get());
}

TEST_F(GameDataTest, CloudRecordLoadsSavesAndAdds) {
  memory.setInt("FirstRun", 1);
  memory.setString(
      "IDUserSaveServer",
      R"({"isSysSuccess":true,"isGameConfig":true,"mKeyUsing":"a","arrListIDServer":["a"]})");
  startGame();
  EXPECT_FALSE(data->mIDUserSaveServer().isSysSuccess);  // cleared on load
  EXPECT_TRUE(data->mIDUserSaveServer().isGameConfig);
  // "a" is already listed and is not added twice. Each add also makes its id the one in use, so
  // mKeyUsing ends as "device-1".
  data->mmmIDUserSaveServerAdd("a");
  data->mmmIDUserSaveServerAdd("device-1");
  EXPECT_EQ(data->mIDUserSaveServer().arrListIDServer, (std::vector<std::string>{"a", "device-1"}));
  EXPECT_EQ(data->mIDUserSaveServer().mKeyUsing, "device-1");
  EXPECT_TRUE(data->mIDUserSaveServer().isDeviceIDDoneConnectServer());
  // The record is in the store without any call to mmmSave(), so adding an id writes it straight
  // away.
  EXPECT_NE(memory.getString("IDUserSaveServer").find("device-1"), std::string::npos);

  data.reset();
  memory.setString("IDUserSaveServer", "not json");
  startGame();
  // A record that does not parse is replaced by a default one, and the start goes on.
  EXPECT_EQ(data->mIDUserSaveServer(), olv::IDUserSaveServer{});
}

}  // namespace
