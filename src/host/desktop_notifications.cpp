/*
 * Hands due reminders to the desktop's notification service over D-Bus. deliverDueReminders
 * empties the due part of the schedule and passes each reminder to a DesktopNotifier; the
 * session-bus one connects inside show(), builds the Notify call argument by argument and sends it
 * without waiting for a reply. A failed send drops the connection, so the next show() starts with
 * a new one, but the reminder itself is not tried again here.
 */
#include "host/desktop_notifications.h"

#include <dbus/dbus.h>
#include <sys/stat.h>

#include <cstdlib>

#include "base/log.h"

namespace host {
namespace {

// The session bus's address, or empty: libdbus would otherwise try to start one through X11.
std::string sessionBusAddress() {
  if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && a[0]) return a;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && run[0] == '/') {
    const std::string path = std::string(run) + "/bus";
    struct stat st {};
    // Only an existing socket is accepted, so a runtime folder without a bus gives an empty
    // address rather than a failed connection attempt.
    if (stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return "unix:path=" + path;
  }
  return {};
}

// Owns one private connection: bus_ is either null or a connection this object must close and
// release.
class SessionBusNotifier final : public DesktopNotifier {
 public:
  SessionBusNotifier(std::string appName, std::string desktopEntry)
      : appName_(std::move(appName)), desktopEntry_(std::move(desktopEntry)) {}
  ~SessionBusNotifier() override { disconnect(); }

  // True means the message was handed to the connection, not that the service displayed it.
  bool show(const std::string& title, const std::string& body) override {
    if (!connect()) return false;
    DBusMessage* m = dbus_message_new_method_call("org.freedesktop.Notifications",
                                                  "/org/freedesktop/Notifications",
                                                  "org.freedesktop.Notifications", "Notify");
    if (!m) return false;
    const char* app = appName_.c_str();
    const char* icon = "olvarin";
    const char* summary = title.c_str();
    const char* text = body.c_str();
    // Zero asks for a new notice instead of replacing an earlier one.
    const dbus_uint32_t replaces = 0;
    const dbus_int32_t timeout = -1;  // the service's own
    DBusMessageIter it, actions, hints, entry, variant;
    dbus_message_iter_init_append(m, &it);
    // The arguments must follow Notify's signature, susssasa{sv}i, in this order. Each append
    // fails when memory runs out, and ok then skips the remaining steps.
    bool ok = dbus_message_iter_append_basic(&it, DBUS_TYPE_STRING, &app) &&
              dbus_message_iter_append_basic(&it, DBUS_TYPE_UINT32, &replaces) &&
              dbus_message_iter_append_basic(&it, DBUS_TYPE_STRING, &icon) &&
              dbus_message_iter_append_basic(&it, DBUS_TYPE_STRING, &summary) &&
              dbus_message_iter_append_basic(&it, DBUS_TYPE_STRING, &text);
    // There are no action buttons, but the empty array must still be written, or the arguments
    // after it would not match the signature.
    ok = ok && dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "s", &actions) &&
         dbus_message_iter_close_container(&it, &actions);
    // The desktop entry lets the service show the game's name and icon and group its notices.
    const char* key = "desktop-entry";
    const char* entryName = desktopEntry_.c_str();
    // Containers nest as array, dictionary entry, variant, and must be closed from the inside out
    // before the parent iterator is used again.
    ok = ok && dbus_message_iter_open_container(&it, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
         dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry) &&
         dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key) &&
         dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &variant) &&
         dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &entryName) &&
         dbus_message_iter_close_container(&entry, &variant) &&
         dbus_message_iter_close_container(&hints, &entry) &&
         dbus_message_iter_close_container(&it, &hints);
    ok = ok && dbus_message_iter_append_basic(&it, DBUS_TYPE_INT32, &timeout);
    dbus_message_set_no_reply(m, TRUE);
    ok = ok && dbus_connection_send(bus_, m, nullptr);
    // The connection keeps its own reference to a queued message, so this one is released whether
    // or not the send worked.
    dbus_message_unref(m);
    if (!ok) {
      base::logWarning("Notifications: the reminder could not be sent to the desktop");
      disconnect();
      return false;
    }
    // Sending only queues the message, and no loop here services the connection, so it is pushed
    // out now; this blocks until the queue is written.
    dbus_connection_flush(bus_);
    return true;
  }

 private:
  bool connect() {
    // A live connection is reused. One that has dropped is released first, so a restarted bus is
    // picked up by the next reminder.
    if (bus_ && dbus_connection_get_is_connected(bus_)) return true;
    disconnect();
    const std::string address = sessionBusAddress();
    if (address.empty()) {
      base::logDebug("Notifications: no session bus, reminders are not shown on the desktop");
      return false;
    }
    DBusError err;
    dbus_error_init(&err);
    // Private, because libdbus forbids closing a shared connection, which disconnect() needs to
    // do.
    bus_ = dbus_connection_open_private(address.c_str(), &err);
    // A connection opened by address must register with the bus before use. A failure here clears
    // bus_, so both kinds of failure share the branch below.
    if (bus_ && !dbus_bus_register(bus_, &err)) disconnect();
    if (!bus_) {
      base::logDebug(std::string("Notifications: the session bus cannot be reached: ") +
                     (err.message ? err.message : "?"));
      dbus_error_free(&err);
      return false;
    }
    // libdbus can end the whole process when a bus connection drops; with this off, losing the bus
    // costs only reminders.
    dbus_connection_set_exit_on_disconnect(bus_, FALSE);
    return true;
  }

  // A private connection must be closed before its last reference goes. Clearing the pointer lets
  // the destructor, connect() and show() call this at any time.
  void disconnect() {
    if (!bus_) return;
    dbus_connection_close(bus_);
    dbus_connection_unref(bus_);
    bus_ = nullptr;
  }

  std::string appName_, desktopEntry_;
  DBusConnection* bus_ = nullptr;
};

}  // namespace

std::unique_ptr<DesktopNotifier> makeSessionBusNotifier(std::string appName,
                                                        std::string desktopEntry) {
  return std::make_unique<SessionBusNotifier>(std::move(appName), std::move(desktopEntry));
}

int deliverDueReminders(FileNotifications& schedule, int64_t nowLocalMs, bool inBackground,
                        DesktopNotifier& notifier) {
  int shown = 0;
  // Reminders are taken before the background check, so those due in the foreground leave the
  // schedule too and do not pop up later.
  for (const Notification& n : schedule.takeDue(nowLocalMs)) {
    if (!inBackground) continue;
    // Counts only what was handed over: three due with one failed show returns 2.
    if (notifier.show(n.title, n.text)) ++shown;
  }
  return shown;
}

}  // namespace host
