#pragma once
// A D-Bus session bus of the test's own (dbus-daemon on a socket in a temporary folder), ended
// with the object. Not running when dbus-daemon is not installed (tools/setup.sh installs it).
#include <signal.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "support/binary_run.h"

namespace olvtest {

class PrivateBus {
 public:
  explicit PrivateBus(const std::string& dir) {
    const auto r = runShell(
        "dbus-daemon --session --fork --print-address=1 --print-pid=1 "
        "--address=unix:path=" +
        dir + "/bus 2>/dev/null");
    std::istringstream lines(r.output);
    std::string pid;
    if (r.status != 0 || !std::getline(lines, address_) || !std::getline(lines, pid)) return;
    pid_ = static_cast<pid_t>(std::atoi(pid.c_str()));
    if (pid_ <= 0) address_.clear();
  }
  ~PrivateBus() {
    if (pid_ > 0) kill(pid_, SIGTERM);
  }
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;
  bool running() const { return !address_.empty(); }
  const std::string& address() const { return address_; }

 private:
  std::string address_;
  pid_t pid_ = 0;
};

}  // namespace olvtest
