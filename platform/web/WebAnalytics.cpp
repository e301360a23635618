#include "platform/web/WebAnalytics.h"

#include "engine/io/Log.h"
#include "platform/analytics/EventFile.h"
#include "platform/analytics/EventLog.h"

namespace plat {

// The page has one thread: the worker's piece runs on it too, so the batch needs no lock.
void WebAnalytics::LogEvent(const std::string& name) {
  bool first = batch_.empty();
  batch_ += EventLine({name, UtcNow()}) + '\n';
  if (first) worker_.Post([this] { Write(); });
}

void WebAnalytics::Write() {
  std::string lines;
  lines.swap(batch_);
  std::string why;
  bool ok = AppendToEventFile(path_, cap_, lines, why);
  if (!ok && !failed_) eng::Log::Error("analytics: cannot write " + path_ + " (" + why + "); events are dropped");
  failed_ = !ok;
}

}  // namespace plat
