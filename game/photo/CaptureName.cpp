/*
 * Builds the time-stamped name of a saved picture and the shell pattern that finds such names
 * again.
 */
#include "game/photo/CaptureName.h"

namespace game {

std::string CaptureFileName(const std::string& prefix, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  return prefix + stamp + ".png";
}

std::string CaptureFilePattern(const std::string& prefix) {
  std::string pattern;
  for (char c : prefix) {
    // Escaped so that a prefix holding pattern characters matches literally: "Look*" becomes
    // "Look\*".
    if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') pattern += '\\';
    pattern += c;
  }
  for (char c : std::string("0000-00-00_00-00-00")) pattern += c == '0' ? "[0-9]" : std::string(1, c);
  return pattern + "*.png";
}

}  // namespace game
