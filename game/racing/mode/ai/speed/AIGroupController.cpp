/*
 * Spreads the computer-driven cars around the human player by giving their speed controllers
 * target distances to him. Initialize collects and shuffles the cars and builds the list of path
 * pieces with their lengths and indexes, which later distance measurements depend on.
 * UpdateGroupController waits for the race start and the delay, samples the tuning values at the
 * player's race progress, and hands a new target to the controllers that are due. CleanUp drops
 * the cars and unhooks the start piece.
 */
#include "game/racing/mode/ai/speed/AIGroupController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/mode/ai/AIRoadMeasures.h"
#include "game/tracks/finish/FinishLineComponent.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/IVehicleTrackFollowing.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Rallux::GameScene::AI::AIStateMachine::Speed {

using namespace Tamsel::Racing;

void AIGroupControllerTemplate::DescribeFields(Engine::FieldTable<AIGroupControllerTemplate>& f) {
    using M = AIGroupControllerTemplate;
    f.Field("m_RaceProgressValues", &M::m_RaceProgressValues);
    f.Field("m_GroupDistanceMultiplier", &M::m_GroupDistanceMultiplier);
    f.Field("m_StartDelay", &M::m_StartDelay);
    f.Field("m_MaxAcceleration", &M::m_MaxAcceleration);
}

// The settings are taken over from the template because SetValue overwrites some of them during
// the race; the template stays unchanged.
AIGroupController::AIGroupController(const AIGroupControllerTemplate& prefab)
    : m_RaceProgressValues(prefab.m_RaceProgressValues),
      m_GroupDistanceMultiplier(prefab.m_GroupDistanceMultiplier),
      m_StartDelay(prefab.m_StartDelay),
      m_MaxAcceleration(prefab.m_MaxAcceleration) {}

AIGroupController::~AIGroupController() { CleanUp(); }

void AIGroupController::Initialize(const std::shared_ptr<StatsModifiers>& baseModifier, float groupDistanceMin,
                                   float groupDistanceMax, float rubberBandPeriod, float rubberBandDistance,
                                   float velocityCorrectionMin, float velocityCorrectionMax, float positionVarianceMin,
                                   float positionVarianceMax, float evaluationTimeMin, float evaluationTimeMax) {
    m_GroupDistanceMin = groupDistanceMin;
    m_GroupDistanceMax = groupDistanceMax;
    m_RubberBandPeriod = rubberBandPeriod;
    m_RubberBandDistance = rubberBandDistance;
    m_VelocityCorrectionMin = velocityCorrectionMin;
    m_VelocityCorrectionMax = velocityCorrectionMax;
    m_PositionVarianceMin = positionVarianceMin;
    m_PositionVarianceMax = positionVarianceMax;
    m_EvaluationTimeMin = evaluationTimeMin;
    m_EvaluationTimeMax = evaluationTimeMax;

    // A progress source that is already set is kept; without one, UpdateGroupController goes on
    // sampling at the last progress time.
    if (m_CarProgress == nullptr)
        if (RacingModeContext* race = GameSceneContextWrapperService::SceneContextAs<RacingModeContext>())
            m_CarProgress = race->ProgressBars();
    const VehicleManager* vehicles = RacingServices::Get<VehicleManager>();
    if (vehicles != nullptr) {
        m_HumanPlayer = vehicles->GetVehicle(GameEnums::ePlayerID::PLAYER_ONE);
        // Controllers are appended, so Initialize expects an empty list, as CleanUp leaves it.
        // Missing cars are skipped and leave no gap in the formation.
        for (int i = 0; i < vehicles->NumberOfNonPlayerVehicles(); ++i)
            if (VehicleComponent* car = vehicles->GetNonPlayerVehicle(i))
                m_SpeedControllers.push_back(
                    std::make_unique<AISpeedController>(car, m_HumanPlayer.get(), baseModifier, m_MaxAcceleration));
        // Fisher-Yates on the seeded generator: one seed gives one formation.
        for (std::size_t i = m_SpeedControllers.size(); i > 1; --i)
            std::swap(m_SpeedControllers[i - 1],
                      m_SpeedControllers[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(i)))]);
    }

    const RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>();
    const RacePath* path = race != nullptr ? race->ValidRacePath() : nullptr;
    m_OneLapRace = race != nullptr && race->RaceMaxLaps() == 1;
    m_ValidRacePath.clear();
    if (path != nullptr) {
        for (const auto& piece : path->TracksInPath()) m_ValidRacePath.push_back(piece);
        m_LapLength = path->PathLength();
    }
    // On a looping track the first piece leaves the list and becomes the start piece. The race
    // counts as started once the human's car detaches from it.
    if (race != nullptr && race->IsTrackLooping() && !m_ValidRacePath.empty()) {
        TrackPieceComponent* start = m_ValidRacePath.front().get();
        m_LapLength += PiecePathLength(start);
        m_ValidRacePath.erase(m_ValidRacePath.begin());
        m_StartPiece = start;
        if (start != nullptr) start->OnVehicleTrackDetached().Add({this, &AIGroupController::OnVehicleDetached});
        // Without a start piece no detach event can arrive, so the race counts as started at once.
        m_HasStartedRace = start == nullptr;
    } else {
        const GridObjectManager* gridObjects = RacingServices::Get<GridObjectManager>();
        const GridObject* finish = gridObjects != nullptr ? gridObjects->GetFinishLine() : nullptr;
        const FinishLineComponent* line =
            finish != nullptr ? finish->GetGridObjectComponent<FinishLineComponent>() : nullptr;
        if (TrackPieceComponent* finishPiece = line != nullptr ? line->StraightTrack() : nullptr) {
            // The finish line's piece is appended here, so that it gets a length and an index like
            // the other path pieces.
            m_ValidRacePath.emplace_back(finishPiece);
            m_LapLength += PiecePathLength(finishPiece);
        }
        m_HasStartedRace = true;
    }
    // Both tables are built after the start piece was removed or the finish piece added, because
    // index i must mean the same piece in the path, the lengths and the indexes. A piece that
    // occurs twice keeps its first index.
    m_PieceLengths.clear();
    m_PieceIndexes.clear();
    for (std::size_t i = 0; i < m_ValidRacePath.size(); ++i) {
        m_PieceLengths.push_back(PiecePathLength(m_ValidRacePath[i].get()));
        m_PieceIndexes.emplace(m_ValidRacePath[i].get(), static_cast<int>(i));
    }
    m_StartDelayTimer.Start(m_StartDelay);
}

void AIGroupController::UpdateGroupController(float deltaTime) {
    // The delay runs from Initialize, not from the moment the player leaves the start piece, so it
    // may already be over by then.
    m_StartDelayTimer.UpdateTimer(deltaTime);
    if (!m_HasStartedRace || m_StartDelayTimer.IsStarted()) return;

    // A ratio that is not a number leaves the last progress time in place. For values of length
    // 10, a ratio of 0.25 samples at 2.5; a one-lap race samples at 10 throughout.
    if (m_CarProgress != nullptr && !std::isnan(m_CarProgress->LastPlayerOneRatio()))
        m_RaceProgressTime =
            m_RaceProgressValues.Length() * (m_OneLapRace ? 1.0f : m_CarProgress->LastPlayerOneRatio());
    // Sampling comes before the calculations below, since it can change the distances and
    // multiplier they use.
    m_RaceProgressValues.Sample(m_RaceProgressTime,
                                [this](std::string_view name, float value) { SetValue(name, value); });

    m_CurrentRubberBandOffset = 0.0f;
    if (m_RubberBandPeriod > 0.0f) {
        // The remainder keeps the time within one period, so the wave continues smoothly. With
        // period 8 and distance 5 the offset is 5 at time 2, 0 at time 4 and -5 at time 6. A
        // period of 0 or less switches the wave off and avoids a division by zero.
        m_CurrentTime = std::fmod(m_CurrentTime + deltaTime, m_RubberBandPeriod);
        m_CurrentRubberBandOffset =
            m_RubberBandDistance * std::sin(2.0f * std::numbers::pi_v<float> * m_CurrentTime / m_RubberBandPeriod);
    }

    const int count = static_cast<int>(m_SpeedControllers.size());
    for (int i = 0; i < count; ++i) {
        AISpeedController& controller = *m_SpeedControllers[static_cast<std::size_t>(i)];
        // The controller is updated on each pass, but it gets a new target just when its update
        // returns true; otherwise it goes on with the former one.
        if (!controller.UpdateSpeedController(deltaTime)) continue;
        const float trackDistance = GetRaceDistance(controller.Vehicle());
        const float variance = Engine::Random::Range(m_PositionVarianceMin, m_PositionVarianceMax);
        const float evaluationTime = Engine::Random::Range(m_EvaluationTimeMin, m_EvaluationTimeMax);
        // The place in the group follows from the index in the shuffled list, so a car keeps its
        // rank for the whole race. The random variance shifts the target by a new amount each time
        // one is set.
        controller.SetTargetSpeed(PlaceTarget(i, count, m_CurrentRubberBandOffset) + variance, evaluationTime,
                                  m_VelocityCorrectionMin, m_VelocityCorrectionMax, trackDistance);
    }
}

float AIGroupController::PlaceRatio(int index, int count) {
    if (count <= 1) return 0.5f;  // one car: the middle of the spread
    // Five cars get 0, 0.25, 0.5, 0.75 and 1. The early return above also prevents a division by
    // zero for a single car.
    return std::clamp(static_cast<float>(index) / static_cast<float>(count - 1), 0.0f, 1.0f);
}

float AIGroupController::PlaceTarget(int index, int count, float rubberBandOffset) const {
    const float m = m_GroupDistanceMultiplier;
    // With distances -10 to 30 and multiplier 0.5 the group spans -5 to 15. The second of five
    // cars at wave offset 2 gets 2 - 5 + 0.25 * 20 = 2.
    return rubberBandOffset + m_GroupDistanceMin * m +
           PlaceRatio(index, count) * (m_GroupDistanceMax * m - m_GroupDistanceMin * m);
}

AIGroupController::RacePoint AIGroupController::PointOf(const VehicleComponent* car) const {
    RacePoint point;
    if (car == nullptr) return point;
    if (const RaceProgress* progress = car->GetVehicleLapDetector().m_RaceProgress.get())
        point.Laps = progress->LapsCompleted;
    const TRVehicleBase* follower = car->VehicleBase();
    if (follower == nullptr) return point;
    const float ratio = follower->GetCurrentTrackRatio();
    // A ratio that is not a number would spoil the comparisons and sums in RaceDistanceBetween, so
    // it becomes 0.
    point.Ratio = std::isnan(ratio) ? 0.0f : ratio;
    // Between two pieces the car has no current path, so the one it last drove on stands in.
    auto* path = follower->CurrentTrackPath() != nullptr ? follower->CurrentTrackPath() : follower->PreviousTrackPath();
    const IVehicleTrackFollowing* road = RacingServices::Get<IVehicleTrackFollowing>();
    const GridObjectComponent* piece = road != nullptr && path != nullptr ? road->GetTrackPiece(path) : nullptr;
    const auto found = piece != nullptr ? m_PieceIndexes.find(piece) : m_PieceIndexes.end();
    point.PieceIndex = found != m_PieceIndexes.end() ? found->second : 0;  // off the path: the first piece
    return point;
}

float AIGroupController::GetRaceDistance(const VehicleComponent* aiVehicle) const {
    return RaceDistanceBetween(PointOf(aiVehicle), PointOf(m_HumanPlayer.get()), m_PieceLengths, m_LapLength);
}

float AIGroupController::RaceDistanceBetween(const RacePoint& car, const RacePoint& human,
                                             const std::vector<float>& pieceLengths, float lapLength) {
    // Laps decide first, then the piece, then the ratio on it. On a full tie the human counts as
    // the front car and the distance is 0.
    const bool carAhead = car.Laps != human.Laps               ? car.Laps > human.Laps
                          : car.PieceIndex != human.PieceIndex ? car.PieceIndex > human.PieceIndex
                                                               : car.Ratio > human.Ratio;
    const RacePoint& front = carAhead ? car : human;
    const RacePoint& back = carAhead ? human : car;
    int lapDiff = std::abs(car.Laps - human.Laps);
    const int n = static_cast<int>(pieceLengths.size());
    auto length = [&](int index) {
        // An index outside the list has length 0, so with an empty list laps alone make up the
        // distance.
        return index >= 0 && index < n ? pieceLengths[static_cast<std::size_t>(index)] : 0.0f;
    };
    float d = 0.0f;
    if (front.PieceIndex == back.PieceIndex || n == 0) {
        // On one piece the difference may be negative when the front car is a lap ahead: ratios
        // 0.2 and 0.8 on a length of 10 give -6, and the lap length added below corrects it.
        d = (front.Ratio - back.Ratio) * length(front.PieceIndex);
    } else {
        // From the back car's piece forward, wrapping, to the front car's piece.
        float r = back.Ratio;
        // The front index must lie inside the list, or the loop would not end; PointOf supplies a
        // listed index or 0.
        for (int i = back.PieceIndex; i != front.PieceIndex; i = (i + 1) % n) {
            d += (1.0f - r) * length(i);
            // The back car's ratio counts for its own piece alone; the pieces after it are added
            // in full.
            r = 0.0f;
        }
        d += front.Ratio * length(front.PieceIndex);
        // The walk has crossed the lap boundary, so that lap must not be added again. With lengths
        // 10, 20 and 30, a front car on lap 1 halfway along piece 0 and a back car on lap 0
        // halfway along piece 2 are 15 + 5 = 20 apart, and lapDiff drops from 1 to 0. It cannot
        // fall below 0, as a front car on an earlier piece is ahead in laps.
        if (back.PieceIndex > front.PieceIndex) --lapDiff;
    }
    d += lapLength * static_cast<float>(lapDiff);
    // The result is positive when the car is ahead of the human and negative when it is behind.
    return carAhead ? d : -d;
}

void AIGroupController::OnVehicleDetached(VehicleComponent* car) {
    // Other cars leaving the start piece do not start the race.
    if (car == nullptr || car != m_HumanPlayer.get()) return;
    m_HasStartedRace = true;
    if (TrackPieceComponent* start = m_StartPiece.get())
        start->OnVehicleTrackDetached().Remove({this, &AIGroupController::OnVehicleDetached});
    m_StartPiece = nullptr;
}

void AIGroupController::CleanUp() {
    for (const auto& controller : m_SpeedControllers) controller->CleanUp();
    m_SpeedControllers.clear();
    m_HumanPlayer = nullptr;
    m_CarProgress = nullptr;
    // The start piece is still set if the player never left it. Its event holds a pointer to this
    // controller, so the callback must be removed before the controller goes away.
    if (TrackPieceComponent* start = m_StartPiece.get())
        start->OnVehicleTrackDetached().Remove({this, &AIGroupController::OnVehicleDetached});
    m_StartPiece = nullptr;
    m_ValidRacePath.clear();
    m_PieceLengths.clear();
    m_PieceIndexes.clear();
}

void AIGroupController::SetValue(std::string_view name, float value) {
    // The shared group speed values are tried first; a name that matches neither them nor the two
    // below is ignored.
    if (AssignGroupSpeedValue(*this, name, value)) return;
    if (name == "m_GroupDistanceMultiplier") m_GroupDistanceMultiplier = value;
    if (name == "m_MaxAcceleration") m_MaxAcceleration = value;
}

}  // namespace Tamsel::Rallux::GameScene::AI::AIStateMachine::Speed
