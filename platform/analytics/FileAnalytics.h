#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/IAnalytics.h"
#include "platform/analytics/EventFile.h"

namespace plat {

// Analytics on the desktop: events appended as JSON lines to a file, written
// in batches on a thread of their own so the frame never waits for the disk.
// Past the size cap the file moves to FILE.1 (one older file kept). A file
// that cannot be written costs the events, never the game.
class FileAnalytics : public eng::IAnalytics {
 public:
  explicit FileAnalytics(std::string path, uintmax_t capBytes = kDefaultCap);
  ~FileAnalytics() override;  // writes what is left
  FileAnalytics(const FileAnalytics&) = delete;
  FileAnalytics& operator=(const FileAnalytics&) = delete;

  void LogEvent(const std::string& name) override;
  // Returns once every event logged so far is in the file (tests, exit).
  void Flush();

  static constexpr uintmax_t kDefaultCap = 1024 * 1024;
  static constexpr int kBatchMilliseconds = 500;

 private:
  void Loop();

  EventFile file_;  // the writing thread's only
  std::mutex mutex_;
  std::condition_variable wake_, written_;
  std::deque<AnalyticsEvent> queue_;
  bool stop_ = false;
  uint64_t flushAsked_ = 0, flushDone_ = 0;  // Flush's tickets and the last one served
  std::thread thread_;
};

}  // namespace plat
