/*
 * Shows a crop plot and drives it from sowing to harvest. Planting, harvesting and fertilising are
 * decided by the model functions, which work on the player and the plot's record; the methods here
 * then bring sprites, markers, dialogs and effects in line with the result. After planting, gieo
 * sows the sprites one by one and hands over to cayLon, which looks at the clock each second until
 * the crop is ripe. Both routines paint the same sprites, so growth_ and sowing_ hold their task
 * ids and one is stopped before the other takes over. While the tutorial runs, taps on a built
 * plot go through a narrower path that accepts just a few steps.
 */
#include "farm/odat.h"

#include <algorithm>

#include "base/log.h"
#include "buildings/dialog_move.h"
#include "buildings/info_dialogs.h"
#include "buildings/outside_calls.h"
#include "buildings/timer_dialogs.h"
#include "content/game_content.h"
#include "core/formats.h"
#include "core/notice.h"
#include "engine/animation.h"
#include "engine/components.h"
#include "engine/templates.h"
#include "farm/dialog_trong_nong_san.h"
#include "farm/tutorial_hand.h"
#include "model/crop_rules.h"
#include "model/harvest.h"
#include "model/planting.h"
#include "state/game_data.h"
#include "storage/warehouse.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {
namespace {
// What the upgrade dialog is told about a plot: more yield, priced from the construction table.
constexpr int kLoaitangSanLuong = 0, kLoaiCongtrinh = 0;

}  // namespace

// The current value is the fallback, so a template without this argument keeps the default effect.
// An empty name makes gieo sow without an effect.
void Odat::configure(eng::TemplateArgs& args) {
  BaseBuild::configure(args);
  hieuunggieo = args.getString("hieuunggieo", hieuunggieo);
}

// The catalog row of the planted crop, or null when there is no catalog or record or when idCay
// lies outside the table. It says nothing about whether a crop stands on the plot; that is
// timeTrong's job.
const cat::NongSan* Odat::crop() const {
  const Catalog* c = ctx::catalog();
  if (!c || !mBuildingID) return nullptr;
  const int id = mBuildingID->idCay;
  if (id < 0 || static_cast<size_t>(id) >= c->ns.data.size()) return nullptr;
  return &c->ns.data[static_cast<size_t>(id)];
}

// timeTrong is the game time at which the crop is ripe, and 0 means nothing is planted. With
// timeTrong 500 the plot is growing at 499 and ripe from 500 on; with 0 it is neither.
bool Odat::growing() const { return mBuildingID && mBuildingID->timeTrong > ctx::now(); }
bool Odat::ripe() const {
  return mBuildingID && mBuildingID->timeTrong > 0 && mBuildingID->timeTrong <= ctx::now();
}

// Children without a sprite are left out, so callers may use sprite() unchecked. Without a
// container the list is empty and their loops do nothing.
std::vector<eng::Node*> Odat::cropSprites() const {
  std::vector<eng::Node*> out;
  if (eng::Node* c = cropContainer())
    for (size_t i = 0; i < c->childCount(); ++i)
      if (c->child(i)->sprite()) out.push_back(c->child(i));
  return out;
}

void Odat::showMarker(size_t i, bool on) {
  if (eng::Node* n = part(i)) n->setActive(on);
}

// Switches the sprites on as well, because mmmCanhdongNull leaves them inactive.
void Odat::setCropTexture(const std::string& texture, bool sway) {
  for (eng::Node* s : cropSprites()) {
    s->setActive(true);
    s->sprite()->setTexture(texture);
    auto* a = s->get<eng::Animator>();
    if (sway) {
      // A sway that is already playing is left alone, so a repeated call does not throw it back to
      // its first frame.
      if (!a || a->current() != "sway" || !a->playing()) eng::playAnimation(s, "sway");
    } else if (a) {
      a->stop();
    }
  }
}

// --- Depth ------------------------------------------------------------------------------------

void Odat::SetOder() {
  // The base goes first, because the crop and the markers are placed relative to the order the bed
  // has afterwards. With the bed at 10 the crop gets 11 and both markers 12.
  BaseBuild::SetOder();
  eng::Node* c = cropContainer();
  if (!c || !c->sprite()) return;
  // The crop sprites stand on the bed: one step in front of it, on the same layer.
  for (eng::Node* s : cropSprites()) {
    s->sprite()->setLayer(c->sprite()->layer());
    s->sprite()->setOrder(c->sprite()->order() + 1);
  }
  for (size_t i : {kFertiliserPart, kEmptyPart})
    if (eng::Node* m = part(i); m && m->sprite()) {
      m->sprite()->setLayer(c->sprite()->layer());
      m->sprite()->setOrder(c->sprite()->order() + 2);
    }
}

// --- View -------------------------------------------------------------------------------------

void Odat::onViewState(BuildState st) {
  // Both markers stay hidden until construction is complete and its completion step is over. The
  // empty marker also stays away while the plot is being moved.
  const bool complete = st == BuildState::Complete && !completing();
  const bool planted = mBuildingID && mBuildingID->timeTrong > 0;
  showMarker(kFertiliserPart, complete && planted && mBuildingID->isPhanbon);
  showMarker(kEmptyPart, complete && !planted && !checkDiChuyen);
}

void Odat::onRestored() { LuuGame(); }

void Odat::LuuGame() {
  if (!mBuildingID || mBuildingID->timeTrong <= 0) return;
  showMarker(kEmptyPart, false);
  if (const cat::NongSan* c = crop()) {
    // The full growing time is taken from the catalog again, since the growth stage and the
    // dialog's bar are both measured against it. The first picture set below is provisional:
    // cayLon replaces it with the one the clock calls for.
    mBuildingID->timeTrongXong = c->time;
    setCropTexture(c->gd1, false);
  }
  startGrowth();
  // A plot still being rebuilt gets no marker yet. onCompleted calls this method again and the
  // marker appears then.
  if (mBuildingID->isPhanbon && buildState(*mBuildingID, ctx::now()) == BuildState::Complete)
    showMarker(kFertiliserPart, true);
}

// Stops the animation before resetting picture and scale, so that the next crop starts from a
// neutral sprite. The inactive state and the empty texture are also what onPlacedAgain recognises
// as a bare plot.
void Odat::mmmCanhdongNull() {
  for (eng::Node* s : cropSprites()) {
    if (auto* a = s->get<eng::Animator>()) a->stop();
    s->sprite()->setTexture("");
    s->setActive(false);
    s->setScale(1);
  }
}

void Odat::onMoveStart() {
  showMarker(kEmptyPart, false);
  // The crop rides above the map with its bed while the plot is carried.
  for (eng::Node* s : cropSprites()) {
    s->sprite()->setLayer("canvas");
    s->sprite()->setOrder(2);
  }
}

void Odat::onPlacedAgain(bool) {
  // The first sprite speaks for them all, because mmmCanhdongNull clears them together.
  // onMoveStart hid the empty marker, and it comes back here only on a bare, finished plot,
  // whether the move was kept or cancelled.
  auto sprites = cropSprites();
  const bool bare = sprites.empty() || !sprites.front()->activeSelf() ||
                    sprites.front()->sprite()->texture().empty();
  const bool built = mBuildingID && buildState(*mBuildingID, ctx::now()) == BuildState::Complete;
  showMarker(kEmptyPart, bare && built);
}

// --- Growth -----------------------------------------------------------------------------------

void Odat::startGrowth() {
  // Ending an earlier loop first keeps it to one cayLon per plot.
  stopGrowth();
  growth_ = startRoutine(cayLon());
}

void Odat::stopGrowth() {
  if (growth_) stopRoutine(growth_);
  // Zero means no loop is running; growthRunning and DungVangQuaNhanh rely on it.
  growth_ = 0;
}

// The growth loop. Bare and ripe are tested before the wait, so a crop that ripened while the game
// was closed shows its ripe picture without a second's delay. Either case ends the loop; otherwise
// the picture and the open dialog are refreshed once a second.
eng::Routine Odat::cayLon() {
  while (true) {
    if (!mBuildingID || mBuildingID->timeTrong <= 0) {
      mmmCanhdongNull();
      break;
    }
    const cat::NongSan* c = crop();
    if (mBuildingID->timeTrong <= ctx::now()) {
      if (c) setCropTexture(c->gd3, true);
      break;
    }
    // chonodat names the plot the dialog was opened for, so other growing plots do not write into
    // it.
    if (DialogXemTime::chonodat == objectName()) mmmCayDangLon();
    co_await eng::wait(1.0);
    // The crop may have gone during the wait. Going back to the top lets the first test clear the
    // sprites and end the loop.
    if (!mBuildingID || mBuildingID->timeTrong <= 0) continue;
    const int r = saturatedInt(mBuildingID->timeTrong - ctx::now());
    if (c)
      setCropTexture(growingStage(mBuildingID->timeTrongXong, r) == 0 ? c->gd1 : c->gd2, false);
  }
  // Reached only when the loop ends by itself; stopGrowth resets the id when it is cut short.
  growth_ = 0;
}

// Time text, bar and skip price all come from the same remaining seconds, so they agree with each
// other. It does not check which plot the dialog shows: cayLon compares the name first, and the
// tap handlers call it right after Open.
void Odat::mmmCayDangLon() {
  DialogXemTime* d = DialogXemTime::instance;
  if (!d || !mBuildingID) return;
  const int r = saturatedInt(mBuildingID->timeTrong - ctx::now());
  ui::setText(d->txtTime, timeText(r));
  if (d->imgFill) d->imgFill->setFillAmount(growthFill(mBuildingID->timeTrongXong, r));
  d->vang = cropSkipPrice(r);
  ui::setText(d->txtCoinSkip, std::to_string(d->vang));
  // The dialog shows which crop it is.
  if (const cat::NongSan* c = crop(); c && d->imgIconCay) d->imgIconCay->setTexture(c->iconsanpham);
}

// --- Planting ---------------------------------------------------------------------------------

void Odat::trongCay(int j) {
  if (!mBuildingID) return;
  const Catalog* cat = ctx::catalog();
  PlayerInfo* p = ctx::player();
  if (!cat || !p || j < 0 || static_cast<size_t>(j) >= cat->ns.data.size()) return;
  const int step = ctx::tutorialStep();
  if (step == tut::kCropPlanted) startRoutine(tutorialHandOnCrop(3.0));
  DialogTrongNongSan* dialog = DialogTrongNongSan::instance;
  // The rule is the model's: this shows what it did.
  const auto done = model::plantCrop(*p, *mBuildingID, *cat, j, ctx::now());
  // On a refusal the sprites and markers stay as they were; the player gets the notice, if there
  // is one, and the dialog closes.
  if (!done) {
    if (!done.notice().empty()) showTranslatedNotice(done.notice());
    if (dialog) dialog->Close();
    outside().soundClick();
    return;
  }
  showMarker(kEmptyPart, false);
  if (dialog) {
    if (step == tut::kCropPlanted)
      dialog->dong();
    else
      dialog->Close();
  }
  // The crop is already in the record here, so sowing is only a show. An inactive plot skips it
  // and goes straight to the growth loop.
  if (node()->activeInHierarchy()) {
    // A sowing still under way is ended first, or two runs would paint the same sprites.
    if (sowing_) stopRoutine(sowing_);
    sowing_ = startRoutine(gieo());
  } else {
    startGrowth();
  }
  showMarker(kFertiliserPart, false);
  // Planting costs money, and listeners of this event, such as the produce shop, redraw their
  // totals.
  QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
  outside().soundClick();
}

// Sows the sprites one after another, 0.2 seconds each, so six sprites take 1.2 seconds. The
// growth loop is stopped first because it would paint all of them at once.
eng::Routine Odat::gieo() {
  stopGrowth();
  const cat::NongSan* c = crop();
  for (eng::Node* s : cropSprites()) {
    if (!c) break;
    const Vec2f at = ctx::mapPosOf(s);
    if (Manager* m = ctx::mgr()) m->SinhAnimNongSan(c->iconsanpham, at);
    co_await eng::wait(0.2);
    if (!hieuunggieo.empty())
      if (eng::Node* fx = ui::instantiateUnder(node()->parent(), hieuunggieo)) {
        fx->setWorldPosition({at.x, at.y + 0.3f, -1});
        fx->destroy(2.0);
      }
    // The crop may have been harvested or the plot rebuilt during the wait.
    c = crop();
    if (c && mBuildingID && mBuildingID->timeTrong > 0) {
      s->setActive(true);
      s->sprite()->setTexture(c->gd1);
    }
  }
  // Cleared before the growth loop starts, which marks the sowing as over. If the crop was removed
  // meanwhile, that loop finds timeTrong at 0 and clears the sprites.
  sowing_ = 0;
  startGrowth();
}

// --- Harvest ----------------------------------------------------------------------------------

void Odat::ThuHoach() {
  // Whether the crop is ripe and fits is left to the model, so this can be called at any stage.
  const Catalog* catalog = ctx::catalog();
  PlayerInfo* p = ctx::player();
  Manager* m = ctx::mgr();
  if (!catalog || !p || !mBuildingID) return;
  eng::Node* box = cropContainer();
  const Vec2f at = box ? ctx::mapPosOf(box) : mapPos();
  // The row is looked up before the harvest, which works on the record idCay is read from; the
  // effect and the flying icon need it afterwards.
  const cat::NongSan* c = crop();
  // The rule is the model's: this shows what it did.
  const auto done = model::harvestCrop(*p, *mBuildingID, *catalog, ctx::now());
  // A refused harvest returns before anything is cleared, so the crop stays on view and the notice
  // appears just above the bed.
  if (!done) {
    if (m && !done.notice().empty()) m->noticeAt(done.notice(), {at.x, at.y + 1.0f});
    return;
  }
  if (m) m->showFlyExp(done->experience.amount, at);
  if (!c->HieuungThuHoach.empty())
    if (eng::Node* fx = ui::instantiateUnder(node()->parent(), c->HieuungThuHoach)) {
      fx->setWorldPosition({at.x, at.y + 0.4f, -1});
      fx->destroy(2.0);
    }
  // The loop has to end before the sprites are cleared, or it could paint the crop again.
  stopGrowth();
  mmmCanhdongNull();
  if (m) m->IconFlyGoods(c->iconsanpham, done->amount, at);
  if (done->fertilised) showMarker(kFertiliserPart, false);
  outside().checkDonHang();
  outside().soundThuHoach();
  showMarker(kEmptyPart, true);
}

// --- Fertiliser, finish now, upgrade, demolition ----------------------------------------------

void Odat::DungPhanBon() {
  PlayerInfo* p = ctx::player();
  if (!mBuildingID || !p) return;
  const auto done = model::fertiliseCrop(*p, *mBuildingID);
  if (!done) {
    if (!done.notice().empty()) showTranslatedNotice(done.notice());
    return;
  }
  showMarker(kFertiliserPart, true);
  const Catalog* c = ctx::catalog();
  Manager* m = ctx::mgr();
  // The icon is looked up by position, so the table's length is tested first. When it is too short
  // the marker still shows and only the flying icon is left out.
  if (m && c && c->manager.mangSpNhaMay.size() > static_cast<size_t>(cat::kFertiliserIcon))
    if (eng::Node* box = cropContainer())
      m->SinhAnimThuNho(c->manager.mangSpNhaMay[cat::kFertiliserIcon], ctx::mapPosOf(box));
}

void Odat::DungVangQuaNhanh() {
  if (!mBuildingID) return;
  // Never later: a crop that is already ripe keeps its ripe time.
  mBuildingID->timeTrong = std::min(mBuildingID->timeTrong, ctx::now());
  Manager* m = ctx::mgr();
  if (m) m->buff(node());
  // A loop waiting on its second sees the deadline; a plot without one gets it back.
  if (!growth_ && !sowing_) startGrowth();
  if (ctx::tutorialStep() == tut::kCropFinished && m) m->SinhBanTay(groundMiddle());
}

// Puts a built plot back under construction. timeTrong is not touched, so a crop goes on ripening
// during the upgrade and onCompleted draws it again.
void Odat::nangCap() {
  if (!mBuildingID) return;
  mBuildingID->mTimeXayDung = ctx::now() + costs().timexay;
  if (DialogTrongNongSan* d = DialogTrongNongSan::instance; d && d->tenOB == objectName())
    d->Close();
  // A new plot starts with both values at 1, so its first upgrade gives mLv 2 and mLvupgrade 6.
  mBuildingID->mLv += 1;
  mBuildingID->mLvupgrade += 5;
  xayDung();
  SetOder();
  SetOderBuild();
  showMarker(kEmptyPart, false);
}

void Odat::DestroyOb() {
  // The dialog was handed this plot's record when it opened, so it is closed before the base takes
  // the building down.
  if (DialogXemTime::chonodat == objectName() && DialogXemTime::instance)
    DialogXemTime::instance->Close();
  BaseBuild::DestroyOb();
}

// Runs a plot operation by its name. Names not listed here go to the base, whose answer is
// returned.
bool Odat::invoke(const std::string& op) {
  if (op == "ThuHoach")
    ThuHoach();
  else if (op == "DungPhanBon")
    DungPhanBon();
  else if (op == "DungVangQuaNhanh")
    DungVangQuaNhanh();
  else if (op == "nangCap")
    nangCap();
  else
    return BaseBuild::invoke(op);
  return true;
}

void Odat::xaynhanh() {
  if (!mBuildingID) return;
  mBuildingID->mTimeXayDung = 0;
  HoanThanhXay();
}

// --- Construction hooks -----------------------------------------------------------------------

void Odat::onConstructionStart() {
  mBuildingID->mLv = 1;
  mBuildingID->mLvupgrade = 1;
}

// Covers a new plot and a finished upgrade alike: timeTrong tells whether there is a crop to bring
// back. Depth is set last, once the sprites are in place.
void Odat::onCompleted() {
  // The plot's own view: the bed, and the crop again when one was growing through an upgrade.
  if (mBuildingID && mBuildingID->timeTrong > 0)
    LuuGame();
  else {
    mmmCanhdongNull();
    showMarker(kEmptyPart, true);
  }
  SetOder();
}

void Odat::onConfirmed(bool) {
  if (ctx::tutorialStep() == tut::kPlotConfirmed) startRoutine(tutorialAfterConfirm());
}

eng::Routine Odat::tutorialAfterConfirm() {
  // Manager and targets are looked up after the wait, so nothing found earlier is held across it.
  // Each target is optional: without one, only its hand or camera move is left out.
  co_await eng::wait(1.0);
  Manager* m = ctx::mgr();
  if (!m) co_return;
  m->UnlockCam();
  if (eng::Node* land = ui::find("mTutorial51")) m->SinhBanTay(ctx::mapPosOf(land));
  if (eng::Node* target = ui::find("mTutorial52")) m->MoveCam(ctx::mapPosOf(target));
}

eng::Routine Odat::tutorialHandOnCrop(double delay) {
  co_await eng::wait(delay);
  if (Manager* m = ctx::mgr()) m->SinhBanTay(groundMiddle());
}

eng::Routine Odat::tutorialToMarket() {
  co_await eng::wait(1.0);
  Manager* m = ctx::mgr();
  eng::Node* market = ui::find("NhaCho");
  if (!m || !market) co_return;
  m->MoveCam(ctx::mapPosOf(market));
  m->SinhBanTay(ctx::mapPosOf(market));
}

// --- Taps -------------------------------------------------------------------------------------

void Odat::selectForDialogs() {
  // Tells the upgrade and info dialogs which plot is meant, before any of them opens. The record
  // must exist; both callers test it first.
  eng::playAnimation(cropContainer(), "ClickOb");
  outside().upgradeChon(objectName(), kLoaitangSanLuong, 0, kLoaiCongtrinh);
  DialogInfo::SelectOB(objectName(), DialogInfo::Loai::odat, mBuildingID->idCay);
}

void Odat::onTapBuilt() {
  if (!mBuildingID) return;
  selectForDialogs();
  if (growing()) {
    if (DialogXemTime::instance)
      DialogXemTime::instance->Open(mBuildingID->idCay, objectName(), mBuildingID);
    // Fills the dialog at once; otherwise it would wait for the growth loop's next turn.
    mmmCayDangLon();
  } else if (ripe()) {
    ThuHoach();
  } else if (DialogTrongNongSan::instance) {
    DialogTrongNongSan::instance->HienDialogTrongNongSan(objectName(), mBuildingID);
  }
}

void Odat::onPointerUp(const eng::PointerEvent& e) {
  // Outside the tutorial, or while checkXayDung is set, the base handles the release as usual.
  if (!ctx::tutorialRuns() || !mBuildingID || mBuildingID->checkXayDung) {
    BaseBuild::onPointerUp(e);
    return;
  }
  tutorialRelease(e);
}

void Odat::tutorialRelease(const eng::PointerEvent& e) {
  // The base handler is bypassed on this path, so the long press and the camera lock are ended
  // here, before any early return.
  cancelLongPress();
  Manager* m = ctx::mgr();
  if (m) m->UnlockCam();
  if (e.overUI) return;
  const int step = ctx::tutorialStep();
  // Outside these four steps a tap on the plot does nothing more, which keeps the player on the
  // tutorial's course.
  if (step != tut::kParcelOpening && step != tut::kEmptyPlotTapped &&
      step != tut::kGrowingPlotTapped && step != tut::kRipePlotTapped)
    return;
  moveCamHere();
  // A construction deadline is still set. Once it has passed, the tap completes the building and
  // hides the hand for a second; before that it opens the bubble.
  if (mBuildingID->mTimeXayDung > 0) {
    if (mBuildingID->mTimeXayDung <= ctx::now()) {
      startRoutine(hideTutorialHandFor(1.0));
      HoanThanhXay();
    } else {
      openBubble();
    }
    return;
  }
  if (checkDiChuyen) return;
  selectForDialogs();
  if (growing()) {
    if (DialogXemTime::instance)
      DialogXemTime::instance->Open(mBuildingID->idCay, objectName(), mBuildingID);
    mmmCayDangLon();
    // The hand moves on to the button inside the dialog just opened.
    if (step == tut::kGrowingPlotTapped && m)
      m->SinhBanTayCanvas(ui::find("DialogXemTime/bg/bg/btnDungVang"));
  } else if (ripe()) {
    if (step == tut::kRipePlotTapped) startRoutine(tutorialToMarket());
    // The crop goes only when it is stored: a full warehouse keeps it ripe on the plot.
    ThuHoach();
  } else if (step == tut::kEmptyPlotTapped && DialogTrongNongSan::instance) {
    DialogTrongNongSan::instance->HienDialogTrongNongSan(objectName(), mBuildingID);
    if (m) m->SinhBanTayCanvas(ui::find("DialogTrongNongSan/Detail/btnTrong"));
  }
}

}  // namespace olv
