/*
 * Adds production, collection and upgrades to the common building behaviour. The model owns the
 * queue (arrNhamaySX) and the tray of finished goods (mNhamayHT); the routine sx() looks at both
 * once a second and redraws what changed, and ThuHoach() empties the tray through the model. The
 * loop lives only while the factory stands and something is queued, so sanxuat(), onCompleted()
 * and onRestored() each ask for it to start. Markers and goods are redrawn from mBuildingID, which
 * has to be set before they show anything.
 */
#include "farm/nha_may.h"

#include <algorithm>

#include "base/log.h"
#include "buildings/info_dialogs.h"
#include "buildings/outside_calls.h"
#include "buildings/timer_dialogs.h"
#include "content/game_content.h"
#include "engine/animation.h"
#include "engine/components.h"
#include "engine/templates.h"
#include "farm/dialog_nha_may.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "model/construction.h"
#include "model/factories.h"
#include "model/factory_rules.h"
#include "state/game_data.h"
#include "state/store_keys.h"
#include "storage/warehouse.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {
namespace {
// What the upgrade dialog is told about a factory: shorter times, priced from the construction
// table.
constexpr int kLoaitangGiamThoiGian = 1, kLoaiCongtrinh = 0;

void show(eng::Node* n, bool on) {
  if (n) n->setActive(on);
}

// Null when there is no catalog or the id lies outside its list. The pointer leads into the
// catalog itself, so it is for immediate use.
const std::string* goodIcon(int id) {
  const Catalog* c = ctx::catalog();
  if (!c || id < 0 || static_cast<size_t>(id) >= c->manager.mangSpNhaMay.size()) return nullptr;
  return &c->manager.mangSpNhaMay[static_cast<size_t>(id)];
}

}  // namespace

void NhaMay::configure(eng::TemplateArgs& args) {
  BaseBuild::configure(args);
  sleepName_ = args.getString("mGo_Sleep", sleepName_);
  activeName_ = args.getString("mGo_Active", activeName_);
}

// The child names come from configure(), so that has to run before this lookup.
void NhaMay::awake() {
  BaseBuild::awake();
  mGo_Sleep = node()->findChild(sleepName_);
  mGo_Active = node()->findChild(activeName_);
}

void NhaMay::SetOder() {
  BaseBuild::SetOder();
  // The markers and the finished goods stand over the roof: in front of the factory's picture.
  const int order = pictureOrder() + 1;
  // Applies one order to a whole subtree, which is why a slot is set before its icon: with the
  // picture at 10, slot and icon both become 11, then the icon alone is raised to 12.
  auto put = [order](eng::Node* n, int step) {
    if (!n) return;
    n->walk([&](eng::Node& x) {
      if (auto* d = x.get<eng::Drawable>()) {
        d->setLayer("Default");
        d->setOrder(order + step);
      }
    });
  };
  put(mGo_Active, 0);
  put(mGo_Sleep, 0);
  if (eng::Node* slots = part(kSlotsPart))
    for (size_t i = 0; i < slots->childCount(); ++i) {
      put(slots->child(i), 0);
      put(slots->child(i)->findChild("icon"), 1);
    }
}

bool NhaMay::constructionPending() const {
  // The build deadline is compared with 0 and not with the clock: one that has passed still counts
  // as pending until it is reset. No building data counts as pending too, which keeps the
  // production loop from starting.
  return !mBuildingID || mBuildingID->checkXayDung || mBuildingID->mTimeXayDung > 0;
}

// --- View -------------------------------------------------------------------------------------

void NhaMay::mmmUIXayCheck() {
  if (!mBuildingID) return;
  if (!checkDiChuyen) show(part(0), false);
  const bool queued = !mBuildingID->arrNhamaySX.empty();
  const BuildState st = viewState();
  switch (st) {
    case BuildState::Unconfirmed:
      show(picture(), true);
      show(site(), false);
      show(sign(), false);
      show(completeIcon(), false);
      break;
    case BuildState::UnderConstruction:
      show(picture(), false);
      show(site(), true);
      show(sign(), false);
      show(completeIcon(), false);
      break;
    case BuildState::Finished:
      // Another building's bubble stays open.
      if (DialogTimeXay::isShowing(objectName())) DialogTimeXay::Close();
      show(picture(), false);
      show(site(), false);
      show(sign(), true);
      show(completeIcon(), true);
      orderCompletionIcon();
      break;
    case BuildState::Complete:
      show(sign(), false);
      show(picture(), true);
      show(site(), false);
      // While the completion is still playing out, its icon is left as it is.
      if (!completing()) show(completeIcon(), false);
      break;
  }
  const bool complete = st == BuildState::Complete;
  show(mGo_Sleep, complete && !queued);
  show(mGo_Active, complete && queued);
  // The finished goods show on a standing factory; a rebuild hides them until it is done.
  if (complete)
    mmmUINhamayHT();
  else
    show(part(kSlotsPart), false);
}

void NhaMay::mmmUIUpdate() {
  if (!mBuildingID) return;
  const bool pending = constructionPending();
  const bool queued = !mBuildingID->arrNhamaySX.empty();
  // A standing factory shows exactly one of the two markers, and one under construction shows
  // neither.
  show(mGo_Active, !pending && queued);
  show(mGo_Sleep, !pending && !queued);
}

void NhaMay::mmmUINhamayHT() {
  eng::Node* slots = part(kSlotsPart);
  if (!slots || !mBuildingID) return;
  slots->setActive(true);
  const auto& tray = mBuildingID->mNhamayHT.arrItemNode;
  // Slots are filled in tray order and the rest hidden. With four slots, a tray of six batches
  // shows its first four and a tray of one leaves three slots hidden.
  for (size_t i = 0; i < slots->childCount(); ++i) {
    eng::Node* slot = slots->child(i);
    const bool has = i < tray.size();
    show(slot, has);
    if (!has) continue;
    if (eng::Node* icon = slot->findChild("icon"))
      if (eng::Sprite* s = icon->sprite()) {
        const std::string* tex = goodIcon(tray[i].id);
        icon->setActive(tex != nullptr);
        if (tex) s->setTexture(*tex);
      }
  }
}

// --- Production -------------------------------------------------------------------------------

void NhaMay::sanxuat(int idVp) {
  mIdSanXuat = idVp;
  startProductionLoop();
  mmmUIUpdate();
}

void NhaMay::startProductionLoop() {
  // A loop already running is kept, so callers may ask at any time without ending up with two.
  if (!loop_ && mBuildingID && !constructionPending() && !mBuildingID->arrNhamaySX.empty())
    loop_ = startRoutine(sx());
}

void NhaMay::stopProductionLoop() {
  // loop_ has to return to 0, or startProductionLoop() would take the stopped routine for a
  // running one.
  if (loop_) stopRoutine(loop_);
  loop_ = 0;
}

eng::Routine NhaMay::sx() {
  // The model finishes the due entries (model::advance, at once after an absence); this shows
  // what it moved to the tray.
  size_t shownQueue = mBuildingID ? mBuildingID->arrNhamaySX.size() : 0;
  size_t shownTray = mBuildingID ? mBuildingID->mNhamayHT.arrItemNode.size() : 0;
  while (mBuildingID && !constructionPending()) {
    co_await eng::wait(1.0);
    // Checked again after the wait, since an upgrade may have begun or the building data gone in
    // that second.
    if (!mBuildingID || constructionPending()) break;
    const auto& queue = mBuildingID->arrNhamaySX;
    const size_t tray = mBuildingID->mNhamayHT.arrItemNode.size();
    // Either sign alone can miss a finish. If two batches were collected and one more finished
    // since the last look, the tray went from 2 to 1, but the queue shrank; if a new entry was
    // queued as another finished, the queue kept its length, but the tray grew.
    if (tray > shownTray || queue.size() < shownQueue) showFinished();
    shownQueue = queue.size();
    shownTray = tray;
    if (queue.empty()) break;
    // Only the front entry is counted down: with its end at 130 and the clock at 118, the dialog
    // shows 12 s. At 0 or below the entry is due though still queued, and the dialog closes.
    const double left = queue.front().mTimeEnd - ctx::now();
    if (DialogNhaMay* d = DialogNhaMay::instance; d && d->shows(objectName())) {
      if (left > 0)
        d->setTime(left);
      else
        d->Close();
    }
  }
  // Marks the loop as ended, so the next order can start a new one.
  loop_ = 0;
}

void NhaMay::showFinished() {
  // The entry the dialog counted down is over: it closes, as it always did at that moment.
  if (DialogNhaMay* d = DialogNhaMay::instance; d && d->shows(objectName())) d->Close();
  const auto& queue = mBuildingID->arrNhamaySX;
  mmmUINhamayHT();
  // Run after the slots are filled, so the goods just shown get their order in front of the roof.
  SetOder();
  if (queue.empty()) {
    base::logLine("da san xuat xong het");
    // -1 stands for no good in production; otherwise the id follows the front of the queue.
    mIdSanXuat = -1;
  } else {
    mIdSanXuat = queue.front().idVp;
  }
  mmmUIUpdate();
}

// --- Collection -------------------------------------------------------------------------------

void NhaMay::ThuHoach() {
  PlayerInfo* p = ctx::player();
  Manager* m = ctx::mgr();
  if (!p || !mBuildingID) return;
  const Vec2f at = pictureMapPos();
  // The rule is the model's: the tray, its used space and the experience in one action.
  const auto done = model::collectFactoryTray(*p, *mBuildingID);
  if (!done) {
    // A refusal with an empty notice passes without a message. Either way nothing below runs, so
    // no goods fly and no experience shows.
    if (m && !done.notice().empty()) m->noticeAt(done.notice(), {at.x, at.y + 2.0f});
    return;
  }
  for (const ItemNode& batch : done->batches) {
    if (m) {
      // Each batch flies from its own spot over the roof to the warehouse button.
      const float dx = host::random().range(0.0f, 0.5f), dy = host::random().range(0.0f, 0.5f);
      const std::string* icon = goodIcon(batch.id);
      // A good without a known icon still flies, with an empty picture name.
      m->IconFlyGoods(icon ? *icon : std::string(), batch.mAmount, {at.x + dx, at.y + 1.0f + dy});
    }
  }
  if (m) m->showFlyExp(done->experience.amount, at);
  show(part(kSlotsPart), false);
  outside().checkDonHang();
  outside().soundThuHoach();
  mmmUIUpdate();
}

// --- Upgrade, demolition ----------------------------------------------------------------------

void NhaMay::nangCap() {
  if (!mBuildingID) return;
  if (DialogNhaMay* d = DialogNhaMay::instance; d && d->shows(objectName())) d->Close();
  // Production stops while the factory is rebuilt; the deadlines run on and what is due
  // finishes when the loop starts again.
  stopProductionLoop();
  // costs() is read before the level goes up on the next line, so the building time is the one
  // given at the current level. The deadline also makes constructionPending() true, which keeps
  // the loop from restarting until the rebuild is over.
  mBuildingID->mTimeXayDung = ctx::now() + costs().timexay;
  mBuildingID->mLv += 1;
  mBuildingID->mLvupgrade += 5;
  xayDung();
  SetOder();
  SetOderBuild();
  mmmUIUpdate();
}

void NhaMay::DestroyOb() {
  if (DialogNhaMay* d = DialogNhaMay::instance; d && d->shows(objectName())) d->Close();
  BaseBuild::DestroyOb();
}

bool NhaMay::invoke(const std::string& op) {
  if (op == "ThuHoach")
    ThuHoach();
  else if (op == "nangCap")
    nangCap();
  else
    return BaseBuild::invoke(op);
  return true;
}

// --- Construction hooks -----------------------------------------------------------------------

void NhaMay::onConstructionStart() {
  // Kept in the store as it always was; nothing reads it back.
  if (host::services().store)
    host::store().setInt(keys::withName(keys::kQuayPrefix, objectName()), 1);
}

std::vector<std::string> NhaMay::storeKeys() const {
  // Has to name the same key that onConstructionStart() writes.
  return {keys::withName(keys::kQuayPrefix, objectName())};
}

// With the flag down, constructionPending() rests on the deadline alone.
void NhaMay::onXayDung() { mBuildingID->checkXayDung = false; }

void NhaMay::onCompletionReveal() {
  // The model is completed before the redraw, as mmmUIXayCheck() picks what to show from the
  // building's state.
  model::completeConstruction(*mBuildingID, ctx::now());
  mBuildingID->checkXayDung = false;
  mmmUIXayCheck();
}

void NhaMay::onCompletionTap() {
  if (ctx::tutorialRuns()) startRoutine(hideHandFor(1.0));
}

void NhaMay::onCompleted() {
  mmmUIUpdate();
  SetOder();
  // Entries queued before an upgrade are picked up again here.
  startProductionLoop();
}

void NhaMay::onRestored() {
  if (!mBuildingID) return;
  // The queue is repaired before anything reads it: the id shown as in production, the markers and
  // the loop all depend on its entries.
  repairQueue(*mBuildingID, ctx::now());
  mBuildingID->slosanxuat = openSlots(*mBuildingID);
  if (!mBuildingID->arrNhamaySX.empty()) mIdSanXuat = mBuildingID->arrNhamaySX.front().idVp;
  SetOder();
  mmmUIUpdate();
  startProductionLoop();
}

// --- Taps -------------------------------------------------------------------------------------

void NhaMay::onTapBuilt() {
  if (!mBuildingID) return;
  eng::playAnimation(picture(), "ClickOb");
  outside().upgradeChon(objectName(), kLoaitangGiamThoiGian, mBuildingID->mID, kLoaiCongtrinh);
  DialogInfo::SelectOB(objectName(), DialogInfo::Loai::nhamay, mBuildingID->mID);
  // Finished goods take the tap before the tutorial check and the dialog, so with goods in the
  // tray the first tap collects and a later one opens the dialog.
  if (!mBuildingID->mNhamayHT.arrItemNode.empty()) {
    ThuHoach();
    base::logLine("NhaMay OnMouseUp 3 2 ");
    return;
  }
  const int step = ctx::tutorialStep();
  if (step > 0 && step != tut::kMillTapped) return;
  DialogNhaMay* d = DialogNhaMay::instance;
  if (!d) return;
  // The dialog gets the building data itself along with the name; the loop later uses that name to
  // tell whether the dialog is showing this factory.
  d->OpenDialog(mBuildingID->mID, objectName(), mBuildingID);
  if (step == tut::kMillTapped)
    if (Manager* m = ctx::mgr()) m->SinhBanTayCanvas(ui::find("vatpham1"));
}

void NhaMay::onMoveStart() { show(part(kStatusPart), false); }

void NhaMay::onPlacedAgain(bool cancelled) {
  SetOder();
  if (cancelled) {
    mmmUIUpdate();
    return;
  }
  // Idle only when nothing is queued and nothing waits to be collected; a factory still being
  // built shows no marker.
  const bool idle = mBuildingID->arrNhamaySX.empty() && mBuildingID->mNhamayHT.arrItemNode.empty();
  show(part(kStatusPart), idle && mBuildingID->mTimeXayDung <= 0);
}

}  // namespace olv
