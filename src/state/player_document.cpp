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

// Floats are written as the double nearest their shortest text (1.1f as 1.1, not
// 1.100000023841858).
double floatForText(float f) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, f);
  double d = f;
  std::from_chars(buf, r.ptr, d);
  return d;
}

ojson inventory(const BaseItem& b) {
  ojson arr = ojson::array();
  for (const auto& n : b.arrItemNode) {
    ojson e = ojson::object();
    e["id"] = n.id;
    e["mAmount"] = n.mAmount;
    arr.push_back(std::move(e));
  }
  ojson o = ojson::object();
  o["arrItemNode"] = std::move(arr);
  return o;
}

ojson building(const BuildingID& b) {
  ojson o = ojson::object();
  o["emBuildType"] = static_cast<int>(b.emBuildType);
  o["mID"] = b.mID;
  o["mIndex"] = b.mIndex;
  o["mX"] = floatForText(b.mX);
  o["mY"] = floatForText(b.mY);
  o["isRotated"] = b.isRotated;
  o["checkXayDung"] = b.checkXayDung;
  o["mTimeXayDung"] = b.mTimeXayDung;
  o["mLv"] = b.mLv;
  o["mLvupgrade"] = b.mLvupgrade;
  o["idCay"] = b.idCay;
  o["timeTrong"] = b.timeTrong;
  o["timeTrongXong"] = b.timeTrongXong;
  o["isPhanbon"] = b.isPhanbon;
  o["slosanxuat"] = b.slosanxuat;
  ojson jobs = ojson::array();
  for (const auto& j : b.arrNhamaySX) {
    ojson e = ojson::object();
    e["idVp"] = j.idVp;
    e["mAmount"] = j.mAmount;
    e["mTimeEnd"] = j.mTimeEnd;
    jobs.push_back(std::move(e));
  }
  o["arrNhamaySX"] = std::move(jobs);
  o["mNhamayHT"] = inventory(b.mNhamayHT);
  return o;
}

// Reads members into fields, noting members of the wrong type.
class Reader {
 public:
  explicit Reader(std::vector<std::string>* problems) : problems_(problems) {}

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
  }

 private:
  std::vector<std::string>* problems_;
};

}  // namespace

std::string playerDocumentText(const PlayerInfo& p) {
  ojson o = ojson::object();
  o["mTimeSystem"] = p.mTimeSystem;
  o["mTimeOnline"] = p.mTimeOnline;
  o["isFirst"] = p.isFirst;
  o["isAudio"] = p.isAudio;
  o["isRated"] = p.isRated;
  o["isNotifyRequest"] = p.isNotifyRequest;
  o["isNotifyReady"] = p.isNotifyReady;
  o["isTrackingIos"] = p.isTrackingIos;
  o["isTrackingIosRequest"] = p.isTrackingIosRequest;
  o["succhua"] = p.succhua;
  o["succhuamax"] = p.succhuamax;
  o["mLanguage"] = p.mLanguage;
  ojson items = ojson::array();
  for (const auto& e : p.arrItem) {
    ojson i = ojson::object();
    i["mItems"] = static_cast<int>(e.mItems);
    i["mAmount"] = e.mAmount;
    items.push_back(std::move(i));
  }
  o["arrItem"] = std::move(items);
  ojson daily = ojson::object();
  daily["mDay"] = p.mDailyData.mDay;
  daily["mDayGet"] = p.mDailyData.mDayGet;
  daily["mDayActive"] = p.mDailyData.mDayActive;
  o["mDailyData"] = std::move(daily);
  ojson gift = ojson::object();
  gift["mTimeEnd"] = p.mOnlineGift.mTimeEnd;
  o["mOnlineGift"] = std::move(gift);
  o["mTimeKho"] = p.mTimeKho;
  ojson buildings = ojson::array();
  for (const auto& b : p.mBuildingData.arrBuildingID)
    if (b) buildings.push_back(building(*b));
  ojson bd = ojson::object();
  bd["arrBuildingID"] = std::move(buildings);
  o["mBuildingData"] = std::move(bd);
  o["mBaseItemQua"] = inventory(p.mBaseItemQua);
  o["mBaseItemNongSan"] = inventory(p.mBaseItemNongSan);
  o["mBaseItemVatNuoi"] = inventory(p.mBaseItemVatNuoi);
  o["mBaseItemNhamay"] = inventory(p.mBaseItemNhamay);
  return o.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool readPlayerDocument(const std::string& text, PlayerInfo& p, std::string& error,
                        std::vector<std::string>* problems) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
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
