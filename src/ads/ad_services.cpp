/*
 * Builds the ad, analytics and tracking objects in awake, sets them going in start, and passes
 * frame and pause events on to the admob part until onDestroy.
 */
#include "ads/ad_services.h"

#include "core/assets.h"
#include "engine/engine.h"
#include "host/house_ads.h"
#include "host/services.h"

namespace olv {

void AdsServices::awake() {
  manager_ = std::make_unique<QenAdsManager>();
  if (manager_->isDuplicate()) {
    // With manager_ and admob_ left null, the start, update and pause calls do nothing on a
    // duplicate.
    manager_.reset();
    node()->destroy();
    return;
  }
  admob_ = std::make_unique<QenAdmob>();
  appLovin_ = std::make_unique<QenAppLovin>();
  fireBase_ = std::make_unique<QenFireBase>();
  tracking_ = std::make_unique<RequestTracking>();
  // The desktop draws its house network's consent form and cards above every scene.
  if (dynamic_cast<host::HouseAdNetwork*>(host::services().ads) ||
      dynamic_cast<host::HouseConsent*>(host::services().consent)) {
    if (auto* lib = templates())
      if (auto* e = eng::Engine::current())
        e->persistentRoot().addChild(lib->instantiate("ads/overlay"));
  }
}

void AdsServices::start() {
  if (!manager_) return;
  admob_->start();
  fireBase_->mmmInit();
  tracking_->start();
}

void AdsServices::update(double) {
  if (admob_) admob_->update();
}

void AdsServices::onApplicationPause(bool paused) {
  if (admob_) admob_->OnAppStateChanged(!paused);
}

// Takes the objects down in the reverse of the order awake made them, so the manager outlives the
// rest.
void AdsServices::onDestroy() {
  tracking_.reset();
  fireBase_.reset();
  appLovin_.reset();
  admob_.reset();
  manager_.reset();
}

}  // namespace olv
