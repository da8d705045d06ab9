#include "orders/order_board.h"

#include <algorithm>

#include "base/log.h"
#include "core/formats.h"
#include "core/localization.h"
#include "core/year_clock.h"
#include "engine/animation.h"
#include "engine/components.h"
#include "engine/templates.h"
#include "host/clock.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "model/statistics.h"
#include "orders/boats.h"
#include "orders/order_rules.h"
#include "orders/truck.h"
#include "state/game_data.h"
#include "state/store_keys.h"
#include "storage/warehouse.h"
#include "ui/slot_style.h"
#include "ui/spend_confirm.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {

const char* loaiString(cat::Loai loai) {
  switch (loai) {
    case cat::Loai::nongsan:
      return kLoaiNongSan;
    case cat::Loai::cayanqua:
      return kLoaiCayLauNam;
    case cat::Loai::spvatnuoi:
      return kLoaiVatNuoi;
    case cat::Loai::spnhamay:
      return kLoaiNhaMay;
  }
  return kLoaiNongSan;
}

namespace {

host::KeyValueStore& store() { return host::store(); }
std::string dhKey(int slot) { return keys::withIndex(keys::kDhPrefix, slot); }
std::string timedhKey(int slot) { return keys::withIndex(keys::kTimedhPrefix, slot); }
std::string timethoatdhKey(int slot) { return keys::withIndex(keys::kTimethoatdhPrefix, slot); }

int localSecondsOfYear() { return secondsOfYear(host::clock().localNowMs()); }

const cat::mangDonHang* templateOf(int iddh) {
  const Catalog* c = ctx::catalog();
  if (!c || iddh < 0 || static_cast<size_t>(iddh) >= c->manager.mangDH.size()) return nullptr;
  return &c->manager.mangDH[static_cast<size_t>(iddh)];
}

BaseItem* inventoryFor(cat::Loai loai) {
  PlayerInfo* p = ctx::player();
  return p ? inventoryOf(*p, loaiString(loai)) : nullptr;
}

int held(const cat::Item& line) {
  BaseItem* inv = inventoryFor(line.loai);
  return inv ? inv->mmmItemNodeAmount(line.idItem) : 0;
}

void setScaleShown(eng::Node* n, bool on) {
  if (n) n->setScale(on ? 1.0f : 0.0f);
}

}  // namespace

// --- UIOrderItem ------------------------------------------------------------------------------

void UIOrderItem::bind() {
  if (bound_) return;
  bound_ = true;
  mImgIcon = ui::sprite(node(), "icon");
  mTextAmount = ui::child(node(), "txtAmount");
  mGO_Ticked = ui::child(node(), "tick");
  mGO_Info = ui::child(node(), "btnInfo");
  ui::onClick(node(), "btnInfo", [this] { mmmBtnInfo(); });
}

void UIOrderItem::awake() { bind(); }

void UIOrderItem::mmmInit(const std::string& sprite, const std::string& mText, bool isEnough,
                          cat::Loai loaiX, int mIDX) {
  bind();
  if (mImgIcon && !sprite.empty()) mImgIcon->setTexture(sprite);
  ui::setLabelText(mTextAmount, mText);
  ui::show(mGO_Ticked, isEnough);
  ui::show(mGO_Info, !isEnough);
  loai = loaiX;
  mID = mIDX;
}

void UIOrderItem::mmmInfoHidden(const std::string& mAmountString) {
  bind();
  if (mImgIcon) mImgIcon->setTexture("ui/icon_usd");
  ui::setLabelText(mTextAmount, mAmountString);
  ui::show(mGO_Ticked, false);
  ui::show(mGO_Info, false);
}

void UIOrderItem::mmmBtnInfo() {
  if (DialogDonHang::instance) DialogDonHang::instance->Close();
  Manager::mmmFind(loai, mID);
}

// --- DonHang ----------------------------------------------------------------------------------

void DonHang::configure(eng::TemplateArgs& args) { id = args.getInt("id", id); }

void DonHang::awake() {
  txtName = ui::child(node(), "txtName");
  txtTimeCho = ui::child(node(), "txtTimeCho");
  usd = ui::child(node(), "usd");
  coin = ui::child(node(), "coin");
  exp = ui::child(node(), "exp");
  tick = ui::child(node(), "tick");
  if (eng::Button* b = node()->button()) b->addListener([this] { chon(); });
}

const cat::mangDonHang* DonHang::order() const { return templateOf(iddh); }

void DonHang::start() {
  iddh = static_cast<int>(keys::readIntKey(store(), dhKey(id), 0, INT32_MAX));
  ganDonHang();
  DialogDonHang* d = DialogDonHang::instance;
  if (id == 0 && d) {
    d->HienDetail(iddh);
    d->selected_ = 0;
    d->iddhDachon = iddh;
  }
  checkHoanThanh();
  if (store().hasKey(timedhKey(id))) resyncWait();
  if (d) d->showReadyBadge();
}

void DonHang::resyncWait() {
  const int64_t local = host::clock().localNowMs();
  // In this run the last step's moment is known whole; a clock set back counts as no time.
  // After a restart only the stamp (no year) is known, floored by the time since the last save.
  // Any stored value ends in a wait of at most kDiscardWaitSeconds: no value here does harm.
  const int64_t left =
      stepMs_ > 0
          ? time - std::max<int64_t>(0, (local - stepMs_) / 1000)
          : static_cast<int>(store().getInt(timedhKey(id))) -
                atLeastSinceSave(secondsSince(static_cast<int>(store().getInt(timethoatdhKey(id))),
                                              secondsOfYear(local), daysOfPreviousYear(local)),
                                 GameData::secondsSinceSave());
  stepMs_ = local;
  if (left > 0) {
    checkXoa = true;
    time = static_cast<int>(std::min<int64_t>(left, kDiscardWaitSeconds));
    showFace(true);
    if (DialogDonHang* d = DialogDonHang::instance; d && d->selected_ == id)
      d->showSelectedPanel(true);
    startCountdown();
  } else {
    endWait();
  }
}

void DonHang::onApplicationPause(bool paused) {
  // The frame-timed countdown stood still while the app was away; the store knows better.
  if (!paused && checkXoa && store().hasKey(timedhKey(id))) resyncWait();
}

void DonHang::onApplicationFocus(bool focused) {
  if (focused && checkXoa && store().hasKey(timedhKey(id))) resyncWait();
}

void DonHang::onEnable() {
  language_.on([this] { mmmUITextUpdate(); });
}

void DonHang::onDisable() { language_.off(); }

void DonHang::ganDonHang() {
  if (const cat::mangDonHang* o = order())
    if (DialogDonHang* d = DialogDonHang::instance) d->showOrderFields(*o, txtName, usd, exp, coin);
}

void DonHang::mmmUITextUpdate() {
  if (const cat::mangDonHang* o = order()) ui::setTranslatedText(txtName, o->name);
}

void DonHang::checkHoanThanh() {
  DialogDonHang* d = DialogDonHang::instance;
  if (!d)
    base::logLine("Du Don Hang ----- ");
  else if (!d->iconComplete)
    base::logLine("Du Don Hang  iconComplete null ----- ");
  const cat::mangDonHang* o = order();
  if (!o) return;
  dem = 0;
  for (const cat::Item& line : o->item) {
    if (ctx::tutorialStep() >= tut::kRipePlotTapped) {
      // From the harvest that leads to the board, the tutorial's order is always fillable;
      // what it adds is stored like any good, so the used space still equals the goods held
      // (and a new farm still starts with only its 5 wheat).
      BaseItem* inv = inventoryFor(line.loai);
      const int have = inv ? inv->mmmItemNodeAmount(line.idItem) : 0;
      if (inv && have < line.soluong) {
        inv->mmmItemNodeAdd(line.idItem, line.soluong - have);
        if (Manager* m = ctx::mgr()) m->tangKho(line.soluong - have);
      }
    }
    if (held(line) >= line.soluong) ++dem;
  }
  hoanThanh = dem == static_cast<int>(o->item.size());
  ui::show(tick, hoanThanh);
  if (hoanThanh) {
    if (d && d->iconComplete) ui::show(d->iconComplete, true);
    eng::Animator* a = node()->get<eng::Animator>();
    if (!a || a->current() != "pulse" || !a->playing()) eng::playAnimation(node(), "pulse");
  } else if (eng::Animator* a = node()->get<eng::Animator>()) {
    a->stop();
    node()->setRotation(0);
  }
}

void DonHang::loadDhMoi() {
  const Catalog* c = ctx::catalog();
  if (!c) return;
  const int limit = c->manager.ordersDrawable(ctx::amount(Items::Level));
  const int active = static_cast<int>(keys::readIntKey(store(), keys::kSodonhang, 0, INT32_MAX));
  std::vector<int> shown;
  for (int s = 0; s < active && s < 8; ++s)
    shown.push_back(static_cast<int>(keys::readIntKey(store(), dhKey(s), 0, INT32_MAX)));
  iddh = drawOrder(limit, shown, iddh, host::random());
  store().setInt(dhKey(id), iddh);
  ganDonHang();
  checkHoanThanh();
}

void DonHang::showFace(bool waiting) {
  ui::show(node()->child(0), !waiting);
  ui::show(node()->child(1), waiting);
}

void DonHang::chon() {
  DialogDonHang* d = DialogDonHang::instance;
  if (!d) return;
  const int step = ctx::tutorialStep();
  // During the tutorial only its own order is chosen, at its own step.
  if (step > 0 && (step != tut::kOrderChosen || id != 0)) return;
  if (step == tut::kOrderChosen)
    if (Manager* m = ctx::mgr()) m->SinhBanTayCanvas(ui::find("btnShipping"));
  eng::playAnimation(node(), "Oder");
  d->select(id);
}

void DonHang::Ban() {
  Manager* m = ctx::mgr();
  DialogDonHang* d = DialogDonHang::instance;
  PlayerInfo* p = ctx::player();
  if (!m || !d || !p) return;
  if (checkXoa) {
    ui::spendCoins(kSkipWaitCoins, [this] {
      PlayerInfo* pl = ctx::player();
      Manager* mg = ctx::mgr();
      if (!pl || !mg || !checkXoa || !pl->isItemEnough(Items::Coin, kSkipWaitCoins, false, true))
        return;
      mg->TangCoin(-kSkipWaitCoins);
      time = 0;
    });
    return;
  }
  const int step = ctx::tutorialStep();
  if (step > 0 && step != tut::kOrderSent) return;
  checkHoanThanh();
  const cat::mangDonHang* o = order();
  if (!hoanThanh || !o) {
    m->ThongBaoCanvas(ui::tr("torderhncomyet"));
    return;
  }
  ControlXe* xe = ControlXe::instance;
  if (!xe) return;
  if (xe->checkHoatDong) {
    if (xe->returnedShowing() && xe->xevang) {
      d->Close();
      const eng::Vec3 at = xe->xevang->worldPosition();
      m->MoveCam({at.x, at.y});
    } else {
      m->ThongBaoCanvas(ui::tr("tcarinotback"));
    }
    return;
  }
  if (step == tut::kOrderSent) m->SinhBanTayCanvas(ui::find("btnShop"));
  if (eng::Node* market = ui::find("NhaCho")) {
    const eng::Vec3 at = market->worldPosition();
    m->MoveCam({at.x, at.y});
  }
  // The goods, the truck's load and the slot's next order are one player action: one
  // transaction with the document.
  host::StoreBatch batch(store());
  xe->batdauVanchuyen(o->usd, o->coin, o->exp);
  model::stats::countOrderDelivered();
  for (const cat::Item& line : o->item) {
    if (BaseItem* inv = inventoryFor(line.loai)) inv->mmmItemNodeAdd(line.idItem, -line.soluong);
    m->tangKho(-line.soluong);
  }
  loadDhMoi();
  checkHoanThanh();
  d->HienDetail(iddh);
  d->iddhDachon = iddh;
  d->checkTotal();
  d->CheckDonHang();
  GameData::mmmSave();
}

void DonHang::Xoa() {
  if (ctx::tutorialRuns() || checkXoa) return;
  checkXoa = true;
  time = kDiscardWaitSeconds;
  {
    host::StoreBatch batch(store());
    store().setInt(timedhKey(id), time);
    store().setInt(timethoatdhKey(id), localSecondsOfYear());
    store().flush();
  }
  stepMs_ = host::clock().localNowMs();
  showFace(true);
  if (DialogDonHang* d = DialogDonHang::instance; d && d->selected_ == id)
    d->showSelectedPanel(true);
  ui::setLabelText(txtTimeCho,
                   ui::tr("nextorderin") + " " + mmmTimeDisplay(std::chrono::seconds(time)));
  startCountdown();
}

void DonHang::startCountdown() {
  if (countdown_) stopRoutine(countdown_);
  countdown_ = startRoutine(xoa());
}

void DonHang::endWait() {
  checkXoa = false;
  time = 0;
  showFace(false);
  loadDhMoi();
  store().deleteKey(timedhKey(id));
  store().deleteKey(timethoatdhKey(id));
  if (DialogDonHang* d = DialogDonHang::instance; d && d->selected_ == id) {
    d->HienDetail(iddh);
    d->iddhDachon = iddh;
    d->showSelectedPanel(false);
  }
}

eng::Routine DonHang::xoa() {
  while (true) {
    co_await eng::wait(1.0);
    time -= 1;
    store().setInt(timedhKey(id), time);
    store().setInt(timethoatdhKey(id), localSecondsOfYear());
    stepMs_ = host::clock().localNowMs();
    const std::string text =
        ui::tr("nextorderin") + " " + mmmTimeDisplay(std::chrono::seconds(time));
    ui::setLabelText(txtTimeCho, text);
    DialogDonHang* d = DialogDonHang::instance;
    if (d && d->selected_ == id) d->setWaitText(text);
    if (time <= 0) {
      countdown_ = 0;
      endWait();
      co_return;
    }
  }
}

// --- DialogDonHang ----------------------------------------------------------------------------

DialogDonHang* DialogDonHang::instance = nullptr;

void DialogDonHang::awake() {
  instance = this;
  panel = ui::child(node(), "board");
  dim = ui::child(node(), "dim");
  detail = ui::child(node(), "detail");
  wait = ui::child(node(), "wait");
  txtName = ui::child(detail, "txtName");
  usd = ui::child(detail, "usd");
  exp = ui::child(detail, "exp");
  coin = ui::child(detail, "coin");
  btnBan = ui::child(node(), "btnShipping");
  btnDel = ui::child(node(), "btnDelete");
  totalUsd = ui::child(node(), "txtTotalUSD");
  totalCoin = ui::child(node(), "txtTotalCoin");
  iconComplete = ui::find("iconComplete");
  // The scene's badge starts shown; each card that starts puts it right.
  ui::show(iconComplete, false);
  for (int k = 1; k <= 8; ++k)
    if (eng::Node* card = ui::child(node(), ("Oder" + std::to_string(k)).c_str()))
      if (auto* dh = card->get<DonHang>()) dsDH.push_back(dh);
  for (int k = 0; k < 6; ++k)
    if (eng::Node* row = ui::child(node(), ("UIOrderItem" + std::to_string(k)).c_str()))
      if (auto* r = row->get<UIOrderItem>()) arrUIOrderItem.push_back(r);
  ui::onClick(node(), "btnShipping", [this] {
    if (DonHang* s = selected()) s->Ban();
  });
  ui::onClick(node(), "btnDelete", [this] {
    if (DonHang* s = selected()) s->Xoa();
  });
  ui::onClick(node(), "btnClose", [this] { Close(); });
  // A fresh board: every slot's first order.
  if (!store().hasKey(dhKey(0))) {
    host::StoreBatch batch(store());
    for (int s = 0; s < 8; ++s) store().setInt(dhKey(s), kFirstOrders[s]);
    store().flush();
  }
  setScaleShown(panel, false);
  ui::show(dim, false);
  for (DonHang* card : dsDH) ui::show(card->node(), false);
  checkSoDh();
}

void DialogDonHang::onEnable() {
  language_.on([this] { mmmUIUpdate(); });
}

void DialogDonHang::onDisable() { language_.off(); }

void DialogDonHang::onDestroy() {
  onDisable();
  if (instance == this) instance = nullptr;
}

bool DialogDonHang::isOpen() const { return panel && panel->scale().x > 0; }

DonHang* DialogDonHang::selected() const {
  return selected_ >= 0 && static_cast<size_t>(selected_) < dsDH.size()
             ? dsDH[static_cast<size_t>(selected_)]
             : nullptr;
}

void DialogDonHang::showOrderFields(const cat::mangDonHang& o, eng::Node* nameN, eng::Node* usdN,
                                    eng::Node* expN, eng::Node* coinN) {
  ui::setTranslatedText(nameN, o.name);
  ui::setLabelText(usdN, std::to_string(o.usd));
  ui::setLabelText(expN, std::to_string(o.exp));
  ui::show(coinN, o.coin != 0);
  ui::setLabelText(coinN, std::to_string(o.coin));
}

int DialogDonHang::checkSoDh() {
  const int n = orderSlots(ctx::amount(Items::Level));
  store().setInt(keys::kSodonhang, n);
  for (int k = 0; k < n && static_cast<size_t>(k) < dsDH.size(); ++k)
    ui::show(dsDH[static_cast<size_t>(k)]->node(), true);
  return n;
}

void DialogDonHang::CheckDonHang() {
  const int n = checkSoDh();
  for (int k = 0; k < n && static_cast<size_t>(k) < dsDH.size(); ++k)
    dsDH[static_cast<size_t>(k)]->checkHoanThanh();
  showReadyBadge();
  if (isOpen()) HienDetail(mIndex);
  if (ctx::amount(Items::Level) >= 10 && ControlTHuyen::instance)
    ControlTHuyen::instance->checkSanPham();
}

void DialogDonHang::showReadyBadge() {
  const int n = std::min(orderSlots(ctx::amount(Items::Level)), static_cast<int>(dsDH.size()));
  bool any = false;
  for (int k = 0; k < n; ++k) {
    const DonHang* card = dsDH[static_cast<size_t>(k)];
    any = any || (card->hoanThanh && !card->checkXoa);
  }
  ui::show(iconComplete, any);
}

void DialogDonHang::HienDetail(int i) {
  for (UIOrderItem* row : arrUIOrderItem) ui::show(row->node(), false);
  mIndex = i;
  const cat::mangDonHang* o = templateOf(i);
  const Catalog* c = ctx::catalog();
  if (!o || !c) return;
  showOrderFields(*o, txtName, usd, exp, coin);
  for (size_t k = 0; k < o->item.size() && k < arrUIOrderItem.size(); ++k) {
    const cat::Item& line = o->item[k];
    const GoodInfo g = goodInfo(*c, loaiString(line.loai), line.idItem);
    const int have = held(line);
    UIOrderItem* row = arrUIOrderItem[k];
    ui::show(row->node(), true);
    row->mmmInit(g.icon, std::to_string(have) + "/" + std::to_string(line.soluong),
                 have >= line.soluong, line.loai, line.idItem);
  }
}

void DialogDonHang::checkTotal() {
  ui::setLabelText(totalUsd, std::to_string(ctx::amount(Items::Usd)));
  ui::setLabelText(totalCoin, std::to_string(ctx::amount(Items::Coin)));
}

void DialogDonHang::mmmUIUpdate() {
  if (const cat::mangDonHang* o = templateOf(mIndex)) ui::setTranslatedText(txtName, o->name);
}

void DialogDonHang::showSelectedPanel(bool waiting) {
  ui::show(detail, !waiting);
  ui::show(wait, waiting);
  if (btnBan) {
    ui::show(btnBan->child(0), !waiting);
    ui::show(btnBan->child(1), waiting);
  }
  ui::show(btnDel, !waiting);
  if (waiting)
    if (DonHang* s = selected()) {
      const std::string text =
          ui::tr("nextorderin") + " " + mmmTimeDisplay(std::chrono::seconds(s->time));
      setWaitText(text);
    }
}

void DialogDonHang::setWaitText(const std::string& text) {
  ui::setLabelText(ui::child(wait, "txtWait"), text);
}

void DialogDonHang::select(int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= dsDH.size()) return;
  selected_ = slot;
  DonHang* s = dsDH[static_cast<size_t>(slot)];
  HienDetail(s->iddh);
  showSelectedPanel(s->checkXoa);
  s->checkHoanThanh();
  for (DonHang* card : dsDH)
    if (eng::Sprite* bg = card->node()->sprite()) ui::setSlotBackground(*bg, card == s);
  iddhDachon = s->iddh;
}

void DialogDonHang::Open() {
  const int step = ctx::tutorialStep();
  if (step <= 0 || step == tut::kOrderBoardOpens) {
    setScaleShown(panel, true);
    ui::show(dim, true);
    CheckDonHang();
    select(selected_);
    if (step == tut::kOrderBoardOpens)
      if (Manager* m = ctx::mgr()) m->SinhBanTayCanvas(ui::find("Oder1"));
  }
  if (ControlXe::instance) ControlXe::instance->mmmThuHoachXe();
  if (Manager* m = ctx::mgr()) m->LockCam();
  checkTotal();
}

void DialogDonHang::Close() {
  const int step = ctx::tutorialStep();
  if (step <= 0 || step == tut::kShopOpensForHouse) {
    setScaleShown(panel, false);
    ui::show(dim, false);
  }
  if (Manager* m = ctx::mgr()) m->UnlockCam();
}

}  // namespace olv
