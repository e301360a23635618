/*
 * Holds the answer for each ad unit: a default plus complete entries for single units. Parse and
 * Load fill it from JSON, Apply changes it from the words of a script command, and Commands writes
 * it back in the form Apply reads. Parse and Apply work on copies and store them only after the
 * checks pass, so bad input leaves the plan unchanged. For picks a unit's own entry, or else the
 * default.
 */
#include "platform/ads/FillPlan.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/drive/ScriptCommands.h"
#include "engine/io/DataFile.h"
#include "engine/io/JsonInt.h"

namespace plat {

namespace {

using json = nlohmann::json;

// The match is exact and case-sensitive; an unknown word leaves `kind` untouched.
bool ReadKind(const std::string& word, UnitFill::Kind& kind) {
  if (word == "fill") kind = UnitFill::Kind::Fill;
  else if (word == "no-fill") kind = UnitFill::Kind::NoFill;
  else if (word == "error") kind = UnitFill::Kind::Error;
  else return false;
  return true;
}

// "rate R" at `at`, the last words.
bool ReadRate(const std::vector<std::string>& words, size_t at, float& rate) {
  if (words.size() != at + 2 || words[at] != "rate") return false;
  char* end = nullptr;
  double v = std::strtod(words[at + 1].c_str(), &end);
  // Phrased as a negated range so that "nan", which strtod accepts, is refused too. A non-zero
  // *end means trailing characters, as in "0.5x".
  if (words[at + 1].empty() || *end || !(v >= 0 && v <= 1)) return false;
  rate = static_cast<float>(v);
  return true;
}

// The inverse of Apply: unit A with error 2, latency 0.3 and rate 1 becomes the words A error 2
// 0.3 rate 1.
std::string Words(const std::string& unit, const UnitFill& f) {
  // Indexed by the enum's value, so the order must match UnitFill::Kind.
  const char* kinds[] = {"fill", "no-fill", "error"};
  std::vector<std::string> words = {eng::ScriptWord(unit), kinds[static_cast<int>(f.kind)]};
  // Written for errors only, because Apply reads a code in this place for no other kind.
  if (f.kind == UnitFill::Kind::Error) words.push_back(std::to_string(f.code));
  char latency[32], rate[32];
  std::snprintf(latency, sizeof latency, "%.7g", f.latency);
  std::snprintf(rate, sizeof rate, "%.7g", f.rate);
  // The rate is written even when it is 1, since for other values Apply would otherwise reset it
  // to 1.
  words.insert(words.end(), {latency, "rate", rate});
  return eng::ScriptLine("ad-fill", words);
}

bool ReadCode(const std::string& word, int& code) {
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would refuse
  // a good number.
  errno = 0;
  char* end = nullptr;
  long long v = std::strtoll(word.c_str(), &end, 10);
  if (word.empty() || *end || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  code = static_cast<int>(v);
  return true;
}

// The finite check refuses "inf" and "nan", which strtod reads as numbers.
bool ValidSeconds(double v) { return std::isfinite(v) && v >= 0 && v <= 3600; }

bool ReadSeconds(const std::string& word, float& seconds) {
  char* end = nullptr;
  double v = std::strtod(word.c_str(), &end);
  if (word.empty() || *end || !ValidSeconds(v)) return false;
  seconds = static_cast<float>(v);
  return true;
}

// One unit's entry; what it leaves out comes from `base`.
bool ReadUnit(const json& j, const UnitFill& base, UnitFill& out, std::string& error) {
  if (!j.is_object()) {
    error = "expected an object";
    return false;
  }
  // Fields are overwritten one by one after this, so a failure can leave `out` half changed;
  // callers pass a copy or a temporary.
  out = base;
  // The type is tested before get, which throws on a value that is not a string.
  if (j.contains("fill") && (!j["fill"].is_string() || !ReadKind(j["fill"].get<std::string>(), out.kind))) {
    error = "fill: expected \"fill\", \"no-fill\" or \"error\"";
    return false;
  }
  if (j.contains("code") && !eng::ReadInt32(j["code"], out.code)) {
    error = "code: expected a whole number from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX);
    return false;
  }
  if (j.contains("latency")) {
    if (!j["latency"].is_number() || !ValidSeconds(j["latency"].get<double>())) {
      error = "latency: expected seconds from 0 to 3600";
      return false;
    }
    out.latency = j["latency"].get<float>();
  }
  if (j.contains("rate")) {
    if (!j["rate"].is_number() || j["rate"].get<double>() < 0 || j["rate"].get<double>() > 1) {
      error = "rate: expected a number from 0 to 1";
      return false;
    }
    out.rate = j["rate"].get<float>();
  }
  return true;
}

}  // namespace

FillPlan FillPlan::Default(bool headless) {
  FillPlan p;
  if (headless) {
    p.defaults_.kind = UnitFill::Kind::NoFill;
    p.defaults_.latency = 0.5f;
  } else {
    p.defaults_.rate = 0.9f;
    p.defaults_.latency = 1.0f;
  }
  return p;
}

bool FillPlan::Parse(const std::string& text, FillPlan& out, std::string& error) {
  // The false turns exceptions off: malformed text gives a discarded value instead.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return false;
  }
  FillPlan p = out;
  // Read before the units, wherever it stands in the file, because they inherit from it: with a
  // default latency of 2, a unit that gives only "no-fill" also waits 2 seconds.
  if (j.contains("default") && !ReadUnit(j["default"], p.defaults_, p.defaults_, error)) {
    error = "default: " + error;
    return false;
  }
  if (j.contains("units")) {
    if (!j["units"].is_object()) {
      error = "units: expected an object of ad units";
      return false;
    }
    for (auto it = j["units"].begin(); it != j["units"].end(); ++it) {
      UnitFill u;
      if (!ReadUnit(it.value(), p.defaults_, u, error)) {
        error = "units: " + it.key() + ": " + error;
        return false;
      }
      // Replaces an earlier entry whole; fields left out come from the defaults, not from the old
      // entry.
      p.units_[it.key()] = u;
    }
  }
  out = std::move(p);
  return true;
}

bool FillPlan::Load(const std::string& path, bool required, FillPlan& out, std::string& error) {
  std::string text;
  eng::DataFileRead read = eng::ReadDataFile(path, kMaxFileBytes, text, error);
  if (read == eng::DataFileRead::Missing && !required) return true;
  if (read != eng::DataFileRead::Read) {
    error = eng::DescribeDataFileRead(read, kMaxFileBytes, error);
    return false;
  }
  return Parse(text, out, error);
}

bool FillPlan::Apply(const std::vector<std::string>& words, std::string& error) {
  if (words.size() < 2) {
    error = "expected UNIT fill|no-fill|error CODE [LATENCY]";
    return false;
  }
  // Starts from the unit's present answer, so a command without a latency keeps the one in force.
  UnitFill u = For(words[0]);
  u.rate = 1;  // a script says what happens, no dice
  if (!ReadKind(words[1], u.kind)) {
    error = "\"" + words[1] + "\" is not fill, no-fill or error";
    return false;
  }
  size_t next = 2;
  if (u.kind == UnitFill::Kind::Error) {
    if (words.size() < 3 || !ReadCode(words[2], u.code)) {
      error = "error needs a whole-number code from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX);
      return false;
    }
    // The code moves the optional words along by one: in "A error 2 0.3 rate 0.5" the latency is
    // word 3 and the rate pair starts at word 4.
    next = 3;
  }
  if (next < words.size() && !ReadSeconds(words[next], u.latency)) {
    error = "\"" + words[next] + "\" is not a latency in seconds";
    return false;
  }
  if (next + 1 < words.size() && !ReadRate(words, next + 1, u.rate)) {
    error = "after the latency only \"rate R\" (0 to 1) may follow";
    return false;
  }
  if (words[0] == "*") {
    defaults_ = u;
    // "*" speaks for all units, so their own entries go.
    units_.clear();
  } else {
    units_[words[0]] = u;
  }
  return true;
}

std::vector<std::string> FillPlan::Commands() const {
  // The default has to come first: on replay its "*" clears the units listed before it.
  std::vector<std::string> out = {Words("*", defaults_)};
  for (const auto& [unit, fill] : units_) out.push_back(Words(unit, fill));
  return out;
}

// The reference points into the plan, so copy the answer if it must outlast a change to the plan.
const UnitFill& FillPlan::For(const std::string& unit) const {
  auto it = units_.find(unit);
  return it != units_.end() ? it->second : defaults_;
}

}  // namespace plat
