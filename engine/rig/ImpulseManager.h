// The impulses under way. Each is a definition (copied when it started), the
// place and velocity it came with, its start time and its noise: per axis two
// waves whose frequencies and phases come from the manager's seeded random
// source, so the same impulses from the same seed shake the same way. A
// listener at a position hears the sum of the impulses on the channels of its
// mask: each the velocity (its direction and size) times the noise, times the
// envelope at its age, times its fall-off with distance, times its amplitude
// gain. Finished impulses are dropped. Time is the engine's game time, or its
// real time when time scale is ignored.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/rig/ImpulseDefinition.h"

namespace Engine::Rig {

class ImpulseManager {
public:
    /// Starts an impulse. A position or velocity that is not finite is
    /// refused (logged): no impulse starts.
    static bool AddImpulse(const ImpulseDefinition& definition, Vector3 position, Vector3 velocity);
    /// The summed displacement at a position on the channels of `channelMask`;
    /// false when no impulse there is heard.
    static bool GetImpulseAt(Vector3 position, bool distance2D, int channelMask, Vector3& displacement);
    /// Impulses not yet finished.
    static std::size_t ActiveImpulseCount();

    static void SetIgnoreTimeScale(bool ignore);
    static bool IgnoreTimeScale();
    /// Seeds the noise source (the engine's reset seeds it with 0).
    static void SetSeed(std::uint32_t seed);
    /// Drops every impulse and reseeds (the engine's reset).
    static void Reset();
};

}  // namespace Engine::Rig
