// The race-controls popup's report ("ClosePauseRaceControl"): the saved
// settings of each player seat when the popup opened and when it closed,
// one event for a one-player race, two (first seat first) for two players.
#pragma once

#include <string>

#include "game/framework/events/RaceControlsSettingsGameEvent.h"
#include "game/telemetry/SceneTelemetry.h"

namespace Tamsel::Racing::Events {

class RaceControlTelemetry final : public SceneTelemetry {
public:
    /// One seat's race-control settings at one moment.
    struct PlayerModeData {
        std::string m_StateArrow;
        int m_SteeringSens = 5;
        std::string m_Control;
        bool m_GuidingArrow = false;
        bool m_SteeringWheel = true;
        bool m_FlipControls = false;
    };

    /// `isTwoPlayerRace` picks the seats whose settings are reported.
    RaceControlTelemetry(Flow::View* view, bool isTwoPlayerRace);

    /// The saved settings of a player mode now.
    static PlayerModeData ReadPlayerMode(eRaceControlsPlayerMode mode);

protected:
    void OnViewOpened() override;
    void SendEvent(const Flow::ParameterDictionary& parameters) override;

private:
    void Send(std::string_view raceTypeControl, const PlayerModeData& initial, const PlayerModeData& final) const;

    bool m_IsTwoPlayerRace = false;
    std::string m_EntryPoint;
    std::string m_ExitReason;
    PlayerModeData m_PlayerModeData1P_Initial;
    PlayerModeData m_PlayerModeData2P_Initial;
    PlayerModeData m_PlayerModeData1P_Final;
    PlayerModeData m_PlayerModeData2P_Final;
};

}  // namespace Tamsel::Racing::Events
