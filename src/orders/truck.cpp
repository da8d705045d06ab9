/*
 * Plays a delivery trip on the map and collects its reward. ControlXe::update drives the goods
 * truck along its waypoints, then the money truck along its own, and finally shows the returned
 * truck; collecting that one asks the model for the reward, parks the view and starts the reward
 * flights. The model holds the trip and is told of the phases reached, while chohang, chotien and
 * the waypoint indexes are just animation state. ControlXe and XeVang find each other through
 * static pointers set in awake, so a collection needs both alive.
 */
#include "orders/truck.h"

#include <cmath>

#include "engine/components.h"
#include "engine/templates.h"
#include "model/truck.h"
#include "orders/order_board.h"
#include "ui/sound.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {
namespace {

std::vector<eng::Vec2> points(const std::vector<float>& flat) {
  std::vector<eng::Vec2> out;
  // Pairs neighbouring numbers into points: 1, 2, 3, 4, 5 gives (1, 2) and (3, 4), and a lone last
  // number is dropped.
  for (size_t k = 0; k + 1 < flat.size(); k += 2) out.push_back({flat[k], flat[k + 1]});
  return out;
}

eng::Vec2 where(eng::Node* n) {
  const eng::Vec3 p = n->worldPosition();
  return {p.x, p.y};
}

void placeAt(eng::Node* n, eng::Vec2 p) {
  if (!n) return;
  const eng::Vec3 w = n->worldPosition();
  // Keeps the node's own z, so driving along the road leaves its depth as it was.
  n->setWorldPosition({p.x, p.y, w.z});
}

// One move-towards step that stops exactly on the target; true when standing on it.
bool driveTowards(eng::Node* truck, eng::Vec2 target, float step) {
  // A missing node counts as arrived, so the trip still runs through its waypoints and ends
  // instead of stalling.
  if (!truck) return true;
  const eng::Vec2 at = where(truck);
  const float d = eng::distance(at, target);
  // Also catches a distance of zero, which would otherwise be a divisor below. A step longer than
  // the gap lands on the target and the surplus is not carried over.
  if (d <= step) {
    placeAt(truck, target);
    return true;
  }
  // From (0, 0) towards (3, 4) the distance is 5, so a step of 1 moves to (0.6, 0.8).
  placeAt(truck, at + (target - at) * (step / d));
  return false;
}

// The sprite for the waypoint the truck heads for next (-1 keeps the current one).
int outboundVariant(int i) {
  if (i == 1 || i == 3) return 0;
  if (i == 2 || i == 4 || i == 6) return 1;
  if (i == 5) return 2;
  return -1;
}
int returnVariant(int j) {
  if (j == 1 || j == 3 || j == 5) return 0;
  if (j == 2) return 1;
  if (j == 4) return 2;
  return -1;
}

}  // namespace

// --- ControlXe --------------------------------------------------------------------------------

ControlXe* ControlXe::instance = nullptr;

void ControlXe::configure(eng::TemplateArgs& args) {
  posChuyenHang = points(args.getFloatList("posChuyenHang"));
  PosCHuyenTien = points(args.getFloatList("PosCHuyenTien"));
}

void ControlXe::awake() {
  instance = this;
  xekhong = ui::child(node(), "xekhong");
  xechohang = ui::child(node(), "xechohang");
  xechotien = ui::child(node(), "xechotien");
  xevang = ui::child(node(), "XeVang");
}

void ControlXe::onDestroy() {
  // A newer object may have taken over the pointer in awake; the check keeps its entry when the
  // older one goes.
  if (instance == this) instance = nullptr;
}

void ControlXe::start() {
  hudButton_ = ui::find("HUD/buttons/btnTruck");
  if (eng::Button* b = hudButton_ ? hudButton_->button() : nullptr)
    b->addListener([this] {
      ui::playSfx("click");
      toTheTruck();
    });
  // Parking clears checkHoatDong and hides the returned truck, so it has to run before a stored
  // trip is restored below.
  park();
  // A trip under way when the game closed is back at the depot, its reward still on board.
  if (const model::TruckTrip trip = model::truckTrip(); trip.underWay()) {
    showLoad(trip.load);
    checkHoatDong = true;
    xongnhanh();
  }
}

void ControlXe::showLoad(const model::TruckLoad& load) {
  usd = load.usd;
  coin = load.coin;
  exp = load.exp;
}

void ControlXe::park() {
  i = j = 0;
  chohang = chotien = false;
  checkHoatDong = false;
  ui::show(xekhong, true);
  ui::show(xevang, false);
  ui::show(xechohang, false);
  ui::show(xechotien, false);
  if (!posChuyenHang.empty()) placeAt(xechohang, posChuyenHang.front());
  if (!PosCHuyenTien.empty()) placeAt(xechotien, PosCHuyenTien.front());
  showVariant(xechohang, 0);
  showVariant(xechotien, 0);
}

void ControlXe::showVariant(eng::Node* truck, int variant) {
  // A variant is a child index: the matching child shows and its siblings hide, while -1 leaves
  // the current picture.
  if (!truck || variant < 0) return;
  for (size_t k = 0; k < truck->childCount(); ++k)
    ui::show(truck->child(k), static_cast<int>(k) == variant);
}

void ControlXe::batdauVanchuyen(int usdX, int coinX, int expX) {
  // The model decides whether a trip may start; when it returns none, the view stays untouched.
  if (const auto trip = model::startTruckTrip({usdX, coinX, expX})) showTripStarted(*trip);
}

void ControlXe::showTripStarted(const model::TruckTrip& trip) {
  if (DialogDonHang::instance) DialogDonHang::instance->Close();
  showLoad(trip.load);
  i = j = 0;
  checkHoatDong = true;
  chohang = true;
  chotien = false;
  ui::show(xekhong, false);
  ui::show(xechohang, true);
  ui::show(xechotien, true);
  ui::show(xevang, false);
  if (!posChuyenHang.empty()) placeAt(xechohang, posChuyenHang.front());
  if (!PosCHuyenTien.empty()) placeAt(xechotien, PosCHuyenTien.front());
  ui::playSfx("truck_start");
}

void ControlXe::showHudButton() {
  // While the tutorial runs, its hand leads to the truck instead.
  ui::show(hudButton_, returnedShowing() && !ctx::tutorialRuns());
}

void ControlXe::toTheTruck() {
  if (!returnedShowing()) return;
  const eng::Vec2 at = where(xevang);
  if (Manager* m = ctx::mgr()) m->MoveCam({at.x, at.y});
}

void ControlXe::update(double dt) {
  showHudButton();
  // One map unit per second whatever the frame rate: a frame of 0.02 s gives a step of 0.02.
  const float step = static_cast<float>(dt) * 1.0f;
  if (chohang) {
    if (posChuyenHang.empty()) {
      chohang = false;
      chotien = true;
    } else if (driveTowards(xechohang, posChuyenHang[static_cast<size_t>(i)], step)) {
      // Waypoint 0 is where the truck was placed, so the first frame arrives there at once and
      // heads for waypoint 1. At most one waypoint is passed per frame.
      if (i + 1 < static_cast<int>(posChuyenHang.size())) {
        ++i;
        showVariant(xechohang, outboundVariant(i));
      } else {
        // The goods truck stays at the end of its road; the money truck sets off.
        chohang = false;
        chotien = true;
        model::truckReached(model::TruckPhase::returning);
      }
    }
  }
  // Tested after the outbound block, so the money truck starts in the same frame in which the
  // goods truck finishes.
  if (chotien) {
    // The empty check comes first to guard the indexing; an empty road then falls through to the
    // arrival branch, as j + 1 is not below 0.
    if (PosCHuyenTien.empty() ||
        driveTowards(xechotien, PosCHuyenTien[static_cast<size_t>(j)], step)) {
      if (j + 1 < static_cast<int>(PosCHuyenTien.size())) {
        ++j;
        showVariant(xechotien, returnVariant(j));
      } else {
        chotien = false;
        ui::show(xechotien, false);
        ui::show(xechohang, false);
        ui::show(xevang, true);
        model::truckReached(model::TruckPhase::returned);
        ui::playSfx("truck_end");
      }
    }
  }
}

bool ControlXe::returnedShowing() const { return xevang && xevang->activeSelf(); }

void ControlXe::mmmThuHoachXe() {
  if (returnedShowing() && XeVang::mIns) XeVang::mIns->mmmCollect();
}

void ControlXe::xongnhanh() {
  // Clearing both legs stops update from driving on. checkHoatDong is left alone, so it must
  // already be set or the truck cannot be collected.
  chohang = chotien = false;
  ui::show(xevang, true);
  ui::show(xekhong, false);
  ui::show(xechohang, false);
  ui::show(xechotien, false);
}

void ControlXe::thuTien() { park(); }

// --- XeVang -----------------------------------------------------------------------------------

XeVang* XeVang::mIns = nullptr;

void XeVang::awake() {
  mIns = this;
  fx = ui::child(node(), "fx");
  ui::show(fx, false);
}

void XeVang::onDestroy() {
  if (mIns == this) mIns = nullptr;
}

void XeVang::onClick(const eng::PointerEvent& e) {
  if (e.overUI) return;
  mmmCollect();
}

void XeVang::mmmCollect() {
  ControlXe* c = ControlXe::instance;
  Manager* m = ctx::mgr();
  PlayerInfo* p = ctx::player();
  // Parking clears the trip flag and hides the truck, so a second tap after a collection stops
  // here.
  if (!c || !m || !p || !c->checkHoatDong || !c->returnedShowing()) return;
  const int step = ctx::tutorialStep();
  // During the tutorial the truck is collected only at its own step: an early tap must not
  // end the whole tutorial.
  if (step > 0 && step != tut::kTruckCollected) return;
  // The rule is the model's: the reward leaves the truck and enters the document in one
  // action; the flights only show it.
  const auto done = model::collectTruck(*p);
  if (!done) return;
  c->thuTien();
  const eng::Vec2 at = where(node());
  m->showFlyExp(done->paid.exp, {at.x, at.y});
  // Zero money or coins start no flight; the experience flight above is started in any case.
  if (done->paid.usd != 0) m->showFlyUsd(done->paid.usd, {at.x, at.y});
  if (done->paid.coin != 0) m->showFlyCoin(done->paid.coin, {at.x, at.y});
  if (step == tut::kTruckCollected) m->XongHuongDan();
  if (fx) {
    ui::show(fx, true);
    // The node is passed as a parameter, which the coroutine keeps in its own frame; a capture
    // would die with the temporary lambda before the wait ends.
    startRoutine([](eng::Node* f) -> eng::Routine {
      co_await eng::wait(2.0);
      ui::show(f, false);
    }(fx));
  }
  ui::playSfx("harvest");
}

// --- setOderXe --------------------------------------------------------------------------------

void setOderXe::configure(eng::TemplateArgs& args) { id = args.getInt("id", id); }

void setOderXe::apply() {
  if (eng::Sprite* s = node()->sprite()) s->setOrder(depthOrder(node()->worldPosition().y));
}

void setOderXe::start() { apply(); }

void setOderXe::update(double) {
  // A nonzero id keeps the order computed once in start, even if its node moves later.
  if (id == 0) apply();
}

}  // namespace olv
