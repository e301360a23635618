#pragma once
#include <sys/types.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace plat {

// The desktop's file chooser (zenity), run as a child process started from an
// argument vector, never through a shell, and waited for on its own thread.
class FileChooser {
 public:
  using Done = std::function<void(std::optional<std::string> path, std::string note)>;
  ~FileChooser();  // closes a chooser still open

  static std::string FindProgram(const std::string& name);  // in PATH; "" when absent
  // `done` runs on the chooser's thread with the chosen path, or none and a note.
  void Open(const std::string& title, const std::string& mime, Done done);
  bool open() const { return running_; }

 private:
  void Close();
  std::thread thread_;
  std::atomic<pid_t> child_{0};
  std::atomic<bool> running_{false};
};

}  // namespace plat
