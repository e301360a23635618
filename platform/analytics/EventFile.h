#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "platform/analytics/EventLog.h"

namespace plat {

// The analytics file of the data folder, appended to in batches. Past the
// size cap the file moves to FILE.1 (one older file kept). A file that cannot
// be written costs the events, never the game, and is reported once until a
// write works again.
class EventFile {
 public:
  EventFile(std::string path, uintmax_t capBytes) : path_(std::move(path)), cap_(capBytes) {}
  void Append(const std::deque<AnalyticsEvent>& batch);

 private:
  void RotateIfFull(uintmax_t adding);
  std::string path_;
  uintmax_t cap_;
  bool failed_ = false;
};

// Now in UTC, as the file writes it (ISO 8601 with milliseconds).
std::string UtcNow();

}  // namespace plat
