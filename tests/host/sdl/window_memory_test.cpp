#include "host/sdl/window_memory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/sdl/sdl_platform.h"
#include "support/binary_run.h"
#include "support/temp_dir.h"

namespace {

using host::sdl::WindowPlacement;

TEST(WindowMemory, ReadsOnlyWhatIsSoundFieldByField) {
  struct Case {
    const char* text;
    int w, h;
    std::optional<int> x, y;
    bool maximized;
  };
  const std::vector<Case> cases = {
      {R"({"width":1400,"height":900,"x":30,"y":-20,"maximized":true})", 1400, 900, 30, -20, true},
      {"", 1280, 720, {}, {}, false},
      {"not json {", 1280, 720, {}, {}, false},
      {"[1400,900]", 1280, 720, {}, {}, false},
      // Below the minimum, past the limit, not integers, half a size: the default size.
      {R"({"width":640,"height":480})", 1280, 720, {}, {}, false},
      {R"({"width":99999999999,"height":900})", 1280, 720, {}, {}, false},
      {R"({"width":1400.5,"height":900})", 1280, 720, {}, {}, false},
      {R"({"width":"1400","height":900})", 1280, 720, {}, {}, false},
      {R"({"width":1e30,"height":1e30})", 1280, 720, {}, {}, false},
      {R"({"height":900})", 1280, 720, {}, {}, false},
      // A place needs both coordinates, near enough to any desktop.
      {R"({"width":1000,"height":700,"x":5})", 1000, 700, {}, {}, false},
      {R"({"width":1000,"height":700,"x":5,"y":9999999999})", 1000, 700, {}, {}, false},
      {R"({"width":1000,"height":700,"maximized":"yes"})", 1000, 700, {}, {}, false},
  };
  for (const Case& c : cases) {
    const WindowPlacement p = host::sdl::parseWindowPlacement(c.text);
    EXPECT_EQ(p.width, c.w) << c.text;
    EXPECT_EQ(p.height, c.h) << c.text;
    EXPECT_EQ(p.x, c.x) << c.text;
    EXPECT_EQ(p.y, c.y) << c.text;
    EXPECT_EQ(p.maximized, c.maximized) << c.text;
  }
}

TEST(WindowMemory, RoundTripsThroughItsFile) {
  olvtest::TempDir dir;
  const std::string file = dir.path() + "/window.json";
  EXPECT_EQ(host::sdl::readWindowPlacement(file).width, 1280);  // no file yet
  WindowPlacement p;
  p.width = 1500;
  p.height = 820;
  p.x = -8;
  p.y = 40;
  p.maximized = true;
  p.fullscreen = true;
  std::string error;
  ASSERT_TRUE(host::sdl::writeWindowPlacement(file, p, error)) << error;
  const WindowPlacement back = host::sdl::readWindowPlacement(file);
  EXPECT_EQ(back.width, 1500);
  EXPECT_EQ(back.height, 820);
  EXPECT_EQ(back.x, -8);
  EXPECT_EQ(back.y, 40);
  EXPECT_TRUE(back.maximized);
  EXPECT_TRUE(back.fullscreen);
  EXPECT_FALSE(host::sdl::parseWindowPlacement(R"({"fullscreen":1})").fullscreen);
  // A file far larger than any window file is not read.
  std::ofstream(file) << std::string(10000, ' ') << host::sdl::formatWindowPlacement(p);
  EXPECT_EQ(host::sdl::readWindowPlacement(file).width, 1280);
}

TEST(WindowMemory, APlaceOffEveryScreenIsNotUsed) {
  const std::vector<SDL_Rect> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  struct Case {
    int x, y;
    bool on;
  };
  for (const Case& c : std::vector<Case>{{100, 100, true},
                                         {2000, 500, true},   // the second monitor
                                         {-900, 10, true},    // mostly off, title bar seen
                                         {-1270, 10, false},  // only a sliver left
                                         {500, 1070, false},  // below the bottom edge
                                         {4000, 100, false},  // a monitor now unplugged
                                         {100, -40, false}})  // title bar above the top
    EXPECT_EQ(host::sdl::placeIsOnAScreen(c.x, c.y, 1280, 720, two), c.on) << c.x << "," << c.y;
  EXPECT_FALSE(host::sdl::placeIsOnAScreen(0, 0, 1280, 720, {}));
}

TEST(WindowMemory, ASizeLargerThanEveryScreenIsShrunkToTheLargest) {
  const std::vector<SDL_Rect> two = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
  struct Case {
    int w, h, wantW, wantH;
  };
  for (const Case& c : std::vector<Case>{{1280, 720, 1280, 720},
                                         {2560, 1440, 1920, 1040},
                                         {1800, 1200, 1800, 1040},
                                         {16384, 600, 1920, 600}}) {
    const SDL_Point p = host::sdl::clampSizeToScreens(c.w, c.h, 960, 600, two);
    EXPECT_EQ(p.x, c.wantW) << c.w << "x" << c.h;
    EXPECT_EQ(p.y, c.wantH) << c.w << "x" << c.h;
  }
  // A screen smaller than the game's minimum still holds the whole window.
  const SDL_Point small = host::sdl::clampSizeToScreens(1280, 720, 960, 600, {{0, 0, 800, 560}});
  EXPECT_EQ(small.x, 800);
  EXPECT_EQ(small.y, 560);
  // No display known: the size stands.
  EXPECT_EQ(host::sdl::clampSizeToScreens(3000, 2000, 960, 600, {}).x, 3000);
}

// The windowed game (SDL's offscreen video driver) opens at the size it was left at and writes
// it back; a broken file costs only the remembered size.
TEST(WindowMemory, TheWindowedGameKeepsItsSizeAcrossRuns) {
  olvtest::TempDir dir;
  const std::string data = dir.path() + "/data";
  std::filesystem::create_directories(data);
  const std::string file = data + "/window.json";
  std::ofstream(dir.path() + "/s.olv") << "frames 3\n";
  const auto start = [&](const std::string& extra) {
    // SDL's software renderer: GL on Mesa's software rasterizer leaks inside the driver, which
    // the sanitizer build would take for ours.
    return olvtest::runShell(std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
                                         "SDL_RENDER_DRIVER=software "
                                         "SDL_FRAMEBUFFER_ACCELERATION=0 ") +
                             OLV_BINARY + " --data-dir " + data + " --clock 1798000000 " + extra +
                             " --script " + dir.path() + "/s.olv 2>&1");
  };
  std::ofstream(file) << R"({"width":1100,"height":700,"x":20,"y":30})";
  auto r = start("");
  ASSERT_EQ(r.status, 0) << r.output;
  WindowPlacement p = host::sdl::readWindowPlacement(file);
  EXPECT_EQ(p.width, 1100);
  EXPECT_EQ(p.height, 700);

  std::ofstream(file) << "\x01garbage{{";
  r = start("");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(host::sdl::readWindowPlacement(file).width, 1280);

  // Smaller than the layout fits: the window stays at the minimum.
  r = start("--size 800x500");
  ASSERT_EQ(r.status, 0) << r.output;
  p = host::sdl::readWindowPlacement(file);
  EXPECT_EQ(p.width, host::sdl::kMinWindowWidth);
  EXPECT_EQ(p.height, host::sdl::kMinWindowHeight);
}

}  // namespace
