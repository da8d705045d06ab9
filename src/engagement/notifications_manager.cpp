/*
 * Replaces the pending reminders with a fresh set a little while after the player has loaded.
 * start() launches a routine that waits for the player and then calls mmmRequestAndroid(), which
 * asks for permission if needed and starts scheduleRun(). run_ holds the id of a run still in its
 * wait, so a newer request or cancelReminders() can stop it. A second instance destroys itself in
 * awake() and leaves the first one in charge.
 */
#include "engagement/notifications_manager.h"

#include "base/log.h"
#include "base/random.h"
#include "host/app_config.h"
#include "host/kv_store.h"
#include "host/notifications.h"
#include "host/services.h"
#include "state/game_data.h"
#include "state/player_info.h"
#include "state/store_keys.h"

namespace olv {

NotificationsManager* NotificationsManager::instance = nullptr;

std::vector<int> reminderOffsetsHours() {
  std::vector<int> h{2};
  // Hours 1 and 2 come first, then whole days for 3 to 7 (24 * 3 = 72 up to 168), then 150 * 8 =
  // 1200 up to 150 * 99 = 14850. With the leading 2 that makes 100 entries, the number
  // kReminderCount states in the log.
  for (int i = 1; i <= 99; ++i) h.push_back(i <= 2 ? i : i <= 7 ? 24 * i : 150 * i);
  return h;
}

const std::array<std::string, 10>& reminderTexts() {
  static const std::array<std::string, 10> texts{
      "Your crops are ready for harvest! Come back and reap the rewards!",
      "Your animals miss you! Visit your farm and take care of them!",
      "Your farm is thriving, but it needs your touch. Return now to keep it growing!",
      "Your farm is waiting for you! Don\u2019t let those crops wither, come back today!",
      "Your farm is full of surprises! Come back and discover what's waiting for you!",
      "Don\u2019t let your farm fall behind! Return now and keep it flourishing!",
      "New tasks are ready on your farm! Jump back in and get them done!",
      "Your animals are hungry! Feed them and keep your farm running smoothly!",
      "Exciting events are happening on your farm! Come back and join the fun!",
      "Your farm has grown since you last visited! Come back and check out the progress!"};
  return texts;
}

void NotificationsManager::awake() {
  if (instance && instance != this) {
    // start() checks this flag, so a duplicate that still gets there does not begin a second wait
    // for the player.
    duplicate_ = true;
    node()->destroy();
    return;
  }
  instance = this;
}

void NotificationsManager::start() {
  if (!duplicate_) startRoutine(whenPlayerLoaded());
}

eng::Routine NotificationsManager::whenPlayerLoaded() {
  while (!(GameData::isPlayerLoads && GameData::mPlayer())) co_await eng::wait(0.2);
  mmmRequestAndroid();
}

void NotificationsManager::onDestroy() {
  // A duplicate being destroyed must leave the pointer to the surviving instance alone.
  if (instance == this) instance = nullptr;
}

bool NotificationsManager::remindersOn() { return keys::readIntKey(keys::kReminders) != 0; }

void NotificationsManager::cancelReminders() {
  if (run_) stopRoutine(run_);
  run_ = 0;
  if (host::Notifications* n = host::notifications()) {
    n->beginBatch();
    n->cancelAllScheduled();
    n->cancelAllDisplayed();
    n->endBatch();
  }
  base::logLine("NotificationsManager reminders off: pending ones cancelled");
}

void NotificationsManager::mmmRequestAndroid() {
  PlayerInfo* p = GameData::mPlayer();
  // UIRequest::mmmShow() sets isNotifyRequest; while it is false this neither asks nor schedules.
  if (!p || !p->isNotifyRequest) return;
  if (!remindersOn()) {
    cancelReminders();
    return;
  }
  host::Notifications* n = host::notifications();
  if (n && !p->isNotifyReady && !n->permissionGranted())
    n->requestPermission([](bool granted) {
      // The answer may come after this call has returned, so the player is looked up again instead
      // of captured.
      if (PlayerInfo* pl = GameData::mPlayer(); pl && granted) pl->isNotifyReady = true;
    });
  else if (n && !p->isNotifyReady)
    p->isNotifyReady = true;  // allowed already: the request popup shows it as granted
  // A repeated call restarts the 15 s wait instead of leaving two runs pending. The run does not
  // wait for the permission answer.
  if (run_) stopRoutine(run_);
  run_ = startRoutine(scheduleRun());
}

eng::Routine NotificationsManager::scheduleRun() {
  co_await eng::wait(15.0);
  // No wait follows, so the rest runs in one go and the id is no longer needed. The switch is read
  // again below because it may have been turned off during the wait.
  run_ = 0;
  host::Notifications* n = host::notifications();
  if (!n || !remindersOn()) co_return;
  if (n->openedFromNotification()) {
    keys::addToIntKey(keys::withName(keys::kStartNotifyPrefix, host::kPackageId), 1);
  }
  n->beginBatch();
  n->cancelAllScheduled();
  n->cancelAllDisplayed();
  n->deleteChannel(kNotifyChannel);
  n->registerChannel({kNotifyChannel, "Default Channel", "Generic notifications"});
  const int64_t now = host::clock().localNowMs();
  const auto& texts = reminderTexts();
  for (int hours : reminderOffsetsHours()) {
    host::Notification note;
    note.channel = kNotifyChannel;
    note.title = "Olvarin";
    note.smallIcon = "icon_0";
    note.largeIcon = "icon_1";
    note.text = texts[static_cast<size_t>(host::random().range(0, static_cast<int>(texts.size())))];
    // The 64-bit cast comes first because 1200 hours is already 4,320,000,000 ms, more than a
    // 32-bit int holds.
    note.fireLocalMs = now + int64_t(hours) * 3600 * 1000;
    n->send(note);
  }
  n->endBatch();
  base::logLine("NotificationsManager scheduled " + std::to_string(kReminderCount) + " reminders");
}

}  // namespace olv
