#pragma once
#include <ctime>
#include <string>

namespace game {

// A saved picture's file name: the prefix, the local date-time as
// "yyyy-MM-dd_HH-mm-ss", then ".png".
std::string CaptureFileName(const std::string& prefix, std::time_t when);

}  // namespace game
