#pragma once
// The rewarded offers that live in this folder: the free money and free coin panels with the
// day's cap, and the video-offer dialog. Every other rewarded offer asks through
// outside().showRewardAds, which register.cpp routes to the ads manager.
#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "model/gifts.h"

namespace olv {

// Asks for a rewarded ad; any failure shows the notice "tainrpta". Exactly one of the two
// outcomes runs, later, on the main loop: the reward, or the notice.
void requestRewardedAd(std::function<void()> onFail, std::function<void()> onReward);

// Asks for an interstitial; onClosed runs once, when it is closed or none could be shown.
void requestInterstitial(std::function<void()> onClosed);

// A free-currency panel: watch a rewarded ad for a fixed amount, while the day's cap allows.
class FreeCurrencyPanel : public eng::Behaviour {
 public:
  void awake() override;
  void start() override;
  void mmmOpen();
  void mmmHidden();
  void mmmADShow();

 protected:
  virtual const char* hudButton() const = 0;
  virtual void grant() = 0;
  eng::Node* panel_ = nullptr;
};

class UIShopMoney final : public FreeCurrencyPanel {
 public:
  static constexpr int kUsd = 100;
  std::string typeName() const override { return "UIShopMoney"; }

 private:
  const char* hudButton() const override { return "btnShopMoney"; }
  void grant() override;
};

class UIShopCoin final : public FreeCurrencyPanel {
 public:
  static constexpr int kCoin = 5;
  std::string typeName() const override { return "UIShopCoin"; }

 private:
  const char* hudButton() const override { return "btnShopCoin"; }
  void grant() override;
};

// Four video offers a day (money, coins, experience, energy), each with its own count of views
// left in the store ("xem" + offer), refilled on a new day of the month ("ngay").
class DialogXemVideo final : public eng::Behaviour {
 public:
  static constexpr int kOffers = kVideoOffers;
  static constexpr int kViewsPerDay = kVideoViewsPerDay;
  static DialogXemVideo* instance;
  std::string typeName() const override { return "DialogXemVideo"; }
  void awake() override;
  void start() override;
  void onDestroy() override;

  void Open();
  void Close();
  void btnxem(int id);
  void hiendialog();
  void btnNhanqua();
  void total();

  int ma = 0;

 private:
  void refreshCounts();
};

}  // namespace olv
