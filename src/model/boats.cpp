/*
 * Draws, stores, reads back and fulfils the boats' requests. A draw turns the unlock levels of
 * three goods catalogs into a kind, an id and an amount, which go to the store under keys indexed
 * by the boat. A delivery passes its checks first, then moves goods and money and stores a fresh
 * draw in one transaction. The kind's number indexes the tables of levels, amounts and categories
 * alike, so their order must agree.
 */
#include "model/boats.h"

#include <algorithm>

#include "base/random.h"
#include "content/catalog.h"
#include "model/order_rules.h"
#include "model/statistics.h"
#include "model/transaction.h"
#include "model/warehouse_rules.h"
#include "state/building_records.h"
#include "state/player_info.h"
#include "state/store_keys.h"

namespace olv {

BoatRequest drawBoatRequest(const std::vector<int> (&capmo)[3], int level, base::Random& r) {
  BoatRequest q;
  q.loai = r.range(0, 3);
  const std::vector<int>& rows = capmo[q.loai];
  std::vector<int> open;
  for (size_t k = 0; k < rows.size(); ++k)
    if (rows[k] <= level) open.push_back(static_cast<int>(k));
  // Drawn among the unlocked goods directly: the same uniform choice as redrawing until one
  // is unlocked, and it always ends.
  q.id = open.empty() ? 0 : open[static_cast<size_t>(r.range(0, static_cast<int>(open.size())))];
  // The upper bound of range is exclusive, as the index draw above relies on, so crops ask for 10
  // to 19, fruit for 20 to 29 and animal products for 5 to 14.
  static constexpr int kFrom[3] = {10, 20, 5};
  q.sl = r.range(kFrom[q.loai], kFrom[q.loai] + 10);
  return q;
}
}  // namespace olv

namespace olv::model {

const char* boatKind(int loai) {
  static const char* const kKinds[3] = {kLoaiNongSan, kLoaiCayLauNam, kLoaiVatNuoi};
  return loai >= 0 && loai < 3 ? kKinds[loai] : nullptr;
}

BoatRequest nextBoatRequest(const Catalog& c, int level, base::Random& r) {
  // The unlock levels of the three raw-goods catalogs, by request kind.
  std::vector<int> capmo[3];
  for (const auto& row : c.ns.data) capmo[0].push_back(row.capmo);
  for (const auto& row : c.cln.data) capmo[1].push_back(row.capmo);
  for (const auto& row : c.vn.data) capmo[2].push_back(row.capmo);
  return drawBoatRequest(capmo, level, r);
}

void storeBoatRequest(int boat, const BoatRequest& q) {
  keys::setIntKey(keys::withIndex(keys::kLoaihangPrefix, boat), q.loai);
  keys::setIntKey(keys::withIndex(keys::kIdhangPrefix, boat), q.id);
  keys::setIntKey(keys::withIndex(keys::kSlhangPrefix, boat), q.sl);
}

BoatRequest renewBoatRequest(const Catalog& c, int level, int boat, base::Random& r) {
  Transaction t;
  const BoatRequest q = nextBoatRequest(c, level, r);
  storeBoatRequest(boat, q);
  t.commit();
  return q;
}

BoatRequest storedBoatRequest(const Catalog& c, int boat) {
  BoatRequest q;
  q.loai = static_cast<int>(keys::readIntKey(keys::withIndex(keys::kLoaihangPrefix, boat)));
  q.id = static_cast<int>(keys::readIntKey(keys::withIndex(keys::kIdhangPrefix, boat)));
  q.sl = static_cast<int>(keys::readIntKey(keys::withIndex(keys::kSlhangPrefix, boat)));
  if (!goodInfo(c, boatKind(q.loai), q.id).found) q.id = 0;
  q.sl = std::max(q.sl, 1);
  return q;
}

Outcome<BoatDelivered> deliverBoat(PlayerInfo& p, const Catalog& c, int boat,
                                   const BoatRequest& request, base::Random& r) {
  const char* kind = boatKind(request.loai);
  const GoodInfo g = kind ? goodInfo(c, kind, request.id) : GoodInfo{};
  BaseItem* inv = kind ? inventoryOf(p, kind) : nullptr;
  // Refusals come before the transaction opens. A null kind skips both lookups above, and a
  // negative amount is turned away because subtracting it below would add goods.
  if (!g.found || !inv || request.sl < 0) return Outcome<BoatDelivered>::refused("");
  if (unitsHeld(*inv, request.id) < request.sl)
    return Outcome<BoatDelivered>::refused(kNoticeNotEnoughItem);

  Transaction t;
  BoatDelivered d;
  d.delivered = request;
  // A good with giaban 7 in an amount of 12 pays 7 * 12 * 2 = 168.
  d.pay = g.giaban * request.sl * 2;
  // The good's own count and the warehouse total must drop by the same amount, or they would
  // disagree.
  inv->mmmItemNodeAdd(request.id, -request.sl);
  addToWarehouse(p, -request.sl);
  stats::changeLedger(p, Items::Usd, d.pay);
  stats::countBoatDelivered();
  d.next = nextBoatRequest(c, p.mmmItemGetAmount(Items::Level), r);
  // Stored before the commit, so that a saved delivery does not leave the fulfilled request behind
  // to be paid again.
  storeBoatRequest(boat, d.next);
  t.commit();
  return d;
}

}  // namespace olv::model
