#pragma once
// The four inventories, what the catalog says of a good, and the warehouse's one capacity they
// share, as every rule that brings goods in or takes them out applies it. Used space
// (PlayerInfo.succhua) is a counter of its own: each rule changes it by the amount of goods it
// moves, so it stays equal to the goods stored.
#include <string>

namespace olv {

struct BaseItem;
struct Catalog;
class PlayerInfo;

// Category strings of the four inventories.
inline constexpr const char* kLoaiNongSan = "nongsan";
inline constexpr const char* kLoaiCayLauNam = "caylaunam";
inline constexpr const char* kLoaiVatNuoi = "spvatnuoi";
inline constexpr const char* kLoaiNhaMay = "spnhamay";

// The inventory of a category string; nullptr for any other string.
BaseItem* inventoryOf(PlayerInfo& p, const std::string& loai);
// Units of good `id` an inventory holds; unlike BaseItem's reader it adds no entry, so a check
// leaves the farm as it was.
int unitsHeld(const BaseItem& inv, int id);

// What the catalog says about one good: its name key, icon and unit sale price.
struct GoodInfo {
  bool found = false;
  std::string nameKey;
  std::string icon;
  int giaban = 0;
};
GoodInfo goodInfo(const Catalog& c, const std::string& loai, int id);

// Whether `amount` more units fit: a warehouse filled exactly to its capacity is allowed.
bool warehouseFits(const PlayerInfo& p, int amount);
// Free units (capacity minus used space; may be negative on a damaged document).
int warehouseFree(const PlayerInfo& p);
// Changes the used space by `delta` (held within the int range).
void addToWarehouse(PlayerInfo& p, int delta);

}  // namespace olv
