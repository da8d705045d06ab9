/*
 * Shows the order board: a dialog with a card for each order slot, a detail panel with item rows,
 * and the buttons that ship or delete the selected card's order. The model owns the slots, their
 * orders and their waits; a card asks it for a change and then reads the slot again. The dialog's
 * `instance` is the link between them: cards draw their fields through it, so its awake has to run
 * before a card's start. `selected_` holds the chosen slot, while `mIndex` and `iddhDachon` hold
 * order ids.
 */
#include "orders/order_board.h"

#include <algorithm>

#include "base/log.h"
#include "core/formats.h"
#include "core/localization.h"
#include "core/notice.h"
#include "engine/animation.h"
#include "engine/components.h"
#include "engine/templates.h"
#include "host/clock.h"
#include "host/services.h"
#include "model/order_rules.h"
#include "model/orders.h"
#include "orders/boats.h"
#include "orders/truck.h"
#include "storage/warehouse.h"
#include "ui/slot_style.h"
#include "ui/spend_confirm.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {

namespace {

int64_t localNowMs() { return host::clock().localNowMs(); }

// Null without a catalog, so each caller tests the result before using it.
const cat::mangDonHang* templateOf(int iddh) {
  const Catalog* c = ctx::catalog();
  return c ? model::orderTemplate(*c, iddh) : nullptr;
}

BaseItem* inventoryFor(cat::Loai loai) {
  PlayerInfo* p = ctx::player();
  return p ? inventoryOf(*p, loaiString(loai)) : nullptr;
}

int held(const cat::Item& line) {
  BaseItem* inv = inventoryFor(line.loai);
  return inv ? inv->mmmItemNodeAmount(line.idItem) : 0;
}

// The panel is hidden by its scale rather than by ui::show, and isOpen reads that scale back;
// hiding it another way would make isOpen wrong.
void setScaleShown(eng::Node* n, bool on) {
  if (n) n->setScale(on ? 1.0f : 0.0f);
}

}  // namespace

// --- UIOrderItem ------------------------------------------------------------------------------

void UIOrderItem::bind() {
  // Called from awake and from both fill methods, so a row can be filled before its awake has run.
  // The flag keeps the click from being registered again.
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
  // An empty name leaves the previous picture in place.
  if (mImgIcon && !sprite.empty()) mImgIcon->setTexture(sprite);
  ui::setLabelText(mTextAmount, mText);
  ui::show(mGO_Ticked, isEnough);
  ui::show(mGO_Info, !isEnough);
  // Kept for mmmBtnInfo, which passes both to the Manager's search for the missing good.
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
  // Close comes first because it also unlocks the camera before the search starts.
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
  iddh = model::slotOrder(id);
  ganDonHang();
  DialogDonHang* d = DialogDonHang::instance;
  // The first card makes itself the selection, so the detail panel and the buttons have an order
  // to work on before any tap.
  if (id == 0 && d) {
    d->HienDetail(iddh);
    d->selected_ = 0;
    d->iddhDachon = iddh;
  }
  checkHoanThanh();
  // A wait that was running when the game was last closed is resumed here, or ended if its time is
  // up.
  if (model::slotWaiting(id)) resyncWait();
  if (d) d->showReadyBadge();
}

void DonHang::resyncWait() {
  // The model keeps the wait current (model::advance); the card shows what it has left. Any
  // stored value ends in a wait of at most kDiscardWaitSeconds: no value here does harm.
  const int64_t left = model::storedOrderWaitLeft(id, localNowMs());
  if (left > 0) {
    checkXoa = true;
    // Capped while still 64 bits wide, so a huge stored value cannot be mangled by the cast to
    // int.
    time = static_cast<int>(std::min<int64_t>(left, kDiscardWaitSeconds));
    showFace(true);
    if (DialogDonHang* d = DialogDonHang::instance; d && d->selected_ == id)
      d->showSelectedPanel(true);
    startCountdown();
  } else {
    // The time ran out while nobody was counting, so the next order is drawn right away.
    endWait();
  }
}

void DonHang::onApplicationPause(bool paused) {
  // The frame-timed countdown stood still while the app was away; the store knows better.
  if (!paused && checkXoa && model::slotWaiting(id)) resyncWait();
}

void DonHang::onApplicationFocus(bool focused) {
  // When the model has ended the wait in the meantime this does nothing; the running xoa routine
  // notices at its next tick.
  if (focused && checkXoa && model::slotWaiting(id)) resyncWait();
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
  // From the harvest that leads to the board, the tutorial's order is always fillable (and a
  // new farm still starts with only its 5 wheat).
  if (PlayerInfo* p = ctx::player(); p && ctx::tutorialStep() >= tut::kRipePlotTapped)
    model::stockOrder(*p, *o);
  // Counted afresh on every call, because any harvest, delivery or sale may have changed the stock
  // since.
  dem = 0;
  for (const cat::Item& line : o->item)
    if (held(line) >= line.soluong) ++dem;
  // Every line has to be covered: two of three gives 2 against 3, not ready. An order with no
  // lines counts as ready.
  hoanThanh = dem == static_cast<int>(o->item.size());
  ui::show(tick, hoanThanh);
  if (hoanThanh) {
    // This can turn the badge on but not off, since another card may still be ready;
    // showReadyBadge looks at all the open cards and settles it.
    if (d && d->iconComplete) ui::show(d->iconComplete, true);
    eng::Animator* a = node()->get<eng::Animator>();
    // This method runs on every refresh, so a pulse already playing is left alone; starting it
    // again would jump it back to its first frame.
    if (!a || a->current() != "pulse" || !a->playing()) eng::playAnimation(node(), "pulse");
  } else if (eng::Animator* a = node()->get<eng::Animator>()) {
    a->stop();
    // Stopping can leave the card tilted in mid-swing, so it is set upright by hand.
    node()->setRotation(0);
  }
}

void DonHang::loadDhMoi() {
  // The model drew the slot's new order (a shipping or the end of a wait); the card shows it.
  iddh = model::slotOrder(id);
  // Has to follow the new `iddh`, since the fields are looked up by it.
  ganDonHang();
  checkHoanThanh();
}

void DonHang::showFace(bool waiting) {
  // Child 0 is the order's face and child 1 the waiting one; exactly one of them is shown.
  ui::show(node()->child(0), !waiting);
  ui::show(node()->child(1), waiting);
}

void DonHang::chon() {
  DialogDonHang* d = DialogDonHang::instance;
  if (!d) return;
  // A step above 0 means the tutorial is running; at 0 or below any card can be chosen.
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
  const Catalog* c = ctx::catalog();
  if (!m || !d || !p || !c) return;
  // On a waiting card the shipping button has a second meaning: it offers to end the wait for
  // coins.
  if (checkXoa) {
    ui::spendCoins(kSkipWaitCoins, [this] {
      PlayerInfo* pl = ctx::player();
      const Catalog* cat = ctx::catalog();
      // Everything is looked up again, because the wait may have ended between the offer and the
      // confirmation; then no coins are taken.
      if (!pl || !cat || !checkXoa) return;
      const auto done = model::skipOrderWait(*pl, *cat, id, host::random());
      if (!done) {
        if (!done.notice().empty()) showTranslatedNotice(done.notice());
        return;
      }
      // Not endWait, which would ask the model to end a wait that skipOrderWait has already ended.
      showWaitEnded();
      // The board's own totals show the coins paid.
      if (DialogDonHang* board = DialogDonHang::instance) board->checkTotal();
    });
    return;
  }
  const int step = ctx::tutorialStep();
  if (step > 0 && step != tut::kOrderSent) return;
  // Needed before shipOrder: during the tutorial this call also puts the order's goods in stock.
  checkHoanThanh();
  ControlXe* xe = ControlXe::instance;
  if (!xe) return;
  // The rule is the model's: the goods, the truck's load and the slot's next order in one
  // action; the board and the truck only show it.
  const auto done = model::shipOrder(*p, *c, id, host::random());
  if (!done) {
    if (done.notice() == model::kNoticeTruckNotBack && xe->returnedShowing() && xe->xevang) {
      // The truck waits at the depot with the last order's pay: the camera goes to it.
      d->Close();
      const eng::Vec3 at = xe->xevang->worldPosition();
      m->MoveCam({at.x, at.y});
    } else if (!done.notice().empty()) {
      m->ThongBaoCanvas(ui::tr(done.notice()));
    }
    return;
  }
  if (step == tut::kOrderSent) m->SinhBanTayCanvas(ui::find("btnShop"));
  if (eng::Node* market = ui::find("NhaCho")) {
    const eng::Vec3 at = market->worldPosition();
    m->MoveCam({at.x, at.y});
  }
  xe->showTripStarted(done->trip);
  // Comes before the detail is redrawn, because it replaces `iddh` with the slot's next order and
  // the two lines below use it.
  loadDhMoi();
  d->HienDetail(iddh);
  d->iddhDachon = iddh;
  d->checkTotal();
  // The shipped goods are gone from the stock, so every open card, the badge and the boats are
  // counted again.
  d->CheckDonHang();
}

void DonHang::Xoa() {
  // A second tap must not discard again while the slot waits, and the tutorial's order cannot be
  // deleted.
  if (ctx::tutorialRuns() || checkXoa) return;
  const int64_t local = localNowMs();
  const auto done = model::discardOrder(id, local);
  if (!done) return;
  checkXoa = true;
  // Set before showSelectedPanel, which builds its text from `time`.
  time = done->wait;
  showFace(true);
  if (DialogDonHang* d = DialogDonHang::instance; d && d->selected_ == id)
    d->showSelectedPanel(true);
  // Written at once, since the countdown's first update comes a second later and the label would
  // show an old text until then.
  ui::setLabelText(txtTimeCho,
                   ui::tr("nextorderin") + " " + mmmTimeDisplay(std::chrono::seconds(time)));
  startCountdown();
}

void DonHang::startCountdown() {
  // One countdown per card: the old routine is stopped first, or two would write the same label
  // after a resync.
  if (countdown_) stopRoutine(countdown_);
  countdown_ = startRoutine(xoa());
}

// For a wait whose time is up. The model draws the next order for the player's present level, then
// the card turns back to its order face.
void DonHang::endWait() {
  if (const Catalog* c = ctx::catalog())
    model::endOrderWait(*c, ctx::amount(Items::Level), id, host::random());
  showWaitEnded();
}

void DonHang::showWaitEnded() {
  // Also reached by a paid skip, when the countdown is still running and would go on ticking.
  if (countdown_) stopRoutine(countdown_);
  countdown_ = 0;
  checkXoa = false;
  time = 0;
  showFace(false);
  loadDhMoi();
  // The panel belongs to the selected card; a wait ending on another one must not replace what the
  // player is reading.
  if (DialogDonHang* d = DialogDonHang::instance; d && d->selected_ == id) {
    d->HienDetail(iddh);
    d->iddhDachon = iddh;
    d->showSelectedPanel(false);
  }
}

eng::Routine DonHang::xoa() {
  while (true) {
    co_await eng::wait(1.0);
    // The model counts the wait down and ends it (model::advance): the card follows.
    if (!model::slotWaiting(id)) {
      // Cleared before showWaitEnded, which stops the routine named by `countdown_`; otherwise
      // this routine would stop itself while running.
      countdown_ = 0;
      showWaitEnded();
      co_return;
    }
    // Read from the store on each tick instead of taking one off `time`, so late frames do not add
    // up to an error.
    const int64_t left = model::storedOrderWaitLeft(id, localNowMs());
    if (left <= 0) {
      countdown_ = 0;
      endWait();
      co_return;
    }
    time = static_cast<int>(std::min<int64_t>(left, kDiscardWaitSeconds));
    const std::string text =
        ui::tr("nextorderin") + " " + mmmTimeDisplay(std::chrono::seconds(time));
    ui::setLabelText(txtTimeCho, text);
    // Looked up on every tick, as the dialog may have been destroyed during the wait.
    DialogDonHang* d = DialogDonHang::instance;
    if (d && d->selected_ == id) d->setWaitText(text);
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
  // Node names count from 1 and slots from 0, so Oder1 is slot 0. The cards compare their `id`
  // with `selected_`, an index into this list, so each card's `id` has to match its position here.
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
  model::setUpOrderBoard();
  setScaleShown(panel, false);
  ui::show(dim, false);
  // All cards are hidden first, then checkSoDh shows as many as the player's level opens.
  for (DonHang* card : dsDH) ui::show(card->node(), false);
  checkSoDh();
}

void DialogDonHang::onEnable() {
  language_.on([this] { mmmUIUpdate(); });
}

void DialogDonHang::onDisable() { language_.off(); }

void DialogDonHang::onDestroy() {
  // Drops the language listener, whose callback holds a pointer to this dialog.
  onDisable();
  if (instance == this) instance = nullptr;
}

bool DialogDonHang::isOpen() const { return panel && panel->scale().x > 0; }

DonHang* DialogDonHang::selected() const {
  // Null when the index is out of range, for example with no cards found; the button handlers test
  // for it.
  return selected_ >= 0 && static_cast<size_t>(selected_) < dsDH.size()
             ? dsDH[static_cast<size_t>(selected_)]
             : nullptr;
}

void DialogDonHang::showOrderFields(const cat::mangDonHang& o, eng::Node* nameN, eng::Node* usdN,
                                    eng::Node* expN, eng::Node* coinN) {
  ui::setTranslatedText(nameN, o.name);
  ui::setLabelText(usdN, std::to_string(o.usd));
  ui::setLabelText(expN, std::to_string(o.exp));
  // Orders without a coin reward hide the coin label instead of showing 0.
  ui::show(coinN, o.coin != 0);
  ui::setLabelText(coinN, std::to_string(o.coin));
}

int DialogDonHang::checkSoDh() {
  const int n = model::openOrderSlots(ctx::amount(Items::Level));
  // Bounded by the cards found as well as by the slots. It shows cards and hides none, so it can
  // be repeated after each level gained.
  for (int k = 0; k < n && static_cast<size_t>(k) < dsDH.size(); ++k)
    ui::show(dsDH[static_cast<size_t>(k)]->node(), true);
  return n;
}

void DialogDonHang::CheckDonHang() {
  // Comes first so that a slot opened by a new level is visible when its card is checked.
  const int n = checkSoDh();
  for (int k = 0; k < n && static_cast<size_t>(k) < dsDH.size(); ++k)
    dsDH[static_cast<size_t>(k)]->checkHoanThanh();
  showReadyBadge();
  // `mIndex` is the order last shown, so this renews its have/need counts after a change of stock.
  if (isOpen()) HienDetail(mIndex);
  // Boats draw on the same inventories, so their counts go stale at the same moments.
  if (ctx::amount(Items::Level) >= 10 && ControlTHuyen::instance)
    ControlTHuyen::instance->checkSanPham();
}

void DialogDonHang::showReadyBadge() {
  const int n = std::min(orderSlots(ctx::amount(Items::Level)), static_cast<int>(dsDH.size()));
  bool any = false;
  for (int k = 0; k < n; ++k) {
    const DonHang* card = dsDH[static_cast<size_t>(k)];
    // A discarded card keeps its old `hoanThanh` while it waits, so waiting cards have to be left
    // out or the badge would announce an order that is gone.
    any = any || (card->hoanThanh && !card->checkXoa);
  }
  ui::show(iconComplete, any);
}

void DialogDonHang::HienDetail(int i) {
  // Rows are hidden first: going from an order with four lines to one with two would otherwise
  // leave two old rows on show.
  for (UIOrderItem* row : arrUIOrderItem) ui::show(row->node(), false);
  mIndex = i;
  const cat::mangDonHang* o = templateOf(i);
  const Catalog* c = ctx::catalog();
  if (!o || !c) return;
  showOrderFields(*o, txtName, usd, exp, coin);
  // Stops at the shorter of the two lists, so lines beyond the rows the board has are not shown.
  for (size_t k = 0; k < o->item.size() && k < arrUIOrderItem.size(); ++k) {
    const cat::Item& line = o->item[k];
    const GoodInfo g = goodInfo(*c, loaiString(line.loai), line.idItem);
    const int have = held(line);
    UIOrderItem* row = arrUIOrderItem[k];
    ui::show(row->node(), true);
    // With 3 held of 5 needed the row reads 3/5 and shows the info button; from 5 on it shows the
    // tick.
    row->mmmInit(g.icon, std::to_string(have) + "/" + std::to_string(line.soluong),
                 have >= line.soluong, line.loai, line.idItem);
  }
}

void DialogDonHang::checkTotal() {
  ui::setLabelText(totalUsd, std::to_string(ctx::amount(Items::Usd)));
  ui::setLabelText(totalCoin, std::to_string(ctx::amount(Items::Coin)));
}

void DialogDonHang::mmmUIUpdate() {
  // The name is the one field here that depends on the language; the numbers can stay.
  if (const cat::mangDonHang* o = templateOf(mIndex)) ui::setTranslatedText(txtName, o->name);
}

void DialogDonHang::showSelectedPanel(bool waiting) {
  // The order's detail and the wait text take turns, as do the two faces of the shipping button.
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
  // A slot without a card changes nothing, not even the present selection.
  if (slot < 0 || static_cast<size_t>(slot) >= dsDH.size()) return;
  selected_ = slot;
  DonHang* s = dsDH[static_cast<size_t>(slot)];
  HienDetail(s->iddh);
  showSelectedPanel(s->checkXoa);
  s->checkHoanThanh();
  // Goes through all the cards, so the previous one loses its highlight as the new one gets it.
  for (DonHang* card : dsDH)
    if (eng::Sprite* bg = card->node()->sprite()) ui::setSlotBackground(*bg, card == s);
  iddhDachon = s->iddh;
}

void DialogDonHang::Open() {
  const int step = ctx::tutorialStep();
  if (step <= 0 || step == tut::kOrderBoardOpens) {
    // The panel is scaled up before CheckDonHang, which skips the detail while isOpen is false.
    setScaleShown(panel, true);
    ui::show(dim, true);
    CheckDonHang();
    select(selected_);
    if (step == tut::kOrderBoardOpens)
      if (Manager* m = ctx::mgr()) m->SinhBanTayCanvas(ui::find("Oder1"));
  }
  // From here on everything runs even when a tutorial step kept the panel hidden. The totals come
  // last, after the call to the truck, so they show the amounts as they then stand.
  if (ControlXe::instance) ControlXe::instance->mmmThuHoachXe();
  if (Manager* m = ctx::mgr()) m->LockCam();
  checkTotal();
}

void DialogDonHang::Close() {
  const int step = ctx::tutorialStep();
  // While the tutorial runs, the panel can be hidden at this one step; at the others it stays up,
  // though the camera is unlocked in either case.
  if (step <= 0 || step == tut::kShopOpensForHouse) {
    setScaleShown(panel, false);
    ui::show(dim, false);
  }
  if (Manager* m = ctx::mgr()) m->UnlockCam();
}

}  // namespace olv
