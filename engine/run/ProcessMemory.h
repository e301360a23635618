#pragma once

namespace eng {

// The process's resident memory in kilobytes (0 where the system does not say).
struct ProcessMemory {
  long peakKb = 0;     // the most it has held since it started
  long currentKb = 0;  // what it holds now
};
ProcessMemory ReadProcessMemory();

}  // namespace eng
