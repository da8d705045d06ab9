#pragma once
// The player document: everything the game remembers about the player, and the item ledger.
#include <string>
#include <vector>

#include "state/building_records.h"
#include "state/items.h"
#include "state/qen_user_info.h"

namespace olv {

// The seven-day login calendar's state.
struct DailyData {
  int mDay = -5;       // local calendar day (days since 1970) activity was last counted
  int mDayGet = 0;     // days of the cycle claimed
  int mDayActive = 0;  // days of the cycle played

  // Counts today once (the local calendar day of the last clock sync, only when later than the
  // last counted one) and tells whether an active day is unclaimed; a completed seven-day cycle
  // starts over.
  bool isReward();
  // The badge test: false without a player document.
  static bool isNotice();
  bool operator==(const DailyData&) const = default;
};

struct OnlineGift {
  double mTimeEnd = 0;  // game time the next gift can be claimed
  OnlineGift();
  explicit OnlineGift(double timeEnd);
  void mmmReset();  // next gift in 180 s of game time
  bool operator==(const OnlineGift&) const = default;
};

// Framework records with no instance in this game.
struct CupData {
  int mSTT = 0;
  int mAmount = 0;
  explicit CupData(int stt = 0) : mSTT(stt) {}
};
struct GameItemUnlock {
  Items mItem = Items::Gold;
  bool isUnlock = false;
  GameItemUnlock(Items item, bool unlock) : mItem(item), isUnlock(unlock) {}
};

class PlayerInfo : public QenUserInfo {
 public:
  PlayerInfo();
  explicit PlayerInfo(bool isUser);

  // A new farm's warehouse capacity, and what a saved capacity the game cannot use loads as.
  static constexpr int kStartingCapacity = 200;

  // Saved members, in saved order.
  double mTimeSystem = 0;  // first-run moment, Unix ms; 0 until the clock sync stores it
  double mTimeOnline = 0;  // last save, Unix ms
  bool isFirst = false;
  bool isAudio = true;
  bool isRated = false;
  bool isNotifyRequest = false;
  bool isNotifyReady = false;
  bool isTrackingIos = false;
  bool isTrackingIosRequest = false;
  int succhua = 0;     // goods in the warehouse
  int succhuamax = 0;  // warehouse capacity
  std::string mLanguage;
  std::vector<PlayerItem> arrItem;
  DailyData mDailyData;
  OnlineGift mOnlineGift;
  double mTimeKho = 0;  // game time the warehouse sale cooldown ends
  BuildingData mBuildingData;
  BaseItem mBaseItemQua;
  BaseItem mBaseItemNongSan;
  BaseItem mBaseItemVatNuoi;
  BaseItem mBaseItemNhamay;

  // Ledger: entries are matched by kind; the first match is read or changed.
  int mmmItemGetAmount(Items kind) const;
  // Ledger amounts stop here: a gain never wraps a counter round to a negative value.
  static constexpr int kItemCeiling = 2'000'000'000;
  // value <= 0 removes every entry of the kind; a value above the ceiling stores the ceiling.
  void mmmItemSet(Items kind, int value);
  // Adds to the entry, saturating at the ceiling (a result <= 0 removes the kind); a missing
  // kind gets a new entry of the amount (0 included), but never a negative one.
  void mmmItemAdd(Items kind, int delta);
  void mmmItemAdd(const PlayerItem& item) { mmmItemAdd(item.mItems, item.mAmount); }
  // Whether the player has `need` of the kind; with isSub the amount is taken at once; with
  // isNotice a shortfall of level, workers, money or coins shows the matching notice.
  bool isItemEnough(Items kind, int need, bool isSub, bool isNotice);

  void mmmLoadBegin();
  void mmmDataCheck() {}
  void mmmDataBegin() {}
  void mmmUpdateAgain() {}
};

}  // namespace olv
