#pragma once

namespace game {

// Registers every behaviour of the game (idempotent); call after the engine's types.
void RegisterGameTypes();

}  // namespace game
