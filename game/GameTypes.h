#pragma once

namespace game {

// Registers every behaviour of the game (again: a no-op); call after the engine's types.
void RegisterGameTypes();

}  // namespace game
