#include "platform/analytics/FileAnalytics.h"

#include <deque>
#include <mutex>

#include "engine/io/Log.h"
#include "platform/analytics/EventFile.h"
#include "platform/analytics/EventLog.h"

namespace plat {

struct FileAnalytics::Writer {
  std::string name;
  Append append;
  std::mutex mutex;
  std::deque<AnalyticsEvent> pending;
  bool batchPosted = false, abandoned = false, failed = false;

  void WriteBatch();
  void Write(const std::deque<AnalyticsEvent>& batch);
};

void FileAnalytics::Writer::WriteBatch() {
  std::deque<AnalyticsEvent> batch;
  {
    std::lock_guard lock(mutex);
    batch.swap(pending);
    batchPosted = false;
  }
  if (!batch.empty()) Write(batch);
}

void FileAnalytics::Writer::Write(const std::deque<AnalyticsEvent>& batch) {
  std::string text, why;
  for (const AnalyticsEvent& e : batch) text += EventLine(e) + '\n';
  bool ok = append(text, why);
  std::lock_guard lock(mutex);
  // Said once: a full disk or a read-only folder would otherwise fill the console.
  // Nothing is said once the game has gone on without us.
  if (!ok && !failed && !abandoned)
    eng::Log::Error("analytics: cannot write " + name + " (" + why + "); events are dropped");
  failed = !ok;
}

FileAnalytics::FileAnalytics(std::string path, uintmax_t capBytes)
    : FileAnalytics(path, [path, capBytes](const std::string& lines, std::string& why) {
        return AppendToEventFile(path, capBytes, lines, why);
      }) {}

FileAnalytics::FileAnalytics(std::string name, Append append, std::chrono::milliseconds exitWait)
    : writer_(std::make_shared<Writer>()), exitWait_(exitWait) {
  writer_->name = std::move(name);
  writer_->append = std::move(append);
}

FileAnalytics::~FileAnalytics() {
  if (worker_.StopWithin(exitWait_)) return;
  // The worker's thread keeps the writer alive for as long as the file system holds it.
  std::lock_guard lock(writer_->mutex);
  writer_->abandoned = true;
  eng::Log::Error("analytics: " + writer_->name + " does not answer; the game ends without waiting for it and " +
                  std::to_string(writer_->pending.size()) + " events still waiting are dropped");
}

void FileAnalytics::LogEvent(const std::string& name) {
  AnalyticsEvent e{name, UtcNow()};
  std::lock_guard lock(writer_->mutex);
  writer_->pending.push_back(std::move(e));
  // One write for what comes within the batch time, not one per event.
  if (writer_->batchPosted) return;
  writer_->batchPosted = true;
  worker_.PostAfter(std::chrono::milliseconds(kBatchMilliseconds), [writer = writer_] { writer->WriteBatch(); });
}

void FileAnalytics::Flush() { worker_.WaitIdle(); }

}  // namespace plat
