#pragma once
// Player counter kinds and ledger entries. Saved as their integer values.
#include <array>
#include <string_view>
#include <utility>

#include "core/enum_names.h"

namespace olv {

enum class Items : int {
  Gold = 0,
  Exp = 1,
  Level = 2,
  Gem = 3,
  Spin = 4,
  Congnhan = 6,        // free workers
  Usd = 7,             // everyday money
  Coin = 8,            // scarce currency
  KinhNghiem = 9,      // experience within the level
  KinhNghiemMax = 10,  // experience needed for the level
  HuongDan = 11,       // tutorial step, 0 when none runs
};

template <>
struct EnumNames<Items> {
  static constexpr std::array<std::pair<Items, std::string_view>, 11> entries{{
      {Items::Gold, "Gold"},
      {Items::Exp, "Exp"},
      {Items::Level, "Level"},
      {Items::Gem, "Gem"},
      {Items::Spin, "Spin"},
      {Items::Congnhan, "Congnhan"},
      {Items::Usd, "Usd"},
      {Items::Coin, "Coin"},
      {Items::KinhNghiem, "KinhNghiem"},
      {Items::KinhNghiemMax, "KinhNghiemMax"},
      {Items::HuongDan, "HuongDan"},
  }};
};

struct PlayerItem {
  Items mItems = Items::Gold;
  int mAmount = 0;
  PlayerItem() = default;
  explicit PlayerItem(Items kind) : mItems(kind) {}
  PlayerItem(Items kind, int amount) : mItems(kind), mAmount(amount) {}
  bool operator==(const PlayerItem&) const = default;
};

}  // namespace olv
