// The balance the design note describes, checked on the shipped numbers so a later edit that
// breaks it shows up.
#include <gtest/gtest.h>

#include "content/catalog.h"

namespace olv {
namespace {

struct Economy : ::testing::Test {
  Catalog c = loadCatalog(OLV_ASSET_DIR);
  int price(cat::LoaiNL l, int id) const {
    switch (l) {
      case cat::LoaiNL::nongsan:
        return c.ns.data[id].giaban;
      case cat::LoaiNL::qua:
        return c.cln.data[id].giaban;
      case cat::LoaiNL::spvatnuoi:
        return c.vn.data[id].giaban;
      case cat::LoaiNL::spnhamay:
        return c.manager.mangTenSPNhaMay[id].giaban;
      case cat::LoaiNL::tien:
        return 1;
    }
    return 0;
  }
};

TEST_F(Economy, EveryHarvestEarnsMoreThanItsSeed) {
  for (const auto& n : c.ns.data) EXPECT_GT(n.sanluong * n.giaban, n.giamua) << n.name;
}

TEST_F(Economy, NoRecipeLosesValue) {
  for (const auto& row : c.ct.data)
    for (const auto& vp : row.vp) {
      int in = 0;
      for (const auto& ing : vp.nl) in += price(ing.loai, ing.id) * ing.sl;
      EXPECT_GE(c.manager.mangTenSPNhaMay[vp.idvatpham].giaban * vp.sanluong, in) << vp.namevp;
    }
}

TEST_F(Economy, OrdersPayMoreThanSellingTheGoods) {
  for (size_t k = 0; k < c.manager.mangDH.size(); ++k) {
    const auto& d = c.manager.mangDH[k];
    int value = 0;
    for (const auto& it : d.item)
      value += price(static_cast<cat::LoaiNL>(it.loai), it.idItem) * it.soluong;
    EXPECT_GT(d.usd, value) << "order " << k;
  }
}

TEST_F(Economy, TimersStartShortAndGrowWithTheUnlockLevel) {
  for (size_t i = 1; i < c.ns.data.size(); ++i) {
    EXPECT_GE(c.ns.data[i].capmo, c.ns.data[i - 1].capmo);
    EXPECT_GT(c.ns.data[i].time, c.ns.data[i - 1].time);
  }
  EXPECT_LE(c.ns.data[0].time, 60);  // the tutorial's crop
  for (const auto& n : c.ns.data)
    if (n.capmo <= 3) {
      EXPECT_LE(n.time, 600) << n.name;
    }
  for (const auto& a : c.vn.data)
    if (a.capmo <= 2) {
      EXPECT_LE(a.time, 900) << a.name;
    }
}

// How many average orders of the templates drawable at a level complete that level: it should
// grow slowly, not jump, so the pace stays steady.
TEST_F(Economy, EachLevelTakesAFewMoreOrdersThanTheLast) {
  int need = 30;
  double last = 0;
  for (int level = 1; level <= 29; ++level) {
    int n = c.manager.ordersDrawable(level), exp = 0;
    for (int k = 0; k < n; ++k) exp += c.manager.mangDH[k].exp;
    double orders = need / (double(exp) / n);
    EXPECT_GE(orders, 5.0) << "level " << level;
    EXPECT_LE(orders, 70.0) << "level " << level;
    if (level > 1) {
      EXPECT_LE(orders, last * 2.2) << "level " << level;
    }
    last = orders;
    need += level <= 4 ? 15 : level <= 9 ? 100 : level <= 14 ? 200 : level <= 19 ? 300 : 500;
  }
}

}  // namespace
}  // namespace olv
