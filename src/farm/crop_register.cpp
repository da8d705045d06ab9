/*
 * Ties four dialog classes to the text names they are registered under, skipping a name the
 * registry already has, so a repeated call adds nothing.
 */
#include "farm/crop_register.h"

#include "farm/dialog_trong_nong_san.h"
#include "farm/shop_nong_san.h"
#include "storage/warehouse.h"

namespace olv {

void registerCropBehaviours(eng::BehaviourRegistry& r) {
  if (!r.has("DialogTrongNongSan")) r.add<DialogTrongNongSan>("DialogTrongNongSan");
  if (!r.has("ShopNongSan")) r.add<ShopNongSan>("ShopNongSan");
  if (!r.has("DialogKho")) r.add<DialogKho>("DialogKho");
  if (!r.has("DialogKhoItem")) r.add<DialogKhoItem>("DialogKhoItem");
}

}  // namespace olv
