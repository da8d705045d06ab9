#pragma once
// `olvarin store ...`: export, import, the copies' list and restore (see README). The ones that
// write (and export, which must see a farm no game is changing) take the data folder's lock,
// waiting a few seconds for a game to end before they refuse and change nothing.
#include "app/cli.h"

namespace olv {

inline constexpr double kStoreLockWaitSeconds = 3;

// Runs cl.store; returns the exit status (messages on stdout, errors on stderr).
int runStoreCommand(const CommandLine& cl);

}  // namespace olv
