// An ad fill file written by hand, or a play script's fill words, must be a
// plan or a clear error; the plan it makes answers every unit.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ads/FillPlan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  plat::FillPlan plan = plat::FillPlan::Default(true);
  std::string error;
  if (!plat::FillPlan::Parse(text, plan, error) && error.empty()) __builtin_trap();
  // The same bytes as script words.
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w && words.size() < 8;) words.push_back(w);
  if (!plan.Apply(words, error) && error.empty()) __builtin_trap();
  for (const char* unit : {"*", "", "mk-prod-banner1-medium"}) {
    const plat::UnitFill& f = plan.For(unit);
    if (!(f.latency >= 0 && f.latency <= 3600) || !(f.rate >= 0 && f.rate <= 1)) __builtin_trap();
  }
  return 0;
}
