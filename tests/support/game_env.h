#pragma once
// A small environment for game-code tests: host services (memory store, virtual clock, fixed
// device, seeded random), a fresh frame scheduler, and clean class-wide game state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "core/app_state.h"
#include "core/notice.h"
#include "core/qen_system.h"
#include "engine/routine.h"
#include "host/services.h"
#include "state/game_data.h"

namespace olvtest {

class FixedDevice final : public host::Device {
 public:
  std::string id = "device-1";
  std::string region = "us";
  host::ScreenSize screen{800, 600};
  bool keepAwake = false;
  std::string uniqueId() override { return id; }
  std::string regionCode() override { return region; }
  std::string packageId() override { return "com.olvarin.farm"; }
  std::string installerId() override { return ""; }
  host::ScreenSize screenSize() override { return screen; }
  void setKeepAwake(bool on) override { keepAwake = on; }
};

// Stand-in for the asset catalog: the hand-over only needs it to be present.
inline olv::ItemAssets* fakeAssets() {
  static int dummy;
  return reinterpret_cast<olv::ItemAssets*>(&dummy);
}

class GameEnv : public ::testing::Test {
 public:
  static constexpr int64_t kStartMs = 1798000000000;  // 2026-12-23 04:26:40 UTC

 protected:
  host::MemoryStore memory;
  host::VirtualClock clock{kStartMs};
  FixedDevice device;
  base::Random random{7};
  eng::Scheduler sched;
  std::vector<std::string> logs;
  std::vector<std::string> notices;
  int logId = 0;

  void SetUp() override {
    useStore(memory);
    auto& s = host::services();
    s.clock = &clock;
    s.device = &device;
    s.random = &random;
    eng::Scheduler::setCurrent(&sched);
    olv::QenSystem::clearClassState();
    olv::GameData::isPlayerLoads = false;
    olv::setActiveSceneIndex(olv::kSceneLoading);
    olv::setNoticeHandler([this](const std::string& k) { notices.push_back(k); });
    base::logToStderr(false);
    logId = base::logListen([this](std::string_view l, base::LogLevel) { logs.emplace_back(l); });
  }
  void TearDown() override {
    base::logUnlisten(logId);
    base::logToStderr(true);
    olv::setNoticeHandler(nullptr);
    eng::Scheduler::setCurrent(nullptr);
    olv::QenSystem::clearClassState();
    host::services() = host::Services{};
  }
  void useStore(host::KeyValueStore& s) { host::services().store = &s; }
  // Frames of 1/60 s for `seconds` of frame time.
  void run(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) sched.tick(1.0 / 60);
  }
  bool logged(const std::string& prefix) const {
    for (const auto& l : logs)
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

}  // namespace olvtest
