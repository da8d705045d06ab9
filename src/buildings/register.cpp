/*
 * Binds the building behaviours to the type names that templates use, in one call on the registry
 * passed in. It keeps no state itself, so a registry that has not been through this function has
 * none of these bindings from here.
 */
#include "buildings/register.h"

#include "buildings/dialog_move.h"
#include "buildings/dialog_shop.h"
#include "buildings/houses.h"
#include "buildings/info_dialogs.h"
#include "buildings/shop_storage.h"
#include "buildings/timer_dialogs.h"
#include "buildings/undo_placement.h"
#include "buildings/vat_trang_tri.h"

namespace olv {

void registerBuildingBehaviours(eng::BehaviourRegistry& r) {
  r.addOnce<ManuFactory>("ManuFactory");
  r.addOnce<SmallHouse>("SmallHouse");
  r.addOnce<VatTrangTri>("VatTrangTri");
  r.addOnce<MainHouse>("MainHouse");
  r.addOnce<Barn>("Barn");
  r.addOnce<NhaCho>("NhaCho");
  r.addOnce<DialogMove>("DialogMove");
  r.addOnce<DialogTimeXay>("DialogTimeXay");
  r.addOnce<DialogXemTime>("DialogXemTime");
  r.addOnce<DialogHienTime>("DialogHienTime");
  r.addOnce<DialogDungVang>("DialogDungVang");
  r.addOnce<Detail>("Detail");
  r.addOnce<DialogInfo>("DialogInfo");
  r.addOnce<DialogPhaHuy>("DialogPhaHuy");
  // The string must match the template's spelling exactly, lower-case first letter included; for
  // this class and the dialogs around it, it also equals what typeName() returns.
  r.addOnce<tuHuy>("tuHuy");
  r.addOnce<DialogShop>("DialogShop");
  r.addOnce<ShopBuild>("ShopBuild");
  r.addOnce<ItemBuild>("ItemBuild");
  r.addOnce<ShopDeco>("ShopDeco");
  r.addOnce<ShopBank>("ShopBank");
  r.addOnce<ShopStorage>("ShopStorage");
  r.addOnce<UndoPlacement>("UndoPlacement");
}

}  // namespace olv
