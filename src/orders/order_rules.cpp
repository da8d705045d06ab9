/*
 * Gives the number of order slots for a level, from one up to eight.
 */
#include "orders/order_rules.h"

namespace olv {

int orderSlots(int level) {
  if (level <= 1) return 1;
  if (level <= 3) return 2;
  if (level <= 5) return 3;
  if (level == 6) return 4;
  if (level == 7) return 5;
  if (level <= 9) return 6;
  if (level <= 11) return 7;
  return 8;
}

}  // namespace olv
