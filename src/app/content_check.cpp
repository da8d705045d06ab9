#include "app/content_check.h"
#include "app/content_reach.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/assets.h"
#include "core/localization.h"
#include "orders/order_rules.h"

namespace olv {
namespace {

namespace fs = std::filesystem;
using cat::Loai;
using cat::LoaiNL;

constexpr int kNever = INT_MAX;

std::string str(int v) { return std::to_string(v); }

std::string rowOf(size_t i) { return "row " + std::to_string(i); }
std::string rowOf(const std::string& table, size_t i) { return table + " row " + std::to_string(i); }

class Checker {
 public:
  Checker(const Catalog& c, const ContentRefs& refs) : c_(c), refs_(refs) { computeUnlocks(); }

  std::vector<std::string> run() {
    crops();
    orchards();
    constructions();
    animals();
    decorations();
    goods();
    orders();
    levelList();
    missions();
    daily();
    shop();
    assets();
    tips();
    tutorial();
    return std::move(out_);
  }

 private:
  const Catalog& c_;
  const ContentRefs& refs_;
  std::vector<std::string> out_;
  // Level at which each good can first be had; kNever when nothing makes it.
  std::vector<int> unlockCrop_, unlockFruit_, unlockAnimal_, unlockGood_;

  void add(const std::string& file, const std::string& where, const std::string& field, const std::string& what) {
    std::string m = file + ": ";
    if (!where.empty()) m += where + ": ";
    if (!field.empty()) m += field + ": ";
    out_.push_back(m + what);
  }

  // --- references -------------------------------------------------------------------------
  void sprite(const std::string& file, const std::string& where, const std::string& field, const std::string& id) {
    if (id.empty()) return add(file, where, field, "no sprite named");
    if (!refs_.sprites.count(id)) add(file, where, field, "unknown sprite \"" + id + "\" (not in sprite-ids.txt)");
  }

  void templ(const std::string& file, const std::string& where, const std::string& field, const std::string& id) {
    if (id.empty()) return add(file, where, field, "no template named");
    if (id.find("..") != std::string::npos || id.front() == '/')
      return add(file, where, field, "template id \"" + id + "\" must be a plain path under templates/");
    if (refs_.templates && !refs_.templates->count(id))
      add(file, where, field, "unknown template \"" + id + "\" (no templates/" + id + ".json)");
  }

  void key(const std::string& file, const std::string& where, const std::string& field, const std::string& k) {
    if (languageKey(k).empty()) return add(file, where, field, "no translation key named");
    if (k.find('=') != std::string::npos) return add(file, where, field, "a translation key cannot contain \"=\"");
    std::string missing;
    for (const auto& [code, table] : refs_.languages)
      if (!table.count(languageKey(k))) missing += (missing.empty() ? "lg/" : ", lg/") + code;
    if (!missing.empty()) add(file, where, field, "no text for \"" + k + "\" in " + missing);
  }

  void atLeast(const std::string& file, const std::string& where, const std::string& field, int v, int min) {
    if (v < min) add(file, where, field, "must be at least " + str(min) + " (is " + str(v) + ")");
  }

  void level(const std::string& file, const std::string& where, const std::string& field, int v) {
    if (v < 1) add(file, where, field, "unlock level must be at least 1 (is " + str(v) + ")");
  }

  // --- goods ------------------------------------------------------------------------------
  int goodsCount() const { return static_cast<int>(c_.manager.mangTenSPNhaMay.size()); }

  bool inRange(Loai l, int id) const {
    switch (l) {
      case Loai::nongsan: return id >= 0 && id < static_cast<int>(c_.ns.data.size());
      case Loai::cayanqua: return id >= 0 && id < static_cast<int>(c_.cln.data.size());
      case Loai::spvatnuoi: return id >= 0 && id < static_cast<int>(c_.vn.data.size());
      case Loai::spnhamay: return id >= 0 && id < goodsCount();
    }
    return false;
  }

  int unlockOf(Loai l, int id) const {
    if (!inRange(l, id)) return kNever;
    switch (l) {
      case Loai::nongsan: return unlockCrop_[id];
      case Loai::cayanqua: return unlockFruit_[id];
      case Loai::spvatnuoi: return unlockAnimal_[id];
      case Loai::spnhamay: return unlockGood_[id];
    }
    return kNever;
  }

  std::string goodName(Loai l, int id) const {
    if (!inRange(l, id)) return "good " + str(id);
    switch (l) {
      case Loai::nongsan: return c_.ns.data[id].product + " (crop " + str(id) + ")";
      case Loai::cayanqua: return c_.cln.data[id].product + " (fruit " + str(id) + ")";
      case Loai::spvatnuoi: return c_.vn.data[id].product + " (animal product " + str(id) + ")";
      case Loai::spnhamay: return c_.manager.mangTenSPNhaMay[id].eng + " (factory good " + str(id) + ")";
    }
    return {};
  }

  static bool ingredientAsGood(LoaiNL l, Loai& out) {
    switch (l) {
      case LoaiNL::nongsan: out = Loai::nongsan; return true;
      case LoaiNL::qua: out = Loai::cayanqua; return true;
      case LoaiNL::spvatnuoi: out = Loai::spvatnuoi; return true;
      case LoaiNL::spnhamay: out = Loai::spnhamay; return true;
      case LoaiNL::tien: return false;
    }
    return false;
  }

  bool madeBy(int row, int good) const {
    if (row < 0 || row >= static_cast<int>(c_.ct.data.size())) return false;
    for (const auto& vp : c_.ct.data[row].vp)
      if (vp.idvatpham == good) return true;
    return false;
  }

  void computeUnlocks() {
    for (const auto& n : c_.ns.data) unlockCrop_.push_back(n.capmo);
    for (const auto& t : c_.cln.data) unlockFruit_.push_back(t.capmo);
    for (const auto& a : c_.vn.data) unlockAnimal_.push_back(a.capmo);
    unlockGood_.assign(std::max(goodsCount(), 0), kNever);
    for (const auto& row : c_.ct.data)
      for (const auto& vp : row.vp)
        if (vp.idvatpham >= 0 && vp.idvatpham < goodsCount())
          unlockGood_[vp.idvatpham] = std::min(unlockGood_[vp.idvatpham], std::max(row.capmo, vp.capmo));
    // By-products come with the first pen and the first orchard.
    auto minOf = [](const std::vector<int>& v) { return v.empty() ? kNever : *std::min_element(v.begin(), v.end()); };
    if (cat::kManure < goodsCount()) unlockGood_[cat::kManure] = std::min(unlockGood_[cat::kManure], minOf(unlockAnimal_));
    if (cat::kOrchardLeaves < goodsCount())
      unlockGood_[cat::kOrchardLeaves] = std::min(unlockGood_[cat::kOrchardLeaves], minOf(unlockFruit_));
  }

  // --- tables -----------------------------------------------------------------------------
  void crops() {
    const std::string f = "nongsan.json";
    if (c_.ns.data.empty()) add(f, "", "data", "no crop rows (crop 0 is the starter seed)");
    for (size_t i = 0; i < c_.ns.data.size(); ++i) {
      const auto& n = c_.ns.data[i];
      std::string w = rowOf(i);
      key(f, w, "name", n.name);
      key(f, w, "product", n.product);
      atLeast(f, w, "time", n.time, 1);
      level(f, w, "capmo", n.capmo);
      atLeast(f, w, "giamua", n.giamua, 0);
      atLeast(f, w, "giaban", n.giaban, 0);
      atLeast(f, w, "exp", n.exp, 0);
      atLeast(f, w, "sanluong", n.sanluong, 1);
      sprite(f, w, "gd1", n.gd1);
      sprite(f, w, "gd2", n.gd2);
      sprite(f, w, "gd3", n.gd3);
      sprite(f, w, "iconsanpham", n.iconsanpham);
      sprite(f, w, "iconShop", n.iconShop);
      sprite(f, w, "iconShopLock", n.iconShopLock);
      templ(f, w, "HieuungThuHoach", n.HieuungThuHoach);
    }
    boatRow(f, unlockCrop_, "crop");
  }

  // The pier opens at level 10 and its boats draw rows until one is unlocked.
  void boatRow(const std::string& f, const std::vector<int>& unlocks, const char* what) {
    if (std::none_of(unlocks.begin(), unlocks.end(), [](int l) { return l <= 10; }))
      add(f, "", "data", std::string("no ") + what + " row unlocked by level 10 (the boats ask for one)");
  }

  void orchards() {
    const std::string f = "caylaunam.json";
    for (size_t i = 0; i < c_.cln.data.size(); ++i) {
      const auto& t = c_.cln.data[i];
      std::string w = rowOf(i);
      key(f, w, "name", t.name);
      key(f, w, "product", t.product);
      atLeast(f, w, "time", t.time, 1);
      atLeast(f, w, "timexay", t.timexay, 0);
      level(f, w, "capmo", t.capmo);
      atLeast(f, w, "congnhan", t.congnhan, 0);
      atLeast(f, w, "giamuavuonusd", t.giamuavuonusd, 0);
      atLeast(f, w, "giamuavuoncoin", t.giamuavuoncoin, 0);
      atLeast(f, w, "giaban", t.giaban, 0);
      atLeast(f, w, "exp", t.exp, 0);
      atLeast(f, w, "sanluong", t.sanluong, 1);
      atLeast(f, w, "slLaKho", t.slLaKho, 0);
      sprite(f, w, "gd1", t.gd1);
      sprite(f, w, "gd2", t.gd2);
      sprite(f, w, "gd3", t.gd3);
      sprite(f, w, "iconsanpham", t.iconsanpham);
      sprite(f, w, "iconSilo", t.iconSilo);
      sprite(f, w, "iconshop", t.iconshop);
      templ(f, w, "HieuungThuHoach", t.HieuungThuHoach);
      templ(f, w, "vuon", t.vuon);
    }
    boatRow(f, unlockFruit_, "orchard");
  }

  void constructions() {
    const std::string f = "congtrinh.json";
    if (c_.ct.data.size() < 8)
      add(f, "", "data", "needs rows 0 to 7 (crop plot, house, feed mill, silo, composter, bread oven, grill, cake oven)");
    for (size_t i = 0; i < c_.ct.data.size(); ++i) {
      const auto& r = c_.ct.data[i];
      std::string w = rowOf(i);
      key(f, w, "name", r.name);
      level(f, w, "capmo", r.capmo);
      atLeast(f, w, "timexay", r.timexay, 0);
      atLeast(f, w, "giamuausd", r.giamuausd, 0);
      atLeast(f, w, "giamuacoin", r.giamuacoin, 0);
      atLeast(f, w, "congnhan", r.congnhan, 0);
      sprite(f, w, "iconshop", r.iconshop);
      templ(f, w, "congtrinh", r.congtrinh);
      if ((i <= 1 || i >= 8) && !r.vp.empty())
        add(f, w, "vp", i == 0 ? "the crop plot makes no factory goods" : i == 1 ? "the house makes no factory goods"
                                                                           : "a manufactory makes nothing yet");
      if (r.vp.size() > 6) add(f, w, "vp", "a factory has at most 6 products (has " + str(int(r.vp.size())) + ")");
      std::set<int> seen;
      for (size_t k = 0; k < r.vp.size(); ++k) {
        const auto& vp = r.vp[k];
        std::string p = "vp[" + std::to_string(k) + "].";
        key(f, w, p + "namevp", vp.namevp);
        if (vp.idvatpham < 0 || vp.idvatpham >= goodsCount())
          add(f, w, p + "idvatpham", "no factory good " + str(vp.idvatpham) + " in manager.json mangTenSPNhaMay");
        else if (!seen.insert(vp.idvatpham).second)
          add(f, w, p + "idvatpham", "factory good " + str(vp.idvatpham) + " listed twice");
        level(f, w, p + "capmo", vp.capmo);
        atLeast(f, w, p + "timesanxuat", vp.timesanxuat, 1);
        atLeast(f, w, p + "sanluong", vp.sanluong, 1);
        atLeast(f, w, p + "exp", vp.exp, 0);
        sprite(f, w, p + "iconOpen", vp.iconOpen);
        sprite(f, w, p + "iconLock", vp.iconLock);
        if (vp.nl.empty()) add(f, w, p + "nl", "a product needs at least one ingredient");
        int madeAt = std::max(r.capmo, vp.capmo);
        for (size_t n = 0; n < vp.nl.size(); ++n) {
          const auto& ing = vp.nl[n];
          std::string q = p + "nl[" + std::to_string(n) + "].";
          atLeast(f, w, q + "sl", ing.sl, 1);
          Loai g;
          if (!ingredientAsGood(ing.loai, g)) continue;  // money: only the amount matters
          if (!inRange(g, ing.id)) {
            add(f, w, q + "id", "no " + std::string(g == Loai::nongsan ? "crop" : g == Loai::cayanqua ? "fruit"
                                                   : g == Loai::spvatnuoi ? "animal product" : "factory good") +
                                     " " + str(ing.id));
            continue;
          }
          if (g == Loai::spnhamay && ing.id == vp.idvatpham) add(f, w, q + "id", "a product cannot be its own ingredient");
          int u = unlockOf(g, ing.id);
          if (u > madeAt)
            add(f, w, q + "id", goodName(g, ing.id) + (u == kNever ? " is made nowhere" : " unlocks at level " + str(u)) +
                                    " but the product unlocks at level " + str(madeAt));
        }
      }
    }
  }

  void animals() {
    const std::string f = "vatnuoi.json";
    if (c_.vn.data.size() < 6) add(f, "", "data", "the feeding dialog shows six feeds: needs animals 0 to 5");
    for (size_t i = 0; i < c_.vn.data.size(); ++i) {
      const auto& a = c_.vn.data[i];
      std::string w = rowOf(i);
      key(f, w, "name", a.name);
      key(f, w, "product", a.product);
      key(f, w, "nameThucan", a.nameThucan);
      atLeast(f, w, "time", a.time, 1);
      atLeast(f, w, "timexay", a.timexay, 0);
      level(f, w, "capmo", a.capmo);
      atLeast(f, w, "congnhan", a.congnhan, 0);
      atLeast(f, w, "giamuausd", a.giamuausd, 0);
      atLeast(f, w, "giamuacoin", a.giamuacoin, 0);
      atLeast(f, w, "giaban", a.giaban, 0);
      atLeast(f, w, "exp", a.exp, 0);
      atLeast(f, w, "sanluong", a.sanluong, 1);
      atLeast(f, w, "sanluongphan", a.sanluongphan, 0);
      sprite(f, w, "iconshop", a.iconshop);
      sprite(f, w, "iconsanpham", a.iconsanpham);
      sprite(f, w, "iconThucAn", a.iconThucAn);
      sprite(f, w, "iconThucanLock", a.iconThucanLock);
      templ(f, w, "chuong", a.chuong);
      templ(f, w, "hieuung", a.hieuung);
      int feed = static_cast<int>(i) + cat::kFeedBase;
      if (feed >= goodsCount()) {
        add(f, w, "", "its feed, factory good " + str(feed) + ", is not in manager.json mangTenSPNhaMay");
      } else if (unlockGood_[feed] == kNever) {
        add(f, w, "", "no factory makes its feed, factory good " + str(feed));
      }
    }
    boatRow(f, unlockAnimal_, "animal");
  }

  void decorations() {
    const std::string f = "trangtri.json";
    if (c_.tt.data.empty()) add(f, "", "data", "no decoration rows");
    for (size_t i = 0; i < c_.tt.data.size(); ++i) {
      const auto& d = c_.tt.data[i];
      std::string w = rowOf(i);
      key(f, w, "name", d.name);
      level(f, w, "capmo", d.capmo);
      atLeast(f, w, "giamuausd", d.giamuausd, 0);
      atLeast(f, w, "giamuacoin", d.giamuacoin, 0);
      atLeast(f, w, "timexay", d.timexay, 0);
      atLeast(f, w, "exp", d.exp, 0);
      atLeast(f, w, "energy", d.energy, 0);
      sprite(f, w, "iconshop", d.iconshop);
      templ(f, w, "trangtri", d.trangtri);
    }
  }

  void goods() {
    const std::string f = "manager.json";
    const auto& m = c_.manager;
    if (m.mangSpNhaMay.size() != m.mangTenSPNhaMay.size())
      add(f, "", "mangSpNhaMay", "has " + str(int(m.mangSpNhaMay.size())) + " icons for " +
                                     str(int(m.mangTenSPNhaMay.size())) + " factory goods in mangTenSPNhaMay");
    if (m.mangTenSPNhaMay.size() < static_cast<size_t>(cat::kFixedGoodsCount))
      add(f, "", "mangTenSPNhaMay", "needs factory goods 0 to 26 (has " + str(goodsCount()) + ")");
    for (size_t i = 0; i < m.mangSpNhaMay.size(); ++i) sprite(f, rowOf("mangSpNhaMay", i), "value", m.mangSpNhaMay[i]);
    for (size_t i = 0; i < m.mangTenSPNhaMay.size(); ++i) {
      std::string w = rowOf("mangTenSPNhaMay", i);
      key(f, w, "eng", m.mangTenSPNhaMay[i].eng);
      atLeast(f, w, "giaban", m.mangTenSPNhaMay[i].giaban, 0);
    }
    // The fertiliser loops: manure and leaves go somewhere, both fertilisers come from somewhere.
    auto madeSomewhere = [&](int g, const char* what) {
      if (g < goodsCount() && unlockGood_[g] == kNever)
        add(f, rowOf("mangTenSPNhaMay", g), "", std::string("no factory makes the ") + what);
    };
    madeSomewhere(cat::kOrchardFertiliser, "orchard fertiliser");
    madeSomewhere(cat::kCropFertiliser, "crop fertiliser");
    auto usedSomewhere = [&](int g, const char* what) {
      for (const auto& row : c_.ct.data)
        for (const auto& vp : row.vp)
          for (const auto& ing : vp.nl)
            if (ing.loai == LoaiNL::spnhamay && ing.id == g) return;
      if (g < goodsCount()) add(f, rowOf("mangTenSPNhaMay", g), "", std::string("no recipe uses the ") + what);
    };
    usedSomewhere(cat::kManure, "manure");
    usedSomewhere(cat::kOrchardLeaves, "orchard leaves");
  }

  // First level at which order k may be drawn or shown; kNever if never.
  int orderLevel(int k) const {
    int lv = kNever;
    for (int L = 1; L <= 29; ++L)
      if (k < c_.manager.ordersDrawable(L)) {
        lv = L;
        break;
      }
    for (int s = 0; s < 8; ++s)
      if (kFirstOrders[s] == k) {
        int open = 1;
        while (orderSlots(open) <= s) ++open;
        lv = std::min(lv, open);
      }
    return lv;
  }

  void orders() {
    const std::string f = "manager.json";
    const auto& m = c_.manager;
    if (m.mangDH.size() < 77)
      add(f, "", "mangDH", "has " + str(int(m.mangDH.size())) + " orders; at least 77 are needed (77 are drawable from level 29)");
    if (m.CapDoDH.size() < 29) add(f, "", "CapDoDH", "needs an entry for every level 0 to 28 (has " + str(int(m.CapDoDH.size())) + ")");
    for (size_t L = 0; L < m.CapDoDH.size(); ++L) {
      std::string w = rowOf("CapDoDH", L);
      int n = m.CapDoDH[L];
      int slots = orderSlots(static_cast<int>(L));
      if (n <= slots)
        add(f, w, "value", str(n) + " orders for " + str(slots) + " open slots: a new draw would find no candidate");
      if (n > static_cast<int>(m.mangDH.size()))
        add(f, w, "value", str(n) + " orders drawable but mangDH has " + str(int(m.mangDH.size())));
      if (L > 0 && n < m.CapDoDH[L - 1]) add(f, w, "value", "fewer orders than at the level before");
      if (L >= 1 && n > 77) add(f, w, "value", "more than the 77 orders drawable from level 29");
    }
    for (int s = 0; s < 8; ++s)
      if (kFirstOrders[s] >= static_cast<int>(m.mangDH.size()))
        add(f, "", "mangDH", "first order " + str(kFirstOrders[s]) + " of slot " + str(s) + " does not exist");
    for (size_t k = 0; k < m.mangDH.size(); ++k) {
      const auto& d = m.mangDH[k];
      std::string w = rowOf("mangDH", k);
      key(f, w, "name", d.name);
      atLeast(f, w, "usd", d.usd, 0);
      atLeast(f, w, "coin", d.coin, 0);
      atLeast(f, w, "exp", d.exp, 0);
      if (d.item.empty() || d.item.size() > 6)
        add(f, w, "item", "an order has 1 to 6 lines (has " + str(int(d.item.size())) + ")");
      int drawn = orderLevel(static_cast<int>(k));
      for (size_t i = 0; i < d.item.size(); ++i) {
        const auto& it = d.item[i];
        std::string p = "item[" + std::to_string(i) + "].";
        atLeast(f, w, p + "soluong", it.soluong, 1);
        if (!inRange(it.loai, it.idItem)) {
          add(f, w, p + "idItem", "no " + goodName(it.loai, it.idItem) + " of category " + str(int(it.loai)));
          continue;
        }
        int u = unlockOf(it.loai, it.idItem);
        if (u == kNever)
          add(f, w, p + "idItem", goodName(it.loai, it.idItem) + " cannot be made by the player");
        else if (drawn != kNever && u > drawn)
          add(f, w, p + "idItem", goodName(it.loai, it.idItem) + " unlocks at level " + str(u) +
                                      " but the order can be drawn from level " + str(drawn));
      }
    }
  }

  void levelList() {
    const std::string f = "manager.json";
    int highest = 0;
    for (const auto* v : {&unlockCrop_, &unlockFruit_, &unlockAnimal_})
      for (int l : *v) highest = std::max(highest, l);
    for (const auto& r : c_.ct.data) highest = std::max(highest, r.capmo);
    for (const auto& d : c_.tt.data) highest = std::max(highest, d.capmo);
    highest = std::min(highest, 31);  // from level 32 no unlock list is shown
    if (static_cast<int>(c_.manager.mangLVNew.size()) <= highest)
      add(f, "", "mangLVNew", "needs a row for every level up to " + str(highest) + " where something unlocks (has " +
                                  str(int(c_.manager.mangLVNew.size())) + ")");
    for (size_t L = 0; L < c_.manager.mangLVNew.size(); ++L)
      for (size_t i = 0; i < c_.manager.mangLVNew[L].items.size(); ++i) {
        const auto& it = c_.manager.mangLVNew[L].items[i];
        std::string p = "items[" + std::to_string(i) + "].";
        sprite(f, rowOf("mangLVNew", L), p + "icon", it.icon);
        atLeast(f, rowOf("mangLVNew", L), p + "soluong", it.soluong, 0);
      }
  }

  // Which factory row the mission "go" button sends the player to for a produced good.
  static int goRowFor(int good) {
    if (good >= 12 && good <= 17) return 2;
    if (good >= 0 && good <= 4) return 5;
    if (good >= 5 && good <= 6) return 6;
    if (good >= 7 && good <= 11) return 7;
    if (good == cat::kOrchardFertiliser) return 3;
    if (good == cat::kCropFertiliser) return 4;
    return -1;
  }

  void missions() {
    const std::string f = "missions.json";
    static const std::map<std::string, std::set<std::string>> allowed = {
        {"nvxaydung", {"congtrinh", "cayanqua", "vatnuoi", "trangtri"}},
        {"nvthuhoach", {"nongsan", "spvatnuoi", "spcayanqua", "spnhamay"}},
        {"nvmorongdat", {"modat"}},
        {"nvnangcap", {"kho", "congtrinh", "cayanqua", "vatnuoi"}},
        {"nvsanxuat", {"spnhamay"}},
    };
    static const std::set<std::string> targets = {"nongsan", "cayanqua", "vatnuoi", "trangtri", "modat",
                                                  "congtrinh", "spnhamay", "spvatnuoi", "spcayanqua", "kho"};
    const auto& list = c_.missions.listNV;
    for (size_t n = 0; n < list.size(); ++n) {
      const auto& m = list[n];
      std::string w = rowOf(n);
      key(f, w, "Name", m.Name);
      key(f, w, "detail", m.detail);
      sprite(f, w, "icon", m.icon);
      atLeast(f, w, "soluong", m.soluong, 1);
      level(f, w, "capmo", m.capmo);
      atLeast(f, w, "exp", m.exp, 0);
      atLeast(f, w, "usd", m.usd, 0);
      atLeast(f, w, "coin", m.coin, 0);
      auto kind = allowed.find(m.loainv);
      if (kind == allowed.end()) {
        add(f, w, "loainv", "unknown mission kind \"" + m.loainv + "\"");
        continue;
      }
      if (!targets.count(m.loai)) {
        add(f, w, "loai", "unknown target kind \"" + m.loai + "\"");
        continue;
      }
      if (!kind->second.count(m.loai)) {
        add(f, w, "loai", "no game event counts " + m.loainv + " missions of target \"" + m.loai + "\"");
        continue;
      }
      // The target must exist and be within reach at the mission's level.
      auto building = [&](int rows, int unlock, const char* what) {
        if (m.id < 0 || m.id >= rows) return add(f, w, "id", std::string("no ") + what + " " + str(m.id));
        if (unlock > m.capmo)
          add(f, w, "id", std::string(what) + " " + str(m.id) + " unlocks at level " + str(unlock) +
                              " but the mission at level " + str(m.capmo));
      };
      auto good = [&](Loai l) {
        if (!inRange(l, m.id)) return add(f, w, "id", "no " + goodName(l, m.id));
        int u = unlockOf(l, m.id);
        if (u == kNever) return add(f, w, "id", goodName(l, m.id) + " cannot be made by the player");
        if (u > m.capmo)
          add(f, w, "id", goodName(l, m.id) + " unlocks at level " + str(u) + " but the mission at level " + str(m.capmo));
      };
      const std::string& t = m.loai;
      if (m.loainv == "nvmorongdat") continue;
      if (t == "congtrinh") {
        int rows = static_cast<int>(c_.ct.data.size());
        building(rows, m.id >= 0 && m.id < rows ? c_.ct.data[m.id].capmo : 0, "construction");
        if (m.loainv == "nvnangcap" && m.id >= 0 && m.id < rows && m.id >= 2 && c_.ct.data[m.id].vp.empty())
          add(f, w, "id", "construction " + str(m.id) + " cannot be upgraded");
      } else if (t == "cayanqua") {
        int rows = static_cast<int>(c_.cln.data.size());
        building(rows, m.id >= 0 && m.id < rows ? c_.cln.data[m.id].capmo : 0, "orchard");
      } else if (t == "vatnuoi") {
        int rows = static_cast<int>(c_.vn.data.size());
        building(rows, m.id >= 0 && m.id < rows ? c_.vn.data[m.id].capmo : 0, "animal");
      } else if (t == "trangtri") {
        int rows = static_cast<int>(c_.tt.data.size());
        building(rows, m.id >= 0 && m.id < rows ? c_.tt.data[m.id].capmo : 0, "decoration");
      } else if (t == "nongsan") {
        good(Loai::nongsan);
      } else if (t == "spcayanqua") {
        good(Loai::cayanqua);
      } else if (t == "spvatnuoi") {
        good(Loai::spvatnuoi);
      } else if (t == "spnhamay") {
        good(Loai::spnhamay);
        if (m.loainv == "nvsanxuat" && inRange(Loai::spnhamay, m.id)) {
          int row = goRowFor(m.id);
          if (row < 0)
            add(f, w, "id", "the mission's go button knows no factory for factory good " + str(m.id));
          else if (!madeBy(row, m.id))
            add(f, w, "id", "the go button sends the player to construction " + str(row) +
                                ", which does not make factory good " + str(m.id));
        }
      } else if (t == "kho") {
        if (m.id != 0) add(f, w, "id", "the warehouse is target 0");
      }
    }
  }

  static bool rewardKindAllowed(int k) {
    // Level, experience and the tutorial counter change only through their own rules.
    return k == 0 || k == 1 || k == 3 || k == 4 || k == 6 || k == 7 || k == 8;
  }

  void daily() {
    const std::string f = "daily.json";
    if (c_.daily.size() != 7) add(f, "", "arrUIDailyReward", "the calendar has 7 days (has " + str(int(c_.daily.size())) + ")");
    std::set<int> days;
    for (size_t i = 0; i < c_.daily.size(); ++i) {
      const auto& d = c_.daily[i];
      std::string w = rowOf(i);
      if (d.mDay < 1 || d.mDay > 7) add(f, w, "mDay", "must be 1 to 7 (is " + str(d.mDay) + ")");
      else if (!days.insert(d.mDay).second) add(f, w, "mDay", "day " + str(d.mDay) + " listed twice");
      if (d.arrItems.empty()) add(f, w, "arrItems", "a day needs at least one reward");
      for (size_t k = 0; k < d.arrItems.size(); ++k) {
        std::string p = "arrItems[" + std::to_string(k) + "].";
        const auto& it = d.arrItems[k];
        if (!rewardKindAllowed(it.mItems))
          add(f, w, p + "mItems", "counter kind " + str(it.mItems) + " cannot be a reward");
        else if (!c_.assets.mmmItemIcon(it.mItems))
          add(f, w, p + "mItems", "no icon for counter kind " + str(it.mItems) + " in itemassets.json arrItem");
        atLeast(f, w, p + "mAmount", it.mAmount, 1);
      }
    }
  }

  bool buildRowExists(cat::LoaiBuild l, int id) const {
    switch (l) {
      case cat::LoaiBuild::Congtrinh: return id >= 0 && id < static_cast<int>(c_.ct.data.size());
      case cat::LoaiBuild::Chuong: return id >= 0 && id < static_cast<int>(c_.vn.data.size());
      case cat::LoaiBuild::CayLauNam: return id >= 0 && id < static_cast<int>(c_.cln.data.size());
    }
    return false;
  }

  void shop() {
    const std::string f = "shop.json";
    const auto& s = c_.shop;
    if (s.nameENG.size() < 3) add(f, "", "nameENG", "needs the tabs 0 (build), 1 and 2 (decorations)");
    for (size_t i = 0; i < s.nameENG.size(); ++i) key(f, rowOf("nameENG", i), "value", s.nameENG[i]);
    if (s.itemBuild.empty()) add(f, "", "ItemBuild", "the build panel has no offer rows");
    std::set<int> stt;
    std::set<std::pair<int, int>> offers;
    for (size_t i = 0; i < s.itemBuild.size(); ++i) {
      const auto& b = s.itemBuild[i];
      std::string w = rowOf("ItemBuild", i);
      const int last = static_cast<int>(s.itemBuild.size()) - 1;
      if (b.STT < 0 || b.STT > last) add(f, w, "STT", "must be 0 to " + str(last) + " (is " + str(b.STT) + ")");
      else if (!stt.insert(b.STT).second) add(f, w, "STT", "position " + str(b.STT) + " used twice");
      if (!buildRowExists(b.loai, b.id)) add(f, w, "id", "no row " + str(b.id) + " in catalog " + str(int(b.loai)));
      else if (!offers.insert({int(b.loai), b.id}).second) add(f, w, "id", "offered twice");
    }
    // The tutorial buys these four.
    const std::pair<int, int> needed[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}};
    const char* names[] = {"the crop plot", "the house", "the feed mill", "the chicken pen"};
    for (int k = 0; k < 4; ++k)
      if (!offers.count(needed[k]))
        add(f, "", "ItemBuild", std::string("no offer row for ") + names[k] + " (the tutorial buys it)");
    if (s.shopNongSan.size() != 19) add(f, "", "ShopNongSan", "the produce shop has 19 entries (has " + str(int(s.shopNongSan.size())) + ")");
    for (size_t i = 0; i < s.shopNongSan.size(); ++i) {
      const auto& e = s.shopNongSan[i];
      std::string w = rowOf("ShopNongSan", i);
      bool crop = i <= 11;
      int id = crop ? static_cast<int>(i) : static_cast<int>(i) - 12;
      if (e.index != static_cast<int>(i)) add(f, w, "index", "must be " + str(int(i)));
      if (e.nongSan != crop) add(f, w, "nongSan", crop ? "entries 0 to 11 are crops" : "entries 12 to 18 are fruits");
      if (e.id != id) add(f, w, "id", "entry " + str(int(i)) + " shows " + (crop ? "crop " : "fruit ") + str(id));
      else if (!inRange(crop ? Loai::nongsan : Loai::cayanqua, id))
        add(f, w, "id", std::string("no ") + (crop ? "crop " : "fruit ") + str(id));
    }
    for (size_t i = 0; i < s.shopBank.size(); ++i) {
      atLeast(f, rowOf("ShopBank", i), "usd", s.shopBank[i].usd, 1);
      atLeast(f, rowOf("ShopBank", i), "coin", s.shopBank[i].coin, 1);
    }
  }

  void assets() {
    const std::string f = "itemassets.json";
    const auto& a = c_.assets;
    for (size_t i = 0; i < a.arrItem.size(); ++i) {
      std::string w = rowOf("arrItem", i);
      int k = a.arrItem[i].mItems;
      if (k < 0 || k > 11 || k == 5) add(f, w, "mItems", "no counter kind " + str(k));
      sprite(f, w, "mIcon", a.arrItem[i].mIcon);
    }
    for (size_t i = 0; i < a.arrIcon.size(); ++i) sprite(f, rowOf("arrIcon", i), "value", a.arrIcon[i]);
    for (size_t i = 0; i < a.arrIconFrame.size(); ++i) sprite(f, rowOf("arrIconFrame", i), "value", a.arrIconFrame[i]);
    bool us = false;
    for (size_t i = 0; i < a.arrFlag.size(); ++i) {
      std::string w = rowOf("arrFlag", i);
      const auto& n = a.arrFlag[i].name;
      bool ok = n.size() == 2 && std::all_of(n.begin(), n.end(), [](char ch) {
                  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
                });
      if (!ok) add(f, w, "name", "a flag is named by a two-letter code (is \"" + n + "\")");
      if (n == "us" || n == "US" || n == "uS" || n == "Us") us = true;
      sprite(f, w, "sprite", a.arrFlag[i].sprite);
    }
    if (!us) add(f, "", "arrFlag", "no \"us\" flag (the fallback of every flag look-up)");
    for (const auto* pool : {&a.arrPlayerVirtualBase, &a.arrPlayerVirtualAnother}) {
      const char* table = pool == &a.arrPlayerVirtualBase ? "arrPlayerVirtualBase" : "arrPlayerVirtualAnother";
      if (pool->empty()) add(f, "", table, "a pool of made-up players cannot be empty");
      for (size_t i = 0; i < pool->size(); ++i) {
        const auto& p = (*pool)[i];
        if (p.mName.empty()) add(f, rowOf(table, i), "mName", "no name");
        if (p.mIDFlag < 0 || p.mIDFlag >= static_cast<int>(a.arrFlag.size()))
          add(f, rowOf(table, i), "mIDFlag", "no flag " + str(p.mIDFlag) + " in arrFlag");
      }
    }
  }

  void tips() {
    const std::string f = "loading.json";
    if (c_.mangTIP.empty()) add(f, "", "mangTIP", "the loading screen needs at least one tip");
    for (size_t i = 0; i < c_.mangTIP.size(); ++i) key(f, rowOf("mangTIP", i), "value", c_.mangTIP[i]);
  }

  // The first play-through follows a fixed script; walk it with the catalog's numbers.
  void tutorial() {
    const std::string fm = "missions.json", fc = "congtrinh.json";
    const auto& L = c_.missions.listNV;
    if (c_.ns.data.empty() || c_.ct.data.size() < 3 || c_.vn.data.empty()) return;  // reported elsewhere
    struct Goal {
      const char* kind;
      const char* target;
      int id;
      const char* what;
    };
    const Goal goals[4] = {{"nvxaydung", "congtrinh", 0, "build the crop plot"},
                           {"nvmorongdat", "modat", -1, "open one land parcel"},
                           {"nvthuhoach", "nongsan", 0, "harvest crop 0"},
                           {"nvxaydung", "congtrinh", 1, "build the house"}};
    if (L.size() < 4) {
      add(fm, "", "listNV", "missions 0 to 3 are the tutorial's first goals");
      return;
    }
    const auto& crop0 = c_.ns.data[0];
    for (int n = 0; n < 4; ++n) {
      const auto& m = L[n];
      std::string w = rowOf(n);
      if (m.loainv != goals[n].kind || m.loai != goals[n].target || (goals[n].id >= 0 && m.id != goals[n].id))
        add(fm, w, "loainv", std::string("the tutorial's goal ") + str(n) + " is to " + goals[n].what);
      if (m.capmo > 1) add(fm, w, "capmo", "a tutorial goal must be open at level 1");
      int reachable = n == 2 ? crop0.sanluong : 1;  // one harvest of a level-1 plot, one of each building
      if (m.soluong > reachable)
        add(fm, w, "soluong", "the tutorial reaches " + str(reachable) + ", not " + str(m.soluong));
    }
    // Experience: 5 for confirming the plot and one harvest come before the missions; the level
    // (requirement 30) must be completed by mission 3's reward and not before.
    int exp = 5 + crop0.exp;
    for (int n = 0; n < 4; ++n) {
      exp += L[n].exp;
      if (n < 3 && exp >= 30)
        add(fm, rowOf(n), "exp", "the tutorial's level-up must come with mission 3, but mission " + str(n) +
                                     " already completes level 1 (" + str(exp) + " of 30)");
      if (n == 3 && exp < 30)
        add(fm, rowOf(3), "exp", "the tutorial's four missions leave a new player at " + str(exp) +
                                     " of 30 experience: level 2 is not reached at step 24");
    }
    // Money, coins and workers of a new player along the script.
    const auto& plot = c_.ct.data[0];
    const auto& house = c_.ct.data[1];
    const auto& mill = c_.ct.data[2];
    const auto& pen = c_.vn.data[0];
    int usd = 800, coin = 25, workers = 10, level = 1;
    auto buy = [&](const std::string& file, const std::string& w, int price, int needWorkers, int capmo, const char* what) {
      if (usd < price) add(file, w, "giamuausd", std::string("the tutorial cannot pay for ") + what + " (" + str(usd) + " money left)");
      if (workers < needWorkers) add(file, w, "congnhan", std::string("the tutorial has too few workers for ") + what);
      if (capmo > level) add(file, w, "capmo", std::string("the tutorial buys ") + what + " at level " + str(level));
      usd -= price;
      workers -= needWorkers;
    };
    buy(fc, rowOf(0), plot.giamuausd, plot.congnhan, plot.capmo, "the crop plot");
    usd -= 100;  // first land parcel
    if (crop0.capmo > 1) add("nongsan.json", rowOf(0), "capmo", "the tutorial plants crop 0 at level 1");
    if (usd < crop0.giamua) add("nongsan.json", rowOf(0), "giamua", "the tutorial cannot pay for the seed");
    usd -= crop0.giamua;
    int skip = (crop0.time - 1) / 60 + 2;
    if (coin < skip) add("nongsan.json", rowOf(0), "time", "the tutorial's instant finish costs more coins than a new player has");
    coin -= skip;
    buy(fc, rowOf(1), house.giamuausd, 0, house.capmo, "the house");
    workers += 8;
    for (int n = 0; n < 4; ++n) {
      usd += L[n].usd;
      coin += L[n].coin;
    }
    level = 2;
    usd += 200;
    coin += 5;
    buy("vatnuoi.json", rowOf(0), pen.giamuausd, pen.congnhan, pen.capmo, "the chicken pen");
    buy(fc, rowOf(2), mill.giamuausd, mill.congnhan, mill.capmo, "the feed mill");
    // Goods at step 37: the starter seeds and the harvest, the gift of 10 chicken feed less one feeding.
    // Orders on the board meanwhile are filled to their exact amounts, so they must not ask for these.
    std::map<std::pair<int, int>, int> held;
    held[{0, 0}] = 5 + crop0.sanluong;
    held[{3, cat::kFeedBase}] = 10 - 5;
    std::set<std::pair<int, int>> needed = {{3, cat::kFeedBase}};
    // The dialog's first product button may be either of the first two products: both must work.
    for (size_t k = 0; k < std::min<size_t>(2, mill.vp.size()); ++k) {
      const auto& vp = mill.vp[k];
      std::string p = "vp[" + std::to_string(k) + "].";
      if (vp.capmo > level) add(fc, rowOf(2), p + "capmo", "the tutorial makes this product at level 2");
      for (size_t n = 0; n < vp.nl.size(); ++n) {
        const auto& ing = vp.nl[n];
        std::string q = p + "nl[" + std::to_string(n) + "].";
        if (ing.loai == LoaiNL::tien) {
          if (usd < ing.sl) add(fc, rowOf(2), q + "sl", "the tutorial has " + str(usd) + " money for this product");
          continue;
        }
        std::pair<int, int> g{int(ing.loai), ing.id};
        needed.insert(g);
        if (held[g] < ing.sl) add(fc, rowOf(2), q + "sl", "the tutorial has " + str(held[g]) + " of this ingredient at step 37");
      }
    }
    if (mill.vp.empty()) add(fc, rowOf(2), "vp", "the tutorial makes a product of the feed mill at step 37");
    std::set<int> onBoard = {0, 2};
    for (int k = 0; k < c_.manager.ordersDrawable(1); ++k) onBoard.insert(k);
    for (int k : onBoard) {
      if (k >= static_cast<int>(c_.manager.mangDH.size())) continue;
      const auto& d = c_.manager.mangDH[k];
      for (size_t i = 0; i < d.item.size(); ++i)
        if (needed.count({int(d.item[i].loai), d.item[i].idItem}))
          add("manager.json", rowOf("mangDH", k), "item[" + std::to_string(i) + "].idItem",
              "an order on the tutorial's board would reset a good the tutorial needs later");
    }
  }
};

}  // namespace

ContentRefs readContentRefs(const std::string& assetDir, std::vector<std::string>& problems) {
  ContentRefs refs;
  if (auto ids = readIdList(assetDir + "/sprite-ids.txt"))
    refs.sprites.insert(ids->begin(), ids->end());
  else
    problems.push_back("sprite-ids.txt: missing");
  fs::path templates = fs::path(assetDir) / "templates";
  std::error_code ec;
  if (fs::is_directory(templates, ec)) {
    std::set<std::string> ids;
    for (auto it = fs::recursive_directory_iterator(templates, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (!it->is_regular_file() || it->path().extension() != ".json") continue;
      fs::path rel = fs::relative(it->path(), templates, ec);
      rel.replace_extension();
      ids.insert(rel.generic_string());
    }
    // Until the first template is authored there is nothing to resolve against.
    if (!ids.empty()) refs.templates = std::move(ids);
  }
  auto read = languageFileReader(assetDir);
  for (const char* code : kLanguageCodes) {
    auto text = read(std::string("lg/") + code);
    if (!text) {
      problems.push_back(std::string("lg/") + code + ": missing");
      continue;
    }
    parseLanguageText(*text, refs.languages[code]);
  }
  return refs;
}

std::vector<std::string> contentTranslationKeys(const Catalog& c) {
  std::vector<std::string> k;
  for (const auto& n : c.ns.data) k.insert(k.end(), {n.name, n.product});
  for (const auto& t : c.cln.data) k.insert(k.end(), {t.name, t.product});
  for (const auto& a : c.vn.data) k.insert(k.end(), {a.name, a.product, a.nameThucan});
  for (const auto& d : c.tt.data) k.push_back(d.name);
  for (const auto& r : c.ct.data) {
    k.push_back(r.name);
    for (const auto& vp : r.vp) k.push_back(vp.namevp);
  }
  for (const auto& g : c.manager.mangTenSPNhaMay) k.push_back(g.eng);
  for (const auto& d : c.manager.mangDH) k.push_back(d.name);
  for (const auto& m : c.missions.listNV) k.insert(k.end(), {m.Name, m.detail});
  k.insert(k.end(), c.shop.nameENG.begin(), c.shop.nameENG.end());
  k.insert(k.end(), c.mangTIP.begin(), c.mangTIP.end());
  return k;
}

std::vector<std::string> checkCatalog(const Catalog& c, const ContentRefs& refs) {
  std::vector<std::string> problems = Checker(c, refs).run();
  checkReach(c, refs, problems);
  return problems;
}

std::vector<std::string> checkContent(const std::string& assetDir) {
  std::vector<std::string> problems;
  Catalog c = readCatalog(assetDir, problems);
  ContentRefs refs = readContentRefs(assetDir, problems);
  // Rules on rows only make sense once every table could be read.
  if (!problems.empty()) return problems;
  return checkCatalog(c, refs);
}

Catalog loadCheckedCatalog(const std::string& assetDir) {
  std::vector<std::string> problems;
  Catalog c = readCatalog(assetDir, problems);
  ContentRefs refs = readContentRefs(assetDir, problems);
  if (problems.empty()) problems = checkCatalog(c, refs);
  if (!problems.empty()) {
    std::string msg = "broken content: " + problems.front();
    if (problems.size() > 1) msg += " (and " + std::to_string(problems.size() - 1) + " more; run olvarin --check-content)";
    throw ContentError(msg);
  }
  return c;
}

}  // namespace olv
