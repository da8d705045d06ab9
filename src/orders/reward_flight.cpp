/*
 * Shows a reward as a pop-up and then moves its coin node along a curve to the counter or building
 * for its kind. start() fills in the icon and amount and launches a routine that, after the
 * pop-up, sets isRun; from then on update() moves the coin from point to point while a second
 * routine raises the speed. Reaching the last point plays the target's bump and destroys the node.
 * No balance is changed anywhere along this path.
 */
#include "orders/reward_flight.h"

#include <cmath>

#include "engine/animation.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "ui/widgets.h"
#include "world/manager.h"

namespace olv {

const char* RecieveCoin::targetName(int kind) {
  switch (kind) {
    case 0:
      return "ImgExp";
    case 1:
      return "ImgUsdGoc";
    case 2:
      return "ImgCoinGoc";
    case 3:
      return "imgEnergy";
    default:
      return "NhaKho";
  }
}

void RecieveCoin::configure(eng::TemplateArgs& args) {
  numberPointsCoin = args.getInt("numberPointsCoin", numberPointsCoin);
  speed = args.getFloat("speed", speed);
  pointerRight = args.getVec2("pointerRight", pointerRight);
  exp = args.getString("exp", exp);
  money = args.getString("money", money);
  coin = args.getString("coin", coin);
  energy = args.getString("energy", energy);
}

// carry() has to run before this, because the icon and the label are read from id, numberCoin and
// productIcon just once, here.
void RecieveCoin::start() {
  Coin = node()->findChild("Coin");
  NumberCoinText = node()->find("NumberCoinText");
  const std::string& icon = id == 0   ? exp
                            : id == 1 ? money
                            : id == 2 ? coin
                            : id == 3 ? energy
                                      : productIcon;
  // The icon at its natural size, on the pop-up and on the flying part.
  node()->walk([&icon](eng::Node& n) {
    if (n.name() == "icon" || n.name() == "Coin")
      if (eng::Sprite* s = n.sprite()) {
        s->setTexture(icon);
        s->setSize({0, 0});
      }
  });
  ui::setLabelText(NumberCoinText, "+" + std::to_string(numberCoin));
  eng::Vec3 p = node()->worldPosition();
  start_ = {p.x, p.y};
  if (Coin) {
    Coin->setActive(false);
    Coin->setPosition({0, 0, 0});
  }
  computePath();
  startRoutine(popThenFly());
}

bool RecieveCoin::targetPosition(eng::Vec2& out) const {
  auto* e = eng::Engine::current();
  if (!e) return false;
  eng::Node* t = e->find(targetName(id));
  if (!t) return false;
  // A canvas target lies in screen pixels while the coin moves in the world, so its centre is
  // converted through the camera. A map object is aimed at 1.5 units above its origin.
  if (t->inCanvas()) {
    auto r = e->tapRectPx(*t);
    if (!r) return false;
    out = e->camera().screenToWorld(eng::center(*r));
  } else {
    eng::Vec3 w = t->worldPosition();
    out = {w.x, w.y + 1.5f};
  }
  return true;
}

void RecieveCoin::computePath() {
  eng::Vec2 T;
  // With no target to be found the curve ends where it began, so the flight still finishes and the
  // node is still destroyed.
  if (!targetPosition(T)) T = start_;
  const eng::Vec2 S = start_;
  const eng::Vec2 C = S + pointerRight;
  positionCoin.resize(static_cast<size_t>(numberPointsCoin > 0 ? numberPointsCoin : 1));
  // Samples a quadratic Bezier curve from k = 1, leaving out the start and ending exactly on T.
  // With two points, S = (0, 0), C = (2.5, 2) and T = (10, 0), the samples are (3.75, 1) and (10,
  // 0).
  for (int k = 1; k <= static_cast<int>(positionCoin.size()); ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(positionCoin.size());
    const float u = 1 - t;
    positionCoin[static_cast<size_t>(k - 1)] = S * (u * u) + C * (2 * t * u) + T * (t * t);
  }
}

eng::Routine RecieveCoin::popThenFly() {
  co_await eng::wait(1.5);
  if (eng::Node* pop = node()->findChild("popup")) {
    if (auto* a = pop->get<eng::Animator>()) a->stop();
    pop->setActive(false);
  }
  isRun = true;
  startRoutine(accelerate());
  co_await eng::wait(0.3);
  // The coin already moves, hidden, during the 0.3 s wait, so a short flight may be over by now
  // and must not show it again.
  if (Coin && !PointedCoin) Coin->setActive(true);
}

eng::Routine RecieveCoin::accelerate() {
  while (true) {
    co_await eng::wait(0.3);
    // From the default 0.5 the speed becomes 2.5 after 0.3 s and 4.5 after 0.6 s.
    speed += 2;
  }
}

void RecieveCoin::arrive() {
  PointedCoin = true;
  if (Coin) Coin->setActive(false);
  auto* e = eng::Engine::current();
  eng::Node* target = e ? e->find(targetName(id)) : nullptr;
  // The amount was credited when it was earned (Manager::IconFly*): the flight is only the
  // picture of it, so a quit or a kill mid-flight loses nothing.
  if (id <= 2 && target) eng::playAnimation(target, "imgExp");
  if (id == 4 && target && target->child(1)) eng::playAnimation(target->child(1), "ClickOb");
  node()->destroy();
}

void RecieveCoin::update(double dt) {
  if (!isRun || PointedCoin || positionCoin.empty()) return;
  // Rebuilt each frame because the camera or the target may have moved; the index is kept, so the
  // coin carries on towards the same step of the new curve.
  computePath();
  const int last = static_cast<int>(positionCoin.size()) - 1;
  eng::Vec3 w = Coin ? Coin->worldPosition() : node()->worldPosition();
  eng::Vec2 cur{w.x, w.y};
  if (indexArrayCoin > last) indexArrayCoin = last;
  // At most one point is passed per frame, and the last one must be reached within 0.1 before the
  // flight ends.
  if (eng::distance(cur, positionCoin[static_cast<size_t>(indexArrayCoin)]) < 0.1f) {
    if (indexArrayCoin < last) {
      ++indexArrayCoin;
    } else {
      arrive();
      return;
    }
  }
  const eng::Vec2 goal = positionCoin[static_cast<size_t>(indexArrayCoin)];
  const eng::Vec2 d = goal - cur;
  const float len = eng::length(d);
  const float step = speed * static_cast<float>(dt);
  // Lands on the goal when it is within one step, which prevents overshooting and a division by
  // zero.
  const eng::Vec2 next = len <= step || len == 0 ? goal : cur + d * (step / len);
  if (Coin) Coin->setWorldPosition({next.x, next.y, w.z});
}

}  // namespace olv
