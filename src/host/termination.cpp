#include "host/termination.h"

#include <atomic>
#include <csignal>

namespace host {

namespace {
std::atomic<bool> g_requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal flag must be lock-free");

extern "C" void onTerminationSignal(int) { g_requested.store(true, std::memory_order_relaxed); }
}  // namespace

void installTerminationHandlers() {
  struct sigaction sa {};
  sa.sa_handler = onTerminationSignal;
  sigemptyset(&sa.sa_mask);
  // No SA_RESETHAND: a second signal while the farm is being saved must not end the process
  // before the save is done.
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
  // A closed terminal or a logout: the player is leaving, the farm is saved as on SIGTERM.
  sigaction(SIGHUP, &sa, nullptr);
}

bool terminationRequested() { return g_requested.load(std::memory_order_relaxed); }
void clearTerminationRequest() { g_requested.store(false, std::memory_order_relaxed); }

}  // namespace host
