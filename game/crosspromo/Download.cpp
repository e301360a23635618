/*
 * Reads a whole text as one finite decimal number, so that a text with anything else in it gives
 * no value instead of a partial one.
 */
#include "game/crosspromo/Download.h"

#include <charconv>
#include <cmath>

namespace game {

std::optional<float> ReadDecimal(const std::string& text) {
  const char* blanks = " \t\r\n";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return std::nullopt;
  size_t last = text.find_last_not_of(blanks);
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  if (*begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;  // from_chars takes no plus sign
  float value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
  // "1.2.3" stops at the second dot and so gives none, as do "nan" and "inf".
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace game
