#include "buildings/register.h"

#include "buildings/dialog_move.h"
#include "buildings/dialog_shop.h"
#include "buildings/houses.h"
#include "buildings/info_dialogs.h"
#include "buildings/timer_dialogs.h"
#include "buildings/vat_trang_tri.h"
#include "farm/cay_lau_nam.h"
#include "farm/chuong_vat_nuoi.h"
#include "farm/nha_may.h"
#include "farm/odat.h"

namespace olv {

template <typename T>
static void add(eng::BehaviourRegistry& r, const char* name) {
  if (!r.has(name)) r.add<T>(name);
}

void registerBuildingBehaviours(eng::BehaviourRegistry& r) {
  add<Odat>(r, "Odat");
  add<NhaMay>(r, "NhaMay");
  add<ManuFactory>(r, "ManuFactory");
  add<SmallHouse>(r, "SmallHouse");
  add<ChuongVatNuoi>(r, "ChuongVatNuoi");
  add<CayLauNam>(r, "CayLauNam");
  add<VatTrangTri>(r, "VatTrangTri");
  add<MainHouse>(r, "MainHouse");
  add<Barn>(r, "Barn");
  add<NhaCho>(r, "NhaCho");
  add<DialogMove>(r, "DialogMove");
  add<DialogTimeXay>(r, "DialogTimeXay");
  add<DialogXemTime>(r, "DialogXemTime");
  add<DialogHienTime>(r, "DialogHienTime");
  add<DialogDungVang>(r, "DialogDungVang");
  add<Detail>(r, "Detail");
  add<DialogInfo>(r, "DialogInfo");
  add<DialogPhaHuy>(r, "DialogPhaHuy");
  add<tuHuy>(r, "tuHuy");
  add<DialogShop>(r, "DialogShop");
  add<ShopBuild>(r, "ShopBuild");
  add<ItemBuild>(r, "ItemBuild");
  add<ShopDeco>(r, "ShopDeco");
  add<ShopBank>(r, "ShopBank");
}

}  // namespace olv
