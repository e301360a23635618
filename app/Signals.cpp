/*
 * The handler only stores the signal's number for the program to poll, since very little may be
 * done inside a signal handler.
 */
#include "app/Signals.h"

#include <csignal>

namespace app {

namespace {
volatile std::sig_atomic_t gSignal = 0;

void Remember(int signal) { gSignal = signal; }
}  // namespace

void CatchTerminationSignals() {
  struct sigaction action {};
  action.sa_handler = Remember;
  sigemptyset(&action.sa_mask);
  // Restartable system calls resume after the handler instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int TerminationSignal() { return gSignal; }

}  // namespace app
