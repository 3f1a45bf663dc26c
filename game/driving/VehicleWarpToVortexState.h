// The race's end for a car: it stops where it is (a car in flight is put at
// the vortex's start first), the warp into the finish vortex plays (not in a
// puzzle's race) with the car turned toward the vortex's centre, the portal
// sounds and, for a human player, the end-of-race jingle of the screen the
// race runs in. It ends only by replacement.
#pragma once

#include <string_view>

#include "game/vehicles/VehicleStopState.h"

namespace Tamsel::Racing {

class VehicleWarpToVortexAnimator;

class VehicleWarpToVortexState : public VehicleStopState {
public:
    static constexpr std::string_view RACE_JINGLE = "RXNA_Jingle_EORPayoff_Intro";
    static constexpr std::string_view PUZZLE_RACE_JINGLE = "RXNA_Jingle_EOCPayoff_Intro";
    static constexpr std::string_view RACE_CHALLENGE_JINGLE = "RXNA_Jingle_EORCPayoff_Intro";

    VehicleWarpToVortexState() : VehicleStopState(eVehicleStateID::WARP_TO_VORTEX) {}

    void StartState() override;
    /// Advances the warp's animation.
    void UpdateState(float deltaTime) override;

    /// The jingle of the screen on top (none: the race's), for a car that won (or lost) a race
    /// challenge; empty when none plays.
    static std::string_view JingleFor(std::string_view screenKey, bool wonRaceChallenge);

private:
    VehicleWarpToVortexAnimator* Animator() const;
    void PlayEndOfRaceJingle() const;
};

}  // namespace Tamsel::Racing
