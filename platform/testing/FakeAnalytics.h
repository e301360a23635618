#pragma once
#include <string>
#include <vector>

#include "engine/platform/IAnalytics.h"

namespace plat {

// The analytics of tests: the events in the order they were recorded.
class FakeAnalytics : public eng::IAnalytics {
 public:
  void LogEvent(const std::string& name) override { events.push_back(name); }
  std::vector<std::string> events;
};

}  // namespace plat
