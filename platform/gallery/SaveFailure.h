#pragma once
#include <string>

namespace plat {

// Why a picture could not be written, for the player: "the disk is full"
// rather than the system's "No space left on device".
std::string SaveFailureInPlainWords(int errorNumber);

}  // namespace plat
