#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/IAnalytics.h"
#include "engine/run/SerialWorker.h"

namespace plat {

// Analytics on the desktop: events appended as JSON lines to a file (see
// EventFile.h), written in batches on a worker of their own so the frame never
// waits for the disk. A file that cannot be written costs the events, never
// the game, and a writer stuck in the file system never holds the exit: past
// a short wait the game goes and the events still waiting are dropped.
class FileAnalytics : public eng::IAnalytics {
 public:
  // Appends one batch of whole lines; false with the reason in `why`.
  using Append = std::function<bool(const std::string& lines, std::string& why)>;

  explicit FileAnalytics(std::string path, uintmax_t capBytes = kDefaultCap);
  // Writes through `append`; `name` names the log in console lines.
  FileAnalytics(std::string name, Append append, std::chrono::milliseconds exitWait = kExitWait);
  ~FileAnalytics() override;  // writes what is left, waiting at most the exit wait
  FileAnalytics(const FileAnalytics&) = delete;
  FileAnalytics& operator=(const FileAnalytics&) = delete;

  void LogEvent(const std::string& name) override;
  // Returns once every event logged so far is in the file (tests).
  void Flush();

  static constexpr uintmax_t kDefaultCap = 1024 * 1024;
  static constexpr int kBatchMilliseconds = 500;
  static constexpr std::chrono::milliseconds kExitWait{2000};

 private:
  struct Writer;  // shared with the worker's thread, which may outlive us when the disk hangs
  std::shared_ptr<Writer> writer_;
  std::chrono::milliseconds exitWait_;
  eng::SerialWorker worker_;
};

}  // namespace plat
