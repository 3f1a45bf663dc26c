// The race controls' settings of one player seat, sent when the player
// changes them in the race controls menu, and the seat's player mode that
// the settings are saved under ("ShowGuidingArrow" followed by the mode's
// name, for example "ShowGuidingArrowMULTIPLAYER_1P"). Every listener
// compares the event's mode with its own player's and ignores the others.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/EnumNames.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

#define RACING_RACE_CONTROLS_PLAYER_MODE(X) X(NONE, 0) X(SINGLEPLAYER, 1) X(MULTIPLAYER_1P, 2) X(MULTIPLAYER_2P, 3)
ENGINE_ENUM(eRaceControlsPlayerMode, int, RACING_RACE_CONTROLS_PLAYER_MODE)

/// The saved race-control settings: all but the UI location and the
/// reaction voice-over flag are kept once per player mode.
struct RaceControlSaveKeys {
    static constexpr std::string_view STEERING_SENSITIVITY = "SteeringSensitivity";
    static constexpr std::string_view STEERING_SENSITIVITY_RATIO = "SteeringSensitivityRatio";
    static constexpr std::string_view SHOW_GUIDING_ARROW = "ShowGuidingArrow";
    static constexpr std::string_view SHOW_STEERING_WHEEL = "ShowSteeringWheel";
    static constexpr std::string_view USE_FINGER_CONTROL_SCHEME = "UseFingerControlScheme";
    /// One key for all modes: 0 puts the one-player controls on the right, 1 on the left.
    static constexpr std::string_view SINGLE_PLAYER_UI_LOCATION = "SINGLE_PLAYER_UI_LOCATION";

    /// SINGLEPLAYER outside a two-player race, else the seat's own mode.
    static eRaceControlsPlayerMode GetPlayerMode(GameEnums::ePlayerID playerId, bool isMultiplayer) {
        if (!isMultiplayer) return eRaceControlsPlayerMode::SINGLEPLAYER;
        return playerId == GameEnums::ePlayerID::PLAYER_ONE ? eRaceControlsPlayerMode::MULTIPLAYER_1P
                                                            : eRaceControlsPlayerMode::MULTIPLAYER_2P;
    }
    /// The key followed by the mode's name, with no separator.
    static std::string GetSaveKeyForPlayerMode(std::string_view key, eRaceControlsPlayerMode mode) {
        return std::string(key).append(Engine::EnumToString(mode));
    }
};

/// What a fresh installation reads.
struct RaceControlsDefaultValues {
    static constexpr bool SHOW_STEERING_WHEEL = true;
    static constexpr bool SHOW_GUIDING_ARROW = false;
    static constexpr bool USE_FINGER_STEERING_CONTROL_SCHEME = true;
    static constexpr int DEFAULT_CONTROLS_ORIENTATION = 0;
    static constexpr float STEERING_SENSITIVITY_MULTIPLIER = 1.0f;
    static constexpr float STEERING_SENSITIVITY_RATIO = 0.5f;
};

class RaceControlsSettingsGameEvent final : public Utilities::BaseGameEvent {
public:
    RaceControlsSettingsGameEvent() = default;
    RaceControlsSettingsGameEvent(float steeringSensitivity, bool showGuidingArrow, bool showSteeringWheel,
                                  bool useFingerSteeringControlScheme, eRaceControlsPlayerMode playerMode)
        : m_SteeringSensitivity(steeringSensitivity),
          m_ShowGuidingArrow(showGuidingArrow),
          m_ShowSteeringWheel(showSteeringWheel),
          m_UseFingerSteeringControlScheme(useFingerSteeringControlScheme),
          m_PlayerMode(playerMode) {}

    float m_SteeringSensitivity = RaceControlsDefaultValues::STEERING_SENSITIVITY_MULTIPLIER;
    bool m_ShowGuidingArrow = RaceControlsDefaultValues::SHOW_GUIDING_ARROW;
    bool m_ShowSteeringWheel = RaceControlsDefaultValues::SHOW_STEERING_WHEEL;
    bool m_UseFingerSteeringControlScheme = RaceControlsDefaultValues::USE_FINGER_STEERING_CONTROL_SCHEME;
    eRaceControlsPlayerMode m_PlayerMode = eRaceControlsPlayerMode::SINGLEPLAYER;
};

}  // namespace Tamsel::Racing
