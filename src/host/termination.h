#pragma once
// SIGTERM and SIGINT only raise a flag; the main loop sees it, saves and leaves. A second
// signal of the same kind ends the process at once (the handler is reset after the first).

namespace host {

void installTerminationHandlers();
bool terminationRequested();
// Tests and the driver clear the flag after handling it.
void clearTerminationRequest();

}  // namespace host
