/*
 * A tap on a finished decoration shows its name without an upgrade check and selects it for the
 * info dialog.
 */
#include "buildings/vat_trang_tri.h"

#include "buildings/info_dialogs.h"
#include "ui/widgets.h"

namespace olv {

void VatTrangTri::onTapBuilt() {
  if (Detail::instance) Detail::instance->Open(ui::tr(costs().name), false, 1, mBuildingID);
  DialogInfo::SelectOB(objectName(), DialogInfo::Loai::trangtri, mBuildingID->mID);
}

}  // namespace olv
