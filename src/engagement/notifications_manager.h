#pragma once
// Reminder notifications: each launch (once the player has been asked) replaces the whole
// schedule with a fresh one of 100 reminders, 15 s after the start. With the player's reminder
// switch off nothing is scheduled and what is pending is cancelled.
#include <array>
#include <string>
#include <vector>

#include "engine/behaviour.h"

namespace olv {

inline constexpr const char* kNotifyChannel = "notify_2";
inline constexpr int kReminderCount = 100;

// Hours after the run of each reminder, in sending order: 2, then 1, 2, 72 ... 168, 1200 ...
std::vector<int> reminderOffsetsHours();
// The ten reminder texts.
const std::array<std::string, 10>& reminderTexts();

class NotificationsManager : public eng::Behaviour {
 public:
  static NotificationsManager* instance;
  std::string typeName() const override { return "NotificationsManager"; }
  void awake() override;
  void start() override;
  void onDestroy() override;

  // Asks for the permission when needed and starts a schedule run (only once the player has
  // been asked).
  void mmmRequestAndroid();
  // The player's reminder switch (on unless turned off in the settings).
  static bool remindersOn();
  // Stops a run about to schedule and cancels every pending reminder.
  void cancelReminders();

 private:
  eng::Routine scheduleRun();
  eng::Routine whenPlayerLoaded();
  eng::TaskId run_ = 0;
  bool duplicate_ = false;
};

}  // namespace olv
