#include "farm/odat.h"

#include "buildings/building_env.h"
#include "world/manager.h"

namespace olv {

void Odat::xaynhanh() {
  if (!mBuildingID) return;
  mBuildingID->mTimeXayDung = 0;
  HoanThanhXay();
}

void Odat::onConstructionStart() {
  mBuildingID->mLv = 1;
  mBuildingID->mLvupgrade = 1;
}

void Odat::onConfirmed(bool) {
  if (bld::tutorialStep() == 5) startRoutine(tutorialAfterConfirm());
}

eng::Routine Odat::tutorialAfterConfirm() {
  co_await eng::wait(1.0);
  Manager* m = bld::mgr();
  if (!m) co_return;
  m->UnlockCam();
  if (eng::Node* land = bld::find("mTutorial51")) {
    eng::Vec3 p = land->worldPosition();
    m->SinhBanTay({p.x, p.y});
  }
  if (eng::Node* target = bld::find("mTutorial52")) {
    eng::Vec3 p = target->worldPosition();
    m->MoveCam({p.x, p.y});
  }
}

}  // namespace olv
