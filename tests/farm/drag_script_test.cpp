// Player comforts through the real binary, on farms edited between runs through "store export" /
// "store import": the sickle dragged with room for only two harvests, and the coin-spend question
// by the value of its store key (tests/fixtures/drag/*.olv).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "support/binary_run.h"
#include "support/dump_json.h"
#include "support/temp_dir.h"

using nlohmann::json;

namespace {

constexpr const char* kSkipTutorial = "wait 5\ntap btnSkip\nwait 1.5\n";

// One farm in its own folder; the game runs there, so the dumps land there too.
struct Farm {
  olvtest::TempDir dir;
  std::string output;

  bool run(const std::string& args) {
    const olvtest::RunResult r = olvtest::runShell(
        "cd " + dir.path() + " && SDL_VIDEODRIVER=offscreen " + "SDL_AUDIODRIVER=dummy " +
        OLV_BINARY + " --data-dir " + dir.file("data") + " " + args + " 2>&1");
    output += r.output;
    return r.status == 0;
  }
  bool play(const std::string& scriptFile, long clock) {
    return run("--headless --clock " + std::to_string(clock) + " --seed 7 --script " + scriptFile);
  }
  bool playText(const std::string& text, long clock) {
    std::ofstream(dir.file("run.olv")) << text;
    return play(dir.file("run.olv"), clock);
  }
  // The store as the game left it, edited by fn and put back while the game is closed.
  template <typename Fn>
  bool editStore(Fn fn) {
    if (!run("store export " + dir.file("store.json"))) return false;
    json store = json::parse(std::ifstream(dir.file("store.json")));
    fn(store);
    std::ofstream(dir.file("store.json")) << store.dump();
    return run("store import " + dir.file("store.json"));
  }
  // The saved farm, edited by fn; the used room follows the goods fn gives or takes.
  template <typename Fn>
  bool editDocument(Fn fn) {
    return editStore([&](json& store) {
      const std::string key = store["mus"];
      json doc = json::parse(store[key].get<std::string>());
      fn(doc);
      int used = 0;
      for (const char* inv :
           {"mBaseItemNongSan", "mBaseItemQua", "mBaseItemVatNuoi", "mBaseItemNhamay"})
        for (const auto& n : doc[inv]["arrItemNode"]) used += n["mAmount"].get<int>();
      doc["succhua"] = used;
      store[key] = doc.dump();
    });
  }
  json dump(const std::string& name) const {
    std::ifstream in(dir.file(name));
    return in ? json::parse(in) : json();
  }
};

std::string fixture(const std::string& name) {
  return std::string(OLV_TEST_DIR) + "/fixtures/drag/" + name;
}

int plotsPlanted(const json& d) {
  int n = 0;
  for (const auto& b : d["player"]["mBuildingData"]["arrBuildingID"])
    if (b["emBuildType"] == 0 && b["timeTrong"].get<double>() > 0) ++n;
  return n;
}

TEST(DragScript, ASeedDraggedOverEmptyPlotsPlantsWhileTheMoneyLasts) {
  constexpr int kUsd = 7;
  Farm f;
  ASSERT_TRUE(f.play(fixture("five_plots.olv"), 1798000000)) << f.output;
  ASSERT_TRUE(f.editDocument([](json& doc) {
    for (auto& i : doc["arrItem"])
      if (i["mItems"] == kUsd) i["mAmount"] = 7;
  })) << f.output;
  ASSERT_TRUE(f.play(fixture("seed_money_for_three.olv"), 1798000100)) << f.output;
  const json d = f.dump("seed_money_for_three.json");
  ASSERT_FALSE(d.is_null());
  EXPECT_EQ(plotsPlanted(d), 3);
}

TEST(DragScript, TheSickleStopsAtTheFirstHarvestThatDoesNotFit) {
  Farm f;
  ASSERT_TRUE(f.play(fixture("five_plots.olv"), 1798000000)) << f.output;
  ASSERT_TRUE(f.play(fixture("ripen_five_plots.olv"), 1798000100)) << f.output;
  // Room for the tapped harvest and two more of wheat's 2, not three.
  ASSERT_TRUE(f.editDocument([](json& doc) {
    doc["succhuamax"] = doc["succhua"].get<int>() + 2 + 5;
  })) << f.output;
  ASSERT_TRUE(f.play(fixture("sickle_room_for_two.olv"), 1798000300)) << f.output;
  const json d = f.dump("sickle_room_for_two.json");
  ASSERT_FALSE(d.is_null());
  // The tapped one and two by the sickle harvested; two still ripe.
  EXPECT_EQ(plotsPlanted(d), 2);
  // Five at the start, 2 each from the tap and the two the sickle took.
  EXPECT_EQ(olvtest::dumpGoods(d["player"]["mBaseItemNongSan"], 0), 11);
  EXPECT_EQ(d["player"]["succhua"].get<int>(), olvtest::dumpStored(d));
}

// The drag is one action: the four harvests it took reach the stored farm together, at the
// release, and none before it (a kill during the drag leaves the farm of before the drag).
TEST(DragScript, TheSicklesHarvestsAreWrittenOnceAtTheRelease) {
  Farm f;
  ASSERT_TRUE(f.play(fixture("five_plots.olv"), 1798000000)) << f.output;
  ASSERT_TRUE(f.play(fixture("ripen_five_plots.olv"), 1798000100)) << f.output;
  ASSERT_TRUE(f.play(fixture("sickle_one_write.olv"), 1798000300)) << f.output;
  // The farm as the store holds it, in the form of a dump's "player".
  auto stored = [&](const std::string& name) {
    const json d = f.dump(name);
    if (d.is_null()) return json();
    const json& store = d["store"];
    return json{{"player", json::parse(store[store["mus"].get<std::string>()].get<std::string>())}};
  };
  const json held = stored("sickle_one_write_held.json"),
             released = stored("sickle_one_write_released.json");
  ASSERT_FALSE(held.is_null());
  ASSERT_FALSE(released.is_null());
  EXPECT_EQ(plotsPlanted(held), 4) << "only the tapped harvest is stored while the sickle is out";
  EXPECT_EQ(olvtest::dumpGoods(held["player"]["mBaseItemNongSan"], 0), 7);
  EXPECT_EQ(plotsPlanted(released), 0);
  EXPECT_EQ(olvtest::dumpGoods(released["player"]["mBaseItemNongSan"], 0), 15);
  for (const json* d : {&held, &released})
    EXPECT_EQ((*d)["player"]["succhua"].get<int>(), olvtest::dumpStored(*d));
}

const json& building(const json& d, int type, int index) {
  for (const auto& b : d["player"]["mBuildingData"]["arrBuildingID"])
    if (b["emBuildType"] == type && b["mIndex"] == index) return b;
  static const json none;
  return none;
}

void setGoods(json& inv, int id, int amount) {
  for (auto& n : inv["arrItemNode"])
    if (n["id"] == id) n["mAmount"] = amount;
}

TEST(DragScript, TheChickenFeedDraggedOverTwoHungryPensFeedsBoth) {
  constexpr int kPen = 1, kChickenFeed = 12, kLevel = 2;
  Farm f;
  ASSERT_TRUE(f.playText(kSkipTutorial, 1798000000)) << f.output;
  ASSERT_TRUE(f.editDocument([](json& doc) {
    for (auto& i : doc["arrItem"])
      if (i["mItems"] == kLevel) i["mAmount"] = 4;
    setGoods(doc["mBaseItemNhamay"], kChickenFeed, 10);
  })) << f.output;
  ASSERT_TRUE(f.play(fixture("feed_two_pens.olv"), 1798000100)) << f.output;
  const json d = f.dump("feed_two_pens.json");
  ASSERT_FALSE(d.is_null());
  for (int k = 0; k < 2; ++k) EXPECT_GT(building(d, kPen, k)["timeTrong"].get<double>(), 600);
  EXPECT_EQ(olvtest::dumpGoods(d["player"]["mBaseItemNhamay"], kChickenFeed), 0);
  EXPECT_EQ(d["player"]["succhua"].get<int>(), olvtest::dumpStored(d));
}

TEST(DragScript, TheBasketPicksEveryRipeOrchardItPassesOver) {
  constexpr int kOrchard = 2, kUsd = 7, kLevel = 2, kLeaves = 26;
  Farm f;
  ASSERT_TRUE(f.playText(kSkipTutorial, 1798000000)) << f.output;
  ASSERT_TRUE(f.editDocument([](json& doc) {
    for (auto& i : doc["arrItem"]) {
      if (i["mItems"] == kLevel) i["mAmount"] = 4;
      if (i["mItems"] == kUsd) i["mAmount"] = 2000;
    }
  })) << f.output;
  ASSERT_TRUE(f.play(fixture("pick_three_trees.olv"), 1798000100)) << f.output;
  const json d = f.dump("pick_three_trees.json");
  ASSERT_FALSE(d.is_null());
  // Each level-1 apple tree: 3 apples and 1 leaf, and its second 1800 s cycle running.
  EXPECT_EQ(olvtest::dumpGoods(d["player"]["mBaseItemQua"], 0), 9);
  EXPECT_EQ(olvtest::dumpGoods(d["player"]["mBaseItemNhamay"], kLeaves), 3);
  for (int k = 0; k < 3; ++k)
    EXPECT_GT(building(d, kOrchard, k)["timeTrong"].get<double>(), 2 * 1800);
  EXPECT_EQ(d["player"]["succhua"].get<int>(), olvtest::dumpStored(d));
}

// A 10-coin house: the question stands between the tap and the spend unless the key says 0.
TEST(DragScript, TheSpendQuestionFollowsItsStoreKey) {
  struct Case {
    std::optional<int> value;  // nothing: the key is absent
    bool asks;
  };
  const Case cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {7, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? std::to_string(*c.value) : std::string("absent"));
    Farm f;
    ASSERT_TRUE(f.playText(kSkipTutorial, 1798000000)) << f.output;
    ASSERT_TRUE(f.editStore([&](json& store) {
      if (c.value)
        store["confirmspend"] = *c.value;
      else
        store.erase("confirmspend");
    })) << f.output;
    std::string script = "wait 5\ntap btnShop\ntap house\ntap btnBuyCoin\nwait 0.5\n";
    script += c.asks ? "expect-visible DialogConfirmSpend/bg\nexpect-item Coin 25\n"
                       "tap DialogConfirmSpend/bg/btnYes\n"
                     : "expect-hidden DialogConfirmSpend/bg\n";
    script +=
        "expect-hidden DialogConfirmSpend/bg\nwait 1\ntap DialogDiChuyen/btnYes\nwait 1\n"
        "expect-item Coin 15\n";
    EXPECT_TRUE(f.playText(script, 1798000100)) << f.output;
  }
}

}  // namespace
