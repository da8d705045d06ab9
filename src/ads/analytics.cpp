/*
 * Logs the outcome of the analytics SDK's dependency check, and separately sets the player's
 * tracking flag once a player is loaded. Both classes publish their first live instance through a
 * static pointer; a later one only marks itself duplicate.
 */
#include "ads/analytics.h"

#include "base/log.h"
#include "host/services.h"
#include "state/game_data.h"

namespace olv {

QenFireBase* QenFireBase::mIns = nullptr;

QenFireBase::QenFireBase() {
  if (mIns) {
    duplicate_ = true;
    return;
  }
  mIns = this;
}

QenFireBase::~QenFireBase() {
  *alive_ = false;
  // A dying duplicate must leave the first instance's pointer in place.
  if (mIns == this) mIns = nullptr;
}

void QenFireBase::mmmInit() {
  host::AnalyticsSdk* sdk = host::services().analytics;
  if (!sdk) return;
  // The callback holds only this weak flag, never `this`, so an answer arriving after destruction
  // is dropped.
  std::weak_ptr<bool> alive = alive_;
  sdk->checkAndFixDependencies([alive](const std::string& status) {
    if (alive.expired() || !*alive.lock()) return;
    base::logDebug("QenFirebase Init ----- dependencyStatus " + status);
    try {
      if (status != "Available")
        base::logLine("Could not resolve all Firebase dependencies: " + status);
      else
        base::logDebug("QenFirebase Init Success App 0000 ");
    } catch (const std::exception& e) {
      base::logWarning(std::string("QenFirebase Init Error Exception: ") + e.what());
    }
    base::logDebug("QenFirebase Init ----- End ");
  });
}

RequestTracking* RequestTracking::Instance = nullptr;

RequestTracking::RequestTracking() {
  if (Instance) {
    duplicate_ = true;
    return;
  }
  Instance = this;
}

RequestTracking::~RequestTracking() {
  stopAllRoutines();
  if (Instance == this) Instance = nullptr;
}

void RequestTracking::start() {
  if (duplicate_) return;
  mmmRequest();
  mmmRequest();
}

void RequestTracking::mmmRequest() { startRoutine(request()); }

// Polls once a second until a player exists.
eng::Routine RequestTracking::request() {
  while (!GameData::mPlayer()) co_await eng::wait(1.0);
  if (!GameData::mPlayer()->isTrackingIosRequest) co_return;
  co_await eng::nextFrame();
  // Fetched again because the player may have gone during the frame's wait.
  if (PlayerInfo* p = GameData::mPlayer()) p->isTrackingIos = true;
}

}  // namespace olv
