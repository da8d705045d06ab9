#pragma once
// The long-lived ad and analytics services, on the engine's persistent root: the ads manager,
// the network adapters, the analytics start-up and the tracking request, plus the house
// network's overlay where the desktop serves its own ads.
#include <memory>

#include "ads/analytics.h"
#include "ads/qen_ads_manager.h"
#include "engine/behaviour.h"

namespace olv {

class AdsServices final : public eng::Behaviour {
 public:
  std::string typeName() const override { return "AdsServices"; }
  void awake() override;
  void start() override;
  void update(double dt) override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;

 private:
  std::unique_ptr<QenAdsManager> manager_;
  std::unique_ptr<QenAdmob> admob_;
  std::unique_ptr<QenAppLovin> appLovin_;
  std::unique_ptr<QenFireBase> fireBase_;
  std::unique_ptr<RequestTracking> tracking_;
};

}  // namespace olv
