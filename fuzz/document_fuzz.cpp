// The saved document as the game reads it from the store at start-up: any text loads (a farm
// or a new player, never a crash), and what loaded saves as a document that reads back whole
// and saves the same text again.
#include <cstdint>
#include <string>
#include <variant>

#include "base/log.h"
#include "core/app_state.h"
#include "engine/routine.h"
#include "fuzz_check.h"
#include "host/clock.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "state/game_data.h"
#include "state/player_document.h"

namespace {
class FuzzDevice final : public host::Device {
 public:
  std::string uniqueId() override { return "device-1"; }
  std::string regionCode() override { return "us"; }
  std::string packageId() override { return "com.olvarin.farm"; }
  std::string installerId() override { return ""; }
  host::ScreenSize screenSize() override { return {800, 600}; }
  void setKeepAwake(bool) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static host::VirtualClock clock(1798000000000);
  static FuzzDevice device;
  static base::Random random(1);
  static const bool quiet = (base::logToStderr(false), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);

  host::MemoryStore store;
  store.setInt("FirstRun", 1);
  store.setString("mus", "device-1");
  store.setString("device-1", text);
  host::services() = host::Services{&clock, &store, &device, &random, ""};
  eng::Scheduler sched;
  eng::Scheduler::setCurrent(&sched);
  olv::setActiveSceneIndex(olv::kSceneLoading);
  {
    olv::GameData game;
    game.start();
    olv::PlayerInfo* p = olv::GameData::mPlayer();
    FUZZ_CHECK(p != nullptr);
    const std::string saved = olv::playerDocumentText(*p);
    olv::PlayerInfo again;
    std::string error;
    std::vector<std::string> problems;
    FUZZ_CHECK(olv::readPlayerDocument(saved, again, error, &problems));
    FUZZ_CHECK(problems.empty());
    FUZZ_CHECK(olv::playerDocumentText(again) == saved);
    // A text that did not load whole is kept as a backup before anything replaces it.
    olv::PlayerInfo direct;
    std::vector<std::string> directProblems;
    if (!text.empty() &&
        (!olv::readPlayerDocument(game.mStringGet(), direct, error, &directProblems) ||
         !directProblems.empty())) {
      bool backedUp = false;
      for (const auto& [k, v] : store.all())
        if (k.rfind("device-1.backup.", 0) == 0 && std::get_if<std::string>(&v) &&
            *std::get_if<std::string>(&v) == text)
          backedUp = true;
      FUZZ_CHECK(backedUp);
    }
  }
  eng::Scheduler::setCurrent(nullptr);
  host::services() = host::Services{};
  return 0;
}
