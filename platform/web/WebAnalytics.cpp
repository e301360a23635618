#include "platform/web/WebAnalytics.h"

#include "engine/io/Log.h"
#include "platform/analytics/EventFile.h"
#include "platform/analytics/EventLog.h"

namespace plat {

// In the page without threads the worker's piece runs between frames; with
// threads it runs on a worker, so the batch is shared under the lock.
void WebAnalytics::LogEvent(const std::string& name) {
  std::lock_guard<std::mutex> hold(lock_);
  bool first = batch_.empty();
  batch_ += EventLine({name, UtcNow()}) + '\n';
  if (first) worker_.Post([this] { Write(); });
}

void WebAnalytics::Write() {
  std::string lines;
  {
    std::lock_guard<std::mutex> hold(lock_);
    lines.swap(batch_);
  }
  std::string why;
  bool ok = AppendToEventFile(path_, cap_, lines, why);
  if (!ok && !failed_) eng::Log::Error("analytics: cannot write " + path_ + " (" + why + "); events are dropped");
  failed_ = !ok;
}

}  // namespace plat
