// The windowed game hands a reminder that falls due while it is in the background to the
// desktop's notification service: a session bus of the test's own, watched by dbus-monitor.
// (SDL's offscreen window never holds the input focus: to the game it is in the background.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/binary_run.h"
#include "support/private_bus.h"
#include "support/temp_dir.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(DesktopReminders, ADueReminderReachesTheDesktopWhileTheGameIsInTheBackground) {
  olvtest::TempDir dir;
  const olvtest::PrivateBus bus(dir.path());
  if (!bus.running()) GTEST_SKIP() << "no dbus-daemon (tools/setup.sh installs it)";
  const std::string& address = bus.address();
  const std::string log = dir.path() + "/monitor.txt";
  const auto monitor = olvtest::runShell("dbus-monitor --address '" + address +
                                         "' \"interface='org.freedesktop.Notifications'\" >" + log +
                                         " 2>&1 & echo $!");
  struct Stop {
    std::string pid;
    ~Stop() { olvtest::runShell("kill " + pid + " 2>/dev/null"); }
  } stopMonitor{monitor.output};
  for (int i = 0; i < 50 && readFile(log).find("NameAcquired") == std::string::npos; ++i)
    olvtest::runShell("sleep 0.1");

  // A level-up asks for reminders; the switch off and on again schedules them now, the first
  // an hour later; the device clock then moves past it.
  std::ofstream(dir.path() + "/s.olv")
      << "wait 5\ntap btnSkip\nwait 1.5\ntap TestPanel/btnLevel\n"
         "tap DialogLenLevel/dialog/btnClose\ntap btnSetting\ntap btnReminders\n"
         "tap btnReminders\nexpect-text btnReminders/txt On\nwait 16\nclock +3700\nwait 2\n"
         "app quit\n";
  const auto r = olvtest::runShell(
      "DBUS_SESSION_BUS_ADDRESS='" + address +
      "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "
      "SDL_FRAMEBUFFER_ACCELERATION=0 " +
      OLV_BINARY + " --data-dir " + dir.path() + "/data --clock 1798000000 --test-panel" +
      " --consent accept --script " + dir.path() + "/s.olv 2>&1");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("1 reminder(s) shown"), std::string::npos) << r.output;
  olvtest::runShell("sleep 0.3");
  const std::string calls = readFile(log);
  EXPECT_EQ(count(calls, "member=Notify"), 1) << calls;
  EXPECT_NE(calls.find("path=/org/freedesktop/Notifications"), std::string::npos) << calls;
  EXPECT_NE(calls.find("string \"Olvarin\""), std::string::npos) << calls;
  EXPECT_NE(calls.find("string \"desktop-entry\""), std::string::npos) << calls;
  // The one shown is no longer pending; the other 99 still are.
  const auto left = olvtest::runShell(std::string(OLV_BINARY) + " --data-dir " + dir.path() +
                                      "/data notifications");
  EXPECT_EQ(count(left.output, "\n"), 99) << left.output;
}

}  // namespace
