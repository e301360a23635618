#include "platform/analytics/EventFile.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/io/Log.h"

namespace plat {

namespace fs = std::filesystem;

namespace {
// A line torn by a crash would swallow the next event: start on a line of its own.
bool EndsMidLine(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return false;
  in.seekg(-1, std::ios::end);
  return in.get() != '\n';
}
}  // namespace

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

void EventFile::Append(const std::deque<AnalyticsEvent>& batch) {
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

void EventFile::RotateIfFull(uintmax_t adding) {
  std::error_code ec;
  uintmax_t size = fs::file_size(path_, ec);
  if (ec || size + adding <= cap_) return;
  fs::rename(path_, path_ + ".1", ec);
  if (ec) fs::remove(path_, ec);  // cannot keep it: start afresh rather than grow without end
}

}  // namespace plat
