/*
 * Buildings move between the farm's list and the stored box, each move inside one Transaction so
 * that a building is not saved in both places or in neither. Putting away stamps the record with
 * the game time, and taking out uses that stamp to shift its timers. A slot is a position in the
 * box's list.
 */
#include "model/storage_box.h"

#include "model/factories.h"
#include "model/transaction.h"
#include "state/player_info.h"
#include "state/storage_box.h"

namespace olv::model {

namespace {

// Matches by type, mID and mIndex instead of by address, so a copy of a record also finds the
// farm's own. The returned pointer keeps that record alive after it leaves the list.
std::shared_ptr<BuildingID> placed(PlayerInfo& p, const BuildingID& b) {
  for (auto& r : p.mBuildingData.arrBuildingID)
    if (r && r->emBuildType == b.emBuildType && r->mID == b.mID && r->mIndex == b.mIndex) return r;
  return nullptr;
}

}  // namespace

BuildingID resumed(const StoredBuilding& stored, double now) {
  // Every timer moves by the time spent in the box: what was left stays left.
  const double by = now - stored.storedAt;
  BuildingID r = stored.record;
  // A timeTrong of 0 means no crop and must stay 0, or an empty plot would seem planted. A crop
  // due at 1120, stored at 1000 and placed at 5000, moves by 4000 to 5120, still 120 away.
  if (r.timeTrong > 0) r.timeTrong += by;
  for (NhamaySX& e : r.arrNhamaySX) e.mTimeEnd += by;
  return r;
}

bool storable(EmBuildType type) {
  switch (type) {
    case EmBuildType::Congtrinh:
    case EmBuildType::Chuong:
    case EmBuildType::CayLauNam:
    case EmBuildType::Trangtri:
      return true;
    default:
      return false;
  }
}

std::vector<StoredBuilding> storedBuildings() { return storagebox::read(); }

Outcome<PutAway> putAway(PlayerInfo& p, const Catalog& c, BuildingID& b, double now) {
  const std::shared_ptr<BuildingID> r = placed(p, b);
  if (!r || !storable(r->emBuildType) || r->checkXayDung)
    return Outcome<PutAway>::refused(kNoticeStoreFixed);
  if (r->mTimeXayDung > 0) return Outcome<PutAway>::refused(kNoticeStoreBusy);

  Transaction t;
  PutAway out;
  // Finished goods wait in the tray, not in a paused timer.
  while (finishFactoryEntry(*r, c, now)) ++out.finishedEntries;
  std::vector<StoredBuilding> box = storagebox::read();
  out.stored = StoredBuilding{now, *r};
  box.push_back(out.stored);
  // The new record is last. Its slot number holds only until an earlier one is taken out, since
  // that shifts later records down.
  out.slot = box.size() - 1;
  storagebox::write(box);
  p.mBuildingData.mmmBaseRemove(r->emBuildType, r->mID, r->mIndex);
  t.commit();
  return out;
}

Outcome<TakenOut> takeOut(PlayerInfo& p, size_t slot, MapPoint at, bool rotated, double now) {
  std::vector<StoredBuilding> box = storagebox::read();
  if (slot >= box.size() || !storable(box[slot].record.emBuildType))
    return Outcome<TakenOut>::refused("");

  Transaction t;
  BuildingID r = resumed(box[slot], now);
  // Another of its kind may have taken its index meanwhile: it gets the lowest free one.
  std::shared_ptr<BuildingID> fresh = p.mBuildingData.mmmBuildingIDGet(r.emBuildType, r.mID);
  // The record still carries its old index, so the new one must be copied in before the whole
  // record overwrites fresh.
  r.mIndex = fresh->mIndex;
  r.mX = at.x;
  r.mY = at.y;
  r.isRotated = rotated;
  r.checkXayDung = false;
  *fresh = r;
  box.erase(box.begin() + static_cast<std::ptrdiff_t>(slot));
  storagebox::write(box);
  t.commit();
  return TakenOut{fresh};
}

}  // namespace olv::model
