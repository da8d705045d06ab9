/*
 * Supplies the checks and sums that factory actions rest on, from entry times and slot counts to
 * recipe lookup and ingredient stock. Apart from repairQueue, which rewrites deadlines in place,
 * the functions only read, though goodsOf hands back a pointer through which callers change the
 * player's goods. Out-of-range levels, slot counts and product indexes are clamped or answered
 * with nullptr.
 */
#include "model/factory_rules.h"

#include <cmath>

#include "model/warehouse_rules.h"
#include "state/player_info.h"

namespace olv {

int productSeconds(int timesanxuat, int mLv) {
  // A level below 1 (a damaged document) makes nothing slower.
  const long long lv = mLv < 1 ? 1 : mLv;
  // Worked in 64 bits so an extreme level cannot overflow: 60 s at level 3 gives 40, and 25 s at
  // level 4 gives -5, raised to 1.
  const long long s = static_cast<long long>(timesanxuat) - 10LL * (lv - 1);
  return s < 1 ? 1 : static_cast<int>(s);
}

double queueEntryEnd(const std::vector<NhamaySX>& queue, double now, int seconds) {
  // With a last entry ending at 140, a 40 s entry ends at 180, whatever now is.
  const double from = queue.empty() ? now : queue.back().mTimeEnd;
  return from + seconds;
}

int openSlots(const BuildingID& b) {
  return b.slosanxuat < 1 ? 1 : b.slosanxuat > kFactorySlotsMax ? kFactorySlotsMax : b.slosanxuat;
}

const cat::VatPham* factoryProduct(const Catalog& c, int mID, int idVp) {
  if (mID < 0 || idVp < 0 || static_cast<size_t>(mID) >= c.ct.data.size()) return nullptr;
  const auto& vp = c.ct.data[static_cast<size_t>(mID)].vp;
  return static_cast<size_t>(idVp) < vp.size() ? &vp[static_cast<size_t>(idVp)] : nullptr;
}

int finishedUnits(const BaseItem& tray) {
  long long sum = 0;
  for (const ItemNode& n : tray.arrItemNode) sum += batchUnits(n);
  return sum > 1000000000LL ? 1000000000 : static_cast<int>(sum);
}

double speedupShift(double frontEnd, double now) {
  // The fraction is dropped before the 2 s are added, so an end 30.7 s away shifts by 32 and lands
  // 1.3 s in the past; 3 s overdue gives -1, returned as 0.
  const double d = std::trunc(frontEnd - now) + 2.0;
  return std::isfinite(d) && d > 0 ? d : 0.0;
}

void repairQueue(BuildingID& b, double now) {
  for (NhamaySX& e : b.arrNhamaySX)
    if (!std::isfinite(e.mTimeEnd)) e.mTimeEnd = now;
}

BaseItem* goodsOf(PlayerInfo& p, cat::LoaiNL loai) {
  switch (loai) {
    case cat::LoaiNL::nongsan:
      return &p.mBaseItemNongSan;
    case cat::LoaiNL::qua:
      return &p.mBaseItemQua;
    case cat::LoaiNL::spvatnuoi:
      return &p.mBaseItemVatNuoi;
    case cat::LoaiNL::spnhamay:
      return &p.mBaseItemNhamay;
    case cat::LoaiNL::tien:
      return nullptr;
  }
  return nullptr;
}

int ingredientHeld(PlayerInfo& p, const cat::NguyenLieu& n) {
  // Read without adding an empty entry: a check leaves the farm as it was.
  if (const BaseItem* inv = goodsOf(p, n.loai)) return unitsHeld(*inv, n.id);
  return p.mmmItemGetAmount(Items::Usd);
}

bool ingredientsAtHand(PlayerInfo& p, const cat::VatPham& vp) {
  for (const cat::NguyenLieu& n : vp.nl)
    if (ingredientHeld(p, n) < n.sl) return false;
  return true;
}

}  // namespace olv
