/*
 * Registers the storage types under their template names and points the shared upgrade hooks at
 * the live upgrade dialog, turning the plain numbers the callers pass into enum values on the way.
 */
#include "storage/register.h"

#include "buildings/outside_calls.h"
#include "storage/dialog_upgrade.h"
#include "storage/warehouse.h"

namespace olv {

void registerStorageBehaviours(eng::BehaviourRegistry& r) {
  r.addOnce<DialogKho>("DialogKho");
  r.addOnce<DialogKhoItem>("DialogKhoItem");
  r.addOnce<DialogUpgrade>("DialogUpgrade");
  r.addOnce<UpgradeHangRao>("UpgradeHangRao");
  r.addOnce<NangCapHangRao>("NangCapHangRao");
  // Every building's upgrade button reaches the one upgrade dialog.
  outside().upgradeChon = [](const std::string& name, int loaitang, int id, int loai) {
    // The instance is looked up on each call, so with no dialog the request is dropped.
    if (DialogUpgrade::instance)
      DialogUpgrade::instance->Chon(name, static_cast<Loaitang>(loaitang), id,
                                    static_cast<UpgradeLoai>(loai));
  };
  outside().upgradeOpen = [](BuildingID& record) {
    if (DialogUpgrade::instance) DialogUpgrade::instance->Open(record);
  };
}

}  // namespace olv
