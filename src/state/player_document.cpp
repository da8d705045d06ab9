#include "state/player_document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/field_table.h"
#include "core/formats.h"
#include "state/game_data.h"

namespace olv {

using ojson = nlohmann::ordered_json;
using json = nlohmann::json;

}  // namespace olv

// The saved records, described once: member names in their saved order. The writer and the
// reader both walk these tables.
namespace olv::ft {

template <>
struct Fields<PlayerItem> {
  static constexpr auto table =
      std::tuple{field("mItems", &PlayerItem::mItems), field("mAmount", &PlayerItem::mAmount)};
};

template <>
struct Fields<DailyData> {
  static constexpr auto table =
      std::tuple{field("mDay", &DailyData::mDay), field("mDayGet", &DailyData::mDayGet),
                 field("mDayActive", &DailyData::mDayActive)};
};

template <>
struct Fields<OnlineGift> {
  static constexpr auto table = std::tuple{field("mTimeEnd", &OnlineGift::mTimeEnd)};
};

template <>
struct Fields<ItemNode> {
  static constexpr auto table =
      std::tuple{field("id", &ItemNode::id), field("mAmount", &ItemNode::mAmount)};
};

template <>
struct Fields<BaseItem> {
  static constexpr auto table = std::tuple{field("arrItemNode", &BaseItem::arrItemNode)};
};

template <>
struct Fields<NhamaySX> {
  static constexpr auto table =
      std::tuple{field("idVp", &NhamaySX::idVp), field("mAmount", &NhamaySX::mAmount),
                 field("mTimeEnd", &NhamaySX::mTimeEnd)};
};

template <>
struct Fields<BuildingID> {
  using R = BuildingID;
  static constexpr auto table = std::tuple{
      field("emBuildType", &R::emBuildType),
      field("mID", &R::mID),
      field("mIndex", &R::mIndex),
      field("mX", &R::mX),
      field("mY", &R::mY),
      field("isRotated", &R::isRotated),
      field("checkXayDung", &R::checkXayDung),
      field("mTimeXayDung", &R::mTimeXayDung),
      field("mLv", &R::mLv),
      field("mLvupgrade", &R::mLvupgrade),
      field("idCay", &R::idCay),
      field("timeTrong", &R::timeTrong),
      field("timeTrongXong", &R::timeTrongXong),
      field("isPhanbon", &R::isPhanbon),
      field("slosanxuat", &R::slosanxuat),
      field("arrNhamaySX", &R::arrNhamaySX),
      field("mNhamayHT", &R::mNhamayHT),
      field("usd", &R::usd),
  };
};

template <>
struct Fields<BuildingData> {
  static constexpr auto table = std::tuple{field("arrBuildingID", &BuildingData::arrBuildingID)};
};

template <>
struct Fields<StoredBuilding> {
  static constexpr auto table = std::tuple{field("storedAt", &StoredBuilding::storedAt),
                                           field("record", &StoredBuilding::record)};
};

template <>
struct Fields<StorageBoxList> {
  static constexpr auto table = std::tuple{field("arrStored", &StorageBoxList::arrStored)};
};

template <>
struct Fields<PlayerInfo> {
  using R = PlayerInfo;
  static constexpr auto table = std::tuple{
      field("mTimeSystem", &R::mTimeSystem),
      field("mTimeOnline", &R::mTimeOnline),
      field("isFirst", &R::isFirst),
      field("isAudio", &R::isAudio),
      field("isRated", &R::isRated),
      field("isNotifyRequest", &R::isNotifyRequest),
      field("isNotifyReady", &R::isNotifyReady),
      field("isTrackingIos", &R::isTrackingIos),
      field("isTrackingIosRequest", &R::isTrackingIosRequest),
      field("succhua", &R::succhua),
      field("succhuamax", &R::succhuamax),
      field("mLanguage", &R::mLanguage),
      field("arrItem", &R::arrItem),
      field("mDailyData", &R::mDailyData),
      field("mOnlineGift", &R::mOnlineGift),
      field("mTimeKho", &R::mTimeKho),
      field("mBuildingData", &R::mBuildingData),
      field("mBaseItemQua", &R::mBaseItemQua),
      field("mBaseItemNongSan", &R::mBaseItemNongSan),
      field("mBaseItemVatNuoi", &R::mBaseItemVatNuoi),
      field("mBaseItemNhamay", &R::mBaseItemNhamay),
  };
};

template <>
struct Fields<IDUserSaveServer> {
  using R = IDUserSaveServer;
  static constexpr auto table = std::tuple{
      field("isSysSuccess", &R::isSysSuccess),
      field("isGameConfig", &R::isGameConfig),
      field("mKeyUsing", &R::mKeyUsing),
      field("arrListIDServer", &R::arrListIDServer),
  };
};

}  // namespace olv::ft

namespace olv {
namespace {

constexpr int kLastCalendarDay = 100000;  // days since 1970

// Whether two values would be written as the same text: equal member by member, numbers bit for
// bit (0.0 and -0.0 are written differently).
template <class M>
bool sameText(const M& a, const M& b) {
  if constexpr (ft::isWhole<M> || std::is_same_v<M, bool> || ft::isText<M>) {
    return a == b;
  } else if constexpr (ft::isReal<M>) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  } else if constexpr (ft::isList<M>) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if constexpr (ft::Pointee<typename M::value_type>::shared) {
        if (!a[i] != !b[i] || (a[i] && !sameText(*a[i], *b[i]))) return false;
      } else if (!sameText(a[i], b[i])) {
        return false;
      }
    }
    return true;
  } else {
    bool same = true;
    ft::forEach(ft::Fields<M>::table, [&](const auto& f) {
      if (same) same = sameText(f.of(a), f.of(b));
    });
    return same;
  }
}

// Each building's text as last written, with the values it was written from: a save writes
// again only the buildings that changed since (the buildings are most of a farm's document, and
// most of them change nothing between two saves a minute apart).
struct BuildingText {
  BuildingID values;
  std::string text;
};
using BuildingTexts = std::unordered_map<const BuildingID*, BuildingText>;
BuildingTexts& lastBuildingTexts() {
  static BuildingTexts texts;
  return texts;
}

// Writes a record straight into a string: the same compact text an ordered JSON tree would dump,
// several times faster for a farm with hundreds of buildings.
class Writer {
 public:
  explicit Writer(size_t reserve) : out_(new char[reserve]), size_(reserve) {}
  std::string take() { return std::string(out_.get(), n_); }
  // Buildings written in this text, kept for the next one.
  BuildingTexts written;

  template <class R>
  void record(const R& r) {
    put('{');
    bool first = true;
    ft::forEach(ft::Fields<R>::table, [&](const auto& f) {
      char* p = room(f.name.size() + 4);
      if (!first) *p++ = ',';
      first = false;
      *p++ = '"';
      std::memcpy(p, f.name.data(), f.name.size());
      p += f.name.size();
      *p++ = '"';
      *p++ = ':';
      n_ = static_cast<size_t>(p - out_.get());
      value(f.of(r));
    });
    put('}');
  }

 private:
  // The text is written through a cursor into a buffer grown ahead, not by many small appends:
  // a farm's periodic save was the slowest frame of all.
  std::unique_ptr<char[]> out_;  // not zero-filled: only the first n_ bytes are ever read
  size_t size_ = 0, n_ = 0;

  char* room(size_t k) {
    if (n_ + k > size_) grow(k);
    return out_.get() + n_;
  }
  void grow(size_t k) {
    size_ = std::max(size_ * 2, n_ + k);
    std::unique_ptr<char[]> bigger(new char[size_]);
    std::memcpy(bigger.get(), out_.get(), n_);
    out_ = std::move(bigger);
  }
  void put(char c) {
    *room(1) = c;
    ++n_;
  }
  void put(std::string_view text) {
    std::memcpy(room(text.size()), text.data(), text.size());
    n_ += text.size();
  }
  template <class V>
  void number(V v) {
    char* p = room(64);
    n_ = static_cast<size_t>(std::to_chars(p, p + 64, v).ptr - out_.get());
  }

  template <class M>
  void value(const M& v) {
    if constexpr (ft::isWhole<M>) {
      number(static_cast<int>(v));
    } else if constexpr (std::is_same_v<M, bool>) {
      put(v ? std::string_view("true") : std::string_view("false"));
    } else if constexpr (ft::isReal<M>) {
      real(v);
    } else if constexpr (ft::isText<M>) {
      text(v);
    } else if constexpr (ft::isList<M>) {
      put('[');
      bool first = true;
      for (const auto& e : v) {
        if constexpr (ft::Pointee<typename M::value_type>::shared) {
          if (!e) continue;  // an empty slot is not a building
          if (!first) put(',');
          if constexpr (std::is_same_v<typename ft::Pointee<typename M::value_type>::type,
                                       BuildingID>)
            building(*e);
          else
            record(*e);
        } else {
          if (!first) put(',');
          value(e);
        }
        first = false;
      }
      put(']');
    } else {
      record(v);
    }
  }

  void building(const BuildingID& b) {
    if (auto it = written.find(&b); it != written.end()) {
      put(it->second.text);  // listed twice: the same text
      return;
    }
    BuildingTexts& last = lastBuildingTexts();
    if (auto it = last.find(&b); it != last.end() && sameText(it->second.values, b)) {
      put(it->second.text);
      written.emplace(&b, std::move(it->second));
      last.erase(it);
      return;
    }
    const size_t start = n_;
    record(b);
    written.insert_or_assign(&b, BuildingText{b, std::string(out_.get() + start, n_ - start)});
  }

  // Plain printable ASCII is written as it stands; anything to escape or any UTF-8 goes through
  // the JSON library, so the text is the same byte for byte.
  void text(const std::string& v) {
    bool plain = true;
    for (unsigned char c : v)
      if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') plain = false;
    if (!plain) {
      put(ojson(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
      return;
    }
    put('"');
    put(v);
    put('"');
  }

  // Shortest round-trip text (a float as a float); whole values get ".0"; non-finite values are
  // null as in any JSON.
  template <class F>
  void real(F v) {
    if (!std::isfinite(v)) {
      put("null");
      return;
    }
    const size_t start = n_;
    number(v);
    bool whole = true;
    for (size_t i = start; i < n_; ++i)
      if (out_[i] == '.' || out_[i] == 'e') whole = false;
    if (whole) put(".0");
  }
};

// Where a value sits in the document, as a chain up to the root on the stack: the text of a path
// ("mBuildingData.arrBuildingID[3].mX") is only built for a value that cannot be read, not for
// every member of every building.
struct Path {
  const Path* up = nullptr;
  std::string_view name;
  size_t index = std::string::npos;  // an element of the list `up`, when set

  std::string text() const {
    std::string s = up ? up->text() : std::string();
    if (index != std::string::npos) {
      s += "[" + std::to_string(index) + "]";
    } else {
      if (!s.empty()) s += '.';
      s += name;
    }
    return s;
  }
};

// Reads members into fields. Absent members keep their values; a member of the wrong type, or a
// number its field cannot hold, keeps its value too and is noted.
class Reader {
 public:
  explicit Reader(std::vector<std::string>* problems) : problems_(problems) {}

  // `at` is where `obj` sits in the document (null for the document itself).
  template <class R>
  void record(const json& obj, R& r, const Path* at) {
    ft::forEach(ft::Fields<R>::table, [&](const auto& f) {
      auto it = obj.find(f.name);
      if (it != obj.end()) value(*it, f.of(r), Path{at, f.name});
    });
  }

 private:
  std::vector<std::string>* problems_;

  void wrong(const std::string& path, const json& v) {
    if (problems_) problems_->push_back(path + " has the wrong type (" + v.type_name() + ")");
  }
  bool wrong(const Path& here, const json& v) {
    if (problems_) wrong(here.text(), v);
    return false;
  }

  // Whether `v` could be read into `out`.
  template <class M>
  bool value(const json& v, M& out, const Path& here) {
    if constexpr (ft::isWhole<M>) {
      if (auto n = whole(v)) {
        out = static_cast<M>(*n);
        return true;
      }
    } else if constexpr (std::is_same_v<M, bool>) {
      if (v.is_boolean()) {
        out = v.get<bool>();
        return true;
      }
    } else if constexpr (ft::isReal<M>) {
      if (v.is_number()) {
        const double d = v.get<double>();
        if (std::is_same_v<M, double> || std::fabs(d) <= std::numeric_limits<M>::max()) {
          out = static_cast<M>(d);
          return true;
        }
      }
    } else if constexpr (ft::isText<M>) {
      if (v.is_string()) {
        out = v.get<std::string>();
        return true;
      }
    } else if constexpr (ft::isList<M>) {
      if (v.is_array()) {
        list(v, out, here);
        return true;
      }
    } else {
      if (v.is_object()) {
        record(v, out, &here);
        return true;
      }
    }
    return wrong(here, v);
  }

  // Any JSON number that an int holds; fractions are cut off.
  static std::optional<int> whole(const json& v) {
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (v.is_number_unsigned()) {
      if (v.get<uint64_t>() <= static_cast<uint64_t>(hi))
        return static_cast<int>(v.get<uint64_t>());
    } else if (v.is_number_integer()) {
      const int64_t i = v.get<int64_t>();
      if (i >= lo && i <= hi) return static_cast<int>(i);
    } else if (v.is_number_float()) {
      const double d = v.get<double>();
      if (std::isfinite(d) && d >= lo && d <= hi) return static_cast<int>(d);
    }
    return std::nullopt;
  }

  // A list replaces the field's elements; elements that cannot be read are left out.
  template <class E>
  void list(const json& arr, std::vector<E>& out, const Path& path) {
    using P = ft::Pointee<E>;
    out.clear();
    out.reserve(arr.size());
    for (size_t i = 0; i < arr.size(); ++i) {
      const json& e = arr[i];
      const Path el{&path, {}, i};
      if constexpr (ft::Described<typename P::type>) {
        if (!e.is_object()) {
          if (problems_) wrong(el.text() + ".", e);
          continue;
        }
        if constexpr (P::shared) {
          auto x = std::make_shared<typename P::type>();
          record(e, *x, &el);
          out.push_back(std::move(x));
        } else {
          E x;
          record(e, x, &el);
          out.push_back(std::move(x));
        }
      } else {
        E x{};
        if (value(e, x, el)) out.push_back(std::move(x));
      }
    }
  }
};

// A record standing alone in a text (not the document): fails, leaving `out` as it was, unless
// the text is a JSON object.
template <class R>
bool readRecordText(const std::string& text, R& out, std::string& error,
                    std::vector<std::string>* problems) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return false;
  }
  R read;
  Reader(problems).record(doc, read, nullptr);
  out = std::move(read);
  return true;
}

}  // namespace

std::string playerDocumentText(const PlayerInfo& p) {
  Writer w(1024 + p.mBuildingData.arrBuildingID.size() * 1024);
  w.record(p);
  lastBuildingTexts() = std::move(w.written);
  return w.take();
}

bool readPlayerDocument(const std::string& text, PlayerInfo& p, std::string& error,
                        std::vector<std::string>* problems) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    // Not only syntax: a number out of range (1e400) is an error of its own kind.
    error = e.what();
    return false;
  }
  if (!doc.is_object()) {
    error = std::string("the document is a JSON ") + doc.type_name() + ", not an object";
    return false;
  }
  Reader(problems).record(doc, p, nullptr);
  // Values the game never writes load as what a farm can use; each is noted, so the text read
  // is kept before it is written over.
  auto keepIn = [&](int& v, int lo, int hi, int fallback, const std::string& path) {
    if (v >= lo && v <= hi) return;
    if (problems)
      problems->push_back(path + " " + std::to_string(v) + " is out of range, " +
                          std::to_string(fallback) + " kept");
    v = fallback;
  };
  keepIn(p.succhua, 0, PlayerInfo::kItemCeiling, 0, "succhua");
  // A capacity that holds nothing would refuse every harvest: a new farm's is the floor. A
  // capacity of the wrong type was noted by the reader and gets the same.
  if (auto it = doc.find("succhuamax"); it != doc.end() && !it->is_number())
    p.succhuamax = PlayerInfo::kStartingCapacity;
  keepIn(p.succhuamax, 0, PlayerInfo::kItemCeiling, PlayerInfo::kStartingCapacity, "succhuamax");
  // A counted day past any the device clock gives (year 2243) would hold the calendar shut.
  keepIn(p.mDailyData.mDay, -5, kLastCalendarDay, -5, "mDailyData.mDay");
  keepIn(p.mDailyData.mDayGet, 0, 7, 0, "mDailyData.mDayGet");
  keepIn(p.mDailyData.mDayActive, 0, 7, 0, "mDailyData.mDayActive");
  const std::pair<const char*, BaseItem*> inventories[] = {
      {"mBaseItemQua", &p.mBaseItemQua},
      {"mBaseItemNongSan", &p.mBaseItemNongSan},
      {"mBaseItemVatNuoi", &p.mBaseItemVatNuoi},
      {"mBaseItemNhamay", &p.mBaseItemNhamay}};
  for (const auto& [name, inv] : inventories)
    for (size_t i = 0; i < inv->arrItemNode.size(); ++i) {
      int& amount = inv->arrItemNode[i].mAmount;
      if (amount >= 0 && amount <= PlayerInfo::kItemCeiling) continue;  // no path text to build
      keepIn(amount, 0, PlayerInfo::kItemCeiling, 0,
             std::string(name) + ".arrItemNode[" + std::to_string(i) + "].mAmount");
    }
  // A ledger amount is never negative nor past the ceiling; the rest of the farm is kept.
  for (size_t i = 0; i < p.arrItem.size(); ++i) {
    PlayerItem& item = p.arrItem[i];
    if (item.mAmount >= 0 && item.mAmount <= PlayerInfo::kItemCeiling) continue;
    if (problems)
      problems->push_back("arrItem[" + std::to_string(i) + "].mAmount " +
                          std::to_string(item.mAmount) + " is out of range, " +
                          (item.mAmount < 0 ? "0" : "the ceiling") + " kept");
    item.mAmount = std::clamp(item.mAmount, 0, PlayerInfo::kItemCeiling);
  }
  return true;
}

bool readStoredDocument(const std::string& text, std::string& unwrapped, PlayerInfo& p,
                        std::string& error, std::vector<std::string>* problems) {
  // Parsed once when it stands as it is: the unwrapping would check the whole document again.
  const size_t b = text.find_first_not_of(" \t\r\n");
  if (b != std::string::npos && text[b] == '{') {
    if (readPlayerDocument(text, p, error, problems)) {
      unwrapped = text;
      return true;
    }
    p = PlayerInfo{};
    if (problems) problems->clear();
  }
  unwrapped = mmmJsonStringGet(text);
  return readPlayerDocument(unwrapped, p, error, problems);
}

std::string storageBoxText(const StorageBoxList& box) {
  Writer w(256 + box.arrStored.size() * 512);
  w.record(box);
  return w.take();
}

bool readStorageBox(const std::string& text, StorageBoxList& box, std::string& error,
                    std::vector<std::string>* problems) {
  return readRecordText(text, box, error, problems);
}

bool IDUserSaveServer::isListIDServerContains(const std::string& key) const {
  return std::find(arrListIDServer.begin(), arrListIDServer.end(), key) != arrListIDServer.end();
}

bool IDUserSaveServer::isDeviceIDDoneConnectServer() const {
  const PlayerInfo* p = GameData::mPlayer();
  return p && isListIDServerContains(p->mDeviceID);
}

std::string idUserSaveServerText(const IDUserSaveServer& r) {
  Writer w(256);
  w.record(r);
  return w.take();
}

bool readIDUserSaveServer(const std::string& text, IDUserSaveServer& record, std::string& error) {
  return readRecordText(text, record, error, nullptr);
}

}  // namespace olv
