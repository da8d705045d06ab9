#pragma once
// Reminders on a desktop: the schedule is kept in the data folder (FileNotifications, listed by
// `olvarin notifications`); while the game runs in the background a reminder that falls due is
// shown through the freedesktop notification service on the session bus. Where no session bus
// runs, showing does nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "host/notification_file.h"

namespace host {

// Shows one notification on the desktop; false when it could not be handed over.
class DesktopNotifier {
 public:
  virtual ~DesktopNotifier() = default;
  virtual bool show(const std::string& title, const std::string& body) = 0;
};

// org.freedesktop.Notifications.Notify on the session bus ($DBUS_SESSION_BUS_ADDRESS, else
// $XDG_RUNTIME_DIR/bus; never a bus started for the game). The connection opens on the first
// notification and the call does not wait for the service's answer.
std::unique_ptr<DesktopNotifier> makeSessionBusNotifier(std::string appName,
                                                        std::string desktopEntry);

// Takes the reminders due at nowLocalMs from the schedule; in the background each is shown, in
// the foreground (the player is at the farm) it is dropped. Returns how many were shown.
int deliverDueReminders(FileNotifications& schedule, int64_t nowLocalMs, bool inBackground,
                        DesktopNotifier& notifier);

}  // namespace host
