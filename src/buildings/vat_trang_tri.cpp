#include "buildings/vat_trang_tri.h"

#include "buildings/building_env.h"
#include "buildings/info_dialogs.h"

namespace olv {

void VatTrangTri::onTapBuilt() {
  if (Detail::instance) Detail::instance->Open(bld::tr(costs().name), false, 1, mBuildingID);
  DialogInfo::SelectOB(objectName(), DialogInfo::Loai::trangtri, mBuildingID->mID);
}

}  // namespace olv
