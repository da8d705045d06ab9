/*
 * Fills one player document in memory, deriving its buildings, queues, trays and inventories from
 * loop counters, so that equal arguments give equal contents. Nothing is booted or saved here; the
 * caller receives the finished document by value.
 */
#pragma once
// A farm with the whole grid in use: 400 buildings of every kind, full factory queues and trays,
// and stocked inventories. Deterministic, for save tests and the benchmark.
#include "state/player_info.h"

namespace olvtest {

// The variant changes only the used-space figure, so two variants give large documents that differ
// in a single number.
inline olv::PlayerInfo largeFarm(int variant = 0) {
  using olv::EmBuildType;
  olv::PlayerInfo p;
  p.mTimeSystem = 1734567890123.0;
  p.mTimeOnline = 1734567990123.0;
  p.succhua = 180 + variant;
  p.succhuamax = 1200;
  p.mLanguage = "vn";
  p.mOnlineGift.mTimeEnd = 3600.5;
  p.mTimeKho = 125.25;
  p.mDailyData = {14, 3, 5};
  for (int k : {2, 6, 7, 8, 9, 10})
    p.arrItem.emplace_back(static_cast<olv::Items>(k), 1000 * k + 7);
  const EmBuildType kinds[] = {EmBuildType::Congtrinh, EmBuildType::Chuong, EmBuildType::CayLauNam,
                               EmBuildType::Trangtri};
  for (int i = 0; i < 400; ++i) {
    // Kind cycles by 4 and id by 23, which share no factor, so 92 different pairs occur before the
    // pattern repeats.
    auto b = p.mBuildingData.mmmBuildingIDGet(kinds[i % 4], i % 23);
    // Lays the buildings out in 20 columns and 20 rows. The row uses integer division: building 45
    // sits in column 5, row 2.
    b->mX = static_cast<float>(i % 20) * 1.28f - 12.8f;
    b->mY = static_cast<float>(i / 20) * 0.64f - 6.4f;
    b->isRotated = i % 3 == 0;
    b->checkXayDung = false;
    b->mTimeXayDung = 1000.0 + i * 37.5;
    b->mLv = 1 + i % 5;
    b->mLvupgrade = 1 + 5 * (i % 5);
    b->idCay = i % 11;
    b->timeTrong = 86400.0 + i * 61.25;
    b->timeTrongXong = 3600 + i;
    b->isPhanbon = i % 2 == 0;
    b->slosanxuat = 3;
    for (int j = 0; j < 9; ++j)
      b->arrNhamaySX.push_back({12 + (i + j) % 20, 1 + j % 3, 90000.0 + i * 10 + j * 600.5});
    // Ids may repeat within a tray: for building 0 all six entries have id 12, while building 1
    // gets 12 to 17.
    for (int j = 0; j < 6; ++j)
      b->mNhamayHT.mmmItemNodeAdd(olv::ItemNode(12 + (i * j) % 20, 1 + j));
  }
  for (int id = 0; id < 40; ++id) {
    p.mBaseItemNongSan.mmmItemNodeAdd(id, 10 + id);
    p.mBaseItemQua.mmmItemNodeAdd(id, 20 + id);
    p.mBaseItemVatNuoi.mmmItemNodeAdd(id, 30 + id);
    p.mBaseItemNhamay.mmmItemNodeAdd(id, 40 + id);
  }
  return p;
}

}  // namespace olvtest
