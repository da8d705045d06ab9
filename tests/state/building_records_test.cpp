/*
 * Checks the building records and item lists a farm document carries: picking a free index, lookup
 * that creates on a miss, shared ownership, positions, names, undoing a mirror and deep cloning. A
 * record is addressed by kind, id and index, and a lookup without an index asks for a new record.
 * Each test builds its own objects, so their order does not matter.
 */
#include "state/building_records.h"

#include <gtest/gtest.h>

namespace {

using olv::BuildingData;
using olv::EmBuildType;

TEST(BuildingRecords, NewBuildingsTakeTheLowestFreeIndex) {
  // In the last row 2, 0, 1 and 4 are taken, out of order: the answer is 3, while the count would
  // give 4 and the highest plus one 5.
  const std::vector<std::pair<std::vector<int>, int>> cases = {
      {{}, 0}, {{0, 1, 2}, 3}, {{0, 2}, 1}, {{1, 2}, 0}, {{2, 0, 1, 4}, 3},
  };
  for (const auto& [existing, expected] : cases) {
    BuildingData d;
    for (int i : existing) d.mmmBuildingIDGet(EmBuildType::Chuong, 2, i);
    // Both records hold index 0, so a search that ignored id or kind would give 1 for the empty
    // row.
    d.mmmBuildingIDGet(EmBuildType::Chuong, 3, 0);     // another animal: not counted
    d.mmmBuildingIDGet(EmBuildType::Congtrinh, 2, 0);  // another kind: not counted
    auto rec = d.mmmBuildingIDGet(EmBuildType::Chuong, 2);
    EXPECT_EQ(rec->mIndex, expected);
    EXPECT_TRUE(rec->checkXayDung);
    EXPECT_EQ(d.arrBuildingID.back(), rec);
  }
  BuildingData d;
  for (int i = 0; i < 3; ++i) d.mmmBuildingIDGet(EmBuildType::Chuong, 2);
  d.mmmBaseRemove(EmBuildType::Chuong, 2, 1);
  EXPECT_EQ(d.mmmBuildingIDGet(EmBuildType::Chuong, 2)->mIndex, 1);
  EXPECT_EQ(d.mmmSoluong(EmBuildType::Chuong, 2), 3);
}

TEST(BuildingRecords, LookupCreatesOnceAndRecordsStayValidForTheirHolders) {
  BuildingData d;
  auto house = d.mmmBuildingIDGet(EmBuildType::MainHouse, 0, 0);
  EXPECT_EQ(d.mmmBuildingIDGet(EmBuildType::MainHouse, 0, 0), house);
  // Without an index every call appends, so these 100 records make the list grow.
  for (int i = 0; i < 100; ++i) d.mmmBuildingIDGet(EmBuildType::Trangtri, 1);
  house->mLv = 4;  // still the stored record after the list grew
  EXPECT_EQ(d.arrBuildingID.front()->mLv, 4);
  d.mmmBaseRemove(EmBuildType::MainHouse, 0, 0);
  EXPECT_EQ(house->mLv, 4);  // a demolished building's holder does not dangle
  EXPECT_EQ(d.arrBuildingID.size(), 100u);
}

TEST(BuildingRecords, PositionsAndNames) {
  BuildingData d;
  d.mmmBuildingIDGet(EmBuildType::Congtrinh, 3, 0);
  d.mmmBasePosSet(EmBuildType::Congtrinh, 3, 0, 1.5f, -2.0f);
  EXPECT_EQ(d.mmmBasePosGet(EmBuildType::Congtrinh, 3, 0), (olv::MapPoint{1.5f, -2.0f}));
  EXPECT_EQ(d.mmmBasePosGet(EmBuildType::Congtrinh, 3, 1), (olv::MapPoint{}));
  d.mmmBasePosSet(EmBuildType::Congtrinh, 9, 9, 1, 1);  // nothing to set
  // Neither the read of index 1 nor the write to 9, 9 created a record, unlike mmmBuildingIDGet.
  EXPECT_EQ(d.arrBuildingID.size(), 1u);

  EXPECT_EQ(BuildingData::mmmNameBuilding(EmBuildType::Chuong, 2, 1), "ch2i1");
  EXPECT_EQ(BuildingData::mmmNameBuilding(EmBuildType::Congtrinh, 3, 0), "ct3i0");
  EXPECT_EQ(BuildingData::mmmNameBuilding(EmBuildType::CayLauNam, 5, 2), "cln5i2");
  EXPECT_EQ(BuildingData::mmmNameBuilding(EmBuildType::Trangtri, 12, 4), "tratr12i4");
  EXPECT_EQ(BuildingData::mmmNameBuilding(EmBuildType::Barn, 0, 0), "");
  EXPECT_EQ(BuildingData::mmmNameBuilding(EmBuildType::MainHouse, 0, 0), "");
}

TEST(BuildingRecords, Inventories) {
  olv::BaseItem inv;
  // Asking for an absent id also stores it with amount 0.
  EXPECT_EQ(inv.mmmItemNodeAmount(7), 0);
  EXPECT_EQ(inv.arrItemNode, (std::vector<olv::ItemNode>{{7, 0}}));
  inv.mmmClear();
  // An absent id starts from the amount added, with no floor at zero: -2, then 5 more, gives 3.
  inv.mmmItemNodeAdd(3, -2);
  EXPECT_EQ(inv.arrItemNode, (std::vector<olv::ItemNode>{{3, -2}}));
  inv.mmmItemNodeAdd(3, 5);
  inv.mmmItemNodeSet(4, 9);
  inv.mmmItemNodeAdd(olv::ItemNode(3, 1));  // a tray entry of its own
  EXPECT_EQ(inv.arrItemNode, (std::vector<olv::ItemNode>{{3, 3}, {4, 9}, {3, 1}}));
}

TEST(BuildingRecords, CancelledMoveRestoresTheMirror) {
  olv::BaseBuildRecord b;
  b.mBuildingID = std::make_shared<olv::BuildingID>(EmBuildType::Congtrinh, 1, 0);
  std::vector<bool> applied;
  auto apply = [&](bool r) { applied.push_back(r); };
  // Remembers the mirror state that mmmRotatedEnd compares with and puts back.
  b.mmmBeginMove();
  EXPECT_FALSE(b.mmmRotatedEnd(apply));  // unchanged: nothing to do
  b.mBuildingID->isRotated = true;       // mirrored during the move
  EXPECT_TRUE(b.mmmRotatedEnd(apply));
  EXPECT_FALSE(b.mBuildingID->isRotated);
  EXPECT_EQ(applied, std::vector<bool>{false});
}

TEST(BuildingRecords, CloneIsDeep) {
  BuildingData d;
  auto r = d.mmmBuildingIDGet(EmBuildType::Congtrinh, 1, 0);
  BuildingData c = d.clone();
  r->mLv = 9;
  EXPECT_EQ(c.arrBuildingID[0]->mLv, 1);
}

}  // namespace
