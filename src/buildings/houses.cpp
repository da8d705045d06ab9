/*
 * Turns taps on the simpler buildings into dialogs and carries out their upgrades and the
 * demolition of a small house. A tap first tells the upgrade and info dialogs which object is
 * meant, by object name, and then opens a bar or window. Named operations come back through
 * invoke, where "nangCap" starts an upgrade. The upgrade writes a new finish time and level into
 * the shared BuildingID record before it calls xayDung. The main house and the barn stand in the
 * scene, so they attach their own record before the base class wakes.
 */
#include "buildings/houses.h"

#include "buildings/dialog_move.h"
#include "buildings/info_dialogs.h"
#include "buildings/outside_calls.h"
#include "buildings/timer_dialogs.h"
#include "engine/animation.h"
#include "engine/components.h"
#include "engine/templates.h"
#include "state/game_data.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {
namespace {
// DialogUpgrade's kinds: what an upgrade improves and where its prices come from.
constexpr int kTangKho = 2, kTangCongNhan = 3;
constexpr int kLoaiCongtrinh = 0, kLoaiKho = 3;

// Leaves the picture alone when the node, its sprite or the texture name is missing, so an empty
// nhaCap2 or barnCap2 means no change of look.
void setPicture(eng::Node* pic, const std::string& texture) {
  if (pic && pic->sprite() && !texture.empty()) pic->sprite()->setTexture(texture);
}
}  // namespace

// --- SmallHouse -------------------------------------------------------------------------------

void SmallHouse::configure(eng::TemplateArgs& args) {
  BaseBuild::configure(args);
  nhaCap2 = args.getString("nhaCap2", nhaCap2);
}

void SmallHouse::onTapBuilt() {
  eng::playAnimation(picture(), "ClickOb");
  // Both selections come before Detail opens: its upgrade and info buttons pass on only the
  // record, and DialogInfo picks its section from what SelectOB stored. The last 1 is the house's
  // row in the constructions catalog.
  outside().upgradeChon(objectName(), kTangCongNhan, 1, kLoaiCongtrinh);
  DialogInfo::SelectOB(objectName(), DialogInfo::Loai::nhadan, 1);
  if (Detail::instance)
    Detail::instance->Open(ui::tr("Simple house"), true, mBuildingID->mLv, mBuildingID);
}

void SmallHouse::onViewState(BuildState) {
  // The look is derived from the level in the record, so it doesn't depend on an upgrade having
  // happened in this session.
  if (mBuildingID && mBuildingID->mLv > 1) setPicture(picture(), nhaCap2);
}

void SmallHouse::onConfirmed(bool) {
  if (ctx::tutorialStep() == tut::kHouseConfirmed)
    if (Manager* m = ctx::mgr()) m->SinhBanTayCanvas(ui::find("btnMisssion"));
}

void SmallHouse::nangCap() {
  if (!mBuildingID) return;
  // The finish time is an absolute moment, not a duration: with now at 1000 and timexay 60 it is
  // 1060.
  mBuildingID->mTimeXayDung = ctx::now() + costs().timexay;
  mBuildingID->mLv += 1;
  mBuildingID->mLvupgrade += 5;
  xayDung();
  // The four workers are credited when the upgrade starts, not when it finishes.
  if (Manager* m = ctx::mgr()) m->tangCongNhan(4);
  SetOderBuild();
  setPicture(picture(), nhaCap2);
}

bool SmallHouse::invoke(const std::string& op) {
  // The return value tells the caller whether the operation was handled; names not known here go
  // on to the base class.
  if (op != "nangCap") return BaseBuild::invoke(op);
  nangCap();
  return true;
}

void SmallHouse::DestroyOb() {
  if (!mBuildingID) return;
  const int workers = houseDemolitionWorkers(mBuildingID->mLv);
  PlayerInfo* p = ctx::player();
  // The people of the house leave with it: only while that many are free.
  if (!p || !p->isItemEnough(Items::Congnhan, workers, false, true)) return;
  // The refund is worked out while the record is still attached; the object is removed last, after
  // the dialog has closed.
  const Refund r = demolitionRefund(kind(), costs(), mBuildingID->mLv);
  if (Manager* m = ctx::mgr()) {
    m->TangUsd(r.usd);
    // The count can be negative, which takes workers away; DialogPhaHuy prints the same figure
    // with its sign.
    m->tangCongNhan(r.workers);
  }
  DialogPhaHuy::Close();
  mmmDestroyFarm();
}

// --- MainHouse --------------------------------------------------------------------------------

namespace {
// The scene buildings fetch their own record; a new one takes the authored position.
void fetchSceneRecord(BaseBuild& b, EmBuildType type) {
  PlayerInfo* p = ctx::player();
  if (!p) return;
  auto rec = p->mBuildingData.mmmBuildingIDGet(type, 0, 0);
  // The flag marks a record without a place yet. Clearing it makes later starts keep the saved
  // position, and lets buildingOf in the info dialogs accept the record.
  if (rec->checkXayDung) {
    rec->checkXayDung = false;
    eng::Vec3 at = b.node()->worldPosition();
    rec->mX = at.x;
    rec->mY = at.y;
  }
  b.attachRecord(rec);
}
}  // namespace

void MainHouse::awake() {
  fetchSceneRecord(*this, EmBuildType::MainHouse);
  BaseBuild::awake();
}

void MainHouse::onTapBuilt() {
  eng::playAnimation(picture(), "ClickOb");
  // The false hides the upgrade button and its icon, and the level shown is a fixed 1.
  if (Detail::instance) Detail::instance->Open(ui::tr("Main house"), false, 1, mBuildingID);
}

// --- Barn -------------------------------------------------------------------------------------

void Barn::configure(eng::TemplateArgs& args) {
  BaseBuild::configure(args);
  barnCap2 = args.getString("barnCap2", barnCap2);
}

void Barn::awake() {
  fetchSceneRecord(*this, EmBuildType::Barn);
  timegoc = kUpgradeSeconds;
  BaseBuild::awake();
}

void Barn::onBuildingClick() {
  if (DialogMove::isOpen || ctx::tutorialRuns() || checkDiChuyen || !mBuildingID) return;
  // Above zero, an upgrade is running or waits to be completed. With a finish time of 1060, a tap
  // at 1030 opens the bubble and a tap at 1060 completes the upgrade; neither opens the warehouse.
  if (mBuildingID->mTimeXayDung > 0) {
    if (mBuildingID->mTimeXayDung > ctx::now())
      openBubble();
    else
      HoanThanhXay();
    return;
  }
  eng::playAnimation(picture(), "ClickOb");
  outside().openDialogKho();
  outside().upgradeChon(objectName(), kTangKho, 0, kLoaiKho);
}

bool Barn::invoke(const std::string& op) {
  if (op != "nangCap") return BaseBuild::invoke(op);
  nangCap();
  return true;
}

void Barn::mmmBtnUpgrade() {
  if (mBuildingID) outside().upgradeOpen(*mBuildingID);
}

void Barn::openOnUpgrade() {
  // Not while a building is being moved or the tutorial leads, as a tap on the barn.
  if (!mBuildingID || DialogMove::isOpen || ctx::tutorialRuns()) return;
  if (mBuildingID->mTimeXayDung > 0) {
    onBuildingClick();
    return;
  }
  outside().openDialogKho();
  // The target is chosen before mmmBtnUpgrade, because upgradeOpen receives only the record.
  outside().upgradeChon(objectName(), kTangKho, 0, kLoaiKho);
  mmmBtnUpgrade();
}

void Barn::nangCap() {
  if (!mBuildingID) return;
  mBuildingID->mTimeXayDung = ctx::now() + kUpgradeSeconds;
  timegoc = kUpgradeSeconds;
  outside().closeDialogKho();
  mBuildingID->mLv += 1;
  mBuildingID->mLvupgrade += 1;
  xayDung();
  // The extra room counts from the start of the upgrade.
  if (PlayerInfo* p = ctx::player()) p->succhuamax += kCapacityPerUpgrade;
  SetOderBuild();
}

void Barn::onViewState(BuildState) {
  if (mBuildingID && mBuildingID->mLv > 1) setPicture(picture(), barnCap2);
}

// --- ManuFactory ------------------------------------------------------------------------------

int ManuFactory::catalogRow() const {
  // Row 0 is a valid row, so only a negative idcongtrinh falls back to the base class.
  return idcongtrinh >= 0 ? idcongtrinh : BaseBuild::catalogRow();
}

void ManuFactory::onBuildingClick() {
  if (!mBuildingID) return;
  // Taps during construction do nothing; only a finished or completed building reacts.
  switch (buildState(*mBuildingID, ctx::now())) {
    case BuildState::Finished:
      HoanThanhXay();
      break;
    case BuildState::Complete:
      if (Manager* m = ctx::mgr()) m->ThongBaoCanvas(ui::tr("comingsoon"));
      break;
    default:
      break;
  }
}

void ManuFactory::onConstructionStart() {
  mBuildingID->slosanxuat = 1;
  applyRotation();
}

// --- NhaCho -----------------------------------------------------------------------------------

void NhaCho::onClick(const eng::PointerEvent& e) {
  // A click that landed on the interface above the market must not open the order board as well.
  if (e.overUI) return;
  outside().openDonHang();
}

}  // namespace olv
