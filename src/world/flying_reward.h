#pragma once
// What the farm controller needs of a reward flying to its HUD counter: it builds the flight
// from its template and says what it carries. The flight itself lives with the orders.
#include <string>

#include "engine/behaviour.h"

namespace olv {

class FlyingReward : public eng::Behaviour {
 public:
  // kind: 0 experience, 1 money, 2 coins, 3 energy, 4 goods to the barn (icon: the good's).
  virtual void carry(int kind, int amount, const std::string& icon) = 0;
};

}  // namespace olv
