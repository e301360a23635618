#pragma once
#include <ctime>
#include <string>

namespace game {

// A saved picture's file name: the prefix, the local date-time as
// "yyyy-MM-dd_HH-mm-ss", then ".png".
std::string CaptureFileName(const std::string& prefix, std::time_t when);
// A shell pattern ("Look[0-9]...*.png") matching every name CaptureFileName
// gives for `prefix`, the gallery's "_2", "_3" for a second photo in the same second included.
std::string CaptureFilePattern(const std::string& prefix);

}  // namespace game
