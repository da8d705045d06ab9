#include "buildings/timer_dialogs.h"

#include "base/log.h"
#include "buildings/base_build.h"
#include "buildings/info_dialogs.h"
#include "buildings/outside_calls.h"
#include "content/game_content.h"
#include "core/formats.h"
#include "core/notice.h"
#include "core/qen_system.h"
#include "model/construction.h"
#include "model/growth.h"
#include "state/game_data.h"
#include "ui/spend_confirm.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {
namespace {
// The name a timer dialog publishes while it is closed.
const std::string& closedName() {
  static const std::string kClosed(1, 'a');
  return kClosed;
}

// Finishes now what the bubble showed for the object named `name`: a building's construction or
// upgrade, or a parcel's clearing, for coins or after a video, in one model action with the
// object's own step. The name is the one the tap saw: the bubble may have closed since (it does
// after a few seconds, while a question about the price stays open).
void finishNow(const std::string& name, bool withCoins) {
  PlayerInfo* p = ctx::player();
  if (!p) return;
  BaseBuild* b = findBuilding(name);
  const auto done = b && b->mBuildingID
                        ? model::finishConstructionNow(*p, *b->mBuildingID, ctx::now(), withCoins,
                                                       [b] { return b->invoke("xaynhanh"); })
                        : model::finishTimerNow(*p, true, withCoins, [&name] {
                            return invokeOnBuilding(name, "xaynhanh");
                          });
  if (!done) {
    if (Manager* m = ctx::mgr(); m && !done.notice().empty())
      m->ThongBaoCanvas(ui::tr(done.notice()));
    return;
  }
  if (DialogTimeXay::isShowing(name)) DialogTimeXay::Close();
}

}  // namespace

// --- DialogTimeXay ----------------------------------------------------------------------------

DialogTimeXay* DialogTimeXay::instance = nullptr;
// Takes the closed name in awake(); buildings compare it with their own name through isShowing().
std::string DialogTimeXay::mStringNameOb;

// The bubble is hidden by scale 0, not by deactivating its node, and update() reads that scale to
// tell whether it is open.
void DialogTimeXay::awake() {
  instance = this;
  mStringNameOb = closedName();
  txtTime = ui::label(node(), "txtTime");
  imgFill = ui::sprite(node(), "imgFill");
  ui::onClick(node(), "btnXayNhanh", [this] { xaynhanh(); });
  ui::onClick(node(), "btnXayNhanhAd", [this] { xaynhanhAd(); });
  node()->setScale(0);
}

// The test keeps an old dialog from clearing the pointer when a newer one has already taken its
// place.
void DialogTimeXay::onDestroy() {
  if (instance == this) instance = nullptr;
  mStringNameOb = closedName();
}

void DialogTimeXay::update(double) {
  // The bubble follows its map point while the camera moves.
  if (node()->scale().x == 0) return;
  // The anchor stays in map coordinates and is converted again on each update, since a stored
  // canvas position would drift off the building.
  eng::Vec2 at = ui::mapToCanvas({anchor_.x, anchor_.y});
  node()->setPosition(at.x, at.y);
}

// Calling this while the bubble is open moves it to the new building and starts the closing time
// afresh.
void DialogTimeXay::show(const std::string& name, Vec2f pos) {
  DialogTimeXay* d = instance;
  if (!d) return;
  d->anchor_ = pos;
  mStringNameOb = name;
  d->node()->setScale(1);
  // Places the bubble at once, so it is not left at its previous position until the next update.
  d->update(0);
  // A timer left from an earlier show() would close the new bubble too soon: opened at 0 s and
  // again at 2 s, it would vanish at 3 s instead of 5 s.
  if (d->hien_) d->stopRoutine(d->hien_);
  d->hien_ = d->startRoutine(d->autoClose());
}

eng::Routine DialogTimeXay::autoClose() {
  co_await eng::wait(kAutoCloseSeconds);
  // Cleared because this routine is about to end; show() must not try to stop it later.
  hien_ = 0;
  Close();
}

// Does not stop a pending auto-close. That routine either closes the hidden bubble once more,
// which changes nothing, or is stopped by the next show().
void DialogTimeXay::Close() {
  mStringNameOb = closedName();
  if (instance) instance->node()->setScale(0);
}

void DialogTimeXay::setTime(const std::string& text) { ui::setText(txtTime, text); }
void DialogTimeXay::setFill(float f) {
  if (imgFill) imgFill->setFillAmount(f);
}

bool DialogTimeXay::deadlinePassed(const std::string& name) {
  // A parcel's clearing opens the parcel the second it runs out: one the bubble shows still runs.
  const BaseBuild* b = findBuilding(name);
  return b && b->mBuildingID && b->mBuildingID->mTimeXayDung <= ctx::now();
}

void DialogTimeXay::xaynhanh() {
  const std::string name = mStringNameOb;
  // Once the deadline has passed there is nothing left to hurry: it finishes for free.
  ui::spendCoins(deadlinePassed(name) ? 0 : model::kFinishNowCoins,
                 [name] { finishNow(name, true); });
}

void DialogTimeXay::xaynhanhAd() {
  const std::string name = mStringNameOb;
  if (deadlinePassed(name)) {  // no video needed for what is already done
    finishNow(name, false);
    return;
  }
  outside().showRewardAds(
      [] {
        if (Manager* m = ctx::mgr()) m->ThongBaoCanvas(ui::tr("tainrpta"));
      },
      [name] { finishNow(name, false); });
}

// --- DialogXemTime ----------------------------------------------------------------------------

DialogXemTime* DialogXemTime::instance = nullptr;
// The plot whose countdown is on show; update() also reads it to tell whether the dialog is open.
std::string DialogXemTime::chonodat = closedName();

void DialogXemTime::awake() {
  instance = this;
  chonodat = closedName();
  txtTime = ui::label(node(), "txtTime");
  txtCoinSkip = ui::label(node(), "txtCoinSkip");
  txtNamePhanBon = ui::label(node(), "txtNamePhanBon");
  txtSlPhanBon = ui::label(node(), "txtSlPhanBon");
  imgIconCay = ui::sprite(node(), "imgIconCay");
  imgFill = ui::sprite(node(), "imgFill");
  IconSanPham = ui::sprite(node(), "IconSanPham");
  ui::onClick(node(), "btnDungVang", [this] { btnSkip(); });
  ui::onClick(node(), "btnSkipAd", [this] { btnSkipAd(); });
  ui::onClick(node(), "btnPhanBon", [this] { ChonPhanBon(); });
  ui::onClick(node(), "btnDungPhanBon", [this] { btnDungPhanBon(); });
  ui::onClick(node(), "btnInfo", [this] { mmmBtnInfo(); });
  ui::onClick(node(), "btnClose", [this] { Close(); });
  // The order of the children matters: 0 and 1 are what Open() shows, 2 is the fertiliser panel
  // that ChonPhanBon() adds.
  for (size_t i = 0; i < 3; ++i) ui::show(node()->child(i), false);
}

void DialogXemTime::onDestroy() {
  if (instance == this) instance = nullptr;
}

// id is the crop's index in the catalog's ns table, name the object name of the plot. The dialog
// shares the record, so it sees later changes of timeTrong and isPhanbon.
void DialogXemTime::Open(int id, const std::string& name, std::shared_ptr<BuildingID> record) {
  // tenDoiTuong keeps the plot's name after Close(), while chonodat returns to the closed name;
  // the buttons address the plot through tenDoiTuong.
  tenDoiTuong = name;
  chonodat = name;
  mBuildingID = std::move(record);
  idcaytrong = id;
  ui::show(node()->child(0), true);
  ui::show(node()->child(1), true);
  // Paired with batButton() in Close(), so every way of closing should go through that method.
  if (Manager* m = ctx::mgr()) m->tatButton();
}

void DialogXemTime::Close() {
  const int step = ctx::tutorialStep();
  // While a tutorial step is active the dialog refuses to close, also for the close button and
  // after a skip; only the step kRipePlotTapped lets it through.
  if (step > 0 && step != tut::kRipePlotTapped) return;
  for (size_t i = 0; i < 3; ++i) ui::show(node()->child(i), false);
  chonodat = closedName();
  if (Manager* m = ctx::mgr()) m->batButton();
}

void DialogXemTime::ChonPhanBon() {
  // A crop takes fertiliser once. A second request is only logged and the panel stays hidden.
  if (mBuildingID && mBuildingID->isPhanbon) {
    base::logLine("Bạn đã dùng phân bón rồi!");
    return;
  }
  ui::show(node()->child(2), true);
  ui::setText(txtNamePhanBon, ui::tr("Humus"));
  const Catalog* c = ctx::catalog();
  // The crop index is checked against the table first; an index outside it leaves the icon as it
  // was.
  if (IconSanPham && c && idcaytrong >= 0 && static_cast<size_t>(idcaytrong) < c->ns.data.size())
    IconSanPham->setTexture(c->ns.data[static_cast<size_t>(idcaytrong)].iconsanpham);
  int have = 0;
  if (PlayerInfo* p = ctx::player())
    have = p->mBaseItemNhamay.mmmItemNodeAmount(cat::kCropFertiliser);
  // Shows owned against needed, such as "3/1", or "0/1" when there is none.
  ui::setText(txtSlPhanBon, std::to_string(have) + "/1");
}

void DialogXemTime::btnDungPhanBon() {
  // The plot takes the fertiliser through the model; the dialog closes once the crop has it.
  invokeOnBuilding(tenDoiTuong, "DungPhanBon");
  if (mBuildingID && mBuildingID->isPhanbon) Close();
}

// A missing record counts as ripe. Callers rely on this: they read mBuildingID only after
// ripeNow() has returned false.
bool DialogXemTime::ripeNow() const { return !mBuildingID || mBuildingID->timeTrong <= ctx::now(); }

// The test against the closed name keeps Close(), and with it batButton(), from running on every
// update once the dialog is closed.
void DialogXemTime::update(double) {
  // A crop that ripened while the dialog stood open (or the game was away) has no countdown
  // left to show or sell; the tutorial closes its dialog itself.
  if (chonodat != closedName() && ripeNow() && ctx::tutorialStep() <= 0) Close();
}

void DialogXemTime::btnSkip() {
  const int asked =
      ripeNow() ? 0 : cropSkipPrice(saturatedInt(mBuildingID->timeTrong - ctx::now()));
  ui::spendCoins(asked, [this] {
    PlayerInfo* p = ctx::player();
    if (!p) return;
    // The price comes from the record as it is now, not from the last refresh: time may have
    // passed (a resume, a long frame, the question) since the label was written.
    if (!ripeNow()) {
      const auto done = model::skipCycle(*p, *mBuildingID, ctx::now());
      if (!done && !done.notice().empty()) {
        vang = model::skipPrice(mBuildingID->timeTrong - ctx::now());
        ui::setText(txtCoinSkip, std::to_string(vang));
        showTranslatedNotice(done.notice());
        return;
      }
      QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
    }
    invokeOnBuilding(tenDoiTuong, "DungVangQuaNhanh");
    Close();
  });
}

void DialogXemTime::btnSkipAd() {
  // Copied because the reward may arrive after Open() has put another plot's name into
  // tenDoiTuong.
  const std::string plot = tenDoiTuong;
  outside().showRewardAds(
      [] {
        if (Manager* m = ctx::mgr()) m->ThongBaoCanvas(ui::tr("tainrpta"));
      },
      [this, plot] {
        invokeOnBuilding(plot, "DungVangQuaNhanh");
        Close();
      });
}

void DialogXemTime::mmmBtnInfo() {
  if (DialogInfo::instance) DialogInfo::instance->Open(mBuildingID);
}

// --- DialogHienTime ---------------------------------------------------------------------------

DialogHienTime* DialogHienTime::instance = nullptr;
// The object name of the building on show, or the closed name.
std::string DialogHienTime::mKey = closedName();

void DialogHienTime::awake() {
  instance = this;
  mKey = closedName();
  txtName = ui::label(node(), "txtName");
  txtTime = ui::label(node(), "txtTime");
  txtCoin = ui::label(node(), "txtCoin");
  imgFill = ui::sprite(node(), "imgFill");
  ui::onClick(node(), "btnSkip", [this] { skip(); });
  ui::onClick(node(), "btnInfo", [this] { mmmBtnInfo(); });
  ui::onClick(node(), "btnClose", [this] { Close(); });
  for (size_t i = 0; i < 2; ++i) ui::show(node()->child(i), false);
}

void DialogHienTime::onDestroy() {
  if (instance == this) instance = nullptr;
}

void DialogHienTime::hienTime(Loai loai, int id, const std::string& name,
                              std::shared_ptr<BuildingID> record) {
  tenOB = name;
  buildingID = std::move(record);
  ui::show(node()->child(0), true);
  ui::show(node()->child(1), true);
  mKey = name;
  if (const Catalog* c = ctx::catalog()) {
    // id indexes the table that loai selects, vn for vatnuoi and cln for caylaunam. A negative id
    // turns into a huge number here, which is why the conditions below test id >= 0 as well as the
    // size.
    const auto at = static_cast<size_t>(id);
    std::string key;
    if (loai == Loai::vatnuoi && id >= 0 && at < c->vn.data.size()) key = c->vn.data[at].name;
    if (loai == Loai::caylaunam && id >= 0 && at < c->cln.data.size()) key = c->cln.data[at].name;
    ui::setText(txtName, ui::tr(key));
  }
  if (Manager* m = ctx::mgr()) m->tatButton();
}

// Called by the building's own refresh. With 50 s left of 200 the bar stands at (200 - 50) / 200 =
// 0.75 and the price is 50 / 60 + 2, cut to 2 coins.
void DialogHienTime::refresh(double secondsLeft, int timegoc) {
  const double r = static_cast<double>(saturatedInt(secondsLeft));
  ui::setText(txtTime, timeText(r));
  // A total of 0 would divide by zero, so the bar is then left alone.
  if (imgFill && timegoc > 0) imgFill->setFillAmount(static_cast<float>((timegoc - r) / timegoc));
  coin = penSkipPrice(r);
  ui::setText(txtCoin, std::to_string(coin));
}

void DialogHienTime::skip() {
  // The price comes from the record as it is now, not from the last refresh: the clock may have
  // moved on (a resume, a long frame) since the label was written. A pen already done is free.
  if (buildingID) {
    const double left = buildingID->timeTrong - ctx::now();
    coin = left > 0 ? penSkipPrice(static_cast<double>(saturatedInt(left))) : 0;
    ui::setText(txtCoin, std::to_string(coin));
  }
  ui::spendCoins(coin, [this] {
    PlayerInfo* p = ctx::player();
    if (!p) return;
    if (buildingID) {
      const auto done = model::skipCycle(*p, *buildingID, ctx::now());
      if (!done && !done.notice().empty()) {
        showTranslatedNotice(done.notice());
        return;
      }
      QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
    }
    invokeOnBuilding(tenOB, "Skip");
    Close();
  });
}

// Has no tutorial check, unlike the crop dialog, so it closes at any step.
void DialogHienTime::Close() {
  mKey = closedName();
  for (size_t i = 0; i < 2; ++i) ui::show(node()->child(i), false);
  if (Manager* m = ctx::mgr()) m->batButton();
}

void DialogHienTime::mmmBtnInfo() {
  if (DialogInfo::instance) DialogInfo::instance->Open(buildingID);
}

// --- DialogDungVang ---------------------------------------------------------------------------

DialogDungVang* DialogDungVang::instance = nullptr;

void DialogDungVang::awake() {
  instance = this;
  txtThongBao = ui::label(node(), "txtThongBao");
  // Only looked up here, with no handler: whoever opens the dialog decides what agreeing does.
  btnCo = ui::button(node(), "btnCo");
  ui::onClick(node(), "btnKhong", [this] { Close(); });
  node()->setScale(0);
}

void DialogDungVang::onDestroy() {
  if (instance == this) instance = nullptr;
}

void DialogDungVang::Open(const std::string& text) {
  node()->setScale(1);
  ui::setText(txtThongBao, text);
  outside().soundClick();
}

// Plays the click itself, so closing from code is heard just like the button.
void DialogDungVang::Close() {
  node()->setScale(0);
  outside().soundClick();
}

}  // namespace olv
