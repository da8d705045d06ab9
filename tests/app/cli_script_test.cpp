/*
 * Checks how the game reads its command line and its test scripts, at two levels. The parser tests
 * call the parse functions directly, compare the fields of a good result, and match part of the
 * error text of a bad one. The others start the real binary through a shell and judge it by exit
 * status and printed output. Where such a run needs a script, it is first written into the test's
 * own temporary folder, which also holds the run's data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/cli.h"
#include "app/script.h"
#include "support/binary_run.h"
#include "support/log_line.h"
#include "support/temp_dir.h"

namespace {

using olv::ScriptCommand;
using V = ScriptCommand::Verb;

TEST(CommandLine, ParsesEveryOption) {
  std::string err;
  auto cl = olv::parseCommandLine(
      {"--data-dir", "/tmp/x", "--headless", "--script", "-", "--seed", "42", "--clock",
       "1798000000", "--region", "VN", "--device-id", "abc", "--size", "800x600"},
      err);
  // ASSERT rather than EXPECT, because the lines below dereference the result, and a failed parse
  // leaves nothing to dereference.
  ASSERT_TRUE(cl) << err;
  EXPECT_EQ(cl->dataDir, "/tmp/x");
  EXPECT_TRUE(cl->headless);
  // A lone dash is accepted as the value of --script, not taken for the start of another option.
  EXPECT_EQ(cl->script, "-");
  EXPECT_EQ(*cl->seed, 42u);
  EXPECT_EQ(*cl->clockSeconds, 1798000000);
  // The region is given as VN and comes out in lower case, so code that reads this field compares
  // against lower-case codes.
  EXPECT_EQ(cl->region, "vn");
  EXPECT_EQ(cl->deviceId, "abc");
  EXPECT_EQ(cl->width, 800);
  EXPECT_EQ(cl->height, 600);
  // The first and last second of the years a clock may be set to.
  for (const char* edge : {"946684800", "253402300799"})
    EXPECT_TRUE(olv::parseCommandLine({"--clock", edge}, err)) << err;
}

TEST(CommandLine, StoreCommands) {
  std::string err;
  // Here the option comes before the store words and in the next call after them; both orders must
  // give the same data folder.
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
  // The last word is turned into a number, so "3" arrives as the integer 3. The table of errors
  // below has "2x" refused, so trailing letters are not dropped.
  EXPECT_EQ(cl->backupIndex, 3);
}

TEST(CommandLine, AValueMayBeJoinedWithAnEqualsSign) {
  std::string err;
  // Joined and separate values are mixed on purpose: --script still takes the next word, and the
  // flag --verbose after it takes none.
  auto cl = olv::parseCommandLine({"--data-dir=/tmp/a=b", "--size=1920x1080", "--seed=42",
                                   "--region=DE", "--script", "-", "--verbose", "--ads=fail"},
                                  err);
  ASSERT_TRUE(cl) << err;
  EXPECT_EQ(cl->dataDir, "/tmp/a=b");  // only the first '=' splits
  EXPECT_EQ(cl->width, 1920);
  EXPECT_EQ(cl->height, 1080);
  EXPECT_EQ(*cl->seed, 42u);
  EXPECT_EQ(cl->region, "de");
  EXPECT_EQ(cl->script, "-");
  EXPECT_TRUE(cl->verbose);
  EXPECT_EQ(cl->adsFill, "fail");
  // The largest screens still fit.
  EXPECT_TRUE(olv::parseCommandLine({"--size", "7680x4320"}, err)) << err;
}

// Through the binary: a command line that cannot be used exits 2 with the reason; a failure of
// the work itself exits 1.
TEST(CommandLine, UsageErrorsExitTwo) {
  // One folder serves twice, as the data folder of every run and as the path wrongly given as a
  // script, which must be refused as a folder.
  olvtest::TempDir dir;
  const std::string bin = std::string(OLV_BINARY) + " --data-dir " + dir.path();
  struct Case {
    std::string args;
    int status;
    std::string says;
  } cases[] = {
      {"--frobnicate", 2, "unknown option '--frobnicate'"},
      {"--size 16384x16384 --headless", 2, "larger than any screen"},
      {"--headless --script " + dir.path(), 2, "is a folder, not a script file"},
      {"--headless --script=" + dir.path() + "/", 2, "is a folder, not a script file"},
      {"--headless --script " + dir.path() + "/missing.olv", 1, "cannot read the script"},
      {"store import " + dir.path() + "/missing.json", 1, ""},
      {"--version", 0, "olvarin "},
  };
  for (const auto& c : cases) {
    // Standard error is merged into the captured output, so the reason is found whichever stream
    // the binary prints it on.
    const auto r = olvtest::runShell(bin + " " + c.args + " 2>&1");
    EXPECT_EQ(r.status, c.status) << c.args << ": " << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << ": " << r.output;
  }
}

// A normal windowed start says only what happened, one line an event with its time and level:
// no debug chatter, no ALSA library noise when the machine has no sound card, no build paths.
TEST(CommandLine, ANormalStartLogsOnlyEventsWithTimeAndLevel) {
  olvtest::TempDir dir;
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // script before the binary opens it. A named stream would still hold the text in its buffer
  // during the run.
  std::ofstream(dir.path() + "/s.olv") << "wait 5\nexpect-visible Farm\napp quit\n";
  // Dropping an inherited SDL_AUDIODRIVER leaves the choice of sound driver to SDL, as on a
  // player's machine, so that noise from a missing sound card can show up here. Video is drawn
  // offscreen in software, so the test needs no display.
  const std::string run = std::string(
                              "env -u SDL_AUDIODRIVER SDL_VIDEODRIVER=offscreen "
                              "SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 ") +
                          OLV_BINARY + " --data-dir " + dir.path() + "/data --clock 1798000000" +
                          " --script " + dir.path() + "/s.olv";
  const auto r = olvtest::runShell(run + " 2>&1");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string sourceRoot = std::filesystem::path(OLV_TEST_DIR).parent_path().string();
  std::istringstream in(r.output);
  int lines = 0;
  for (std::string l; std::getline(in, l); ++lines) {
    std::string level, message;
    // Text that a library writes straight to standard error lands in the same output, and it fails
    // here because it lacks the time and level of a log line.
    EXPECT_TRUE(olvtest::splitLogLine(l, level, message)) << l;
    EXPECT_EQ(level, "info") << l;
    EXPECT_EQ(l.find(sourceRoot), std::string::npos) << "a build-tree path: " << l;
  }
  // Guards the loop above, which would pass without checking anything if the run printed nothing.
  // At least three lines are required.
  EXPECT_GT(lines, 2);
  // With --verbose the rest is there, marked as debug.
  const auto v = olvtest::runShell(run + " --verbose 2>&1");
  EXPECT_NE(v.output.find(" debug olvarin: data from "), std::string::npos) << v.output;
}

// The windowed game holds the screensaver off only while a full-screen ad plays.
TEST(CommandLine, TheScreensaverIsHeldOffOnlyWhileAnAdPlays) {
  olvtest::TempDir dir;
  // The script opens the coin shop, starts the ad, and looks for its countdown before closing it,
  // so the log is known to cover a whole ad from start to end.
  std::ofstream(dir.path() + "/s.olv")
      << "wait 5\ntap btnSkip\nwait 2\ntap btnShopCoin\ntap UIShopCoin/panel/bg/btnWatch\n"
         "wait 1\nexpect-visible HouseAd/card/countdown\nad close\nwait 2\nexpect-hidden HouseAd\n"
         "app quit\n";
  const auto r = olvtest::runShell(
      std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
                  "SDL_FRAMEBUFFER_ACCELERATION=0 ") +
      OLV_BINARY + " --data-dir " + dir.path() + "/data --clock 1798000000 --ads loaded" +
      " --consent accept --verbose --script " + dir.path() + "/s.olv 2>&1");
  ASSERT_EQ(r.status, 0) << r.output;
  // The positions of the messages in the output stand for their order in time, which the
  // comparisons below rely on.
  const size_t held = r.output.find("the screensaver is held off while the ad plays");
  const size_t freed = r.output.find("the screensaver may start again");
  ASSERT_NE(held, std::string::npos) << r.output;
  ASSERT_NE(freed, std::string::npos) << r.output;
  EXPECT_LT(held, freed);
  // This also fails if the farm frame was never logged: find then returns npos, the largest
  // size_t, which is not less than held.
  EXPECT_LT(r.output.find("first farm frame"), held) << "held off before any ad";
  // Starting one character past the first match skips that match, so a hit here can only be a
  // second hold.
  EXPECT_EQ(r.output.find("the screensaver is held off", held + 1), std::string::npos)
      << "held off twice";
}

TEST(CommandLine, ErrorsAreOneLineNamingTheProblem) {
  // Several rows sit right at a limit. 8192x8192 keeps each side within 8192 but makes 67,108,864
  // pixels, over the 33 million allowed, while 7680x4320 with 33,177,600 is accepted above. The
  // clock values 946684799 and 253402300800 lie one second outside the two edges accepted in the
  // first test.
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  } cases[] = {
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-3"}, "--seed"},
      {{"--size", "800"}, "--size 800 wants WIDTHxHEIGHT"},
      // A size that cannot be right is refused with why (16384 squared took 2.2 GB).
      {{"--size", "16384x16384"}, "is larger than any screen: at most 8192 pixels a side"},
      {{"--size=8192x8192"}, "and 33 million pixels"},
      {{"--size", "20x600"}, "is too small: each side needs at least 64 pixels"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--seed="}, "--seed wants a non-negative integer, got ''"},
      {{"--region", "vnm"}, "--region"},
      {{"--clock", "soon"}, "--clock"},
      // Seconds times 1000 must not overflow, and the copies' names hold four-digit years.
      {{"--clock", "9223372036854775"}, "years 2000 to 9999"},
      {{"--clock", "253402300800"}, "years 2000 to 9999"},
      {{"--clock", "946684799"}, "years 2000 to 9999"},
      // The farm is stored under the device id: never in the place of one of the game's keys.
      {{"--device-id", "music"}, "--device-id 'music' is a store key the game keeps its own"},
      {{"--device-id", "mus"}, "(save and load)"},
      {{"--device-id", "FirstRun"}, "store key"},
      {{"--device-id", "dh3"}, "(order board)"},
      {{"--device-id", "damoodatx"}, "(land parcel)"},
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"store", "list", "x"}, "unknown store command"},
      {{"store", "export"}, "store wants"},
      {{"store"}, "store wants"},
      {{"store", "restore", "2x"}, "store restore wants the number of a copy"},
  };
  for (const auto& c : cases) {
    std::string err;
    EXPECT_FALSE(olv::parseCommandLine(c.args, err));
    // Only a part of the message is matched, so wording around it may change freely; the part
    // listed in the table may not.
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
      "drag-to \"MoRong (6)\"\n"
      "expect-uncovered btnBuyUsd/txtBuyUsd BanTay\n",
      err);
  ASSERT_TRUE(s) << err;
  // The script has sixteen lines but gives fifteen commands, since the comment line yields none.
  // The indexes below count commands, not lines.
  ASSERT_EQ(s->size(), 15u);
  EXPECT_EQ((*s)[0].verb, V::Wait);
  EXPECT_DOUBLE_EQ((*s)[0].number, 4.5);
  EXPECT_EQ((*s)[0].line, 2);
  EXPECT_EQ((*s)[2].verb, V::Clock);
  EXPECT_DOUBLE_EQ((*s)[2].number, 3600);
  // With a single argument the path runs to the end of the line, so its spaces need no quotes.
  EXPECT_EQ((*s)[3].path, "Nhiem vu 0/btnCollect");
  // The quotes only group the words and are not part of the stored path.
  EXPECT_EQ((*s)[4].path, "OCayRung (10)");
  EXPECT_DOUBLE_EQ((*s)[5].number2, -2);
  EXPECT_EQ((*s)[7].path, "HUD/txtExp");
  EXPECT_EQ((*s)[7].text, "0/30");
  EXPECT_EQ((*s)[8].path, "Nhiem vu 0/txt");
  // Inside quotes a # is plain text, whereas the unquoted one after "frames 10" starts a comment.
  // Quotes also separate the two arguments when the path itself has a space.
  EXPECT_EQ((*s)[8].text, "Plant # wheat");
  // The path field is shared between verbs: here it holds the item kind, and for a screenshot the
  // output file.
  EXPECT_EQ((*s)[9].path, "Usd");
  EXPECT_DOUBLE_EQ((*s)[9].number, 800);
  EXPECT_EQ((*s)[12].path, "out/farm start.png");
  EXPECT_EQ((*s)[13].verb, V::DragTo);
  EXPECT_EQ((*s)[13].path, "MoRong (6)");
  EXPECT_EQ((*s)[14].verb, V::ExpectUncovered);
  EXPECT_EQ((*s)[14].path, "btnBuyUsd/txtBuyUsd");
  // For this verb the text field holds the second argument, the object that must not cover the
  // first.
  EXPECT_EQ((*s)[14].text, "BanTay");

  auto back = olv::parseScript("clock -86400\n", err);  // the device clock set back a day
  ASSERT_TRUE(back) << err;
  // The sign stays in the number, so moving the clock back needs no verb of its own.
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
      {"expect-uncovered txtUSD\n", "wants PATH BY"},
      {"release now\n", "takes no argument"},
      {"key-hold d\n", "the seconds it is held"},
      {"key-hold right-click 1\n", "wants a key"},
      {"scroll 1\n", "wants DX DY"},
      {"wheel 0.5\n", "whole number of notches"},
      {"pinch 0\n", "zoom factor from 0.1 to 10"},
      {"pad\n", "wants connect"},
      {"pad button x\n", "wants connect"},
      {"pad stick middle 0 0 1\n", "wants connect"},
      {"pad stick left 2 0 1\n", "from -1 to 1"},
      {"pad trigger right -0.5 1\n", "from 0 to 1"},
      {"expect-hovered\n", "wants a PATH"},
  };
  for (const auto& c : cases) {
    // A fresh string for each row, so a message left by an earlier row cannot satisfy this one.
    std::string err;
    EXPECT_FALSE(olv::parseScript(c.text, err)) << c.text;
    EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
  }
}

}  // namespace
