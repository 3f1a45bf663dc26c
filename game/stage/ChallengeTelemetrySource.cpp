/*
 * Answers the telemetry trackers by looking up the running services and the scene's mode context
 * at the moment of each call; it stores nothing itself. A missing service or context is an
 * ordinary case: it shows as default values, a position of 0 or an empty optional. Callers can
 * therefore ask in whatever mode is running, and tell from an empty optional that the mode they
 * asked about is not there.
 */
#include "game/stage/ChallengeTelemetrySource.h"

#include "engine/content/EnumNames.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/endless/EndlessRunner3LaneController.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/stadium/MonsterTruckStadiumContext.h"
#include "game/stage/status/GameStatus.h"

namespace Tamsel::Racing {

namespace {

/// The scene's mode context as a T, or null: the stage wires the modes, so it reads their own records.
template <typename T>
const T* SceneMode() {
    // The context type picks the mode: a null result means there is no wrapper service or the
    // wrapper has no context of type T, and callers treat both alike.
    const auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    return wrapper != nullptr ? wrapper->GetGameSceneContext<T>() : nullptr;
}

}  // namespace

// The two managers are read independently, so when one is missing its fields keep their defaults
// while the other's are still filled in.
IChallengeTelemetrySource::Progress ChallengeTelemetrySource::GetProgress() const {
    Progress progress;
    if (const auto* challenges = RacingServices::Get<ChallengeProgressionManager>()) {
        progress.CollectedWheelCount = challenges->CollectedWheelCount();
        progress.WheelsToNewCar = challenges->WheelsToNewCar();
        progress.TotalCompletedChallenges = challenges->TotalCompletedChallengesCount();
    }
    if (const auto* rewards = RacingServices::Get<VehicleProgressionManager>()) {
        progress.CurrentDayRewardID = rewards->GetCurrentDayRewardID();
        progress.CurrentRewardPosition = rewards->GetCurrentRewardPosition();
    }
    return progress;
}

std::optional<IChallengeTelemetrySource::Entry> ChallengeTelemetrySource::GetCurrentEntry(
    GameEnums::eChallengeType type) const {
    auto* challenges = RacingServices::Get<ChallengeProgressionManager>();
    if (challenges == nullptr) return std::nullopt;
    // The lookup takes two steps: the type gives the current index, and index and type together
    // give the entry. An index without an entry ends in an empty optional, not in zeros that would
    // read as real numbers.
    const auto* entry = challenges->GetProgressionEntry(challenges->GetChallengeIndex(type), type);
    if (entry == nullptr) return std::nullopt;
    return Entry{entry->DataChallengeNumber, entry->DataChapterNumber};
}

int ChallengeTelemetrySource::PlayerOnePosition() const {
    // 0 stands for no position: there is no game status, or player one is not seated. The instance
    // test must stay first, because the second test already reads through the instance.
    if (GameStatus::IsInstanceNull() || GameStatus::Instance()->PlayerOneData() == nullptr) return 0;
    return GameStatus::Instance()->PlayerPosition(GameEnums::ePlayerID::PLAYER_ONE);
}

std::optional<IChallengeTelemetrySource::EndlessRunnerRun> ChallengeTelemetrySource::GetEndlessRunnerRun() const {
    const auto* runner = SceneMode<EndlessRunnerContext>();
    if (runner == nullptr) return std::nullopt;
    EndlessRunnerRun run;
    run.PlayDuration = static_cast<float>(runner->PlayDuration());
    run.RedWheelsEarned = runner->NumberOfRedWheelsWon();
    run.Score = static_cast<float>(runner->Score());
    // Without a status, a player one or a vehicle definition, only the car name is left at its
    // default; the rest of the run is still reported.
    const auto player = GameStatus::IsInstanceNull() ? nullptr : GameStatus::Instance()->PlayerOneData();
    if (player != nullptr && player->VehicleDefinition() != nullptr)
        run.Car = Engine::EnumToString(player->VehicleDefinition()->VehicleID());
    // The piece under the car: the one whose lane path the car follows, by the difficulty the spawner gave it.
    const EndlessRunner3LaneController* lanes = runner->ThreeLaneController();
    // Goes from the lane controller to its current path, then up the path's parents to the grid
    // object that holds it. A null at one step carries through to a null piece.
    const Gameplay::Tracks::Track::TrackPath* path = lanes != nullptr ? lanes->LanePath() : nullptr;
    const auto* piece = path != nullptr ? path->GetComponentInParent<GridObject>() : nullptr;
    // The lookup may run with a null piece because it uses the pointer only as a key. The null
    // test in the condition keeps a null from ever counting as a match, and Level then stays at
    // its default.
    if (const auto found = runner->TrackPieceInfo().find(piece);
        piece != nullptr && found != runner->TrackPieceInfo().end())
        run.Level = Engine::EnumToString(found->second);
    return run;
}

std::optional<IChallengeTelemetrySource::StadiumLevel> ChallengeTelemetrySource::GetStadiumLevel() const {
    // A null here means another mode is running, so the caller gets no level at all instead of one
    // filled with zeros.
    const auto* stadium = SceneMode<KOVA::MonsterTruckStadiumContext>();
    if (stadium == nullptr) return std::nullopt;
    StadiumLevel level;
    level.PlayDuration = stadium->PlayDuration();
    level.WheelsEarned = stadium->WheelsEarned();
    level.LevelName = stadium->LevelName();
    return level;
}

}  // namespace Tamsel::Racing
