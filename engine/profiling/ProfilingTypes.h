// Registers the engine counters with the engine: their sample as the last
// step of every frame.
#pragma once

namespace Engine {

/// Safe to call more than once.
void RegisterProfilingTypes();

}  // namespace Engine
