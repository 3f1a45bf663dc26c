/*
 * Watches each frame whether cars pass two lines, the finish line and a trigger line placed ahead
 * of it, and carries out what follows from it. The lines are computed when the piece is placed on
 * the grid. UpdateComponent then packs every car's situation into a FinishLineCarFrame and hands
 * the frames to m_LapTracker, which decides what they mean and calls back through the On...
 * reports. Those reports send game events, switch the race state, put finished cars on autopilot
 * or return a car to the start in builder mode. OnRaceModeInitialized must run before race
 * tracking works, and CleanUp undoes subscriptions, delayed calls and race data.
 */
#include "game/tracks/finish/FinishLineComponent.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/motion/Director.h"
#include "framework/core/utilities/DelayCall.h"
#include "framework/tracks/track/TrackPath.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/grid/Grid.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/tracks/road/TrackPathHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/BaseVehicleSimulationHandler.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

namespace {

/// The transform that carries a car's position and forward: its grid anchor.
Engine::Transform* FinishLineCarAnchor(const VehicleComponent* vehicle) {
    // A null car gives a null anchor, which callers test for. A car with no owner grid object is
    // measured at its own transform.
    if (vehicle == nullptr) return nullptr;
    if (const GridObject* owner = vehicle->OwnerGridObject()) return owner->GridAnchor();
    return vehicle->transform();
}

/// The car flies in free off-ground simulation.
bool FinishLineCarInFreeSimulation(const VehicleComponent* vehicle) {
    // A car without a current state counts as not flying. The state is judged by its enumerator's
    // name, so renaming an eVehicleStateID value can change the answer. The car must not be null.
    const std::optional<eVehicleStateID> state = vehicle->GetVehicleContext()->CurrentStateID();
    return state.has_value() && IsPhysicsSimulation(Engine::EnumName(*state));
}

/// The player a director of the idle sequences belongs to, by its layer; NONE for any other.
GameEnums::ePlayerID FinishLineIdlePlayer(const Engine::Director* director) {
    const int layer = director->gameObject()->layer();
    if (layer == GameConstants::LayerInfo::Layers::RACE_CAM_LAYER()) return GameEnums::ePlayerID::PLAYER_ONE;
    if (layer == GameConstants::LayerInfo::Layers::RACE_CAM_2_LAYER()) return GameEnums::ePlayerID::PLAYER_TWO;
    return GameEnums::ePlayerID::NONE;
}

}  // namespace

// Both event objects are built once and refilled for each dispatch. CleanUp drops them, and
// Initialize builds them again when they are absent.
FinishLineComponent::FinishLineComponent()
    : m_VehicleCrossingVortexGameEvent(std::make_unique<VehicleCrossingVortexLineGameEvent>()),
      m_VehicleCrossingFinishLineGameEvent(std::make_unique<VehicleCrossingFinishLineGameEvent>()) {}

FinishLineComponent::~FinishLineComponent() = default;

// m_EvaluatingRadius sets both the finish line's place and the spot used by
// PlaceVehicleAtVortexStart. m_RaceEndSequenceTriggerDistance sets the trigger line's place and
// the race ratio read in OnRaceModeInitialized, so changing it moves both.
void FinishLineComponent::DescribeFields(Engine::FieldTable<FinishLineComponent>& fields) {
    fields.Field("m_EvaluatingRadius", &FinishLineComponent::m_EvaluatingRadius);
    fields.Field("m_RaceEndSequenceTriggerDistance", &FinishLineComponent::m_RaceEndSequenceTriggerDistance);
    fields.Field("m_ForwardAnchor", &FinishLineComponent::m_ForwardAnchor);
    fields.Field("m_TrackPieceComponent", &FinishLineComponent::m_TrackPieceComponent);
    fields.Field("m_SlowDownModifier", &FinishLineComponent::m_SlowDownModifier);
    fields.Field("m_IdleAnimations", &FinishLineComponent::m_IdleAnimations);
}

// --- Services

IRaceModeQueries* FinishLineComponent::RacingContext() const {
    // Null outside a race, since OnRaceModeInitialized stores the scene only when it offers race
    // queries, and null again after CleanUp.
    GameSceneContext* race = m_RacingModeContext.get();
    return race != nullptr ? race->RaceModeQueries() : nullptr;
}

RaceConfigurationManager* FinishLineComponent::RaceConfiguration() const {
    // This getter and the two after it give null while m_Initialized is false, so callers have to
    // cope with a missing service.
    return m_Initialized ? RacingServices::Get<RaceConfigurationManager>() : nullptr;
}

VehicleManager* FinishLineComponent::Vehicles() const {
    return m_Initialized ? RacingServices::Get<VehicleManager>() : nullptr;
}

GridObjectManager* FinishLineComponent::GridObjects() const {
    return m_Initialized ? RacingServices::Get<GridObjectManager>() : nullptr;
}

// Human players' cars come first, then the others, with empty slots left out. Without a vehicle
// manager the list is empty, so the loops over it do nothing.
std::vector<VehicleComponent*> FinishLineComponent::AllVehicles() const {
    std::vector<VehicleComponent*> vehicles;
    const VehicleManager* manager = Vehicles();
    if (manager == nullptr) return vehicles;
    for (int i = 0; i < manager->NumberOfPlayerVehicles(); ++i)
        if (VehicleComponent* car = manager->GetPlayerVehicle(i)) vehicles.push_back(car);
    for (int i = 0; i < manager->NumberOfNonPlayerVehicles(); ++i)
        if (VehicleComponent* car = manager->GetNonPlayerVehicle(i)) vehicles.push_back(car);
    return vehicles;
}

// The lap tracker reports cars by instance id rather than by pointer. A car that has left the
// vehicle manager gives null here, and most reports are then dropped.
VehicleComponent* FinishLineComponent::FindVehicle(int vehicleId) const {
    for (VehicleComponent* car : AllVehicles())
        if (car->GetInstanceID() == vehicleId) return car;
    return nullptr;
}

// The lap is read from the car's own race progress. Without a race configuration or a car the
// answer is false, so nothing is treated as a last lap by default.
bool FinishLineComponent::IsVehicleAtLastLap(const VehicleComponent* vehicle) const {
    const RaceConfigurationManager* race = RaceConfiguration();
    return race != nullptr && vehicle != nullptr &&
           race->IsVehicleAtLastLap(vehicle->GetVehicleLapDetector().m_RaceProgress.get());
}

// --- Grid hooks

void FinishLineComponent::Initialize(GridObject* gridObject) {
    // The events are made only if missing: the constructor has made them for the first use, while
    // a use after CleanUp finds them gone.
    GridObjectComponent::Initialize(gridObject);
    m_Grid = RacingServices::Get<Grid>();
    if (!m_VehicleCrossingVortexGameEvent)
        m_VehicleCrossingVortexGameEvent = std::make_unique<VehicleCrossingVortexLineGameEvent>();
    if (!m_VehicleCrossingFinishLineGameEvent)
        m_VehicleCrossingFinishLineGameEvent = std::make_unique<VehicleCrossingFinishLineGameEvent>();
}

void FinishLineComponent::CleanUp() {
    GridObjectComponent::CleanUp();
    StopIdleAnimations();
    m_RacingModeContext = nullptr;
    m_Grid = nullptr;
    m_HasCarProgress = false;
    // The negative ratio fails the test for at least zero in UpdateComponent, so progress tracking
    // stays off until a race supplies a real ratio.
    m_RaceEndSequenceTriggerProgressRatio = -1.0f;
    m_LapTracker.Clear();
    // Cars still in the air hold a handler bound to this component; it must come off here or a
    // later landing would call back into a finish line already cleaned up.
    ReleasePendingLandingVehicles();
    // Calls still waiting for the marketing camera would otherwise put cars back on watch in the
    // tracker that was just cleared.
    for (int call : m_MarketingRewatchCalls) Tamsel::Utilities::DelayCall::CancelWithID(call);
    m_MarketingRewatchCalls.clear();
    m_VehicleCrossingVortexGameEvent.reset();
    m_VehicleCrossingFinishLineGameEvent.reset();
}

void FinishLineComponent::OnObjectPlacedOnGrid() {
    GridObjectComponent::OnObjectPlacedOnGrid();
    // The flag lets UpdateComponent evaluate crossings. The lines are computed at this point
    // because they depend on the piece's place and its connected neighbour.
    m_IsFinishLineActive = true;
    BaseProcessAttachToGrid();
}

void FinishLineComponent::OnObjectRemovedFromGrid() {
    GridObjectComponent::OnObjectRemovedFromGrid();
    // This stops EvaluateVehicles only; UpdateCarProgress runs under its own conditions. The
    // computed lines are left as they were until the next placement.
    m_IsFinishLineActive = false;
}

void FinishLineComponent::OnRaceModeInitialized() {
    GridObjectComponent::OnRaceModeInitialized();
    GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    const IRaceModeQueries* race = scene != nullptr ? scene->RaceModeQueries() : nullptr;
    // The context is kept only for a scene with race queries, so a non-null m_RacingModeContext
    // doubles as the test for being in a race.
    m_RacingModeContext = race != nullptr ? scene : nullptr;
    m_HasCarProgress = race != nullptr;
    // The tracker is cleared even when there is no race, so no car stays watched from an earlier
    // one. StartRace then gets the ids of the cars present now; a car added later is not among
    // them.
    m_LapTracker.Clear();
    if (race != nullptr) {
        m_RaceEndSequenceTriggerProgressRatio = race->GetRatioFromEnd(m_RaceEndSequenceTriggerDistance);
        std::vector<int> ids;
        for (const VehicleComponent* car : AllVehicles()) ids.push_back(car->GetInstanceID());
        m_LapTracker.StartRace(ids);
    }
}

void FinishLineComponent::BaseProcessAttachToGrid() {
    SetFinishLineIntersectionPoints();
    SetVortexTriggerIntersectionPoints();
}

// --- Where the lines stand

void FinishLineComponent::GenerateIntersectionPoints(const TrackPieceComponent* trackPiece, float evaluatingRatio,
                                                     IntersectionLineData& intersectionData) {
    // With no piece the line data is left untouched.
    if (trackPiece == nullptr) return;
    const DoublePathGenerator* lanes = trackPiece->PathGenerator();
    // When the piece has a separate right path, the two lanes can point in different directions at
    // the same ratio. The margin worked out here from both world directions loosens the later
    // direction test, so a car following either lane can still match the one shared line. A
    // missing lane path counts as a zero vector.
    if (lanes != nullptr && lanes->HasOptionalRightPath()) {
        const auto worldForward = [evaluatingRatio](const Gameplay::Tracks::Track::TrackPath* path) {
            return path != nullptr ? path->transform()->TransformDirection(path->GetLocalForward(evaluatingRatio))
                                   : Engine::Vector3::zero;
        };
        intersectionData.m_ForwardDotProductMarginOrError = FinishLineIntersection::LaneDivergenceMargin(
            worldForward(trackPiece->GetTrackPathByLaneType(eLaneType::LEFT)),
            worldForward(trackPiece->GetTrackPathByLaneType(eLaneType::RIGHT)));
    }
    const Engine::Vector3 point = TrackPathHelper::GetPointOnCenterPath(trackPiece, evaluatingRatio);
    const Engine::Vector3 direction = TrackPathHelper::GetDirectionOnCenterPath(trackPiece, evaluatingRatio);
    const Grid* grid = RacingServices::Get<Grid>();
    // The line reaches to either side by the piece's multiplier times half a tile. Without a grid
    // the tile counts as 1 wide: a multiplier of 1.5 then gives 1.5 * 0.5 = 0.75.
    const float halfTile = (grid != nullptr ? grid->ReferenceTileSize().x : 1.0f) * 0.5f;
    FinishLineIntersection::GenerateLine(point, direction,
                                         trackPiece->IntersectionLineHalfLengthMultiplier() * halfTile,
                                         trackPiece->FinishLineHeightThresholdOverride(), intersectionData);
}

void FinishLineComponent::SetFinishLineIntersectionPoints() {
    const TrackPieceComponent* piece = m_TrackPieceComponent.get();
    if (piece == nullptr) return;
    // A piece without an authored path is passed on with length 0, so FinishLineRatio has to
    // accept that. The direction in which the piece is connected also matters, since it decides
    // from which end the ratio runs.
    const auto* authored = piece->OriginalTrackPath();
    const float length = authored != nullptr ? authored->Length() : 0.0f;
    GenerateIntersectionPoints(
        piece, FinishLineIntersection::FinishLineRatio(m_EvaluatingRadius, length, piece->IsConnectedBackwards()),
        m_FinishLineIntersectionData);
}

void FinishLineComponent::SetVortexTriggerIntersectionPoints() {
    const TrackPieceComponent* piece = m_TrackPieceComponent.get();
    if (piece == nullptr) return;
    // The trigger line normally stands on the piece before this one. If nothing is connected
    // there, it falls back to ratio 0 of this piece's own path.
    const TrackPieceComponent* neighbour = piece->GetTrackPieceConnection(true);
    if (neighbour == nullptr) {
        GenerateIntersectionPoints(piece, 0.0f, m_VortexTriggerIntersectionData);
        return;
    }
    const auto* authored = neighbour->OriginalTrackPath();
    const float length = authored != nullptr ? authored->Length() : 0.0f;
    // The trigger distance is measured from the finish line, so the stretch already covered on
    // this piece is passed along with it to find the place on the neighbour.
    GenerateIntersectionPoints(neighbour,
                               FinishLineIntersection::VortexTriggerRatio(m_RaceEndSequenceTriggerDistance,
                                                                          GetOwnTrackPathDistanceBeforeFinishLine(),
                                                                          length, neighbour->IsConnectedBackwards()),
                               m_VortexTriggerIntersectionData);
}

// --- Crossing queries

bool FinishLineComponent::IsVehicleCrossingIntersectionLine(const VehicleComponent* vehicle,
                                                            const IntersectionLineData& line,
                                                            const Engine::Vector3* previousPosition,
                                                            const Engine::Vector3* currentPosition) const {
    const Engine::Transform* anchor = FinishLineCarAnchor(vehicle);
    if (anchor == nullptr) return false;
    // Each position can be given or left null. A null start uses the car's previous anchor
    // position and a null end its current one, so two nulls test the car's latest move. Forward
    // and height are read from the anchor even when positions are given, and m_PositionsGiven is
    // set only if both are.
    FinishLineStep step;
    step.m_Start = previousPosition != nullptr ? *previousPosition : vehicle->PreviousGridAnchorPosition();
    step.m_End = currentPosition != nullptr ? *currentPosition : anchor->position();
    step.m_CarForward = anchor->forward();
    step.m_CarHeight = anchor->position().y;
    step.m_InFreeSimulation = FinishLineCarInFreeSimulation(vehicle);
    step.m_PositionsGiven = previousPosition != nullptr && currentPosition != nullptr;
    return FinishLineIntersection::IsCrossing(line, step);
}

bool FinishLineComponent::IsVehicleCrossingVertexTrigger(const VehicleComponent* vehicle,
                                                         const Engine::Vector3* startPosition,
                                                         const Engine::Vector3* endPosition) const {
    if (vehicle == nullptr || !CanEvaluateVehicle(vehicle)) return false;
    const bool crossing =
        IsVehicleCrossingIntersectionLine(vehicle, m_VortexTriggerIntersectionData, startPosition, endPosition);
    // A car that did not cross leaves with false, and a car on the ground that crossed leaves with
    // true. The checks below are for cars that crossed while flying.
    if (!crossing || !FinishLineCarInFreeSimulation(vehicle)) return crossing;
    // An airborne car counts only when it heads for the finish line or is to land on it (or on the
    // piece before it).
    if (IsVehicleTowardsIntersectionLine(vehicle, m_FinishLineIntersectionData)) return true;
    const BaseVehicleSimulationHandler* flight =
        vehicle->GetVehicleSimulationController().CurrentVehicleSimulationHandler();
    // The flight handler may be absent and its landing piece may be none or of another type; each
    // case ends as null, and the crossing is then refused.
    const auto* landing =
        flight != nullptr ? dynamic_cast<const TrackPieceComponent*>(flight->GetLandingTrackPieceComponent()) : nullptr;
    if (landing == nullptr) return false;
    const TrackPieceComponent* finish = m_TrackPieceComponent.get();
    // The landing piece matches if it shares this component's grid object or is the piece
    // connected before the finish. The null test on the owner keeps two missing owners from
    // counting as equal.
    return (landing->OwnerGridObject() != nullptr && landing->OwnerGridObject() == OwnerGridObject()) ||
           (finish != nullptr && landing == finish->GetTrackPieceConnection(true));
}

bool FinishLineComponent::IsVehicleTowardsIntersectionLine(const VehicleComponent* vehicle,
                                                           const IntersectionLineData& line) const {
    const Engine::Transform* anchor = FinishLineCarAnchor(vehicle);
    // A NaN previous position means there is no earlier point to judge a move by, so the car does
    // not count as heading anywhere yet.
    if (anchor == nullptr || std::isnan(vehicle->PreviousGridAnchorPosition().x)) return false;
    // The lane margin lowers the required alignment: with a margin of 0.1, a dot product 0.1 below
    // the threshold still passes. This looks at direction alone, not at how far away the line is.
    return Engine::Vector3::Dot(line.m_CrossIntersectionForward, anchor->forward()) >=
           FINISH_LINE_DIRECTION_DOT_THRESHOLD - line.m_ForwardDotProductMarginOrError;
}

bool FinishLineComponent::IsVehicleCrossingFinishLine(const VehicleComponent* vehicle) const {
    // The two nulls make this a test of the car's move since its previous anchor position, so the
    // answer holds for the current frame only.
    return vehicle != nullptr && CanEvaluateVehicle(vehicle) &&
           IsVehicleCrossingIntersectionLine(vehicle, m_FinishLineIntersectionData, nullptr, nullptr);
}

bool FinishLineComponent::IsVehicleInBetweenVortexAndFinishLines(const VehicleComponent* vehicle) const {
    // The answer comes from the lap tracker's record, not from the car's position.
    return vehicle != nullptr && m_LapTracker.IsInBetweenVortexAndFinishLines(vehicle->GetInstanceID());
}

// Puts the car on its own lane, m_EvaluatingRadius before the lane's end, and turns it along the
// path. The stored trigger line is not used. If the piece, anchor or lane is missing, the car
// stays where it is.
void FinishLineComponent::PlaceVehicleAtVortexStart(VehicleComponent* vehicle) {
    const TrackPieceComponent* piece = m_TrackPieceComponent.get();
    Engine::Transform* anchor = FinishLineCarAnchor(vehicle);
    if (piece == nullptr || anchor == nullptr || piece->PathGenerator() == nullptr) return;
    // Any lane value other than LEFT selects the right path.
    const auto* lane = vehicle->LastUpdatedLaneType() == static_cast<int>(eLaneType::LEFT)
                           ? piece->PathGenerator()->LeftPath()
                           : piece->PathGenerator()->RightPath();
    // The length test also keeps the division below from dividing by zero.
    if (lane == nullptr || lane->Length() <= 0.0f) return;
    // A radius of 2 on a lane of length 10 gives 1 - 0.2 = 0.8. A radius of 12 on the same lane
    // would give -0.2 and is clamped to 0, the lane's beginning.
    const float ratio = std::clamp(1.0f - m_EvaluatingRadius / lane->Length(), 0.0f, 1.0f);
    anchor->setPosition(lane->GetPointOnPath(ratio));
    anchor->setForward(lane->GetWorldForward(ratio));
}

Engine::Vector3 FinishLineComponent::Forward() const {
    // Without an authored anchor the component's own transform supplies the direction.
    const Engine::Transform* anchor = m_ForwardAnchor ? m_ForwardAnchor.get() : transform();
    return anchor->forward();
}

// --- Every frame

void FinishLineComponent::UpdateComponent(float deltaTime) {
    GridObjectComponent::UpdateComponent(deltaTime);
    // The idle directors are moved on by hand with this frame's time, before
    // UpdateIdleAnimationStatus decides at the end which of them should run.
    for (const auto& idle : m_IdleAnimations)
        if (Engine::Director* director = idle.get())
            Utilities::TRUtilities::AdvanceTimeline(director, deltaTime, true, false);
    // Finish crossings are evaluated before car progress. A race car that gets between the two
    // lines during UpdateCarProgress is therefore tested against the finish line from the next
    // frame at the earliest.
    if (m_IsFinishLineActive) EvaluateVehicles();
    // Progress needs a race, at least one car still watched and a valid ratio. Once no car is
    // watched, this work is skipped.
    if (m_HasCarProgress && m_LapTracker.HasWatchedVehicles() && m_RaceEndSequenceTriggerProgressRatio >= 0.0f)
        UpdateCarProgress();
    UpdateIdleAnimationStatus();
}

FinishLineCarFrame FinishLineComponent::CarFrame(const VehicleComponent* vehicle, bool withVortex,
                                                 bool withFinish) const {
    FinishLineCarFrame frame;
    frame.m_VehicleId = vehicle->GetInstanceID();
    frame.m_IsHuman = vehicle->IsHuman();
    frame.m_IsAtLastLap = IsVehicleAtLastLap(vehicle);
    // A crossing flag is false both when the car did not cross and when the caller did not ask.
    // The request is tested first, so the geometry is not worked out for a line nobody wants.
    frame.m_CrossesVortexLine = withVortex && IsVehicleCrossingVertexTrigger(vehicle, nullptr, nullptr);
    frame.m_CrossesFinishLine = withFinish && IsVehicleCrossingFinishLine(vehicle);
    return frame;
}

void FinishLineComponent::EvaluateVehicles() {
    // The mode decides which line is tested here. Outside a race every car is tested against the
    // trigger line and none against the finish line. In a race it is the other way round, and the
    // trigger line is left to UpdateCarProgress.
    const bool isRace = m_RacingModeContext.get() != nullptr;
    std::vector<FinishLineCarFrame> frames;
    for (const VehicleComponent* car : AllVehicles()) {
        // In a race only the cars between the two lines can reach the finish line.
        const bool watchFinish = isRace && m_LapTracker.IsInBetweenVortexAndFinishLines(car->GetInstanceID());
        // Every car gets a frame, even one with neither line tested, so the tracker sees the whole
        // field along with its human and last-lap flags.
        frames.push_back(CarFrame(car, !isRace, watchFinish));
    }
    m_LapTracker.EvaluateVehicles(frames, isRace, *this);
}

void FinishLineComponent::UpdateCarProgress() {
    std::vector<FinishLineCarFrame> frames;
    for (const VehicleComponent* car : AllVehicles()) {
        const int id = car->GetInstanceID();
        // Cars already between the lines are left out, so they cannot cross the trigger line a
        // second time on the same approach.
        const bool watched = m_LapTracker.IsWatched(id) && !m_LapTracker.IsInBetweenVortexAndFinishLines(id);
        frames.push_back(CarFrame(car, watched, false));
    }
    // Without a race configuration the track is reported as not looping.
    const RaceConfigurationManager* race = RaceConfiguration();
    m_LapTracker.UpdateCarProgress(frames, m_RacingModeContext.get() != nullptr,
                                   race != nullptr && race->IsTrackLooping(), *this);
}

void FinishLineComponent::UpdateIdleAnimationStatus() {
    const VehicleManager* vehicles = Vehicles();
    for (const auto& idle : m_IdleAnimations) {
        Engine::Director* director = idle.get();
        if (director == nullptr) continue;
        // A director is tied to its player by the layer of its object. One on any other layer is
        // neither started nor stopped here.
        const GameEnums::ePlayerID player = FinishLineIdlePlayer(director);
        if (player == GameEnums::ePlayerID::NONE) continue;
        // PLAYER_ONE gives index 0. PLAYER_TWO gives 1 only if its enumerator directly follows, so
        // the enum's order matters here. With one player car, index 1 fails the bound check, the
        // car is null, and that player's director is stopped if it plays.
        const int index = static_cast<int>(player) - static_cast<int>(GameEnums::ePlayerID::PLAYER_ONE);
        const VehicleComponent* car = vehicles != nullptr && index < vehicles->NumberOfPlayerVehicles()
                                          ? vehicles->GetPlayerVehicle(index)
                                          : nullptr;
        if (car != nullptr && IsVehicleAtLastLap(car)) {
            // Without this test the sequence would be started again on every frame of the last
            // lap.
            if (!director->isPlaying()) {
                director->gameObject()->SetActive(true);
                director->Play();
            }
        } else if (director->isPlaying()) {
            director->Stop();
            director->gameObject()->SetActive(false);
        }
    }
}

// Stops the playing directors but leaves their objects active, unlike UpdateIdleAnimationStatus,
// which also switches them off.
void FinishLineComponent::StopIdleAnimations() {
    for (const auto& idle : m_IdleAnimations)
        if (Engine::Director* director = idle.get(); director != nullptr && director->isPlaying()) director->Stop();
}

// --- The bookkeeping's reports

void FinishLineComponent::OnVortexCrossedNotLoopingNotFinalLap(int vehicleId) {
    if (VehicleComponent* car = FindVehicle(vehicleId)) ProcessVehicleCrossVortexTriggerNotLoopingNotFinalLap(car);
}

void FinishLineComponent::OnVortexCrossed(int vehicleId) {
    // After CleanUp there is no event object, and the report is dropped. The same object serves
    // every crossing, so a listener must not hold on to it and expect its Vehicle to stay.
    if (!m_VehicleCrossingVortexGameEvent) return;
    m_VehicleCrossingVortexGameEvent->Vehicle = FindVehicle(vehicleId);
    Utilities::GameEventDispatcher::DispatchEvent(*m_VehicleCrossingVortexGameEvent);
}

void FinishLineComponent::OnVehicleFinished(int vehicleId) {
    if (VehicleComponent* car = FindVehicle(vehicleId)) OnVehicleTriggered(car);
}

void FinishLineComponent::OnRaceEndSequenceTriggered() { TriggerRaceEndSequence(); }

void FinishLineComponent::OnReachedFinishLine(int vehicleId) {
    if (VehicleComponent* car = FindVehicle(vehicleId)) ProcessVehicleReachedFinishLine(car);
}

// --- Reaching the finish line

void FinishLineComponent::ProcessVehicleReachedFinishLine(VehicleComponent* vehicle) {
    using eCrossingState = VehicleCrossingFinishLineGameEvent::eCrossingState;
    // The same event goes out twice, before and after the mode's own handling, told apart by
    // CrossingState. It is tested and filled anew the second time, so the result does not depend
    // on what listeners or the handling did in between.
    if (m_VehicleCrossingFinishLineGameEvent) {
        m_VehicleCrossingFinishLineGameEvent->Vehicle = vehicle;
        m_VehicleCrossingFinishLineGameEvent->CrossingState = eCrossingState::BEFORE_CROSSING;
        Utilities::GameEventDispatcher::DispatchEvent(*m_VehicleCrossingFinishLineGameEvent);
    }
    // The scene is asked for afresh because the stored racing context is null in builder mode,
    // which must be handled here as well.
    const GameSceneContext* context = GameSceneContextWrapperService::SceneContext();
    const IRaceModeQueries* racing = context != nullptr ? context->RaceModeQueries() : nullptr;
    // Race queries take precedence over builder mode. In a scene with neither, the two events are
    // all that happens.
    if (racing != nullptr)
        ProcessRacingModeReachFinishLine(vehicle);
    else if (context != nullptr && context->IsBuilderMode())
        ProcessBuilderModeReachFinishLine(vehicle);
    if (m_VehicleCrossingFinishLineGameEvent) {
        m_VehicleCrossingFinishLineGameEvent->Vehicle = vehicle;
        m_VehicleCrossingFinishLineGameEvent->CrossingState = eCrossingState::AFTER_CROSSING;
        Utilities::GameEventDispatcher::DispatchEvent(*m_VehicleCrossingFinishLineGameEvent);
    }
    if (racing != nullptr && racing->IsMarketingCameraActive()) {
        // The car keeps racing for the camera: it is watched again a second later.
        Engine::Ref<FinishLineComponent> self(this);
        const int id = vehicle->GetInstanceID();
        // The call keeps a reference to the component and the car's id, not raw pointers, since
        // either may be gone when it fires. Its handle is stored so that CleanUp can cancel it,
        // and m_Initialized is checked again on firing.
        m_MarketingRewatchCalls.push_back(
            Tamsel::Utilities::DelayCall::BySeconds(MARKETING_CAMERA_REWATCH_DELAY, [self, id] {
                if (FinishLineComponent* finishLine = self.get(); finishLine != nullptr && finishLine->m_Initialized)
                    finishLine->m_LapTracker.WatchAgain(id);
            }));
    }
}

void FinishLineComponent::ProcessRacingModeReachFinishLine(VehicleComponent* vehicle) {
    // The event carries the player's id beside the car, with NONE when there is no car.
    RaceEndGameEvent raceEnd(vehicle, vehicle != nullptr ? vehicle->PlayerID() : GameEnums::ePlayerID::NONE);
    Utilities::GameEventDispatcher::DispatchEvent(raceEnd);
}

void FinishLineComponent::ProcessBuilderModeReachFinishLine(VehicleComponent* vehicle) {
    const GridObjectManager* gridObjects = GridObjects();
    GridObject* startPiece = gridObjects != nullptr ? gridObjects->GetStartPiece() : nullptr;
    auto* start = startPiece != nullptr ? startPiece->GetGridObjectComponent<RaceStartTrackPieceComponent>() : nullptr;
    // Without a start piece or a car nothing is touched, so the car keeps its place on the grid.
    if (start == nullptr || vehicle == nullptr) return;
    GridObject* carObject = vehicle->OwnerGridObject();
    // The car's object leaves the grid before it is moved, and is placed again only after the
    // start piece has accepted it. A car without a grid object is still moved to the start line.
    if (carObject != nullptr) carObject->DetachFromGrid();
    const bool placed = start->PlaceVehicleAtStartLine(vehicle, true, Vehicles());
    if (placed && carObject != nullptr) Grids::GridObjectPlacement::HandleGridObjectPlacement(carObject);
}

// --- Finishing a car

void FinishLineComponent::OnVehicleTriggered(VehicleComponent* vehicle) {
    // A flying car is not switched at once: it waits in m_PendingLandingVehicles until it attaches
    // to the track, and HandleVehicleTrackAttachEvent finishes the job. The search keeps a car
    // from being listed twice.
    if (FinishLineCarInFreeSimulation(vehicle)) {
        if (std::find(m_PendingLandingVehicles.begin(), m_PendingLandingVehicles.end(), vehicle) ==
            m_PendingLandingVehicles.end())
            m_PendingLandingVehicles.emplace_back(vehicle);
        vehicle->OnAttachedToTrack().Add({this, &FinishLineComponent::HandleVehicleTrackAttachEvent});
        return;
    }
    SetVehicleToAutopilot(vehicle);
}

void FinishLineComponent::SetVehicleToAutopilot(VehicleComponent* vehicle) {
    // The order of the steps below matters. The modifiers are unlocked first so they can be
    // changed, then cleared, and only then is the slow-down added; clearing afterwards would
    // remove it too. The lock is set again at the end, leaving the slow-down as the one modifier
    // put in here.
    vehicle->GetVehicleContext()->SetState(eVehicleStateID::TRACK_SPECIFIC_AUTOPILOT);
    VehicleStatsHandler& stats = vehicle->GetVehicleStatsHandler();
    stats.LockModifiers(false);
    stats.ResetAllModifiers();
    stats.AddModifier(m_SlowDownModifier, true);
    stats.LockModifiers(true);
}

void FinishLineComponent::HandleVehicleTrackAttachEvent(VehicleComponent* vehicle) {
    // A car that is not on the waiting list is ignored. Taking it off the list and unsubscribing
    // makes this a one-time switch, so later landings do not reset its modifiers again.
    auto pending = std::find(m_PendingLandingVehicles.begin(), m_PendingLandingVehicles.end(), vehicle);
    if (pending == m_PendingLandingVehicles.end()) return;
    m_PendingLandingVehicles.erase(pending);
    vehicle->OnAttachedToTrack().Remove({this, &FinishLineComponent::HandleVehicleTrackAttachEvent});
    SetVehicleToAutopilot(vehicle);
}

void FinishLineComponent::ReleasePendingLandingVehicles() {
    // Cars that no longer exist are skipped; the rest are unsubscribed before the list is emptied,
    // since the list is the record of who was subscribed.
    for (const auto& pending : m_PendingLandingVehicles)
        if (VehicleComponent* car = pending.get())
            car->OnAttachedToTrack().Remove({this, &FinishLineComponent::HandleVehicleTrackAttachEvent});
    m_PendingLandingVehicles.clear();
}

void FinishLineComponent::TriggerRaceEndSequence() {
    // Outside a race RacingContext is null and the request is ignored.
    if (IRaceModeQueries* racing = RacingContext()) racing->SwitchRaceState(IRaceModeQueries::VORTEX_END_STATE);
}

}  // namespace Tamsel::Racing
