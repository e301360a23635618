#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "engine/platform/IAnalytics.h"
#include "engine/run/SerialWorker.h"
#include "platform/analytics/EventFile.h"

namespace plat {

// Analytics in the web page: the desktop's file of JSON lines, in the data
// folder the page keeps in IndexedDB. Events are written in batches by a
// worker (on the page, between frames), never in the frame that logs them.
class WebAnalytics : public eng::IAnalytics {
 public:
  explicit WebAnalytics(std::string path, uintmax_t capBytes = kDefaultCap) : file_(std::move(path), capBytes) {}

  void LogEvent(const std::string& name) override;
  // Returns once every event logged so far is in the file.
  void Flush() { worker_.WaitIdle(); }

  static constexpr uintmax_t kDefaultCap = 1024 * 1024;

 private:
  EventFile file_;
  std::deque<AnalyticsEvent> batch_;  // logged, not yet handed to the worker
  eng::SerialWorker worker_;  // last: writes what is left while the file still lives
};

}  // namespace plat
