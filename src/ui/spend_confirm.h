#pragma once
// The short question before a coin spend: the price and yes / no, in one dialog every
// coin-spend site asks through. The player chooses in the settings when it asks (the store key
// keys::kConfirmSpend: 0 never, 1 or absent from kConfirmSpendFrom coins, 2 every spend); when
// it does not, a spend happens at the tap, as always.
#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/components.h"

namespace olv {

namespace ui {
// Coin spends from this price up ask first.
inline constexpr int kConfirmSpendFrom = 10;
// When the question comes, as stored (the values are the key's: 0 and 1 were the old switch's
// off and on, so a farm kept before the third choice keeps its answer).
enum class SpendQuestion { Never = 0, FromTen = 1, Every = 2 };
// The stored choice: absent, or any value but 0 and 2 (the old switch took every other number
// for on), reads FromTen.
SpendQuestion spendQuestion();
void setSpendQuestion(SpendQuestion q);
// The choice after q in the settings' cycle: from ten, every spend, never.
SpendQuestion nextSpendQuestion(SpendQuestion q);
// Whether a spend of this many coins asks first under the stored choice.
bool spendAsks(int coins);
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
