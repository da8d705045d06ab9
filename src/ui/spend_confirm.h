#pragma once
// The short question before a coin spend: the price and yes / no, in one dialog every
// coin-spend site asks through. The player may turn it off in the settings (the store key
// keys::kConfirmSpend, on when absent); then a spend happens at the tap, as always.
#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/components.h"

namespace olv {

namespace ui {
// Coin spends from this price up ask first.
inline constexpr int kConfirmSpendFrom = 10;
// The player wants the question (on unless the key holds 0).
bool confirmSpendOn();
// Runs spend at once, or once the player said yes to the price. A small spend, the setting off,
// too few coins (the site's own notice tells) or no dialog in the scene run it at once; "no"
// drops it. spend re-checks and takes the coins itself, so what it does is what one tap did.
void spendCoins(int coins, std::function<void()> spend);
}  // namespace ui

class DialogConfirmSpend : public eng::Behaviour {
 public:
  static DialogConfirmSpend* instance;

  std::string typeName() const override { return "DialogConfirmSpend"; }
  void awake() override;
  void onDestroy() override;

  void Open(int coins, std::function<void()> spend);
  void Close();
  bool isOpen() const { return open_; }
  void yes();

 private:
  std::function<void()> pending_;
  bool open_ = false;
};

}  // namespace olv
