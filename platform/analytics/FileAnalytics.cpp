#include "platform/analytics/FileAnalytics.h"

#include <condition_variable>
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
  std::condition_variable wake, written;
  std::deque<AnalyticsEvent> queue;
  bool stop = false, finished = false, abandoned = false, failed = false;
  uint64_t flushAsked = 0, flushDone = 0;  // Flush's tickets and the last one served

  void Loop();
  void Write(const std::deque<AnalyticsEvent>& batch);
};

void FileAnalytics::Writer::Loop() {
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait_for(lock, std::chrono::milliseconds(kBatchMilliseconds),
                  [this] { return stop || flushAsked > flushDone; });
    std::deque<AnalyticsEvent> batch;
    batch.swap(queue);
    uint64_t serving = flushAsked;
    lock.unlock();
    if (!batch.empty()) Write(batch);
    lock.lock();
    flushDone = serving;
    if (stop && queue.empty()) finished = true;
    written.notify_all();
    if (finished) return;
  }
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
  thread_ = std::thread([writer = writer_] { writer->Loop(); });
}

FileAnalytics::~FileAnalytics() {
  std::unique_lock lock(writer_->mutex);
  writer_->stop = true;
  writer_->wake.notify_all();
  if (writer_->written.wait_for(lock, exitWait_, [this] { return writer_->finished; })) {
    lock.unlock();
    thread_.join();
    return;
  }
  // The thread keeps the writer alive for as long as the file system holds it.
  writer_->abandoned = true;
  eng::Log::Error("analytics: " + writer_->name + " does not answer; the game ends without waiting for it and " +
                  std::to_string(writer_->queue.size()) + " events still waiting are dropped");
  thread_.detach();
}

void FileAnalytics::LogEvent(const std::string& name) {
  AnalyticsEvent e{name, UtcNow()};
  std::lock_guard lock(writer_->mutex);
  writer_->queue.push_back(std::move(e));
  // No wake-up: the thread collects a batch every so often.
}

void FileAnalytics::Flush() {
  std::unique_lock lock(writer_->mutex);
  uint64_t ticket = ++writer_->flushAsked;
  writer_->wake.notify_all();
  writer_->written.wait(lock, [&] { return writer_->flushDone >= ticket; });
}

}  // namespace plat
