// The web page's sound goes to Web Audio, never to ALSA: there are no ALSA
// messages to route. It stands where platform/sdl/AlsaMessages.cpp does, behind the same header.
#include "platform/sdl/AlsaMessages.h"

namespace plat {

void RouteAlsaMessagesToTheConsole() {}

}  // namespace plat
