#include "platform/analytics/EventLog.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace plat {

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
