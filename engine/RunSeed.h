// The run's seed: the seed of the last Random::InitState (0 before any). A
// source of one's own seeded from it follows the run's seed (the app's
// --seed) and draws nothing from the global source.
#pragma once

#include <cstdint>

namespace Engine {

std::uint32_t RunSeed();

}  // namespace Engine
