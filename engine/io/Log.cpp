#include "engine/io/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {

namespace {
std::vector<std::string>& Store() {
  static std::vector<std::string> lines;
  return lines;
}
bool& Echo() {
  static bool echo = true;
  return echo;
}
// One lock for the kept lines and the streams, so lines from two threads never interleave.
std::mutex& Guard() {
  static std::mutex m;
  return m;
}
// Long runs must not grow without bound; the newest lines are what scripts check.
constexpr size_t kKeep = 20000;
void Keep(const std::string& line) {
  auto& s = Store();
  if (s.size() >= kKeep) s.erase(s.begin(), s.begin() + kKeep / 2);
  s.push_back(line);
}
}  // namespace

void Log::Info(const std::string& line) {
  std::lock_guard lock(Guard());
  Keep(line);
  if (Echo()) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
}

void Log::Error(const std::string& line) {
  std::lock_guard lock(Guard());
  Keep("error: " + line);
  if (Echo()) std::fprintf(stderr, "error: %s\n", line.c_str());
}

std::vector<std::string> Log::Lines() {
  std::lock_guard lock(Guard());
  return Store();
}

bool Log::Contains(const std::string& text) {
  std::lock_guard lock(Guard());
  for (auto& l : Store())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

void Log::Clear() {
  std::lock_guard lock(Guard());
  Store().clear();
}
void Log::SetEcho(bool echo) {
  std::lock_guard lock(Guard());
  Echo() = echo;
}

}  // namespace eng
