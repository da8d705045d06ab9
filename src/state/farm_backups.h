#pragma once
// Copies of the farm the player owns, as files in <data dir>/backups: one a day kept
// automatically (the last seven), the ones the player asks for, and the farm as it was before
// each restore. A copy is the whole store (document and keys) in the store export format, named
// <kind>-<sequence>-<local date>.json: the sequence is the order the game wrote them in, so a
// device clock set years off never decides which copies stay. Names of older builds
// (<kind>-<date>[-n].json) still list and restore, after every copy with a sequence.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/kv_store.h"

namespace olv::backups {

inline constexpr int kDailyKept = 7;

struct Copy {
  std::string path;
  std::string date;       // local "YYYY-MM-DD HH:MM" from the file name
  std::string kind;       // "daily", "kept", "mine", "before-restore", "before-import" (the start
                          // of the file name)
  int64_t sequence = 0;   // the order written; 0 for a name of an older build
  bool readable = false;  // a store holding a farm the game can read
  int level = 0;
  int64_t money = 0;
};

std::string folder(const std::string& dataDir);

// Every copy in the folder, newest first; a damaged file is listed as not readable.
std::vector<Copy> list(const std::string& dataDir);
// What a copy file holds; any text at all gives an answer. Readable means a store whose "mus"
// names a farm the game loads as it stands (a level in its ledger), so restoring it never
// starts a new farm.
Copy read(const std::string& path);
// The same for a copy's text (no path, no date).
Copy readText(const std::string& text);

// Removes what a write cut short left in the folder (a kill or a full disk): run at start.
void clearUnfinished(const std::string& dataDir);

// The copy of the day: written at the first call of a local day other than the latest daily
// copy's, and the daily copies past the seven written last are removed (never the one just
// written). Nothing happens when the store holds no farm.
bool keepDaily(const host::KeyValueStore& store, const std::string& dataDir, int64_t localMs,
               std::string& error);
// A copy named for the moment ("mine" for one the player asked for, "before-restore" for the
// farm a restore replaces). Returns its path. A copy that would leave the disk too little room
// for the saves is not made, and a write that fails leaves nothing behind.
std::optional<std::string> keep(const host::KeyValueStore& store, const std::string& dataDir,
                                const std::string& kind, int64_t localMs, std::string& error);

// Takes a copy out of the daily rotation (a daily copy becomes a "kept" one, same number and
// date), so the farm it holds is not lost once seven days of another farm have been played: used
// when the player starts anew instead of restoring the copy offered at start.
bool keepOutOfRotation(const std::string& path, std::string& error);

// Replaces the store with the copy at `path`, after keeping the current farm as a copy first.
// A damaged copy changes nothing. `kept` receives the path of the copy of the replaced farm.
bool restore(host::KeyValueStore& store, const std::string& dataDir, const std::string& path,
             int64_t localMs, std::string& error, std::string* kept = nullptr);

}  // namespace olv::backups
