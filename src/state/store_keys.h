#pragma once
// Every key the game keeps in the key-value store. Prefix keys take a decimal index (<i>, <id>)
// or an object name (<name>) appended to the prefix.
#include <cstdint>
#include <optional>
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

// A document the game could not fully read is kept at <document key> + ".backup." + Unix ms.
inline std::string backupPrefix(const std::string& documentKey) { return documentKey + ".backup."; }

inline std::string withIndex(const char* prefix, int i) { return prefix + std::to_string(i); }
inline std::string withName(const char* prefix, const std::string& name) { return prefix + name; }

enum class Suffix { None, Index, Name };
enum class ValueKind { Int, String };

struct StoreKeyInfo {
  std::string_view key;  // the key, or the prefix for Index and Name keys
  Suffix suffix;
  ValueKind value;
  std::string_view owner;  // the feature that writes it
};

// The fixed and prefix keys (the document key and its backups depend on the user id and are
// matched by describeKey with the user id given).
std::span<const StoreKeyInfo> storeKeyTable();

// The registry entry a stored key belongs to, or nullptr. Among prefixes the longest that fits
// wins ("timethoatdh3" is a "timethoatdh" key, not a "time" one). `userId` (the value of "mus")
// makes the document key and its backups known too.
const StoreKeyInfo* describeKey(std::string_view key, std::string_view userId = {});

// An int key as a feature reads it: absent, a string where the number belongs, or a number
// outside [lo, hi] reads 0. A value that cannot be used is kept first under
// "<user id>.backup.<unix ms>.<key>" and the key then holds 0, so nothing is lost and the copy is
// made once.
int64_t readIntKey(host::KeyValueStore& s, const std::string& key, int64_t lo, int64_t hi);
// A string key as a feature reads it: nullopt when absent or when it holds a number (the value
// is left as it is, and the reader's default holds).
std::optional<std::string> readStringKey(host::KeyValueStore& s, const std::string& key);
// More than any counter the game keeps in the store reaches (parcels, levels of land).
inline constexpr int64_t kMaxStoredCount = 100000;

// The game's store (host::store()) as the layers that do not reach host use it: one batch of
// writes while an object lives (nested ones join the outermost), and a guarded counter added to.
class GameStoreBatch {
 public:
  GameStoreBatch();

 private:
  host::StoreBatch batch_;
};
void addToIntKey(const std::string& key, int64_t delta);
void setIntKey(const std::string& key, int64_t value);

}  // namespace olv::keys
