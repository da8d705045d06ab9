#pragma once
// What the buildings ask of features that live elsewhere: missions, the order board, the upgrade
// and warehouse dialogs, rewarded ads and the sound buttons. Each is a replaceable operation with
// a safe default, all in this one place, so a feature that arrives later plugs in by assigning
// its operation (outside().checknvXaydung = ...) and no building code changes.
#include <functional>
#include <string>

namespace olv {

struct BuildingID;

struct OutsideCalls {
  // Missions of the actions not yet in the model (the model's own actions count their outcomes
  // inside their transaction). Default: model::missions::count on the farm and the loaded
  // catalog, its counter written on its own.
  // A construction was started / an upgrade was started (id, kind as the missions name it:
  // "congtrinh", "vatnuoi", "cayanqua", "trangtri", "kho").
  std::function<void(int id, const std::string& kind)> checknvXaydung;
  std::function<void(int id, const std::string& kind)> checknvnangcap;
  // Goods were harvested (id, category string "spvatnuoi", "spcayanqua", ..., amount).
  std::function<void(int id, const std::string& loai, int amount)> checknvThuHoach;
  // Order board: re-check which orders can be filled / open the board. Default: nothing.
  std::function<void()> checkDonHang;
  std::function<void()> openDonHang;
  // Upgrade dialog: remember what the next upgrade offers (object name, Loaitang, amount,
  // Loai) / open it for a record. Default: nothing.
  std::function<void(const std::string& name, int loaitang, int amount, int loai)> upgradeChon;
  std::function<void(BuildingID& record)> upgradeOpen;
  // Warehouse dialog. Default: nothing.
  std::function<void()> openDialogKho;
  std::function<void()> closeDialogKho;
  // Rewarded advertisement: exactly one of the two handlers runs, later on the main loop.
  // Default: no advertisement is available (onFail at once).
  std::function<void(std::function<void()> onFail, std::function<void()> onReward)> showRewardAds;
  // Sounds of the sound buttons: construction, new building, click, harvest. Default: the effect
  // clip.
  std::function<void()> soundXayNha;
  std::function<void()> soundNhaMoi;
  std::function<void()> soundClick;
  std::function<void()> soundThuHoach;  // harvest and sale
  // The call of animal id (a tapped pen). Default: its clip "sfx/animal_<id>".
  std::function<void(int id)> soundVatnuoi;
  // The truck's trip ends at once, for the tutorial (a factory's first product starts it).
  // Default: nothing.
  std::function<void()> truckFinishNow;
  // Missions (as above): a land parcel started clearing.
  std::function<void()> checknvmodat;
  // Missions (as above): goods of a factory were produced (good id, amount).
  std::function<void(int id, int amount)> checknvSanXuat;
  // Interstitial advertisement (the online gift's claim); onClosed runs once it is gone.
  // Default: no advertisement, onClosed at once.
  std::function<void(std::function<void()> onClosed)> showInterstitial;
};

// The operations in use (defaults until a feature assigns its own).
OutsideCalls& outside();
// Back to the defaults (tests).
void resetOutsideCalls();

}  // namespace olv
