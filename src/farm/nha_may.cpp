#include "farm/nha_may.h"

#include "buildings/building_env.h"
#include "world/manager.h"

namespace olv {

void NhaMay::onDragTested() {
  if (bld::tutorialStep() == 34)
    if (Manager* m = bld::mgr()) m->SinhBanTayCanvas(bld::find("DialogDiChuyen/btnYes"));
}

void NhaMay::onConfirmed(bool) {
  if (bld::tutorialStep() == 35)
    if (Manager* m = bld::mgr()) m->mmmClearTutorial();
}

void NhaMay::onConstructionEnded() {
  if (bld::tutorialStep() != 35) return;
  if (BaseBuild* mill = findBuilding("ct2i0"))
    if (Manager* m = bld::mgr()) m->SinhBanTay(mill->pictureMapPos());
}

}  // namespace olv
