#pragma once

namespace plat {

// ALSA writes its own complaints straight to standard error while SDL looks
// for a sound device (eight lines on a machine without one). From this call
// on they are console lines of the game instead, shown with --verbose; the
// game's own line says there is no sound device. Does nothing without ALSA.
void RouteAlsaMessagesToTheConsole();

}  // namespace plat
