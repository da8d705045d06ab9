#include "model/statistics.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <string>

#include "core/qen_system.h"
#include "model/transaction.h"
#include "state/player_info.h"
#include "state/store_keys.h"

namespace olv::model::stats {

namespace {
double pendingSeconds = 0;
int dayTouched = -1;  // the local day the time played last checked
// Totals changed outside an action's transaction (a view that moves money itself): they wait
// here for the next save, so the store never holds totals of a farm the document does not.
std::map<std::string, int64_t> unsaved;

int64_t get(const char* key) {
  if (auto it = unsaved.find(key); it != unsaved.end()) return it->second;
  return keys::readIntKey(key);
}

void set(const char* key, int64_t value) {
  if (Transaction::running()) {
    unsaved.erase(key);
    keys::setIntKey(key, value);
  } else {
    unsaved[key] = value;
  }
}

void add(const char* key, int64_t delta) {
  if (delta == 0) return;
  set(key, std::clamp<int64_t>(get(key) + delta, 0, kMaxTotal));
}

// A new local calendar day counts once and starts its money from nothing.
void touchDay() {
  const int today = QenSystem::mLocalDay;
  if (today < 0) return;
  const bool counted = get(keys::kStatDays) > 0;
  if (counted && get(keys::kStatLastDay) == today) return;
  add(keys::kStatDays, 1);
  set(keys::kStatLastDay, today);
  set(keys::kStatDayUsd, 0);
}

void earnedToday(int64_t usd) {
  touchDay();
  add(keys::kStatDayUsd, usd);
  const int64_t day = get(keys::kStatDayUsd);
  if (day > get(keys::kStatBestUsd)) {
    set(keys::kStatBestUsd, day);
    set(keys::kStatBestDay, std::max(0, QenSystem::mLocalDay));
  }
}
}  // namespace

Totals read() {
  Totals t;
  t.days = get(keys::kStatDays);
  t.seconds = std::min(kMaxTotal, get(keys::kStatTime) + static_cast<int64_t>(pendingSeconds));
  t.harvested = get(keys::kStatHarvested);
  t.made = get(keys::kStatMade);
  t.orders = get(keys::kStatOrders);
  t.boats = get(keys::kStatBoats);
  t.usdEarned = get(keys::kStatUsdIn);
  t.usdSpent = get(keys::kStatUsdOut);
  t.coinEarned = get(keys::kStatCoinIn);
  t.coinSpent = get(keys::kStatCoinOut);
  t.bestDayUsd = get(keys::kStatBestUsd);
  t.bestDay = t.bestDayUsd > 0 ? std::min<int64_t>(get(keys::kStatBestDay), INT_MAX) : -1;
  return t;
}

void countHarvested(int units) {
  touchDay();
  add(keys::kStatHarvested, std::max(0, units));
}

void countMade(int units) {
  touchDay();
  add(keys::kStatMade, std::max(0, units));
}

void countOrderDelivered() {
  touchDay();
  add(keys::kStatOrders, 1);
}

void countBoatDelivered() {
  touchDay();
  add(keys::kStatBoats, 1);
}

void countLedger(Items kind, int delta) {
  if (delta == 0 || (kind != Items::Usd && kind != Items::Coin)) return;
  const bool usd = kind == Items::Usd;
  const int64_t amount = std::abs(static_cast<int64_t>(delta));
  if (delta > 0) {
    add(usd ? keys::kStatUsdIn : keys::kStatCoinIn, amount);
    if (usd) earnedToday(amount);
  } else {
    touchDay();
    add(usd ? keys::kStatUsdOut : keys::kStatCoinOut, amount);
  }
}

void changeLedger(PlayerInfo& p, Items kind, int delta) {
  // What the ledger really moved: a gain stops at its ceiling, a spend at nothing left.
  const int before = p.mmmItemGetAmount(kind);
  p.mmmItemAdd(kind, delta);
  countLedger(kind, p.mmmItemGetAmount(kind) - before);
}

void addPlayTime(double seconds) {
  // A day is played from its first frame, not from its first save.
  if (QenSystem::mLocalDay != dayTouched) {
    dayTouched = QenSystem::mLocalDay;
    touchDay();
  }
  // A frame's time is capped, so a stall (a debugger, a slow disk) is not counted as play.
  if (seconds > 0 && std::isfinite(seconds)) pendingSeconds += std::min(seconds, 1.0);
}

void flush() {
  touchDay();
  const auto whole = static_cast<int64_t>(pendingSeconds);
  if (whole > 0) {
    pendingSeconds -= static_cast<double>(whole);
    add(keys::kStatTime, whole);
  }
  for (const auto& [key, value] : unsaved) keys::setIntKey(key, value);
  unsaved.clear();
}

void resetPending() {
  pendingSeconds = 0;
  unsaved.clear();
  dayTouched = -1;
}

}  // namespace olv::model::stats
