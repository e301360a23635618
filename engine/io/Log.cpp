#include "engine/io/Log.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace eng {

namespace {
struct Console {
  std::vector<std::string> lines;
  std::unordered_set<std::string> said;  // warnings and errors already printed
  bool echo = true;
  bool verbose = false;
};
Console& State() {
  static Console c;
  return c;
}
// One lock for the kept lines and the streams, so lines from two threads never interleave.
std::mutex& Guard() {
  static std::mutex m;
  return m;
}
// Long runs must not grow without bound; the newest lines are what scripts check.
constexpr size_t kKeep = 20000;
void Keep(const std::string& line) {
  auto& s = State().lines;
  if (s.size() >= kKeep) s.erase(s.begin(), s.begin() + kKeep / 2);
  s.push_back(line);
}

void Print(FILE* to, const std::string& line) {
  std::fputs(line.c_str(), to);
  std::fputc('\n', to);
  std::fflush(to);
}

// A fault that repeats every frame is printed once; it is still kept every time.
void Complain(const std::string& line) {
  std::lock_guard lock(Guard());
  Keep(line);
  Console& c = State();
  if (c.said.size() >= kKeep) c.said.clear();
  if (c.echo && c.said.insert(line).second) Print(stderr, line);
}
}  // namespace

void Log::Info(const std::string& line) {
  std::lock_guard lock(Guard());
  Keep(line);
  if (State().echo && State().verbose) Print(stdout, line);
}

void Log::Report(const std::string& line) {
  std::lock_guard lock(Guard());
  Keep(line);
  if (State().echo) Print(stdout, line);
}

void Log::Warn(const std::string& line) { Complain("warning: " + line); }
void Log::Error(const std::string& line) { Complain("error: " + line); }

std::vector<std::string> Log::Lines() {
  std::lock_guard lock(Guard());
  return State().lines;
}

bool Log::Contains(const std::string& text) {
  std::lock_guard lock(Guard());
  for (auto& l : State().lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

void Log::Clear() {
  std::lock_guard lock(Guard());
  State().lines.clear();
  State().said.clear();
}
void Log::SetEcho(bool echo) {
  std::lock_guard lock(Guard());
  State().echo = echo;
}
void Log::SetVerbose(bool verbose) {
  std::lock_guard lock(Guard());
  State().verbose = verbose;
}

}  // namespace eng
