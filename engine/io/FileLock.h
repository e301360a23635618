#pragma once
#include <string>

namespace eng {

// An advisory lock (flock) on one file, held for as long as this lives: another
// process asking for the same file learns that it is taken. The kernel lets go
// when the holder ends, however it ends, so a crash leaves no stale lock behind.
class FileLock {
 public:
  enum class State {
    kHeld,    // ours
    kTaken,   // another process holds it
    kFailed,  // it could not be asked for (see error())
  };

  // Creates the file if needed; never follows a link there, never blocks.
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State state() const { return state_; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  State state_ = State::kFailed;
  std::string error_;
};

}  // namespace eng
