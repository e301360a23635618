#pragma once

namespace plat {

// The page around the game: a scripted run tells it that it ended, and how;
// the page then writes the storage through and reports to whoever drives it.
void EndOfRun(int status);

// Whether the page plays as --headless does (a script as fast as it can): no
// share sheets, downloads or new tabs then, only their console lines.
bool PagePlaysHeadless();

}  // namespace plat
