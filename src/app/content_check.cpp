/*
 * Tests a loaded catalog against the rules the game relies on and gathers one line per problem
 * instead of stopping at the first. The Checker first works out the level at which each good can
 * be had, then goes through the tables: rules on single fields come from the attributes in the
 * field tables, rules across rows and files are written out by hand, and the tutorial is replayed
 * with the catalog's numbers. The catalog and the lists of sprites, templates and translations
 * must be read beforehand, and a reading problem keeps the rules from running. checkContent
 * returns the problems, while loadCheckedCatalog throws when there are any.
 */
#include "app/content_check.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/content_reach.h"
#include "content/catalog_fields.h"
#include "core/assets.h"
#include "core/localization.h"
#include "model/order_rules.h"

namespace olv {
namespace {

namespace fs = std::filesystem;
using cat::Loai;
using cat::LoaiNL;

// The largest int makes "never" work without special cases: std::min replaces it with any real
// level, and a test such as "unlocks later than level n" is true for it. It is tested by name
// where the message has to differ.
constexpr int kNever = INT_MAX;

std::string str(int v) { return std::to_string(v); }

// Rows are counted from 0, as the ids in the content are.
std::string rowOf(size_t i) { return "row " + std::to_string(i); }
std::string rowOf(const std::string& table, size_t i) {
  return table + " row " + std::to_string(i);
}

// One Checker serves one run: it gathers problems in out_, and run() moves that list away. The
// unlock levels are computed in the constructor because the table checks compare against them.
class Checker {
 public:
  Checker(const Catalog& c, const ContentRefs& refs) : c_(c), refs_(refs) { computeUnlocks(); }

  // The order here sets only the order of the report, as the checks share no results beyond the
  // unlock levels. It still shows to the user: loadCheckedCatalog quotes the first problem.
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
  // Both are references, so the catalog and the lists must outlive the Checker.
  const Catalog& c_;
  const ContentRefs& refs_;
  std::vector<std::string> out_;
  // Level at which each good can first be had; kNever when nothing makes it.
  std::vector<int> unlockCrop_, unlockFruit_, unlockAnimal_, unlockGood_;

  void add(const std::string& file, const std::string& where, const std::string& field,
           const std::string& what) {
    out_.push_back(contentProblem(file, where, field, what));
  }

  // --- references -------------------------------------------------------------------------
  void sprite(const std::string& file, const std::string& where, const std::string& field,
              const std::string& id) {
    // Returning here keeps an empty name from being reported a second time as an unknown sprite.
    if (id.empty()) return add(file, where, field, "no sprite named");
    if (!refs_.sprites.count(id))
      add(file, where, field, "unknown sprite \"" + id + "\" (not in sprite-ids.txt)");
  }

  void templ(const std::string& file, const std::string& where, const std::string& field,
             const std::string& id) {
    if (id.empty()) return add(file, where, field, "no template named");
    // The form is tested even when there is no template list. front() needs the empty id to have
    // been turned away by the line before.
    if (id.find("..") != std::string::npos || id.front() == '/')
      return add(file, where, field,
                 "template id \"" + id + "\" must be a plain path under templates/");
    // templates stays unset while the folder holds no template, and then existence is not tested.
    if (refs_.templates && !refs_.templates->count(id))
      add(file, where, field, "unknown template \"" + id + "\" (no templates/" + id + ".json)");
  }

  void key(const std::string& file, const std::string& where, const std::string& field,
           const std::string& k) {
    // Emptiness and look-up both go by languageKey(k), while the messages quote the key as the
    // content writes it.
    if (languageKey(k).empty()) return add(file, where, field, "no translation key named");
    if (k.find('=') != std::string::npos)
      return add(file, where, field, "a translation key cannot contain \"=\"");
    std::string missing;
    // Languages that lack the key are joined into one problem: with codes "aa" and "bb" missing
    // it, the line ends in "lg/aa, lg/bb". A language whose file could not be read has no table
    // here and is not named.
    for (const auto& [code, table] : refs_.languages)
      if (!table.count(languageKey(k))) missing += (missing.empty() ? "lg/" : ", lg/") + code;
    if (!missing.empty()) add(file, where, field, "no text for \"" + k + "\" in " + missing);
  }

  void atLeast(const std::string& file, const std::string& where, const std::string& field, int v,
               int min) {
    if (v < min) add(file, where, field, "must be at least " + str(min) + " (is " + str(v) + ")");
  }

  void level(const std::string& file, const std::string& where, const std::string& field, int v) {
    if (v < 1) add(file, where, field, "unlock level must be at least 1 (is " + str(v) + ")");
  }

  // --- the checks of the record tables ----------------------------------------------------
  // Values met so far by the Unique fields of one list, by field.
  using Seen = std::map<std::string_view, std::set<int>>;
  // Where a value stands. field is the full path for the message, such as "vp[1].id", while name
  // is the bare field name that keys seen, so repeats are found across rows whose paths differ.
  // The members refer to strings built in the calling expression, so an At must not be kept after
  // the call.
  struct At {
    const std::string& file;
    const std::string& where;
    const std::string& field;
    std::string_view name;
    Seen& seen;
  };

  // Every field of `rec` that holds a value, by its table; lists are walked by the rules below.
  template <class R>
  void fields(const std::string& file, const std::string& where, const std::string& path,
              const R& rec, Seen& seen) {
    // The test for lists is made at compile time, since checks() has no meaning for a whole
    // vector. Callers walk nested lists themselves and add the index to path.
    ft::forEach(ft::Fields<R>::table, [&](const auto& f) {
      if constexpr (!ft::isList<typename std::decay_t<decltype(f)>::Member>)
        checks(f, At{file, where, path + std::string(f.name), f.name, seen}, f.of(rec));
    });
  }
  template <class R>
  void fields(const std::string& file, const std::string& where, const std::string& path,
              const R& rec) {
    // A fresh Seen for each record means a Unique field is compared with nothing. Where rows must
    // differ from each other, the caller passes one Seen for them all.
    Seen seen;
    fields(file, where, path, rec, seen);
  }

  // Each value of a file's list of values, by the list's field in `table`: "<list> row N: value".
  template <class Table, class R, class M>
  void values(const std::string& file, const Table& table, const R& root, M R::*member) {
    // withMember picks the one descriptor that belongs to the member pointer, so elements get the
    // attributes declared for their list. The single Seen covers the whole list, which lets Unique
    // compare its elements.
    ft::withMember(table, member, [&](const auto& f) {
      const std::string name(f.name), value = "value";
      Seen seen;
      const auto& list = f.of(root);
      for (size_t i = 0; i < list.size(); ++i)
        checks(f, At{file, rowOf(name, i), value, f.name, seen}, list[i]);
    });
  }
  template <class R, class M>
  void values(const std::string& file, const R& root, M R::*member) {
    // For lists held by a described record. tips() passes its table itself, because its list is a
    // member of Catalog.
    values(file, ft::Fields<R>::table, root, member);
  }

  // The field's checks in order, up to the first that finds a problem.
  template <class F, class V>
  void checks(const F& f, const At& at, const V& v) {
    bool ok = true;
    f.eachAttr([&](const auto& check) {
      // eachAttr goes through all the attributes and cannot be stopped, so after a problem the
      // rest are passed over here. An empty name is thus reported once and not by later checks as
      // well.
      if (!ok) return;
      const size_t before = out_.size();
      // The lambda's parameter hides the member function's name, hence "this->". The overload is
      // chosen by the attribute's type, so a new attribute needs its own check() below. A check
      // reports failure only by adding to out_, which the size comparison notices.
      this->check(check, at, v);
      ok = out_.size() == before;
    });
  }

  void check(const cat::check::Key&, const At& at, const std::string& v) {
    key(at.file, at.where, at.field, v);
  }
  void check(const cat::check::Sprite&, const At& at, const std::string& v) {
    sprite(at.file, at.where, at.field, v);
  }
  void check(const cat::check::Template&, const At& at, const std::string& v) {
    templ(at.file, at.where, at.field, v);
  }
  void check(const cat::check::Level&, const At& at, int v) {
    level(at.file, at.where, at.field, v);
  }
  void check(const cat::check::AtLeast& c, const At& at, int v) {
    atLeast(at.file, at.where, at.field, v, c.min);
  }
  void check(const cat::check::Within& c, const At& at, int v) {
    // Both ends are allowed: with lo 1 and hi 7, the values 1 and 7 pass.
    if (v < c.lo || v > c.hi)
      add(at.file, at.where, at.field,
          "must be " + str(c.lo) + " to " + str(c.hi) + " (is " + str(v) + ")");
  }
  void check(const cat::check::Unique& c, const At& at, int v) {
    // insert() reports whether the value was new, so the first row with a value passes and each
    // later one is named. For the values 1, 2, 1 the third row is reported.
    if (!at.seen[at.name].insert(v).second)
      add(at.file, at.where, at.field, std::string(c.noun) + " " + str(v) + " " + c.verb);
  }
  void check(const cat::check::NonEmpty& c, const At& at, const std::string& v) {
    if (v.empty()) add(at.file, at.where, at.field, c.problem);
  }
  void check(const cat::check::TwoLetters&, const At& at, const std::string& n) {
    bool ok = n.size() == 2 && std::all_of(n.begin(), n.end(), [](char ch) {
                return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
              });
    if (!ok)
      add(at.file, at.where, at.field, "a flag is named by a two-letter code (is \"" + n + "\")");
  }
  void check(const cat::check::Ref& r, const At& at, int v) {
    switch (r.to) {
      case cat::check::Target::factoryGood:
        if (v < 0 || v >= goodsCount())
          add(at.file, at.where, at.field,
              "no factory good " + str(v) + " in manager.json mangTenSPNhaMay");
        return;
      case cat::check::Target::flag:
        if (v < 0 || v >= static_cast<int>(c_.assets.arrFlag.size()))
          add(at.file, at.where, at.field, "no flag " + str(v) + " in arrFlag");
        return;
      case cat::check::Target::counterKind:
        // The kinds are 0 to 11 with a gap at 5.
        if (v < 0 || v > 11 || v == 5)
          add(at.file, at.where, at.field, "no counter kind " + str(v));
        return;
      case cat::check::Target::rewardKind:
        // A kind that cannot be a reward is reported for that alone; the icon is looked for only
        // when the kind is allowed.
        if (!rewardKindAllowed(v))
          add(at.file, at.where, at.field, "counter kind " + str(v) + " cannot be a reward");
        else if (!c_.assets.mmmItemIcon(v))
          add(at.file, at.where, at.field,
              "no icon for counter kind " + str(v) + " in itemassets.json arrItem");
        return;
    }
  }
  // The reader's own attributes.
  template <class V>
  void check(const cat::check::OneOf&, const At&, const V&) {}
  template <class V>
  void check(const cat::check::PlainRows&, const At&, const V&) {}

  // --- goods ------------------------------------------------------------------------------
  int goodsCount() const { return static_cast<int>(c_.manager.mangTenSPNhaMay.size()); }

  // An id is a row number in the table of its category. unlockOf and goodName ask here before they
  // index, so both can be called with an id straight from the content.
  bool inRange(Loai l, int id) const {
    switch (l) {
      case Loai::nongsan:
        return id >= 0 && id < static_cast<int>(c_.ns.data.size());
      case Loai::cayanqua:
        return id >= 0 && id < static_cast<int>(c_.cln.data.size());
      case Loai::spvatnuoi:
        return id >= 0 && id < static_cast<int>(c_.vn.data.size());
      case Loai::spnhamay:
        return id >= 0 && id < goodsCount();
    }
    return false;
  }

  int unlockOf(Loai l, int id) const {
    // An id that does not exist counts as a good that can never be had, and the vectors below are
    // not read out of bounds.
    if (!inRange(l, id)) return kNever;
    switch (l) {
      case Loai::nongsan:
        return unlockCrop_[id];
      case Loai::cayanqua:
        return unlockFruit_[id];
      case Loai::spvatnuoi:
        return unlockAnimal_[id];
      case Loai::spnhamay:
        return unlockGood_[id];
    }
    return kNever;
  }

  std::string goodName(Loai l, int id) const {
    // Gives text for a missing row too, since the messages about bad ids are built with this
    // function.
    if (!inRange(l, id)) return "good " + str(id);
    switch (l) {
      case Loai::nongsan:
        return c_.ns.data[id].product + " (crop " + str(id) + ")";
      case Loai::cayanqua:
        return c_.cln.data[id].product + " (fruit " + str(id) + ")";
      case Loai::spvatnuoi:
        return c_.vn.data[id].product + " (animal product " + str(id) + ")";
      case Loai::spnhamay:
        return c_.manager.mangTenSPNhaMay[id].eng + " (factory good " + str(id) + ")";
    }
    return {};
  }

  // Turns an ingredient's category into a good's category. Money gives false and leaves out unset:
  // it has no row to look up and no unlock level, so the caller must test the result before using
  // out.
  static bool ingredientAsGood(LoaiNL l, Loai& out) {
    switch (l) {
      case LoaiNL::nongsan:
        out = Loai::nongsan;
        return true;
      case LoaiNL::qua:
        out = Loai::cayanqua;
        return true;
      case LoaiNL::spvatnuoi:
        out = Loai::spvatnuoi;
        return true;
      case LoaiNL::spnhamay:
        out = Loai::spnhamay;
        return true;
      case LoaiNL::tien:
        return false;
    }
    return false;
  }

  // A row that does not exist makes nothing, so the caller needs no test of its own.
  bool madeBy(int row, int good) const {
    if (row < 0 || row >= static_cast<int>(c_.ct.data.size())) return false;
    for (const auto& vp : c_.ct.data[row].vp)
      if (vp.idvatpham == good) return true;
    return false;
  }

  void computeUnlocks() {
    // These vectors run parallel to their tables, one entry per row, so a range check on the table
    // also covers them.
    for (const auto& n : c_.ns.data) unlockCrop_.push_back(n.capmo);
    for (const auto& t : c_.cln.data) unlockFruit_.push_back(t.capmo);
    for (const auto& a : c_.vn.data) unlockAnimal_.push_back(a.capmo);
    unlockGood_.assign(std::max(goodsCount(), 0), kNever);
    // A product needs both its building and itself unlocked, hence the larger of the two levels,
    // and the earliest factory counts, hence the smaller over all rows. A building at level 5 with
    // a product at 3 gives 5; a second one at 4 with the product at 4 lowers it to 4. Ingredients
    // are left out here: constructions() demands that they unlock no later.
    for (const auto& row : c_.ct.data)
      for (const auto& vp : row.vp)
        if (vp.idvatpham >= 0 && vp.idvatpham < goodsCount())
          unlockGood_[vp.idvatpham] =
              std::min(unlockGood_[vp.idvatpham], std::max(row.capmo, vp.capmo));
    // By-products come with the first pen and the first orchard.
    auto minOf = [](const std::vector<int>& v) {
      // min_element on an empty vector returns end(), which may not be dereferenced. kNever then
      // leaves the by-product's level as the factories set it.
      return v.empty() ? kNever : *std::min_element(v.begin(), v.end());
    };
    // The minimum keeps an earlier level from a factory. The guard against a short goods list is
    // needed because this runs before goods() can report one.
    if (cat::kManure < goodsCount())
      unlockGood_[cat::kManure] = std::min(unlockGood_[cat::kManure], minOf(unlockAnimal_));
    if (cat::kOrchardLeaves < goodsCount())
      unlockGood_[cat::kOrchardLeaves] =
          std::min(unlockGood_[cat::kOrchardLeaves], minOf(unlockFruit_));
  }

  // --- tables -----------------------------------------------------------------------------
  void crops() {
    const std::string f = "nongsan.json";
    if (c_.ns.data.empty()) add(f, "", "data", "no crop rows (crop 0 is the starter seed)");
    for (size_t i = 0; i < c_.ns.data.size(); ++i) fields(f, rowOf(i), "", c_.ns.data[i]);
    // This looks at the rows together, so it comes after the checks of the single rows.
    boatRow(f, unlockCrop_, "crop");
  }

  // The pier opens at level 10 and its boats draw rows until one is unlocked.
  void boatRow(const std::string& f, const std::vector<int>& unlocks, const char* what) {
    // none_of is true for an empty table, so a table without rows is reported here as well.
    if (std::none_of(unlocks.begin(), unlocks.end(), [](int l) { return l <= 10; }))
      add(f, "", "data",
          std::string("no ") + what + " row unlocked by level 10 (the boats ask for one)");
  }

  void orchards() {
    const std::string f = "caylaunam.json";
    for (size_t i = 0; i < c_.cln.data.size(); ++i) fields(f, rowOf(i), "", c_.cln.data[i]);
    boatRow(f, unlockFruit_, "orchard");
  }

  void constructions() {
    const std::string f = "congtrinh.json";
    // Rows 0 to 7 have fixed parts in the game and are known by number. Rows can therefore be
    // added at the end, but not put in before them.
    if (c_.ct.data.size() < 8)
      add(f, "", "data",
          "needs rows 0 to 7 (crop plot, house, feed mill, silo, composter, bread oven, grill, "
          "cake oven)");
    for (size_t i = 0; i < c_.ct.data.size(); ++i) {
      const auto& r = c_.ct.data[i];
      std::string w = rowOf(i);
      fields(f, w, "", r);
      // Only rows 2 to 7 may have products. The rows from 8 on are checked like the others but
      // must keep an empty list.
      if ((i <= 1 || i >= 8) && !r.vp.empty())
        add(f, w, "vp",
            i == 0   ? "the crop plot makes no factory goods"
            : i == 1 ? "the house makes no factory goods"
                     : "a manufactory makes nothing yet");
      if (r.vp.size() > 6)
        add(f, w, "vp", "a factory has at most 6 products (has " + str(int(r.vp.size())) + ")");
      // Shared by the products of one factory, so a Unique field must differ between them, while
      // another factory may use the same value.
      Seen seen;
      for (size_t k = 0; k < r.vp.size(); ++k) {
        const auto& vp = r.vp[k];
        std::string p = "vp[" + std::to_string(k) + "].";
        fields(f, w, p, vp, seen);
        if (vp.nl.empty()) add(f, w, p + "nl", "a product needs at least one ingredient");
        // The level at which the product can first be made, worked out as in computeUnlocks. The
        // ingredients are measured against it.
        int madeAt = std::max(r.capmo, vp.capmo);
        for (size_t n = 0; n < vp.nl.size(); ++n) {
          const auto& ing = vp.nl[n];
          std::string q = p + "nl[" + std::to_string(n) + "].";
          fields(f, w, q, ing);
          Loai g;
          if (!ingredientAsGood(ing.loai, g)) continue;  // money: only the amount matters
          if (!inRange(g, ing.id)) {
            add(f, w, q + "id",
                "no " +
                    std::string(g == Loai::nongsan     ? "crop"
                                : g == Loai::cayanqua  ? "fruit"
                                : g == Loai::spvatnuoi ? "animal product"
                                                       : "factory good") +
                    " " + str(ing.id));
            // Without a valid row there is no level or name to compare, so one problem is enough
            // for this ingredient.
            continue;
          }
          if (g == Loai::spnhamay && ing.id == vp.idvatpham)
            add(f, w, q + "id", "a product cannot be its own ingredient");
          int u = unlockOf(g, ing.id);
          // With the building at level 3 and the product at 6, madeAt is 6: a crop of level 6
          // passes and one of level 7 is reported. A good that is made nowhere is kNever, which
          // exceeds any real level, and so comes through the same test with its own wording.
          if (u > madeAt)
            add(f, w, q + "id",
                goodName(g, ing.id) +
                    (u == kNever ? " is made nowhere" : " unlocks at level " + str(u)) +
                    " but the product unlocks at level " + str(madeAt));
        }
      }
    }
  }

  void animals() {
    const std::string f = "vatnuoi.json";
    if (c_.vn.data.size() < 6)
      add(f, "", "data", "the feeding dialog shows six feeds: needs animals 0 to 5");
    for (size_t i = 0; i < c_.vn.data.size(); ++i) {
      const auto& a = c_.vn.data[i];
      std::string w = rowOf(i);
      fields(f, w, "", a);
      // Feed is found by position, not by a field: animal i eats factory good kFeedBase + i.
      // Putting an animal in the middle would shift the feed of all those after it. The range test
      // has to come first, as the next one indexes unlockGood_.
      int feed = static_cast<int>(i) + cat::kFeedBase;
      if (feed >= goodsCount()) {
        add(f, w, "",
            "its feed, factory good " + str(feed) + ", is not in manager.json mangTenSPNhaMay");
      } else if (unlockGood_[feed] == kNever) {
        add(f, w, "", "no factory makes its feed, factory good " + str(feed));
      }
    }
    boatRow(f, unlockAnimal_, "animal");
  }

  void decorations() {
    const std::string f = "trangtri.json";
    if (c_.tt.data.empty()) add(f, "", "data", "no decoration rows");
    for (size_t i = 0; i < c_.tt.data.size(); ++i) fields(f, rowOf(i), "", c_.tt.data[i]);
  }

  void goods() {
    const std::string f = "manager.json";
    const auto& m = c_.manager;
    if (m.mangSpNhaMay.size() != m.mangTenSPNhaMay.size())
      add(f, "", "mangSpNhaMay",
          "has " + str(int(m.mangSpNhaMay.size())) + " icons for " +
              str(int(m.mangTenSPNhaMay.size())) + " factory goods in mangTenSPNhaMay");
    // The code names some goods by fixed numbers (feeds, fertilisers, manure, leaves), so the
    // first kFixedGoodsCount rows must exist.
    if (m.mangTenSPNhaMay.size() < static_cast<size_t>(cat::kFixedGoodsCount))
      add(f, "", "mangTenSPNhaMay", "needs factory goods 0 to 26 (has " + str(goodsCount()) + ")");
    values(f, m, &cat::ManagerTables::mangSpNhaMay);
    for (size_t i = 0; i < m.mangTenSPNhaMay.size(); ++i)
      fields(f, rowOf("mangTenSPNhaMay", i), "", m.mangTenSPNhaMay[i]);
    // The fertiliser loops: manure and leaves go somewhere, both fertilisers come from somewhere.
    auto madeSomewhere = [&](int g, const char* what) {
      // A good beyond the list is passed over, because the missing rows were reported above and
      // the index would be out of bounds.
      if (g < goodsCount() && unlockGood_[g] == kNever)
        add(f, rowOf("mangTenSPNhaMay", g), "", std::string("no factory makes the ") + what);
    };
    madeSomewhere(cat::kOrchardFertiliser, "orchard fertiliser");
    madeSomewhere(cat::kCropFertiliser, "crop fertiliser");
    auto usedSomewhere = [&](int g, const char* what) {
      // The return leaves the lambda at the first recipe that uses the good, so the problem is
      // added only when the search finds none. Money and other ingredient categories may share the
      // same id, hence the test of loai.
      for (const auto& row : c_.ct.data)
        for (const auto& vp : row.vp)
          for (const auto& ing : vp.nl)
            if (ing.loai == LoaiNL::spnhamay && ing.id == g) return;
      if (g < goodsCount())
        add(f, rowOf("mangTenSPNhaMay", g), "", std::string("no recipe uses the ") + what);
    };
    usedSomewhere(cat::kManure, "manure");
    usedSomewhere(cat::kOrchardLeaves, "orchard leaves");
  }

  // First level at which order k may be drawn or shown; kNever if never.
  int orderLevel(int k) const {
    int lv = kNever;
    // The count of drawable orders covers ids from 0 up, so order k belongs to it once the count
    // exceeds k: a count of 10 covers orders 0 to 9. The scan ends at 29, from where the number no
    // longer grows.
    for (int L = 1; L <= 29; ++L)
      if (k < c_.manager.ordersDrawable(L)) {
        lv = L;
        break;
      }
    for (int s = 0; s < 8; ++s)
      if (kFirstOrders[s] == k) {
        // Slots count from 0, so slot s is open once orderSlots exceeds s; slot 2 needs three open
        // slots. The loop ends only because orderSlots reaches 8 at some level, which a change to
        // it must keep.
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
      add(f, "", "mangDH",
          "has " + str(int(m.mangDH.size())) +
              " orders; at least 77 are needed (77 are drawable from level 29)");
    if (m.CapDoDH.size() < 29)
      add(f, "", "CapDoDH",
          "needs an entry for every level 0 to 28 (has " + str(int(m.CapDoDH.size())) + ")");
    for (size_t L = 0; L < m.CapDoDH.size(); ++L) {
      std::string w = rowOf("CapDoDH", L);
      int n = m.CapDoDH[L];
      int slots = orderSlots(static_cast<int>(L));
      // Equality is refused too: with 3 orders for 3 slots, all of them could be on the board at
      // once, leaving none for a replacement.
      if (n <= slots)
        add(f, w, "value",
            str(n) + " orders for " + str(slots) +
                " open slots: a new draw would find no candidate");
      if (n > static_cast<int>(m.mangDH.size()))
        add(f, w, "value", str(n) + " orders drawable but mangDH has " + str(int(m.mangDH.size())));
      // The count may stay level but not fall, so an order that has become drawable remains so.
      // Row 0 has no row before it to compare with.
      if (L > 0 && n < m.CapDoDH[L - 1])
        add(f, w, "value", "fewer orders than at the level before");
      if (L >= 1 && n > 77) add(f, w, "value", "more than the 77 orders drawable from level 29");
    }
    // The first orders are fixed in the code, so a shortened order list has to be caught here.
    for (int s = 0; s < 8; ++s)
      if (kFirstOrders[s] >= static_cast<int>(m.mangDH.size()))
        add(f, "", "mangDH",
            "first order " + str(kFirstOrders[s]) + " of slot " + str(s) + " does not exist");
    for (size_t k = 0; k < m.mangDH.size(); ++k) {
      const auto& d = m.mangDH[k];
      std::string w = rowOf("mangDH", k);
      fields(f, w, "", d);
      if (d.item.empty() || d.item.size() > 6)
        add(f, w, "item", "an order has 1 to 6 lines (has " + str(int(d.item.size())) + ")");
      int drawn = orderLevel(static_cast<int>(k));
      for (size_t i = 0; i < d.item.size(); ++i) {
        const auto& it = d.item[i];
        std::string p = "item[" + std::to_string(i) + "].";
        fields(f, w, p, it);
        // goodName and the level look-up below need an existing row, hence the early way out.
        if (!inRange(it.loai, it.idItem)) {
          add(f, w, p + "idItem",
              "no " + goodName(it.loai, it.idItem) + " of category " + str(int(it.loai)));
          continue;
        }
        int u = unlockOf(it.loai, it.idItem);
        // A good that cannot be made is a problem even in an order that is never drawn. Levels are
        // compared only for orders that can appear: one drawn from level 4 may ask for a good of
        // level 4, not of level 5.
        if (u == kNever)
          add(f, w, p + "idItem", goodName(it.loai, it.idItem) + " cannot be made by the player");
        else if (drawn != kNever && u > drawn)
          add(f, w, p + "idItem",
              goodName(it.loai, it.idItem) + " unlocks at level " + str(u) +
                  " but the order can be drawn from level " + str(drawn));
      }
    }
  }

  void levelList() {
    // Gathers the highest level at which a crop, orchard, animal, construction or decoration
    // unlocks. The separate levels of factory products are not counted.
    const std::string f = "manager.json";
    int highest = 0;
    for (const auto* v : {&unlockCrop_, &unlockFruit_, &unlockAnimal_})
      for (int l : *v) highest = std::max(highest, l);
    for (const auto& r : c_.ct.data) highest = std::max(highest, r.capmo);
    for (const auto& d : c_.tt.data) highest = std::max(highest, d.capmo);
    highest = std::min(highest, 31);  // from level 32 no unlock list is shown
    // Rows are indexed by level from 0, so a highest level of 12 needs 13 rows, 0 to 12.
    if (static_cast<int>(c_.manager.mangLVNew.size()) <= highest)
      add(f, "", "mangLVNew",
          "needs a row for every level up to " + str(highest) + " where something unlocks (has " +
              str(int(c_.manager.mangLVNew.size())) + ")");
    for (size_t L = 0; L < c_.manager.mangLVNew.size(); ++L)
      for (size_t i = 0; i < c_.manager.mangLVNew[L].items.size(); ++i)
        fields(f, rowOf("mangLVNew", L), "items[" + std::to_string(i) + "].",
               c_.manager.mangLVNew[L].items[i]);
  }

  // Which factory row the mission "go" button sends the player to for a produced good.
  static int goRowFor(int good) {
    if (good >= 12 && good <= 17) return 2;
    if (good >= 0 && good <= 4) return 5;
    if (good >= 5 && good <= 6) return 6;
    if (good >= 7 && good <= 11) return 7;
    if (good == cat::kOrchardFertiliser) return 3;
    if (good == cat::kCropFertiliser) return 4;
    // No factory is known for this good. missions() reports that, and also tests that the row
    // named here really makes the good, so this mapping and congtrinh.json have to be changed
    // together.
    return -1;
  }

  void missions() {
    const std::string f = "missions.json";
    // Pairs each mission kind with the targets that game events count for it. A mission outside
    // these pairs could never make progress, so a new event has to be entered here before content
    // may use it.
    static const std::map<std::string, std::set<std::string>> allowed = {
        {"nvxaydung", {"congtrinh", "cayanqua", "vatnuoi", "trangtri"}},
        {"nvthuhoach", {"nongsan", "spvatnuoi", "spcayanqua", "spnhamay"}},
        {"nvmorongdat", {"modat"}},
        {"nvnangcap", {"kho", "congtrinh", "cayanqua", "vatnuoi"}},
        {"nvsanxuat", {"spnhamay"}},
    };
    // All the known targets, kept apart so that a misspelt target and a wrong pairing get
    // different messages: "kho" is known, but is refused for "nvsanxuat". A target added to the
    // map above must be added here as well.
    static const std::set<std::string> targets = {
        "nongsan",   "cayanqua", "vatnuoi",   "trangtri",   "modat",
        "congtrinh", "spnhamay", "spvatnuoi", "spcayanqua", "kho"};
    const auto& list = c_.missions.listNV;
    for (size_t n = 0; n < list.size(); ++n) {
      const auto& m = list[n];
      std::string w = rowOf(n);
      fields(f, w, "", m);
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
        add(f, w, "loai",
            "no game event counts " + m.loainv + " missions of target \"" + m.loai + "\"");
        continue;
      }
      // The target must exist and be within reach at the mission's level.
      auto building = [&](int rows, int unlock, const char* what) {
        // The return also keeps a missing row from having its level compared.
        if (m.id < 0 || m.id >= rows)
          return add(f, w, "id", std::string("no ") + what + " " + str(m.id));
        if (unlock > m.capmo)
          add(f, w, "id",
              std::string(what) + " " + str(m.id) + " unlocks at level " + str(unlock) +
                  " but the mission at level " + str(m.capmo));
      };
      auto good = [&](Loai l) {
        if (!inRange(l, m.id)) return add(f, w, "id", "no " + goodName(l, m.id));
        int u = unlockOf(l, m.id);
        // Tested before the level, because kNever would otherwise be printed as a huge level
        // number.
        if (u == kNever)
          return add(f, w, "id", goodName(l, m.id) + " cannot be made by the player");
        if (u > m.capmo)
          add(f, w, "id",
              goodName(l, m.id) + " unlocks at level " + str(u) + " but the mission at level " +
                  str(m.capmo));
      };
      const std::string& t = m.loai;
      // Opening land has no catalog row behind it, so its id is not checked.
      if (m.loainv == "nvmorongdat") continue;
      if (t == "congtrinh") {
        int rows = static_cast<int>(c_.ct.data.size());
        // The argument is worked out before building() can refuse the id, so the index is guarded
        // here. The 0 is never compared, since building() returns at the bad id. The other
        // catalogs below do the same.
        building(rows, m.id >= 0 && m.id < rows ? c_.ct.data[m.id].capmo : 0, "construction");
        // From row 2 on, a construction can be upgraded only if it has products. Rows 0 and 1 have
        // none by rule and are exempt.
        if (m.loainv == "nvnangcap" && m.id >= 0 && m.id < rows && m.id >= 2 &&
            c_.ct.data[m.id].vp.empty())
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
        // Only production missions send the player to a factory, so harvest missions for the same
        // goods skip this. For factory good 8 the button leads to construction 7, which must then
        // list good 8 among its products.
        if (m.loainv == "nvsanxuat" && inRange(Loai::spnhamay, m.id)) {
          int row = goRowFor(m.id);
          if (row < 0)
            add(f, w, "id",
                "the mission's go button knows no factory for factory good " + str(m.id));
          else if (!madeBy(row, m.id))
            add(f, w, "id",
                "the go button sends the player to construction " + str(row) +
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
    if (c_.daily.size() != 7)
      add(f, "", "arrUIDailyReward",
          "the calendar has 7 days (has " + str(int(c_.daily.size())) + ")");
    // One Seen for the calendar lets a Unique field be compared across the days. The rewards below
    // get a fresh one each, so the same reward may return.
    Seen days;
    for (size_t i = 0; i < c_.daily.size(); ++i) {
      const auto& d = c_.daily[i];
      std::string w = rowOf(i);
      fields(f, w, "", d, days);
      if (d.arrItems.empty()) add(f, w, "arrItems", "a day needs at least one reward");
      for (size_t k = 0; k < d.arrItems.size(); ++k)
        fields(f, w, "arrItems[" + std::to_string(k) + "].", d.arrItems[k]);
    }
  }

  // The same test as inRange for what can be built: here the category chooses among constructions,
  // pens and orchards.
  bool buildRowExists(cat::LoaiBuild l, int id) const {
    switch (l) {
      case cat::LoaiBuild::Congtrinh:
        return id >= 0 && id < static_cast<int>(c_.ct.data.size());
      case cat::LoaiBuild::Chuong:
        return id >= 0 && id < static_cast<int>(c_.vn.data.size());
      case cat::LoaiBuild::CayLauNam:
        return id >= 0 && id < static_cast<int>(c_.cln.data.size());
    }
    return false;
  }

  void shop() {
    const std::string f = "shop.json";
    const auto& s = c_.shop;
    if (s.nameENG.size() < 3)
      add(f, "", "nameENG", "needs the tabs 0 (build), 1 and 2 (decorations)");
    values(f, s, &cat::ShopTables::nameENG);
    if (s.itemBuild.empty()) add(f, "", "ItemBuild", "the build panel has no offer rows");
    // Three separate records of what was used: seenRows for the Unique fields, stt for the
    // positions and offers for the pairs of catalog and row.
    Seen seenRows;
    std::set<int> stt;
    std::set<std::pair<int, int>> offers;
    for (size_t i = 0; i < s.itemBuild.size(); ++i) {
      const auto& b = s.itemBuild[i];
      std::string w = rowOf("ItemBuild", i);
      fields(f, w, "", b, seenRows);
      // Positions run 0 to the last row, each used once: rows may be added with the content.
      const int last = static_cast<int>(s.itemBuild.size()) - 1;
      // Rows without a repeat, all within 0 to last, leave no gap: three rows must hold 0, 1 and 2
      // in some order. An out-of-range position is not entered, so it is reported only once.
      if (b.STT < 0 || b.STT > last)
        add(f, w, "STT", "must be 0 to " + str(last) + " (is " + str(b.STT) + ")");
      else if (!stt.insert(b.STT).second)
        add(f, w, "STT", "position " + str(b.STT) + " used twice");
      // A pair goes into offers only if its row exists, so the tutorial's test below cannot be met
      // by an offer of something missing.
      if (!buildRowExists(b.loai, b.id))
        add(f, w, "id", "no row " + str(b.id) + " in catalog " + str(int(b.loai)));
      else if (!offers.insert({int(b.loai), b.id}).second)
        add(f, w, "id", "offered twice");
    }
    // The tutorial buys these four.
    const std::pair<int, int> needed[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}};
    // Entry k describes pair k of needed, so both arrays must be kept in step. A pair is the
    // catalog's number and the row in it.
    const char* names[] = {"the crop plot", "the house", "the feed mill", "the chicken pen"};
    for (int k = 0; k < 4; ++k)
      if (!offers.count(needed[k]))
        add(f, "", "ItemBuild",
            std::string("no offer row for ") + names[k] + " (the tutorial buys it)");
    if (s.shopNongSan.size() != 19)
      add(f, "", "ShopNongSan",
          "the produce shop has 19 entries (has " + str(int(s.shopNongSan.size())) + ")");
    for (size_t i = 0; i < s.shopNongSan.size(); ++i) {
      const auto& e = s.shopNongSan[i];
      std::string w = rowOf("ShopNongSan", i);
      // The position fixes the content: entries 0 to 11 are crops 0 to 11 and entries 12 to 18 are
      // fruits 0 to 6, so entry 14 must show fruit 2. That makes the 19 entries demanded above.
      bool crop = i <= 11;
      int id = crop ? static_cast<int>(i) : static_cast<int>(i) - 12;
      if (e.index != static_cast<int>(i)) add(f, w, "index", "must be " + str(int(i)));
      if (e.nongSan != crop)
        add(f, w, "nongSan", crop ? "entries 0 to 11 are crops" : "entries 12 to 18 are fruits");
      // The row is looked up only once the id is the expected one, so each entry gets one message
      // about its id.
      if (e.id != id)
        add(f, w, "id", "entry " + str(int(i)) + " shows " + (crop ? "crop " : "fruit ") + str(id));
      else if (!inRange(crop ? Loai::nongsan : Loai::cayanqua, id))
        add(f, w, "id", std::string("no ") + (crop ? "crop " : "fruit ") + str(id));
    }
    for (size_t i = 0; i < s.shopBank.size(); ++i)
      fields(f, rowOf("ShopBank", i), "", s.shopBank[i]);
  }

  void assets() {
    const std::string f = "itemassets.json";
    const auto& a = c_.assets;
    for (size_t i = 0; i < a.arrItem.size(); ++i) fields(f, rowOf("arrItem", i), "", a.arrItem[i]);
    values(f, a, &ItemAssets::arrIcon);
    values(f, a, &ItemAssets::arrIconFrame);
    bool us = false;
    for (size_t i = 0; i < a.arrFlag.size(); ++i) {
      fields(f, rowOf("arrFlag", i), "", a.arrFlag[i]);
      const auto& n = a.arrFlag[i].name;
      // The four spellings make the test independent of case; any one such row is enough.
      if (n == "us" || n == "US" || n == "uS" || n == "Us") us = true;
    }
    if (!us) add(f, "", "arrFlag", "no \"us\" flag (the fallback of every flag look-up)");
    for (const auto* pool : {&a.arrPlayerVirtualBase, &a.arrPlayerVirtualAnother}) {
      // The pools have the same type, so the address tells which name belongs in the message.
      const char* table =
          pool == &a.arrPlayerVirtualBase ? "arrPlayerVirtualBase" : "arrPlayerVirtualAnother";
      if (pool->empty()) add(f, "", table, "a pool of made-up players cannot be empty");
      for (size_t i = 0; i < pool->size(); ++i) fields(f, rowOf(table, i), "", (*pool)[i]);
    }
  }

  void tips() {
    const std::string f = "loading.json";
    if (c_.mangTIP.empty()) add(f, "", "mangTIP", "the loading screen needs at least one tip");
    values(f, cat::kLoadingFile, c_, &Catalog::mangTIP);
  }

  // The first play-through follows a fixed script; walk it with the catalog's numbers.
  void tutorial() {
    const std::string fm = "missions.json", fc = "congtrinh.json";
    const auto& L = c_.missions.listNV;
    // The walk below reads these rows by number, so it can only run when they exist. Having fewer
    // rows is a problem that the checks of those tables have already added.
    if (c_.ns.data.empty() || c_.ct.data.size() < 3 || c_.vn.data.empty())
      return;  // reported elsewhere
    struct Goal {
      const char* kind;
      const char* target;
      int id;
      const char* what;
    };
    // An id of -1 means that any id will do, as for the land parcel. The order matters: goal n is
    // compared with mission n.
    const Goal goals[4] = {{"nvxaydung", "congtrinh", 0, "build the crop plot"},
                           {"nvmorongdat", "modat", -1, "open one land parcel"},
                           {"nvthuhoach", "nongsan", 0, "harvest crop 0"},
                           {"nvxaydung", "congtrinh", 1, "build the house"}};
    if (L.size() < 4) {
      add(fm, "", "listNV", "missions 0 to 3 are the tutorial's first goals");
      // The sums below read missions 0 to 3, so nothing further can be tested without them.
      return;
    }
    const auto& crop0 = c_.ns.data[0];
    for (int n = 0; n < 4; ++n) {
      const auto& m = L[n];
      std::string w = rowOf(n);
      // loainv is a std::string, so this compares the text and not the pointers.
      if (m.loainv != goals[n].kind || m.loai != goals[n].target ||
          (goals[n].id >= 0 && m.id != goals[n].id))
        add(fm, w, "loainv",
            std::string("the tutorial's goal ") + str(n) + " is to " + goals[n].what);
      if (m.capmo > 1) add(fm, w, "capmo", "a tutorial goal must be open at level 1");
      // The player harvests the tutorial plot once, so mission 2 may ask for no more than one
      // yield of crop 0; the others may ask for 1.
      int reachable =
          n == 2 ? crop0.sanluong : 1;  // one harvest of a level-1 plot, one of each building
      if (m.soluong > reachable)
        add(fm, w, "soluong", "the tutorial reaches " + str(reachable) + ", not " + str(m.soluong));
    }
    // Experience: 5 for confirming the plot and one harvest come before the missions; the level
    // (requirement 30) must be completed by mission 3's reward and not before.
    int exp = 5 + crop0.exp;
    for (int n = 0; n < 4; ++n) {
      // exp is a running total. If the harvest gives 2, it starts at 7; rewards of 5, 5 and 5
      // bring 12, 17 and 22, and mission 3 must then give at least 8 to reach 30.
      exp += L[n].exp;
      if (n < 3 && exp >= 30)
        add(fm, rowOf(n), "exp",
            "the tutorial's level-up must come with mission 3, but mission " + str(n) +
                " already completes level 1 (" + str(exp) + " of 30)");
      if (n == 3 && exp < 30)
        add(fm, rowOf(3), "exp",
            "the tutorial's four missions leave a new player at " + str(exp) +
                " of 30 experience: level 2 is not reached at step 24");
    }
    // Money, coins and workers of a new player along the script.
    const auto& plot = c_.ct.data[0];
    const auto& house = c_.ct.data[1];
    const auto& mill = c_.ct.data[2];
    const auto& pen = c_.vn.data[0];
    // What a new player starts with, written here as numbers: if the game's starting amounts
    // change, these must follow. The steps below have to stay in the order of the script, because
    // each one spends from the same sums.
    int usd = 800, coin = 25, workers = 10, level = 1;
    auto buy = [&](const std::string& file, const std::string& w, int price, int needWorkers,
                   int capmo, const char* what) {
      // level and the sums are captured by reference, so each purchase is tested against the state
      // at that step.
      if (usd < price)
        add(file, w, "giamuausd",
            std::string("the tutorial cannot pay for ") + what + " (" + str(usd) + " money left)");
      if (workers < needWorkers)
        add(file, w, "congnhan", std::string("the tutorial has too few workers for ") + what);
      if (capmo > level)
        add(file, w, "capmo", std::string("the tutorial buys ") + what + " at level " + str(level));
      // The price is taken off even after a problem, so the walk goes on and later steps are
      // judged by the full cost; the money may then be negative.
      usd -= price;
      workers -= needWorkers;
    };
    buy(fc, rowOf(0), plot.giamuausd, plot.congnhan, plot.capmo, "the crop plot");
    usd -= 100;  // first land parcel
    if (crop0.capmo > 1)
      add("nongsan.json", rowOf(0), "capmo", "the tutorial plants crop 0 at level 1");
    if (usd < crop0.giamua)
      add("nongsan.json", rowOf(0), "giamua", "the tutorial cannot pay for the seed");
    usd -= crop0.giamua;
    // Counts each started block of 60 and adds one: a time of 60 costs 2 coins, 61 costs 3, and
    // 120 still costs 3.
    int skip = (crop0.time - 1) / 60 + 2;
    if (coin < skip)
      add("nongsan.json", rowOf(0), "time",
          "the tutorial's instant finish costs more coins than a new player has");
    coin -= skip;
    // The house is bought with no demand for workers and brings 8 more. They must be added before
    // the pen and the mill, which draw on them.
    buy(fc, rowOf(1), house.giamuausd, 0, house.capmo, "the house");
    workers += 8;
    // The rewards are added only now, so they cannot help to pay for the plot, the land, the seed
    // or the house.
    for (int n = 0; n < 4; ++n) {
      usd += L[n].usd;
      coin += L[n].coin;
    }
    // From here buy() accepts things that unlock at level 2. Set any earlier, it would let the
    // house pass at a level the player has not reached.
    level = 2;
    usd += 200;
    coin += 5;
    buy("vatnuoi.json", rowOf(0), pen.giamuausd, pen.congnhan, pen.capmo, "the chicken pen");
    buy(fc, rowOf(2), mill.giamuausd, mill.congnhan, mill.capmo, "the feed mill");
    // Goods at step 37: the starter seeds and the harvest, the gift of 10 chicken feed less one
    // feeding. Orders on the board meanwhile are filled to their exact amounts, so they must not
    // ask for these.
    std::map<std::pair<int, int>, int> held;
    // The keys are category and id: {0, 0} is crop 0, and category 3 is the factory goods.
    held[{0, 0}] = 5 + crop0.sanluong;
    held[{3, cat::kFeedBase}] = 10 - 5;
    std::set<std::pair<int, int>> needed = {{3, cat::kFeedBase}};
    // The dialog's first product button may be either of the first two products: both must work.
    for (size_t k = 0; k < std::min<size_t>(2, mill.vp.size()); ++k) {
      const auto& vp = mill.vp[k];
      std::string p = "vp[" + std::to_string(k) + "].";
      // level is 2 by now, so a product of level 3 is reported.
      if (vp.capmo > level)
        add(fc, rowOf(2), p + "capmo", "the tutorial makes this product at level 2");
      for (size_t n = 0; n < vp.nl.size(); ++n) {
        const auto& ing = vp.nl[n];
        std::string q = p + "nl[" + std::to_string(n) + "].";
        if (ing.loai == LoaiNL::tien) {
          // Nothing is taken off for either product: they are alternatives, and each is tested
          // against the same stock.
          if (usd < ing.sl)
            add(fc, rowOf(2), q + "sl", "the tutorial has " + str(usd) + " money for this product");
          continue;
        }
        // The ingredient's category serves as the key for held and is later compared with the
        // category of an order's goods, so both enums must number the goods alike.
        std::pair<int, int> g{int(ing.loai), ing.id};
        needed.insert(g);
        // A good the player never received is not in the map; operator[] then enters it with 0,
        // which fails for any positive amount.
        if (held[g] < ing.sl)
          add(fc, rowOf(2), q + "sl",
              "the tutorial has " + str(held[g]) + " of this ingredient at step 37");
      }
    }
    if (mill.vp.empty())
      add(fc, rowOf(2), "vp", "the tutorial makes a product of the feed mill at step 37");
    // Orders 0 and 2 are taken as shown in any case, and to them come all those that can be drawn
    // at level 1. The set removes repeats, so an order is reported once.
    std::set<int> onBoard = {0, 2};
    for (int k = 0; k < c_.manager.ordersDrawable(1); ++k) onBoard.insert(k);
    for (int k : onBoard) {
      // A missing order is reported by orders(); here it must only not be read.
      if (k >= static_cast<int>(c_.manager.mangDH.size())) continue;
      const auto& d = c_.manager.mangDH[k];
      // needed holds the feed and all the goods used by the two products, so one line asking for
      // any of them is a problem, whatever its amount.
      for (size_t i = 0; i < d.item.size(); ++i)
        if (needed.count({int(d.item[i].loai), d.item[i].idItem}))
          add("manager.json", rowOf("mangDH", k), "item[" + std::to_string(i) + "].idItem",
              "an order on the tutorial's board would reset a good the tutorial needs later");
    }
  }
};

}  // namespace

// Reads the names the content may refer to. A missing file adds a problem and the reading goes on,
// so one run lists all the missing files; the caller must look at problems before trusting the
// result to be complete.
ContentRefs readContentRefs(const std::string& assetDir, std::vector<std::string>& problems) {
  ContentRefs refs;
  if (auto ids = readIdList(assetDir + "/sprite-ids.txt"))
    refs.sprites.insert(ids->begin(), ids->end());
  else
    problems.push_back("sprite-ids.txt: missing");
  fs::path templates = fs::path(assetDir) / "templates";
  std::error_code ec;
  // The error_code forms keep a missing or unreadable folder from throwing: is_directory is then
  // false and no template list is made.
  if (fs::is_directory(templates, ec)) {
    std::set<std::string> ids;
    // An error while moving on sets ec, which ends the walk; the names found up to then are kept.
    for (auto it = fs::recursive_directory_iterator(templates, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file() || it->path().extension() != ".json") continue;
      fs::path rel = fs::relative(it->path(), templates, ec);
      // Cuts off ".json", so templates/a/b.json becomes the id "a/b". generic_string() writes
      // forward slashes on each platform, as the ids in the content do.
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
    // The table is created only for a file that was read, so a missing language is reported once
    // and not again for each key.
    parseLanguageText(*text, refs.languages[code]);
  }
  return refs;
}

namespace {

// The values of every field that holds a translation key, through nested lists.
template <class R, class Table>
void translationKeys(const R& rec, const Table& table, std::vector<std::string>& out) {
  ft::forEach(table, [&](const auto& f) {
    using F = std::decay_t<decltype(f)>;
    using M = typename F::Member;
    // Chosen at compile time for each field: a list of described records is entered with its own
    // field table, a list of plain values marked Key is taken whole, and a single Key field adds
    // its value. Other fields add nothing.
    if constexpr (ft::isList<M>) {
      using E = typename M::value_type;
      if constexpr (ft::Described<E>)
        for (const auto& e : f.of(rec)) translationKeys(e, ft::Fields<E>::table, out);
      else if constexpr (F::template has<cat::check::Key>)
        out.insert(out.end(), f.of(rec).begin(), f.of(rec).end());
    } else if constexpr (F::template has<cat::check::Key>) {
      out.push_back(f.of(rec));
    }
  });
}

}  // namespace

std::vector<std::string> contentTranslationKeys(const Catalog& c) {
  // Keys come in the order of the files and fields, as written and with repeats, so a caller that
  // wants a set has to make one.
  std::vector<std::string> k;
  cat::forEachFile(c, [&](const char*, const auto& part, const auto& table) {
    translationKeys(part, table, k);
  });
  return k;
}

std::vector<std::string> checkCatalog(const Catalog& c, const ContentRefs& refs) {
  std::vector<std::string> problems = Checker(c, refs).run();
  // checkReach adds its findings to the same list, after those of the Checker.
  checkReach(c, refs, problems);
  return problems;
}

// Returns the full list for a report and does not throw for problems in the list; an empty list
// means that no rule was broken.
std::vector<std::string> checkContent(const std::string& assetDir) {
  std::vector<std::string> problems;
  Catalog c = readCatalog(assetDir, problems);
  ContentRefs refs = readContentRefs(assetDir, problems);
  // Rules on rows only make sense once every table could be read.
  if (!problems.empty()) return problems;
  return checkCatalog(c, refs);
}

// Gives back a catalog only when it has passed all the checks, so the caller needs none of its
// own. Any problem becomes a ContentError instead.
Catalog loadCheckedCatalog(const std::string& assetDir) {
  std::vector<std::string> problems;
  Catalog c = readCatalog(assetDir, problems);
  ContentRefs refs = readContentRefs(assetDir, problems);
  // The rules run only after a clean read, as half-read tables would bring up problems that are
  // mere consequences.
  if (problems.empty()) problems = checkCatalog(c, refs);
  if (!problems.empty()) {
    // Quotes the first problem and counts the others: three problems give the first one and "and 2
    // more".
    std::string msg = "broken content: " + problems.front();
    if (problems.size() > 1)
      msg += " (and " + std::to_string(problems.size() - 1) + " more; run olvarin --check-content)";
    throw ContentError(msg);
  }
  return c;
}

}  // namespace olv
