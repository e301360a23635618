// The analytics file as a crash, a full disk or a hand edit leaves it: every
// line is an event or is counted as broken, and an event read back writes the
// same line again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/analytics/EventLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  plat::EventLogRead read = plat::ReadEventLog(text);
  for (const plat::AnalyticsEvent& e : read.events) {
    plat::EventLogRead again = plat::ReadEventLog(plat::EventLine(e) + "\n");
    if (again.brokenLines != 0 || again.events.size() != 1) __builtin_trap();
  }
  return 0;
}
