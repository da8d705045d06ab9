#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "ads/ad_services.h"
#include "ads/ad_settings.h"
#include "ads/register.h"
#include "app/ads_wiring.h"
#include "app/content_check.h"
#include "app/service_behaviours.h"
#include "base/log.h"
#include "buildings/register.h"
#include "content/game_content.h"
#include "core/app_state.h"
#include "core/assets.h"
#include "core/effects.h"
#include "core/localization.h"
#include "core/version.h"
#include "engagement/notifications_manager.h"
#include "engagement/rate.h"
#include "engagement/register.h"
#include "farm/register.h"
#include "host/app_config.h"
#include "host/key_bindings.h"
#include "host/notification_file.h"
#include "host/sdl/headless_platform.h"
#include "host/sdl/sdl_key_bindings.h"
#include "host/sdl/sdl_link_opener.h"
#include "host/sdl/sdl_platform.h"
#include "host/services.h"
#include "host/store_review.h"
#include "host/termination.h"
#include "missions/register.h"
#include "model/statistics.h"
#include "orders/register.h"
#include "state/game_data.h"
#include "storage/register.h"
#include "ui/animations.h"
#include "ui/interface_scale.h"
#include "ui/register.h"
#include "world/manager.h"
#include "world/register.h"
#include "world/tutorial.h"

namespace olv {
namespace {

// Every folder registers its own behaviours; the app only calls them, lowest layer first.
void registerBehaviours() {
  // The registry is process-wide and is not owned by GameApp. init fills it before it validates or
  // instantiates any template.
  auto& r = eng::BehaviourRegistry::global();
  registerCoreBehaviours(r);
  r.addOnce<QenUILanguageBehaviour>("QenUILanguage");
  ui::registerFarmAnimations();
  registerUiBehaviours(r);
  registerWorldBehaviours(r);
  registerBuildingBehaviours(r);
  registerStorageBehaviours(r);
  registerFarmBehaviours(r);
  registerOrderBehaviours(r);
  registerMissionBehaviours(r);
  registerEngagementBehaviours(r);
  registerAdsBehaviours(r);
  wireAdSeams();
}

// Instantiates a scene's template under its root; a broken template is a start-up error.
void buildFromTemplate(eng::Scene& scene, const std::string& id) {
  // Without a template library the scene simply stays empty. Repeated calls for one scene add
  // their trees side by side under the same root.
  if (auto* lib = templates()) scene.root().addChild(lib->instantiate(id));
}

}  // namespace

GameApp::GameApp(CommandLine options) : options_(std::move(options)) {}

GameApp::~GameApp() {
  // The engine goes first: its behaviours still reach the services while they are destroyed.
  engine_.reset();
  setTemplates(nullptr);
  setContent(nullptr);
  eng::Scheduler::setCurrent(nullptr);
  scheduler_.reset();
  host::services() = host::Services{};
  host::setNotifications(nullptr);
  host::setStoreReview(nullptr);
  host::setLinkOpener(nullptr);
  host::setKeyBindings(nullptr);
}

bool GameApp::init(std::string& error) {
  GameData::isTest = options_.testPanel;
  dataDir_ = options_.dataDir.empty() ? host::defaultDataDir() : options_.dataDir;
  if (!host::ensureDir(dataDir_, error)) return false;
  // One game per data folder: a second one leaves before it writes anything there, the log
  // included. A game that is just quitting (its last save) is given a moment.
  lock_ = std::make_unique<host::DataLock>(dataDir_);
  const host::DataLock::State lock = lock_->take(kLockWaitSeconds, error);
  if (lock == host::DataLock::State::Busy || lock == host::DataLock::State::Failed) {
    refuseSecondGame(error);
    return false;
  }
  // A farm's own folder (--data-dir) keeps everything together; the per-user game puts its
  // window in the config folder and its log in the state folder, as the XDG rules ask.
  configDir_ = options_.dataDir.empty() ? host::defaultConfigDir() : dataDir_;
  std::string logDir = options_.dataDir.empty() ? host::defaultStateDir() : dataDir_;
  std::string dirError;
  if (!host::ensureDir(configDir_, dirError)) configDir_ = dataDir_;
  if (!host::ensureDir(logDir, dirError)) logDir = dataDir_;
  base::logToFile(logDir + "/olvarin.log");
  base::logLine("olvarin " + std::string(gameVersion()) + " starts, the farm in " + dataDir_);
  base::logDebug("olvarin: data from " + assetDir() + " and " + buildAssetDir());

  if (options_.headless || options_.clockSeconds) {
    const int64_t startMs =
        options_.clockSeconds ? *options_.clockSeconds * 1000 : host::SystemClock().utcNowMs();
    virtualClock_ =
        std::make_unique<host::VirtualClock>(startMs, host::SystemClock().localOffsetSeconds());
  } else {
    systemClock_ = std::make_unique<host::SystemClock>();
  }
  try {
    // A damaged store is kept aside and the game starts on a new one; the farm then offers
    // the newest copy.
    std::string setAside;
    const int64_t nowMs = virtualClock_ ? virtualClock_->utcNowMs() : systemClock_->utcNowMs();
    store_ = host::openStoreSettingAsideDamage(dataDir_ + "/store.sqlite", nowMs, setAside);
    if (!setAside.empty()) GameData::noteDamagedStore(setAside);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  // Should the lock file be removed and another game take the folder, nothing more is written.
  store_->setWriteGuard([lock = lock_.get()] { return lock->stillHeld(); });
  device_ = std::make_unique<host::DesktopDevice>(dataDir_, host::kPackageId);
  if (!options_.deviceId.empty()) device_->overrideUniqueId(options_.deviceId);
  if (!options_.region.empty()) device_->overrideRegion(options_.region);
  device_->setScreenSize({options_.width, options_.height});
  random_ = options_.seed ? std::make_unique<base::Random>(*options_.seed)
                          : std::make_unique<base::Random>();

  auto& s = host::services();
  s.clock = virtualClock_ ? static_cast<host::Clock*>(virtualClock_.get()) : systemClock_.get();
  s.store = store_.get();
  s.device = device_.get();
  s.random = random_.get();
  s.dataDir = dataDir_;
  // A desktop keeps reminders in a listable file and has no in-app review; headless runs never
  // hand a link to the desktop.
  notifications_ =
      std::make_unique<host::FileNotifications>(dataDir_ + "/" + host::kNotificationFile);
  // Headless runs are tests and tools: they never reach the desktop's notifications.
  if (!options_.headless) notifier_ = host::makeSessionBusNotifier("Olvarin", "com.olvarin.farm");
  review_ = std::make_unique<host::NoStoreReview>();
  if (options_.headless)
    links_ = std::make_unique<host::LoggingLinkOpener>();
  else
    links_ = std::make_unique<host::sdl::SdlLinkOpener>();
  host::setNotifications(notifications_.get());
  host::setStoreReview(review_.get());
  host::setLinkOpener(links_.get());
  // The keys start as their defaults; the keys dialog applies the player's kept ones.
  host::sdl::sdlKeyBindings().resetAll();
  host::setKeyBindings(&host::sdl::sdlKeyBindings());
  if (!createAdServices(error)) return false;

  host::sdl::RendererConfig rc;
  rc.assetRoots = {buildAssetDir(), assetDir()};
  try {
    if (options_.headless) {
      headless_ =
          std::make_unique<host::sdl::HeadlessPlatform>(options_.width, options_.height, rc);
    } else {
      host::sdl::WindowConfig wc;
      wc.width = options_.width;
      wc.height = options_.height;
      // The window opens as it was left, unless a size was asked for.
      // (A window file left in the data folder by an older version is read once.)
      std::string windowFile = configDir_ + "/" + host::sdl::kWindowFile;
      std::error_code ec;
      if (!std::filesystem::exists(windowFile, ec) &&
          std::filesystem::exists(dataDir_ + "/" + host::sdl::kWindowFile, ec))
        windowFile = dataDir_ + "/" + host::sdl::kWindowFile;
      const host::sdl::WindowPlacement last = host::sdl::readWindowPlacement(windowFile);
      if (!options_.sizeGiven) {
        wc.width = last.width;
        wc.height = last.height;
        wc.maximized = last.maximized;
        wc.fullscreen = last.fullscreen;
      }
      wc.x = last.x;
      wc.y = last.y;
      wc.iconFile = buildAssetDir() + "/icon.png";
      window_ = std::make_unique<host::sdl::SdlPlatform>(wc, rc);
      // The game asks to keep the screen awake for as long as it runs, as a phone game does; a
      // desktop's screensaver is blocked only while an ad with its countdown plays (step).
      window_->setScreensaverBlocked(false);
    }
  } catch (const std::exception& e) {
    error = std::string("olvarin: cannot start the display: ") + e.what();
    return false;
  }

  // Broken content stops start-up with one message naming file, row and field.
  try {
    catalog_ = std::make_unique<Catalog>(loadCheckedCatalog(assetDir()));
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  setContent(catalog_.get());
  UIRate::storePage = readStorePageAddress(assetDir() + "/config/store.json");
  QenLanguage::mmmSetHost(LanguageHost{
      [] { return GameData::isPlayerLoads && GameData::mPlayer() != nullptr; },
      [] { return GameData::mPlayer() ? GameData::mPlayer()->mLanguage : std::string(); },
      [](const std::string& code) {
        if (PlayerInfo* p = GameData::mPlayer()) p->mLanguage = code;
      },
      // The first start's language: the device's region when one is given (a test device),
      // else the desktop's language settings.
      [region = options_.region] {
        return region.empty() ? host::languageFromEnvironment() : region;
      },
      languageFileReader(assetDir())});

  scheduler_ = std::make_unique<eng::Scheduler>();
  eng::Scheduler::setCurrent(scheduler_.get());
  templates_ = std::make_unique<eng::TemplateLibrary>(assetDir() + "/templates");
  const auto spriteIds = readIdList(assetDir() + "/sprite-ids.txt");
  templates_->setKnownTextures(spriteIds
                                   ? std::set<std::string>(spriteIds->begin(), spriteIds->end())
                                   : std::set<std::string>());
  setTemplates(templates_.get());
  registerBehaviours();
  // The time played rides with every save.
  GameData::onSaving() = [] { model::stats::flush(); };
  // Broken templates stop start-up with a message naming the file and node.
  auto problems = templates_->validateAll();
  if (!problems.empty()) {
    error = problems.front();
    return false;
  }

  engine_ = std::make_unique<eng::Engine>(renderer(), &audio());
  engine_->clearColor = {74, 128, 60, 255};
  // Headless runs draw only for screenshots; the window skips frames where nothing changed.
  engine_->setRenderEnabled(!options_.headless);
  engine_->setSkipUnchangedFrames(true);
  registerScenes();
  createServices();
  host::installTerminationHandlers();
  try {
    engine_->loadSceneNow(kSceneLoading);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

// Valid only once init has created a platform. Exactly one of the two exists after that, and
// without a headless one the window is used unchecked.
eng::RenderBackend& GameApp::renderer() {
  if (headless_) return headless_->renderer();
  return window_->renderer();
}

eng::AudioBackend& GameApp::audio() {
  if (headless_) return headless_->audio();
  return window_->audio();
}

void GameApp::registerScenes() {
  engine_->scenes().add(kSceneLoading, "Loading", [](eng::Scene& scene) {
    setActiveSceneIndex(kSceneLoading);
    ui::applyInterfaceScale();
    buildFromTemplate(scene, "scenes/loading");
  });
  engine_->scenes().add(kSceneFarm, "Farm", [](eng::Scene& scene) {
    setActiveSceneIndex(kSceneFarm);
    // The store may have changed under the loading screen (a restore): its own size, and no
    // totals of the farm it replaced.
    ui::applyInterfaceScale();
    model::stats::resetPending();
    buildFromTemplate(scene, "scenes/farm");
    // The building dialogs draw above the HUD.
    buildFromTemplate(scene, "dialogs/farm_dialogs");
    buildFromTemplate(scene, "dialogs/engagement");
    if (auto* e = eng::Engine::current()) {
      // The farm, its town and the river stay in view; start over the main house and the
      // front of the farm.
      auto& cam = e->camera();
      cam.setZoomLimits(3.5f, 11.0f);
      cam.setBounds({-34.0f, 8.0f, 68.0f, 46.0f});
      cam.setOrthoSize(7.0f);
      cam.setPosition({0.0f, 23.5f});
    }
  });
}

void GameApp::createServices() {
  // Order matters: the document is read before the clock waits for its hand-over.
  eng::Node* services = engine_->persistentRoot().createChild("Services");
  services->add<GameDataService>();
  services->add<QenSystemService>();
  services->add<QenLanguageService>();
  services->add<NotificationsManager>();
  services->add<AdsServices>();
  // The tooltip, the controller's pointer and the keys dialog draw above every scene.
  engine_->persistentRoot().addChild(templates_->instantiate("hud/hands"));
}

// Builds the ad network, consent and analytics, and publishes them in the services struct. It
// needs dataDir_ to be set, and returns false with a message when an option or variable has an
// unknown value.
bool GameApp::createAdServices(std::string& error) {
  adSettings() = loadAdSettings();
  // The command line wins over the environment, and the environment over the fallback. A variable
  // that is set but empty counts as unset, so an empty OLV_ADS still gives "loaded".
  auto pick = [](const std::string& option, const char* env, const std::string& fallback) {
    if (!option.empty()) return option;
    const char* e = std::getenv(env);
    return e && *e ? std::string(e) : fallback;
  };
  host::HouseFill fill{};
  const std::string fillText = pick(options_.adsFill, "OLV_ADS", "loaded");
  if (!host::parseHouseFill(fillText, fill)) {
    error = "olvarin: OLV_ADS wants loaded, fail or nofill, got '" + fillText + "'";
    return false;
  }
  host::ConsentMode consent{};
  // A headless run accepts by default, because nobody is there to answer the question a windowed
  // run asks.
  const std::string consentText =
      pick(options_.adsConsent, "OLV_CONSENT", options_.headless ? "accept" : "ask");
  if (!host::parseConsentMode(consentText, consent)) {
    error = "olvarin: OLV_CONSENT wants ask, accept or decline, got '" + consentText + "'";
    return false;
  }
  // The three services below keep using this queue, which step pumps. It is declared before them
  // in the class and so is destroyed after them; keep that order.
  hostCalls_ = std::make_unique<host::DeferredCalls>();
  auto& s = host::services();
  // The house network is the only one a desktop has.
  if (adSettings().network != "house")
    base::logLine("settings.json: ads.network '" + adSettings().network +
                  "' is not served here, house ads are used");
  host::HouseAdTiming timing;
  timing.rewardedSeconds = adSettings().houseRewardedSeconds;
  timing.interstitialCloseAfter = adSettings().houseInterstitialCloseAfter;
  houseAds_ = std::make_unique<host::HouseAdNetwork>(*hostCalls_, fill, timing);
  houseConsent_ = std::make_unique<host::HouseConsent>(*hostCalls_, dataDir_, consent);
  analytics_ = std::make_unique<host::OfflineAnalytics>(*hostCalls_);
  s.ads = houseAds_.get();
  s.consent = houseConsent_.get();
  s.analytics = analytics_.get();
  return true;
}

void GameApp::refuseSecondGame(const std::string& why) const {
  if (options_.headless) return;  // the line on stderr says it
  // The player's language is in the farm this game may not read: the device's region picks it.
  std::string code = options_.region.empty() ? host::regionFromEnvironment() : options_.region;
  if (!isLanguageCode(code)) code = "en";
  std::map<std::string, std::string> texts;
  if (auto text = languageFileReader(assetDir())("lg/" + code)) parseLanguageText(*text, texts);
  auto it = texts.find(languageKey("secondgame"));
  const std::string message = it != texts.end() ? it->second : why;
  // Without a display to show it on, the line on stderr is all there is.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Olvarin", message.c_str(), nullptr);
}

// Also answers false before init has built the engine.
bool GameApp::quitRequested() const { return engine_ && engine_->quitRequested(); }

void GameApp::rememberWindow() {
  if (!window_) return;
  std::string error;
  if (!host::sdl::writeWindowPlacement(configDir_ + "/" + host::sdl::kWindowFile,
                                       window_->placement(), error))
    base::logWarning("olvarin: the window's place was not kept: " + error);
}

bool GameApp::step(double dt) {
  if (window_) {
    std::vector<eng::HostEvent> events;
    window_->pollEvents(events);
    for (const auto& e : events) {
      // A minimised game may be closed from outside without a word: keep its place now.
      if (e.type == eng::HostEvent::Type::Pause) rememberWindow();
      engine_->pushEvent(e);
    }
    engine_->setRenderEnabled(!window_->isMinimized());
  }
  if (virtualClock_) virtualClock_->advanceSeconds(dt);
  // A lock file removed from outside is made again at once, before a second game can start on
  // the folder (the store also asks before each commit).
  if (const auto now = std::chrono::steady_clock::now(); now >= nextLockCheck_) {
    nextLockCheck_ = now + std::chrono::seconds(1);
    lock_->stillHeld();
  }
  // The ad network's answers and its card's countdown come on the main loop, before the frame.
  if (houseAds_) houseAds_->advance(dt);
  if (hostCalls_) hostCalls_->pump(dt);
  if (window_) {
    const bool adPlaying = houseAds_ && houseAds_->showing();
    if (adPlaying != screensaverBlocked_) {
      screensaverBlocked_ = adPlaying;
      window_->setScreensaverBlocked(adPlaying);
      base::logDebug(adPlaying ? "olvarin: the screensaver is held off while the ad plays"
                               : "olvarin: the screensaver may start again");
    }
  }
  reminderCheckIn_ -= dt;
  if (reminderCheckIn_ <= 0) {
    reminderCheckIn_ = 1.0;
    deliverReminders();
  }
  const double workStart = threadCpuMs();
  const bool drew = engine_->frame(dt);
  // The start-up benchmark times the launch by this line, and reads the work of that frame
  // (the farm built and started after the loading bar) from it.
  if (drew && !farmShown_ && activeSceneIndex() == kSceneFarm) {
    farmShown_ = true;
    char line[96];
    std::snprintf(line, sizeof line, "olvarin: first farm frame, %.1f ms of work",
                  threadCpuMs() - workStart);
    base::logLine(line);
  }
  return drew;
}

bool GameApp::inBackground() const {
  if (!window_) return false;
  const Uint32 f = SDL_GetWindowFlags(window_->window());
  return window_->isMinimized() || (f & SDL_WINDOW_INPUT_FOCUS) == 0;
}

void GameApp::deliverReminders() {
  if (!notifier_ || !notifications_) return;
  const int shown = host::deliverDueReminders(*notifications_, host::clock().localNowMs(),
                                              inBackground(), *notifier_);
  if (shown > 0) base::logLine("olvarin: " + std::to_string(shown) + " reminder(s) shown");
}

bool GameApp::saveNow() { return GameData::mmmSave(); }

double GameApp::threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void GameApp::logFrameCounts(double seconds) const {
  if (!window_ || seconds <= 0) return;
  const uint64_t partial = engine_->partialFrameCount(), whole = engine_->wholeFrameCount();
  char line[200];
  std::snprintf(line, sizeof line,
                "olvarin: %llu frames drawn in %.1f s (%.1f a second), %llu of them in part, at "
                "most %zu in one second; the ground's backdrop drawn %llu times",
                static_cast<unsigned long long>(partial + whole), seconds,
                static_cast<double>(partial + whole) / seconds,
                static_cast<unsigned long long>(partial), mostInASecond_,
                static_cast<unsigned long long>(engine_->backdropDrawCount()));
  base::logLine(line);
}

int GameApp::run() {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  const auto started = last;
  const auto elapsed = [&] {
    return std::chrono::duration<double>(clock::now() - started).count();
  };
  while (!quitRequested()) {
    if (host::terminationRequested()) {
      base::logLine("olvarin: asked to end, saving");
      rememberWindow();
      logFrameCounts(elapsed());
      return saveNow() ? 0 : 1;
    }
    if (headless_) {
      step(kHeadlessFrame);
      continue;
    }
    auto now = clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    // A long stall (debugger, suspended laptop) counts as one frame, not a burst of them.
    if (dt > 0.25) dt = 0.25;
    const bool drew = step(dt);
    if (drew) {
      // The most frames presented within any one second (the display's rate caps it).
      lastSecond_.push_back(clock::now());
      while (lastSecond_.front() <= lastSecond_.back() - std::chrono::seconds(1))
        lastSecond_.pop_front();
      mostInASecond_ = std::max(mostInASecond_, lastSecond_.size());
    }
    if (!drew) window_->waitForEvents(window_->isMinimized() ? 100 : 16);
  }
  rememberWindow();
  logFrameCounts(elapsed());
  return GameData::lastSaveFailed() ? 1 : 0;
}

}  // namespace olv
