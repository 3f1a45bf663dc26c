// The race controls' settings of one player seat, sent when the player
// changes them in the race controls menu, and the seat's player mode that
// the settings are saved under ("ShowGuidingArrow" followed by the mode's
// name, for example "ShowGuidingArrowMULTIPLAYER_1P").
#pragma once

#include <string>
#include <string_view>

#include "engine/content/EnumNames.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

#define RACING_RACE_CONTROLS_PLAYER_MODE(X) X(SINGLEPLAYER, 1) X(MULTIPLAYER_1P, 2) X(MULTIPLAYER_2P, 3)
ENGINE_ENUM(eRaceControlsPlayerMode, int, RACING_RACE_CONTROLS_PLAYER_MODE)

struct RaceControlSaveKeys {
    static constexpr std::string_view SHOW_GUIDING_ARROW = "ShowGuidingArrow";

    /// SINGLEPLAYER outside a two-player race, else the seat's own mode.
    static eRaceControlsPlayerMode GetPlayerMode(GameEnums::ePlayerID playerId, bool isMultiplayer) {
        if (!isMultiplayer) return eRaceControlsPlayerMode::SINGLEPLAYER;
        return playerId == GameEnums::ePlayerID::PLAYER_ONE ? eRaceControlsPlayerMode::MULTIPLAYER_1P
                                                            : eRaceControlsPlayerMode::MULTIPLAYER_2P;
    }
    /// The key followed by the mode's name.
    static std::string GetSaveKeyForPlayerMode(std::string_view key, eRaceControlsPlayerMode mode) {
        return std::string(key).append(Engine::EnumToString(mode));
    }
};

class RaceControlsSettingsGameEvent final : public Utilities::BaseGameEvent {
public:
    float m_SteeringSensitivity = 0.0f;
    bool m_ShowGuidingArrow = false;
    bool m_ShowSteeringWheel = false;
    bool m_UseFingerSteeringControlScheme = false;
    eRaceControlsPlayerMode m_PlayerMode = eRaceControlsPlayerMode::SINGLEPLAYER;
};

}  // namespace Tamsel::Racing
