/*
 * Turns the run report of a registered source into one CloseEndlessRunner event. SendTelemetry
 * goes straight to SendEvent with an empty parameter dictionary, while CloseView does nothing but
 * Clean, so closing the view does not report the run again. SendEvent looks the source up at each
 * call and remembers nothing between calls, so a caller must ask once per run.
 */
#include "game/telemetry/EndlessRunnerTelemetry.h"

#include <optional>
#include <string>

#include "framework/core/logging/Detamsel.h"
#include "game/framework/services/RacingServices.h"
#include "game/telemetry/IEndlessRunnerTelemetrySource.h"
#include "game/telemetry/Telemetry.h"

namespace Tamsel::Racing::Events {

namespace {

constexpr std::string_view kLogTag = "EndlessRunnerTelemetry";

}  // namespace

void EndlessRunnerTelemetry::SendTelemetry() { SendEvent(Flow::ParameterDictionary()); }

void EndlessRunnerTelemetry::CloseView(const Flow::ParameterDictionary& /*parameters*/) { Clean(); }

void EndlessRunnerTelemetry::SendEvent(const Flow::ParameterDictionary& /*parameters*/) {
    const auto* source = RacingServices::Get<IEndlessRunnerTelemetrySource>();
    // A source that is not registered and a source without a run both give nullopt here, so the
    // single check below covers the two cases.
    const auto run = source != nullptr ? source->GetEndlessRunnerRunReport() : std::nullopt;
    if (!run.has_value()) {
        Debugging::Detamsel::LogError(kLogTag,
                                      "[EndlessRunnerTelemetry] No endless-runner run in this scene; nothing sent.");
        return;
    }
    const auto& pieces = run->TrackPieces;
    // Null for an index past the end lets a short run still be reported: with one piece, the
    // previous fields are filled and the unique and future ones go out as empty text.
    const auto piece = [&pieces](std::size_t index) -> const std::pair<std::string, std::string>* {
        return index < pieces.size() ? &pieces[index] : nullptr;
    };
    const auto* previous = piece(0);
    const auto* unique = piece(1);
    const auto* future = piece(2);
    const std::string empty;
    // In each piece, first is the name and second the difficulty. The score loses its fraction, so
    // 1234.9 is sent as 1234. The curve field is empty without a second piece; otherwise it tells
    // whether that piece's name contains "Curve", with exactly this capitalisation.
    Telemetry::CloseEndlessRunner(
        {.entry_point = run->EntryPoint,
         .exit_reason = run->ExitReason,
         .future_level_piece_killed = future != nullptr ? future->second : empty,
         .future_piece = future != nullptr ? future->first : empty,
         .level_piece_killed = unique != nullptr ? unique->second : empty,
         .unique_piece_killed = unique != nullptr ? unique->first : empty,
         .nb_coins = std::to_string(run->CoinsCollected),
         .score_achieved = std::to_string(static_cast<int>(run->Score)),
         .play_duration = std::to_string(run->PlayDuration),
         .previous_level_piece_killed = previous != nullptr ? previous->second : empty,
         .previous_piece = previous != nullptr ? previous->first : empty,
         .type_obstacle_killed = run->TypeObstacleKilled,
         .unique_piece_is_curved =
             unique != nullptr ? std::string(BoolText(unique->first.find("Curve") != std::string::npos)) : empty,
         .car_played = run->Car,
         .times_restart = std::to_string(run->TimesRestarted),
         .red_wheels_earned = std::to_string(run->RedWheelsEarned),
         .power_ups_collected = std::to_string(run->PowerUpsCollected),
         .nb_endless_runner_race = std::to_string(run->TotalNbRaces),
         .skip_intro = std::string(BoolText(run->SkippedIntro)),
         .skip_endscreen = std::string(BoolText(run->SkippedEndscreen))});
}

}  // namespace Tamsel::Racing::Events
