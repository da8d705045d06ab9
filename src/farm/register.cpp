/*
 * Ties the farm's behaviour classes to the type names by which templates ask for them, all in one
 * call on the registry passed in.
 */
#include "farm/register.h"

#include "farm/animal_animations.h"
#include "farm/cay_lau_nam.h"
#include "farm/chuong_vat_nuoi.h"
#include "farm/dialog_cho_vat_nuoi_an.h"
#include "farm/dialog_mo_rong.h"
#include "farm/dialog_nha_may.h"
#include "farm/dialog_trong_cay_lau_nam.h"
#include "farm/dialog_trong_nong_san.h"
#include "farm/mo_them_o_dat.h"
#include "farm/nha_may.h"
#include "farm/odat.h"
#include "farm/shop_nong_san.h"

namespace olv {

// For Odat, NhaMay and ShopNongSan the string is also what typeName() returns, so a rename has to
// change both, along with the templates that use it.
void registerFarmBehaviours(eng::BehaviourRegistry& r) {
  r.addOnce<Odat>("Odat");
  r.addOnce<NhaMay>("NhaMay");
  r.addOnce<ChuongVatNuoi>("ChuongVatNuoi");
  r.addOnce<CayLauNam>("CayLauNam");
  r.addOnce<MoThemODat>("MoThemODat");
  r.addOnce<DialogMoROng>("DialogMoROng");
  r.addOnce<DialogTrongNongSan>("DialogTrongNongSan");
  r.addOnce<DialogNhaMay>("DialogNhaMay");
  r.addOnce<ShopNongSan>("ShopNongSan");
  r.addOnce<DialogTrongCayLauNam>("DialogTrongCayLauNam");
  r.addOnce<IconThuHoach>("IconThuHoach");
  r.addOnce<DialogChoVatNuoiAn>("DialogChoVatNuoiAn");
  r.addOnce<IconSanPham>("IconSanPham");
  r.addOnce<RandomAnim>("RandomAnim");
  // Called without r, so it is not handed this registry.
  registerAnimalAnimations();
}

}  // namespace olv
