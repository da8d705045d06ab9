/*
 * Puts a yes/no question between a tap and a coin spend. spendCoins either runs the callback at
 * once or hands it to the dialog registered in DialogConfirmSpend::instance, which holds it until
 * yes runs it or Close drops it. awake must have run before a question can appear; until then
 * spends go straight through.
 */
#include "ui/spend_confirm.h"

#include "host/kv_store.h"
#include "host/services.h"
#include "state/game_data.h"
#include "state/store_keys.h"
#include "ui/sound.h"
#include "ui/widgets.h"

namespace olv {

namespace ui {

// With no store at all the answer is yes as well, so hasKey is not called on a missing one.
bool confirmSpendOn() {
  if (!host::services().store || !host::store().hasKey(keys::kConfirmSpend)) return true;
  return host::store().getInt(keys::kConfirmSpend) != 0;
}

// With 25 coins owned, a price of 10 asks and a price of 9 runs at once. With 5 owned, a price of
// 10 also runs at once, leaving the refusal to spend.
void spendCoins(int coins, std::function<void()> spend) {
  if (!spend) return;
  PlayerInfo* p = GameData::mPlayer();
  const bool ask = coins >= kConfirmSpendFrom && confirmSpendOn() && p &&
                   p->mmmItemGetAmount(Items::Coin) >= coins && DialogConfirmSpend::instance;
  if (!ask) {
    spend();
    return;
  }
  DialogConfirmSpend::instance->Open(coins, std::move(spend));
}

}  // namespace ui

DialogConfirmSpend* DialogConfirmSpend::instance = nullptr;

void DialogConfirmSpend::awake() {
  instance = this;
  ui::onClick(node(), "btnYes", [this] { yes(); });
  ui::onClick(node(), "btnNo", [this] { Close(); });
  ui::onClick(node(), "dim", [this] { Close(); });
  // Hides the children and leaves the dialog's own node as it is; Open shows them again.
  for (size_t i = 0; i < node()->childCount(); ++i) ui::show(node()->child(i), false);
}

// Clears the pointer only if it is still this dialog, so destroying an old one cannot unregister a
// newer one.
void DialogConfirmSpend::onDestroy() {
  if (instance == this) instance = nullptr;
}

void DialogConfirmSpend::Open(int coins, std::function<void()> spend) {
  // A second Open replaces a spend still waiting, which then never runs.
  pending_ = std::move(spend);
  open_ = true;
  ui::setLabelText(ui::child(node(), "txtPrice"), std::to_string(coins));
  for (size_t i = 0; i < node()->childCount(); ++i) ui::show(node()->child(i), true);
  ui::playSfx("click");
}

void DialogConfirmSpend::Close() {
  pending_ = nullptr;
  open_ = false;
  for (size_t i = 0; i < node()->childCount(); ++i) ui::show(node()->child(i), false);
}

// The callback runs after Close, so a spend that opens this dialog again is not wiped by it.
void DialogConfirmSpend::yes() {
  // Taken out first: Close drops what is pending.
  std::function<void()> spend = std::move(pending_);
  Close();
  if (spend) spend();
}

}  // namespace olv
