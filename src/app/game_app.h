#pragma once
// One run of the game: the host services, the platform (window or headless surface), the
// engine with its two scenes and the long-lived services.
#include <chrono>
#include <deque>
#include <memory>
#include <string>

#include "app/cli.h"
#include "base/random.h"
#include "content/catalog.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "host/clock.h"
#include "host/data_lock.h"
#include "host/desktop_device.h"
#include "host/desktop_notifications.h"
#include "host/house_ads.h"
#include "host/notifications.h"
#include "host/sqlite/sqlite_store.h"
#include "host/store_review.h"

namespace host::sdl {
class SdlPlatform;
class HeadlessPlatform;
}  // namespace host::sdl

namespace olv {

class GameApp {
 public:
  static constexpr double kHeadlessFrame = 1.0 / 60.0;
  // How long a game waits for another one on its data folder to end before it refuses to start.
  static constexpr double kLockWaitSeconds = 1;

  explicit GameApp(CommandLine options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Opens the data folder, the store, the platform and the engine; loads the loading scene.
  // On failure returns false with one line in error.
  bool init(std::string& error);

  // One frame of dt seconds: host events, the engine, and the device clock when virtual.
  // Returns whether it drew.
  bool step(double dt);
  // Plays until the player quits or the process is asked to end. Returns the exit status.
  int run();
  // Saves the farm, as when the process is asked to end; false when it did not reach the disk.
  bool saveNow();
  // Writes the window's size and place to the data folder (windowed runs only).
  void rememberWindow();

  eng::Engine& engine() { return *engine_; }
  eng::RenderBackend& renderer();
  eng::AudioBackend& audio();
  host::KeyValueStore& store() { return *store_; }
  host::VirtualClock* virtualClock() { return virtualClock_.get(); }
  // The desktop's own ad network (nullptr when another one is configured).
  host::HouseAdNetwork* houseAds() { return houseAds_.get(); }
  eng::TemplateLibrary& templates() { return *templates_; }
  bool headless() const { return options_.headless; }
  bool quitRequested() const;
  const CommandLine& options() const { return options_; }

 private:
  void registerScenes();
  void createServices();
  bool createAdServices(std::string& error);

  // Tells the player that another game holds the data folder (a message box with a window).
  void refuseSecondGame(const std::string& why) const;

  CommandLine options_;
  void deliverReminders();
  bool inBackground() const;

  std::string dataDir_;
  std::string configDir_;  // window.json: the per-user config folder, or the --data-dir folder
  // Declared before the store, so it is released after the store's final commit.
  std::unique_ptr<host::DataLock> lock_;
  std::unique_ptr<host::Clock> systemClock_;
  std::unique_ptr<host::VirtualClock> virtualClock_;
  std::unique_ptr<host::SqliteStore> store_;
  std::unique_ptr<host::DesktopDevice> device_;
  std::unique_ptr<host::FileNotifications> notifications_;
  std::unique_ptr<host::DesktopNotifier> notifier_;
  double reminderCheckIn_ = 0;  // seconds to the next look at the schedule
  bool screensaverBlocked_ = false;
  std::unique_ptr<host::StoreReview> review_;
  std::unique_ptr<host::LinkOpener> links_;
  std::unique_ptr<base::Random> random_;
  std::unique_ptr<host::DeferredCalls> hostCalls_;
  std::unique_ptr<host::HouseAdNetwork> houseAds_;
  std::unique_ptr<host::HouseConsent> houseConsent_;
  std::unique_ptr<host::OfflineAnalytics> analytics_;
  std::unique_ptr<host::sdl::SdlPlatform> window_;
  std::unique_ptr<host::sdl::HeadlessPlatform> headless_;
  std::unique_ptr<Catalog> catalog_;
  std::unique_ptr<eng::TemplateLibrary> templates_;
  std::unique_ptr<eng::Scheduler> scheduler_;
  std::unique_ptr<eng::Engine> engine_;
  // The frames the window drew over `seconds` of play, whole and in part (the idle benchmark).
  void logFrameCounts(double seconds) const;
  std::deque<std::chrono::steady_clock::time_point> lastSecond_;  // frames drawn in the last second
  size_t mostInASecond_ = 0;
  // CPU time of this thread: the work of a frame, however busy the machine.
  static double threadCpuMs();
  bool farmShown_ = false;  // the first farm frame is drawn (logged once)
  std::chrono::steady_clock::time_point nextLockCheck_{};
};

}  // namespace olv
