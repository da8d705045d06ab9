#include <gtest/gtest.h>

#include "app/cli.h"
#include "app/script.h"

namespace {

using olv::ScriptCommand;
using V = ScriptCommand::Verb;

TEST(CommandLine, ParsesEveryOption) {
  std::string err;
  auto cl = olv::parseCommandLine(
      {"--data-dir", "/tmp/x", "--headless", "--script", "-", "--seed", "42", "--clock",
       "1798000000", "--region", "VN", "--device-id", "abc", "--size", "800x600"},
      err);
  ASSERT_TRUE(cl) << err;
  EXPECT_EQ(cl->dataDir, "/tmp/x");
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->script, "-");
  EXPECT_EQ(*cl->seed, 42u);
  EXPECT_EQ(*cl->clockSeconds, 1798000000);
  EXPECT_EQ(cl->region, "vn");
  EXPECT_EQ(cl->deviceId, "abc");
  EXPECT_EQ(cl->width, 800);
  EXPECT_EQ(cl->height, 600);
}

TEST(CommandLine, StoreCommands) {
  std::string err;
  auto cl = olv::parseCommandLine({"--data-dir", "d", "store", "export", "out.json"}, err);
  ASSERT_TRUE(cl) << err;
  EXPECT_EQ(cl->store, olv::CommandLine::StoreCommand::Export);
  EXPECT_EQ(cl->storeFile, "out.json");
  cl = olv::parseCommandLine({"store", "backups", "--data-dir", "d"}, err);
  ASSERT_TRUE(cl) << err;
  EXPECT_EQ(cl->store, olv::CommandLine::StoreCommand::Backups);
  EXPECT_EQ(cl->dataDir, "d");
  cl = olv::parseCommandLine({"store", "restore", "3"}, err);
  ASSERT_TRUE(cl) << err;
  EXPECT_EQ(cl->store, olv::CommandLine::StoreCommand::Restore);
  EXPECT_EQ(cl->backupIndex, 3);
}

TEST(CommandLine, ErrorsAreOneLineNamingTheProblem) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  } cases[] = {
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-3"}, "--seed"},
      {{"--size", "800"}, "--size"},
      {{"--region", "vnm"}, "--region"},
      {{"--clock", "soon"}, "--clock"},
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"store", "list", "x"}, "unknown store command"},
      {{"store", "export"}, "store wants"},
      {{"store"}, "store wants"},
      {{"store", "restore", "2x"}, "store restore wants the number of a copy"},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_FALSE(olv::parseCommandLine(c.args, err));
    EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), std::string::npos);
  }
}

TEST(Script, ParsesCommandsWithPathsHoldingSpaces) {
  std::string err;
  auto s = olv::parseScript(
      "# a comment\n"
      "wait 4.5\n"
      "frames 10   # trailing comment\n"
      "clock +3600\n"
      "tap Nhiem vu 0/btnCollect\n"
      "tap \"OCayRung (10)\"\n"
      "drag 1.5 -2\n"
      "release\n"
      "expect-text HUD/txtExp 0/30\n"
      "expect-text \"Nhiem vu 0/txt\" \"Plant # wheat\"\n"
      "expect-item Usd 800\n"
      "app focus-lost\n"
      "key back\n"
      "screenshot out/farm start.png\n"
      "drag-to \"MoRong (6)\"\n",
      err);
  ASSERT_TRUE(s) << err;
  ASSERT_EQ(s->size(), 14u);
  EXPECT_EQ((*s)[0].verb, V::Wait);
  EXPECT_DOUBLE_EQ((*s)[0].number, 4.5);
  EXPECT_EQ((*s)[0].line, 2);
  EXPECT_EQ((*s)[2].verb, V::Clock);
  EXPECT_DOUBLE_EQ((*s)[2].number, 3600);
  EXPECT_EQ((*s)[3].path, "Nhiem vu 0/btnCollect");
  EXPECT_EQ((*s)[4].path, "OCayRung (10)");
  EXPECT_DOUBLE_EQ((*s)[5].number2, -2);
  EXPECT_EQ((*s)[7].path, "HUD/txtExp");
  EXPECT_EQ((*s)[7].text, "0/30");
  EXPECT_EQ((*s)[8].path, "Nhiem vu 0/txt");
  EXPECT_EQ((*s)[8].text, "Plant # wheat");
  EXPECT_EQ((*s)[9].path, "Usd");
  EXPECT_DOUBLE_EQ((*s)[9].number, 800);
  EXPECT_EQ((*s)[12].path, "out/farm start.png");
  EXPECT_EQ((*s)[13].verb, V::DragTo);
  EXPECT_EQ((*s)[13].path, "MoRong (6)");

  auto back = olv::parseScript("clock -86400\n", err);  // the device clock set back a day
  ASSERT_TRUE(back) << err;
  EXPECT_DOUBLE_EQ((*back)[0].number, -86400);
}

TEST(Script, BadLinesNameTheLineAndWhy) {
  struct Case {
    std::string text;
    std::string mentions;
  } cases[] = {
      {"wait\n", "line 1: wait: wants a number of seconds"},
      {"wait 1\nfly away\n", "line 2: fly away: unknown command 'fly'"},
      {"clock 30\n", "wants +SECONDS or -SECONDS"},
      {"clock --30\n", "wants +SECONDS or -SECONDS"},
      {"clock -2e9\n", "too large"},
      // Its frames would not fit a count: refused, not run for no time at all.
      {"wait 36000000\n", "line 1: wait 36000000: is too long (at most 16666666 seconds"},
      {"wait 16666667\n", "clock +S"},
      {"frames 1.5\n", "whole number"},
      {"drag 1\n", "wants DX DY"},
      {"key f13\n", "key back"},
      {"key b c\n", "key back"},
      {"app sleep\n", "unknown app event"},
      {"tap\n", "wants a PATH"},
      {"drag-to\n", "wants a PATH"},
      {"expect-item Usd lots\n", "wants KIND N"},
      {"release now\n", "takes no argument"},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_FALSE(olv::parseScript(c.text, err)) << c.text;
    EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
  }
}

}  // namespace
