#pragma once
// The produce shop: crops and fruit bought with money at their sale price, into the warehouse.
#include "model/outcome.h"

namespace olv {
struct Catalog;
class PlayerInfo;
}  // namespace olv

namespace olv::model {

struct ProduceBought {
  int good = 0;
  int units = 0;  // what was stored: never more than the warehouse's free room
  int price = 0;  // money paid
};

// The most units the shop sells now: the warehouse's free room.
int produceShopLimit(const PlayerInfo& p);
// The money one unit costs (0 when the catalog lacks it).
int produceUnitPrice(const Catalog& c, bool crops, int id);

// Buys up to `wanted` units of crop `id` (crops) or fruit `id`, as many as fit, held for the next
// save (model/growth.h).
// Refused, changing nothing: "" when none is wanted, none fits or the catalog lacks the good;
// the money notice when the price of what fits is short.
Outcome<ProduceBought> buyProduce(PlayerInfo& p, const Catalog& c, bool crops, int id, int wanted);

}  // namespace olv::model
