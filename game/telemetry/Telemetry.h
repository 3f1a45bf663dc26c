// The game's own analytics events: one operation per event, named after
// it, taking the event's record (game/telemetry/TelemetryEvents.h). Each
// builds a new parameter list with the record's keys in its table's order,
// adds "custom" = "True" last where the record says so (every event but
// CloseWhatsNewPopup) and hands it to the telemetry facade, whose back ends
// filter and forward it. It keeps no state.
#pragma once

#include "game/telemetry/TelemetryEvents.h"

namespace Tamsel::Racing {

class Telemetry {
public:
    Telemetry() = delete;
    static void CloseMyTracks(const TelemetryEvents::CloseMyTracks& event);
    static void FinishFtux(const TelemetryEvents::FinishFtux& event);
    static void GetReward(const TelemetryEvents::GetReward& event);
    static void CompleteBuilderMode(const TelemetryEvents::CompleteBuilderMode& event);
    static void CloseMainMenu(const TelemetryEvents::CloseMainMenu& event);
    static void StartChallenge(const TelemetryEvents::StartChallenge& event);
    static void CompleteChallenge(const TelemetryEvents::CompleteChallenge& event);
    static void CloseCarSelect(const TelemetryEvents::CloseCarSelect& event);
    static void CloseVSModeCarSelect(const TelemetryEvents::CloseVSModeCarSelect& event);
    static void CloseGarage(const TelemetryEvents::CloseGarage& event);
    static void StartRace(const TelemetryEvents::StartRace& event);
    static void CompleteRace(const TelemetryEvents::CompleteRace& event);
    static void CloseNextScreen(const TelemetryEvents::CloseNextScreen& event);
    static void StartBuilderMode(const TelemetryEvents::StartBuilderMode& event);
    static void CloseWorldTracks(const TelemetryEvents::CloseWorldTracks& event);
    static void CloseControlChoice(const TelemetryEvents::CloseControlChoice& event);
    static void ClosePauseRaceControl(const TelemetryEvents::ClosePauseRaceControl& event);
    static void PauseMenu(const TelemetryEvents::PauseMenu& event);
    static void CloseWhatsNewPopup(const TelemetryEvents::CloseWhatsNewPopup& event);
    static void CloseEndlessRunner(const TelemetryEvents::CloseEndlessRunner& event);
    static void CloseChallengeScreen(const TelemetryEvents::CloseChallengeScreen& event);
};

}  // namespace Tamsel::Racing
