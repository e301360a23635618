#pragma once
// The analytics file: one JSON object a line, {"name": "...", "time": "..."}.
#include <string>
#include <vector>

namespace plat {

struct AnalyticsEvent {
  std::string name;
  std::string time;  // UTC, ISO 8601 with milliseconds
};

// Now, as an event's time.
std::string UtcNow();

// One line of the file, newline not included.
std::string EventLine(const AnalyticsEvent& e);

struct EventLogRead {
  std::vector<AnalyticsEvent> events;
  int brokenLines = 0;  // torn by a crash or edited by hand; skipped
};
// Reads a file's text; lines that are not an event object are counted and skipped.
EventLogRead ReadEventLog(const std::string& text);

}  // namespace plat
