#include "state/player_document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "state/game_data.h"

namespace olv {

using ojson = nlohmann::ordered_json;
using json = nlohmann::json;

namespace {

// Writes the document straight into a string: the same compact text an ordered JSON tree would
// dump, several times faster for a farm with hundreds of buildings.
class Writer {
 public:
  explicit Writer(size_t reserve) { out_.reserve(reserve); }
  std::string take() { return std::move(out_); }

  void open() { out_ += '{'; first_ = true; }
  void close() { out_ += '}'; first_ = false; }
  void openArray() { out_ += '['; first_ = true; }
  void closeArray() { out_ += ']'; first_ = false; }
  // Starts an element of an array.
  void element() {
    if (!first_) out_ += ',';
    first_ = true;
  }
  // Starts a member: "name":
  template <size_t N>
  void key(const char (&name)[N]) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    out_.append(name, N - 1);
    out_ += "\":";
  }
  void value(int v) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
    first_ = false;
  }
  void value(bool v) {
    out_ += v ? "true" : "false";
    first_ = false;
  }
  // Shortest round-trip text; whole values get ".0"; non-finite values are null as in any JSON.
  template <class F>
  void real(F v) {
    first_ = false;
    if (!std::isfinite(v)) {
      out_ += "null";
      return;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
    bool whole = true;
    for (const char* c = buf; c != r.ptr; ++c)
      if (*c == '.' || *c == 'e') whole = false;
    if (whole) out_ += ".0";
  }
  void value(const std::string& v) {
    out_ += ojson(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    first_ = false;
  }
  template <size_t N>
  void memberInt(const char (&name)[N], int v) { key(name); value(v); }
  template <size_t N>
  void memberBool(const char (&name)[N], bool v) { key(name); value(v); }
  template <size_t N, class F>
  void memberReal(const char (&name)[N], F v) { key(name); real(v); }

 private:
  std::string out_;
  bool first_ = true;
};

template <size_t N>
void writeInventory(Writer& w, const char (&name)[N], const BaseItem& b) {
  w.key(name);
  w.open();
  w.key("arrItemNode");
  w.openArray();
  for (const auto& n : b.arrItemNode) {
    w.element();
    w.open();
    w.memberInt("id", n.id);
    w.memberInt("mAmount", n.mAmount);
    w.close();
  }
  w.closeArray();
  w.close();
}

void writeBuilding(Writer& w, const BuildingID& b) {
  w.open();
  w.memberInt("emBuildType", static_cast<int>(b.emBuildType));
  w.memberInt("mID", b.mID);
  w.memberInt("mIndex", b.mIndex);
  w.memberReal("mX", b.mX);
  w.memberReal("mY", b.mY);
  w.memberBool("isRotated", b.isRotated);
  w.memberBool("checkXayDung", b.checkXayDung);
  w.memberReal("mTimeXayDung", b.mTimeXayDung);
  w.memberInt("mLv", b.mLv);
  w.memberInt("mLvupgrade", b.mLvupgrade);
  w.memberInt("idCay", b.idCay);
  w.memberReal("timeTrong", b.timeTrong);
  w.memberInt("timeTrongXong", b.timeTrongXong);
  w.memberBool("isPhanbon", b.isPhanbon);
  w.memberInt("slosanxuat", b.slosanxuat);
  w.key("arrNhamaySX");
  w.openArray();
  for (const auto& j : b.arrNhamaySX) {
    w.element();
    w.open();
    w.memberInt("idVp", j.idVp);
    w.memberInt("mAmount", j.mAmount);
    w.memberReal("mTimeEnd", j.mTimeEnd);
    w.close();
  }
  w.closeArray();
  writeInventory(w, "mNhamayHT", b.mNhamayHT);
  w.memberBool("usd", b.usd);
  w.close();
}

// Reads members into fields, noting members of the wrong type.
class Reader {
 public:
  explicit Reader(std::vector<std::string>* problems) : problems_(problems) {}

  void note(const std::string& what) {
    if (problems_) problems_->push_back(what);
  }

  void wrong(const std::string& path, const json& v) {
    if (problems_) problems_->push_back(path + " has the wrong type (" + v.type_name() + ")");
  }

  template <class T>
  void integer(const json& obj, const char* name, T& field, const std::string& at) {
    auto it = obj.find(name);
    if (it == obj.end()) return;
    const json& v = *it;
    if (v.is_number()) {
      const double d = v.is_number_float() ? v.get<double>() : 0.0;
      if (v.is_number_integer() && !v.is_number_unsigned()) {
        const int64_t i = v.get<int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) {
          field = static_cast<T>(static_cast<int>(i));
          return;
        }
      } else if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
          field = static_cast<T>(static_cast<int>(v.get<uint64_t>()));
          return;
        }
      } else if (std::isfinite(d) && d >= std::numeric_limits<int>::min() &&
                 d <= std::numeric_limits<int>::max()) {
        field = static_cast<T>(static_cast<int>(d));
        return;
      }
    }
    wrong(at + name, v);
  }

  void number(const json& obj, const char* name, double& field, const std::string& at) {
    auto it = obj.find(name);
    if (it == obj.end()) return;
    if (it->is_number()) {
      field = it->get<double>();
      return;
    }
    wrong(at + name, *it);
  }

  void number(const json& obj, const char* name, float& field, const std::string& at) {
    double d = field;
    number(obj, name, d, at);
    constexpr double kMax = std::numeric_limits<float>::max();
    if (std::fabs(d) > kMax) {  // beyond a float (1e39): held at its largest, off the map
      note(at + name + " is out of range");
      d = std::clamp(d, -kMax, kMax);
    }
    field = static_cast<float>(d);
  }

  void boolean(const json& obj, const char* name, bool& field, const std::string& at) {
    auto it = obj.find(name);
    if (it == obj.end()) return;
    if (it->is_boolean()) {
      field = it->get<bool>();
      return;
    }
    wrong(at + name, *it);
  }

  void string(const json& obj, const char* name, std::string& field, const std::string& at) {
    auto it = obj.find(name);
    if (it == obj.end()) return;
    if (it->is_string()) {
      field = it->get<std::string>();
      return;
    }
    wrong(at + name, *it);
  }

  // The member as an object or array of the expected kind, else null (noted when present).
  const json* member(const json& obj, const char* name, bool wantArray, const std::string& at) {
    auto it = obj.find(name);
    if (it == obj.end()) return nullptr;
    if (wantArray ? it->is_array() : it->is_object()) return &*it;
    wrong(at + name, *it);
    return nullptr;
  }

  void inventory(const json& obj, const char* name, BaseItem& inv, const std::string& at) {
    const json* o = member(obj, name, false, at);
    if (!o) return;
    const std::string here = at + name + ".";
    const json* arr = member(*o, "arrItemNode", true, here);
    if (!arr) return;
    inv.arrItemNode.clear();
    for (size_t i = 0; i < arr->size(); ++i) {
      const json& e = (*arr)[i];
      const std::string el = here + "arrItemNode[" + std::to_string(i) + "].";
      if (!e.is_object()) {
        wrong(el, e);
        continue;
      }
      ItemNode n;
      integer(e, "id", n.id, el);
      integer(e, "mAmount", n.mAmount, el);
      inv.arrItemNode.push_back(n);
    }
  }

  void building(const json& e, BuildingID& b, const std::string& at) {
    integer(e, "emBuildType", b.emBuildType, at);
    integer(e, "mID", b.mID, at);
    integer(e, "mIndex", b.mIndex, at);
    number(e, "mX", b.mX, at);
    number(e, "mY", b.mY, at);
    boolean(e, "isRotated", b.isRotated, at);
    boolean(e, "checkXayDung", b.checkXayDung, at);
    number(e, "mTimeXayDung", b.mTimeXayDung, at);
    integer(e, "mLv", b.mLv, at);
    integer(e, "mLvupgrade", b.mLvupgrade, at);
    integer(e, "idCay", b.idCay, at);
    number(e, "timeTrong", b.timeTrong, at);
    integer(e, "timeTrongXong", b.timeTrongXong, at);
    boolean(e, "isPhanbon", b.isPhanbon, at);
    integer(e, "slosanxuat", b.slosanxuat, at);
    if (const json* jobs = member(e, "arrNhamaySX", true, at)) {
      for (size_t i = 0; i < jobs->size(); ++i) {
        const json& j = (*jobs)[i];
        const std::string el = at + "arrNhamaySX[" + std::to_string(i) + "].";
        if (!j.is_object()) {
          wrong(el, j);
          continue;
        }
        NhamaySX job;
        integer(j, "idVp", job.idVp, el);
        integer(j, "mAmount", job.mAmount, el);
        number(j, "mTimeEnd", job.mTimeEnd, el);
        b.arrNhamaySX.push_back(job);
      }
    }
    inventory(e, "mNhamayHT", b.mNhamayHT, at);
    boolean(e, "usd", b.usd, at);
  }

 private:
  std::vector<std::string>* problems_;
};

}  // namespace

std::string playerDocumentText(const PlayerInfo& p) {
  Writer w(1024 + p.mBuildingData.arrBuildingID.size() * 1024);
  w.open();
  w.memberReal("mTimeSystem", p.mTimeSystem);
  w.memberReal("mTimeOnline", p.mTimeOnline);
  w.memberBool("isFirst", p.isFirst);
  w.memberBool("isAudio", p.isAudio);
  w.memberBool("isRated", p.isRated);
  w.memberBool("isNotifyRequest", p.isNotifyRequest);
  w.memberBool("isNotifyReady", p.isNotifyReady);
  w.memberBool("isTrackingIos", p.isTrackingIos);
  w.memberBool("isTrackingIosRequest", p.isTrackingIosRequest);
  w.memberInt("succhua", p.succhua);
  w.memberInt("succhuamax", p.succhuamax);
  w.key("mLanguage");
  w.value(p.mLanguage);
  w.key("arrItem");
  w.openArray();
  for (const auto& e : p.arrItem) {
    w.element();
    w.open();
    w.memberInt("mItems", static_cast<int>(e.mItems));
    w.memberInt("mAmount", e.mAmount);
    w.close();
  }
  w.closeArray();
  w.key("mDailyData");
  w.open();
  w.memberInt("mDay", p.mDailyData.mDay);
  w.memberInt("mDayGet", p.mDailyData.mDayGet);
  w.memberInt("mDayActive", p.mDailyData.mDayActive);
  w.close();
  w.key("mOnlineGift");
  w.open();
  w.memberReal("mTimeEnd", p.mOnlineGift.mTimeEnd);
  w.close();
  w.memberReal("mTimeKho", p.mTimeKho);
  w.key("mBuildingData");
  w.open();
  w.key("arrBuildingID");
  w.openArray();
  for (const auto& b : p.mBuildingData.arrBuildingID) {
    if (!b) continue;
    w.element();
    writeBuilding(w, *b);
  }
  w.closeArray();
  w.close();
  writeInventory(w, "mBaseItemQua", p.mBaseItemQua);
  writeInventory(w, "mBaseItemNongSan", p.mBaseItemNongSan);
  writeInventory(w, "mBaseItemVatNuoi", p.mBaseItemVatNuoi);
  writeInventory(w, "mBaseItemNhamay", p.mBaseItemNhamay);
  w.close();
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
  Reader r(problems);
  r.number(doc, "mTimeSystem", p.mTimeSystem, "");
  r.number(doc, "mTimeOnline", p.mTimeOnline, "");
  r.boolean(doc, "isFirst", p.isFirst, "");
  r.boolean(doc, "isAudio", p.isAudio, "");
  r.boolean(doc, "isRated", p.isRated, "");
  r.boolean(doc, "isNotifyRequest", p.isNotifyRequest, "");
  r.boolean(doc, "isNotifyReady", p.isNotifyReady, "");
  r.boolean(doc, "isTrackingIos", p.isTrackingIos, "");
  r.boolean(doc, "isTrackingIosRequest", p.isTrackingIosRequest, "");
  r.integer(doc, "succhua", p.succhua, "");
  r.integer(doc, "succhuamax", p.succhuamax, "");
  r.string(doc, "mLanguage", p.mLanguage, "");
  if (const json* items = r.member(doc, "arrItem", true, "")) {
    p.arrItem.clear();
    for (size_t i = 0; i < items->size(); ++i) {
      const json& e = (*items)[i];
      const std::string el = "arrItem[" + std::to_string(i) + "].";
      if (!e.is_object()) {
        r.wrong(el, e);
        continue;
      }
      PlayerItem item;
      r.integer(e, "mItems", item.mItems, el);
      r.integer(e, "mAmount", item.mAmount, el);
      if (item.mAmount < 0 || item.mAmount > PlayerInfo::kItemCeiling) {
        r.note(el + "mAmount " + std::to_string(item.mAmount) + " is out of range, " +
               (item.mAmount < 0 ? "0" : "the ceiling") + " kept");
        item.mAmount = std::clamp(item.mAmount, 0, PlayerInfo::kItemCeiling);
      }
      p.arrItem.push_back(item);
    }
  }
  if (const json* d = r.member(doc, "mDailyData", false, "")) {
    r.integer(*d, "mDay", p.mDailyData.mDay, "mDailyData.");
    r.integer(*d, "mDayGet", p.mDailyData.mDayGet, "mDailyData.");
    r.integer(*d, "mDayActive", p.mDailyData.mDayActive, "mDailyData.");
  }
  if (const json* g = r.member(doc, "mOnlineGift", false, ""))
    r.number(*g, "mTimeEnd", p.mOnlineGift.mTimeEnd, "mOnlineGift.");
  r.number(doc, "mTimeKho", p.mTimeKho, "");
  if (const json* bd = r.member(doc, "mBuildingData", false, "")) {
    if (const json* arr = r.member(*bd, "arrBuildingID", true, "mBuildingData.")) {
      p.mBuildingData.arrBuildingID.clear();
      p.mBuildingData.arrBuildingID.reserve(arr->size());
      for (size_t i = 0; i < arr->size(); ++i) {
        const json& e = (*arr)[i];
        const std::string el = "mBuildingData.arrBuildingID[" + std::to_string(i) + "].";
        if (!e.is_object()) {
          r.wrong(el, e);
          continue;
        }
        auto b = std::make_shared<BuildingID>();
        r.building(e, *b, el);
        p.mBuildingData.arrBuildingID.push_back(std::move(b));
      }
    }
  }
  r.inventory(doc, "mBaseItemQua", p.mBaseItemQua, "");
  r.inventory(doc, "mBaseItemNongSan", p.mBaseItemNongSan, "");
  r.inventory(doc, "mBaseItemVatNuoi", p.mBaseItemVatNuoi, "");
  r.inventory(doc, "mBaseItemNhamay", p.mBaseItemNhamay, "");
  return true;
}

bool IDUserSaveServer::isListIDServerContains(const std::string& key) const {
  return std::find(arrListIDServer.begin(), arrListIDServer.end(), key) != arrListIDServer.end();
}

bool IDUserSaveServer::isDeviceIDDoneConnectServer() const {
  const PlayerInfo* p = GameData::mPlayer();
  return p && isListIDServerContains(p->mDeviceID);
}

std::string idUserSaveServerText(const IDUserSaveServer& r) {
  ojson o = ojson::object();
  o["isSysSuccess"] = r.isSysSuccess;
  o["isGameConfig"] = r.isGameConfig;
  o["mKeyUsing"] = r.mKeyUsing;
  o["arrListIDServer"] = r.arrListIDServer;
  return o.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool readIDUserSaveServer(const std::string& text, IDUserSaveServer& record, std::string& error) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "not a JSON object";
    return false;
  }
  IDUserSaveServer r;
  Reader rd(nullptr);
  rd.boolean(doc, "isSysSuccess", r.isSysSuccess, "");
  rd.boolean(doc, "isGameConfig", r.isGameConfig, "");
  rd.string(doc, "mKeyUsing", r.mKeyUsing, "");
  if (const json* arr = rd.member(doc, "arrListIDServer", true, "")) {
    for (const auto& e : *arr)
      if (e.is_string()) r.arrListIDServer.push_back(e.get<std::string>());
  }
  record = std::move(r);
  return true;
}

}  // namespace olv
