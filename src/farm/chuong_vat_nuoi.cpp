#include "farm/chuong_vat_nuoi.h"

#include "ui/widgets.h"
#include "world/game_context.h"
#include "buildings/outside_calls.h"
#include "engine/components.h"
#include "content/catalog.h"
#include "world/manager.h"

namespace olv {
namespace {

void show(eng::Node* n, bool on) {
  if (n) n->setActive(on);
}

void setOrder(eng::Node* n, int order) {
  if (auto* s = n ? n->sprite() : nullptr) {
    s->setLayer("Default");
    s->setOrder(order);
  }
}

}  // namespace

void ChuongVatNuoi::awake() {
  BaseBuild::awake();
  // The production time of one cycle, for the timer dialog's bar.
  if (const Catalog* c = ctx::catalog(); c && mBuildingID) {
    const auto at = static_cast<size_t>(mBuildingID->mID);
    if (at < c->vn.data.size()) timegoc = c->vn.data[at].time;
  }
}

eng::Node* ChuongVatNuoi::body() const {
  eng::Node* pic = picture();
  if (!pic || pic->sprite() || pic->childCount() == 0) return pic;
  return pic->child(0);
}

void ChuongVatNuoi::SetOder() {
  eng::Node* b = body();
  if (!b) return;
  // Body, then the animals inside it, then the body's own front sub-part over them.
  const int order = pictureOrder();
  setOrder(b, order);
  if (b->childCount() > 0) setOrder(b->child(0), order + 2);
  if (eng::Node* animals = part(kAnimalsPart))
    for (size_t i = 0; i < animals->childCount(); ++i) setOrder(animals->child(i), order + 1);
}

void ChuongVatNuoi::onConstructionStart() {
  timegoc = costs().timexay;
  mBuildingID->timeTrong = 0;
}

void ChuongVatNuoi::onXayDung() { show(part(kAnimalsPart), false); }

void ChuongVatNuoi::onCompletionBegin() {
  // The pen opens hungry: its marker shows with the fireworks; the sound waits for the animals.
  show(part(kHungryPart), true);
}

void ChuongVatNuoi::onCompletionReveal() {
  BaseBuild::onCompletionReveal();
  show(part(kAnimalsPart), true);
  outside().soundNhaMoi();
}

void ChuongVatNuoi::onMoveStart() { show(part(kHungryPart), false); }

void ChuongVatNuoi::onPlacedAgain(bool) {
  if (mBuildingID && mBuildingID->mTimeXayDung <= 0) showHungerMarker();
}

void ChuongVatNuoi::showHungerMarker() { show(part(kHungryPart), mBuildingID->timeTrong <= 0); }

void ChuongVatNuoi::onViewState(BuildState st) {
  // Feeding and production set the animals' looks and the markers from here on (later).
  switch (st) {
    case BuildState::Unconfirmed:
      show(part(kHungryPart), false);
      break;
    case BuildState::UnderConstruction:
    case BuildState::Finished:
      show(part(kAnimalsPart), false);
      show(part(kHungryPart), false);
      break;
    case BuildState::Complete:
      if (completing()) break;  // the completion effect reveals them in its own order
      show(part(kAnimalsPart), true);
      if (!checkDiChuyen) showHungerMarker();
      break;
  }
}

}  // namespace olv
