#pragma once

namespace eng {

// Registers every component type of the engine (again: a no-op).
void RegisterEngineTypes();

}  // namespace eng
