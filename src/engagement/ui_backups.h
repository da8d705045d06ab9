#pragma once
// The player's copies of the farm: the list to restore one from (date, level, money), the
// question before a restore replaces the farm, the note that shows where "Back up my farm"
// wrote its copy, and the offer of the newest copy when the game found no farm it could read.
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "state/farm_backups.h"
#include "state/game_data.h"

namespace olv {

class UIBackups : public eng::Behaviour {
 public:
  static UIBackups* instance;
  std::string typeName() const override { return "UIBackups"; }
  void awake() override;
  // Shows the offer the start of the game left, if any.
  void start() override;
  void onDestroy() override;

  // The list of the copies in the data folder, newest first.
  void open();
  void close();
  // Asks before copy i of the list replaces the farm.
  void ask(size_t i);
  void confirm();
  // Saves the farm, writes a copy the player keeps and shows where it is.
  void backUp();
  void showSaved(const std::string& path);
  // Offers the copy found when the store held no farm (damaged or empty).
  void offer(const GameData::RestoreOffer& o);

  std::vector<backups::Copy> copies;
  eng::Node *mMain = nullptr, *mConfirm = nullptr, *mSaved = nullptr, *mRows = nullptr;
  eng::Node *mEmpty = nullptr, *mDim = nullptr, *mOffer = nullptr;

 private:
  void restore(const std::string& path);
  size_t chosen_ = 0;
  std::string offered_;
};

}  // namespace olv
