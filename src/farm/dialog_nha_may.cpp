/*
 * Shows one factory's products, recipe and production queue, and turns taps into model actions.
 * OpenDialog binds the dialog to a record, btnChonSanPham aims a product at the next free slot,
 * and SanXuat commits it through model::addFactoryEntry, after which the stock and the queue are
 * drawn again. Buying slots and finishing early work alike: the model changes the record first,
 * then the view follows. The pending choice lives in check, idtrongNM and mIDPos; the last is set
 * to -1 on opening and after each start.
 */
#include "farm/dialog_nha_may.h"

#include <cmath>

#include "base/log.h"
#include "buildings/base_build.h"
#include "buildings/info_dialogs.h"
#include "buildings/outside_calls.h"
#include "buildings/timer_dialogs.h"
#include "content/game_content.h"
#include "core/notice.h"
#include "core/qen_system.h"
#include "farm/nha_may.h"
#include "model/factories.h"
#include "model/factory_rules.h"
#include "state/game_data.h"
#include "storage/warehouse.h"
#include "ui/slot_style.h"
#include "ui/sound.h"
#include "ui/spend_confirm.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {
namespace {

constexpr eng::Color kShort{196, 40, 28, 255};
constexpr eng::Color kHeld{90, 61, 43, 255};
// Longest time left the dialog writes (a damaged deadline far away still shows a number).
constexpr double kShownSecondsMax = 99.0 * 24 * 3600;

// The icon of an ingredient: the good's own picture, or the money icon.
std::string ingredientIcon(const Catalog& c, const cat::NguyenLieu& n) {
  // A negative id is read as 0, and an id past the end of its table gives an empty name. The same
  // id means a different good in each kind, because each kind has its own table.
  const auto at = static_cast<size_t>(n.id < 0 ? 0 : n.id);
  switch (n.loai) {
    case cat::LoaiNL::nongsan:
      return at < c.ns.data.size() ? c.ns.data[at].iconsanpham : "";
    case cat::LoaiNL::qua:
      return at < c.cln.data.size() ? c.cln.data[at].iconsanpham : "";
    case cat::LoaiNL::spvatnuoi:
      return at < c.vn.data.size() ? c.vn.data[at].iconsanpham : "";
    case cat::LoaiNL::spnhamay:
      return at < c.manager.mangSpNhaMay.size() ? c.manager.mangSpNhaMay[at] : "";
    case cat::LoaiNL::tien:
      return "ui/icon_usd";
  }
  // Reached only when loai holds a value outside the cases above.
  return "";
}

}  // namespace

DialogNhaMay* DialogNhaMay::instance = nullptr;
// OpenDialog stores the name of the factory here, and Close leaves it, so it names the last one
// opened.
std::string DialogNhaMay::mStringChon = "a";

void DialogNhaMay::awake() {
  instance = this;
  eng::Node* detail = ui::child(node(), "detail");
  eng::Node* info = ui::child(node(), "thongtin");
  txtName = ui::child(detail, "txtName");
  txtTime = ui::child(detail, "timer");
  // Queue index 0 belongs to the node "sx1", index 1 to "sx2" and so on.
  for (size_t i = 0; i < arrSxImage.size(); ++i)
    arrSxImage[i] = ui::child(detail, ("sx" + std::to_string(i + 1)).c_str());
  spImage = ui::sprite(detail, "imgSp");
  arrSpAmount = {ui::child(detail, "txtSanLuong"), ui::child(detail, "txtExp")};
  if (eng::Node* list = ui::child(node(), "list"))
    for (size_t k = 0; k < list->childCount(); ++k) mangItemSx.push_back(list->child(k));
  // Child 0 is not a recipe row. Starting at 1 makes recipeRows[0] the row of the first
  // ingredient.
  if (eng::Node* rows = ui::child(detail, "ingredients"))
    for (size_t k = 1; k < rows->childCount(); ++k) recipeRows.push_back(rows->child(k));
  if (eng::Node* rows = ui::child(info, "rows"))
    for (size_t k = 0; k < rows->childCount(); ++k) arrUIOrderItem.push_back(rows->child(k));
  txtTen = ui::child(info, "txtTen");
  txtTTTime = ui::child(info, "txtTTTime");
  txtCapMo = ui::child(info, "txtCapMo");
  btnMo2 = ui::child(detail, "btnMo2");
  btnMo3 = ui::child(detail, "btnMo3");
  btndungVang = ui::child(detail, "btndungVang");
  btnDungAd = ui::child(detail, "btnDungAd");
  btnTatSx = ui::child(detail, "btnTatSx");
  ui::onClick(detail, "btnSanXuatVatPham", [this] { SanXuat(); });
  ui::onClick(detail, "btnMo2", [this] { MoO2(); });
  ui::onClick(detail, "btnMo3", [this] { MoO3(); });
  ui::onClick(detail, "btndungVang", [this] { btnDungVang(); });
  ui::onClick(detail, "btnDungAd", [this] { btnViewAD(); });
  ui::onClick(detail, "btnNangCap", [this] { btnNangCap(); });
  ui::onClick(detail, "btnInfo", [this] { mmmBtnInfo(); });
  ui::onClick(detail, "btnClose", [this] { Close(); });
  ui::onClick(info, "btnCloseInfo", [info] { ui::show(info, false); });
  showParts(false);
}

void DialogNhaMay::onDestroy() {
  if (instance == this) instance = nullptr;
}

const Catalog* DialogNhaMay::content() const { return ctx::catalog(); }

// The factory is looked up by name at each use instead of being kept as a pointer. The result is
// null when no building has the name or it is of another kind, so callers test it.
NhaMay* DialogNhaMay::factory() const { return dynamic_cast<NhaMay*>(findBuilding(tenNhaMay)); }

void DialogNhaMay::showParts(bool on) {
  for (size_t i = 0; i < 3; ++i) ui::show(node()->child(i), on);
  // The product information is hidden whether the dialog opens or closes, so a panel left open
  // earlier does not come back with the next factory.
  ui::show(node()->child(3), false);
}

bool DialogNhaMay::isOpen() const { return node()->child(2) && node()->child(2)->activeSelf(); }

// --- Opening ----------------------------------------------------------------------------------

void DialogNhaMay::OpenDialog(int id, const std::string& name, std::shared_ptr<BuildingID> record) {
  if (!record) return;
  // Hides the name until a product is chosen; btnChonSanPham sets the scale back to 1.
  if (txtName) txtName->setScale(0);
  idNhaMay = id;
  tenNhaMay = name;
  mBuildingID = std::move(record);
  check = false;
  showParts(true);
  // A cover shows while its slot is still to be bought: with one open slot both covers show, with
  // two only btnMo3.
  ui::show(btnMo2, openSlots(*mBuildingID) < 2);
  ui::show(btnMo3, openSlots(*mBuildingID) < 3);
  if (const Catalog* c = content(); c && id >= 0 && static_cast<size_t>(id) < c->ct.data.size())
    ui::setTranslatedText(ui::child(node()->child(1), "txtTitle"),
                          c->ct.data[static_cast<size_t>(id)].name);
  // Has to come before showDetail, which compares it with the queue length. No length equals -1,
  // so btnTatSx is shown.
  mIDPos = -1;
  ShowInfo();
  showDetail();
  mStringChon = name;
  // Nothing is chosen yet: the preview and the recipe stay empty.
  ui::show(node()->child(2)->findChild("selected"), false);
  ui::show(node()->child(2)->findChild("ingredients"), false);
  if (Manager* m = ctx::mgr()) {
    // Undone in Close, which unlocks the camera and calls batButton.
    m->LockCam();
    m->tatButton();
  }
  outside().soundClick();
}

void DialogNhaMay::ShowInfo() {
  const Catalog* c = content();
  PlayerInfo* p = ctx::player();
  if (!c || !p || idNhaMay < 0 || static_cast<size_t>(idNhaMay) >= c->ct.data.size()) return;
  const auto& vp = c->ct.data[static_cast<size_t>(idNhaMay)].vp;
  const int level = p->mmmItemGetAmount(Items::Level);
  for (size_t j = 0; j < mangItemSx.size(); ++j) {
    eng::Node* b = mangItemSx[j];
    const bool has = j < vp.size();
    ui::show(b, has);
    // This method runs again after each start, so the old listeners go first. Otherwise they would
    // pile up and one tap would select the product several times.
    if (eng::Button* btn = b->button()) btn->removeAllListeners();
    if (eng::Button* info = ui::button(b, "btnInfo")) info->removeAllListeners();
    if (!has) continue;
    const cat::VatPham& v = vp[j];
    const bool locked = level < v.capmo;
    if (eng::Sprite* s = ui::sprite(b, "icon")) s->setTexture(locked ? v.iconLock : v.iconOpen);
    if (eng::Node* lv = ui::child(b, "lv")) {
      ui::show(lv, locked);
      ui::setLabelText(lv, "Lv " + std::to_string(v.capmo));
    }
    ui::setLabelText(ui::child(b, "txtCount"),
                     std::to_string(p->mBaseItemNhamay.mmmItemNodeAmount(v.idvatpham)));
    // Also clears the highlight that btnChonSanPham drew, so after a start no product looks
    // selected.
    if (eng::Sprite* bg = b->sprite()) ui::setSlotBackground(*bg, false);
    const int k = static_cast<int>(j);
    if (eng::Button* btn = b->button()) btn->addListener([this, k] { btnChonSanPham(k); });
    if (eng::Button* info = ui::button(b, "btnInfo"))
      info->addListener([this, k] { ShowThongTin(k); });
  }
}

// --- Selection --------------------------------------------------------------------------------

void DialogNhaMay::btnChonSanPham(int j) {
  if (ctx::tutorialStep() == tut::kProductChosen)
    if (Manager* m = ctx::mgr()) m->SinhBanTayCanvas(ui::find("btnSanXuatVatPham"));
  const Catalog* c = content();
  PlayerInfo* p = ctx::player();
  if (!c || !p || !mBuildingID) return;
  const cat::VatPham* v = factoryProduct(*c, idNhaMay, j);
  if (!v) return;
  // Only the slots the player opened take entries.
  const int queued = static_cast<int>(mBuildingID->arrNhamaySX.size());
  // With two open slots and two entries queued the tap is refused without a notice, and the
  // earlier choice stays untouched. truNguyenLieu has to allow for this early return.
  if (queued >= openSlots(*mBuildingID)) return;
  if (p->mmmItemGetAmount(Items::Level) < v->capmo) return;
  // The next free slot has the queue's length as its index: with one entry queued it is 1, drawn
  // on "sx2".
  mIDPos = queued;
  idtrongNM = j;
  if (spImage && static_cast<size_t>(v->idvatpham) < c->manager.mangSpNhaMay.size() &&
      v->idvatpham >= 0)
    spImage->setTexture(c->manager.mangSpNhaMay[static_cast<size_t>(v->idvatpham)]);
  ui::setLabelText(arrSpAmount[0], std::to_string(v->sanluong));
  ui::setLabelText(arrSpAmount[1], std::to_string(v->exp));
  ui::show(node()->child(3), false);
  ui::show(node()->child(2)->findChild("selected"), true);
  ui::show(node()->child(2)->findChild("ingredients"), true);
  if (txtName) txtName->setScale(1);
  // The time left belongs to a running entry: nothing to show on an empty queue.
  ui::show(txtTime, queued > 0);
  // Tells SanXuat that a product has been chosen; Close and OpenDialog take it back.
  check = true;
  ui::setTranslatedText(txtTen, v->namevp);
  ui::setTranslatedText(txtName, v->namevp);
  // The slot the choice is meant for shows it as pending: the product, faded (the catalog's
  // lock picture there read as a slot still to buy).
  if (static_cast<size_t>(mIDPos) < arrSxImage.size())
    if (eng::Node* icon = ui::child(arrSxImage[static_cast<size_t>(mIDPos)], "icon")) {
      // showDetail undoes this preview: it sets the alpha back to 1 and shows the icon only where
      // an entry is really queued.
      icon->setActive(true);
      icon->setAlpha(0.45f);
      if (eng::Sprite* s = icon->sprite()) s->setTexture(v->iconOpen);
    }
  if (eng::Sprite* s = ui::sprite(ui::child(node()->child(2), "amount"), "icon"))
    s->setTexture(v->iconOpen);
  for (size_t k = 0; k < mangItemSx.size(); ++k)
    if (eng::Sprite* bg = mangItemSx[k]->sprite())
      ui::setSlotBackground(*bg, static_cast<int>(k) == j);
  isEnoughMaterial = ingredientsAtHand(*p, *v);
  fillIngredients(recipeRows, j, true);
  // Hidden while the choice points at the next free slot. showDetail and refreshCovers reach the
  // same result by comparing mIDPos with the queue length.
  ui::show(btnTatSx, false);
}

// Serves both the recipe of the chosen product, where shortages are coloured, and the information
// panel, where they are not. Without a catalog, a player or a valid product every row is hidden.
void DialogNhaMay::fillIngredients(const std::vector<eng::Node*>& rows, int j, bool markShort) {
  const Catalog* c = content();
  PlayerInfo* p = ctx::player();
  const cat::VatPham* v = c ? factoryProduct(*c, idNhaMay, j) : nullptr;
  for (size_t k = 0; k < rows.size(); ++k) {
    eng::Node* row = rows[k];
    const bool has = v && p && k < v->nl.size();
    ui::show(row, has);
    if (!has) continue;
    const cat::NguyenLieu& n = v->nl[k];
    if (eng::Sprite* s = ui::sprite(row, "icon")) s->setTexture(ingredientIcon(*c, n));
    const int held = ingredientHeld(*p, n);
    // Money shows only what it takes; goods show what is held against what it takes.
    const std::string text = n.loai == cat::LoaiNL::tien
                                 ? std::to_string(n.sl)
                                 : std::to_string(held) + "/" + std::to_string(n.sl);
    eng::Node* amount = ui::child(row, "txtAmount");
    ui::setLabelText(amount, text);
    // Holding 3 of 5 writes "3/5" in kShort when shortages are marked; 5 of 5 is enough and gets
    // kHeld.
    if (eng::Label* l = amount ? amount->label() : nullptr)
      l->setColor(markShort && held < n.sl ? kShort : kHeld);
  }
}

void DialogNhaMay::ShowThongTin(int j) {
  const Catalog* c = content();
  const cat::VatPham* v = c ? factoryProduct(*c, idNhaMay, j) : nullptr;
  if (!v) return;
  // The panel opens over the current choice without changing mIDPos or idtrongNM, so looking up
  // another product does not alter what SanXuat would start.
  ui::show(node()->child(3), true);
  ui::setTranslatedText(txtTen, v->namevp);
  ui::setLabelText(txtTTTime, timeText(v->timesanxuat));
  ui::setLabelText(txtCapMo, std::to_string(v->capmo));
  fillIngredients(arrUIOrderItem, j, false);
  outside().soundClick();
}

// --- Producing --------------------------------------------------------------------------------

void DialogNhaMay::SanXuat() {
  Manager* m = ctx::mgr();
  PlayerInfo* p = ctx::player();
  const Catalog* c = content();
  if (!m || !p || !c || !mBuildingID) return;
  if (!check) {
    m->ThongBaoCanvas(ui::tr("yhnselectedaitem"));
    return;
  }
  // The slot the dialog chose must be the next free one.
  const auto& queue = mBuildingID->arrNhamaySX;
  // The queue may have changed since the choice. A product chosen behind two entries has mIDPos 2;
  // if one entry has gone by now, the length is 1 and the start is refused. A full queue skips
  // this test so that the model's own refusal supplies the notice.
  if (static_cast<int>(queue.size()) < openSlots(*mBuildingID) &&
      mIDPos != static_cast<int>(queue.size())) {
    m->ThongBaoCanvas(ui::tr(model::kNoticeNoProduct));
    return;
  }
  // The rule is the model's: the entry and its ingredients in one action; this shows it.
  const auto done = model::addFactoryEntry(*p, *mBuildingID, *c, idNhaMay, idtrongNM, ctx::now());
  if (!done) {
    if (done.notice() == model::kNoticeNotEnoughMaterial) isEnoughMaterial = false;
    m->ThongBaoCanvas(ui::tr(done.notice()));
    return;
  }
  // Only an entry the model reports as first sets the factory working; later ones just wait in the
  // queue. The entry is stored already, so a factory that cannot be found changes nothing about
  // it.
  if (done->first)
    if (NhaMay* f = factory()) f->sanxuat(idtrongNM);
  truNguyenLieu();
  // Has to follow truNguyenLieu, which selects the product again and so draws a faded preview in
  // the next slot. This call puts the real queue back.
  showDetail();
  // Cleared after truNguyenLieu, which may have set it again. Another start then needs a new tap
  // on a product, and btnNangCap no longer sees a pending choice.
  mIDPos = -1;
  ui::show(btnTatSx, true);
  if (ctx::tutorialStep() == tut::kProductionStarted) {
    outside().truckFinishNow();
    // While a tutorial step is active this only frees the camera and the buttons; tutorialFollowUp
    // hides the parts.
    Close();
    startRoutine(tutorialFollowUp());
  }
}

void DialogNhaMay::truNguyenLieu() {
  // The model took the ingredients with the entry: the counters, the order board and the
  // dialog show what is left.
  QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
  outside().checkDonHang();
  btnChonSanPham(idtrongNM);
  // With the queue now full the choice is refused: what is left is shown all the same.
  fillIngredients(recipeRows, idtrongNM, true);
  ShowInfo();
  playWorkSound();
}

void DialogNhaMay::playWorkSound() const {
  // Factories with an id below 2 or above 7 make no sound here.
  if (idNhaMay == 2)
    ui::playSfx("mill");
  else if (idNhaMay == 3 || idNhaMay == 4)
    ui::playSfx("silo");
  else if (idNhaMay >= 5 && idNhaMay <= 7)
    ui::playSfx("fire");
}

eng::Routine DialogNhaMay::tutorialFollowUp() {
  // The dialog goes at once (Close keeps it during the tutorial); the truck's return follows.
  showParts(false);
  // The product buttons are switched off one by one, as in Close; ShowInfo shows those in use at
  // the next opening.
  for (eng::Node* b : mangItemSx) ui::show(b, false);
  co_await eng::wait(1.0);
  // Manager and truck are looked up after the wait, since either may have gone during that second;
  // the routine then ends quietly.
  Manager* m = ctx::mgr();
  eng::Node* truck = ui::find("XeVang");
  if (!m || !truck) co_return;
  const eng::Vec3 at = truck->worldPosition();
  m->MoveCam({at.x, at.y});
  m->SinhBanTay({at.x, at.y});
}

// --- Queue view -------------------------------------------------------------------------------

void DialogNhaMay::showDetail() {
  if (!mBuildingID) return;
  const Catalog* c = content();
  const auto& queue = mBuildingID->arrNhamaySX;
  // Runs over the slot pictures, not the queue, so the pictures of entries that have left the
  // queue are hidden too.
  for (size_t i = 0; i < arrSxImage.size(); ++i) {
    eng::Node* icon = ui::child(arrSxImage[i], "icon");
    const cat::VatPham* v =
        c && i < queue.size() ? factoryProduct(*c, idNhaMay, queue[i].idVp) : nullptr;
    const bool shown = v && v->idvatpham >= 0 &&
                       static_cast<size_t>(v->idvatpham) < c->manager.mangSpNhaMay.size();
    ui::show(icon, shown);
    if (icon) icon->setAlpha(1);
    if (shown)
      if (eng::Sprite* s = icon->sprite())
        s->setTexture(c->manager.mangSpNhaMay[static_cast<size_t>(v->idvatpham)]);
  }
  const bool running = !queue.empty();
  ui::show(txtTime, running);
  // The front entry is the running one. Its end is a point on the same clock as now: an end of
  // 1000 at time 940 leaves 60 seconds.
  if (running) setTime(queue.front().mTimeEnd - ctx::now());
  ui::show(btndungVang, running);
  ui::show(btnDungAd, running);
  ui::show(btnTatSx, mIDPos != static_cast<int>(queue.size()));
}

void DialogNhaMay::setTime(double secondsLeft) {
  // Keeps the time between 0 and 99 days, which is 8,553,600 seconds, so an entry already past its
  // end shows zero and not a negative time.
  const double s = secondsLeft < 0                  ? 0
                   : secondsLeft > kShownSecondsMax ? kShownSecondsMax
                                                    : secondsLeft;
  ui::setLabelText(ui::child(txtTime, "txtTime"), timeText(s));
}

// --- Queue slots ------------------------------------------------------------------------------

void DialogNhaMay::MoO2() { offerSlot(1, kSlotCoins2, "dywtu10gtutb"); }
// The first argument is how many slots must be open already: the third slot is offered only to a
// factory with exactly two.
void DialogNhaMay::MoO3() { offerSlot(2, kSlotCoins3, "dywtu20gtutb"); }

void DialogNhaMay::offerSlot(int openNow, int coins, const char* question) {
  // Slots are bought in order: a cover offers its slot only right after the ones before it.
  if (!mBuildingID || openSlots(*mBuildingID) != openNow || !DialogDungVang::instance) return;
  vangMoO = coins;
  DialogDungVang::instance->Open(ui::tr(question));
  if (eng::Button* yes = DialogDungVang::instance->btnCo) {
    // Listeners from an earlier question would still be on the button and run along with this one,
    // so they are removed first. Nothing is paid until the answer reaches btnYesMoO.
    yes->removeAllListeners();
    yes->addListener([this] { btnYesMoO(); });
  }
}

void DialogNhaMay::btnYesMoO() {
  PlayerInfo* p = ctx::player();
  // vangMoO: a slot was offered; the model takes the price of the slot that is next.
  if (p && mBuildingID && vangMoO > 0) {
    const auto done = model::buyFactorySlot(*p, *mBuildingID);
    if (done) {
      QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
      if (DialogDungVang::instance) DialogDungVang::instance->Close();
      if (done->slots == 2) ui::show(btnMo2, false);
      if (done->slots == 3) ui::show(btnMo3, false);
      // Ends the offer, so a second tap on the yes button cannot buy the following slot as well.
      // After a refusal the offer stands and can be confirmed again.
      vangMoO = 0;
    } else if (!done.notice().empty()) {
      showTranslatedNotice(done.notice());
    }
  }
  refreshCovers();
}

void DialogNhaMay::refreshCovers() {
  if (mBuildingID) ui::show(btnTatSx, mIDPos != static_cast<int>(mBuildingID->arrNhamaySX.size()));
}

// --- Finishing early --------------------------------------------------------------------------

void DialogNhaMay::btnDungVang() {
  ui::spendCoins(kFactorySpeedupCoins, [this] {
    // Player and record are read when the confirmation calls back, not when the button was tapped,
    // so both are tested here.
    PlayerInfo* p = ctx::player();
    if (!p || !mBuildingID) return;
    // The last argument separates the two ways to finish early: true here, where coins are spent,
    // and false in mmmSpeedup after a video.
    const auto done = model::speedUpFactory(*p, *mBuildingID, ctx::now(), true);
    if (!done) {
      if (!done.notice().empty()) showTranslatedNotice(done.notice());
      return;
    }
    QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
    showSpedUp();
  });
}

void DialogNhaMay::btnViewAD() {
  // With nothing in production there is nothing to shorten, so no video is started.
  if (!mBuildingID || mBuildingID->arrNhamaySX.empty()) return;
  // The video may end after the dialog moved on: the reward goes to the factory it was for.
  const std::string name = tenNhaMay;
  outside().showRewardAds(
      [] {
        if (Manager* m = ctx::mgr()) m->ThongBaoCanvas(ui::tr("tainrpta"));
      },
      [name] {
        // The dialog is fetched through instance because it may be destroyed before the video
        // ends. Close keeps tenNhaMay, so the reward still works on a hidden dialog; once another
        // factory has been opened the names differ and nothing is sped up.
        DialogNhaMay* d = DialogNhaMay::instance;
        if (!d || d->tenNhaMay != name) return;
        d->mmmSpeedup();
      });
}

void DialogNhaMay::mmmSpeedup() {
  PlayerInfo* p = ctx::player();
  if (!p || !mBuildingID || !model::speedUpFactory(*p, *mBuildingID, ctx::now(), false)) return;
  showSpedUp();
}

void DialogNhaMay::showSpedUp() {
  NhaMay* f = factory();
  // The effect needs the building in the scene. Without it the production is still shortened, and
  // the dialog closes as usual.
  if (f)
    if (Manager* m = ctx::mgr()) m->buff(f->node());
  base::logLine("btnDungVang tenNhaMay=" + tenNhaMay);
  Close();
}

// --- Closing, upgrade, info -------------------------------------------------------------------

void DialogNhaMay::Close() {
  // The tutorial keeps the dialog until its product is started.
  if (ctx::tutorialStep() <= 0) {
    // Name and record are kept, since a video's reward may still arrive for this factory. The
    // listeners removed below are added again by ShowInfo.
    check = false;
    showParts(false);
    for (eng::Node* b : mangItemSx) {
      ui::show(b, false);
      if (eng::Button* btn = b->button()) btn->removeAllListeners();
      if (eng::Button* info = ui::button(b, "btnInfo")) info->removeAllListeners();
    }
  }
  // Runs even while the tutorial keeps the dialog on screen, so the camera and the buttons are
  // released in both cases.
  if (Manager* m = ctx::mgr()) {
    m->UnlockCam();
    m->batButton();
  }
}

void DialogNhaMay::btnNangCap() {
  // A product chosen but not started blocks the upgrade. Starting it sets mIDPos to -1, so entries
  // already in the queue do not block it here.
  if (mIDPos >= 0) {
    if (Manager* m = ctx::mgr()) m->ThongBaoCanvas(ui::tr("cupnow"));
    return;
  }
  if (mBuildingID) outside().upgradeOpen(*mBuildingID);
}

void DialogNhaMay::mmmBtnInfo() {
  if (DialogInfo::instance) DialogInfo::instance->Open(mBuildingID);
}

}  // namespace olv
