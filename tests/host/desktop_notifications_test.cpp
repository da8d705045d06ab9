/*
 * Checks the way of a reminder from the schedule file to the desktop. One test drives the delivery
 * step with a notifier that merely records, using fixed times in place of a clock. The others use
 * the real session bus notifier, first with no bus to reach, then against a private bus on which
 * the test itself plays the notification service and takes the message apart argument by argument.
 */
#include "host/desktop_notifications.h"

#include <dbus/dbus.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "support/private_bus.h"
#include "support/saved_env.h"
#include "support/temp_dir.h"

namespace {

struct Shown {
  std::string title, body;
};

// Keeps what it is given in call order and reports success, like a desktop that accepts each
// notification.
class RecordingNotifier final : public host::DesktopNotifier {
 public:
  std::vector<Shown> shown;
  bool show(const std::string& title, const std::string& body) override {
    shown.push_back({title, body});
    return true;
  }
};

host::Notification reminder(const std::string& text, int64_t at) {
  host::Notification n;
  n.channel = "c";
  n.title = "Olvarin";
  n.text = text;
  n.fireLocalMs = at;
  return n;
}

TEST(DesktopNotifications, DueRemindersShowOnlyInTheBackgroundAndLeaveTheSchedule) {
  olvtest::TempDir dir;
  const std::string file = dir.path() + "/notifications.json";
  host::FileNotifications schedule(file);
  // Sent out of time order, so what is due has to be found by time and not by position.
  schedule.send(reminder("later", 5000));
  schedule.send(reminder("crops", 1000));
  schedule.send(reminder("truck", 2000));
  RecordingNotifier desktop;
  // In the foreground the player is at the farm: what falls due is dropped, not shown later.
  EXPECT_EQ(host::deliverDueReminders(schedule, 1500, false, desktop), 0);
  EXPECT_TRUE(desktop.shown.empty());
  EXPECT_EQ(schedule.pending().size(), 2u);
  // At 2500 truck (2000) is due and later (5000) is not. Crops (1000) was dropped by the call at
  // 1500, so the count is 1, not 2.
  EXPECT_EQ(host::deliverDueReminders(schedule, 2500, true, desktop), 1);
  ASSERT_EQ(desktop.shown.size(), 1u);
  EXPECT_EQ(desktop.shown[0].title, "Olvarin");
  EXPECT_EQ(desktop.shown[0].body, "truck");
  EXPECT_EQ(host::deliverDueReminders(schedule, 2500, true, desktop), 0);
  // The file that `olvarin notifications` lists holds only what is still to come.
  const auto left = host::readNotificationFile(file);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].text, "later");
}

// Restores the variables that point at a session bus.
struct BusEnv : ::testing::Test {
  olvtest::SavedEnv saved{"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"};
  // The failures provoked here are expected, so their log lines are silenced; gtest runs TearDown
  // after a failed or skipped body too, which turns logging on again.
  void SetUp() override { base::logToStderr(false); }
  void TearDown() override { base::logToStderr(true); }
};

TEST_F(BusEnv, WithoutASessionBusShowingDoesNothing) {
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  // libdbus can fall back to a socket in this folder when no address is set, so both variables
  // have to go.
  unsetenv("XDG_RUNTIME_DIR");
  auto notifier = host::makeSessionBusNotifier("Olvarin", "com.olvarin.farm");
  EXPECT_FALSE(notifier->show("Olvarin", "crops"));
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/olvarin-bus", 1);
  EXPECT_FALSE(notifier->show("Olvarin", "crops"));
}

// A bus of the test's own, with the test as the desktop's notification service: the game's call
// arrives as the freedesktop interface has it.
TEST_F(BusEnv, AReminderReachesTheNotificationServiceOnTheSessionBus) {
  olvtest::TempDir dir;
  const olvtest::PrivateBus bus(dir.path());
  if (!bus.running()) GTEST_SKIP() << "no dbus-daemon (tools/setup.sh installs it)";
  const std::string& address = bus.address();

  DBusError err;
  dbus_error_init(&err);
  // A private connection is not shared with other code in the process that opens the same address,
  // so the service stays a separate peer from the notifier.
  DBusConnection* service = dbus_connection_open_private(address.c_str(), &err);
  ASSERT_NE(service, nullptr) << (err.message ? err.message : "");
  // A connection opened by address must register with the bus before it can ask for a name.
  ASSERT_TRUE(dbus_bus_register(service, &err));
  ASSERT_EQ(dbus_bus_request_name(service, "org.freedesktop.Notifications",
                                  DBUS_NAME_FLAG_DO_NOT_QUEUE, &err),
            DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER);

  setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  auto notifier = host::makeSessionBusNotifier("Olvarin", "com.olvarin.farm");
  // The service runs in this same thread and has read nothing yet, so show() has to succeed
  // without a reply.
  ASSERT_TRUE(notifier->show("Olvarin", "Your crops are ready for harvest!"));

  DBusMessage* call = nullptr;
  // Waits at most 50 rounds of 100 ms, about five seconds, and stops once the call is found.
  for (int i = 0; i < 50 && !call; ++i) {
    dbus_connection_read_write(service, 100);
    // Each popped message belongs to the test. The first Notify is kept and released at the end;
    // others, such as the bus's own signals, are released at once.
    while (DBusMessage* m = dbus_connection_pop_message(service)) {
      if (!call && dbus_message_is_method_call(m, "org.freedesktop.Notifications", "Notify"))
        call = m;
      else
        dbus_message_unref(m);
    }
  }
  ASSERT_NE(call, nullptr) << "no Notify call reached the service";
  EXPECT_STREQ(dbus_message_get_path(call), "/org/freedesktop/Notifications");
  EXPECT_STREQ(dbus_message_get_signature(call), "susssasa{sv}i");
  const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
  // Starts at a value other than the expected 0, so the check proves that the argument was read.
  dbus_uint32_t replaces = 7;
  DBusMessageIter it;
  ASSERT_TRUE(dbus_message_iter_init(call, &it));
  // The strings read here point into the message, so it must outlive the checks on them.
  dbus_message_iter_get_basic(&it, &app);
  dbus_message_iter_next(&it);
  dbus_message_iter_get_basic(&it, &replaces);
  dbus_message_iter_next(&it);
  dbus_message_iter_get_basic(&it, &icon);
  dbus_message_iter_next(&it);
  dbus_message_iter_get_basic(&it, &summary);
  dbus_message_iter_next(&it);
  dbus_message_iter_get_basic(&it, &body);
  EXPECT_STREQ(app, "Olvarin");
  EXPECT_EQ(replaces, 0u);
  EXPECT_STREQ(icon, "olvarin");
  EXPECT_STREQ(summary, "Olvarin");
  EXPECT_STREQ(body, "Your crops are ready for harvest!");
  // The hints name the desktop entry, so the desktop shows the game's name and icon.
  dbus_message_iter_next(&it);
  // The step above landed on the actions, which are not checked; this one reaches the hints.
  dbus_message_iter_next(&it);
  DBusMessageIter hints, entry, variant;
  dbus_message_iter_recurse(&it, &hints);
  // Only the first hint is read, so desktop-entry must stay first; its value sits one level
  // deeper, inside a variant.
  dbus_message_iter_recurse(&hints, &entry);
  const char *key = nullptr, *value = nullptr;
  dbus_message_iter_get_basic(&entry, &key);
  dbus_message_iter_next(&entry);
  dbus_message_iter_recurse(&entry, &variant);
  dbus_message_iter_get_basic(&variant, &value);
  EXPECT_STREQ(key, "desktop-entry");
  EXPECT_STREQ(value, "com.olvarin.farm");
  dbus_message_unref(call);
  notifier.reset();
  // libdbus requires a private connection to be closed before its last reference is dropped.
  dbus_connection_close(service);
  dbus_connection_unref(service);
}

}  // namespace
