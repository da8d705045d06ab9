#pragma once
// Every key the game keeps in the key-value store, described once as the document's members are:
// its table entry (store_keys.cpp) gives its kind, the value it reads when absent, its range and
// what a value it cannot use gets, and the readers and writers below go through it. Prefix keys
// take a decimal index (<i>, <id>) or an object name (<name>) appended to the prefix.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "host/kv_store.h"

namespace olv::keys {

inline constexpr const char* kFirstRun = "FirstRun";
inline constexpr const char* kUserId = "mus";  // its value names the document's key
inline constexpr const char* kIDUserSaveServer = "IDUserSaveServer";
inline constexpr const char* kStartNotifyPrefix = "start_notify";  // + package id
inline constexpr const char* kName = "name";
inline constexpr const char* kMove = "move";
inline constexpr const char* kMusic = "music";
inline constexpr const char* kSound = "sound";
// The volumes, 0..100 (absent: 100); music and sound above stay the on/off of the same sounds.
inline constexpr const char* kMusicVolume = "musicvolume";
inline constexpr const char* kSoundVolume = "soundvolume";
// Player comforts of the settings dialog: 1 on (the default), 0 off.
inline constexpr const char* kConfirmSpend = "confirmspend";  // ask before a coin spend of 10+
inline constexpr const char* kReminders = "reminders";        // schedule local reminders
// The keyboard's shortcuts the player changed: + the meaning ("keybindshop", "keybindpan-left"),
// holding the key's name by its place ("B", "Left"); absent while the default holds.
inline constexpr const char* kKeyBindPrefix = "keybind";
inline constexpr const char* kHangrao = "hangrao";
inline constexpr const char* kMothemdat = "mothemdat";
inline constexpr const char* kMothemdatmax = "mothemdatmax";
inline constexpr const char* kLevelmodat = "levelmodat";
inline constexpr const char* kGiamothemdatcoin = "giamothemdatcoin";
inline constexpr const char* kGiamothemdatusd = "giamothemdatusd";
inline constexpr const char* kDamoodatPrefix = "damoodat";    // + <name>
inline constexpr const char* kTimePrefix = "time";            // + <name>
inline constexpr const char* kTimethoatPrefix = "timethoat";  // + <name>
inline constexpr const char* kQuayPrefix = "quay";            // + <name>
inline constexpr const char* kLoaihangPrefix = "loaihang";    // + <i>
inline constexpr const char* kIdhangPrefix = "idhang";        // + <i>
inline constexpr const char* kSlhangPrefix = "slhang";        // + <i>
inline constexpr const char* kDhPrefix = "dh";                // + 0..7
inline constexpr const char* kSodonhang = "sodonhang";
inline constexpr const char* kTimedhPrefix = "timedh";            // + <i>
inline constexpr const char* kTimethoatdhPrefix = "timethoatdh";  // + <i>
// The truck's trip from shipping until collection: its phase (1 out, 2 back, 3 waiting at the
// depot) and the reward it carries, so a restart never loses a shipped order's pay.
inline constexpr const char* kXechuyen = "xechuyen";
inline constexpr const char* kXeusd = "xeusd";
inline constexpr const char* kXecoin = "xecoin";
inline constexpr const char* kXeexp = "xeexp";
inline constexpr const char* kNhiemvuPrefix = "nhiemvu";                    // + <id>
inline constexpr const char* kHoanthanhnhiemvuPrefix = "hoanthanhnhiemvu";  // + <id>
inline constexpr const char* kNgay = "ngay";
inline constexpr const char* kXemPrefix = "xem";  // + <i>
// The buildings put away in the storage box (their records as JSON); absent until the first one.
inline constexpr const char* kStorageBox = "storagebox";
// The statistics of the settings: running totals (model/statistics.h).
inline constexpr const char* kStatDays = "statdays";        // local days played on
inline constexpr const char* kStatLastDay = "statlastday";  // the last of them (days since 1970)
inline constexpr const char* kStatTime = "stattime";        // seconds played in the foreground
inline constexpr const char* kStatHarvested = "statharvested";
inline constexpr const char* kStatMade = "statmade";
inline constexpr const char* kStatOrders = "statorders";
inline constexpr const char* kStatBoats = "statboats";
inline constexpr const char* kStatUsdIn = "statusdin";
inline constexpr const char* kStatUsdOut = "statusdout";
inline constexpr const char* kStatCoinIn = "statcoinin";
inline constexpr const char* kStatCoinOut = "statcoinout";
inline constexpr const char* kStatDayUsd = "statdayusd";    // money earned on the last day
inline constexpr const char* kStatBestUsd = "statbestusd";  // the most earned in one day
inline constexpr const char* kStatBestDay = "statbestday";  // that day (days since 1970)
// The interface scale of the HUD and dialogs, in percent (absent: 100).
inline constexpr const char* kUiScale = "uiscale";

// A document the game could not fully read is kept at <document key> + ".backup." + Unix ms.
inline std::string backupPrefix(const std::string& documentKey) { return documentKey + ".backup."; }

inline std::string withIndex(const char* prefix, int i) { return prefix + std::to_string(i); }
inline std::string withName(const char* prefix, const std::string& name) { return prefix + name; }

enum class Suffix { None, Index, Name };
// Mark: only its presence counts (the value written is 1).
enum class ValueKind { Int, String, Mark };
// What a reader does with a stored int it cannot use (text where the number belongs, or a number
// outside the entry's range):
// - KeepAside: a count or an amount the game pays or builds on. The value is copied to
//   "<user id>.backup.<unix ms>.<key>" (once), the key then holds the entry's fallback, and the
//   fallback is read.
// - Fallback: a player's choice (a switch, a volume step). The fallback is read and the stored
//   value stays as it is until the player's next choice replaces it.
// - Clamp: a phase whose far end is the safe one (the truck back at the depot with its reward).
//   A number outside reads as the nearest end, text as the fallback; the value stays.
enum class OnBad { KeepAside, Fallback, Clamp };

struct StoreKeyInfo {
  std::string_view key;  // the key, or the prefix for Index and Name keys
  Suffix suffix;
  ValueKind value;
  std::string_view owner;  // the feature that writes it
  // Int keys: what an absent or unusable value reads, the values a reader accepts, and what
  // happens to one it cannot use.
  int64_t fallback = 0;
  int64_t lo = 0, hi = 0;
  OnBad bad = OnBad::KeepAside;
};

// The fixed and prefix keys (the document key and its backups depend on the user id and are
// matched by describeKey with the user id given).
std::span<const StoreKeyInfo> storeKeyTable();

// The registry entry a stored key belongs to, or nullptr. Among prefixes the longest that fits
// wins ("timethoatdh3" is a "timethoatdh" key, not a "time" one). `userId` (the value of "mus")
// makes the document key and its backups known too.
const StoreKeyInfo* describeKey(std::string_view key, std::string_view userId = {});

// Keeps a value that cannot be used under "<user id>.backup.<unix ms>.<key>" before the key is
// written over, logs why, and returns the copy's key.
std::string keepUnreadable(host::KeyValueStore& s, const std::string& key, const std::string& why);
// More than any counter the game keeps in the store reaches (parcels, levels of land).
inline constexpr int64_t kMaxStoredCount = 100000;
// A mission's counter stops there (it goes on past the goal, which the list shows capped).
inline constexpr int64_t kMaxMissionProgress = 1'000'000'000;

// The guarded readers: every feature reads a key through its table entry, so all of them see the
// same fallback and range. An int key reads its fallback when absent; a value it cannot use is
// handled as the entry's OnBad says. A key without an entry is a fault of the caller: it reads
// 0 (or "") and the log names it.
int64_t readIntKey(host::KeyValueStore& s, const std::string& key);
int64_t readIntKey(const std::string& key);  // from the game's store
// A text key: "" when absent, or when a number sits where the text belongs (left as it is).
std::string readStringKey(const host::KeyValueStore& s, const std::string& key);
// Whether a Mark key (or any key) is present.
bool isMarked(const host::KeyValueStore& s, const std::string& key);
bool isMarked(const std::string& key);

// The game's store (host::store()) as the layers that do not reach host use it: one batch of
// writes while an object lives (nested ones join the outermost), and guarded writers. A writer
// given a key the table does not describe still writes it (nothing is dropped) and logs it.
class GameStoreBatch {
 public:
  GameStoreBatch();

 private:
  host::StoreBatch batch_;
};
void addToIntKey(const std::string& key, int64_t delta);
void setIntKey(const std::string& key, int64_t value);
void setStringKey(const std::string& key, const std::string& value);
void markKey(const std::string& key);
void deleteKey(const std::string& key);
// Commits what the store holds to the disk (at the end of the outermost batch, inside one).
void flush();
// The same on a given store.
void setIntKey(host::KeyValueStore& s, const std::string& key, int64_t value);
void setStringKey(host::KeyValueStore& s, const std::string& key, const std::string& value);

}  // namespace olv::keys
