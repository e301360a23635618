#include "platform/sdl/AlsaMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/io/Log.h"

namespace plat {

namespace {
// snd_lib_error_handler_t of alsa/error.h; the library is the one SDL opens by the same name.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void ToTheConsole(const char* file, int line, const char* function, int, const char* fmt, ...) {
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  eng::Log::Info(std::string("ALSA: ") + (file ? file : "") + ":" + std::to_string(line) + ":(" +
                 (function ? function : "") + ") " + text);
}
}  // namespace

void RouteAlsaMessagesToTheConsole() {
  // Kept open for the rest of the process: the handler must outlive every ALSA call.
  static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(ToTheConsole);
}

}  // namespace plat
