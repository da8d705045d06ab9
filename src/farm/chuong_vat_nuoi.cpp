#include "farm/chuong_vat_nuoi.h"

#include "buildings/building_env.h"
#include "world/manager.h"

namespace olv {

void ChuongVatNuoi::onDragTested() {
  if (bld::tutorialStep() == 28)
    if (Manager* m = bld::mgr()) m->SinhBanTayCanvas(bld::find("DialogDiChuyen/btnYes"));
}

void ChuongVatNuoi::onConfirmed(bool) {
  if (bld::tutorialStep() == 29)
    if (Manager* m = bld::mgr()) m->mmmClearTutorial();
}

void ChuongVatNuoi::onConstructionStart() {
  timegoc = costs().timexay;
  mBuildingID->timeTrong = 0;
}

void ChuongVatNuoi::onConstructionEnded() {
  if (bld::tutorialStep() != 29) return;
  if (BaseBuild* pen = findBuilding("ch0i0"))
    if (Manager* m = bld::mgr()) m->SinhBanTay(pen->pictureMapPos());
}

}  // namespace olv
