#include "farm/cay_lau_nam.h"

#include <algorithm>

#include "buildings/info_dialogs.h"
#include "buildings/outside_calls.h"
#include "buildings/timer_dialogs.h"
#include "content/game_content.h"
#include "engine/animation.h"
#include "engine/components.h"
#include "farm/dialog_trong_cay_lau_nam.h"
#include "farm/yield_rules.h"
#include "model/crop_rules.h"
#include "model/harvest.h"
#include "model/orchards.h"
#include "state/game_data.h"
#include "storage/warehouse.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"

namespace olv {
namespace {
// What the upgrade dialog is told about an orchard: more yield, priced from the orchard table.
constexpr int kLoaitangSanLuong = 0, kLoaiVuonAnQua = 1;

// A null node is skipped, so callers can pass the result of part() straight in.
void show(eng::Node* n, bool on) {
  if (n) n->setActive(on);
}
}  // namespace

// Points into the catalog's own table. Null without a catalog or record, or when mID lies outside
// the table, so every caller tests it.
const cat::CayLauNam* CayLauNam::row() const {
  const Catalog* c = ctx::catalog();
  if (!c || !mBuildingID) return nullptr;
  const int id = mBuildingID->mID;
  if (id < 0 || static_cast<size_t>(id) >= c->cln.data.size()) return nullptr;
  return &c->cln.data[static_cast<size_t>(id)];
}

// The catalog's length wins over the one stored in the record, which serves only when the row
// can't be found.
int CayLauNam::timeTrongXong() const {
  const cat::CayLauNam* r = row();
  return r ? r->time : (mBuildingID ? mBuildingID->timeTrongXong : 0);
}

// The end moment itself already counts as ripe: with timeTrong 1000, the tree grows at 999 and is
// ripe at 1000. A timeTrong of 0 is neither, which marks an orchard that never started.
bool CayLauNam::growing() const { return mBuildingID && mBuildingID->timeTrong > ctx::now(); }
bool CayLauNam::ripe() const {
  return mBuildingID && mBuildingID->timeTrong > 0 && mBuildingID->timeTrong <= ctx::now();
}

// An empty texture name leaves the present picture in place.
void CayLauNam::setTree(const std::string& texture) {
  if (eng::Node* t = tree(); t && t->sprite() && !texture.empty()) t->sprite()->setTexture(texture);
}

void CayLauNam::showStage() {
  const cat::CayLauNam* r = row();
  if (!r || !mBuildingID) return;
  if (!growing()) {
    setTree(r->gd3);
    return;
  }
  // Seconds to the end, which growingStage() weighs against the full length stored in the record.
  const int left = static_cast<int>(mBuildingID->timeTrong - ctx::now());
  setTree(growingStage(mBuildingID->timeTrongXong, left) == 0 ? r->gd1 : r->gd2);
}

// The dialog is one shared instance, so it is closed only when it shows this orchard and not
// another.
void CayLauNam::closeDialog() {
  if (DialogTrongCayLauNam::isOpenOn(objectName()) && DialogTrongCayLauNam::instance)
    DialogTrongCayLauNam::instance->Close();
}

void CayLauNam::SetOder() {
  BaseBuild::SetOder();
  // The markers float in front of the tree.
  const int order = pictureOrder() + 1;
  // Both markers get the tree's order plus one: a tree at 40 puts them at 41.
  for (size_t i : {kFertiliserPart, kHarvestPart})
    if (eng::Node* m = part(i); m && m->sprite()) {
      m->sprite()->setLayer("Default");
      m->sprite()->setOrder(order);
    }
}

// --- View -------------------------------------------------------------------------------------

void CayLauNam::onViewState(BuildState st) {
  // While the completion effect runs, the orchard doesn't count as complete here, so both markers
  // stay hidden and the tree picture is left alone.
  const bool complete = st == BuildState::Complete && !completing();
  // The fertiliser marker shows on a complete orchard that was fertilised; placing or moving an
  // orchard never changes the flag.
  show(part(kFertiliserPart), complete && mBuildingID->isPhanbon);
  // The harvest icon shows on a complete tree that is not growing (ripe, or never started).
  show(part(kHarvestPart), complete && !growing());
  if (complete) showStage();
}

void CayLauNam::onRestored() {
  if (!mBuildingID) return;
  // Only the length is refreshed from the catalog. The stored end stays, so a running cycle keeps
  // its finish time.
  mBuildingID->timeTrongXong = timeTrongXong();
  if (mBuildingID->checkXayDung || mBuildingID->mTimeXayDung > 0) return;
  // A cycle that ran out in the meantime needs no routine: showStage() draws the ripe tree
  // directly.
  if (growing()) startGrowth();
  showStage();
}

void CayLauNam::onCompleted() {
  applyBuildView();
  SetOder();
}

// --- Growth -----------------------------------------------------------------------------------

void CayLauNam::trongcay() {
  const Catalog* c = ctx::catalog();
  if (!mBuildingID || !c) return;
  model::startOrchardCycle(*mBuildingID, *c, ctx::now());
  showNewCycle();
}

void CayLauNam::showNewCycle() {
  show(part(kFertiliserPart), false);
  show(part(kHarvestPart), false);
  if (const cat::CayLauNam* r = row()) setTree(r->gd1);
  if (node()->activeInHierarchy()) startGrowth();
}

void CayLauNam::startGrowth() {
  // Stopping first keeps at most one routine per orchard.
  stopGrowth();
  growth_ = startRoutine(cayLon());
}

void CayLauNam::stopGrowth() {
  if (growth_) stopRoutine(growth_);
  growth_ = 0;
}

eng::Routine CayLauNam::cayLon() {
  while (true) {
    // Waits before the first check, so whoever starts the routine sets the tree's picture itself.
    co_await eng::wait(1.0);
    if (!mBuildingID) break;
    // The record is read afresh on each pass, so an end moved by fertiliser or Skip() takes effect
    // within about a second.
    if (growing()) {
      showStage();
      if (DialogTrongCayLauNam::isOpenOn(objectName())) mmmDialogTrongCayLauNam();
      continue;
    }
    showStage();
    show(part(kHarvestPart), true);
    closeDialog();
    break;
  }
  // The routine is ending by itself, so only the id is cleared. Skip() reads 0 as no routine
  // running.
  growth_ = 0;
}

// Doesn't check which orchard the dialog shows; callers make sure of that first.
void CayLauNam::mmmDialogTrongCayLauNam() {
  DialogTrongCayLauNam* d = DialogTrongCayLauNam::instance;
  if (!d || !mBuildingID) return;
  const int left = static_cast<int>(mBuildingID->timeTrong - ctx::now());
  ui::setText(d->txtTime, timeText(left));
  if (d->imgFill) d->imgFill->setFillAmount(growthFill(mBuildingID->timeTrongXong, left));
  // The price follows the remaining time, and the label is written from the stored value so the
  // two agree.
  d->vang = cropSkipPrice(left);
  ui::setText(d->txtCoin, std::to_string(d->vang));
}

// --- Harvest ----------------------------------------------------------------------------------

void CayLauNam::thuhoach() {
  const cat::CayLauNam* r = row();
  const Catalog* c = ctx::catalog();
  PlayerInfo* p = ctx::player();
  Manager* m = ctx::mgr();
  if (!r || !c || !p || !mBuildingID) return;
  const Vec2f at = pictureMapPos();
  // The rule is the model's: this shows what it did.
  const auto done = model::harvestOrchard(*p, *mBuildingID, *c, ctx::now());
  if (!done) {
    if (m && !done.notice().empty()) m->noticeAt(done.notice(), {at.x, at.y + 1.5f});
    return;
  }
  if (!r->HieuungThuHoach.empty())
    if (eng::Node* fx = ui::instantiateUnder(node()->parent(), r->HieuungThuHoach)) {
      fx->setWorldPosition({at.x, at.y + 1.0f, -1});
      fx->destroy(3.0);
    }
  if (m) {
    m->showFlyExp(done->experience.amount, at);
    // Fruit and leaves fly to the barn, as a crop harvest's goods do.
    m->IconFlyGoods(r->iconsanpham, done->fruit, at);
    if (done->leaves > 0 &&
        static_cast<size_t>(cat::kOrchardLeaves) < c->manager.mangSpNhaMay.size())
      m->IconFlyGoods(c->manager.mangSpNhaMay[cat::kOrchardLeaves], done->leaves,
                      {at.x + 0.4f, at.y});
  }
  outside().checkDonHang();
  outside().soundThuHoach();
  showNewCycle();
}

// --- Fertiliser, finish now, upgrade, demolition ----------------------------------------------

void CayLauNam::DungPhanBon() {
  PlayerInfo* p = ctx::player();
  Manager* m = ctx::mgr();
  if (!p || !mBuildingID) return;
  const auto done = model::fertiliseOrchard(*p, *mBuildingID, ctx::now());
  if (!done) {
    if (m && !done.notice().empty()) m->ThongBaoCanvas(ui::tr(done.notice()));
    // Without fertiliser the dialog stays, so the player sees what the tree still needs.
    if (done.notice() != model::kNoticeNoOrchardFertiliser) closeDialog();
    return;
  }
  closeDialog();
  show(part(kFertiliserPart), true);
  if (const cat::CayLauNam* r = row(); r && m) m->SinhAnimThuNho(r->iconSilo, pictureMapPos());
  outside().checkDonHang();
}

void CayLauNam::Skip() {
  // Free here (a video was watched); the dialog's coins went through the model first. Either
  // way the cycle ends now, never later than it would.
  if (!mBuildingID || mBuildingID->timeTrong <= 0) return;
  mBuildingID->timeTrong = std::min(mBuildingID->timeTrong, ctx::now());
  if (const cat::CayLauNam* r = row()) setTree(r->gd3);
  if (Manager* m = ctx::mgr()) m->buff(node());
  // The loop's next pass shows the harvest icon and closes the dialog.
  if (!growth_) startGrowth();
}

void CayLauNam::nangCap() {
  if (!mBuildingID) return;
  mBuildingID->mTimeXayDung = ctx::now() + costs().timexay;
  closeDialog();
  mBuildingID->mLv += 1;
  mBuildingID->mLvupgrade += 5;
  xayDung();
  show(part(kFertiliserPart), false);
  SetOder();
  SetOderBuild();
}

void CayLauNam::onXayDung() {
  // A rebuild drops the running cycle: completing it starts a new one.
  stopGrowth();
  show(part(kHarvestPart), false);
}

void CayLauNam::DestroyOb() {
  // The dialog was handed this orchard's record when it opened, so it closes before the base class
  // takes the building down.
  closeDialog();
  BaseBuild::DestroyOb();
}

// Runs an operation by name. Unknown names go to the base class, whose result is returned.
bool CayLauNam::invoke(const std::string& op) {
  if (op == "thuhoach")
    thuhoach();
  else if (op == "trongcay")
    trongcay();
  else if (op == "DungPhanBon")
    DungPhanBon();
  else if (op == "Skip")
    Skip();
  else if (op == "nangCap")
    nangCap();
  else
    return BaseBuild::invoke(op);
  return true;
}

// --- Taps -------------------------------------------------------------------------------------

void CayLauNam::onTapBuilt() {
  if (!mBuildingID) return;
  eng::playAnimation(tree(), "ClickOb");
  // The orchard becomes the selected building for upgrade and info on every tap, even one that
  // harvests.
  outside().upgradeChon(objectName(), kLoaitangSanLuong, mBuildingID->mID, kLoaiVuonAnQua);
  DialogInfo::SelectOB(objectName(), DialogInfo::Loai::caylaunam, mBuildingID->mID);
  if (ripe()) {
    thuhoach();
  } else if (growing()) {
    if (DialogTrongCayLauNam* d = DialogTrongCayLauNam::instance) {
      d->Open(objectName(), mBuildingID->mID, mBuildingID);
      // Filled right away, since the routine's own refresh may be up to a second off.
      mmmDialogTrongCayLauNam();
    }
  } else {
    trongcay();
  }
}

}  // namespace olv
