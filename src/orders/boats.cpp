/*
 * Runs the pier's scene objects: the sign that gives way to the boats at level 10, the group that
 * holds the boats, and each boat's request, crate and button. A tap on a hull reaches
 * Thuyen::giaoHang, which lets the model do the whole delivery and then starts a routine that
 * plays the loading. The request fields on a boat are a copy of the stored one, refreshed by Show,
 * so after a delivery they stay on the old request until the routine ends.
 */
#include "orders/boats.h"

#include "base/log.h"
#include "core/localization.h"
#include "engine/animation.h"
#include "engine/components.h"
#include "engine/templates.h"
#include "host/clock.h"
#include "host/services.h"
#include "model/boats.h"
#include "orders/order_board.h"
#include "state/game_data.h"
#include "storage/warehouse.h"
#include "ui/sound.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"

namespace olv {
namespace {

constexpr int kPierLevel = 10;

}  // namespace

// --- BenTau -----------------------------------------------------------------------------------

void BenTau::start() {
  controlThuyen = ui::find("ControlThuyen");
  if (!controlThuyen) {
    // Found even while hidden: it is a sibling in the scene.
    if (eng::Node* p = node()->parent()) controlThuyen = p->findChild("ControlThuyen");
  }
  // Gives the Manager a way to run bat again later, since the call below does nothing while the
  // level is under 10.
  if (Manager* m = ctx::mgr()) m->enablePier = [this] { bat(); };
  bat();
}

void BenTau::bat() {
  // Level 9 returns here, level 10 goes on. Repeating the call is harmless, as it sets the same
  // visibility each time.
  if (ctx::amount(Items::Level) <= kPierLevel - 1) return;
  ui::show(node()->child(0), false);
  if (node()->childCount() > 1) ui::show(node()->child(1), true);
  ui::show(controlThuyen, true);
}

void BenTau::onClick(const eng::PointerEvent& e) {
  if (e.overUI || ctx::amount(Items::Level) >= kPierLevel) return;
  if (Manager* m = ctx::mgr())
    m->ThongBao(ui::tr("Shipping port") + "\n" + ui::tr("unlockatlevel10"), ctx::mapPosOf(node()));
}

// --- ControlTHuyen ----------------------------------------------------------------------------

ControlTHuyen* ControlTHuyen::instance = nullptr;

void ControlTHuyen::awake() {
  instance = this;
  // Children without a Thuyen are skipped, so the index giaoHang(i) takes counts boats, not child
  // nodes.
  for (size_t k = 0; k < node()->childCount(); ++k)
    if (auto* t = node()->child(k)->get<Thuyen>()) mangThuyen.push_back(t);
}

void ControlTHuyen::onDestroy() {
  // Cleared just when it still points here, so an instance that has since replaced this one is
  // kept.
  if (instance == this) instance = nullptr;
}

void ControlTHuyen::checkSanPham() {
  for (Thuyen* t : mangThuyen) t->checkSL();
}

void ControlTHuyen::giaoHang(int i) {
  if (i >= 0 && static_cast<size_t>(i) < mangThuyen.size())
    mangThuyen[static_cast<size_t>(i)]->giaoHang();
}

// --- Thuyen -----------------------------------------------------------------------------------

void Thuyen::configure(eng::TemplateArgs& args) {
  id = args.getInt("id", id);
  ok = args.getString("ok", ok);
  unok = args.getString("unok", unok);
  thungOpen = args.getString("thungOpen", thungOpen);
  thungLock = args.getString("thungLock", thungLock);
}

void Thuyen::awake() {
  icon = ui::child(node(), "icon");
  txtName = ui::child(node(), "txtName");
  txtSL = ui::child(node(), "txtSL");
  btnok = ui::child(node(), "btnok");
  thung = ui::child(node(), "thung");
  posHieuUng = ui::child(node(), "posHieuUng");
}

void Thuyen::start() { Show(); }

void Thuyen::onEnable() {
  language_.on([this] { mmmUIText(); });
}

void Thuyen::onDisable() { language_.off(); }

// Units of the requested good in stock; 0 without a player or when `loai` names no kind of good.
int Thuyen::held() const {
  PlayerInfo* p = ctx::player();
  const char* kind = model::boatKind(loai);
  BaseItem* inv = p && kind ? inventoryOf(*p, kind) : nullptr;
  return inv ? unitsHeld(*inv, idvp) : 0;
}

std::string Thuyen::goodIcon() const {
  const Catalog* c = ctx::catalog();
  const char* kind = model::boatKind(loai);
  if (!c || !kind) return {};
  return goodInfo(*c, kind, idvp).icon;
}

void Thuyen::Show() {
  // Puts the open crate back, undoing the lock picture that loading leaves.
  if (thung && thung->sprite()) thung->sprite()->setTexture(thungOpen);
  // Without a catalog the previous request stays in the fields.
  if (const Catalog* c = ctx::catalog()) {
    const BoatRequest q = model::storedBoatRequest(*c, id);
    loai = q.loai;
    idvp = q.id;
    sl = q.sl;
  }
  const std::string ic = goodIcon();
  if (icon && icon->sprite() && !ic.empty()) icon->sprite()->setTexture(ic);
  checkSL();
  mmmUIText();
}

void Thuyen::checkSL() {
  const int have = held();
  // Holding exactly the amount is enough: 5/5 turns the button on, 4/5 does not.
  check = have >= sl;
  if (btnok && btnok->sprite()) btnok->sprite()->setTexture(check ? ok : unok);
  ui::setLabelText(txtSL, std::to_string(have) + "/" + std::to_string(sl));
}

void Thuyen::mmmUIText() {
  if (ctx::amount(Items::Level) < kPierLevel) return;
  const Catalog* c = ctx::catalog();
  if (const char* kind = model::boatKind(loai); c && kind)
    ui::setTranslatedText(txtName, goodInfo(*c, kind, idvp).nameKey);
}

bool Thuyen::checkgiaoHang() const {
  const int64_t now = host::clock().utcNowMs();
  // A device clock set back never makes the trip longer than a whole one.
  const int64_t longest = now + static_cast<int64_t>(kBoatAwaySeconds * 1000);
  // With 105 s away and the clock set back an hour, the stored moment would lie 3705 s ahead; it
  // is cut to 105 s. The member is mutable so that this const check can write it.
  if (awayUntilMs_ > longest) awayUntilMs_ = longest;
  return now < awayUntilMs_;
}

void Thuyen::giaoHang() {
  Manager* m = ctx::mgr();
  PlayerInfo* p = ctx::player();
  const Catalog* c = ctx::catalog();
  if (!m || !p || !c) return;
  if (checkgiaoHang()) {
    eng::Node* first = node()->child(0);
    m->ThongBao(ui::tr("pleasewait"), ctx::mapPosOf(first ? first : node()));
    return;
  }
  // Refreshes the count and button for the player; `check` does not decide the delivery,
  // deliverBoat does.
  checkSL();
  // The rule is the model's: goods out, pay in and the next request stored, in one action; the
  // loading and the money's flight only show it.
  const auto done = model::deliverBoat(*p, *c, id, {loai, idvp, sl}, host::random());
  if (!done) {
    if (!done.notice().empty()) m->ThongBao(ui::tr(done.notice()), ctx::mapPosOf(node()));
    return;
  }
  // Away for real seconds: a pause or a closed app counts too.
  awayUntilMs_ = host::clock().utcNowMs() + static_cast<int64_t>(kBoatAwaySeconds * 1000);
  tien = done->pay;
  // The goods just left the stock, so the order cards may no longer be complete and have to be
  // counted again.
  if (DialogDonHang::instance) DialogDonHang::instance->CheckDonHang();
  // The new request shows once the boat has loaded.
  startRoutine(loading(goodIcon()));
}

// Renews the stored request and leaves the boat's fields alone; Show has to run before the new one
// is seen.
void Thuyen::LoadIDNew() {
  const Catalog* c = ctx::catalog();
  if (!c) return;
  model::renewBoatRequest(*c, ctx::amount(Items::Level), id, host::random());
}

eng::Routine Thuyen::loading(std::string goodIconId) {
  // Amount and pay are copied to locals, and the icon name is taken by value, so nothing that
  // changes the boat's fields during the waits below alters this loading.
  const int amount = sl;
  const int pay = tien;
  if (btnok && btnok->sprite()) btnok->sprite()->setTexture(ok);
  int counter = 0;
  Manager* m = ctx::mgr();
  eng::Node* at = posHieuUng ? posHieuUng : node();
  for (int k = 0; k < amount; ++k) {
    // Flips the side each time, so the flying goods land 0.25 left and right of the crate in turn.
    scaX = -scaX;
    if (m) {
      Vec2f p = ctx::mapPosOf(at);
      p.x += 0.25f * scaX;
      m->SinhAnimThuNho(goodIconId, p);
    }
    // One unit every 0.2 s: a request of 10 loads in 2 s, and the two half-second waits below
    // bring the routine to 3 s.
    co_await eng::wait(0.2);
    ++counter;
    ui::setLabelText(txtSL, std::to_string(counter) + "/" + std::to_string(amount));
    ui::playSfx("boat");
    eng::playAnimation(thung, "imgExp");
  }
  if (btnok && btnok->sprite()) btnok->sprite()->setTexture(unok);
  co_await eng::wait(0.5);
  if (thung && thung->sprite()) thung->sprite()->setTexture(thungLock);
  // The Manager is looked up again because time has passed since the first lookup. The pay is
  // already in the player's account.
  if ((m = ctx::mgr())) m->showFlyUsd(pay, ctx::mapPosOf(node()));
  ui::playSfx("harvest");
  co_await eng::wait(0.5);
  eng::playAnimation(node(), "ThuyenDi");
  // Loads the request that deliverBoat stored, which is why it waits until the old one has
  // finished loading on screen.
  Show();
}

// --- ThuyenCon --------------------------------------------------------------------------------

void ThuyenCon::onClick(const eng::PointerEvent& e) {
  if (e.overUI) return;
  if (eng::Node* boat = node()->parent())
    if (auto* t = boat->get<Thuyen>()) t->giaoHang();
}

}  // namespace olv
