#include "host/termination.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(Termination, SignalsOnlyRaiseTheFlag) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    host::clearTerminationRequest();
    host::installTerminationHandlers();
    EXPECT_FALSE(host::terminationRequested());
    std::raise(sig);  // the process carries on
    EXPECT_TRUE(host::terminationRequested());
  }
  host::clearTerminationRequest();
  // Leave the default actions in place for the rest of the test run.
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGHUP, SIG_DFL);
}

}  // namespace
