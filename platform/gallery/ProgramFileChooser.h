#pragma once
#include <sys/types.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/gallery/ChooserAnswer.h"

namespace plat {

// A file chooser program, zenity or else kdialog, found in PATH when made and
// run from an argument vector, never through a shell.
class ProgramFileChooser {
 public:
  ProgramFileChooser(const std::string& title, const std::string& mime);

  static std::string FindProgram(const std::string& name);  // in PATH; "" when absent
  // Blocks until the program ends; Unavailable when neither is installed or it cannot start.
  ChooserAnswer Ask();
  // Any thread: ends the program this chooser started (and any it would start).
  void Stop();

 private:
  std::vector<std::string> args_;  // empty: no chooser program here
  std::mutex mutex_;
  pid_t child_ = 0;
  bool stopped_ = false;
};

}  // namespace plat
