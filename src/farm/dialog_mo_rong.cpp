/*
 * Sells a land parcel from a dialog. Open remembers the parcel's name and fills in the prices;
 * both buy buttons end in buy, which looks the parcel up again, lets the model take the price and
 * starts the clearing in the same transaction. Prices and the level lock are read from
 * model::parcelTerms whenever they are needed, so the dialog keeps no copy that could go stale.
 */
#include "farm/dialog_mo_rong.h"

#include "buildings/outside_calls.h"
#include "core/notice.h"
#include "farm/land_rules.h"
#include "farm/mo_them_o_dat.h"
#include "host/services.h"
#include "model/parcels.h"
#include "model/transaction.h"
#include "ui/spend_confirm.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {
namespace {

// Null for an empty name, an unknown node or a node without a parcel; buy turns that into a
// purchase condition that is false.
MoThemODat* parcelNamed(const std::string& name) {
  eng::Node* n = name.empty() ? nullptr : ui::find(name);
  return n ? n->get<MoThemODat>() : nullptr;
}

}  // namespace

DialogMoROng* DialogMoROng::instance = nullptr;

void DialogMoROng::awake() {
  instance = this;
  txtUnLockLV = ui::label(node(), "txtUnLockLV");
  txtCoin = ui::label(node(), "txtCoin");
  txtUSD = ui::label(node(), "txtUSD");
  txtTotalCoin = ui::label(node(), "txtTotalCoin");
  txtTotalUSD = ui::label(node(), "txtTotalUSD");
  imgIcon = ui::child(node(), "imgIcon");
  obLock = ui::child(node(), "obLock");
  ui::onClick(node(), "btnUSD", [this] { btnusd(); });
  ui::onClick(node(), "btnCoin", [this] { btnCoin(); });
  ui::onClick(node(), "btnClose", [this] { Close(); });
  ui::onClick(node(), "obLock", [] {
    if (Manager* m = ctx::mgr()) m->ThongBaoCanvas(ui::tr("notenoughlevel"));
  });
  for (size_t i = 0; i < 2; ++i) ui::show(node()->child(i), false);
}

void DialogMoROng::onDestroy() {
  if (instance == this) instance = nullptr;
}

bool DialogMoROng::isOpen() const { return node()->child(1) && node()->child(1)->activeSelf(); }

void DialogMoROng::Open(const std::string& name) {
  tenOdat = name;
  for (size_t i = 0; i < 2; ++i) ui::show(node()->child(i), true);
  ui::setText(txtTotalCoin, std::to_string(ctx::amount(Items::Coin)));
  ui::setText(txtTotalUSD, std::to_string(ctx::amount(Items::Usd)));
  showDetail();
  outside().soundClick();
}

void DialogMoROng::showDetail() {
  // Without the store no terms are read, and the texts keep what they showed before.
  if (!host::services().store) return;
  const model::ParcelTerms terms = model::parcelTerms();
  ui::setText(txtCoin, std::to_string(terms.coin) + " " + ui::tr("Coin"));
  ui::setText(txtUSD, std::to_string(terms.usd) + " " + ui::tr("Usd"));
  ui::show(obLock, !terms.open());
  if (imgIcon && imgIcon->sprite())
    imgIcon->sprite()->setTexture(terms.open() ? iconUnLock : iconLock);
  if (!terms.open())
    ui::setText(txtUnLockLV, ui::tr("Unlock level") + " " + std::to_string(terms.unlockLevel));
}

void DialogMoROng::Close() {
  const int step = ctx::tutorialStep();
  // A step of 0 or less means no tutorial is running. During the tutorial the dialog closes only
  // at kParcelOpening; at other steps just the click is heard.
  if (step <= 0 || step == tut::kParcelOpening) {
    for (size_t i = 0; i < 2; ++i) ui::show(node()->child(i), false);
  }
  outside().soundClick();
}

void DialogMoROng::btnusd() { buy(true); }

void DialogMoROng::btnCoin() {
  if (ctx::tutorialRuns() || !host::services().store) return;
  // The purchase runs as the callback of the coin confirmation, so buy checks the manager, player,
  // store and parcel itself.
  ui::spendCoins(model::parcelTerms().coin, [this] { buy(false); });
}

void DialogMoROng::buy(bool withUsd) {
  Manager* m = ctx::mgr();
  PlayerInfo* p = ctx::player();
  if (!m || !p || !host::services().store) return;
  MoThemODat* parcel = parcelNamed(tenOdat);
  {
    // The purchase and the countdown's first values: one transaction, written once at its end.
    model::Transaction t;
    // The parcel may have changed since the dialog opened: nothing is paid for a parcel that
    // cannot start clearing.
    const auto done =
        model::buyParcel(*p, withUsd, parcel && parcel->state() == ParcelState::Purchasable);
    if (!done) {
      if (!done.notice().empty()) {
        showTranslatedNotice(done.notice());
        return;
      }
    } else {
      // The parcel is not tested for null here: a missing one made the purchase condition false.
      // The call stays inside the transaction's block so that payment and clearing are written
      // together.
      parcel->invoke("MoXayDung");
    }
  }
  // Reached after a purchase and after a refusal without a notice; a refusal with a notice returns
  // earlier and leaves the dialog open.
  Close();
}

}  // namespace olv
