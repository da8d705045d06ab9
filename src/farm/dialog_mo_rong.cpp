#include "farm/dialog_mo_rong.h"

#include "buildings/outside_calls.h"
#include "core/notice.h"
#include "farm/land_rules.h"
#include "farm/mo_them_o_dat.h"
#include "host/services.h"
#include "model/land.h"
#include "state/player_info.h"
#include "ui/spend_confirm.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {
namespace {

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
  if (!host::services().store) return;
  const model::LandOffer o = model::landOffer();
  ui::setText(txtCoin, std::to_string(o.coin) + " " + ui::tr("Coin"));
  ui::setText(txtUSD, std::to_string(o.usd) + " " + ui::tr("Usd"));
  const bool allowed = o.open();
  ui::show(obLock, !allowed);
  if (imgIcon && imgIcon->sprite()) imgIcon->sprite()->setTexture(allowed ? iconUnLock : iconLock);
  if (!allowed)
    ui::setText(txtUnLockLV, ui::tr("Unlock level") + " " + std::to_string(o.levelForMore));
}

void DialogMoROng::Close() {
  const int step = ctx::tutorialStep();
  if (step <= 0 || step == tut::kParcelOpening) {
    for (size_t i = 0; i < 2; ++i) ui::show(node()->child(i), false);
  }
  outside().soundClick();
}

void DialogMoROng::btnusd() { buy(true); }

void DialogMoROng::btnCoin() {
  if (ctx::tutorialRuns() || !host::services().store) return;
  ui::spendCoins(model::landOffer().coin, [this] { buy(false); });
}

void DialogMoROng::buy(bool withUsd) {
  Manager* m = ctx::mgr();
  PlayerInfo* p = ctx::player();
  if (!m || !p || !host::services().store) return;
  // The rule is the model's: the price, the new prices and the count, with the parcel's own
  // start of its clearing, in one action.
  const auto done = model::buyParcel(*p, withUsd, [this] {
    // The parcel may have changed since the dialog opened: nothing is paid for a parcel that
    // cannot start clearing.
    MoThemODat* parcel = parcelNamed(tenOdat);
    if (!parcel || parcel->state() != ParcelState::Purchasable) return false;
    parcel->invoke("MoXayDung");
    return true;
  });
  if (!done) {
    if (!done.notice().empty())
      showTranslatedNotice(done.notice());
    else
      Close();
    return;
  }
  Close();
}

}  // namespace olv
