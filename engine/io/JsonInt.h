#pragma once
#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace eng {

// A JSON whole number that fits a 32-bit int, into `out`; false for anything
// else (a fraction, a text, a number beyond the range), so nothing is narrowed.
inline bool ReadInt32(const nlohmann::json& v, int& out) {
  if (v.is_number_unsigned()) {
    if (v.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)) return false;
  } else if (!v.is_number_integer() || v.get<int64_t>() < INT_MIN || v.get<int64_t>() > INT_MAX) {
    return false;
  }
  out = v.get<int>();
  return true;
}

}  // namespace eng
