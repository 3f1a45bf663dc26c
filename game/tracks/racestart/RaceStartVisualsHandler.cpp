/*
 * Seats cars at the start line, drives the launch levers and runs the countdown lights and flames.
 * Setup builds a list of launchers from the two-lane or six-lane group; a car takes its player's
 * launcher, or waits in a queue while another car holds it. A launch is a chain of callbacks: the
 * lever is pulled, released and then hidden, and hiding it frees the launcher. UpdateComponent
 * plays the hide animation and, once the timeline stops, seats the next queued car. Lever moves
 * keep pointers into the launcher list, so they have to end before the list is rebuilt.
 */
#include "game/tracks/racestart/RaceStartVisualsHandler.h"

#include <algorithm>
#include <optional>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "game/framework/events/CountdownCountEvent.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleUnregisteredGameEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/framework/utilities/TRUtilities.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kRaceStartVisualsLogTag = "RaceStartVisualsHandler";

// A null car counts as player one, so a start sequence asked for without a car or a launcher works
// on player one's launcher.
GameEnums::ePlayerID RaceStartVisualsPlayerOf(const VehicleComponent* vehicle) {
    return vehicle != nullptr ? vehicle->PlayerID() : GameEnums::ePlayerID::PLAYER_ONE;
}

void RaceStartVisualsShow(Engine::MeshRenderer* renderer, bool shown) {
    if (renderer != nullptr) renderer->setEnabled(shown);
}

bool RaceStartVisualsIsShown(const Engine::MeshRenderer* renderer) {
    return renderer != nullptr && renderer->enabled();
}

/// The world point of the car's rear: the minimum corner of its visual's
/// local mesh bounds; none for a car without a visual mesh.
std::optional<Engine::Vector3> RaceStartVisualsRearPoint(const VehicleComponent& vehicle) {
    Engine::GameObject* visual = vehicle.Visual();
    auto* filter = visual != nullptr ? visual->GetComponentInChildren<Engine::MeshFilter>(true) : nullptr;
    if (filter == nullptr || !filter->sharedMesh()) return std::nullopt;
    // InitializeVehicle uses only this point's distance along the block's forward direction, so
    // the corner's height and sideways position do not matter there.
    return filter->transform()->TransformPoint(filter->sharedMesh()->bounds().min());
}

}  // namespace

// --- Records -------------------------------------------------------------------------

void RaceStartVisualsHandler::LaunchDataSetup::DescribeFields(Engine::FieldTable<LaunchDataSetup>& f) {
    f.Field("m_PlayerID", &LaunchDataSetup::m_PlayerID);
    f.Field("m_VehicleAnchor", &LaunchDataSetup::m_VehicleAnchor);
    f.Field("m_Timeline", &LaunchDataSetup::m_Timeline);
    f.Field("m_Block", &LaunchDataSetup::m_Block);
}

// The authored setup stays as it is; the copy carries what changes during a race, such as the
// seated car and the lever's tween.
RaceStartVisualsHandler::LaunchData RaceStartVisualsHandler::LaunchDataSetup::CreateLaunchData() const {
    LaunchData data;
    data.m_PlayerID = m_PlayerID;
    data.m_VehicleAnchor = m_VehicleAnchor;
    data.Timeline = m_Timeline;
    data.Block = m_Block;
    return data;
}

// The player ID and the anchor stay, so GetLaunchData still finds the entry afterwards. The tween
// has to be killed because its callbacks hold a pointer to this entry.
void RaceStartVisualsHandler::LaunchData::CleanUp() {
    Vehicle = nullptr;
    Timeline = nullptr;
    Block = nullptr;
    Tween.Kill();
}

void RaceStartVisualsHandler::LaunchSetupGroup::DescribeFields(Engine::FieldTable<LaunchSetupGroup>& f) {
    f.Field("m_LaunchDataSetups", &LaunchSetupGroup::m_LaunchDataSetups);
    f.Field("m_AssociateObjects", &LaunchSetupGroup::m_AssociateObjects);
}

// Clearing first makes the group replace the list instead of adding to it. Every pointer to an
// earlier entry is invalid from here on.
void RaceStartVisualsHandler::LaunchSetupGroup::CreateLaunchDatas(std::vector<LaunchData>& launchDatas) const {
    launchDatas.clear();
    for (const LaunchDataSetup& setup : m_LaunchDataSetups) launchDatas.push_back(setup.CreateLaunchData());
}

void RaceStartVisualsHandler::LaunchSetupGroup::SetAssociateObjectsStatus(bool isShown) const {
    for (const auto& object : m_AssociateObjects)
        if (object) object->SetActive(isShown);
}

void RaceStartVisualsHandler::LaunchSetupGroup::EnableLaunchSetupGroup(std::vector<LaunchData>& launchDatas) const {
    CreateLaunchDatas(launchDatas);
    SetAssociateObjectsStatus(true);
}

void RaceStartVisualsHandler::DescribeFields(Engine::FieldTable<RaceStartVisualsHandler>& f) {
    f.Field("m_BlackMesh", &RaceStartVisualsHandler::m_BlackMesh);
    f.Field("m_RedMesh", &RaceStartVisualsHandler::m_RedMesh);
    f.Field("m_GreenMesh", &RaceStartVisualsHandler::m_GreenMesh);
    f.Field("m_TopLights", &RaceStartVisualsHandler::m_TopLights);
    f.Field("m_MiddleLights", &RaceStartVisualsHandler::m_MiddleLights);
    f.Field("m_BottomLights", &RaceStartVisualsHandler::m_BottomLights);
    f.Field("m_ScrollingArrowRenderer", &RaceStartVisualsHandler::m_ScrollingArrowRenderer);
    f.Field("m_InnerFlameRenderer", &RaceStartVisualsHandler::m_InnerFlameRenderer);
    // The spelling with two t's is part of the field's name and has to match in the string.
    f.Field("m_OutterFlameRenderer", &RaceStartVisualsHandler::m_OutterFlameRenderer);
    f.Field("m_PullAnimation", &RaceStartVisualsHandler::m_PullAnimation);
    f.Field("m_HideAnimation", &RaceStartVisualsHandler::m_HideAnimation);
    f.Field("m_TwoLaneSetupGroup", &RaceStartVisualsHandler::m_TwoLaneSetupGroup);
    f.Field("m_SixLaneSetupGroup", &RaceStartVisualsHandler::m_SixLaneSetupGroup);
}

// --- Hooks ---------------------------------------------------------------------------

void RaceStartVisualsHandler::Initialize(GridObject* gridObject) {
    GridObjectComponent::Initialize(gridObject);
    SetupLaunchDatas();
    // Initialize may run again before a CleanUp; the flag keeps the two handlers from being added
    // twice.
    if (!m_IsListening) {
        using Utilities::GameEventDispatcher;
        GameEventDispatcher::AddEventHandler<CountdownCountEvent>({this, &RaceStartVisualsHandler::OnCountDown});
        GameEventDispatcher::AddEventHandler<VehicleUnregisteredGameEvent>(
            {this, &RaceStartVisualsHandler::OnVehicleUnregistered});
        m_IsListening = true;
    }
    ResetCountdownMeshes();
    m_FlameFlickerTimer.SetIsHandlingPauseManager(true);
    m_FlameFlickerTimer.OnDone = [this] { OnFlameFlickerTimerDone(); };
}

void RaceStartVisualsHandler::CleanUp() {
    GridObjectComponent::CleanUp();
    CleanUpLaunchDatas();
    m_QueuedVehicles.clear();
    if (m_IsListening) {
        using Utilities::GameEventDispatcher;
        GameEventDispatcher::RemoveEventHandler<CountdownCountEvent>({this, &RaceStartVisualsHandler::OnCountDown});
        GameEventDispatcher::RemoveEventHandler<VehicleUnregisteredGameEvent>(
            {this, &RaceStartVisualsHandler::OnVehicleUnregistered});
        m_IsListening = false;
    }
    // The callback captures this handler, so it is dropped together with the running timer.
    m_FlameFlickerTimer.OnDone = nullptr;
    m_FlameFlickerTimer.Stop();
}

void RaceStartVisualsHandler::CleanUpLaunchDatas() {
    for (LaunchData& data : m_LaunchDatas) data.CleanUp();
}

void RaceStartVisualsHandler::UpdateComponent(float deltaTime) {
    GridObjectComponent::UpdateComponent(deltaTime);
    for (LaunchData& data : m_LaunchDatas) {
        Engine::Director* timeline = data.Timeline.get();
        // A free launcher waits until its timeline stops playing, so the old lever is out of the
        // way before the next car is seated. Seating puts the pull animation back on the timeline,
        // and the check below then skips it.
        if (!data.Vehicle && (timeline == nullptr || !timeline->isPlaying()) && !m_QueuedVehicles.empty())
            TryLaunchQueuedVehicle(data);
        // The timeline is in manual mode, so the hide animation advances only through this call.
        // The pull animation is moved by the lever's tween instead.
        if (timeline != nullptr && m_HideAnimation && timeline->playableAsset() == m_HideAnimation)
            Utilities::TRUtilities::AdvanceTimeline(timeline, deltaTime, false, true);
    }
    m_FlameFlickerTimer.UpdateTimer(deltaTime);
}

// Puts lights and levers back to their start but leaves seated cars in place. If player one's
// launcher already has a car, the rest is skipped; otherwise each empty launcher takes its
// player's car from the vehicle manager.
void RaceStartVisualsHandler::OnRaceModeInitialized() {
    GridObjectComponent::OnRaceModeInitialized();
    ResetCountdownMeshes();
    for (LaunchData& data : m_LaunchDatas) ResetData(data);
    const LaunchData* playerOne = GetLaunchData(GameEnums::ePlayerID::PLAYER_ONE);
    if (playerOne != nullptr && playerOne->Vehicle) return;
    const VehicleManager* vehicles = RacingServices::Get<VehicleManager>();
    if (vehicles == nullptr) return;
    for (LaunchData& data : m_LaunchDatas) {
        if (data.Vehicle) continue;
        data.Vehicle = vehicles->GetVehicle(data.m_PlayerID);
        // With a null car this returns at once and the launcher stays empty.
        InitializeVehicle(data);
    }
}

// --- Layout --------------------------------------------------------------------------

bool RaceStartVisualsHandler::UsesSixLaneLayout() {
    const auto* racing = GameSceneContextWrapperService::SceneContextAs<IRaceModeQueries>();
    if (racing == nullptr) return false;
    // Multiplayer rules six lanes out. In single player, a race from puzzle mode gets two lanes
    // unless it is a race challenge; a race from elsewhere gets six.
    return (racing->IsRaceChallenge() || !racing->IsFromPuzzleMode()) && !racing->IsMultiplayer();
}

void RaceStartVisualsHandler::SetupLaunchDatas() {
    const bool sixLanes = UsesSixLaneLayout();
    // The save manager is passed for six lanes only, so a two-lane setup leaves the saved flip as
    // it was.
    SetupLaunchDatas(sixLanes, sixLanes ? Saving::SaveManager::Instance() : nullptr);
}

void RaceStartVisualsHandler::SetupLaunchDatas(bool sixLanes, Saving::SaveManager* saveManager) {
    // Lever moves of the old launchers point into this list: stop them first.
    CleanUpLaunchDatas();
    if (!sixLanes) {
        m_SixLaneSetupGroup.DisableLaunchSetupGroup();
        m_TwoLaneSetupGroup.EnableLaunchSetupGroup(m_LaunchDatas);
        return;
    }
    m_SixLaneSetupGroup.EnableLaunchSetupGroup(m_LaunchDatas);
    m_TwoLaneSetupGroup.DisableLaunchSetupGroup();
    if (saveManager == nullptr) return;
    // The saved value alternates with each six-lane setup. With nothing saved it reads true: no
    // swap, and false is stored. The next setup reads false, swaps the two players and stores
    // true.
    const bool previous = saveManager->Load(SAVE_PREVIOUS_SIX_LANE_FLIP_PLAYER_ONE_TWO, true);
    if (!previous) {
        // Swap only the first launcher of each of the two players.
        LaunchData* one = GetLaunchData(GameEnums::ePlayerID::PLAYER_ONE);
        // Both launchers are looked up before either ID changes. Otherwise a first launcher just
        // renamed to player two could be found again as player two's own.
        LaunchData* two = GetLaunchData(GameEnums::ePlayerID::PLAYER_TWO);
        if (one != nullptr) one->m_PlayerID = GameEnums::ePlayerID::PLAYER_TWO;
        if (two != nullptr) two->m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;
    }
    saveManager->Save(SAVE_PREVIOUS_SIX_LANE_FLIP_PLAYER_ONE_TWO, !previous);
}

// Gives the first launcher with that ID when several share it. The pointer is valid until the list
// is rebuilt.
RaceStartVisualsHandler::LaunchData* RaceStartVisualsHandler::GetLaunchData(GameEnums::ePlayerID playerID) {
    for (LaunchData& data : m_LaunchDatas)
        if (data.m_PlayerID == playerID) return &data;
    return nullptr;
}

// --- Cars ----------------------------------------------------------------------------

bool RaceStartVisualsHandler::IsQueued(const VehicleComponent* vehicle) const {
    return std::any_of(m_QueuedVehicles.begin(), m_QueuedVehicles.end(),
                       [vehicle](const Engine::Ref<VehicleComponent>& queued) { return queued.get() == vehicle; });
}

bool RaceStartVisualsHandler::PlaceVehicleAtStartLine(VehicleComponent* vehicle, bool autoLaunch,
                                                      LaunchData* forceSetLaunchData) {
    if (vehicle == nullptr) return false;
    LaunchData* launchData = GetLaunchData(RaceStartVisualsPlayerOf(vehicle));
    // The forced launcher wins only while it is empty; if it is taken, the car falls back to its
    // own player's launcher.
    if (forceSetLaunchData != nullptr && !forceSetLaunchData->Vehicle) launchData = forceSetLaunchData;
    if (launchData == nullptr) {
        // A piece authored without this player's launcher cannot seat the car.
        Debugging::Detamsel::LogErrorFormat(kRaceStartVisualsLogTag,
                                            "No launcher for player {}; the car stays off the start line",
                                            static_cast<int>(RaceStartVisualsPlayerOf(vehicle)));
        return false;
    }
    // Another car holds the seat, so this one waits. The same car placed again passes this check
    // and is seated afresh.
    if (launchData->Vehicle && launchData->Vehicle.get() != vehicle) {
        AddVehicleToQueue(vehicle);
        return false;
    }
    launchData->Vehicle = vehicle;
    launchData->AutoLaunch = autoLaunch;
    // The reset comes first: it poses the timeline at time 0 before InitializeVehicle measures the
    // block, and clears HasLaunched so that the lever can move again.
    ResetData(*launchData);
    InitializeVehicle(*launchData);
    return true;
}

void RaceStartVisualsHandler::StartVehicleStartlineSequence(VehicleComponent* vehicle, LaunchData* forceSetLaunchData) {
    if (IsQueued(vehicle)) {
        Debugging::Detamsel::LogError(
            kRaceStartVisualsLogTag,
            "[RaceStartVisualsHandler] Error - Do not call StartVehicleStartlineSequence with a vehicle already in "
            "the queue");
        return;
    }
    LaunchData* launchData =
        forceSetLaunchData != nullptr ? forceSetLaunchData : GetLaunchData(RaceStartVisualsPlayerOf(vehicle));
    if (launchData == nullptr) {
        Debugging::Detamsel::LogErrorFormat(kRaceStartVisualsLogTag, "No launcher for player {}; nothing to launch",
                                            static_cast<int>(RaceStartVisualsPlayerOf(vehicle)));
        return;
    }
    // The seated car is held still while the lever moves; for a car with AutoLaunch, HideLever
    // later switches it to racing.
    if (VehicleComponent* seated = launchData->Vehicle.get())
        seated->GetVehicleContext()->SetState(eVehicleStateID::STOP);
    // The pull runs to timeline time 1.0, and its completion releases the lever, which in turn
    // leads to HideLever.
    MoveLever(*launchData, MANUAL_PULL_DURATION, 1.0, Engine::Tweening::Ease::Linear,
              [this](LaunchData& data) { ReleaseLever(data); });
}

// A waiting car is inactive, stopped and off the grid, so it takes up no place on the road. A car
// already queued is not added again.
void RaceStartVisualsHandler::AddVehicleToQueue(VehicleComponent* vehicle) {
    if (vehicle == nullptr || IsQueued(vehicle)) return;
    m_QueuedVehicles.emplace_back(vehicle);
    if (GridObject* gridObject = vehicle->OwnerGridObject()) gridObject->gameObject()->SetActive(false);
    vehicle->GetVehicleContext()->SetState(eVehicleStateID::STOP);
    if (GridObject* gridObject = vehicle->OwnerGridObject()) gridObject->DetachFromGrid();
}

void RaceStartVisualsHandler::TryLaunchQueuedVehicle(LaunchData& launchData) {
    // Cars destroyed while waiting leave null references, which the search below would
    // dereference.
    std::erase_if(m_QueuedVehicles, [](const Engine::Ref<VehicleComponent>& queued) { return !queued; });
    auto candidate = std::find_if(m_QueuedVehicles.begin(), m_QueuedVehicles.end(),
                                  [&launchData](const Engine::Ref<VehicleComponent>& queued) {
                                      return queued->PlayerID() == launchData.m_PlayerID;
                                  });
    // A car of the launcher's own player goes first, even from further back. If there is none, the
    // car that has waited longest takes the launcher, whoever its player is.
    if (candidate == m_QueuedVehicles.end()) candidate = m_QueuedVehicles.begin();
    if (candidate == m_QueuedVehicles.end()) return;
    VehicleComponent* vehicle = candidate->get();
    // The car has to leave the queue before the start, because StartVehicleStartlineSequence
    // refuses queued cars. The pointer is taken beforehand since erasing invalidates the iterator.
    m_QueuedVehicles.erase(candidate);
    if (GridObject* gridObject = vehicle->OwnerGridObject()) gridObject->gameObject()->SetActive(true);
    if (PlaceVehicleAtStartLine(vehicle, true, &launchData)) StartVehicleStartlineSequence(vehicle, &launchData);
}

void RaceStartVisualsHandler::ResetData(LaunchData& launchData) {
    if (Engine::Director* timeline = launchData.Timeline.get()) {
        // The lever moves only when this handler sets its time.
        timeline->setTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
        timeline->setPlayableAsset(m_PullAnimation);
        timeline->setTime(0.0);
        timeline->setInitialTime(0.0);
        if (m_PullAnimation) timeline->Play();
        // In manual mode nothing else applies time 0 to the lever right away, so it is evaluated
        // here.
        timeline->Evaluate();
    }
    launchData.HasLaunched = false;
}

// Moves the car's grid anchor to its place at the launcher and records how far the block is from
// it. A car without a grid object or grid anchor is left alone.
void RaceStartVisualsHandler::InitializeVehicle(LaunchData& launchData) {
    VehicleComponent* vehicle = launchData.Vehicle.get();
    GridObject* gridObject = vehicle != nullptr ? vehicle->OwnerGridObject() : nullptr;
    Engine::Transform* gridAnchor = gridObject != nullptr ? gridObject->GridAnchor() : nullptr;
    if (gridAnchor == nullptr) return;
    const Engine::Transform* block = launchData.Block.get();
    const Engine::Transform* anchor = launchData.m_VehicleAnchor.get();
    float d = 0.0f;
    Engine::Vector3 blockForward = Engine::Vector3::zero;
    // A car without a visual mesh has no rear to seat: it stands on the anchor.
    const std::optional<Engine::Vector3> rear = RaceStartVisualsRearPoint(*vehicle);
    if (block != nullptr && rear) {
        blockForward = block->forward();
        // This is the signed distance of the rear in front of the block. With the block at z 2
        // facing +z and the rear at z 3, d is 1, and the car is put 1 behind the anchor.
        d = Engine::Vector3::Dot(*rear - block->position(), blockForward);
    }
    gridObject->DetachFromGrid();
    const Engine::Vector3 position =
        (anchor != nullptr ? anchor->position() : gridAnchor->position()) - blockForward * d;
    gridAnchor->setPosition(position);
    // Off any grid (a test drive's car shown on its own) the car is not placed:
    // a failed placement would delete it.
    if (Grids::GridObjectPlacement::IsGridObjectOnGrid(gridObject))
        Grids::GridObjectPlacement::HandleGridObjectPlacement(gridObject);
    // Set once more so that the exact start position holds even if the placement moved the anchor.
    gridAnchor->setPosition(position);
    // UpdateTimeline subtracts this offset, so the car's visual shifts only by what the block has
    // moved since now.
    launchData.InitialDelta = block != nullptr ? block->position() - position : Engine::Vector3::zero;
}

// The car sets off at half its top speed instead of from rest: with a maximum of 40 it starts at
// 20.
void RaceStartVisualsHandler::TryStartingVehicleAtStartPiece(LaunchData& launchData) {
    VehicleComponent* vehicle = launchData.Vehicle.get();
    if (vehicle == nullptr) return;
    vehicle->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
    vehicle->SetCurrentVelocity(vehicle->GetMaxVelocity() * 0.5f);
}

// --- Levers --------------------------------------------------------------------------

void RaceStartVisualsHandler::MoveLever(GameEnums::ePlayerID playerID, double percentage, LeverCallback onCompleted) {
    MoveLever(playerID, percentage, MANUAL_PULL_DURATION, std::move(onCompleted));
}

void RaceStartVisualsHandler::MoveLever(GameEnums::ePlayerID playerID, double percentage, float duration,
                                        LeverCallback onCompleted) {
    LaunchData* launchData = GetLaunchData(playerID);
    if (launchData == nullptr) {
        Debugging::Detamsel::LogWarningFormat(kRaceStartVisualsLogTag, "No launcher for player {}; no lever to move",
                                              static_cast<int>(playerID));
        return;
    }
    MoveLever(*launchData, duration, percentage, Engine::Tweening::Ease::Linear, std::move(onCompleted));
}

// Moves the lever from wherever it stands to a new time, replacing a move still running. Despite
// its name, percentage is used directly as timeline time: 0.5 means time 0.5, not half the
// animation's length. After a release the call does nothing until ResetData.
void RaceStartVisualsHandler::MoveLever(LaunchData& launchData, float duration, double percentage,
                                        Engine::Tweening::Ease easeType, LeverCallback onCompleted) {
    if (launchData.HasLaunched) return;
    using namespace Engine::Tweening;
    launchData.Tween.Kill();
    // The callbacks run after this call has returned, so they keep a pointer to the list entry
    // rather than to a local copy.
    LaunchData* data = &launchData;
    launchData.Tween =
        Tweens::To<double>([data] { return data->Timeline ? data->Timeline->time() : 0.0; },
                           [this, data](double value) { UpdateTimeline(*data, value); }, percentage, duration)
            .SetEase(easeType)
            .SetUpdate(UpdateType::Manual)
            .SetTarget(static_cast<const Engine::Object*>(this))
            .OnComplete([data, onCompleted = std::move(onCompleted)] {
                if (onCompleted) onCompleted(*data);
            });
}

void RaceStartVisualsHandler::ReleaseLever(GameEnums::ePlayerID playerID) {
    if (LaunchData* launchData = GetLaunchData(playerID)) {
        ReleaseLever(*launchData);
        return;
    }
    Debugging::Detamsel::LogWarningFormat(kRaceStartVisualsLogTag, "No launcher for player {}; no lever to release",
                                          static_cast<int>(playerID));
}

void RaceStartVisualsHandler::ReleaseLever(LaunchData& launchData) {
    MoveLever(launchData, RELEASE_DURATION, 0.0, Engine::Tweening::Ease::InQuad,
              [this](LaunchData& data) { HideLever(data); });
    // Set after MoveLever, which would otherwise refuse the release itself. From here on, further
    // pulls are ignored.
    launchData.HasLaunched = true;
}

// Ends the launch: the lever starts to hide, the car's visual returns to its own origin and the
// launcher becomes free. Without a hide animation the timeline keeps its current asset.
void RaceStartVisualsHandler::HideLever(LaunchData& launchData) {
    if (Engine::Director* timeline = launchData.Timeline.get(); timeline != nullptr && m_HideAnimation) {
        timeline->setTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
        timeline->setPlayableAsset(m_HideAnimation);
        timeline->setInitialTime(0.0);
        timeline->Stop();
        timeline->Play();
    }
    launchData.Tween.Kill();
    VehicleComponent* vehicle = launchData.Vehicle.get();
    if (vehicle == nullptr) return;
    if (Engine::GameObject* visual = vehicle->Visual()) visual->transform()->setLocalPosition(Engine::Vector3::zero);
    // This reads the seated car, so it has to run before the launcher lets go of it. A car without
    // AutoLaunch is let go with its state unchanged.
    if (launchData.AutoLaunch) TryStartingVehicleAtStartPiece(launchData);
    launchData.Vehicle = nullptr;
    launchData.AutoLaunch = false;
}

// Poses the lever at the given time and carries the car's visual along with the block. The grid
// anchor itself does not move.
void RaceStartVisualsHandler::UpdateTimeline(LaunchData& launchData, double time) {
    if (Engine::Director* timeline = launchData.Timeline.get()) timeline->Evaluate(time);
    VehicleComponent* vehicle = launchData.Vehicle.get();
    if (vehicle == nullptr || !launchData.Block) return;
    Engine::GameObject* visual = vehicle->Visual();
    GridObject* gridObject = vehicle->OwnerGridObject();
    Engine::Transform* gridAnchor = gridObject != nullptr ? gridObject->GridAnchor() : nullptr;
    if (visual == nullptr || gridAnchor == nullptr) return;
    Engine::Transform* visualTransform = visual->transform();
    // Clearing the last offset first keeps the shifts from adding up from one update to the next.
    visualTransform->setLocalPosition(Engine::Vector3::zero);
    // With the block at z 2 and the anchor at z 5, InitialDelta is -3. When the block is pulled to
    // z 1, the shift is 1 - 5 + 3 = -1, the same distance the block moved.
    visualTransform->setPosition(visualTransform->position() + launchData.Block->position() - gridAnchor->position() -
                                 launchData.InitialDelta);
}

// --- Countdown lights ----------------------------------------------------------------

void RaceStartVisualsHandler::SetCountdownMesh(const std::vector<Engine::Ref<Engine::MeshFilter>>& row,
                                               const std::shared_ptr<Engine::Mesh>& mesh) {
    for (const auto& slot : row)
        if (slot) slot->setSharedMesh(mesh);
}

void RaceStartVisualsHandler::ResetCountdownMeshes() {
    SetCountdownMesh(m_TopLights, m_BlackMesh);
    SetCountdownMesh(m_MiddleLights, m_BlackMesh);
    SetCountdownMesh(m_BottomLights, m_BlackMesh);
    RaceStartVisualsShow(m_ScrollingArrowRenderer.get(), false);
    RaceStartVisualsShow(m_InnerFlameRenderer.get(), false);
    RaceStartVisualsShow(m_OutterFlameRenderer.get(), false);
    // Left running, the timer would show a flame again at its next end.
    m_FlameFlickerTimer.Stop();
}

// Each count adds to what earlier counts lit: rows turn red from top to bottom at 3, 2 and 1, and
// all turn green at 0. A skipped count leaves its row black until then, and counts above 3 change
// nothing.
void RaceStartVisualsHandler::OnCountDown(CountdownCountEvent& countdownCountEvent) {
    switch (countdownCountEvent.m_SecondsLeft) {
        case 3:
            SetCountdownMesh(m_TopLights, m_RedMesh);
            RaceStartVisualsShow(m_ScrollingArrowRenderer.get(), true);
            break;
        case 2:
            SetCountdownMesh(m_MiddleLights, m_RedMesh);
            break;
        case 1:
            SetCountdownMesh(m_BottomLights, m_RedMesh);
            break;
        case 0:
            SetCountdownMesh(m_TopLights, m_GreenMesh);
            SetCountdownMesh(m_MiddleLights, m_GreenMesh);
            SetCountdownMesh(m_BottomLights, m_GreenMesh);
            RaceStartVisualsShow(m_ScrollingArrowRenderer.get(), false);
            RaceStartVisualsShow(m_InnerFlameRenderer.get(), true);
            m_FlameFlickerTimer.Start();
            break;
        default:
            break;
    }
}

// Swaps the two flames and restarts the timer, so they alternate until a reset or CleanUp stops
// it. Without an inner renderer the inner flame always counts as hidden, and the outer one is
// never shown.
void RaceStartVisualsHandler::OnFlameFlickerTimerDone() {
    const bool innerWasShown = RaceStartVisualsIsShown(m_InnerFlameRenderer.get());
    RaceStartVisualsShow(m_InnerFlameRenderer.get(), !innerWasShown);
    RaceStartVisualsShow(m_OutterFlameRenderer.get(), innerWasShown);
    m_FlameFlickerTimer.Start();
}

void RaceStartVisualsHandler::OnVehicleUnregistered(VehicleUnregisteredGameEvent& vehicleUnregisteredGameEvent) {
    VehicleComponent* vehicle = vehicleUnregisteredGameEvent.m_VehicleComponent;
    if (vehicle == nullptr) return;
    std::erase_if(m_QueuedVehicles,
                  [vehicle](const Engine::Ref<VehicleComponent>& queued) { return queued.get() == vehicle; });
    LaunchData* launchData = GetLaunchData(vehicle->PlayerID());
    // The launcher is freed only if this very car sits in it; another car of the same player keeps
    // its seat.
    if (launchData == nullptr || launchData->Vehicle.get() != vehicle) return;
    launchData->Vehicle = nullptr;
    launchData->AutoLaunch = false;
    // Brings the lever back to its start pose, ready for another car.
    ResetData(*launchData);
}

}  // namespace Tamsel::Racing
