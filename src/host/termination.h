#pragma once
// SIGTERM, SIGINT and SIGHUP (a closed terminal) only raise a flag; the main loop (or the script
// driver) sees it, saves and leaves. Further signals only raise it again, so none cuts the save
// short.

namespace host {

void installTerminationHandlers();
bool terminationRequested();
// Tests and the driver clear the flag after handling it.
void clearTerminationRequest();

}  // namespace host
