#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace plat {

// How the simulated network answers requests for one ad unit.
struct UnitFill {
  enum class Kind { Fill, NoFill, Error };
  Kind kind = Kind::Fill;
  int code = 0;          // for Kind::Error
  float latency = 1.0f;  // seconds of game time from request to report
  float rate = 1.0f;     // share of requests that fill (Kind::Fill), drawn from the seeded generator
};

// Fill per ad unit, from a JSON file, a play script or the defaults:
//   {"default": {"fill": "fill", "latency": 1.0, "rate": 0.9},
//    "units": {"UNIT": {"fill": "no-fill"}, "OTHER": {"fill": "error", "code": 2, "latency": 0.3}}}
class FillPlan {
 public:
  // A window fills most requests after a short wait; headless fills nothing
  // unless a script or a fill file asks, so scripted plays stay as they were.
  static FillPlan Default(bool headless);
  // A fill file lists a few dozen units; anything larger is not one.
  static constexpr size_t kMaxFileBytes = 1 << 20;

  // False with a message naming what is wrong; `out` is left as it was.
  static bool Parse(const std::string& text, FillPlan& out, std::string& error);
  // Parses the file at `path` when it is a regular file within the cap (never
  // blocking on what is planted there). A missing file leaves `out` as it was
  // and is an error only when `required`.
  static bool Load(const std::string& path, bool required, FillPlan& out, std::string& error);
  // Play scripts: UNIT|* fill|no-fill|error CODE [LATENCY [rate R]].
  bool Apply(const std::vector<std::string>& words, std::string& error);
  // The play-script commands that make this plan (for a recording to replay as played).
  std::vector<std::string> Commands() const;
  const UnitFill& For(const std::string& unit) const;

 private:
  UnitFill defaults_;
  std::map<std::string, UnitFill> units_;
};

}  // namespace plat
