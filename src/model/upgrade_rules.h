#pragma once
// The upgrade rules without the scene: what the next level of a building costs and how long it
// builds, from the building's record level and its catalog row, for every upgradable kind.
#include <string>

namespace olv {

struct Catalog;

// What an upgrade improves (DialogUpgrade.Loaitang).
enum class Loaitang { tangsanluong = 0, giamthoigian = 1, tangkho = 2, tangcongnhan = 3 };
// Which catalog prices it (DialogUpgrade.Loai).
enum class UpgradeLoai { congtrinh = 0, vuonanqua = 1, chuongvatnuoi = 2, kho = 3 };

inline constexpr int kMaxUpgradeLevel = 5;
// The barn's upgrade: no catalog row.
inline constexpr int kBarnUpgradeCoin = 10, kBarnUpgradeUsd = 200;
inline constexpr int kUpgradeExp = 5;

// The fence upgrade: once, from level 10.
inline constexpr int kFenceCoin = 300, kFenceUsd = 5000, kFenceLevel = 10;

struct UpgradeOffer {
  bool found = false;  // a catalog row (or the barn) prices it
  int coin = 0, usd = 0;
  std::string timeText;  // the construction time, as every countdown shows it
  std::string icon;      // the catalog picture; empty for the barn (its own picture shows)
};
// The upgrade from level mLv of the building priced by (loai, id). Unknown loai or id: not found.
UpgradeOffer upgradeOffer(const Catalog& c, int loai, int id, int mLv);

}  // namespace olv
