#include "platform/analytics/FileAnalytics.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/io/Log.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

std::string UtcNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[40];
  size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(ms));
  return text;
}

// A line torn by a crash would swallow the next event: start on a line of its own.
bool EndsMidLine(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  return in.get() != '\n';
}

}  // namespace

FileAnalytics::FileAnalytics(std::string path, uintmax_t capBytes)
    : path_(std::move(path)), cap_(capBytes), thread_([this] { Loop(); }) {}

FileAnalytics::~FileAnalytics() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void FileAnalytics::LogEvent(const std::string& name) {
  AnalyticsEvent e{name, UtcNow()};
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(e));
  // No wake-up: the thread collects a batch every so often.
}

void FileAnalytics::Flush() {
  std::unique_lock lock(mutex_);
  uint64_t ticket = ++flushAsked_;
  wake_.notify_all();
  written_.wait(lock, [&] { return flushDone_ >= ticket; });
}

void FileAnalytics::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait_for(lock, std::chrono::milliseconds(kBatchMilliseconds),
                   [this] { return stop_ || flushAsked_ > flushDone_; });
    std::deque<AnalyticsEvent> batch;
    batch.swap(queue_);
    uint64_t serving = flushAsked_;
    lock.unlock();
    if (!batch.empty()) Write(batch);
    lock.lock();
    flushDone_ = serving;
    written_.notify_all();
    if (stop_ && queue_.empty()) return;
  }
}

void FileAnalytics::Write(const std::deque<AnalyticsEvent>& batch) {
  std::string text;
  if (EndsMidLine(path_)) text += '\n';
  for (const AnalyticsEvent& e : batch) text += EventLine(e) + '\n';
  RotateIfFull(text.size());
  std::ofstream out(path_, std::ios::binary | std::ios::app);
  out << text;
  out.flush();
  if (!out) {
    // Said once: a full disk or a read-only folder would otherwise fill the console.
    if (!failed_) eng::Log::Error("analytics: cannot write " + path_ + "; events are dropped");
    failed_ = true;
    return;
  }
  failed_ = false;
}

void FileAnalytics::RotateIfFull(uintmax_t adding) {
  std::error_code ec;
  uintmax_t size = fs::file_size(path_, ec);
  if (ec || size + adding <= cap_) return;
  fs::rename(path_, path_ + ".1", ec);
  if (ec) fs::remove(path_, ec);  // cannot keep it: start afresh rather than grow without end
}

}  // namespace plat
