#pragma once
// Local reminder notifications: channels, a schedule of notifications with local fire times,
// and the permission to show them. The game sends; the host keeps and fires them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace host {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 4;  // 4 high
  bool canBypassDnd = false, canShowBadge = false, enableLights = false, enableVibration = false;
  int lockScreenVisibility = 1;  // 1 public
};

struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  int64_t fireLocalMs = 0;  // on the device's local clock
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual bool permissionGranted() const = 0;
  // Asks the player; the answer comes later on the main loop.
  virtual void requestPermission(std::function<void(bool granted)> answer) = 0;
  virtual bool openedFromNotification() const = 0;
  virtual void cancelAllScheduled() = 0;
  virtual void cancelAllDisplayed() = 0;
  virtual void deleteChannel(const std::string& id) = 0;
  virtual void registerChannel(const NotificationChannel& channel) = 0;
  virtual void send(const Notification& n) = 0;
  // A run of changes the service may keep together (one write of the schedule).
  virtual void beginBatch() {}
  virtual void endBatch() {}
  // Notifications still to fire, in fire-time order.
  virtual std::vector<Notification> pending() const = 0;
};

// The service in use (nullptr: none; callers then do nothing).
Notifications* notifications();
void setNotifications(Notifications* n);

}  // namespace host
