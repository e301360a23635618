#pragma once
#include <string>

namespace plat {

// How one way of asking the player for a file ended. `Unavailable`: this way
// cannot ask here (no portal, no such program), so the next one is tried.
struct ChooserAnswer {
  enum Kind { Picked, Cancelled, Unavailable } kind = Unavailable;
  std::string path;  // Picked: the chosen file
};

}  // namespace plat
