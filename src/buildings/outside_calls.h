#pragma once
// What the buildings ask of views that live in folders above them: the order board, the upgrade
// and warehouse dialogs, advertisements, the truck's picture and the sound buttons. Each is a
// view hook: it shows, opens or plays something and changes no farm state (the farm's rules and
// the missions they count are the model's actions, called directly). Each has a safe default,
// all in this one place, so a view that arrives later plugs in by assigning its operation
// (outside().openDonHang = ...) and no building code changes.
#include <functional>
#include <string>

namespace olv {

struct BuildingID;

struct OutsideCalls {
  // Order board: show again which orders can be filled (after an action changed the goods) /
  // open the board. Default: nothing.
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
  // The truck is shown back at the depot at once, for the tutorial (a factory's first product
  // starts it); its trip and pay stay the model's. Default: nothing.
  std::function<void()> truckFinishNow;
  // Interstitial advertisement (the online gift's claim); onClosed runs once it is gone.
  // Default: no advertisement, onClosed at once.
  std::function<void(std::function<void()> onClosed)> showInterstitial;
};

// The operations in use (defaults until a feature assigns its own).
OutsideCalls& outside();
// Back to the defaults (tests).
void resetOutsideCalls();

}  // namespace olv
