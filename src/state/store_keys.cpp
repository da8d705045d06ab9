#include "state/store_keys.h"

#include <array>
#include <cctype>

#include "base/log.h"
#include "host/services.h"

namespace olv::keys {

namespace {
using S = Suffix;
using V = ValueKind;
constexpr std::array<StoreKeyInfo, 38> kTable{{
    {kFirstRun, S::None, V::Int, "save and load"},
    {kUserId, S::None, V::String, "save and load"},
    {kIDUserSaveServer, S::None, V::String, "save and load"},
    {kStartNotifyPrefix, S::Name, V::Int, "notifications"},
    {kName, S::None, V::String, "farm controller"},
    {kMove, S::None, V::Int, "farm controller"},
    {kMusic, S::None, V::Int, "settings"},
    {kSound, S::None, V::Int, "settings"},
    {kMusicVolume, S::None, V::Int, "settings"},
    {kSoundVolume, S::None, V::Int, "settings"},
    {kConfirmSpend, S::None, V::Int, "settings"},
    {kReminders, S::None, V::Int, "settings"},
    {kKeyBindPrefix, S::Name, V::String, "keyboard shortcuts"},
    {kHangrao, S::None, V::Int, "fence"},
    {kMothemdat, S::None, V::Int, "land expansion"},
    {kMothemdatmax, S::None, V::Int, "land expansion"},
    {kLevelmodat, S::None, V::Int, "land expansion"},
    {kGiamothemdatcoin, S::None, V::Int, "land expansion"},
    {kGiamothemdatusd, S::None, V::Int, "land expansion"},
    {kDamoodatPrefix, S::Name, V::Int, "land parcel"},
    {kTimePrefix, S::Name, V::Int, "land parcel"},
    {kTimethoatPrefix, S::Name, V::Int, "land parcel"},
    {kQuayPrefix, S::Name, V::Int, "factory"},
    {kLoaihangPrefix, S::Index, V::Int, "boat"},
    {kIdhangPrefix, S::Index, V::Int, "boat"},
    {kSlhangPrefix, S::Index, V::Int, "boat"},
    {kDhPrefix, S::Index, V::Int, "order board"},
    {kSodonhang, S::None, V::Int, "order board"},
    {kTimedhPrefix, S::Index, V::Int, "order board"},
    {kTimethoatdhPrefix, S::Index, V::Int, "order board"},
    {kXechuyen, S::None, V::Int, "truck"},
    {kXeusd, S::None, V::Int, "truck"},
    {kXecoin, S::None, V::Int, "truck"},
    {kXeexp, S::None, V::Int, "truck"},
    {kNhiemvuPrefix, S::Index, V::Int, "missions"},
    {kHoanthanhnhiemvuPrefix, S::Index, V::Int, "missions"},
    {kNgay, S::None, V::Int, "video offers"},
    {kXemPrefix, S::Index, V::Int, "video offers"},
}};

constexpr StoreKeyInfo kDocument{"<value of mus>", S::None, V::String, "save and load"};
constexpr StoreKeyInfo kBackup{"<value of mus>.backup.", S::Name, V::String, "save and load"};

bool isDecimal(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}
}  // namespace

std::span<const StoreKeyInfo> storeKeyTable() { return kTable; }

const StoreKeyInfo* describeKey(std::string_view key, std::string_view userId) {
  if (!userId.empty()) {
    if (key == userId) return &kDocument;
    const std::string prefix = backupPrefix(std::string(userId));
    if (key.size() > prefix.size() && key.substr(0, prefix.size()) == prefix) return &kBackup;
  }
  const StoreKeyInfo* best = nullptr;
  for (const auto& e : kTable) {
    if (e.suffix == S::None) {
      if (key == e.key) return &e;
      continue;
    }
    if (key.size() <= e.key.size() || key.substr(0, e.key.size()) != e.key) continue;
    const std::string_view rest = key.substr(e.key.size());
    if (e.suffix == S::Index && !isDecimal(rest)) continue;
    if (!best || e.key.size() > best->key.size()) best = &e;
  }
  return best;
}

int64_t readIntKey(host::KeyValueStore& s, const std::string& key, int64_t lo, int64_t hi) {
  if (!s.hasKey(key)) return 0;
  const std::string text = s.getString(key);
  const int64_t n = s.getInt(key);
  if (text.empty() && n >= lo && n <= hi) return n;
  const std::string userId = s.getString(kUserId);
  const int64_t ms = host::services().clock ? host::clock().utcNowMs() : 0;
  const std::string copy = backupPrefix(userId) + std::to_string(ms) + "." + key;
  {
    host::StoreBatch batch(s);
    if (text.empty())
      s.setInt(copy, n);
    else
      s.setString(copy, text);
    s.setInt(key, 0);
    s.flush();
  }
  base::logLine("Store key " + key + " holds " + (text.empty() ? std::to_string(n) : text) +
                ", which it cannot; 0 read, the value kept at " + copy);
  return 0;
}

std::optional<std::string> readStringKey(host::KeyValueStore& s, const std::string& key) {
  if (!s.hasKey(key)) return std::nullopt;
  std::string text = s.getString(key);
  if (text.empty()) {
    base::logLine("Store key " + key + " holds " + std::to_string(s.getInt(key)) +
                  ", where a text belongs; the default is used and the value kept");
    return std::nullopt;
  }
  return text;
}

GameStoreBatch::GameStoreBatch() : batch_(host::store()) {}

void addToIntKey(const std::string& key, int64_t delta) {
  host::KeyValueStore& s = host::store();
  s.setInt(key, readIntKey(s, key, 0, kMaxStoredCount) + delta);
}

void setIntKey(const std::string& key, int64_t value) { host::store().setInt(key, value); }

}  // namespace olv::keys
