/*
 * Builds a snapshot of the current endless run, copying values out of the runner's context and
 * adding the car from the game status. A missing context means no report at all, while a missing
 * player, vehicle definition or piece object leaves just that entry unfilled.
 */
#include "game/stage/EndlessRunnerTelemetrySource.h"

#include "engine/GameObject.h"
#include "engine/content/EnumNames.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/stage/status/GameStatus.h"

namespace Tamsel::Racing {

std::optional<IEndlessRunnerTelemetrySource::EndlessRunnerRunReport>
EndlessRunnerTelemetrySource::GetEndlessRunnerRunReport() const {
    // The stage wires the modes: it reads the runner's own record.
    const auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    const auto* runner = wrapper != nullptr ? wrapper->GetGameSceneContext<EndlessRunnerContext>() : nullptr;
    if (runner == nullptr) return std::nullopt;
    EndlessRunnerRunReport run;
    run.EntryPoint = runner->EntryPoint();
    run.ExitReason = runner->ExitReason();
    // A piece may be null or have no game object. It is still reported, with an empty name beside
    // its difficulty, so the report holds one entry for each entry of TrackPieceInfo.
    for (const auto& [piece, difficulty] : runner->TrackPieceInfo()) {
        const Engine::GameObject* object = piece != nullptr ? piece->gameObject() : nullptr;
        run.TrackPieces.emplace_back(object != nullptr ? object->name() : std::string(),
                                     std::string(Engine::EnumToString(difficulty)));
    }
    run.CoinsCollected = runner->CoinsCollected();
    run.Score = runner->RawScore();
    run.PlayDuration = runner->PlayDuration();
    run.TypeObstacleKilled = runner->TypeObstacleKilled();
    // IsInstanceNull is asked before Instance() is used. Without a game status, player data or
    // vehicle definition, run.Car keeps its default and the rest of the report is still filled.
    const auto player = GameStatus::IsInstanceNull() ? nullptr : GameStatus::Instance()->PlayerOneData();
    if (player != nullptr && player->VehicleDefinition() != nullptr)
        run.Car = Engine::EnumToString(player->VehicleDefinition()->VehicleID());
    run.TimesRestarted = runner->TimesRestarted();
    run.RedWheelsEarned = runner->NumberOfRedWheelsWon();
    run.PowerUpsCollected = runner->TotalPowerUps;
    run.TotalNbRaces = runner->TotalNbRaces();
    run.SkippedIntro = runner->SkippedIntro();
    run.SkippedEndscreen = runner->SkippedEndscreen();
    return run;
}

}  // namespace Tamsel::Racing
