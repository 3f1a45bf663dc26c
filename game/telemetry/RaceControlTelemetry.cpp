/*
 * Compares the saved race-control settings at two moments. OnViewOpened takes the initial snapshot
 * through ReadPlayerMode, SendEvent takes the final one, and Send turns each pair into an event.
 * The two-player flag given at construction must stay the same between the two, since it picks
 * which snapshots are filled and compared.
 */
#include "game/telemetry/RaceControlTelemetry.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/telemetry/Telemetry.h"

namespace Tamsel::Racing::Events {

namespace {

std::string_view OnOff(bool on) { return on ? "on" : "off"; }

}  // namespace

RaceControlTelemetry::RaceControlTelemetry(Flow::View* view, bool isTwoPlayerRace)
    : SceneTelemetry(view), m_IsTwoPlayerRace(isTwoPlayerRace), m_EntryPoint("race") {
    // A null view or a missing "FROM" parameter leaves the entry point at "race".
    const std::any* from = view != nullptr ? view->GetParameter("FROM") : nullptr;
    if (from != nullptr && ParameterText(*from) == "RACE_CHALLENGE_SCENE") m_EntryPoint = "challenge_race";
}

// Reads straight from the save data, so a change shows up in the final snapshot only if it has
// been saved by then. A setting that was never saved takes its default.
RaceControlTelemetry::PlayerModeData RaceControlTelemetry::ReadPlayerMode(eRaceControlsPlayerMode mode) {
    Saving::SaveManager& save = *Saving::SaveManager::Instance();
    const auto key = [mode](std::string_view base) { return RaceControlSaveKeys::GetSaveKeyForPlayerMode(base, mode); };
    PlayerModeData data;
    // For example, 0.5 gives 5 and 0.31 gives 4, while 0 is lifted to 1 by the clamp and 1.2 is
    // held at 10.
    const float ratio = save.Load(key(RaceControlSaveKeys::STEERING_SENSITIVITY_RATIO),
                                  RaceControlsDefaultValues::STEERING_SENSITIVITY_RATIO);
    // The ratio times ten, a fraction raised to the next whole step; a hair
    // of tolerance keeps a stored 0.3 (0.30000001 as a float) at 3.
    data.m_SteeringSens = std::clamp(static_cast<int>(std::ceil(static_cast<double>(ratio) * 10.0 - 1e-4)), 1, 10);
    data.m_GuidingArrow =
        save.Load(key(RaceControlSaveKeys::SHOW_GUIDING_ARROW), RaceControlsDefaultValues::SHOW_GUIDING_ARROW);
    data.m_SteeringWheel =
        save.Load(key(RaceControlSaveKeys::SHOW_STEERING_WHEEL), RaceControlsDefaultValues::SHOW_STEERING_WHEEL);
    // This key is not built from the player mode, so both seats of a two-player race read the same
    // value; only a stored 1 counts as flipped.
    data.m_FlipControls = save.Load(RaceControlSaveKeys::SINGLE_PLAYER_UI_LOCATION,
                                    RaceControlsDefaultValues::DEFAULT_CONTROLS_ORIENTATION) == 1;
    data.m_Control = save.Load(key(RaceControlSaveKeys::USE_FINGER_CONTROL_SCHEME),
                               RaceControlsDefaultValues::USE_FINGER_STEERING_CONTROL_SCHEME)
                         ? "finger_steering"
                         : "edge_tap";
    // Built last because it spells out the three flags read above, for example
    // "guiding_arrow_off,steering_wheel_on,flip_controls_off".
    data.m_StateArrow = std::string("guiding_arrow_")
                            .append(OnOff(data.m_GuidingArrow))
                            .append(",steering_wheel_")
                            .append(OnOff(data.m_SteeringWheel))
                            .append(",flip_controls_")
                            .append(OnOff(data.m_FlipControls));
    return data;
}

// The snapshot has to be taken before the player can change anything; taken later, it would
// already hold the new values and the change would go unreported.
void RaceControlTelemetry::OnViewOpened() {
    SceneTelemetry::OnViewOpened();
    if (m_IsTwoPlayerRace) {
        m_PlayerModeData1P_Initial = ReadPlayerMode(eRaceControlsPlayerMode::MULTIPLAYER_1P);
        m_PlayerModeData2P_Initial = ReadPlayerMode(eRaceControlsPlayerMode::MULTIPLAYER_2P);
    } else {
        m_PlayerModeData1P_Initial = ReadPlayerMode(eRaceControlsPlayerMode::SINGLEPLAYER);
    }
}

void RaceControlTelemetry::SendEvent(const Flow::ParameterDictionary& parameters) {
    // Set before any Send, which reads it from the member. Both conditions are needed for
    // "play_button": a CLOSE without ResumeGame is reported as "back_button".
    m_ExitReason = LastUsedActionKey() == "CLOSE" && parameters.contains("ResumeGame") ? "play_button" : "back_button";
    if (!m_IsTwoPlayerRace) {
        m_PlayerModeData1P_Final = ReadPlayerMode(eRaceControlsPlayerMode::SINGLEPLAYER);
        Send("single_player", m_PlayerModeData1P_Initial, m_PlayerModeData1P_Final);
        return;
    }
    m_PlayerModeData1P_Final = ReadPlayerMode(eRaceControlsPlayerMode::MULTIPLAYER_1P);
    m_PlayerModeData2P_Final = ReadPlayerMode(eRaceControlsPlayerMode::MULTIPLAYER_2P);
    Send("multiplayer_1p", m_PlayerModeData1P_Initial, m_PlayerModeData1P_Final);
    Send("multiplayer_2p", m_PlayerModeData2P_Initial, m_PlayerModeData2P_Final);
}

void RaceControlTelemetry::Send(std::string_view raceTypeControl, const PlayerModeData& initial,
                                const PlayerModeData& final) const {
    // The guiding_arrow, steering_wheel and flip_controls fields tell whether the setting changed,
    // not whether it is on: an arrow on at opening and off at closing gives true, and one switched
    // off and on again gives false. The settings themselves are in the two state texts.
    Telemetry::ClosePauseRaceControl(
        {.entry_point = m_EntryPoint,
         .race_type_control = std::string(raceTypeControl),
         .initial_state_arrow = initial.m_StateArrow,
         .guiding_arrow = std::string(BoolText(initial.m_GuidingArrow != final.m_GuidingArrow)),
         .steering_wheel = std::string(BoolText(initial.m_SteeringWheel != final.m_SteeringWheel)),
         .flip_controls = std::string(BoolText(initial.m_FlipControls != final.m_FlipControls)),
         .steering_sens_initial = std::to_string(initial.m_SteeringSens),
         .steering_sens_final = std::to_string(final.m_SteeringSens),
         .final_state = final.m_StateArrow,
         .final_control = final.m_Control,
         .initial_control = initial.m_Control,
         .close_reason = m_ExitReason});
}

}  // namespace Tamsel::Racing::Events
