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
    const auto run = source != nullptr ? source->GetEndlessRunnerRunReport() : std::nullopt;
    if (!run.has_value()) {
        Debugging::Detamsel::LogError(kLogTag,
                                      "[EndlessRunnerTelemetry] No endless-runner run in this scene; nothing sent.");
        return;
    }
    const auto& pieces = run->TrackPieces;
    const auto piece = [&pieces](std::size_t index) -> const std::pair<std::string, std::string>* {
        return index < pieces.size() ? &pieces[index] : nullptr;
    };
    const auto* previous = piece(0);
    const auto* unique = piece(1);
    const auto* future = piece(2);
    const std::string empty;
    Telemetry::CloseEndlessRunner(
        run->EntryPoint, run->ExitReason, future != nullptr ? future->second : empty,
        future != nullptr ? future->first : empty, unique != nullptr ? unique->second : empty,
        unique != nullptr ? unique->first : empty, std::to_string(run->CoinsCollected),
        std::to_string(static_cast<int>(run->Score)), std::to_string(run->PlayDuration),
        previous != nullptr ? previous->second : empty, previous != nullptr ? previous->first : empty,
        run->TypeObstacleKilled,
        unique != nullptr ? BoolText(unique->first.find("Curve") != std::string::npos) : std::string_view(), run->Car,
        std::to_string(run->TimesRestarted), std::to_string(run->RedWheelsEarned),
        std::to_string(run->PowerUpsCollected), std::to_string(run->TotalNbRaces), BoolText(run->SkippedIntro),
        BoolText(run->SkippedEndscreen));
}

}  // namespace Tamsel::Racing::Events
