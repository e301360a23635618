#pragma once

namespace app {

// SIGINT and SIGTERM end the run at the next frame, like closing the window,
// so the settings are saved on the way out. Replaces SDL's own handlers.
void CatchTerminationSignals();
// The signal that asked the run to end, or 0.
int TerminationSignal();

}  // namespace app
