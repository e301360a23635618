/*
 * Starts the desktop's link opener as a child process and leaves the wait for its exit to the
 * caller's worker.
 */
#include "platform/device/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace plat {

bool OpenWithSystem(const std::string& program, const std::string& url, eng::SerialWorker& reaper,
                    std::string& error) {
  std::string prog = program, arg = url;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so the message is built from rc, not errno.
  if (rc != 0) {
    error = "cannot start " + program + ": " + std::strerror(rc);
    return false;
  }
  // Reaped aside: a browser that takes its time never holds up the frame.
  reaper.Post([pid] {
    int status = 0;
    // A signal can interrupt the wait; without the retry the ended child would stay unreaped.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  });
  return true;
}

std::string LinkOpener(bool hasWindow) {
  const char* chosen = std::getenv("MAKEOVER_OPENER");
  // A variable set to nothing counts as unset.
  if (chosen && *chosen) return chosen;
  return hasWindow ? "xdg-open" : "";
}

}  // namespace plat
