#pragma once
#include <string>

#include "engine/run/SerialWorker.h"

namespace plat {

// Hands a web address to the desktop's opener (`xdg-open`, or the program
// named by MAKEOVER_OPENER) as one argument of its own: no shell ever reads
// it; `reaper` waits for it to end. False with `error` set when the program
// cannot be started.
bool OpenWithSystem(const std::string& program, const std::string& url, eng::SerialWorker& reaper,
                    std::string& error);

// The opener to use: MAKEOVER_OPENER when set (tests record links with it),
// otherwise xdg-open with a window and none headless (scripts never start a browser).
std::string LinkOpener(bool hasWindow);

}  // namespace plat
