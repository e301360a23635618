#pragma once
#include <cstdint>
#include <mutex>
#include <string>

#include "engine/platform/IAnalytics.h"
#include "engine/run/SerialWorker.h"

namespace plat {

// Analytics in the web page: the desktop's file of JSON lines (EventFile.h),
// in the data folder the page keeps in IndexedDB. Events are written in
// batches by a worker (between frames, or on a thread of the page with threads), never in the frame that
// logs them. A file that cannot be written costs the events, never the game.
class WebAnalytics : public eng::IAnalytics {
 public:
  explicit WebAnalytics(std::string path, uintmax_t capBytes = kDefaultCap) : path_(std::move(path)), cap_(capBytes) {}

  void LogEvent(const std::string& name) override;
  // Returns once every event logged so far is in the file.
  void Flush() { worker_.WaitIdle(); }

  static constexpr uintmax_t kDefaultCap = 1024 * 1024;

 private:
  void Write();

  std::string path_;
  uintmax_t cap_;
  std::mutex lock_;  // over batch_
  std::string batch_;  // lines logged, not yet written
  bool failed_ = false;  // the last write failed: said once until one works
  eng::SerialWorker worker_;  // last: writes what is left while the rest still lives
};

}  // namespace plat
