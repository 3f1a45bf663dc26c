/*
 * Keeps a looping track's finish line switched off until a human car on its last lap has moved
 * beyond the path it took after the start piece. TryActivateFinishLine, run on each race update,
 * finds such cars, records that path's ID and subscribes to their track attachments.
 * OnVehicleAttachToTrack then waits for a path that is not recorded, ends the watch and calls
 * SetFinishLineActivatedStatus, which shows the visuals and computes both lines. The tracked-car
 * list mirrors the live subscriptions, so the two must change together. OnRaceModeInitialized
 * clears all of this for a new race.
 */
#include "game/tracks/finish/StartPieceFinishLineComponent.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/motion/Director.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/grid/GridObject.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

// Lists the authored fields only; the activation flag, recorded paths, tracked cars and builder
// context are set while running.
void StartPieceFinishLineComponent::DescribeFields(Engine::FieldTable<StartPieceFinishLineComponent>& fields) {
    fields.Field("m_Player1VisualContainer", &StartPieceFinishLineComponent::m_Player1VisualContainer);
    fields.Field("m_Player2VisualContainer", &StartPieceFinishLineComponent::m_Player2VisualContainer);
    fields.Field("m_ObjectsToDisableInBuilder", &StartPieceFinishLineComponent::m_ObjectsToDisableInBuilder);
    fields.Field("m_ObjectToSetToDefaultLayerInBuilder",
                 &StartPieceFinishLineComponent::m_ObjectToSetToDefaultLayerInBuilder);
}

void StartPieceFinishLineComponent::Initialize(GridObject* gridObject) {
    RaceFinishLineComponent::Initialize(gridObject);
    SetFinishLineActivatedStatus(false, false, GameEnums::ePlayerID::NONE);
    GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    // The ref doubles as the mode flag: IsBuilderMode only tests whether it is set, so it must
    // stay null for any other scene.
    m_BuilderModeContext = scene != nullptr && scene->IsBuilderMode() ? scene : nullptr;
}

void StartPieceFinishLineComponent::CleanUp() {
    RaceFinishLineComponent::CleanUp();
    ReleaseTrackingVehicles();
    m_BuilderModeContext = nullptr;
}

bool StartPieceFinishLineComponent::IsTrackLooping() const {
    const RaceConfigurationManager* race = RaceConfiguration();
    return race != nullptr && race->IsTrackLooping();
}

TrackPieceComponent* StartPieceFinishLineComponent::StartPieceRoad() const {
    GridObject* owner = OwnerGridObject();
    if (owner == nullptr) return nullptr;
    // The empty check must come before front(), which is undefined on an empty vector. The cast
    // gives null when the first component is not a TrackPieceComponent, so callers have to test
    // the result.
    const std::vector<GridObjectComponent*>& pieces = owner->GetTrackPieceComponents(true, false);
    return pieces.empty() ? nullptr : dynamic_cast<TrackPieceComponent*>(pieces.front());
}

// Activation and deactivation are not mirror images: switching on shows at most one player's
// visuals, while switching off hides both containers and takes the straight off the grid.
// Switching on does not put the straight back.
void StartPieceFinishLineComponent::SetFinishLineActivatedStatus(bool newValue, bool isHuman,
                                                                 GameEnums::ePlayerID playerID) {
    m_IsActivated = newValue;
    SetIsFinishLineActive(newValue);
    if (newValue) {
        if (isHuman) {
            // Any ID other than PLAYER_ONE selects the second player's container, so callers
            // should pass a real player's ID when isHuman is true.
            Engine::GameObject* visuals = playerID == GameEnums::ePlayerID::PLAYER_ONE ? m_Player1VisualContainer.get()
                                                                                       : m_Player2VisualContainer.get();
            if (visuals != nullptr) visuals->SetActive(true);
        }
        // Both lines are computed again at each activation, from the start piece's road as it
        // stands then.
        SetFinishLineIntersectionPoints();
        SetVortexTriggerIntersectionPoints();
        return;
    }
    for (Engine::GameObject* visuals : {m_Player1VisualContainer.get(), m_Player2VisualContainer.get()})
        if (visuals != nullptr) visuals->SetActive(false);
    if (TrackPieceComponent* straight = StraightTrack()) straight->OnObjectRemovedFromGrid();
}

void StartPieceFinishLineComponent::SetFinishLineIntersectionPoints() {
    // Ratio 1 is the far end of the road. With no road the earlier intersection data stays as it
    // was.
    if (const TrackPieceComponent* road = StartPieceRoad())
        GenerateIntersectionPoints(road, 1.0f, m_FinishLineIntersectionData);
}

void StartPieceFinishLineComponent::SetVortexTriggerIntersectionPoints() {
    const TrackPieceComponent* road = StartPieceRoad();
    if (road == nullptr) return;
    const auto* authored = road->OriginalTrackPath();
    // A road without an original path is passed on with length 0.
    const float length = authored != nullptr ? authored->Length() : 0.0f;
    GenerateIntersectionPoints(road,
                               FinishLineIntersection::VortexTriggerRatio(m_RaceEndSequenceTriggerDistance,
                                                                          GetOwnTrackPathDistanceBeforeFinishLine(),
                                                                          length, road->IsConnectedBackwards()),
                               m_VortexTriggerIntersectionData);
}

bool StartPieceFinishLineComponent::CanEvaluateVehicle(const VehicleComponent* vehicle) const {
    // The null test stands before the lap detector is read, and the order of the && keeps it that
    // way. The last condition stops a car that is still on the start piece from being tested
    // against the line.
    return IsRacingMode() && IsTrackLooping() && vehicle != nullptr &&
           vehicle->GetVehicleLapDetector().HasLeftStartPieceInLoopingTracks();
}

void StartPieceFinishLineComponent::UpdateComponent(float deltaTime) {
    const IRaceModeQueries* racing = RacingContext();
    // On an open track, or while the marketing camera is active, the base update is skipped as
    // well, so nothing on this finish line advances.
    if (racing == nullptr || racing->IsMarketingCameraActive() || !IsTrackLooping()) return;
    TryActivateFinishLine();
    RaceFinishLineComponent::UpdateComponent(deltaTime);
}

// Only sets up the watch on cars in their last lap; the activation itself happens later, in
// OnVehicleAttachToTrack.
void StartPieceFinishLineComponent::TryActivateFinishLine() {
    for (VehicleComponent* car : AllVehicles()) {
        if (!car->IsHuman() || !IsVehicleAtLastLap(car)) continue;
        // A car already being watched is skipped; otherwise every frame would add another handler
        // to it.
        if (std::find(m_TrackingVehicles.begin(), m_TrackingVehicles.end(), car) != m_TrackingVehicles.end()) continue;
        const std::string& pathAfterStart = car->GetVehicleLapDetector().m_TrackPathAfterStartPiece;
        // An empty ID means there is no path to wait on yet, so the car is looked at again on the
        // next update.
        if (pathAfterStart.empty()) continue;
        // Two cars may begin the last lap on the same path: each is watched, the path listed once.
        if (std::find(m_TrackPathsAfterStartPiece.begin(), m_TrackPathsAfterStartPiece.end(), pathAfterStart) ==
            m_TrackPathsAfterStartPiece.end())
            m_TrackPathsAfterStartPiece.push_back(pathAfterStart);
        car->OnAttachedToTrack().Add({this, &StartPieceFinishLineComponent::OnVehicleAttachToTrack});
        m_TrackingVehicles.emplace_back(car);
    }
}

void StartPieceFinishLineComponent::OnVehicleAttachToTrack(VehicleComponent* vehicle) {
    const TRVehicleBase* follower = vehicle != nullptr ? vehicle->VehicleBase() : nullptr;
    const auto* path = follower != nullptr ? follower->CurrentTrackPath() : nullptr;
    // The path is checked against the whole list, not just this car's own entry. If the list holds
    // "A", a car attaching to "A" keeps waiting, and one attaching to "B" goes on to activate the
    // line.
    if (path != nullptr && std::find(m_TrackPathsAfterStartPiece.begin(), m_TrackPathsAfterStartPiece.end(),
                                     path->ID) != m_TrackPathsAfterStartPiece.end())
        return;
    // The handler and the list entry are removed together, so the list still names exactly the
    // cars that are subscribed.
    vehicle->OnAttachedToTrack().Remove({this, &StartPieceFinishLineComponent::OnVehicleAttachToTrack});
    std::erase(m_TrackingVehicles, Engine::Ref<VehicleComponent>(vehicle));
    SetFinishLineActivatedStatus(true, vehicle->IsHuman(), vehicle->PlayerID());
}

// Cars that no longer exist give a null ref and are passed over; the rest are unsubscribed before
// the list is emptied, since the list is the only record of them.
void StartPieceFinishLineComponent::ReleaseTrackingVehicles() {
    for (const auto& tracked : m_TrackingVehicles)
        if (VehicleComponent* car = tracked.get())
            car->OnAttachedToTrack().Remove({this, &StartPieceFinishLineComponent::OnVehicleAttachToTrack});
    m_TrackingVehicles.clear();
}

void StartPieceFinishLineComponent::OnRaceModeInitialized() {
    RaceFinishLineComponent::OnRaceModeInitialized();
    // Done after the base call, which makes the flag copies. Under a player's container the flags
    // are shown and hidden along with it.
    if (Engine::Director* flags = m_CheckeredFlagTimelinePlayer1.get(); flags != nullptr && m_Player1VisualContainer)
        flags->transform()->SetParent(m_Player1VisualContainer->transform(), false);
    if (Engine::Director* flags = m_CheckeredFlagTimelinePlayer2.get(); flags != nullptr && m_Player2VisualContainer)
        flags->transform()->SetParent(m_Player2VisualContainer->transform(), false);
    SetFinishLineActivatedStatus(false, false, GameEnums::ePlayerID::NONE);
    // Cars watched in an earlier race are let go and its paths forgotten; an old path left in the
    // list would hold back activation in the new race.
    ReleaseTrackingVehicles();
    m_TrackPathsAfterStartPiece.clear();
    if (TrackPieceComponent* road = StartPieceRoad()) {
        // Off the grid and on again, so that the start piece's road stitches afresh.
        road->OnObjectRemovedFromGrid();
        road->OnObjectPlacedOnGrid();
    }
}

void StartPieceFinishLineComponent::OnBuilderModeInitialized() {
    RaceFinishLineComponent::OnBuilderModeInitialized();
    for (const auto& object : m_ObjectsToDisableInBuilder)
        if (Engine::GameObject* node = object.get()) node->SetActive(false);
    for (const auto& object : m_ObjectToSetToDefaultLayerInBuilder)
        if (Engine::GameObject* node = object.get()) node->setLayer(GameConstants::LayerInfo::Layers::DEFAULT_LAYER());
}

void StartPieceFinishLineComponent::OnRaceValidated() {
    RaceFinishLineComponent::OnRaceValidated();
    // In the builder the first player's visuals show whether the track loops, and are hidden again
    // when it no longer does. In a race this is left to the activation.
    if (IsBuilderMode() && m_Player1VisualContainer) m_Player1VisualContainer->SetActive(IsTrackLooping());
}

}  // namespace Tamsel::Racing
