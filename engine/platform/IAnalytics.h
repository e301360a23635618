#pragma once
#include <string>

namespace eng {

// The analytics service: events by name, without parameters.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace eng
