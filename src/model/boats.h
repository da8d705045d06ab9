#pragma once
// The pier's boats: each asks for one raw good in a fixed amount; a delivery takes the goods and
// pays twice their sale price at once, in one action with the boat's next request, and the boat
// is then away for a while. Requests live in the store (loaihang/idhang/slhang + the boat).
#include <vector>

#include "model/outcome.h"

namespace base {
class Random;
}

namespace olv {

struct Catalog;
class PlayerInfo;

// More of a good than any boat asks for (requests are drawn from 5 to 30).
inline constexpr int kMaxBoatAmount = 1000;
// Seconds a boat stays away after a delivery.
inline constexpr double kBoatAwaySeconds = 105;
// A boat's request: kind (0 crop, 1 fruit, 2 animal product), good id and amount.
struct BoatRequest {
  int loai = 0, id = 0, sl = 0;
};
// Draws a request among the goods whose unlock levels (`capmo` of the three catalogs, by kind)
// are not above `level`. A kind with nothing unlocked falls back to its first good.
BoatRequest drawBoatRequest(const std::vector<int> (&capmo)[3], int level, base::Random& r);
}  // namespace olv

namespace olv::model {

// The request names more than the warehouse holds.
inline constexpr const char* kNoticeNotEnoughItem = "notenoughitem";

// The inventory category of a request's kind (0 crop, 1 fruit, 2 animal product); nullptr
// outside them.
const char* boatKind(int loai);
// The next request of a boat, among the goods unlocked at `level`.
BoatRequest nextBoatRequest(const Catalog& c, int level, base::Random& r);
// Stores `q` as boat `boat`'s request.
void storeBoatRequest(int boat, const BoatRequest& q);
// Draws and stores boat `boat`'s next request among the goods unlocked at `level`, saved once.
BoatRequest renewBoatRequest(const Catalog& c, int level, int boat, base::Random& r);
// Boat `boat`'s stored request, whatever the store holds: a real good of the catalog in an
// amount a boat carries (a value beyond that is kept aside and reads 0, a good the catalog lacks
// reads the kind's first one, an amount below 1 reads 1).
BoatRequest storedBoatRequest(const Catalog& c, int boat);

struct BoatDelivered {
  BoatRequest delivered;
  int pay = 0;       // money credited
  BoatRequest next;  // the boat's next request, already stored
};

// Delivers `request` with boat `boat`: the goods leave the warehouse, the pay is credited and
// the boat's next request stored, saved once at the end. Refused, changing nothing, when the
// request names no good of the catalog (no notice) or the warehouse holds too few.
Outcome<BoatDelivered> deliverBoat(PlayerInfo& p, const Catalog& c, int boat,
                                   const BoatRequest& request, base::Random& r);

}  // namespace olv::model
