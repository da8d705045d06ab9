#pragma once
// The statistics panel of the settings, and the clock of the time played: it runs while the farm
// is in the foreground (not while the game is paused, minimised or behind another window).
#include <string>

#include "engine/behaviour.h"

namespace olv {

class UIStatistics : public eng::Behaviour {
 public:
  static UIStatistics* instance;
  std::string typeName() const override { return "UIStatistics"; }
  void awake() override;
  void update(double dt) override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;
  void onApplicationFocus(bool focused) override;

  void Open();
  void Close();
  bool isOpen() const;
  // Writes the totals into the panel's rows.
  void show();

  // A day count since 1970-01-01 as YYYY-MM-DD.
  static std::string dayText(int64_t day);

 private:
  eng::Node* panel_ = nullptr;
  bool paused_ = false, unfocused_ = false;
  double sinceShown_ = 0;
};

}  // namespace olv
