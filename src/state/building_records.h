#pragma once
// Placed-building records and inventories: the persistent state of every building.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/enum_names.h"

namespace olv {

enum class EmBuildType : int {
  Congtrinh = 0,  // crop plots, factories, houses
  Chuong = 1,     // animal pens
  CayLauNam = 2,  // orchards
  Trangtri = 3,   // decorations
  MainHouse = 8,
  Barn = 9,
};

template <>
struct EnumNames<EmBuildType> {
  static constexpr std::array<std::pair<EmBuildType, std::string_view>, 6> entries{{
      {EmBuildType::Congtrinh, "Congtrinh"},
      {EmBuildType::Chuong, "Chuong"},
      {EmBuildType::CayLauNam, "CayLauNam"},
      {EmBuildType::Trangtri, "Trangtri"},
      {EmBuildType::MainHouse, "MainHouse"},
      {EmBuildType::Barn, "Barn"},
  }};
};

struct MapPoint {
  float x = 0;
  float y = 0;
  bool operator==(const MapPoint&) const = default;
};

// One inventory entry: a good's catalog id and its amount.
struct ItemNode {
  int id = 0;
  int mAmount = 0;
  ItemNode() = default;
  explicit ItemNode(int id_) : id(id_) {}
  ItemNode(int id_, int amount) : id(id_), mAmount(amount) {}
  bool operator==(const ItemNode&) const = default;
};

// An inventory of numbered goods (also a factory's finished-goods tray).
struct BaseItem {
  std::vector<ItemNode> arrItemNode;

  // Adds to the entry of id (appending it at 0 first); amounts may go below 0.
  void mmmItemNodeAdd(int id, int amount);
  // Appends the node as its own entry, without merging.
  void mmmItemNodeAdd(ItemNode node) { arrItemNode.push_back(node); }
  void mmmItemNodeSet(int id, int amount);
  // The entry's amount; reading a missing id appends (id, 0).
  int mmmItemNodeAmount(int id);
  void mmmClear() { arrItemNode.clear(); }
  bool operator==(const BaseItem&) const = default;

 private:
  ItemNode& entry(int id);
};

// One queued factory job.
struct NhamaySX {
  int idVp = 0;         // product id
  int mAmount = 0;      // units produced
  double mTimeEnd = 0;  // game time the job finishes
  bool operator==(const NhamaySX&) const = default;
};

// One placed building's whole persistent state. Field order is the saved order.
struct BuildingID {
  EmBuildType emBuildType = EmBuildType::Congtrinh;
  int mID = 0;
  int mIndex = 0;
  float mX = 0;
  float mY = 0;
  bool isRotated = false;
  bool checkXayDung = true;  // bought, not yet confirmed in place
  double mTimeXayDung = 0;   // game time construction or the upgrade ends
  int mLv = 1;
  int mLvupgrade = 1;
  int idCay = 0;
  double timeTrong = 0;
  int timeTrongXong = 0;
  bool isPhanbon = false;
  int slosanxuat = 1;
  std::vector<NhamaySX> arrNhamaySX;
  BaseItem mNhamayHT;
  // The currency chosen at purchase (true: money), kept so a building restored unconfirmed
  // after a restart is still charged what the player chose.
  bool usd = false;

  BuildingID() = default;
  BuildingID(EmBuildType type, int id, int index) : emBuildType(type), mID(id), mIndex(index) {}
  BuildingID(EmBuildType type, int id, int index, float x, float y)
      : emBuildType(type), mID(id), mIndex(index), mX(x), mY(y) {}
  MapPoint mmmPosGet() const { return {mX, mY}; }
  bool operator==(const BuildingID&) const = default;
};

// A building put away in the storage box: its record as it stood on the farm and the game time
// it was put away at, from which its timers resume when it is placed again.
struct StoredBuilding {
  double storedAt = 0;
  BuildingID record;
  bool operator==(const StoredBuilding&) const = default;
};

// The storage box's content as it is kept in the store, in the order put away.
struct StorageBoxList {
  std::vector<StoredBuilding> arrStored;
  bool operator==(const StorageBoxList&) const = default;
};

// Every placed building. Records are shared with the building objects on the map, which change
// them in place; a record stays valid for its holder when others are added or removed.
struct BuildingData {
  std::vector<std::shared_ptr<BuildingID>> arrBuildingID;

  // "ct3i0", "ch2i1", "cln5i0", "tratr12i4"; empty for the main house, the barn and others.
  static std::string mmmNameBuilding(EmBuildType type, int mID, int mIndex);

  // The record with these three values, created and appended if there is none.
  std::shared_ptr<BuildingID> mmmBuildingIDGet(EmBuildType type, int mID, int mIndex);
  // A new record for a newly bought building, at the lowest index no such record uses.
  std::shared_ptr<BuildingID> mmmBuildingIDGet(EmBuildType type, int mID);
  // That lowest index no record of this kind and row uses.
  int freeIndex(EmBuildType type, int mID) const;
  // Removes matching records from the live player's buildings, if a player exists.
  static void mmmRemove(EmBuildType type, int mID, int mIndex);
  void mmmBaseRemove(EmBuildType type, int mID, int mIndex);
  void mmmBasePosSet(EmBuildType type, int mID, int mIndex, float x, float y);
  MapPoint mmmBasePosGet(EmBuildType type, int mID, int mIndex) const;
  int mmmSoluong(EmBuildType type, int mID) const;

  // A deep copy (records are not shared with the original's holders).
  BuildingData clone() const;

 private:
  BuildingID* find(EmBuildType type, int mID, int mIndex) const;
};

// The record side of a building object on the map: its record and the mirror state kept while
// the player moves it.
struct BaseBuildRecord {
  std::shared_ptr<BuildingID> mBuildingID;
  bool isRotatedMoveBegin = false;

  // A move begins: remember the orientation.
  void mmmBeginMove();
  // A move is cancelled: restore the orientation if it changed and re-apply the mirror through
  // applyMirror(isRotated). Returns whether it was restored.
  bool mmmRotatedEnd(const std::function<void(bool isRotated)>& applyMirror);
};

}  // namespace olv
