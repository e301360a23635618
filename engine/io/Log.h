#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

// The console: plain lines to standard output, kept for tests and play scripts.
// Safe to call from any thread (an ad network reports on its own).
class Log {
 public:
  static void Info(const std::string& line);
  static void Error(const std::string& line);  // prefixed "error: ", to standard error too
  static std::vector<std::string> Lines();  // a copy: other threads may be writing
  static bool Contains(const std::string& text);
  static void Clear();
  // When false, lines are only kept, not printed (tests).
  static void SetEcho(bool echo);
};

}  // namespace eng
