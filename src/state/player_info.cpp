#include "state/player_info.h"

#include <algorithm>
#include <cstdint>

#include "core/notice.h"
#include "core/qen_system.h"
#include "state/game_data.h"

namespace olv {

bool DailyData::isReward() {
  // Only a later local calendar day counts: putting the clock back grants nothing, and before
  // the first clock sync there is no day to count. A document of an older build holds a day of
  // the month here (or -5), which is below every day number, so its next day counts once.
  const int today = QenSystem::mLocalDay;
  if (today >= 0 && today > mDay) {
    mDay = today;
    mDayActive += 1;
  }
  // A damaged document must not leave the cycle out of range.
  if (mDayGet < 0) mDayGet = 0;
  if (mDayActive < mDayGet) mDayActive = mDayGet;
  if (mDayActive > 7) mDayActive = 7;
  if (mDayGet <= 6) return mDayGet < mDayActive;
  mDayGet = 0;
  mDayActive = 0;
  return false;
}

bool DailyData::isNotice() {
  PlayerInfo* p = GameData::mPlayer();
  return p && p->mDailyData.isReward();
}

OnlineGift::OnlineGift() { mmmReset(); }
OnlineGift::OnlineGift(double timeEnd) : mTimeEnd(timeEnd) {
  if (mTimeEnd <= 0) mmmReset();
}
void OnlineGift::mmmReset() { mTimeEnd = QenSystem::mTimeSystem + 180; }

PlayerInfo::PlayerInfo() : PlayerInfo(true) {}

PlayerInfo::PlayerInfo(bool) : QenUserInfo(true) {
  // Both forms build the same record; the identity always comes from the device.
  isFirst = true;
  mmmLoadBegin();
}

void PlayerInfo::mmmLoadBegin() {
  isFirst = false;
  mmmDataCheck();
}

int PlayerInfo::mmmItemGetAmount(Items kind) const {
  for (const auto& e : arrItem)
    if (e.mItems == kind) return e.mAmount;
  return 0;
}

namespace {
// a + b in 64 bits, held to [INT_MIN, ceiling].
int saturatingAdd(int a, int b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, PlayerInfo::kItemCeiling));
}
}  // namespace

void PlayerInfo::mmmItemSet(Items kind, int value) {
  value = std::min(value, kItemCeiling);
  if (value <= 0) {
    std::erase_if(arrItem, [kind](const PlayerItem& e) { return e.mItems == kind; });
    return;
  }
  for (auto& e : arrItem)
    if (e.mItems == kind) {
      e.mAmount = value;
      return;
    }
  arrItem.emplace_back(kind, value);
}

void PlayerInfo::mmmItemAdd(Items kind, int delta) {
  for (auto& e : arrItem) {
    if (e.mItems != kind) continue;
    e.mAmount = saturatingAdd(e.mAmount, delta);
    if (e.mAmount <= 0)
      std::erase_if(arrItem, [kind](const PlayerItem& x) { return x.mItems == kind; });
    return;
  }
  arrItem.emplace_back(kind, std::clamp(delta, 0, kItemCeiling));
}

bool PlayerInfo::isItemEnough(Items kind, int need, bool isSub, bool isNotice) {
  bool enough = need <= 0;
  for (auto& e : arrItem) {
    if (e.mItems != kind) continue;
    if (e.mAmount >= need) {
      enough = true;
      if (isSub) {
        e.mAmount -= need;  // the entry stays, even at 0
        return true;
      }
    }
    break;
  }
  if (enough || !isNotice) return enough;
  switch (kind) {
    case Items::Level:
      showTranslatedNotice("Notenoughlevel");
      break;
    case Items::Congnhan:
      showTranslatedNotice("Notenoughworker");
      break;
    case Items::Usd:
      showTranslatedNotice("Notenoughmoney");
      break;
    case Items::Coin:
      showTranslatedNotice("Notenoughcoin");
      break;
    default:
      break;
  }
  return false;
}

}  // namespace olv
