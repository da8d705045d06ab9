/*
 * Sells building levels and the new fence look through two dialogs. For a building, Chon sets the
 * target and Open then checks it, fills the dialog and keeps a weak link to the record; both buy
 * buttons end in pay, which checks that link again before the model is asked to upgrade. A tap on
 * the gate opens the fence dialog, whose successful pay sends the "nangcap" operation that swaps
 * the fence textures. Both dialogs hide only their first two child nodes, so the component stays
 * reachable through its static instance while closed.
 */
#include "storage/dialog_upgrade.h"

#include <functional>

#include "buildings/base_build.h"
#include "buildings/dialog_move.h"
#include "buildings/info_dialogs.h"
#include "buildings/outside_calls.h"
#include "core/notice.h"
#include "engine/templates.h"
#include "host/services.h"
#include "model/upgrades.h"
#include "state/player_info.h"
#include "ui/sound.h"
#include "ui/spend_confirm.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"

namespace olv {
namespace {

void showParts(eng::Node* root, bool on) {
  for (size_t i = 0; i < 2; ++i) ui::show(root->child(i), on);
}

// The second child answers for both, since showParts switches them together; a root with fewer
// than two children reads as closed.
bool partsShown(const eng::Node* root) {
  const eng::Node* n = root->childCount() > 1 ? root->child(1) : nullptr;
  return n && n->activeSelf();
}

// A refusal with a notice shows it and leaves the dialog open for another try; a silent one
// (what the dialog showed no longer holds) closes it.
void refused(const std::string& notice, const std::function<void()>& close) {
  if (notice.empty())
    close();
  else
    showTranslatedNotice(notice);
}

// An empty texture name changes nothing, so the node keeps the picture it already has.
void setImage(eng::Node* n, const std::string& texture) {
  if (n && n->sprite() && !texture.empty()) n->sprite()->setTexture(texture);
}

}  // namespace

// The store is tested first: without one the fence counts as old and the model is not asked.
bool fenceUpgraded() { return host::services().store && model::fenceUpgraded(); }

// --- DialogUpgrade ----------------------------------------------------------------------------

DialogUpgrade* DialogUpgrade::instance = nullptr;

void DialogUpgrade::awake() {
  instance = this;
  eng::Node* r = node();
  txtLevel1 = ui::label(r, "txtLevel1");
  txtLevel2 = ui::label(r, "txtLevel2");
  txtTime = ui::label(r, "txtTime");
  txtExp = ui::label(r, "txtExp");
  txtLevelNeed = ui::label(r, "txtLevelNeed");
  txtWorker = ui::label(r, "txtWorker");
  txtTotalUsd = ui::label(r, "txtTotalUsd");
  txtTotalCoin = ui::label(r, "txtTotalCoin");
  txtUsd = ui::label(r, "txtUsd");
  txtCoin = ui::label(r, "txtCoin");
  icon1 = ui::child(r, "icon1");
  icon2 = ui::child(r, "icon2");
  available = ui::child(r, "available");
  Kho = ui::child(r, "Kho");
  btnCoin = ui::button(r, "btnCoin");
  btnUsd = ui::button(r, "btnUsd");
  ui::onClick(r, "btnCoin", [this] { nangcapBangCoin(); });
  ui::onClick(r, "btnUsd", [this] { nangCapBangUsd(); });
  ui::onClick(r, "btnClose", [this] { CLose(); });
  ui::onClick(r, "btnLocked", [this] { ThongBaoChuaMo(); });
  // Hidden directly instead of through CLose, which would also play the click sound.
  showParts(r, false);
}

void DialogUpgrade::onDestroy() {
  // If a newer dialog has already taken over the pointer, destroying this one must not clear it.
  if (instance == this) instance = nullptr;
}

bool DialogUpgrade::isOpen() const { return partsShown(node()); }

// Must run before Open, which finds the building and its offer by these values. pay reads the
// name, kind and id again, so they have to stay unchanged while the dialog is open.
void DialogUpgrade::Chon(const std::string& name, Loaitang loai2, int id, UpgradeLoai loai) {
  tenOb = name;
  loai1 = loai2;
  idob = id;
  loaiob = loai;
}

std::shared_ptr<BuildingID> DialogUpgrade::record() const { return record_.lock(); }

void DialogUpgrade::Open(BuildingID& rec) {
  Manager* m = ctx::mgr();
  PlayerInfo* p = ctx::player();
  const Catalog* c = ctx::catalog();
  if (!m || !p || !c) return;
  if (rec.mLv >= kMaxUpgradeLevel) {
    m->ThongBaoCanvas(ui::tr("tbhreathighestlevel"));
    return;
  }
  // Only a record of the player's farm, standing as the building last tapped, is upgraded.
  std::shared_ptr<BuildingID> owned;
  // The match is by address, so a copy of a record is refused. It also yields the shared pointer
  // that the weak link below is made from.
  for (const auto& r : p->mBuildingData.arrBuildingID)
    if (r.get() == &rec) owned = r;
  BaseBuild* b = findBuilding(tenOb);
  const UpgradeOffer o = upgradeOffer(*c, static_cast<int>(loaiob), idob, rec.mLv);
  if (!owned || !b || b->mBuildingID != owned || !o.found) return;
  record_ = owned;
  // Kept for the labels and the coin confirmation. pay hands the model the catalog, not these
  // numbers.
  coin = o.coin;
  usd = o.usd;

  const bool barn = loaiob == UpgradeLoai::kho;
  ui::show(Kho, barn);
  ui::show(icon1, !barn);
  ui::show(icon2, !barn);
  setImage(icon1, o.icon);
  setImage(icon2, o.icon);
  ui::setText(txtTime, o.timeText);
  ui::setText(txtCoin, std::to_string(coin));
  ui::setText(txtUsd, std::to_string(usd));
  ui::setText(txtLevel1, ui::tr("level") + " " + std::to_string(rec.mLv));
  ui::setText(txtLevel2, ui::tr("level") + " " + std::to_string(rec.mLv + 1));
  ui::setText(txtLevelNeed, ui::tr("youneedtoreachlv") + " " + std::to_string(rec.mLvupgrade));
  // The upgrade needs one worker: a player with 3 sees "3/1".
  ui::setText(txtWorker, std::to_string(ctx::amount(Items::Congnhan)) + "/1");
  ui::setText(txtExp, std::to_string(kUpgradeExp));
  const char* panels[] = {"tangsl", "giamTime", "tangkho", "tangcongnhan"};
  // The value of loai1 is the index into panels, so the array order must follow that enum: 2 shows
  // "tangkho" and hides the other three.
  for (int i = 0; i < 4; ++i) ui::show(ui::child(node(), panels[i]), i == static_cast<int>(loai1));
  // Reaching the level is enough: with mLvupgrade 12, level 11 locks both buy buttons and level 12
  // frees them. The node called available is shown while locked.
  const bool locked = ctx::amount(Items::Level) < rec.mLvupgrade;
  ui::show(available, locked);
  if (btnCoin) btnCoin->setInteractable(!locked);
  if (btnUsd) btnUsd->setInteractable(!locked);
  ui::setText(txtTotalCoin, std::to_string(ctx::amount(Items::Coin)));
  ui::setText(txtTotalUsd, std::to_string(ctx::amount(Items::Usd)));
  if (Detail::instance) Detail::instance->Close();
  showParts(node(), true);
  outside().soundClick();
}

void DialogUpgrade::CLose() {
  showParts(node(), false);
  outside().soundClick();
}

void DialogUpgrade::ThongBaoChuaMo() {
  if (Manager* m = ctx::mgr()) m->ThongBaoCanvas(ui::tr("ycnupgradeatthismoment"));
}

void DialogUpgrade::nangcapBangCoin() {
  // pay is handed over as a callback, so it looks up the player, record and building afresh
  // instead of relying on what held at the tap.
  ui::spendCoins(coin, [this] { pay(true); });
}
void DialogUpgrade::nangCapBangUsd() { pay(false); }

void DialogUpgrade::pay(bool withCoin) {
  Manager* m = ctx::mgr();
  PlayerInfo* p = ctx::player();
  const Catalog* c = ctx::catalog();
  std::shared_ptr<BuildingID> r = record();
  BaseBuild* b = findBuilding(tenOb);
  // CLose hides the parts, so a repeated call after a finished purchase stops here and cannot buy
  // a second level.
  if (!m || !p || !c || !isOpen()) return;
  // What Open showed must still hold: the same building (the model checks the rest).
  if (!r || !b || b->mBuildingID != r) {
    CLose();
    return;
  }
  // The rule is the model's: the building's step, the price, the worker and the experience in
  // one action; the dialog closes and the experience flies.
  const auto done = model::upgradeBuilding(*p, *r, *c, static_cast<int>(loaiob), idob, withCoin,
                                           [b] { return b->invoke("nangCap"); });
  if (!done) {
    refused(done.notice(), [this] { CLose(); });
    return;
  }
  CLose();
  // The experience flies from the building's part 1, or from its own node when that part is
  // absent.
  eng::Node* at = b->part(1) ? b->part(1) : b->node();
  eng::Vec3 w = at->worldPosition();
  m->showFlyExp(kUpgradeExp, {w.x, w.y});
}

// --- UpgradeHangRao ---------------------------------------------------------------------------

UpgradeHangRao* UpgradeHangRao::instance = nullptr;

void UpgradeHangRao::awake() {
  instance = this;
  ui::onClick(node(), "btnCoin", [this] { MoBangVang(); });
  ui::onClick(node(), "btnUsd", [this] { MoBangTien(); });
  ui::onClick(node(), "btnClose", [this] { Close(); });
  showParts(node(), false);
}

void UpgradeHangRao::onDestroy() {
  if (instance == this) instance = nullptr;
}

bool UpgradeHangRao::isOpen() const { return partsShown(node()); }

// The level is not tested here: the gate's onClick does that before opening, and the model tests
// it again on payment.
void UpgradeHangRao::Open() {
  ui::setLabelText(ui::child(node(), "txtTotalCoin"), std::to_string(ctx::amount(Items::Coin)));
  ui::setLabelText(ui::child(node(), "txtTotalUsd"), std::to_string(ctx::amount(Items::Usd)));
  showParts(node(), true);
  outside().soundClick();
}

void UpgradeHangRao::Close() {
  showParts(node(), false);
  outside().soundClick();
}

void UpgradeHangRao::MoBangVang() {
  ui::spendCoins(kFenceCoin, [this] { pay(true); });
}
void UpgradeHangRao::MoBangTien() { pay(false); }

void UpgradeHangRao::pay(bool withCoin) {
  PlayerInfo* p = ctx::player();
  // The upgrade is recorded under a store key, so without a store nothing is sold.
  if (!p || !host::services().store || !isOpen()) return;
  // The rule is the model's: once only, from level 10, whatever brought the dialog up; the price
  // and the key of the new fence in one action.
  const auto done = model::upgradeFence(*p, withCoin);
  if (!done) {
    refused(done.notice(), [this] { Close(); });
    return;
  }
  // Runs only after the model has accepted, and changes the fence at once; on a later start,
  // NangCapHangRao::start restores the look from the stored key.
  thayhangRao();
  Close();
}

void UpgradeHangRao::thayhangRao() {
  invokeOnEvery("nangcap");
  ui::playSfx("mission");
}

// --- NangCapHangRao ---------------------------------------------------------------------------

void NangCapHangRao::configure(eng::TemplateArgs& args) {
  congNew = args.getString("congNew", congNew);
}

void NangCapHangRao::start() {
  if (fenceUpgraded()) nangcap();
}

void NangCapHangRao::onClick(const eng::PointerEvent& e) {
  // An upgraded fence ignores taps, so the dialog is not offered again.
  if (e.overUI || DialogMove::isOpen || fenceUpgraded() || ctx::tutorialRuns()) return;
  if (ctx::amount(Items::Level) >= kFenceLevel) {
    if (UpgradeHangRao::instance) UpgradeHangRao::instance->Open();
  } else if (Manager* m = ctx::mgr()) {
    eng::Vec3 w = node()->worldPosition();
    m->ThongBao(ui::tr("yntrle10toupthefence"), {w.x, w.y + 1.0f});
  }
}

bool NangCapHangRao::invoke(const std::string& op) {
  // The match is exact, including case: "nangCap", which DialogUpgrade::pay sends to a building,
  // is not answered here.
  if (op != "nangcap") return false;
  nangcap();
  return true;
}

void NangCapHangRao::nangcap() {
  // The gate, and the old fence it stands in, take the new look.
  eng::Node* fences = node()->parent() ? node()->parent() : node();
  // Starting at the parent reaches the fence pieces beside the gate; a gate without a parent
  // changes only its own subtree. Pieces are chosen by their old texture names, so those already
  // showing "fence/new_nw" or "fence/new_ne" are left alone when the walk is repeated.
  fences->walk([&](eng::Node& n) {
    eng::Sprite* s = n.sprite();
    if (!s) return;
    const std::string& t = s->texture();
    if (t == "fence/old_nw")
      s->setTexture("fence/new_nw");
    else if (t == "fence/old_ne")
      s->setTexture("fence/new_ne");
    else if (t == "fence/gate")
      s->setTexture(congNew);
  });
}

}  // namespace olv
