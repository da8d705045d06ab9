#pragma once
// The land parcels' rules without the scene: the clearing countdown's texts, what a parcel
// restored at start-up does with the values the store kept. (Buying one: model/parcels.h.)
#include <cstdint>
#include <optional>
#include <string>

namespace host {
class KeyValueStore;
}

namespace olv {

// Seconds a parcel takes to clear.
inline constexpr int kClearingSeconds = 60;

// The parcel states (unLock).
enum class ParcelState { Locked = 0, Purchasable = 1, Clearing = 2, Cleared = 3, Open = 4 };

// The bubble's bar: the part of the countdown already done.
float clearingFill(int secondsLeft);

// An integer the store holds under key; nothing when the key is absent or holds text.
std::optional<int64_t> storedNumber(const host::KeyValueStore& s, const std::string& key);
// An int read from the store, clamped into [lo, hi] (0 when absent or text).
int storedInt(const host::KeyValueStore& s, const std::string& key, int lo, int hi);

// What a parcel that was clearing when the game closed does at start-up.
struct ClearingRestore {
  bool opens = false;  // the countdown is over (or its stored values cannot be trusted)
  int time = 0;        // seconds left when it continues
};
// time: the stored seconds left ("time" + name); stamp: the local-clock moment it was stored
// ("timethoat" + name); localNowMs: the device's local clock now. A value that is no number,
// negative or beyond the countdown, or a stamp that is no moment of a year, opens the parcel:
// it was paid for. sinceSaveSeconds: the seconds since the farm was last saved (negative when not
// known), which shows a year gone round that the stamp cannot.
ClearingRestore restoreClearing(std::optional<int64_t> time, std::optional<int64_t> stamp,
                                int64_t localNowMs, int64_t sinceSaveSeconds = -1);

}  // namespace olv
