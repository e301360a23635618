#pragma once
#include <cstddef>
#include <string>

namespace eng {

// How reading a data file of ours (settings, the ad fill file, a kept download, a cached raster) went.
enum class DataFileRead {
  Read,        // `text` holds the whole file
  Missing,     // nothing at the path
  NotRegular,  // a folder, a FIFO, a device: never read, so it cannot stall or flood us
  TooLarge,    // more than `maxBytes`: not a file of ours
  Unreadable,  // there, but opening or reading it failed (`error` says why)
};

// Reads `path` whole when it is a regular file of at most `maxBytes`. Opened
// without blocking and checked on the open descriptor, so nothing planted at
// the path (a FIFO, /dev/zero, a link to either) can hang or exhaust the game.
DataFileRead ReadDataFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error);

// Why a read other than Read failed, in words for a console line ("not a regular file").
std::string DescribeDataFileRead(DataFileRead result, size_t maxBytes, const std::string& error);

}  // namespace eng
