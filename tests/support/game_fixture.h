#pragma once
// A headless game for tests: boots the real GameApp (loading screen, services, farm scene)
// into a temporary data folder with a fixed seed and device clock, and drives it by frames,
// taps on named nodes (through the script driver) and clock jumps.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "app/script.h"
#include "app/script_driver.h"
#include "base/log.h"
#include "core/app_state.h"
#include "core/qen_system.h"
#include "state/game_data.h"
#include "support/temp_dir.h"
#include "world/manager.h"

namespace olvtest {

class GameFixture : public ::testing::Test {
 public:
  static constexpr int64_t kClockSeconds = 1798000000;  // 2026-12-23 04:26:40 UTC

 protected:
  TempDir dir;
  std::unique_ptr<olv::GameApp> app;
  uint64_t seed = 7;
  int64_t clockSeconds = kClockSeconds;  // the device clock at the next boot
  bool testPanel = false;
  int width = 1280, height = 720;  // the headless surface
  std::string adsFill;             // the house ad network's answers (--ads); empty: "loaded"
  std::string adsConsent;  // its consent form (--consent); empty: accepted, as headless runs

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    base::logToStderr(false);
  }
  void TearDown() override {
    stop();
    base::logToStderr(true);
  }

  // Starts the game (again, on the same data folder) and runs it until the farm is ready.
  void boot() {
    launch();
    if (HasFatalFailure()) return;
    for (int i = 0; i < 60 * 10 && !farmReady(); ++i) frame();
    ASSERT_TRUE(farmReady()) << "the farm scene did not load";
    frames(2);  // buildings and scenery have started
  }
  // Starts the game on the loading screen, before its first frame.
  void launch() {
    stop();
    olv::QenSystem::clearClassState();
    olv::GameData::isPlayerLoads = false;
    olv::CommandLine cl;
    cl.headless = true;
    cl.dataDir = dir.path();
    cl.seed = seed;
    cl.clockSeconds = clockSeconds;
    cl.testPanel = testPanel;
    cl.width = width;
    cl.height = height;
    cl.adsFill = adsFill;
    cl.adsConsent = adsConsent;
    app = std::make_unique<olv::GameApp>(cl);
    std::string error;
    ASSERT_TRUE(app->init(error)) << error;
  }
  // A returning player past the tutorial, with money, coins, workers and levels to spare.
  void bootReturning() {
    boot();
    tap("btnSkip");
    wait(1.5);
    player().mmmItemSet(olv::Items::Usd, 50000);
    player().mmmItemSet(olv::Items::Coin, 500);
    player().mmmItemSet(olv::Items::Congnhan, 40);
    player().mmmItemSet(olv::Items::Level, 30);
  }
  // Saves and ends the game, as when the player leaves.
  void stop() {
    if (!app) return;
    app->saveNow();
    app.reset();
    olv::GameData::isTest = false;
  }

  bool farmReady() const {
    return olv::activeSceneIndex() == olv::kSceneFarm && olv::Manager::instance &&
           olv::Manager::instance->started();
  }
  olv::Manager& manager() { return *olv::Manager::instance; }
  olv::PlayerInfo& player() { return *olv::GameData::mPlayer(); }
  eng::Engine& engine() { return app->engine(); }
  int item(olv::Items kind) { return player().mmmItemGetAmount(kind); }
  // Runs fn in a child process that then ends at once, saving nothing, as a kill would: fn's
  // result as the child's exit status, or -1 when it did not exit.
  static int exitOfKilledChild(const std::function<int()>& fn) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) _exit(fn());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Units of every good in the four inventories: what the used space must count.
  int goodsHeld() {
    int n = 0;
    olv::PlayerInfo& p = player();
    for (const auto* inv :
         {&p.mBaseItemNongSan, &p.mBaseItemQua, &p.mBaseItemVatNuoi, &p.mBaseItemNhamay})
      for (const auto& node : inv->arrItemNode) n += node.mAmount;
    return n;
  }

  void frame() { app->step(olv::GameApp::kHeadlessFrame); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void wait(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }
  // The device clock jumps ahead while the game is paused, as the script's "clock +S".
  void clockAhead(double seconds) { run("clock +" + std::to_string(seconds)); }
  void tap(const std::string& path) { run("tap " + path); }
  void backKey() { run("key back"); }

  // Runs script commands (one per line); fails the test with the driver's message.
  bool run(const std::string& script) {
    std::string error;
    auto commands = olv::parseScript(script, error);
    if (!commands) {
      ADD_FAILURE() << error;
      return false;
    }
    olv::ScriptDriver driver(*app);
    if (!driver.run(*commands, error)) {
      ADD_FAILURE() << error;
      return false;
    }
    return true;
  }

  eng::Node* find(const std::string& path) { return engine().find(path); }
  bool shown(const std::string& path) {
    eng::Node* n = find(path);
    return n && engine().isShown(*n);
  }
  std::string text(const std::string& path) {
    eng::Node* n = find(path);
    auto t = n ? engine().labelText(*n) : std::nullopt;
    return t ? *t : std::string("<no label>");
  }
};

}  // namespace olvtest
