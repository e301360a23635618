#pragma once

namespace eng {

// Registers every component type of the engine (idempotent).
void RegisterEngineTypes();

}  // namespace eng
