/*
 * Runs an animal pen whose state is read from one timestamp in its record, timeTrong, against the
 * game clock: hungry, producing or ready. A tap leads to the feeding dialog, the timer dialog or
 * the harvest, depending on that state. The model functions decide whether a feeding or a harvest
 * goes through, and the pen then shows the outcome with textures, animations, markers and flying
 * icons. While a cycle runs, a once-a-second routine refreshes the timer dialog and switches the
 * figures to the ready look when the time has passed. RandomAnim works apart from this and now and
 * then plays a short flourish on one child of its node.
 */
#include "farm/chuong_vat_nuoi.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/random.h"
#include "buildings/dialog_move.h"
#include "buildings/info_dialogs.h"
#include "buildings/outside_calls.h"
#include "buildings/timer_dialogs.h"
#include "content/catalog.h"
#include "engine/animation.h"
#include "engine/components.h"
#include "farm/dialog_cho_vat_nuoi_an.h"
#include "farm/tutorial_hand.h"
#include "farm/yield_rules.h"
#include "host/services.h"
#include "model/harvest.h"
#include "model/pens.h"
#include "state/game_data.h"
#include "storage/warehouse.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {
namespace {
// What the upgrade dialog is told about a pen: more yield, priced from the animal table.
constexpr int kLoaitangSanLuong = 0, kLoaiChuongVatNuoi = 2;

void show(eng::Node* n, bool on) {
  if (n) n->setActive(on);
}

void setOrder(eng::Node* n, int order) {
  if (auto* s = n ? n->sprite() : nullptr) {
    s->setLayer("Default");
    s->setOrder(order);
  }
}

// The sprite of each look, by the animation the figures play.
std::string lookOf(int animal, const std::string& anim) {
  // Any name other than "an" or "thuhoach" falls back to the hungry picture, so animal 3 with
  // "doi" gives "animals/3_hungry".
  const char* pose = anim == "an" ? "eating" : anim == "thuhoach" ? "ready" : "hungry";
  return "animals/" + std::to_string(animal) + "_" + pose;
}
}  // namespace

// Null when the catalog or the record is missing or the id lies outside the table. Callers must
// check it before reading prices, times or icons.
const cat::VatNuoi* ChuongVatNuoi::row() const {
  const Catalog* c = ctx::catalog();
  if (!c || !mBuildingID) return nullptr;
  const int id = mBuildingID->mID;
  if (id < 0 || static_cast<size_t>(id) >= c->vn.data.size()) return nullptr;
  return &c->vn.data[static_cast<size_t>(id)];
}

void ChuongVatNuoi::awake() {
  BaseBuild::awake();
  // The production time of one cycle, for the timer dialog's bar.
  if (const cat::VatNuoi* r = row()) timegoc = r->time;
}

// The three states exclude each other: timeTrong of 0 or less is hungry, later than now is
// producing, anything between is ready. At now = 100, a value of 130 is producing and 100 is
// already ready. Without a record the pen counts as hungry, so code that goes on to use the record
// still needs its own null check.
bool ChuongVatNuoi::hungry() const { return !mBuildingID || mBuildingID->timeTrong <= 0; }
bool ChuongVatNuoi::producing() const { return mBuildingID && mBuildingID->timeTrong > ctx::now(); }
bool ChuongVatNuoi::ready() const {
  return mBuildingID && mBuildingID->timeTrong > 0 && mBuildingID->timeTrong <= ctx::now();
}

eng::Node* ChuongVatNuoi::body() const {
  eng::Node* pic = picture();
  // A picture without a sprite of its own is taken as a plain holder, and its first child is the
  // body. The result can be null when there is no picture.
  if (!pic || pic->sprite() || pic->childCount() == 0) return pic;
  return pic->child(0);
}

std::vector<eng::Node*> ChuongVatNuoi::animalSprites() const {
  std::vector<eng::Node*> out;
  if (eng::Node* animals = part(kAnimalsPart))
    for (size_t i = 0; i < animals->childCount(); ++i) {
      eng::Node* figure = animals->child(i);
      // A figure either carries the sprite itself or wraps it in its first child. Nodes without a
      // sprite are left out, which is why playAll can use sprite() on the results unchecked.
      eng::Node* s = figure->sprite() || figure->childCount() == 0 ? figure : figure->child(0);
      if (s->sprite()) out.push_back(s);
    }
  return out;
}

void ChuongVatNuoi::SetOder() {
  eng::Node* b = body();
  if (!b) return;
  // Body, then the animals inside it, then the body's own front sub-part over them.
  const int order = pictureOrder();
  // With a picture order of 10 the body draws at 10, the animals at 11, the front sub-part at 12
  // and the two markers at 13.
  setOrder(b, order);
  if (b->childCount() > 0) setOrder(b->child(0), order + 2);
  for (eng::Node* s : animalSprites()) setOrder(s, order + 1);
  // The product icon and the hunger marker float over the roof.
  for (size_t i : {kProductPart, kHungryPart}) setOrder(part(i), order + 3);
}

// --- Animals and markers ----------------------------------------------------------------------

void ChuongVatNuoi::playAll(const std::string& anim) {
  const int animal = mBuildingID ? mBuildingID->mID : 0;
  const std::string look = lookOf(animal, anim);
  const auto sprites = animalSprites();
  for (size_t i = 0; i < sprites.size(); ++i) {
    eng::Node* s = sprites[i];
    // The texture is set even when the animation below is left running, so the picture always
    // follows the requested look.
    s->sprite()->setTexture(look);
    auto* a = s->get<eng::Animator>();
    // A figure already playing this animation keeps its place in the cycle, so repeated refreshes
    // don't make it jump back.
    if (a && a->playing() && a->current() == anim) continue;
    if (eng::Animator* played = eng::playAnimation(s, anim)) {
      // Each figure starts at its own point of the cycle, so they do not move in step.
      const eng::ProceduralAnimation* def = eng::AnimationRegistry::global().find(anim);
      // The offset grows by 0.37 of a cycle per figure: for the 0.9 s "an" loop, figure 2 starts
      // 0.9 * 0.74 = 0.666 s in. One-shot animations start at their beginning.
      if (def && def->loop) played->update(def->duration * (0.37 * static_cast<double>(i)));
    }
  }
}

void ChuongVatNuoi::showHungerMarker() { show(part(kHungryPart), hungry()); }

// Brings figures, markers and the production loop in line with the current state. It can be called
// repeatedly, since playAll and startProduction both leave alone what already runs.
void ChuongVatNuoi::mmmChuongAniLoad() {
  if (!mBuildingID) return;
  if (hungry()) {
    playAll("doi");
    show(part(kProductPart), false);
    // The hunger marker stays hidden while checkDiChuyen is set, as onMoveStart hides it too.
    show(part(kHungryPart), !checkDiChuyen);
  } else if (producing()) {
    playAll("an");
    show(part(kProductPart), false);
    startProduction();
    show(part(kHungryPart), false);
  } else {
    playAll("thuhoach");
    show(part(kProductPart), true);
    show(part(kHungryPart), false);
  }
}

void ChuongVatNuoi::onViewState(BuildState st) {
  switch (st) {
    case BuildState::Unconfirmed:
      // The animals part is left as it is here; only the two markers are hidden.
      show(part(kHungryPart), false);
      show(part(kProductPart), false);
      break;
    case BuildState::UnderConstruction:
    case BuildState::Finished:
      show(part(kAnimalsPart), false);
      show(part(kHungryPart), false);
      show(part(kProductPart), false);
      break;
    case BuildState::Complete:
      if (completing()) break;  // the completion effect reveals them in its own order
      show(part(kAnimalsPart), true);
      mmmChuongAniLoad();
      break;
  }
}

void ChuongVatNuoi::onRestored() {
  // A pen still being built is skipped, so its animals are not animated and no production loop
  // starts for it.
  if (mBuildingID && buildState(*mBuildingID, ctx::now()) == BuildState::Complete)
    mmmChuongAniLoad();
}

// --- Production -------------------------------------------------------------------------------

void ChuongVatNuoi::startProduction() {
  // One loop at a time is enough: it reads timeTrong afresh on each pass, so a changed end time is
  // picked up without a restart.
  if (loop_ || !node()->activeInHierarchy()) return;
  loop_ = startRoutine(ChoAn());
}

eng::Routine ChuongVatNuoi::ChoAn() {
  while (true) {
    co_await eng::wait(1.0);
    if (!mBuildingID) break;
    if (producing()) {
      // mKey names the building the shared timer dialog belongs to; without this check one pen
      // would write its time into another's dialog.
      if (DialogHienTime::mKey == objectName()) mmmDialogHienTime();
      continue;
    }
    if (DialogHienTime::mKey == objectName() && DialogHienTime::instance)
      DialogHienTime::instance->Close();
    // Cleared before the refresh below, because startProduction refuses to start while loop_ is
    // set.
    loop_ = 0;
    // Through a rebuild the cycle runs on; the pen shows it ready once it is built again.
    if (buildState(*mBuildingID, ctx::now()) == BuildState::Complete && !completing())
      mmmChuongAniLoad();
    co_return;
  }
  loop_ = 0;
}

void ChuongVatNuoi::mmmDialogHienTime() {
  if (DialogHienTime* d = DialogHienTime::instance; d && mBuildingID)
    d->refresh(mBuildingID->timeTrong - ctx::now(), timegoc);
}

void ChuongVatNuoi::choVatNuoiAn() {
  const cat::VatNuoi* r = row();
  const Catalog* cat = ctx::catalog();
  PlayerInfo* p = ctx::player();
  Manager* m = ctx::mgr();
  if (!r || !cat || !p || !mBuildingID) return;
  // The rule is the model's (the feed and its room go with the cycle): this shows what it did.
  const auto done = model::feedPen(*p, *mBuildingID, *cat, ctx::now());
  // A refused feeding leaves the view and the dialog as they were and shows at most a notice.
  if (!done) {
    if (m && !done.notice().empty()) m->ThongBaoCanvas(ui::tr(done.notice()));
    return;
  }
  playAll("an");
  if (m)
    for (eng::Node* s : animalSprites()) m->SinhAnimThuNho(r->iconThucAn, ctx::mapPosOf(s));
  if (DialogChoVatNuoiAn* d = DialogChoVatNuoiAn::instance) {
    d->Close();
    // In this tutorial step the feeding dialog is dismissed and the hand moves on to the shop
    // button.
    if (ctx::tutorialStep() == tut::kPenFed) {
      d->dong();
      if (m) m->SinhBanTayCanvas(ui::find("btnShop"));
    }
  }
  outside().checkDonHang();
  // The timer bar needs the length of this cycle, because timegoc may still hold the construction
  // time from onConstructionStart.
  timegoc = done->seconds;
  startProduction();
  show(part(kHungryPart), false);
}

void ChuongVatNuoi::thuHoach() {
  const cat::VatNuoi* r = row();
  const Catalog* cat = ctx::catalog();
  PlayerInfo* p = ctx::player();
  Manager* m = ctx::mgr();
  if (!r || !cat || !p || !mBuildingID) return;
  eng::Node* pen = body();
  // Effects start from the body, or from the pen's own map position when it has no picture.
  const Vec2f at = pen ? ctx::mapPosOf(pen) : mapPos();
  const auto done = model::collectPen(*p, *mBuildingID, *cat, ctx::now());
  if (!done) {
    if (m && !done.notice().empty()) m->noticeAt(done.notice(), {at.x, at.y + 2.0f});
    return;
  }
  playAll("doi");
  show(part(kProductPart), false);
  if (m) {
    m->showFlyExp(done->experience.amount, at);
    m->IconFlyGoods(r->iconsanpham, done->product, at);
    // The manure icon comes from a catalog table, so the index is checked against its size before
    // use.
    if (done->manure > 0 && static_cast<size_t>(cat::kManure) < cat->manager.mangSpNhaMay.size())
      m->IconFlyGoods(cat->manager.mangSpNhaMay[cat::kManure], done->manure, {at.x + 0.5f, at.y});
  }
  if (!r->hieuung.empty())
    if (eng::Node* fx = ui::instantiateUnder(node()->parent(), r->hieuung)) {
      fx->setWorldPosition({at.x, at.y + 1.2f, -1});
      fx->destroy(3.0);
    }
  outside().checkDonHang();
  outside().soundThuHoach();
  show(part(kHungryPart), !checkDiChuyen);
}

void ChuongVatNuoi::Skip() {
  // Free here (a video was watched); the dialog's coins went through the model first. Either
  // way the cycle ends now, never later than it would.
  if (!mBuildingID || mBuildingID->timeTrong <= 0) return;
  base::logLine("ChuongVatNuoi Skip ");
  // With now = 440, an end at 500 becomes 440 and the pen is ready at once, while an end already
  // past at 400 stays 400.
  mBuildingID->timeTrong = std::min(mBuildingID->timeTrong, ctx::now());
  if (Manager* m = ctx::mgr()) m->buff(node());
  // Does nothing if the loop is running. Otherwise a new loop starts, and its first pass, a second
  // later, shows the ready look and closes the timer dialog.
  startProduction();
}

void ChuongVatNuoi::amthanh() {
  if (sound || !mBuildingID) return;
  // The flag mutes further taps until soundRoutine clears it after kSoundSeconds, so quick tapping
  // does not stack sounds.
  sound = true;
  outside().soundVatnuoi(mBuildingID->mID);
  startRoutine(soundRoutine());
}

eng::Routine ChuongVatNuoi::soundRoutine() {
  co_await eng::wait(kSoundSeconds);
  sound = false;
}

// --- Upgrade and demolition -------------------------------------------------------------------

void ChuongVatNuoi::nangCap() {
  if (!mBuildingID) return;
  // Sets the moment the rebuild ends. timeTrong is not touched here, so a running production cycle
  // keeps its end time.
  mBuildingID->mTimeXayDung = ctx::now() + costs().timexay;
  if (DialogChoVatNuoiAn* d = DialogChoVatNuoiAn::instance; d && d->tenChuong == objectName())
    d->Close();
  mBuildingID->mLv += 1;
  mBuildingID->mLvupgrade += 1;
  xayDung();
  SetOder();
  SetOderBuild();
  show(part(kHungryPart), false);
}

void ChuongVatNuoi::DestroyOb() {
  // The shared dialogs are closed only if they belong to this pen, and before the base class takes
  // the building down.
  if (DialogHienTime::mKey == objectName() && DialogHienTime::instance)
    DialogHienTime::instance->Close();
  if (DialogChoVatNuoiAn* d = DialogChoVatNuoiAn::instance;
      d && d->isOpen() && d->tenChuong == objectName())
    d->dong();
  BaseBuild::DestroyOb();
}

// Maps operation names to methods; a name not handled here is passed to the base class, whose
// result is returned.
bool ChuongVatNuoi::invoke(const std::string& op) {
  if (op == "choVatNuoiAn")
    choVatNuoiAn();
  else if (op == "thuHoach")
    thuHoach();
  else if (op == "Skip")
    Skip();
  else if (op == "nangCap")
    nangCap();
  else
    return BaseBuild::invoke(op);
  return true;
}

// --- Construction hooks -----------------------------------------------------------------------

void ChuongVatNuoi::onConstructionStart() {
  // During construction timegoc holds the building time instead of a production time. The zero
  // below makes the new pen hungry.
  timegoc = costs().timexay;
  mBuildingID->timeTrong = 0;
}

void ChuongVatNuoi::onXayDung() {
  show(part(kAnimalsPart), false);
  show(part(kProductPart), false);
}

void ChuongVatNuoi::onCompletionBegin() {
  // A new pen opens hungry: its marker shows with the fireworks; the sound waits for the animals.
  showHungerMarker();
}

void ChuongVatNuoi::onCompletionReveal() {
  BaseBuild::onCompletionReveal();
  // onViewState skips a complete pen while the completion effect runs, so the animals have to be
  // switched on here.
  show(part(kAnimalsPart), true);
  outside().soundNhaMoi();
}

void ChuongVatNuoi::onCompleted() {
  // A cycle still running at completion gets its production time back for the bar; a hungry pen
  // gets one when it is fed.
  if (const cat::VatNuoi* r = row(); r && producing()) timegoc = r->time;
  mmmChuongAniLoad();
  SetOder();
}

void ChuongVatNuoi::onMoveStart() { show(part(kHungryPart), false); }

void ChuongVatNuoi::onPlacedAgain(bool) {
  // A pen put down with construction pending keeps its marker hidden.
  if (mBuildingID && mBuildingID->mTimeXayDung <= 0) showHungerMarker();
}

// --- Taps -------------------------------------------------------------------------------------

void ChuongVatNuoi::onTapBuilt() {
  if (!mBuildingID) return;
  eng::playAnimation(body(), "ClickOb");
  outside().upgradeChon(objectName(), kLoaitangSanLuong, mBuildingID->mID, kLoaiChuongVatNuoi);
  DialogInfo::SelectOB(objectName(), DialogInfo::Loai::chuongvatnuoi, mBuildingID->mID);
  if (hungry()) {
    if (DialogChoVatNuoiAn* d = DialogChoVatNuoiAn::instance) {
      d->Open(objectName(), mBuildingID);
      d->idChuong = mBuildingID->mID;
      d->chonThucAn(mBuildingID->mID);
    }
  } else if (producing()) {
    if (DialogHienTime* d = DialogHienTime::instance) {
      d->hienTime(DialogHienTime::Loai::vatnuoi, mBuildingID->mID, objectName(), mBuildingID);
      mmmDialogHienTime();
    }
  } else {
    thuHoach();
  }
  amthanh();
}

void ChuongVatNuoi::onPointerUp(const eng::PointerEvent& e) {
  // The tutorial has its own release handling; a pen whose checkXayDung is set still goes through
  // the normal path.
  if (!ctx::tutorialRuns() || !mBuildingID || mBuildingID->checkXayDung) {
    BaseBuild::onPointerUp(e);
    return;
  }
  tutorialRelease(e);
}

void ChuongVatNuoi::tutorialRelease(const eng::PointerEvent& e) {
  cancelLongPress();
  Manager* m = ctx::mgr();
  if (m) m->UnlockCam();
  // The camera is unlocked before this exit, so a release in the wrong step or over the UI does
  // not leave it locked.
  if (e.overUI || ctx::tutorialStep() != tut::kPenTapped) return;
  moveCamHere();
  // Measured on the screen: the camera gliding meanwhile is not the finger moving.
  const bool tap = e.movedWorld <= 0.2f && ui::frameTime() - downTime <= traits().tapSeconds;
  if (DialogMove::isOpen || !tap) return;
  // A time still ahead opens the bubble, a time already past completes the construction, and 0 or
  // less means nothing is being built.
  if (mBuildingID->mTimeXayDung > 0) {
    if (mBuildingID->mTimeXayDung > ctx::now()) {
      openBubble();
    } else {
      startRoutine(hideTutorialHandFor(1.0));
      HoanThanhXay();
    }
    return;
  }
  if (checkDiChuyen) return;
  // Read before the tap is handled, because onTapBuilt can harvest a ready pen and so change its
  // state. The hand should point at the feeding button only when the tap opened feeding.
  const bool opensFeeding = hungry();
  onTapBuilt();
  if (opensFeeding && m) m->SinhBanTayCanvas(ui::find("btnChoAn"));
}

// --- RandomAnim -------------------------------------------------------------------------------

void RandomAnim::onEnable() {
  // The stored id keeps a second loop from starting; onDisable resets it so that the next enable
  // can start one again.
  if (!task_) task_ = startRoutine(loop());
}

void RandomAnim::onDisable() {
  if (task_) stopRoutine(task_);
  task_ = 0;
}

eng::Routine RandomAnim::loop() {
  while (true) {
    co_await eng::wait(host::random().range(1.0f, 3.0f));
    const size_t n = node()->childCount();
    // An empty node goes back to the random wait above, so the loop idles and picks up children
    // added later.
    if (n == 0) continue;
    eng::Node* figure =
        node()->child(static_cast<size_t>(host::random().range(0, static_cast<int>(n))));
    // The flourish starts and ends on the ambient clock's steps, in the frames every other idle
    // motion is drawn: off them, each start and end would draw a frame of its own.
    while (!eng::onAmbientStep()) co_await eng::nextFrame();
    eng::playAnimation(figure, "1");
    co_await eng::wait(kPlaySeconds);
    while (!eng::onAmbientStep()) co_await eng::nextFrame();
    if (auto* a = figure->get<eng::Animator>()) a->stop();
  }
}

}  // namespace olv
