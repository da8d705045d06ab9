#pragma once
// The desktop's notification service: there is no system tray to fire reminders into, so the
// schedule is kept in a JSON file in the data folder (written atomically: a new file replaces
// the old one in one rename) and `olvarin notifications` lists it. Permission is always given.
#include <string>
#include <vector>

#include "host/notifications.h"

namespace host {

// The schedule's file name in the data folder.
inline constexpr const char* kNotificationFile = "notifications.json";

class FileNotifications final : public Notifications {
 public:
  explicit FileNotifications(std::string path);
  bool permissionGranted() const override { return true; }
  void requestPermission(std::function<void(bool)> answer) override;
  bool openedFromNotification() const override { return false; }
  void cancelAllScheduled() override;
  void cancelAllDisplayed() override {}
  void deleteChannel(const std::string& id) override;
  void registerChannel(const NotificationChannel& channel) override;
  void send(const Notification& n) override;
  std::vector<Notification> pending() const override;

  // Removes and returns the notifications due at nowLocalMs (fire time reached), earliest first.
  std::vector<Notification> takeDue(int64_t nowLocalMs);

  // Holds writes until endBatch (one file write for a whole schedule run).
  void beginBatch() override { batch_ = true; }
  void endBatch() override;

 private:
  void write();
  std::string path_;
  std::vector<NotificationChannel> channels_;
  std::vector<Notification> scheduled_;
  bool batch_ = false;
};

// Reads a schedule file; anything unreadable gives what could be read (never throws).
std::vector<Notification> readNotificationFile(const std::string& path);
// One line per notification: local fire time "YYYY-MM-DD HH:MM", a space, the text.
std::string notificationLine(const Notification& n);

}  // namespace host
