/*
 * Looks up and edits inventories and placed-building records by searching their lists from the
 * front. A building is identified by its type, mID and mIndex together, and a newly bought one
 * takes the lowest free index within its type and mID. Records are shared pointers, so a holder
 * sees edits made through the list and keeps its record after the list drops it. A move saves the
 * orientation first and puts it back on cancel.
 */
#include "state/building_records.h"

#include <algorithm>

#include "state/game_data.h"
#include "state/player_info.h"

namespace olv {

ItemNode& BaseItem::entry(int id) {
  for (auto& n : arrItemNode)
    if (n.id == id) return n;
  // Appending may reallocate the list, so the returned reference is good only until the next
  // append. With duplicate ids the first entry is the one found.
  arrItemNode.emplace_back(id, 0);
  return arrItemNode.back();
}

void BaseItem::mmmItemNodeAdd(int id, int amount) { entry(id).mAmount += amount; }
void BaseItem::mmmItemNodeSet(int id, int amount) { entry(id).mAmount = amount; }
int BaseItem::mmmItemNodeAmount(int id) { return entry(id).mAmount; }

std::string BuildingData::mmmNameBuilding(EmBuildType type, int mID, int mIndex) {
  const char* prefix = nullptr;
  switch (type) {
    case EmBuildType::Congtrinh:
      prefix = "ct";
      break;
    case EmBuildType::Chuong:
      prefix = "ch";
      break;
    case EmBuildType::CayLauNam:
      prefix = "cln";
      break;
    case EmBuildType::Trangtri:
      prefix = "tratr";
      break;
    default:
      return {};
  }
  return prefix + std::to_string(mID) + "i" + std::to_string(mIndex);
}

BuildingID* BuildingData::find(EmBuildType type, int mID, int mIndex) const {
  for (const auto& b : arrBuildingID)
    if (b && b->emBuildType == type && b->mID == mID && b->mIndex == mIndex) return b.get();
  return nullptr;
}

std::shared_ptr<BuildingID> BuildingData::mmmBuildingIDGet(EmBuildType type, int mID, int mIndex) {
  for (const auto& b : arrBuildingID)
    if (b && b->emBuildType == type && b->mID == mID && b->mIndex == mIndex) return b;
  // Growth of the list moves the pointers, not the records, so records handed out earlier stay
  // valid.
  arrBuildingID.push_back(std::make_shared<BuildingID>(type, mID, mIndex));
  return arrBuildingID.back();
}

std::shared_ptr<BuildingID> BuildingData::mmmBuildingIDGet(EmBuildType type, int mID) {
  arrBuildingID.push_back(std::make_shared<BuildingID>(type, mID, freeIndex(type, mID)));
  return arrBuildingID.back();
}

int BuildingData::freeIndex(EmBuildType type, int mID) const {
  std::vector<int> used;
  for (const auto& b : arrBuildingID)
    if (b && b->emBuildType == type && b->mID == mID) used.push_back(b->mIndex);
  const int n = static_cast<int>(used.size());
  int index = n;
  // The n used indexes cannot fill the n + 1 values from 0 to n, so a free one turns up: with 0, 2
  // and 3 used, n is 3 and the result is 1.
  for (int i = 0; i <= n; ++i) {
    if (std::find(used.begin(), used.end(), i) == used.end()) {
      index = i;
      break;
    }
  }
  return index;
}

void BuildingData::mmmRemove(EmBuildType type, int mID, int mIndex) {
  // Acts on the live player's data, not on a BuildingData the caller may hold, such as a clone.
  if (PlayerInfo* p = GameData::mPlayer()) p->mBuildingData.mmmBaseRemove(type, mID, mIndex);
}

void BuildingData::mmmBaseRemove(EmBuildType type, int mID, int mIndex) {
  std::erase_if(arrBuildingID, [&](const std::shared_ptr<BuildingID>& b) {
    return b && b->emBuildType == type && b->mID == mID && b->mIndex == mIndex;
  });
}

void BuildingData::mmmBasePosSet(EmBuildType type, int mID, int mIndex, float x, float y) {
  if (BuildingID* b = find(type, mID, mIndex)) {
    b->mX = x;
    b->mY = y;
  }
}

MapPoint BuildingData::mmmBasePosGet(EmBuildType type, int mID, int mIndex) const {
  if (const BuildingID* b = find(type, mID, mIndex)) return b->mmmPosGet();
  // No match gives (0, 0), which reads the same as a building placed at the origin.
  return {};
}

int BuildingData::mmmSoluong(EmBuildType type, int mID) const {
  return static_cast<int>(
      std::count_if(arrBuildingID.begin(), arrBuildingID.end(),
                    [&](const auto& b) { return b && b->emBuildType == type && b->mID == mID; }));
}

BuildingData BuildingData::clone() const {
  BuildingData copy;
  copy.arrBuildingID.reserve(arrBuildingID.size());
  for (const auto& b : arrBuildingID)
    if (b) copy.arrBuildingID.push_back(std::make_shared<BuildingID>(*b));
  return copy;
}

void BaseBuildRecord::mmmBeginMove() {
  if (mBuildingID) isRotatedMoveBegin = mBuildingID->isRotated;
}

bool BaseBuildRecord::mmmRotatedEnd(const std::function<void(bool)>& applyMirror) {
  // Relies on mmmBeginMove having saved the orientation. A second call finds both equal and
  // returns false.
  if (!mBuildingID || mBuildingID->isRotated == isRotatedMoveBegin) return false;
  mBuildingID->isRotated = isRotatedMoveBegin;
  if (applyMirror) applyMirror(mBuildingID->isRotated);
  return true;
}

}  // namespace olv
