/*
 * Writes the whole store to JSON files named by kind and local time, finds them again by that
 * name, and replaces the store from one of them. Daily copies and the copy made before a restore
 * both go through keep, whose names parseName must be able to read back. readFarm decides whether
 * a text counts as a usable farm, both for the listing and before a restore touches the store.
 */
#include "state/farm_backups.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/log.h"
#include "core/formats.h"
#include "host/atomic_file.h"
#include "host/store_json.h"
#include "state/player_document.h"
#include "state/store_keys.h"

namespace olv::backups {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDaily = "daily";

// Local "YYYY-MM-DD-HHMMSS" of a moment in local milliseconds.
std::string stamp(int64_t localMs) {
  // Integer division truncates toward zero, so both corrections round down for moments before
  // 1970. For -1 ms, secs is -1, days is -1 and inDay is 86399, which is 23:59:59 of the day
  // before.
  int64_t secs = localMs / 1000 - (localMs % 1000 < 0 ? 1 : 0);
  int64_t days = secs / 86400 - (secs % 86400 < 0 ? 1 : 0);
  const int64_t inDay = secs - days * 86400;
  // Days since 1970-01-01 to a civil date (proleptic Gregorian).
  days += 719468;
  // An era is 400 years, or 146097 days, and years are counted from 1 March so that the leap day
  // falls last. For localMs 0, days is 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10,
  // giving day 1, month 1. January and February belong to the March year before, hence the added
  // 1: 369 + 1600 + 1 = 1970.
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld-%02lld%02lld%02lld",
                static_cast<long long>(y), static_cast<long long>(m), static_cast<long long>(d),
                static_cast<long long>(inDay / 3600), static_cast<long long>(inDay / 60 % 60),
                static_cast<long long>(inDay % 60));
  return buf;
}

struct Name {
  std::string kind;
  std::string stamp;  // YYYY-MM-DD-HHMMSS
};

bool digits(const std::string& s, size_t from, size_t n) {
  // parseName relies on this length check: once the digits are known to be there, the character
  // after them can be read without passing the terminator.
  if (s.size() < from + n) return false;
  for (size_t i = from; i < from + n; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// <kind>-YYYY-MM-DD-HHMMSS[-n].json; anything else is not one of ours.
std::optional<Name> parseName(const std::string& file) {
  const std::string ext = ".json";
  if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0)
    return std::nullopt;
  const std::string base = file.substr(0, file.size() - ext.size());
  // The kind may itself contain dashes, so each dash is tried until a full stamp follows. In
  // "before-restore-2024-01-05-093000-2" the dash after "before" fails and the one after "restore"
  // matches; the "-2" is accepted and dropped. Starting at 1 keeps the kind from being empty.
  for (size_t dash = base.find('-', 1); dash != std::string::npos;
       dash = base.find('-', dash + 1)) {
    const size_t s = dash + 1;
    if (digits(base, s, 4) && base[s + 4] == '-' && digits(base, s + 5, 2) && base[s + 7] == '-' &&
        digits(base, s + 8, 2) && base[s + 10] == '-' && digits(base, s + 11, 6) &&
        (base.size() == s + 17 || base[s + 17] == '-'))
      return Name{base.substr(0, dash), base.substr(s, 17)};
  }
  return std::nullopt;
}

std::string shownDate(const std::string& st) {
  // "2024-01-05-093000" becomes "2024-01-05 09:30"; the seconds are left out.
  return st.substr(0, 10) + " " + st.substr(11, 2) + ":" + st.substr(13, 2);
}

std::string readFile(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  // Tells a file that could not be opened from an empty one, as both return an empty text.
  ok = static_cast<bool>(in);
  std::ostringstream ss;
  if (ok) ss << in.rdbuf();
  return ss.str();
}

// The farm a store's text holds: the document at the key "mus" names.
bool readFarm(const std::string& text, Copy& c) {
  // With exceptions off, malformed text gives a discarded value, which fails the object test
  // below.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return false;
  auto mus = doc.find(keys::kUserId);
  if (mus == doc.end() || !mus->is_string()) return false;
  auto farm = doc.find(mus->get<std::string>());
  if (farm == doc.end() || !farm->is_string()) return false;
  PlayerInfo p;
  std::string error;
  if (!readPlayerDocument(mmmJsonStringGet(farm->get<std::string>()), p, error)) return false;
  // The whole store must import, not only its farm.
  host::MemoryStore probe;
  if (!host::storeFromJson(probe, text, error)) return false;
  // Set only after both checks pass, so an unreadable copy keeps level and money at 0.
  c.level = p.mmmItemGetAmount(Items::Level);
  c.money = p.mmmItemGetAmount(Items::Usd);
  return true;
}

bool holdsFarm(const host::KeyValueStore& store) {
  const std::string key = store.getString(keys::kUserId);
  // Tests only that the document is present, not that it parses.
  return !key.empty() && !store.getString(key).empty();
}

}  // namespace

std::string folder(const std::string& dataDir) { return dataDir + "/backups"; }

Copy readText(const std::string& text) {
  Copy c;
  c.readable = readFarm(text, c);
  return c;
}

Copy read(const std::string& path) {
  Copy c;
  c.path = path;
  // A file with another name is still read; its date and kind just stay empty.
  if (auto n = parseName(fs::path(path).filename().string())) {
    c.date = shownDate(n->stamp);
    c.kind = n->kind;
  }
  bool ok = false;
  const std::string text = readFile(path, ok);
  c.readable = ok && readFarm(text, c);
  return c;
}

std::vector<Copy> list(const std::string& dataDir) {
  std::vector<std::pair<std::string, std::string>> found;  // stamp, path
  if (dataDir.empty()) return {};
  std::error_code ec;
  // The error_code forms make a missing folder an empty list instead of an exception.
  for (fs::directory_iterator it(folder(dataDir), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fe;
    if (!it->is_regular_file(fe)) continue;
    if (auto n = parseName(it->path().filename().string()))
      found.emplace_back(n->stamp, it->path().string());
  }
  // Stamps have a fixed width with the year first, so text order is time order. The path settles
  // equal stamps.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second > b.second;
  });
  std::vector<Copy> out;
  for (const auto& [st, path] : found) out.push_back(read(path));
  return out;
}

std::optional<std::string> keep(const host::KeyValueStore& store, const std::string& dataDir,
                                const std::string& kind, int64_t localMs, std::string& error) {
  if (dataDir.empty()) {
    error = "no data folder";
    return std::nullopt;
  }
  const std::string dir = folder(dataDir);
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    error = "cannot make " + dir + ": " + ec.message();
    return std::nullopt;
  }
  const std::string base = dir + "/" + kind + "-" + stamp(localMs);
  std::string path = base + ".json";
  // Copies of one kind made within the same second get "-2", "-3" and so on, so an earlier copy is
  // not overwritten.
  for (int n = 2; fs::exists(path, ec); ++n) path = base + "-" + std::to_string(n) + ".json";
  if (!host::writeFileAtomically(path, host::storeToJson(store), error)) return std::nullopt;
  return fs::absolute(path, ec).lexically_normal().string();
}

bool keepDaily(const host::KeyValueStore& store, const std::string& dataDir, int64_t localMs,
               std::string& error) {
  if (dataDir.empty()) return true;
  const std::string today = stamp(localMs).substr(0, 10);
  // Every save comes here (the autosave too): once the day's copy is known to be kept, the
  // folder is not listed again, nor the document copied, until the day changes.
  static std::string doneFor;
  // The folder is part of the key, so a different data folder is checked on its own.
  const std::string key = dataDir + '\n' + today;
  if (doneFor == key) return true;
  // Returns before doneFor is set, so a farm that first appears later in the day still gets its
  // copy.
  if (!holdsFarm(store)) return true;
  std::vector<std::pair<std::string, fs::path>> daily;
  std::error_code ec;
  for (fs::directory_iterator it(folder(dataDir), ec), end; !ec && it != end; it.increment(ec))
    if (auto n = parseName(it->path().filename().string()); n && n->kind == kDaily)
      daily.emplace_back(n->stamp, it->path());
  // Finds a copy written by an earlier run on the same day, which doneFor cannot know about.
  const bool haveToday = std::any_of(daily.begin(), daily.end(), [&](const auto& d) {
    return d.first.compare(0, 10, today) == 0;
  });
  if (!haveToday) {
    auto path = keep(store, dataDir, kDaily, localMs, error);
    // doneFor stays unset on failure, so the next call tries again.
    if (!path) return false;
    base::logLine("backups: the copy of the day is " + *path);
    daily.emplace_back(stamp(localMs), *path);
  }
  // Newest first, so the entries from index kDailyKept on are the oldest: of nine copies, indexes
  // 7 and 8 are removed. Only the daily kind was collected, so other copies are not pruned.
  std::sort(daily.begin(), daily.end(), [](const auto& a, const auto& b) { return a > b; });
  for (size_t i = kDailyKept; i < daily.size(); ++i) {
    std::error_code rm;
    // A failed removal is ignored; the file is met again the next time the folder is pruned.
    fs::remove(daily[i].second, rm);
  }
  doneFor = key;
  return true;
}

bool restore(host::KeyValueStore& store, const std::string& dataDir, const std::string& path,
             int64_t localMs, std::string& error, std::string* kept) {
  bool ok = false;
  // The text is held in memory from here on, so what is checked is exactly what is imported below.
  const std::string text = readFile(path, ok);
  Copy c;
  if (!ok) {
    error = "cannot read " + path;
    return false;
  }
  if (!readFarm(text, c)) {
    error = path + " holds no farm the game can read; nothing was changed";
    return false;
  }
  // The farm being replaced is kept first, so a restore can itself be undone.
  if (holdsFarm(store)) {
    auto before = keep(store, dataDir, "before-restore", localMs, error);
    if (!before) {
      error = "the current farm could not be kept (" + error + "); nothing was changed";
      return false;
    }
    // Filled before the import, so the caller has the path even if that fails; it is left
    // untouched when the store held no farm.
    if (kept) *kept = *before;
  }
  if (!host::storeFromJson(store, text, error)) return false;
  base::logLine("backups: restored " + path);
  return true;
}

}  // namespace olv::backups
