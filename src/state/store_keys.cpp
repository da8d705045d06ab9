#include "state/store_keys.h"

#include <array>
#include <cctype>
#include <climits>
#include <cstdint>

#include "base/log.h"
#include "host/services.h"
#include "state/player_info.h"

namespace olv::keys {

namespace {
using S = Suffix;
using V = ValueKind;
using B = OnBad;
constexpr int64_t kInt32Max = INT32_MAX;
constexpr int64_t kPriceMax = INT_MAX / 2;  // a later sum of two prices still fits an int
constexpr int64_t kSecondsOfYear = 366 * 86400;
constexpr int64_t kStatMax = 1'000'000'000'000'000;  // a running total stops there
// key, suffix, kind, owner, then for ints: fallback, lo, hi, what a bad value gets.
constexpr std::array<StoreKeyInfo, 54> kTable{{
    {kFirstRun, S::None, V::Mark, "save and load"},
    {kUserId, S::None, V::String, "save and load"},
    {kIDUserSaveServer, S::None, V::String, "save and load"},
    {kStartNotifyPrefix, S::Name, V::Int, "notifications", 0, 0, kMaxStoredCount},
    {kName, S::None, V::String, "farm controller"},
    {kMove, S::None, V::Int, "farm controller", 0, 0, 1, B::Fallback},
    // Absent or unreadable, the sounds play: 0 is the player's "off".
    {kMusic, S::None, V::Int, "settings", 1, 0, 1, B::Fallback},
    {kSound, S::None, V::Int, "settings", 1, 0, 1, B::Fallback},
    {kMusicVolume, S::None, V::Int, "settings", 100, 0, 100},
    {kSoundVolume, S::None, V::Int, "settings", 100, 0, 100},
    // 0 never, 1 from ten coins, 2 every spend.
    {kConfirmSpend, S::None, V::Int, "settings", 1, 0, 2, B::Fallback},
    {kReminders, S::None, V::Int, "settings", 1, 0, 1, B::Fallback},
    // A shortcut's key by its name (+ the shortcut's meaning); a name that is no key is kept and
    // the default key holds.
    {kKeyBindPrefix, S::Name, V::String, "keyboard shortcuts"},
    {kHangrao, S::None, V::Int, "fence", 0, 0, 1, B::Fallback},
    {kMothemdat, S::None, V::Int, "land expansion", 0, 0, kMaxStoredCount},
    {kMothemdatmax, S::None, V::Int, "land expansion", 0, 0, kMaxStoredCount},
    {kLevelmodat, S::None, V::Int, "land expansion", 0, 0, kMaxStoredCount},
    {kGiamothemdatcoin, S::None, V::Int, "land expansion", 0, 0, kPriceMax},
    {kGiamothemdatusd, S::None, V::Int, "land expansion", 0, 0, kPriceMax},
    {kDamoodatPrefix, S::Name, V::Mark, "land parcel"},
    // The clearing's seconds left and the seconds-of-year stamp it was stored at; the parcel
    // checks them itself (a value it cannot trust opens the parcel).
    {kTimePrefix, S::Name, V::Int, "land parcel", 0, 0, 60, B::Fallback},
    {kTimethoatPrefix, S::Name, V::Int, "land parcel", 0, 0, kSecondsOfYear, B::Fallback},
    {kQuayPrefix, S::Name, V::Mark, "factory"},
    // A boat's request: kind 0..2, good id, amount.
    {kLoaihangPrefix, S::Index, V::Int, "boat", 0, 0, 2},
    {kIdhangPrefix, S::Index, V::Int, "boat", 0, 0, kMaxStoredCount},
    {kSlhangPrefix, S::Index, V::Int, "boat", 0, 0, 1000},
    {kDhPrefix, S::Index, V::Int, "order board", 0, 0, kInt32Max},
    {kSodonhang, S::None, V::Int, "order board", 0, 0, kInt32Max},
    // A discarded order's wait and the seconds-of-year stamp it was stored at.
    {kTimedhPrefix, S::Index, V::Int, "order board", 0, 0, kInt32Max, B::Fallback},
    {kTimethoatdhPrefix, S::Index, V::Int, "order board", 0, 0, kSecondsOfYear, B::Fallback},
    // The truck's phase (0 idle .. 3 at the depot) and the reward it carries.
    {kXechuyen, S::None, V::Int, "truck", 0, 0, 3, B::Clamp},
    {kXeusd, S::None, V::Int, "truck", 0, 0, PlayerInfo::kItemCeiling},
    {kXecoin, S::None, V::Int, "truck", 0, 0, PlayerInfo::kItemCeiling},
    {kXeexp, S::None, V::Int, "truck", 0, 0, PlayerInfo::kItemCeiling},
    // A count the game never writes (text, past the cap) would pay a mission unearned.
    {kNhiemvuPrefix, S::Index, V::Int, "missions", 0, 0, kMaxMissionProgress},
    {kHoanthanhnhiemvuPrefix, S::Index, V::Mark, "missions"},
    {kNgay, S::None, V::Int, "video offers", 0, 0, 31, B::Fallback},
    // Views left today of each offer.
    {kXemPrefix, S::Index, V::Int, "video offers", 0, 0, 5},
    // The buildings put away, as text the box reads itself (a text it cannot read is kept).
    {kStorageBox, S::None, V::String, "storage box"},
    // The statistics' running totals (a day is days since 1970).
    {kStatDays, S::None, V::Int, "statistics", 0, 0, kStatMax},
    {kStatLastDay, S::None, V::Int, "statistics", 0, 0, kStatMax},
    {kStatTime, S::None, V::Int, "statistics", 0, 0, kStatMax},
    {kStatHarvested, S::None, V::Int, "statistics", 0, 0, kStatMax},
    {kStatMade, S::None, V::Int, "statistics", 0, 0, kStatMax},
    {kStatOrders, S::None, V::Int, "statistics", 0, 0, kStatMax},
    {kStatBoats, S::None, V::Int, "statistics", 0, 0, kStatMax},
    {kStatUsdIn, S::None, V::Int, "statistics", 0, 0, kStatMax},
    {kStatUsdOut, S::None, V::Int, "statistics", 0, 0, kStatMax},
    {kStatCoinIn, S::None, V::Int, "statistics", 0, 0, kStatMax},
    {kStatCoinOut, S::None, V::Int, "statistics", 0, 0, kStatMax},
    {kStatDayUsd, S::None, V::Int, "statistics", 0, 0, kStatMax},
    {kStatBestUsd, S::None, V::Int, "statistics", 0, 0, kStatMax},
    {kStatBestDay, S::None, V::Int, "statistics", 0, 0, kStatMax},
    // The interface size in percent; absent or unusable, 100 (the player's next choice replaces
    // it).
    {kUiScale, S::None, V::Int, "settings", 100, 80, 150, B::Fallback},
}};

constexpr StoreKeyInfo kDocument{"<value of mus>", S::None, V::String, "save and load"};
constexpr StoreKeyInfo kBackup{"<value of mus>.backup.", S::Name, V::String, "save and load"};

// Signs and spaces fail too, so "-1" is no index.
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
    // At least one character must follow the prefix; the bare prefix is not a backup.
    if (key.size() > prefix.size() && key.substr(0, prefix.size()) == prefix) return &kBackup;
  }
  const StoreKeyInfo* best = nullptr;
  for (const auto& e : kTable) {
    if (e.suffix == S::None) {
      if (key == e.key) return &e;
      continue;
    }
    // "timedh3" fits "time" with the rest "dh3" and "timedh" with the rest "3", and the longer
    // prefix wins. "timedhx" fails the decimal test for "timedh" and stays a "time" key.
    if (key.size() <= e.key.size() || key.substr(0, e.key.size()) != e.key) continue;
    const std::string_view rest = key.substr(e.key.size());
    if (e.suffix == S::Index && !isDecimal(rest)) continue;
    if (!best || e.key.size() > best->key.size()) best = &e;
  }
  return best;
}

std::string keepUnreadable(host::KeyValueStore& s, const std::string& key, const std::string& why) {
  const std::string text = s.getString(key);
  const int64_t n = s.getInt(key);
  const std::string userId = s.getString(kUserId);
  const int64_t ms = host::services().clock ? host::clock().utcNowMs() : 0;
  const std::string copy = backupPrefix(userId) + std::to_string(ms) + "." + key;
  {
    host::StoreBatch batch(s);
    if (text.empty())
      s.setInt(copy, n);
    else
      s.setString(copy, text);
    s.flush();
  }
  base::logLine("Store key " + key + " holds " + (text.empty() ? std::to_string(n) : text) + ", " +
                why + "; the value kept at " + copy);
  return copy;
}

namespace {
// A stored int the entry cannot use is copied aside (once) and the key then holds the fallback.
void keepAside(host::KeyValueStore& s, const std::string& key, const StoreKeyInfo& e) {
  host::StoreBatch batch(s);
  keepUnreadable(s, key, "which it cannot; " + std::to_string(e.fallback) + " read");
  s.setInt(key, e.fallback);
  s.flush();
}

const StoreKeyInfo* entryFor(const std::string& key, ValueKind kind) {
  const StoreKeyInfo* e = describeKey(key);
  if (e && e->value == kind) return e;
  base::logWarning(
      "Store key " + key +
      (e ? " is not read as its table entry says" : " has no entry in the store-key table"));
  return nullptr;
}

void checkWritten(const host::KeyValueStore& s, const std::string& key) {
  if (describeKey(key, s.getString(kUserId))) return;
  base::logWarning("Store key " + key + " written without an entry in the store-key table");
}
}  // namespace

int64_t readIntKey(host::KeyValueStore& s, const std::string& key) {
  const StoreKeyInfo* e = entryFor(key, ValueKind::Int);
  if (!e) return 0;
  if (!s.hasKey(key)) return e->fallback;
  const std::string text = s.getString(key);
  const int64_t n = s.getInt(key);
  if (text.empty() && n >= e->lo && n <= e->hi) return n;
  if (e->bad == OnBad::Clamp && text.empty()) return n < e->lo ? e->lo : e->hi;
  if (e->bad == OnBad::KeepAside) keepAside(s, key, *e);
  return e->fallback;
}

int64_t readIntKey(const std::string& key) { return readIntKey(host::store(), key); }

std::string readStringKey(const host::KeyValueStore& s, const std::string& key) {
  if (!entryFor(key, ValueKind::String) || !s.hasKey(key)) return {};
  std::string text = s.getString(key);
  if (text.empty())
    base::logLine("Store key " + key + " holds " + std::to_string(s.getInt(key)) +
                  ", where a text belongs; the default is used and the value kept");
  return text;
}

bool isMarked(const host::KeyValueStore& s, const std::string& key) { return s.hasKey(key); }
bool isMarked(const std::string& key) { return isMarked(host::store(), key); }

GameStoreBatch::GameStoreBatch() : batch_(host::store()) {}

void addToIntKey(const std::string& key, int64_t delta) {
  host::KeyValueStore& s = host::store();
  setIntKey(s, key, readIntKey(s, key) + delta);
}

void setIntKey(host::KeyValueStore& s, const std::string& key, int64_t value) {
  checkWritten(s, key);
  s.setInt(key, value);
}

void setStringKey(host::KeyValueStore& s, const std::string& key, const std::string& value) {
  checkWritten(s, key);
  s.setString(key, value);
}

void setIntKey(const std::string& key, int64_t value) { setIntKey(host::store(), key, value); }
void setStringKey(const std::string& key, const std::string& value) {
  setStringKey(host::store(), key, value);
}
void markKey(const std::string& key) { setIntKey(key, 1); }
void deleteKey(const std::string& key) { host::store().deleteKey(key); }

void flush() { host::store().flush(); }

}  // namespace olv::keys
