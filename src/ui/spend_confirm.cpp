/*
 * Decides whether a coin spend runs at once or waits for a yes. spendCoins reads the stored
 * choice, then calls the spend itself or hands it to the dialog instance, which holds it until an
 * answer. Only one spend is held at a time, so opening the dialog again replaces the one before.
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

SpendQuestion spendQuestion() {
  if (!host::services().store) return SpendQuestion::FromTen;
  // Absent, or a value that is no choice of the player's: the question stays.
  switch (keys::readIntKey(keys::kConfirmSpend)) {
    case 0:
      return SpendQuestion::Never;
    case 2:
      return SpendQuestion::Every;
    default:
      return SpendQuestion::FromTen;
  }
}

void setSpendQuestion(SpendQuestion q) {
  if (!host::services().store) return;
  keys::setIntKey(keys::kConfirmSpend, static_cast<int>(q));
  host::store().flush();
}

SpendQuestion nextSpendQuestion(SpendQuestion q) {
  switch (q) {
    case SpendQuestion::FromTen:
      return SpendQuestion::Every;
    case SpendQuestion::Every:
      return SpendQuestion::Never;
    case SpendQuestion::Never:
      break;
  }
  return SpendQuestion::FromTen;
}

// Under FromTen 9 coins pass and 10 ask; under Every 1 coin asks, while 0 does not.
bool spendAsks(int coins) {
  switch (spendQuestion()) {
    case SpendQuestion::Never:
      return false;
    case SpendQuestion::Every:
      return coins > 0;
    case SpendQuestion::FromTen:
      break;
  }
  return coins >= kConfirmSpendFrom;
}

void spendCoins(int coins, std::function<void()> spend) {
  if (!spend) return;
  PlayerInfo* p = GameData::mPlayer();
  const bool ask = spendAsks(coins) && p && p->mmmItemGetAmount(Items::Coin) >= coins &&
                   DialogConfirmSpend::instance;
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
  // Only the children are hidden; the dialog's own node is left as it is.
  for (size_t i = 0; i < node()->childCount(); ++i) ui::show(node()->child(i), false);
}

void DialogConfirmSpend::onDestroy() {
  // Another dialog may have taken the slot since, and destroying this one must not clear it.
  if (instance == this) instance = nullptr;
}

void DialogConfirmSpend::Open(int coins, std::function<void()> spend) {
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

void DialogConfirmSpend::yes() {
  // Taken out first: Close drops what is pending.
  std::function<void()> spend = std::move(pending_);
  // Closing comes before the spend, so a spend that opens this dialog again keeps its new
  // question. It also empties pending_, whose state after the move is unspecified.
  Close();
  if (spend) spend();
}

}  // namespace olv
