#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

// The console. Every line is kept for tests and play scripts (expect-log);
// what reaches the terminal depends on its kind:
// - Info: the game's own chatter, printed only when verbose;
// - Report: what the user asked for (progress, timings, where files went), always printed;
// - Warn and Error: prefixed "warning: " and "error: ", printed to standard error once per text.
// Safe to call from any thread (an ad network reports on its own).
class Log {
 public:
  static void Info(const std::string& line);
  static void Report(const std::string& line);
  static void Warn(const std::string& line);
  static void Error(const std::string& line);
  static std::vector<std::string> Lines();  // a copy: other threads may be writing
  static bool Contains(const std::string& text);
  static void Clear();  // the kept lines, and which warnings and errors were printed
  // When false, lines are only kept, not printed (tests).
  static void SetEcho(bool echo);
  // When true, the chatter is printed too (--verbose).
  static void SetVerbose(bool verbose);
};

}  // namespace eng
