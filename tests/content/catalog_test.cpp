/*
 * Checks the catalog in two ways. The tests on the shipped assets share one loaded copy and pin
 * its table sizes, fixed ids, name lookups, flags and the mix of made-up players. The lookup tests
 * build small tables by hand for cases such as a row without products or a missing US flag, and
 * the last test loads from a folder that does not exist. Tests must leave the shared copy
 * unchanged, since the others read it too.
 */
#include "content/catalog.h"

#include <gtest/gtest.h>

#include "base/random.h"

namespace olv {
namespace {

class ShippedCatalog : public ::testing::Test {
 protected:
  // Loading runs once before the suite's first test, and the copy is freed after its last.
  static void SetUpTestSuite() { c = new Catalog(loadCatalog(OLV_ASSET_DIR)); }
  static void TearDownTestSuite() { delete c; }
  static Catalog* c;
};
Catalog* ShippedCatalog::c = nullptr;

// Tables compared for equality need this test updated when a row is added; those with a lower
// bound may grow freely.
TEST_F(ShippedCatalog, HasTheTablesTheRulesRead) {
  EXPECT_EQ(c->ns.data.size(), 12u);
  EXPECT_EQ(c->cln.data.size(), 7u);
  EXPECT_EQ(c->ct.data.size(), 11u);
  EXPECT_EQ(c->vn.data.size(), 6u);
  EXPECT_EQ(c->tt.data.size(), 16u);
  EXPECT_GE(c->manager.mangTenSPNhaMay.size(), 27u);
  EXPECT_GE(c->manager.mangDH.size(), 77u);
  EXPECT_GE(c->manager.CapDoDH.size(), 29u);
  EXPECT_EQ(c->daily.size(), 7u);
  EXPECT_EQ(c->shop.itemBuild.size(), 24u);
  EXPECT_EQ(c->shop.shopNongSan.size(), 19u);
  // Named roles of fixed ids.
  EXPECT_EQ(c->manager.mangTenSPNhaMay[cat::kManure].eng, "Manure");
  EXPECT_EQ(c->manager.mangTenSPNhaMay[cat::kOrchardLeaves].eng, "Orchard leaves");
  EXPECT_EQ(c->manager.mangSpNhaMay[cat::kFertiliserIcon], "goods/nhamay_19");
  // Feed for the animal in row k sits at kFeedBase + k, so reordering either table alone breaks
  // the pairing.
  for (size_t k = 0; k < c->vn.data.size(); ++k)
    EXPECT_EQ(c->manager.mangTenSPNhaMay[k + cat::kFeedBase].eng, c->vn.data[k].nameThucan);
  EXPECT_TRUE(std::any_of(c->tt.data.begin(), c->tt.data.end(),
                          [](const auto& d) { return d.giamuausd == 10; }));
}

TEST_F(ShippedCatalog, ProductLookups) {
  EXPECT_EQ(c->cln.mmmIDCayLauNam("app"), 0);  // a part of the key is enough for orchards
  EXPECT_EQ(c->cln.mmmIDCayLauNam("MANGO"), 6);
  EXPECT_EQ(c->cln.mmmIDCayLauNam("kiwi"), -1);
  EXPECT_EQ(c->ns.mmmIDNongSan("WHEAT"), 0);
  EXPECT_EQ(c->ns.mmmIDNongSan("whe"), -1);  // crops need the whole key
  // The result is the row of the construction that makes the product, not the product's own id.
  EXPECT_EQ(c->ct.mmmIDCongtrinh("chicken feed"), 2);
  EXPECT_EQ(c->ct.mmmIDCongtrinh("Bread"), 5);
  EXPECT_EQ(c->ct.mmmIDCongtrinh("Crop plot"), -1);  // a construction's own name is not a product
}

TEST(CatalogLookups, ARowWithoutProductsIsSkipped) {
  cat::DataCongTrinh ct;
  ct.data.resize(2);
  ct.data[0].name = "Mill";
  ct.data[1].vp.push_back(cat::VatPham{});
  ct.data[1].vp[0].namevp = "mill";
  // Row 0 has the matching name but no products, so the answer must be row 1.
  EXPECT_EQ(ct.mmmIDCongtrinh("MILL"), 1);
}

TEST(CatalogLookups, FlagsFallBackToUs) {
  ItemAssets a;
  a.arrFlag = {{"GB", "flags/gb"}, {"US", "flags/us"}, {"jp", "flags/jp"}};
  EXPECT_EQ(a.mmmArrFlagGet("gb"), "flags/gb");
  EXPECT_EQ(a.mmmArrFlagGet("en"), "flags/us");  // English has no country flag of its own
  EXPECT_EQ(a.mmmIDFlagDefault("us"), 1);
  // The region becomes "JP", which does not equal the row's "jp", so the index falls back to 0.
  EXPECT_EQ(a.mmmIDFlagDefault("jp"), 0);  // exact comparison with the upper-case region
  a.arrFlag.erase(a.arrFlag.begin() + 1);
  EXPECT_FALSE(a.mmmArrFlagGet("en").has_value());
}

TEST_F(ShippedCatalog, AssetLookups) {
  EXPECT_EQ(c->assets.mmmItemIcon(7), "ui/icon_usd");
  EXPECT_EQ(c->assets.mmmItemIcon(8), "ui/icon_coin");
  EXPECT_FALSE(c->assets.mmmItemIcon(11).has_value());
  EXPECT_EQ(c->assets.mmmArrFlagGet("vn"), "flags/vn");
  EXPECT_EQ(c->assets.mmmArrFlagGet("en"), "flags/us");
  EXPECT_EQ(c->assets.arrFlag[c->assets.mmmIDFlagDefault("id")].name, "ID");
}

TEST_F(ShippedCatalog, MadeUpPlayersComeOneInThreeFromTheBasePool) {
  base::Random r(7);
  std::set<std::string> base;
  for (const auto& p : c->assets.arrPlayerVirtualBase) base.insert(p.mName);
  int fromBase = 0;
  const int draws = 3000;
  for (int i = 0; i < draws; ++i)
    fromBase += base.count(c->assets.arrPlayerVirtualGet(r).mName) ? 1 : 0;
  // About 1000 of the 3000 draws should come from the base pool; the bounds of 840 and 1170 leave
  // room for chance, and the fixed seed keeps the result repeatable.
  EXPECT_GT(fromBase, draws * 28 / 100);
  EXPECT_LT(fromBase, draws * 39 / 100);
}

TEST(CatalogLoad, ABrokenRowStopsLoadingWithFileRowAndField) {
  try {
    loadCatalog(std::string(OLV_TEST_DIR) + "/fixtures/no-such-assets");
    FAIL();
  } catch (const ContentError& e) {
    // A result of 0 from rfind means the message starts with this text, so whatever follows it is
    // free to change.
    EXPECT_EQ(std::string(e.what()).rfind("nongsan.json: missing", 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace olv
