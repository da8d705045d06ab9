/*
 * Turns the JSON content files into a Catalog and answers lookups in its tables. Each file is
 * parsed to a JSON object, then Reader walks the field table of the matching catalog part, going
 * from member() into record() for nested rows. Problems are collected as texts instead of stopping
 * the read, so one pass can report many; only loadCatalog() turns them into an exception. The
 * lookups return row indexes, so the order of rows in the files matters.
 */
#include "content/catalog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/random.h"
#include "content/catalog_fields.h"

namespace olv {

// Empty parts are left out: "a.json", "row 2", "price" and "missing" give "a.json: row 2: price:
// missing", and without row and field it is "a.json: missing".
std::string contentProblem(const std::string& file, const std::string& where,
                           const std::string& field, const std::string& what) {
  std::string m = file + ": ";
  if (!where.empty()) m += where + ": ";
  if (!field.empty()) m += field + ": ";
  return m + what;
}
namespace {

using json = nlohmann::json;

// Changes A to Z only. Other bytes, such as those of accented UTF-8 letters, stay as they are, so
// names that differ in the case of such letters do not match.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Reads one file by the record tables, recording each shape problem once with file, row and field.
// A field that is missing, of the wrong kind or out of range keeps its default.
class Reader {
 public:
  // Keeps a reference to the problem list, which must outlive the Reader.
  Reader(std::string file, std::vector<std::string>& problems)
      : file_(std::move(file)), problems_(problems) {}

  // A file's root object into `out` by `table`.
  template <class R, class Table>
  void file(const json& root, R& out, const Table& table) {
    ft::forEach(table, [&](const auto& f) { member(root, f.of(out), f, "", "", true); });
  }

  // Called again by member() for each nested object; path is the prefix put before the field names
  // in problem texts.
  template <class R>
  void record(const json& o, R& out, const std::string& where, const std::string& path) {
    ft::forEach(ft::Fields<R>::table,
                [&](const auto& f) { member(o, f.of(out), f, where, path, false); });
  }

 private:
  std::string file_;
  std::vector<std::string>& problems_;

  void problem(const std::string& where, const std::string& field, const std::string& what) {
    problems_.push_back(contentProblem(file_, where, field, what));
  }

  // Returns 0 after a problem. A number written as 1.0 is a float to the parser and is refused
  // too.
  int integer(const json* v, const std::string& where, const std::string& field) {
    if (!v) {
      problem(where, field, "missing");
      return 0;
    }
    if (!v->is_number_integer()) {
      problem(where, field, "must be a whole number");
      return 0;
    }
    // Unsigned values are compared apart, because a huge one read as int64_t would wrap:
    // 18446744073709551615 would become -1 and pass the range test.
    const bool fits = v->is_number_unsigned()
                          ? v->get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                          : v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX;
    if (!fits) {
      problem(where, field, "out of range");
      return 0;
    }
    return static_cast<int>(v->get<int64_t>());
  }

  std::string text(const json* v, const std::string& where, const std::string& field) {
    if (!v) {
      problem(where, field, "missing");
      return {};
    }
    if (!v->is_string()) {
      problem(where, field, "must be a text");
      return {};
    }
    return v->get<std::string>();
  }

  bool boolean(const json* v, const std::string& where, const std::string& field) {
    if (!v) {
      problem(where, field, "missing");
      return false;
    }
    if (!v->is_boolean()) {
      problem(where, field, "must be true or false");
      return false;
    }
    return v->get<bool>();
  }

  // The list `v`, or nullptr (with a problem) when it is missing or not a list.
  const json* list(const json* v, const std::string& where, const std::string& field) {
    if (!v) {
      problem(where, field, "missing");
      return nullptr;
    }
    if (!v->is_array()) {
      problem(where, field, "must be a list");
      return nullptr;
    }
    return v;
  }

  template <class M, class F>
  void value(const json* v, M& out, const F& f, const std::string& where,
             const std::string& field) {
    if constexpr (ft::isWhole<M>) {
      const int n = integer(v, where, field);
      if constexpr (F::template has<cat::check::OneOf>) {
        // Both bounds are allowed values: with lo 0 and hi 3, 3 is accepted and 4 is reported.
        const auto& e = f.template get<cat::check::OneOf>();
        if (n < e.lo || n > e.hi)
          problem(where, field,
                  "must be " + std::to_string(e.lo) + " to " + std::to_string(e.hi) + " (" +
                      e.names + ")");
      }
      // Stored even after a range problem, so a caller must look at the problem list before using
      // the catalog.
      out = static_cast<M>(n);
    } else if constexpr (std::is_same_v<M, bool>) {
      out = boolean(v, where, field);
    } else {
      // A field of any other type stops the build here instead of being skipped when the file is
      // read.
      static_assert(ft::isText<M>, "content fields are whole numbers, true/false, texts or lists");
      out = text(v, where, field);
    }
  }

  // One member of `o`. A list at a file's root is a table: its rows are named "<list> row N" (or
  // "row N"), a row that is not an object is read as an empty one so that each of its fields is
  // reported, and a row of plain values is its "value". A list inside a row is named by its path
  // ("vp[2].nl[0]") and leaves out what is not an object.
  template <class M, class F>
  void member(const json& o, M& out, const F& f, const std::string& where, const std::string& path,
              bool root) {
    const std::string name(f.name);
    auto it = o.find(name);
    // A missing member goes on as nullptr, so the reader of its type reports it. Keys of the file
    // that no table names are never looked at.
    const json* v = it == o.end() ? nullptr : &*it;
    if constexpr (!ft::isList<M>) {
      value(v, out, f, where, path + name);
    } else {
      using E = typename M::value_type;
      const json* items = list(v, where, path + name);
      if (!items) return;
      for (size_t k = 0; k < items->size(); ++k) {
        const json& x = (*items)[k];
        // For a root list "vp", item 2 gets the row "vp row 2" and an empty path. Its inner list
        // "nl" then gives the path "nl[0]", so a missing id reads "vp row 2: nl[0].id: missing".
        const std::string row = !root ? where
                                      : (F::template has<cat::check::PlainRows> ? "" : name + " ") +
                                            "row " + std::to_string(k);
        const std::string at = root ? "" : path + name + "[" + std::to_string(k) + "]";
        E e{};
        if constexpr (ft::Described<E>) {
          // Static, so the choice below is between two existing objects and no row is copied.
          static const json kNoFields = json::object();
          if (!x.is_object()) {
            problem(row, at, "must be an object");
            // A nested item is dropped, but a root row is kept even when broken: the rows after it
            // keep their index, which the lookups hand out.
            if (!root) continue;
          }
          record(x.is_object() ? x : kNoFields, e, row, root ? "" : at + ".");
        } else {
          value(&x, e, f, row, root ? "value" : at);
        }
        out.push_back(std::move(e));
      }
    }
  }
};

// A file's text as a JSON object; nullopt (with a problem) when it is not one.
std::optional<json> parseFile(const std::string& file, const std::string& text,
                              std::vector<std::string>& problems) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::exception& e) {  // syntax, numbers out of range, ...
    std::string what = e.what();
    // The library's messages begin with a tag in square brackets; the text after the first "] " is
    // the part worth showing.
    auto pos = what.find("] ");
    if (pos != std::string::npos) what = what.substr(pos + 2);
    problems.push_back(file + ": not valid JSON: " + what);
    return std::nullopt;
  }
  // Valid JSON such as a bare list or number is refused, since the field tables describe named
  // members.
  if (!j.is_object()) {
    problems.push_back(file + ": must be a JSON object");
    return std::nullopt;
  }
  return j;
}

// Reads <assetDir>/content/<file> as a JSON object; nullopt (with a problem) when it cannot be.
std::optional<json> readFile(const std::string& assetDir, const std::string& file,
                             std::vector<std::string>& problems) {
  std::ifstream in(assetDir + "/content/" + file, std::ios::binary);
  if (!in) {
    problems.push_back(file + ": missing (looked in " + assetDir + "/content)");
    return std::nullopt;
  }
  std::stringstream ss;
  // An empty file gives an empty text, which parseFile() reports as invalid JSON.
  ss << in.rdbuf();
  return parseFile(file, ss.str(), problems);
}

}  // namespace

namespace cat {

// Compares whole names without regard to case; the first match wins and -1 means none.
int DataNongSan::mmmIDNongSan(const std::string& product) const {
  std::string want = lower(product);
  for (size_t i = 0; i < data.size(); ++i)
    if (lower(data[i].product) == want) return static_cast<int>(i);
  return -1;
}

// Matches part of a name, unlike mmmIDNongSan(): "apple" finds "Apple Tree". The first row that
// contains the text wins, so row order decides between similar names.
int DataCayLauNam::mmmIDCayLauNam(const std::string& product) const {
  std::string want = lower(product);
  for (size_t i = 0; i < data.size(); ++i)
    if (lower(data[i].product).find(want) != std::string::npos) return static_cast<int>(i);
  return -1;
}

// Searches the products of every building but returns the index of the building that holds the
// match, not the product's place in vp.
int DataCongTrinh::mmmIDCongtrinh(const std::string& mNamePro) const {
  std::string want = lower(mNamePro);
  for (size_t i = 0; i < data.size(); ++i)
    for (const auto& vp : data[i].vp)
      if (lower(vp.namevp) == want) return static_cast<int>(i);
  return -1;
}

int ManagerTables::ordersDrawable(int level) const {
  // From level 29 on the answer is fixed and CapDoDH is not read. Below that, a negative level or
  // one past the end of the list gives 0.
  if (level >= 29) return 77;
  if (level < 0 || static_cast<size_t>(level) >= CapDoDH.size()) return 0;
  return CapDoDH[static_cast<size_t>(level)];
}

}  // namespace cat

std::optional<std::string> ItemAssets::mmmItemIcon(int kind) const {
  for (const auto& u : arrItem)
    if (u.mItems == kind) return u.mIcon;
  return std::nullopt;
}

std::optional<std::string> ItemAssets::mmmArrFlagGet(const std::string& code) const {
  auto find = [&](const std::string& c) -> std::optional<std::string> {
    std::string want = lower(c);
    for (const auto& f : arrFlag)
      if (lower(f.name) == want) return f.sprite;
    return std::nullopt;
  };
  if (auto f = find(code)) return f;
  // An unknown code falls back to the "us" flag; the result is empty only if that one is absent
  // too.
  return find("us");
}

int ItemAssets::mmmIDFlagDefault(const std::string& regionCode) const {
  // Only the wanted code is converted, so "us" matches a row stored as "US" but not one stored as
  // "us". Without a match the index is 0, even for an empty list.
  std::string want = upper(regionCode);
  for (size_t i = 0; i < arrFlag.size(); ++i)
    if (arrFlag[i].name == want) return static_cast<int>(i);
  return 0;
}

cat::PlayerVirtual ItemAssets::arrPlayerVirtualGet(base::Random& random) const {
  const auto& pool = random.range(0, 3) == 0 ? arrPlayerVirtualBase : arrPlayerVirtualAnother;
  // An empty pool gives a default player without trying the other pool, and keeps the index below
  // from being drawn out of nothing.
  if (pool.empty()) return {};
  // Relies on range() leaving out its upper bound, since the size itself would be past the last
  // entry.
  return pool[static_cast<size_t>(random.range(0, static_cast<int>(pool.size())))];
}

// A file that cannot be read leaves its part of the catalog at the defaults and the loop goes on
// with the next one.
Catalog readCatalog(const std::string& assetDir, std::vector<std::string>& problems) {
  Catalog c;
  cat::forEachFile(c, [&](const char* file, auto& part, const auto& table) {
    if (auto j = readFile(assetDir, file, problems)) Reader(file, problems).file(*j, part, table);
  });
  return c;
}

// Does the same from texts held in memory, keyed by file name; texts under other names are
// ignored.
Catalog readCatalogTexts(const std::map<std::string, std::string>& texts,
                         std::vector<std::string>& problems) {
  Catalog c;
  cat::forEachFile(c, [&](const char* file, auto& part, const auto& table) {
    auto it = texts.find(file);
    if (it == texts.end()) {
      problems.push_back(std::string(file) + ": missing");
      return;
    }
    if (auto j = parseFile(file, it->second, problems))
      Reader(file, problems).file(*j, part, table);
  });
  return c;
}

Catalog loadCatalog(const std::string& assetDir) {
  std::vector<std::string> problems;
  Catalog c = readCatalog(assetDir, problems);
  // Only the first problem reaches the exception. A catalog with any problem is never returned
  // from here; use readCatalog() to get the full list.
  if (!problems.empty()) throw ContentError(problems.front());
  return c;
}

}  // namespace olv
