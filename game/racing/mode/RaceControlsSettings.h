// The race-control preferences as the controls read and write them: the
// player mode of a seat (one set of keys for one-player races, one for each
// side of a two-player race) and the saved values under the mode's keys,
// read with their defaults when the save store or the key is missing.
#pragma once

#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/RaceControlsSettingsGameEvent.h"

namespace Tamsel::Racing {

class RaceControlsSettings {
public:
    using ePlayerMode = eRaceControlsPlayerMode;

    /// SINGLEPLAYER without race participants or outside a two-player race;
    /// otherwise MULTIPLAYER_1P for player one and MULTIPLAYER_2P for every other seat.
    static ePlayerMode GetPlayerMode(GameEnums::ePlayerID playerId);

    /// The steering travel's multiplier (default 1). Saved values are mirrored
    /// to the cloud; one that is not finite or not above 0 reads as the default,
    /// with a warning, since the finger steering divides by it.
    static float LoadSteeringSensitivity(ePlayerMode mode);
    static bool LoadShowGuidingArrow(ePlayerMode mode);
    static bool LoadShowSteeringWheel(ePlayerMode mode);
    static bool LoadUseFingerControlScheme(ePlayerMode mode);
    /// The current values of the mode, as the change event carries them.
    static RaceControlsSettingsGameEvent LoadAll(ePlayerMode mode);
    /// Whether a steering scheme was ever chosen: the one-player scheme key is saved.
    static bool HasChosenControlScheme();
    /// 0: one-player controls on the right; 1: on the left.
    static int LoadSinglePlayerUILocation();

    static void SaveSteeringSensitivity(ePlayerMode mode, float value, float sliderRatio);
    static void SaveShowGuidingArrow(ePlayerMode mode, bool value);
    static void SaveShowSteeringWheel(ePlayerMode mode, bool value);
    static void SaveUseFingerControlScheme(ePlayerMode mode, bool value);
};

}  // namespace Tamsel::Racing
