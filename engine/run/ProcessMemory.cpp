/*
 * Picks the peak and current resident sizes out of Linux's process status text; both stay 0 when
 * it cannot be opened.
 */
#include "engine/run/ProcessMemory.h"

#include <fstream>
#include <string>

namespace eng {

ProcessMemory ReadProcessMemory() {
  ProcessMemory m;
  std::ifstream in("/proc/self/status");
  std::string key;
  while (in >> key) {
    if (key == "VmHWM:") in >> m.peakKb;
    else if (key == "VmRSS:") in >> m.currentKb;
    // Drops the rest of the line, so the next word read is a label again.
    in.ignore(1 << 12, '\n');
  }
  return m;
}

}  // namespace eng
