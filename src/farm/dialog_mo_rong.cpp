#include "farm/dialog_mo_rong.h"

#include <climits>
#include <string_view>

#include "buildings/outside_calls.h"
#include "farm/land_rules.h"
#include "farm/mo_them_o_dat.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "state/game_data.h"
#include "state/store_keys.h"
#include "ui/spend_confirm.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {
namespace {

// Prices and counters as the store holds them; a value no purchase wrote (a string, below 0,
// past what a price or a count reaches) is kept aside and reads 0, so it neither blocks the
// land for good nor makes a later sum overflow.
int storeValue(const char* key) { return static_cast<int>(keys::readIntKey(host::store(), key)); }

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
  ui::setText(txtCoin, std::to_string(storeValue(keys::kGiamothemdatcoin)) + " " + ui::tr("Coin"));
  ui::setText(txtUSD, std::to_string(storeValue(keys::kGiamothemdatusd)) + " " + ui::tr("Usd"));
  const bool allowed = storeValue(keys::kMothemdat) < storeValue(keys::kMothemdatmax);
  ui::show(obLock, !allowed);
  if (imgIcon && imgIcon->sprite()) imgIcon->sprite()->setTexture(allowed ? iconUnLock : iconLock);
  if (!allowed)
    ui::setText(txtUnLockLV,
                ui::tr("Unlock level") + " " + std::to_string(storeValue(keys::kLevelmodat)));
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
  ui::spendCoins(storeValue(keys::kGiamothemdatcoin), [this] { buy(false); });
}

void DialogMoROng::buy(bool withUsd) {
  Manager* m = ctx::mgr();
  PlayerInfo* p = ctx::player();
  if (!m || !p || !host::services().store) return;
  host::KeyValueStore& s = host::store();
  // Read before the transaction: a value kept aside is its own write, not part of the purchase.
  const int bought = storeValue(keys::kMothemdat);
  if (bought >= storeValue(keys::kMothemdatmax)) {
    m->ThongBaoCanvas(ui::tr("notenoughlevel"));
    return;
  }
  const int usd = storeValue(keys::kGiamothemdatusd), coin = storeValue(keys::kGiamothemdatcoin);
  if (withUsd ? !p->isItemEnough(Items::Usd, usd, false, true)
              : !p->isItemEnough(Items::Coin, coin, false, true))
    return;
  MoThemODat* parcel = parcelNamed(tenOdat);
  // The parcel may have changed since the dialog opened: nothing is paid for a parcel that
  // cannot start clearing.
  if (!parcel || parcel->state() != ParcelState::Purchasable) {
    Close();
    return;
  }
  {
    // The price, the new prices, the countdown's first values and the document: one transaction.
    host::StoreBatch batch(s);
    s.setInt(keys::kMothemdat, bought + 1);
    if (withUsd)
      m->TangUsd(-usd);
    else
      m->TangCoin(-coin);
    s.setInt(keys::kGiamothemdatusd, usd + kParcelUsdStep);
    s.setInt(keys::kGiamothemdatcoin, coin + kParcelCoinStep);
    parcel->invoke("MoXayDung");
    GameData::mmmSave();
  }
  Close();
}

}  // namespace olv
