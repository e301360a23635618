#pragma once
#include <cstdint>
#include <string>

namespace plat {

// Appends `lines` (whole lines, each ending in a newline) to the event file at
// `path`. Only a regular file at the path itself is written: a link there is
// not followed (the events stay in the data folder) and a FIFO or a device is
// refused without waiting for it. A line torn by a crash is ended first, so it
// costs only itself. Past `capBytes` the file moves to PATH.1 (one older file
// kept) and a new one starts. False with the reason in `why`.
bool AppendToEventFile(const std::string& path, uintmax_t capBytes, const std::string& lines, std::string& why);

}  // namespace plat
