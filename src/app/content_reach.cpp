/*
 * Works out the earliest player level at which crops, fruit, animal products and factory goods can
 * be had, then reports catalog rows that contradict those levels. computeReach builds the level
 * tables from the shop's building offers and the recipes, with offerLevel telling when a building,
 * pen or tree is for sale. checkReach hands the catalog to a ReachChecker, which computes the
 * tables once and compares level-up announcements, goods and recipe inputs with them. A last pass
 * checks that shop offers have a sprite and a name in the loaded languages. Findings are appended
 * to the caller's problem list; the catalog is only read.
 */
#include "app/content_reach.h"

#include <algorithm>
#include <string>

#include "core/localization.h"
#include "model/experience.h"

namespace olv {
namespace {

using cat::Loai;
using cat::LoaiBuild;
using cat::LoaiNL;
// Stands for "never" and has to be larger than any real level: the code compares with >= kNo and
// relies on std::min and std::max to let a real level win or an unreachable input dominate.
constexpr int kNo = Reach::kUnreachable;

std::string str(int v) { return std::to_string(v); }
std::string rowOf(const std::string& table, size_t i) {
  return table + " row " + std::to_string(i);
}

// Lives for one run inside checkReach. It keeps references to the catalog, the refs and the
// problem list, so all three must outlive it; the reach tables are its own copy.
class ReachChecker {
 public:
  ReachChecker(const Catalog& c, const ContentRefs& refs, std::vector<std::string>& out)
      : c_(c), refs_(refs), out_(out), r_(computeReach(c)) {}

  // The passes share nothing but read-only data and the output list, so their order decides only
  // the order of the messages.
  void run() {
    announcements();
    goodsMadeAndUsed();
    recipeInputs();
    offers();
  }

 private:
  void add(const std::string& file, const std::string& where, const std::string& field,
           const std::string& what) {
    out_.push_back(contentProblem(file, where, field, what));
  }

  // Completes sentences such as "can be had from level 7". The sentinel turns into "never", so its
  // raw number does not reach a message.
  static std::string levelText(int l) { return l >= kNo ? "never" : "from level " + str(l); }

  // Looks up the level table for the kind of good. An id outside the table counts as unreachable,
  // which lets callers pass ids straight from the data without a bounds check.
  int reachOf(Loai l, int id) const {
    const std::vector<int>* v = l == Loai::nongsan     ? &r_.crop
                                : l == Loai::cayanqua  ? &r_.fruit
                                : l == Loai::spvatnuoi ? &r_.animal
                                                       : &r_.good;
    return id >= 0 && id < static_cast<int>(v->size()) ? (*v)[static_cast<size_t>(id)] : kNo;
  }
  // Builds the label used in messages and must cope with bad ids, since those are among the things
  // reported. A valid crop 2 reads as its product name plus "(crop 2)", an id past the table just
  // as "crop 2".
  std::string nameOf(Loai l, int id) const {
    auto pick = [&](const auto& rows, const char* what) -> std::string {
      if (id < 0 || id >= static_cast<int>(rows.size())) return std::string(what) + " " + str(id);
      return rows[static_cast<size_t>(id)].product + " (" + what + " " + str(id) + ")";
    };
    switch (l) {
      case Loai::nongsan:
        return pick(c_.ns.data, "crop");
      case Loai::cayanqua:
        return pick(c_.cln.data, "fruit");
      case Loai::spvatnuoi:
        return pick(c_.vn.data, "animal product");
      case Loai::spnhamay:
        break;
    }
    const auto& g = c_.manager.mangTenSPNhaMay;
    if (id < 0 || id >= static_cast<int>(g.size())) return "factory good " + str(id);
    return g[static_cast<size_t>(id)].eng + " (factory good " + str(id) + ")";
  }

  // --- the level-up list ----------------------------------------------------------------
  // An entry's picture names what it announces: a building, a pen, a tree's fruit, a seed's
  // crop, a factory good (a gift when it shows a count), a decoration, or more land.
  void announcements() {
    const std::string f = "manager.json";
    const auto& rows = c_.manager.mangLVNew;
    // The row index is itself the level being announced, and rows from index 32 on are not looked
    // at.
    for (size_t L = 0; L < rows.size() && L < 32; ++L)
      for (size_t i = 0; i < rows[L].items.size(); ++i) {
        const auto& it = rows[L].items[i];
        const int level = static_cast<int>(L);
        int at = kNo;
        std::string what;
        int id = -1;
        // Matches an icon of the form prefix, digits, suffix and stores the number in id. With
        // "animals/" and "_ready", "animals/3_ready" gives 3, while "animals/_ready" fails the
        // length test because at least one digit is needed. On failure id keeps its old value and
        // the next pattern is tried.
        auto num = [&](const char* prefix, const char* suffix) {
          const std::string p = prefix, s = suffix;
          if (it.icon.rfind(p, 0) != 0 || it.icon.size() < p.size() + s.size() + 1) return false;
          if (it.icon.compare(it.icon.size() - s.size(), s.size(), s) != 0) return false;
          const std::string digits = it.icon.substr(p.size(), it.icon.size() - p.size() - s.size());
          // Digits only, so id cannot be negative and the lookups below need just an upper bound.
          // At most six of them, so std::stoi cannot overflow.
          if (digits.empty() || !std::all_of(digits.begin(), digits.end(), ::isdigit) ||
              digits.size() > 6)
            return false;
          id = std::stoi(digits);
          return true;
        };
        // More land carries no id, so there is no level to compare it with.
        if (it.icon == "land/for_sale") continue;
        if (num("buildings/ct_", "")) {
          at = offerLevel(c_, LoaiBuild::Congtrinh, id);
          what = id < static_cast<int>(c_.ct.data.size()) ? c_.ct.data[static_cast<size_t>(id)].name
                                                          : "construction " + str(id);
        } else if (num("animals/", "_ready")) {
          at = offerLevel(c_, LoaiBuild::Chuong, id);
          what = id < static_cast<int>(c_.vn.data.size()) ? c_.vn.data[static_cast<size_t>(id)].name
                                                          : "animal " + str(id);
        } else if (num("goods/nongsan_", "")) {
          at = reachOf(Loai::nongsan, id), what = nameOf(Loai::nongsan, id);
        } else if (num("goods/qua_", "")) {
          at = reachOf(Loai::cayanqua, id), what = nameOf(Loai::cayanqua, id);
        } else if (num("goods/vatnuoi_", "")) {
          at = reachOf(Loai::spvatnuoi, id), what = nameOf(Loai::spvatnuoi, id);
        } else if (num("goods/nhamay_", "")) {
          // A good handed out as this level's gift is in the player's hands at that level, even if
          // its recipe comes later or not at all. Without a count, or with a different gift, the
          // level from the recipes applies.
          at =
              it.soluong > 0 && model::levelGift(level) == id ? level : reachOf(Loai::spnhamay, id);
          what = nameOf(Loai::spnhamay, id);
        } else if (num("deco/", "")) {
          // Decorations have no LoaiBuild case in offerLevel, so their level is taken directly
          // from their own table.
          at = id < static_cast<int>(c_.tt.data.size()) ? c_.tt.data[static_cast<size_t>(id)].capmo
                                                        : kNo;
          what = id < static_cast<int>(c_.tt.data.size()) ? c_.tt.data[static_cast<size_t>(id)].name
                                                          : "decoration " + str(id);
        } else {
          add(f, rowOf("mangLVNew", L), "items[" + str(int(i)) + "].icon",
              "\"" + it.icon + "\" names nothing a level unlocks");
          continue;
        }
        // Only announcing too early is a problem. At level 7, a pen sold from level 9 is reported,
        // while one sold from level 5 passes.
        if (at > level)
          add(f, rowOf("mangLVNew", L), "items[" + str(int(i)) + "].icon",
              what + " is announced at level " + str(level) + " but can be had " + levelText(at));
      }
  }

  // --- goods ------------------------------------------------------------------------------
  void goodsMadeAndUsed() {
    // One flag list per kind of good, indexed by the numeric value of Loai. Recipe and order kinds
    // are cast to the same index, so those enums must number the four kinds alike.
    std::vector<std::vector<bool>> used(4);
    used[0].assign(c_.ns.data.size(), false);
    used[1].assign(c_.cln.data.size(), false);
    used[2].assign(c_.vn.data.size(), false);
    used[3].assign(c_.manager.mangTenSPNhaMay.size(), false);
    // Ids or kinds outside the tables are ignored here, so a bad reference marks nothing as used.
    auto mark = [&](int cat, int id) {
      if (cat >= 0 && cat < 4 && id >= 0 &&
          id < static_cast<int>(used[static_cast<size_t>(cat)].size()))
        used[static_cast<size_t>(cat)][static_cast<size_t>(id)] = true;
    };
    // A recipe counts as a use even when its factory is not on offer. Money is skipped because it
    // is not a good and has no slot.
    for (const auto& row : c_.ct.data)
      for (const auto& vp : row.vp)
        for (const auto& ing : vp.nl)
          if (ing.loai != LoaiNL::tien) mark(static_cast<int>(ing.loai), ing.id);
    for (const auto& d : c_.manager.mangDH)
      for (const auto& it : d.item) mark(static_cast<int>(it.loai), it.idItem);
    // Goods the rules themselves spend: feeds, both fertilisers.
    for (size_t a = 0; a < c_.vn.data.size(); ++a) mark(3, cat::kFeedBase + static_cast<int>(a));
    mark(3, cat::kOrchardFertiliser);
    mark(3, cat::kCropFertiliser);
    mark(3, cat::kFertiliserIcon);  // a picture on the plot, not a good

    const char* files[] = {"nongsan.json", "caylaunam.json", "vatnuoi.json", "manager.json"};
    for (int k = 0; k < 4; ++k)
      for (size_t id = 0; id < used[static_cast<size_t>(k)].size(); ++id) {
        const Loai l = static_cast<Loai>(k);
        const int id_ = static_cast<int>(id);
        if (k == 3 && id_ == cat::kFertiliserIcon) continue;
        // Made and used is the sound case and falls through all three tests below; each other
        // combination has its own rule.
        const bool made = reachOf(l, id_) < kNo, isUsed = used[static_cast<size_t>(k)][id];
        const std::string where = k == 3 ? rowOf("mangTenSPNhaMay", id) : "row " + str(id_);
        if (made && !isUsed)
          add(files[k], where, "", nameOf(l, id_) + " can be made but no recipe or order uses it");
        if (!made && isUsed)
          add(files[k], where, "",
              nameOf(l, id_) + " is asked for but the player can never make it");
        // A good with neither is retired: nothing may show it to the player.
        if (!made && !isUsed && shownSomewhere(l, id_))
          add(files[k], where, "",
              nameOf(l, id_) + " cannot be made and has no use, yet a list shows it");
      }
  }

  bool shownSomewhere(Loai l, int id) const {
    static const char* prefix[] = {"goods/nongsan_", "goods/qua_", "goods/vatnuoi_",
                                   "goods/nhamay_"};
    // The whole icon name is compared, so good 1 is not mistaken for good 12. The prefixes, like
    // the mission kinds below, must stay in the order of the Loai values.
    const std::string icon = prefix[static_cast<int>(l)] + str(id);
    for (const auto& row : c_.manager.mangLVNew)
      for (const auto& it : row.items)
        if (it.icon == icon) return true;
    static const char* missionKind[] = {"nongsan", "spcayanqua", "spvatnuoi", "spnhamay"};
    for (const auto& m : c_.missions.listNV)
      if (m.loai == missionKind[static_cast<int>(l)] && m.id == id) return true;
    return false;
  }

  // --- recipes --------------------------------------------------------------------------
  void recipeInputs() {
    for (size_t r = 0; r < c_.ct.data.size(); ++r) {
      const int factory = offerLevel(c_, LoaiBuild::Congtrinh, static_cast<int>(r));
      // A factory the shop never offers cannot run its recipes, so its inputs are not held against
      // any level.
      if (factory >= kNo) continue;
      const auto& row = c_.ct.data[r];
      for (size_t k = 0; k < row.vp.size(); ++k) {
        // A recipe opens once both the factory and the recipe itself are unlocked. With a factory
        // from level 4 and a recipe from level 6, need is 6: an input from level 6 passes, one
        // from level 8 is reported. The product's own reach is not used, since computeReach has
        // already delayed it for late inputs and would hide the gap.
        const int need = std::max(factory, row.vp[k].capmo);
        for (size_t j = 0; j < row.vp[k].nl.size(); ++j) {
          const auto& ing = row.vp[k].nl[j];
          if (ing.loai == LoaiNL::tien) continue;
          const Loai l = static_cast<Loai>(static_cast<int>(ing.loai));
          const int at = reachOf(l, ing.id);
          if (at > need)
            add("congtrinh.json", "row " + str(int(r)),
                "vp[" + str(int(k)) + "].nl[" + str(int(j)) + "]",
                nameOf(l, ing.id) + " can be had " + levelText(at) + " but " + row.vp[k].namevp +
                    " is made from level " + str(need));
        }
      }
    }
  }

  // --- shop offers ----------------------------------------------------------------------
  void offers() {
    const std::string f = "shop.json";
    for (size_t i = 0; i < c_.shop.itemBuild.size(); ++i) {
      const auto& b = c_.shop.itemBuild[i];
      std::string name, icon;
      if (!offerRow(b.loai, b.id, name, icon)) continue;  // the row check reports it
      offer(f, rowOf("ItemBuild", i), name, icon);
    }
    for (size_t i = 0; i < c_.shop.shopNongSan.size(); ++i) {
      const auto& e = c_.shop.shopNongSan[i];
      // The nongSan flag decides whether the id points into the crop or the fruit table, so at
      // most one of ns and cl is set. An id outside its table leaves both null and the row is
      // passed over.
      const auto* ns = e.nongSan && e.id >= 0 && e.id < static_cast<int>(c_.ns.data.size())
                           ? &c_.ns.data[static_cast<size_t>(e.id)]
                           : nullptr;
      const auto* cl = !e.nongSan && e.id >= 0 && e.id < static_cast<int>(c_.cln.data.size())
                           ? &c_.cln.data[static_cast<size_t>(e.id)]
                           : nullptr;
      if (ns) offer(f, rowOf("ShopNongSan", i), ns->product, ns->iconsanpham);
      if (cl) offer(f, rowOf("ShopNongSan", i), cl->product, cl->iconsanpham);
    }
    // Each decoration row is its own offer, so the table is walked directly instead of a shop
    // list.
    for (size_t i = 0; i < c_.tt.data.size(); ++i)
      offer("trangtri.json", "row " + str(int(i)), c_.tt.data[i].name, c_.tt.data[i].iconshop);
  }

  // Fills name and icon from the table that the kind selects. It returns false and leaves both
  // untouched when the id is outside that table.
  bool offerRow(LoaiBuild l, int id, std::string& name, std::string& icon) const {
    auto take = [&](const auto& rows, auto iconOf) {
      if (id < 0 || id >= static_cast<int>(rows.size())) return false;
      name = rows[static_cast<size_t>(id)].name;
      icon = iconOf(rows[static_cast<size_t>(id)]);
      return true;
    };
    switch (l) {
      case LoaiBuild::Congtrinh:
        return take(c_.ct.data, [](const auto& r) { return r.iconshop; });
      case LoaiBuild::Chuong:
        return take(c_.vn.data, [](const auto& r) { return r.iconshop; });
      case LoaiBuild::CayLauNam:
        return take(c_.cln.data, [](const auto& r) { return r.iconshop; });
    }
    return false;
  }

  void offer(const std::string& f, const std::string& where, const std::string& name,
             const std::string& icon) {
    if (icon.empty() || !refs_.sprites.count(icon))
      add(f, where, "picture", "the offer shows no picture (\"" + icon + "\" is not a sprite)");
    // Collects every language lacking the name, so one message covers them all, for example "en,
    // vi". The name goes through languageKey first because the tables are keyed by that form.
    std::string missing;
    for (const auto& [code, table] : refs_.languages)
      if (!table.count(languageKey(name))) missing += (missing.empty() ? "" : ", ") + code;
    if (!missing.empty())
      add(f, where, "name", "the offer's name \"" + name + "\" has no text in " + missing);
  }

  const Catalog& c_;
  const ContentRefs& refs_;
  std::vector<std::string>& out_;
  Reach r_;
};

}  // namespace

// The shop list decides whether something can be had, the thing's own table from which level. A
// row that exists in its table but has no matching shop entry is therefore unreachable, as is an
// offer whose id lies past the table.
int offerLevel(const Catalog& c, LoaiBuild loai, int id) {
  for (const auto& b : c.shop.itemBuild) {
    if (b.loai != loai || b.id != id || id < 0) continue;
    switch (loai) {
      case LoaiBuild::Congtrinh:
        return id < static_cast<int>(c.ct.data.size()) ? c.ct.data[static_cast<size_t>(id)].capmo
                                                       : kNo;
      case LoaiBuild::Chuong:
        return id < static_cast<int>(c.vn.data.size()) ? c.vn.data[static_cast<size_t>(id)].capmo
                                                       : kNo;
      case LoaiBuild::CayLauNam:
        return id < static_cast<int>(c.cln.data.size()) ? c.cln.data[static_cast<size_t>(id)].capmo
                                                        : kNo;
    }
  }
  return kNo;
}

// Crops, trees and pens depend only on the shop, so they are settled first; factory goods depend
// on those and on each other, and are worked out by repetition.
Reach computeReach(const Catalog& c) {
  Reach r;
  // Construction 0 gates every crop. With it on sale from level 1, a crop of level 3 is had from
  // 3; if it is not on sale, no crop can be had.
  const int plot = offerLevel(c, LoaiBuild::Congtrinh, 0);
  for (const auto& n : c.ns.data) r.crop.push_back(plot >= kNo ? kNo : std::max(plot, n.capmo));
  for (size_t k = 0; k < c.cln.data.size(); ++k)
    r.fruit.push_back(offerLevel(c, LoaiBuild::CayLauNam, static_cast<int>(k)));
  for (size_t k = 0; k < c.vn.data.size(); ++k)
    r.animal.push_back(offerLevel(c, LoaiBuild::Chuong, static_cast<int>(k)));
  // Everything starts as unreachable and only moves earlier. Goods whose recipes need each other
  // in a circle thus stay unreachable unless something outside the circle supplies one.
  r.good.assign(c.manager.mangTenSPNhaMay.size(), kNo);
  auto lower = [&](int g, int at) {
    if (g >= 0 && g < static_cast<int>(r.good.size()))
      r.good[static_cast<size_t>(g)] = std::min(r.good[static_cast<size_t>(g)], at);
  };
  // By-products come with the first pen and the first orchard.
  lower(cat::kManure, r.animal.empty() ? kNo : *std::min_element(r.animal.begin(), r.animal.end()));
  lower(cat::kOrchardLeaves,
        r.fruit.empty() ? kNo : *std::min_element(r.fruit.begin(), r.fruit.end()));
  auto have = [&](const cat::NguyenLieu& ing) {
    const std::vector<int>* v = ing.loai == LoaiNL::nongsan     ? &r.crop
                                : ing.loai == LoaiNL::qua       ? &r.fruit
                                : ing.loai == LoaiNL::spvatnuoi ? &r.animal
                                : ing.loai == LoaiNL::spnhamay  ? &r.good
                                                                : nullptr;
    // Level 0 never raises the maximum, so a cost in money does not delay a recipe.
    if (!v) return 0;  // money
    return ing.id >= 0 && ing.id < static_cast<int>(v->size()) ? (*v)[static_cast<size_t>(ing.id)]
                                                               : kNo;
  };
  // Recipes feed recipes: repeat until nothing comes earlier.
  for (bool changed = true; changed;) {
    // One pass is not enough, because a recipe may use a good whose level is found further down
    // the table. Levels only fall and are drawn from the finite set in the catalog, so the loop
    // ends.
    changed = false;
    for (size_t f = 0; f < c.ct.data.size(); ++f) {
      const int factory = offerLevel(c, LoaiBuild::Congtrinh, static_cast<int>(f));
      if (factory >= kNo) continue;
      for (const auto& vp : c.ct.data[f].vp) {
        // The latest of factory, recipe and inputs decides. Factory 5, recipe 7 and inputs from 1
        // and 9 give 9. One unreachable input makes the result unreachable, which the test below
        // then rejects; among several recipes for a good the earliest wins.
        int at = std::max(factory, vp.capmo);
        for (const auto& ing : vp.nl) at = std::max(at, have(ing));
        if (vp.idvatpham >= 0 && vp.idvatpham < static_cast<int>(r.good.size()) &&
            at < r.good[static_cast<size_t>(vp.idvatpham)]) {
          r.good[static_cast<size_t>(vp.idvatpham)] = at;
          changed = true;
        }
      }
    }
  }
  return r;
}

// Adds to whatever problems already holds and leaves earlier entries in place.
void checkReach(const Catalog& c, const ContentRefs& refs, std::vector<std::string>& problems) {
  ReachChecker(c, refs, problems).run();
}

}  // namespace olv
