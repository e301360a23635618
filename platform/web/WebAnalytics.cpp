#include "platform/web/WebAnalytics.h"

namespace plat {

// The page has one thread: the worker's piece runs on it too, so the batch needs no lock.
void WebAnalytics::LogEvent(const std::string& name) {
  bool first = batch_.empty();
  batch_.push_back({name, UtcNow()});
  if (first) worker_.Post([this] {
      std::deque<AnalyticsEvent> batch;
      batch.swap(batch_);
      file_.Append(batch);
    });
}

}  // namespace plat
