// The walking characters: every 5 to 7 s one appears on a free cell, wanders cell by cell over
// free cells for 10 s and leaves. None walks while the grid overlay is shown.
#include "base/random.h"
#include "engine/animation.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "host/services.h"
#include "ui/widgets.h"
#include "world/manager.h"

namespace olv {

eng::Routine Manager::walkerRoutine() {
  while (true) {
    co_await eng::wait(host::random().range(5.0f, 7.0f));
    if (mangNhanVat.empty()) co_return;
    // A free cell, picked from the grid's list of them; none on a full farm.
    if (grid_.freeCount() == 0) continue;
    const Cell start = grid_.freeCell(
        static_cast<size_t>(host::random().range(0, static_cast<int>(grid_.freeCount()))));
    x = start.x;
    y = start.z;
    const std::string& pick = mangNhanVat[static_cast<size_t>(
        host::random().range(0, static_cast<int>(mangNhanVat.size())))];
    eng::Node* parent = buildingsRoot ? buildingsRoot : node()->parent();
    nhanvat = ui::instantiateUnder(parent, pick);
    if (nhanvat) {
      Vec2f c = grid_.cellCenterMapPos(x, y);
      nhanvat->setWorldPosition({c.x, c.y, 0});
      applyMapDepth(nhanvat);
      checkvitri = true;
      checkmove = true;
    }
    co_await eng::wait(10.0);
    stopWalker();
  }
}

void Manager::stopWalker() {
  if (nhanvat) nhanvat->destroy();
  nhanvat = nullptr;
  walkerDt_ = 0;
  checkvitri = false;
  checkmove = false;
}

void Manager::updateWalker(double dt) {
  // A walker is ambient life: it moves on the ambient clock, and not while out of sight.
  walkerDt_ += dt;
  if (!eng::onAmbientStep()) return;
  dt = walkerDt_;
  walkerDt_ = 0;
  if (eng::Engine* e = eng::Engine::current(); e && !e->nearView(*nhanvat)) return;
  if (checkvitri) {
    dem = host::random().range(0, 4);
    static constexpr int kDx[4] = {1, -1, 0, 0};
    static constexpr int kDz[4] = {0, 0, 1, -1};
    const int tx = x + kDx[dem], tz = y + kDz[dem];
    // Taken cells and cells past the edge both read non-zero: the step is not taken.
    if (grid_.at({tx, tz}) == 0) {
      x = tx;
      y = tz;
      checkvitri = false;
      // One facing per direction: 0 and 1 as drawn, 2 and 3 mirrored.
      static constexpr int kChild[4] = {0, 1, 3, 2};
      for (size_t k = 0; k < 4 && k < nhanvat->childCount(); ++k) nhanvat->child(k)->setScale(0.0f);
      if (eng::Node* face = nhanvat->child(static_cast<size_t>(kChild[dem])))
        face->setScale(dem < 2 ? eng::Vec2{1, 1} : eng::Vec2{-1, 1});
    }
  }
  if (checkmove) {
    const Vec2f goal = grid_.cellCenterMapPos(x, y);
    eng::Vec3 p = nhanvat->worldPosition();
    if (p.x == goal.x && p.y == goal.y) {
      checkvitri = true;
    } else {
      const float dx = goal.x - p.x, dy = goal.y - p.y;
      const float len = std::sqrt(dx * dx + dy * dy);
      const float step = 0.2f * static_cast<float>(dt);
      if (len <= step)
        nhanvat->setWorldPosition({goal.x, goal.y, p.z});
      else
        nhanvat->setWorldPosition({p.x + dx / len * step, p.y + dy / len * step, p.z});
      applyMapDepth(nhanvat);
    }
  }
}

}  // namespace olv
