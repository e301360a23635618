/*
 * Writes and reads the analytics log's text form, one JSON object a line. EventLine builds what
 * ReadEventLog parses, and UtcNow supplies the time stamp.
 */
#include "platform/analytics/EventLog.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <sstream>

namespace plat {

std::string UtcNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[40];
  size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
  // Taken from the same clock reading as the seconds, so the two parts belong together: 12.045 s
  // past the minute ends in "12.045Z".
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(ms));
  return text;
}

// Compact output escapes a newline inside a name, so an event stays on one line.
std::string EventLine(const AnalyticsEvent& e) {
  // Names come from the game, but a stray byte must not make the whole file unreadable.
  return nlohmann::json{{"name", e.name}, {"time", e.time}}.dump(-1, ' ', false,
                                                                  nlohmann::json::error_handler_t::replace);
}

EventLogRead ReadEventLog(const std::string& text) {
  EventLogRead out;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    // A missing time is accepted and read as empty; {"name": 5} counts as broken. With exceptions
    // off, a parse failure arrives here as a discarded value.
    if (j.is_discarded() || !j.is_object() || !j.contains("name") || !j["name"].is_string() ||
        (j.contains("time") && !j["time"].is_string())) {
      ++out.brokenLines;
      continue;
    }
    out.events.push_back({j["name"].get<std::string>(), j.value("time", std::string())});
  }
  return out;
}

}  // namespace plat
