/*
 * Turns event records into named parameter lists and logs them. The public operations pass their
 * record to one template, which takes what differs between events from the record type: the event
 * name, the key table and whether to add the custom mark. A new event therefore needs a record
 * with these members and a short operation, but no new conversion code.
 */
#include "game/telemetry/Telemetry.h"

#include <string>
#include <utility>

#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Racing {

namespace {

template <typename Event>
void SendTelemetryEvent(const Event& event) {
    // This relies on a record holding nothing but strings: three fields take up three string
    // sizes, so a table with two keys stops the build. Only the counts are compared, so a field
    // listed twice in place of another goes unnoticed.
    static_assert(sizeof(Event) == Event::Keys().size() * sizeof(std::string), "every field of the record has its key");
    Analytics::EventParameters parameters;
    // Each key pairs a name with a pointer to a member, which is read here from this record. No
    // field is skipped, even when its text is empty.
    for (const TelemetryKey<Event>& key : Event::Keys()) parameters.Set(key.Name, event.*key.Field);
    // Decided at compile time, so SENDS_CUSTOM must be a constant of the record type.
    if constexpr (Event::SENDS_CUSTOM) parameters.Set("custom", "True");
    Analytics::TamselTelemetry::LogEvent(Event::NAME, std::move(parameters), false);
}

}  // namespace

// The template is local to this file, so callers reach it through these operations.
void Telemetry::CloseMyTracks(const TelemetryEvents::CloseMyTracks& event) { SendTelemetryEvent(event); }
void Telemetry::FinishFtux(const TelemetryEvents::FinishFtux& event) { SendTelemetryEvent(event); }
void Telemetry::GetReward(const TelemetryEvents::GetReward& event) { SendTelemetryEvent(event); }
void Telemetry::CompleteBuilderMode(const TelemetryEvents::CompleteBuilderMode& event) { SendTelemetryEvent(event); }
void Telemetry::CloseMainMenu(const TelemetryEvents::CloseMainMenu& event) { SendTelemetryEvent(event); }
void Telemetry::StartChallenge(const TelemetryEvents::StartChallenge& event) { SendTelemetryEvent(event); }
void Telemetry::CompleteChallenge(const TelemetryEvents::CompleteChallenge& event) { SendTelemetryEvent(event); }
void Telemetry::CloseCarSelect(const TelemetryEvents::CloseCarSelect& event) { SendTelemetryEvent(event); }
void Telemetry::CloseVSModeCarSelect(const TelemetryEvents::CloseVSModeCarSelect& event) { SendTelemetryEvent(event); }
void Telemetry::CloseGarage(const TelemetryEvents::CloseGarage& event) { SendTelemetryEvent(event); }
void Telemetry::StartRace(const TelemetryEvents::StartRace& event) { SendTelemetryEvent(event); }
void Telemetry::CompleteRace(const TelemetryEvents::CompleteRace& event) { SendTelemetryEvent(event); }
void Telemetry::CloseNextScreen(const TelemetryEvents::CloseNextScreen& event) { SendTelemetryEvent(event); }
void Telemetry::StartBuilderMode(const TelemetryEvents::StartBuilderMode& event) { SendTelemetryEvent(event); }
void Telemetry::CloseWorldTracks(const TelemetryEvents::CloseWorldTracks& event) { SendTelemetryEvent(event); }
void Telemetry::CloseControlChoice(const TelemetryEvents::CloseControlChoice& event) { SendTelemetryEvent(event); }
void Telemetry::ClosePauseRaceControl(const TelemetryEvents::ClosePauseRaceControl& event) {
    SendTelemetryEvent(event);
}
void Telemetry::PauseMenu(const TelemetryEvents::PauseMenu& event) { SendTelemetryEvent(event); }
void Telemetry::CloseWhatsNewPopup(const TelemetryEvents::CloseWhatsNewPopup& event) { SendTelemetryEvent(event); }
void Telemetry::CloseEndlessRunner(const TelemetryEvents::CloseEndlessRunner& event) { SendTelemetryEvent(event); }
void Telemetry::CloseChallengeScreen(const TelemetryEvents::CloseChallengeScreen& event) { SendTelemetryEvent(event); }

}  // namespace Tamsel::Racing
