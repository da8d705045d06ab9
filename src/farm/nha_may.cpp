#include "farm/nha_may.h"

#include "ui/widgets.h"
#include "world/game_context.h"
#include "buildings/timer_dialogs.h"
#include "engine/components.h"
#include "engine/templates.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "state/store_keys.h"
#include "world/manager.h"

namespace olv {
namespace {

void show(eng::Node* n, bool on) {
  if (n) n->setActive(on);
}

}  // namespace

void NhaMay::configure(eng::TemplateArgs& args) {
  BaseBuild::configure(args);
  sleepName_ = args.getString("mGo_Sleep", sleepName_);
  activeName_ = args.getString("mGo_Active", activeName_);
}

void NhaMay::awake() {
  BaseBuild::awake();
  mGo_Sleep = node()->findChild(sleepName_);
  mGo_Active = node()->findChild(activeName_);
}

void NhaMay::SetOder() {
  BaseBuild::SetOder();
  // The markers stand over the roof: in front of the factory's own picture.
  const int order = pictureOrder() + 1;
  for (eng::Node* n : {mGo_Active, mGo_Sleep})
    if (auto* s = n ? n->sprite() : nullptr) {
      s->setLayer("Default");
      s->setOrder(order);
    }
}

void NhaMay::mmmUIXayCheck() {
  if (!mBuildingID) return;
  if (!checkDiChuyen) show(part(0), false);
  const bool queued = !mBuildingID->arrNhamaySX.empty();
  switch (viewState()) {
    case BuildState::Unconfirmed:
      show(picture(), true);
      show(site(), false);
      show(sign(), false);
      show(completeIcon(), false);
      show(mGo_Sleep, false);
      show(mGo_Active, false);
      break;
    case BuildState::UnderConstruction:
      show(picture(), false);
      show(site(), true);
      show(sign(), false);
      show(completeIcon(), false);
      show(mGo_Sleep, false);
      show(mGo_Active, false);
      break;
    case BuildState::Finished:
      // Another building's bubble stays open.
      if (DialogTimeXay::isShowing(objectName())) DialogTimeXay::Close();
      show(picture(), false);
      show(site(), false);
      show(sign(), true);
      show(completeIcon(), true);
      orderCompletionIcon();
      show(mGo_Sleep, false);
      show(mGo_Active, false);
      break;
    case BuildState::Complete:
      show(sign(), false);
      show(picture(), true);
      show(site(), false);
      if (!completing()) show(completeIcon(), false);
      show(mGo_Sleep, !queued);
      show(mGo_Active, queued);
      // The finished-goods slots are refreshed by the factory's production.
      break;
  }
}

void NhaMay::mmmUIUpdate() {
  if (!mBuildingID) return;
  const bool pending = mBuildingID->mTimeXayDung > 0 || mBuildingID->checkXayDung;
  const bool queued = !mBuildingID->arrNhamaySX.empty();
  show(mGo_Active, !pending && queued);
  show(mGo_Sleep, !pending && !queued);
}

void NhaMay::onConstructionStart() {
  // Kept in the store as it always was; nothing reads it back.
  if (host::services().store) host::store().setInt(keys::withName(keys::kQuayPrefix, objectName()), 1);
}

std::vector<std::string> NhaMay::storeKeys() const {
  return {keys::withName(keys::kQuayPrefix, objectName())};
}

void NhaMay::onXayDung() { mBuildingID->checkXayDung = false; }

void NhaMay::onCompletionReveal() {
  mBuildingID->mTimeXayDung = 0;
  mBuildingID->checkXayDung = false;
  mmmUIXayCheck();
}

void NhaMay::onCompleted() {
  mmmUIUpdate();
  startProductionLoop();
}

void NhaMay::onMoveStart() { show(part(kStatusPart), false); }

void NhaMay::onPlacedAgain(bool cancelled) {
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
