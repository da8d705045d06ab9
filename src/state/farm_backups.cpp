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
constexpr const char* kKept = "kept";  // a daily copy taken out of the rotation
constexpr int64_t kMostSequence = 999'999'999'999'999'999;  // 18 digits, as the names are read

// Local "YYYY-MM-DD-HHMMSS" (a year past 9999 in as many digits as it takes) of a moment in local
// milliseconds.
std::string stamp(int64_t localMs) {
  int64_t secs = localMs / 1000 - (localMs % 1000 < 0 ? 1 : 0);
  int64_t days = secs / 86400 - (secs % 86400 < 0 ? 1 : 0);
  const int64_t inDay = secs - days * 86400;
  // Days since 1970-01-01 to a civil date (proleptic Gregorian).
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  // A clock before year 0 still names a copy the list shows.
  const int64_t y = std::max<int64_t>(0, yoe + era * 400 + (m <= 2 ? 1 : 0));
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld-%02lld%02lld%02lld",
                static_cast<long long>(y), static_cast<long long>(m), static_cast<long long>(d),
                static_cast<long long>(inDay / 3600), static_cast<long long>(inDay / 60 % 60),
                static_cast<long long>(inDay % 60));
  return buf;
}

struct Name {
  std::string kind;
  int64_t sequence = 0;  // the order the game wrote it in; 0 for a name without one
  int64_t year = 0;
  std::string rest;  // MM-DD-HHMMSS
};

bool allDigits(const std::string& s, size_t least, size_t most) {
  return s.size() >= least && s.size() <= most &&
         std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isWord(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// <kind>-<sequence>-<year>-MM-DD-HHMMSS.json as copies are named now, and
// <kind>-<year>-MM-DD-HHMMSS[-n].json as older builds named them (any year of four digits or
// more); anything else is not one of ours.
std::optional<Name> parseName(const std::string& file) {
  const std::string ext = ".json";
  if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0)
    return std::nullopt;
  std::vector<std::string> parts;
  std::string base = file.substr(0, file.size() - ext.size());
  for (size_t from = 0;;) {
    const size_t dash = base.find('-', from);
    parts.push_back(base.substr(from, dash == std::string::npos ? dash : dash - from));
    if (dash == std::string::npos) break;
    from = dash + 1;
  }
  size_t words = 0;
  while (words < parts.size() && isWord(parts[words])) ++words;
  if (words == 0) return std::nullopt;
  const std::vector<std::string> rest(parts.begin() + static_cast<std::ptrdiff_t>(words),
                                      parts.end());
  auto date = [&](size_t at) {  // year, month, day, time of day from rest[at]
    return rest.size() >= at + 4 && allDigits(rest[at], 4, 18) && allDigits(rest[at + 1], 2, 2) &&
           allDigits(rest[at + 2], 2, 2) && allDigits(rest[at + 3], 6, 6);
  };
  Name n;
  size_t at = 0;
  if (rest.size() == 5 && allDigits(rest[0], 1, 18) && date(1)) {
    n.sequence = std::stoll(rest[0]);
    if (n.sequence <= 0) return std::nullopt;
    at = 1;
  } else if (!(date(0) && (rest.size() == 4 || (rest.size() == 5 && allDigits(rest[4], 1, 9))))) {
    return std::nullopt;
  }
  for (size_t i = 0; i < words; ++i) n.kind += (i ? "-" : "") + parts[i];
  n.year = std::stoll(rest[at]);
  n.rest = rest[at + 1] + "-" + rest[at + 2] + "-" + rest[at + 3];
  return n;
}

// Newest first: by the order written; copies named before there was one come after, by date.
bool newerThan(const Name& a, const Name& b) {
  if (a.sequence != b.sequence) return a.sequence > b.sequence;
  if (a.year != b.year) return a.year > b.year;
  return a.rest > b.rest;
}

std::string shownDate(const Name& n) {
  return std::to_string(n.year) + "-" + n.rest.substr(0, 5) + " " + n.rest.substr(6, 2) + ":" +
         n.rest.substr(8, 2);
}

std::string readFile(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  // Tells a file that could not be opened from an empty one, as both return an empty text.
  ok = static_cast<bool>(in);
  std::ostringstream ss;
  if (ok) ss << in.rdbuf();
  return ss.str();
}

// The farm a store's text holds: the document at the key "mus" names, read as the game reads it
// at start. A new farm's document (no level in its ledger) is not a farm to go back to: the game
// would start over on it.
bool readFarm(const std::string& text, Copy& c) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return false;
  auto mus = doc.find(keys::kUserId);
  if (mus == doc.end() || !mus->is_string() || mus->get_ref<const std::string&>().empty())
    return false;
  auto farm = doc.find(mus->get<std::string>());
  if (farm == doc.end() || !farm->is_string()) return false;
  PlayerInfo p;
  std::string error, unwrapped;
  if (!readStoredDocument(farm->get<std::string>(), unwrapped, p, error, nullptr)) return false;
  if (p.mmmItemGetAmount(Items::Level) < 1) return false;
  // The whole store must import, not only its farm.
  host::MemoryStore probe;
  if (!host::storeFromJson(probe, text, error)) return false;
  c.level = p.mmmItemGetAmount(Items::Level);
  c.money = p.mmmItemGetAmount(Items::Usd);
  return true;
}

bool holdsFarm(const host::KeyValueStore& store) {
  const std::string key = keys::readStringKey(store, keys::kUserId);
  return !key.empty() && !store.getString(key).empty();
}

struct Found {
  Name name;
  std::string path;
};

// The game's copies in the folder, newest first.
std::vector<Found> scan(const std::string& dataDir) {
  std::vector<Found> found;
  if (dataDir.empty()) return found;
  std::error_code ec;
  for (fs::directory_iterator it(folder(dataDir), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fe;
    if (!it->is_regular_file(fe)) continue;
    if (auto n = parseName(it->path().filename().string()))
      found.push_back({*n, it->path().string()});
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (newerThan(a.name, b.name)) return true;
    if (newerThan(b.name, a.name)) return false;
    return a.path > b.path;
  });
  return found;
}

// A copy must leave the disk room for the saves after it: the store writes a document through
// its journal, so the room of the copy twice over, and a margin, stays free.
bool roomFor(const std::string& dir, size_t bytes, std::string& error) {
  constexpr uintmax_t kMargin = 1 << 20;
  std::error_code ec;
  const fs::space_info space = fs::space(dir, ec);
  if (ec) return true;  // a folder that cannot tell its room is tried as it is
  const uintmax_t needed = uintmax_t{bytes} * 3 + kMargin;
  if (space.available >= needed) return true;
  error = "only " + std::to_string(space.available / 1024) + " KiB free in " + dir +
          ": the copy is not made, so the saves keep their room";
  return false;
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
  if (auto n = parseName(fs::path(path).filename().string())) {
    c.date = shownDate(*n);
    c.kind = n->kind;
    c.sequence = n->sequence;
  }
  bool ok = false;
  const std::string text = readFile(path, ok);
  c.readable = ok && readFarm(text, c);
  return c;
}

std::vector<Copy> list(const std::string& dataDir) {
  std::vector<Copy> out;
  for (const Found& f : scan(dataDir)) out.push_back(read(f.path));
  return out;
}

void clearUnfinished(const std::string& dataDir) {
  if (dataDir.empty()) return;
  std::error_code ec;
  for (fs::directory_iterator it(folder(dataDir), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code fe;
    if (!it->is_regular_file(fe) || name.size() <= 9 ||
        name.compare(name.size() - 9, 9, ".json.tmp") != 0)
      continue;
    if (fs::remove(it->path(), fe)) base::logLine("backups: removed the unfinished " + name);
  }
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
  const std::string text = host::storeToJson(store);
  if (!roomFor(dir, text.size(), error)) return std::nullopt;
  // One more than the latest written, whatever the device clock says.
  const auto found = scan(dataDir);
  int64_t sequence = found.empty() ? 1 : found.front().name.sequence + 1;
  std::string path;
  do {
    if (sequence > kMostSequence) {
      error = "the copies in " + dir + " are numbered up to the last number a name holds";
      return std::nullopt;
    }
    char seq[24];
    std::snprintf(seq, sizeof seq, "%06lld", static_cast<long long>(sequence++));
    path = dir + "/" + kind + "-" + seq + "-" + stamp(localMs) + ".json";
  } while (fs::exists(path, ec));
  if (!host::writeFileAtomically(path, text, error)) {
    // A full disk must not keep the part written: the saves need that room.
    std::error_code rm;
    fs::remove(path + ".tmp", rm);
    return std::nullopt;
  }
  return fs::absolute(path, ec).lexically_normal().string();
}

bool keepOutOfRotation(const std::string& path, std::string& error) {
  const fs::path from(path);
  const std::string file = from.filename().string();
  const auto name = parseName(file);
  if (!name || name->kind != kDaily) return true;  // only daily copies rotate
  const fs::path to = from.parent_path() / (std::string(kKept) + file.substr(name->kind.size()));
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    error = "cannot keep " + path + ": " + ec.message();
    return false;
  }
  base::logLine("backups: " + to.string() + " is kept out of the daily copies' rotation");
  return true;
}

bool keepDaily(const host::KeyValueStore& store, const std::string& dataDir, int64_t localMs,
               std::string& error) {
  if (dataDir.empty()) return true;
  const std::string now = stamp(localMs);
  const std::string today = now.substr(0, now.size() - 7);  // without the time of day
  // Every save comes here (the autosave too): once the day's copy is known to be kept, the
  // folder is not listed again, nor the document copied, until the day changes.
  static std::string doneFor;
  const std::string key = dataDir + '\n' + today;
  if (doneFor == key) return true;
  if (!holdsFarm(store)) return true;
  std::vector<Found> daily;
  for (Found& f : scan(dataDir))
    if (f.name.kind == kDaily) daily.push_back(std::move(f));
  // A day is the device's: the latest copy written decides, so a clock once set years ahead
  // (or back) neither blocks the copies after it nor makes two a day.
  const bool haveToday =
      !daily.empty() &&
      std::to_string(daily.front().name.year) + "-" + daily.front().name.rest.substr(0, 5) == today;
  if (!haveToday) {
    auto path = keep(store, dataDir, kDaily, localMs, error);
    if (!path) return false;
    base::logLine("backups: the copy of the day is " + *path);
  }
  // The last seven written stay, the one just written always among them.
  const size_t kept = haveToday ? kDailyKept : kDailyKept - 1;
  for (size_t i = kept; i < daily.size(); ++i) {
    std::error_code rm;
    if (fs::remove(daily[i].path, rm))
      base::logLine("backups: removed the old copy " + daily[i].path);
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
