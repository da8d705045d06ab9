/*
 * Turns the JSON files under the content folder into one Catalog and answers lookups on its
 * tables. readCatalog opens each file with readFile, wraps it in a Reader and passes both to the
 * read function for that file, which fills its part of the Catalog. Shape problems do not stop the
 * reading: they gather in one shared list while zero, false or empty text stands in for the bad
 * value. loadCatalog is the strict entry and throws if that list holds anything. Row positions
 * serve as ids in several lookups, so the readers keep table rows in file order.
 */
#include "world/catalog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/random.h"

namespace olv {
namespace {

using json = nlohmann::json;

// Changes ASCII letters only, whatever the locale; other bytes, such as those of UTF-8 accents,
// stay as they are.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The counterpart of lower, with the same ASCII limit.
std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Reads fields of one file, recording each shape problem once with file, row and field.
class Reader {
 public:
  // Keeps a reference to the caller's list, which must outlive the Reader.
  Reader(std::string file, std::vector<std::string>& problems)
      : file_(std::move(file)), problems_(problems) {}

  // Joins the parts that are not empty. In congtrinh.json, where "row 3" and field
  // "vp[0].nl[1].id" give "congtrinh.json: row 3: vp[0].nl[1].id: missing".
  void problem(const std::string& where, const std::string& field, const std::string& what) {
    std::string msg = file_ + ": ";
    if (!where.empty()) msg += where + ": ";
    if (!field.empty()) msg += field + ": ";
    problems_.push_back(msg + what);
  }

  // Returns 0 after any problem, so a caller cannot tell a bad value from a real 0 except through
  // the problem list. path is the prefix of a nested element, such as "vp[0].", and is empty for a
  // field of the row itself.
  int integer(const json& o, const std::string& where, const std::string& path, const char* field) {
    auto it = o.find(field);
    if (it == o.end()) {
      problem(where, path + field, "missing");
      return 0;
    }
    // A number written with a fraction is refused even when it is whole: 5 passes, 5.0 does not.
    if (!it->is_number_integer()) {
      problem(where, path + field, "must be a whole number");
      return 0;
    }
    // Large unsigned values are caught before the conversion to int64_t, where
    // 18446744073709551615 would turn into -1 and pass the range check below.
    const bool huge = it->is_number_unsigned() && it->get<uint64_t>() > INT32_MAX;
    auto v = huge ? int64_t{0} : it->get<int64_t>();
    if (huge || v < INT32_MIN || v > INT32_MAX) {
      problem(where, path + field, "out of range");
      return 0;
    }
    return static_cast<int>(v);
  }

  // Gives an empty text after a problem. An empty text in the file is accepted without one.
  std::string text(const json& o, const std::string& where, const std::string& path,
                   const char* field) {
    auto it = o.find(field);
    if (it == o.end()) {
      problem(where, path + field, "missing");
      return {};
    }
    if (!it->is_string()) {
      problem(where, path + field, "must be a text");
      return {};
    }
    return it->get<std::string>();
  }

  // Takes only JSON true and false; 0, 1 and "true" are reported and read as false.
  bool boolean(const json& o, const std::string& where, const std::string& path,
               const char* field) {
    auto it = o.find(field);
    if (it == o.end()) {
      problem(where, path + field, "missing");
      return false;
    }
    if (!it->is_boolean()) {
      problem(where, path + field, "must be true or false");
      return false;
    }
    return it->get<bool>();
  }

  // The list under `field`, or nullptr (with a problem) when it is missing or not a list.
  const json* list(const json& o, const std::string& where, const std::string& path,
                   const char* field) {
    auto it = o.find(field);
    if (it == o.end()) {
      problem(where, path + field, "missing");
      return nullptr;
    }
    if (!it->is_array()) {
      problem(where, path + field, "must be a list");
      return nullptr;
    }
    // Points into the caller's JSON, so it is valid only while that document lives unchanged.
    return &*it;
  }

  // Calls fn(element, "field[k].") for every element of the list `field` that is an object;
  // other elements are reported.
  template <typename F>
  void objects(const json& o, const std::string& where, const std::string& path, const char* field,
               F&& fn) {
    // list has already reported a missing or wrong field, so there is nothing more to say here.
    const json* items = list(o, where, path, field);
    if (!items) return;
    for (size_t k = 0; k < items->size(); ++k) {
      // Ends with a dot so that fn can put a field name straight after it. Nested calls pass it on
      // as their path, which is how "vp[0]." grows into "vp[0].nl[1].".
      const std::string p = path + field + "[" + std::to_string(k) + "].";
      const json& x = (*items)[k];
      if (!x.is_object()) {
        // Drops the trailing dot, as the problem is with the element itself. The element is
        // skipped, so those after it move up in the caller's list, unlike in rows.
        problem(where, p.substr(0, p.size() - 1), "must be an object");
        continue;
      }
      fn(x, p);
    }
  }

  // Rows of a table: each must be an object; `fn(row, where)` reads one.
  template <class Fn>
  void rows(const json& root, const char* table, bool named, Fn fn) {
    // Tables sit at the root of the file, so there is no row or path to name yet.
    const json* arr = list(root, "", "", table);
    if (!arr) return;
    for (size_t i = 0; i < arr->size(); ++i) {
      // Rows count from 0. Files with several tables pass named, giving "mangDH row 2" instead of
      // "row 2".
      std::string where =
          (named ? std::string(table) + " " : std::string()) + "row " + std::to_string(i);
      const json& row = (*arr)[i];
      if (!row.is_object()) {
        problem(where, "", "must be an object");
        // fn still runs, on an empty object, so the table gets a filler row and later rows keep
        // their index. Each field that fn looks for is then reported as missing too.
        fn(json::object(), where, false);
        continue;
      }
      fn(row, where, true);
    }
  }

  // A list of texts under `field` of the file's root.
  std::vector<std::string> texts(const json& root, const char* table) {
    // A missing table gives an empty list, with the problem recorded by list.
    std::vector<std::string> out;
    const json* arr = list(root, "", "", table);
    if (!arr) return out;
    for (size_t i = 0; i < arr->size(); ++i) {
      const json& v = (*arr)[i];
      if (!v.is_string()) {
        problem(std::string(table) + " row " + std::to_string(i), "value", "must be a text");
        // An empty text holds the place, so the texts after it keep their index.
        out.emplace_back();
      } else {
        out.push_back(v.get<std::string>());
      }
    }
    return out;
  }

 private:
  std::string file_;
  // Shared by the Readers of all files in one readCatalog run, so its order is the order of
  // discovery.
  std::vector<std::string>& problems_;
};

// Reads <assetDir>/content/<file> as a JSON object; nullopt (with a problem) when it cannot be.
std::optional<json> readFile(const std::string& assetDir, const std::string& file,
                             std::vector<std::string>& problems) {
  // Binary mode hands the bytes to the parser without line-end translation.
  std::ifstream in(assetDir + "/content/" + file, std::ios::binary);
  if (!in) {
    problems.push_back(file + ": missing (looked in " + assetDir + "/content)");
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  json j;
  try {
    // An empty file fails here as well, since it holds no JSON value.
    j = json::parse(ss.str());
  } catch (const json::exception& e) {  // syntax, numbers out of range, ...
    std::string what = e.what();
    // The library starts its messages with a tag such as "[json.exception.parse_error.101] "; the
    // text after it is what a content author needs.
    auto pos = what.find("] ");
    if (pos != std::string::npos) what = what.substr(pos + 2);
    problems.push_back(file + ": not valid JSON: " + what);
    return std::nullopt;
  }
  // The Reader looks fields up by name from the root, so a list or a bare value at the top is
  // refused here.
  if (!j.is_object()) {
    problems.push_back(file + ": must be a JSON object");
    return std::nullopt;
  }
  return j;
}

// Row i of the file becomes data[i], and that index is what mmmIDNongSan returns. Keep every row,
// even a faulty one, or the ids shift.
void readCrops(const json& root, Reader& r, cat::DataNongSan& out) {
  r.rows(root, "data", false, [&](const json& o, const std::string& w, bool) {
    cat::NongSan n;
    n.name = r.text(o, w, "", "name");
    n.product = r.text(o, w, "", "product");
    n.time = r.integer(o, w, "", "time");
    n.capmo = r.integer(o, w, "", "capmo");
    n.giamua = r.integer(o, w, "", "giamua");
    n.giaban = r.integer(o, w, "", "giaban");
    n.exp = r.integer(o, w, "", "exp");
    n.sanluong = r.integer(o, w, "", "sanluong");
    n.gd1 = r.text(o, w, "", "gd1");
    n.gd2 = r.text(o, w, "", "gd2");
    n.gd3 = r.text(o, w, "", "gd3");
    n.iconsanpham = r.text(o, w, "", "iconsanpham");
    n.iconShop = r.text(o, w, "", "iconShop");
    n.iconShopLock = r.text(o, w, "", "iconShopLock");
    n.HieuungThuHoach = r.text(o, w, "", "HieuungThuHoach");
    out.data.push_back(std::move(n));
  });
}

// Same scheme as readCrops: one entry for each row, with the index returned by mmmIDCayLauNam.
void readOrchards(const json& root, Reader& r, cat::DataCayLauNam& out) {
  r.rows(root, "data", false, [&](const json& o, const std::string& w, bool) {
    cat::CayLauNam c;
    c.name = r.text(o, w, "", "name");
    c.product = r.text(o, w, "", "product");
    c.time = r.integer(o, w, "", "time");
    c.timexay = r.integer(o, w, "", "timexay");
    c.capmo = r.integer(o, w, "", "capmo");
    c.congnhan = r.integer(o, w, "", "congnhan");
    c.giamua = r.integer(o, w, "", "giamua");
    c.giamuavuonusd = r.integer(o, w, "", "giamuavuonusd");
    c.giamuavuoncoin = r.integer(o, w, "", "giamuavuoncoin");
    c.giaban = r.integer(o, w, "", "giaban");
    c.exp = r.integer(o, w, "", "exp");
    c.sanluong = r.integer(o, w, "", "sanluong");
    c.slSpSilo = r.integer(o, w, "", "slSpSilo");
    c.slLaKho = r.integer(o, w, "", "slLaKho");
    c.gd1 = r.text(o, w, "", "gd1");
    c.gd2 = r.text(o, w, "", "gd2");
    c.gd3 = r.text(o, w, "", "gd3");
    c.iconsanpham = r.text(o, w, "", "iconsanpham");
    c.iconSilo = r.text(o, w, "", "iconSilo");
    c.iconshop = r.text(o, w, "", "iconshop");
    c.HieuungThuHoach = r.text(o, w, "", "HieuungThuHoach");
    c.vuon = r.text(o, w, "", "vuon");
    out.data.push_back(std::move(c));
  });
}

// Reads three levels: constructions, their vp entries, and the nl list of each entry. Each level
// is finished before it is moved into its parent.
void readConstructions(const json& root, Reader& r, cat::DataCongTrinh& out) {
  r.rows(root, "data", false, [&](const json& o, const std::string& w, bool) {
    cat::CongTrinh c;
    c.name = r.text(o, w, "", "name");
    c.capmo = r.integer(o, w, "", "capmo");
    c.timexay = r.integer(o, w, "", "timexay");
    c.giamuausd = r.integer(o, w, "", "giamuausd");
    c.giamuacoin = r.integer(o, w, "", "giamuacoin");
    c.congnhan = r.integer(o, w, "", "congnhan");
    c.iconshop = r.text(o, w, "", "iconshop");
    c.congtrinh = r.text(o, w, "", "congtrinh");
    // w still names the outer row while p tells where inside it the entry sits, so a problem at
    // any depth can be located.
    r.objects(o, w, "", "vp", [&](const json& v, const std::string& p) {
      cat::VatPham vp;
      vp.namevp = r.text(v, w, p, "namevp");
      vp.idvatpham = r.integer(v, w, p, "idvatpham");
      vp.capmo = r.integer(v, w, p, "capmo");
      vp.timesanxuat = r.integer(v, w, p, "timesanxuat");
      vp.giamua = r.integer(v, w, p, "giamua");
      vp.giaban = r.integer(v, w, p, "giaban");
      vp.sanluong = r.integer(v, w, p, "sanluong");
      vp.exp = r.integer(v, w, p, "exp");
      vp.iconOpen = r.text(v, w, p, "iconOpen");
      vp.iconLock = r.text(v, w, p, "iconLock");
      r.objects(v, w, p, "nl", [&](const json& x, const std::string& q) {
        cat::NguyenLieu ing;
        // A missing loai reads as 0 and passes the range check below; its own problem is already
        // recorded by then.
        int loai = r.integer(x, w, q, "loai");
        if (loai < 0 || loai > 4)
          r.problem(w, q + "loai", "must be 0 to 4 (nongsan, qua, spvatnuoi, spnhamay, tien)");
        ing.loai = static_cast<cat::LoaiNL>(loai);
        ing.id = r.integer(x, w, q, "id");
        ing.sl = r.integer(x, w, q, "sl");
        vp.nl.push_back(ing);
      });
      c.vp.push_back(std::move(vp));
    });
    out.data.push_back(std::move(c));
  });
}

// The table is flat: each row gives one entry and a faulty row leaves a filler in its place.
void readAnimals(const json& root, Reader& r, cat::DataVatNuoi& out) {
  r.rows(root, "data", false, [&](const json& o, const std::string& w, bool) {
    cat::VatNuoi v;
    v.name = r.text(o, w, "", "name");
    v.product = r.text(o, w, "", "product");
    v.nameThucan = r.text(o, w, "", "nameThucan");
    v.time = r.integer(o, w, "", "time");
    v.timexay = r.integer(o, w, "", "timexay");
    v.capmo = r.integer(o, w, "", "capmo");
    v.congnhan = r.integer(o, w, "", "congnhan");
    v.giamuausd = r.integer(o, w, "", "giamuausd");
    v.giamuacoin = r.integer(o, w, "", "giamuacoin");
    v.giaban = r.integer(o, w, "", "giaban");
    v.exp = r.integer(o, w, "", "exp");
    v.sanluong = r.integer(o, w, "", "sanluong");
    v.sanluongphan = r.integer(o, w, "", "sanluongphan");
    v.iconshop = r.text(o, w, "", "iconshop");
    v.iconsanpham = r.text(o, w, "", "iconsanpham");
    v.iconThucAn = r.text(o, w, "", "iconThucAn");
    v.iconThucanLock = r.text(o, w, "", "iconThucanLock");
    v.chuong = r.text(o, w, "", "chuong");
    v.hieuung = r.text(o, w, "", "hieuung");
    out.data.push_back(std::move(v));
  });
}

void readDecorations(const json& root, Reader& r, cat::DataTrangTri& out) {
  r.rows(root, "data", false, [&](const json& o, const std::string& w, bool) {
    cat::Trangtri t;
    t.name = r.text(o, w, "", "name");
    t.capmo = r.integer(o, w, "", "capmo");
    t.giamuausd = r.integer(o, w, "", "giamuausd");
    t.giamuacoin = r.integer(o, w, "", "giamuacoin");
    t.timexay = r.integer(o, w, "", "timexay");
    t.exp = r.integer(o, w, "", "exp");
    t.energy = r.integer(o, w, "", "energy");
    t.iconshop = r.text(o, w, "", "iconshop");
    t.trangtri = r.text(o, w, "", "trangtri");
    out.data.push_back(std::move(t));
  });
}

// Fills several tables from one file, which is why its rows are read with named set: "row 4" alone
// would not say which table is meant.
void readManager(const json& root, Reader& r, cat::ManagerTables& out) {
  out.mangSpNhaMay = r.texts(root, "mangSpNhaMay");
  r.rows(root, "mangTenSPNhaMay", true, [&](const json& o, const std::string& w, bool) {
    cat::tenSPNhaMAY t;
    t.eng = r.text(o, w, "", "eng");
    t.giaban = r.integer(o, w, "", "giaban");
    out.mangTenSPNhaMay.push_back(std::move(t));
  });
  // A list of bare numbers, which Reader has no method for, so the checks of integer are repeated
  // here.
  if (const json* arr = r.list(root, "", "", "CapDoDH")) {
    for (size_t i = 0; i < arr->size(); ++i) {
      const json& v = (*arr)[i];
      if (!v.is_number_integer()) {
        r.problem("CapDoDH row " + std::to_string(i), "value", "must be a whole number");
        // The 0 keeps the list aligned: ordersDrawable uses the level as index, so dropping an
        // entry would shift every level after it.
        out.CapDoDH.push_back(0);
      } else if ((v.is_number_unsigned() && v.get<uint64_t>() > INT32_MAX) ||
                 v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX) {
        r.problem("CapDoDH row " + std::to_string(i), "value", "out of range");
        out.CapDoDH.push_back(0);
      } else {
        // Both ends of the int range were checked above, so the conversion loses nothing.
        out.CapDoDH.push_back(v.get<int>());
      }
    }
  }
  r.rows(root, "mangDH", true, [&](const json& o, const std::string& w, bool) {
    cat::mangDonHang d;
    d.name = r.text(o, w, "", "name");
    d.usd = r.integer(o, w, "", "usd");
    d.coin = r.integer(o, w, "", "coin");
    d.exp = r.integer(o, w, "", "exp");
    r.objects(o, w, "", "item", [&](const json& x, const std::string& p) {
      cat::Item it;
      // Uses another enum than the loai in readConstructions, with a range of 0 to 3 instead of 0
      // to 4.
      int loai = r.integer(x, w, p, "loai");
      if (loai < 0 || loai > 3)
        r.problem(w, p + "loai", "must be 0 to 3 (nongsan, cayanqua, spvatnuoi, spnhamay)");
      it.loai = static_cast<cat::Loai>(loai);
      it.idItem = r.integer(x, w, p, "idItem");
      it.soluong = r.integer(x, w, p, "soluong");
      d.item.push_back(it);
    });
    out.mangDH.push_back(std::move(d));
  });
  // A row holds only its list of items. A row with an empty list is still added, so positions in
  // mangLVNew match the file.
  r.rows(root, "mangLVNew", true, [&](const json& o, const std::string& w, bool) {
    cat::mangLenLevel l;
    r.objects(o, w, "", "items", [&](const json& x, const std::string& p) {
      cat::ItemLv it;
      it.icon = r.text(x, w, p, "icon");
      it.soluong = r.integer(x, w, p, "soluong");
      l.items.push_back(std::move(it));
    });
    out.mangLVNew.push_back(std::move(l));
  });
}

// This file's table is called listNV, not data. The id field is read as content and is not checked
// against the row's position or for duplicates.
void readMissions(const json& root, Reader& r, cat::DataMission& out) {
  r.rows(root, "listNV", false, [&](const json& o, const std::string& w, bool) {
    cat::mangNhiemVu m;
    m.Name = r.text(o, w, "", "Name");
    m.detail = r.text(o, w, "", "detail");
    m.id = r.integer(o, w, "", "id");
    m.soluong = r.integer(o, w, "", "soluong");
    m.capmo = r.integer(o, w, "", "capmo");
    m.exp = r.integer(o, w, "", "exp");
    m.usd = r.integer(o, w, "", "usd");
    m.coin = r.integer(o, w, "", "coin");
    m.icon = r.text(o, w, "", "icon");
    m.loainv = r.text(o, w, "", "loainv");
    m.loai = r.text(o, w, "", "loai");
    out.listNV.push_back(std::move(m));
  });
}

// Elements that are not objects are reported and left out, so the result can be shorter than the
// list in the file.
std::vector<cat::RewardItem> readRewardItems(const json& o, const std::string& w, Reader& r,
                                             const char* field) {
  std::vector<cat::RewardItem> out;
  r.objects(o, w, "", field, [&](const json& x, const std::string& p) {
    cat::RewardItem it;
    it.mItems = r.integer(x, w, p, "mItems");
    it.mAmount = r.integer(x, w, p, "mAmount");
    out.push_back(it);
  });
  return out;
}

// mDay is taken as written; neither the order of the days nor gaps between them are checked.
void readDaily(const json& root, Reader& r, std::vector<cat::UIDailyReward>& out) {
  r.rows(root, "arrUIDailyReward", false, [&](const json& o, const std::string& w, bool) {
    cat::UIDailyReward d;
    d.mDay = r.integer(o, w, "", "mDay");
    d.arrItems = readRewardItems(o, w, r, "arrItems");
    out.push_back(std::move(d));
  });
}

void readShop(const json& root, Reader& r, cat::ShopTables& out) {
  out.nameENG = r.texts(root, "nameENG");
  r.rows(root, "ItemBuild", true, [&](const json& o, const std::string& w, bool) {
    cat::ItemBuild b;
    // As elsewhere, a missing value counts as 0 here and is reported by integer, not by the range
    // check.
    int loai = r.integer(o, w, "", "loai");
    if (loai < 0 || loai > 2) r.problem(w, "loai", "must be 0 to 2 (Congtrinh, Chuong, CayLauNam)");
    b.loai = static_cast<cat::LoaiBuild>(loai);
    b.id = r.integer(o, w, "", "id");
    b.STT = r.integer(o, w, "", "STT");
    out.itemBuild.push_back(b);
  });
  r.rows(root, "ShopNongSan", true, [&](const json& o, const std::string& w, bool) {
    cat::ShopNongSanEntry e;
    e.index = r.integer(o, w, "", "index");
    e.nongSan = r.boolean(o, w, "", "nongSan");
    e.id = r.integer(o, w, "", "id");
    out.shopNongSan.push_back(e);
  });
  r.rows(root, "ShopBank", true, [&](const json& o, const std::string& w, bool) {
    cat::ShopBankOffer b;
    b.usd = r.integer(o, w, "", "usd");
    b.coin = r.integer(o, w, "", "coin");
    out.shopBank.push_back(b);
  });
}

// The flag and name lists filled here are the ones the ItemAssets lookups below search.
void readAssets(const json& root, Reader& r, ItemAssets& out) {
  r.rows(root, "arrItem", true, [&](const json& o, const std::string& w, bool) {
    cat::ItemUser u;
    u.mItems = r.integer(o, w, "", "mItems");
    u.mIcon = r.text(o, w, "", "mIcon");
    out.arrItem.push_back(std::move(u));
  });
  out.arrIcon = r.texts(root, "arrIcon");
  out.arrIconFrame = r.texts(root, "arrIconFrame");
  r.rows(root, "arrFlag", true, [&](const json& o, const std::string& w, bool) {
    cat::Flag f;
    f.name = r.text(o, w, "", "name");
    f.sprite = r.text(o, w, "", "sprite");
    out.arrFlag.push_back(std::move(f));
  });
  out.arrPlayerName = r.texts(root, "arrPlayerName");
  // Two tables share one row shape, so a single lambda reads both, with the table name going into
  // the problem texts.
  auto pool = [&](const char* table, std::vector<cat::PlayerVirtual>& dst) {
    r.rows(root, table, true, [&](const json& o, const std::string& w, bool) {
      cat::PlayerVirtual p;
      p.mName = r.text(o, w, "", "mName");
      p.mIDFlag = r.integer(o, w, "", "mIDFlag");
      dst.push_back(std::move(p));
    });
  };
  pool("arrPlayerVirtualBase", out.arrPlayerVirtualBase);
  pool("arrPlayerVirtualAnother", out.arrPlayerVirtualAnother);
}

}  // namespace

namespace cat {

// Compares whole names, ignoring ASCII case. The first match wins when a product appears twice,
// and -1 means none.
int DataNongSan::mmmIDNongSan(const std::string& product) const {
  std::string want = lower(product);
  for (size_t i = 0; i < data.size(); ++i)
    if (lower(data[i].product) == want) return static_cast<int>(i);
  return -1;
}

// Looser than mmmIDNongSan: the wanted text only has to occur inside the row's product, so "apple"
// finds "Green Apple". The first such row wins, which makes the row order matter when one name
// contains another.
int DataCayLauNam::mmmIDCayLauNam(const std::string& product) const {
  std::string want = lower(product);
  for (size_t i = 0; i < data.size(); ++i)
    if (lower(data[i].product).find(want) != std::string::npos) return static_cast<int>(i);
  return -1;
}

// Takes the name of a vp entry but returns the index of the construction that lists it, not the
// entry's own position. The search goes row by row and stops at the first hit.
int DataCongTrinh::mmmIDCongtrinh(const std::string& mNamePro) const {
  std::string want = lower(mNamePro);
  for (size_t i = 0; i < data.size(); ++i)
    for (const auto& vp : data[i].vp)
      if (lower(vp.namevp) == want) return static_cast<int>(i);
  return -1;
}

int ManagerTables::ordersDrawable(int level) const {
  // From level 29 on the table is not consulted, whatever its length.
  if (level >= 29) return 77;
  // Covers a negative level and a table shorter than the level asked for; with 10 entries, level 9
  // is the last that reads the table and level 10 gives 0.
  if (level < 0 || static_cast<size_t>(level) >= CapDoDH.size()) return 0;
  return CapDoDH[static_cast<size_t>(level)];
}

}  // namespace cat

// The first entry of that kind wins. An empty result means no entry, which differs from an entry
// whose icon text is empty.
std::optional<std::string> ItemAssets::mmmItemIcon(int kind) const {
  for (const auto& u : arrItem)
    if (u.mItems == kind) return u.mIcon;
  return std::nullopt;
}

// Tries the code first, then "us", both ignoring ASCII case. The result is empty only when neither
// is in the table.
std::optional<std::string> ItemAssets::mmmArrFlagGet(const std::string& code) const {
  auto find = [&](const std::string& c) -> std::optional<std::string> {
    std::string want = lower(c);
    for (const auto& f : arrFlag)
      if (lower(f.name) == want) return f.sprite;
    return std::nullopt;
  };
  if (auto f = find(code)) return f;
  return find("us");
}

// Only the argument is raised to capitals, so a table name matches only if it is written in
// capitals: "vn" finds "VN". Returns an index into arrFlag, not a sprite.
int ItemAssets::mmmIDFlagDefault(const std::string& regionCode) const {
  std::string want = upper(regionCode);
  for (size_t i = 0; i < arrFlag.size(); ++i)
    if (arrFlag[i].name == want) return static_cast<int>(i);
  // No match gives index 0, the first flag. An empty table gives 0 too, so check it before using
  // the index.
  return 0;
}

// Two draws: the first picks the pool, the second the entry in it.
cat::PlayerVirtual ItemAssets::arrPlayerVirtualGet(host::Random& random) const {
  const auto& pool = random.range(0, 3) == 0 ? arrPlayerVirtualBase : arrPlayerVirtualAnother;
  // An empty pool gives a default entry and skips the second draw; the other pool is not tried.
  if (pool.empty()) return {};
  // Relies on range leaving out its upper bound, so that the size itself never comes up as an
  // index.
  return pool[static_cast<size_t>(random.range(0, static_cast<int>(pool.size())))];
}

Catalog readCatalog(const std::string& assetDir, std::vector<std::string>& problems) {
  Catalog c;
  auto with = [&](const char* file, auto fn) {
    // A file that cannot be read leaves its part of the Catalog empty, and the files after it are
    // still read.
    if (auto j = readFile(assetDir, file, problems)) {
      Reader r(file, problems);
      fn(*j, r);
    }
  };
  // The order of these calls sets the order of the problems, and so which one loadCatalog reports.
  with("nongsan.json", [&](const json& j, Reader& r) { readCrops(j, r, c.ns); });
  with("caylaunam.json", [&](const json& j, Reader& r) { readOrchards(j, r, c.cln); });
  with("congtrinh.json", [&](const json& j, Reader& r) { readConstructions(j, r, c.ct); });
  with("vatnuoi.json", [&](const json& j, Reader& r) { readAnimals(j, r, c.vn); });
  with("trangtri.json", [&](const json& j, Reader& r) { readDecorations(j, r, c.tt); });
  with("manager.json", [&](const json& j, Reader& r) { readManager(j, r, c.manager); });
  with("missions.json", [&](const json& j, Reader& r) { readMissions(j, r, c.missions); });
  with("daily.json", [&](const json& j, Reader& r) { readDaily(j, r, c.daily); });
  with("shop.json", [&](const json& j, Reader& r) { readShop(j, r, c.shop); });
  with("itemassets.json", [&](const json& j, Reader& r) { readAssets(j, r, c.assets); });
  // Needs just one list of texts, so it has no read function of its own.
  with("loading.json", [&](const json& j, Reader& r) { c.mangTIP = r.texts(j, "mangTIP"); });
  return c;
}

// Gives either a Catalog read without problems or a ContentError, never a partly read one.
Catalog loadCatalog(const std::string& assetDir) {
  std::vector<std::string> problems;
  Catalog c = readCatalog(assetDir, problems);
  // Carries only the first problem; call readCatalog to get the whole list.
  if (!problems.empty()) throw ContentError(problems.front());
  return c;
}

}  // namespace olv
