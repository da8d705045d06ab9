#include "model/warehouse_rules.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "state/player_info.h"

namespace olv {

bool warehouseFits(const PlayerInfo& p, int amount) { return p.succhua + amount <= p.succhuamax; }

int warehouseFree(const PlayerInfo& p) { return p.succhuamax - p.succhua; }

void addToWarehouse(PlayerInfo& p, int delta) {
  p.succhua =
      static_cast<int>(std::clamp<int64_t>(int64_t{p.succhua} + delta, INT32_MIN, INT32_MAX));
}

}  // namespace olv
