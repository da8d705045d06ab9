#pragma once
// The player's copies of the farm: the list to restore one from (date, level, money), the
// question before a restore replaces the farm, and the note that shows where "Back up my farm"
// wrote its copy.
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "state/farm_backups.h"

namespace olv {

class UIBackups : public eng::Behaviour {
 public:
  static UIBackups* instance;
  std::string typeName() const override { return "UIBackups"; }
  void awake() override;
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

  std::vector<backups::Copy> copies;
  eng::Node *mMain = nullptr, *mConfirm = nullptr, *mSaved = nullptr, *mRows = nullptr;
  eng::Node *mEmpty = nullptr, *mDim = nullptr;

 private:
  size_t chosen_ = 0;
};

}  // namespace olv
