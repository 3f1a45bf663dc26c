/*
 * Builds the active launchers from one of two authored layouts and seats cars on them.
 * SetupLaunchDatas has to run before any car is placed, since it fills the list that GetLaunchData
 * searches. PlaceVehicleAtStartLine then gives a car its launcher, or queues the car when another
 * one stands there. Rebuilding the layout drops the seated cars from the launchers but leaves the
 * queue as it is.
 */
#include "game/tracks/RaceStartVisualsHandler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "game/grid/GridObject.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kRaceStartVisualsLogTag = "RaceStartVisualsHandler";

// A null vehicle counts as player one's.
GameEnums::ePlayerID RaceStartVisualsPlayerOf(const VehicleComponent* vehicle) {
    return vehicle != nullptr ? vehicle->PlayerID() : GameEnums::ePlayerID::PLAYER_ONE;
}

}  // namespace

void RaceStartVisualsHandler::LaunchDataSetup::DescribeFields(Engine::FieldTable<LaunchDataSetup>& f) {
    f.Field("m_PlayerID", &LaunchDataSetup::m_PlayerID);
    f.Field("m_VehicleAnchor", &LaunchDataSetup::m_VehicleAnchor);
    f.Field("m_Block", &LaunchDataSetup::m_Block);
}

void RaceStartVisualsHandler::LaunchSetupGroup::DescribeFields(Engine::FieldTable<LaunchSetupGroup>& f) {
    f.Field("m_LaunchDataSetups", &LaunchSetupGroup::m_LaunchDataSetups);
    f.Field("m_AssociateObjects", &LaunchSetupGroup::m_AssociateObjects);
}

void RaceStartVisualsHandler::DescribeFields(Engine::FieldTable<RaceStartVisualsHandler>& f) {
    f.Field("m_TwoLaneSetupGroup", &RaceStartVisualsHandler::m_TwoLaneSetupGroup);
    f.Field("m_SixLaneSetupGroup", &RaceStartVisualsHandler::m_SixLaneSetupGroup);
}

// Copies the setups into fresh launchers with no car and both flags false. The order matters,
// because GetLaunchData takes the first match for a player.
void RaceStartVisualsHandler::LaunchSetupGroup::CreateLaunchDatas(std::vector<LaunchData>& launchDatas) const {
    launchDatas.clear();
    for (const LaunchDataSetup& setup : m_LaunchDataSetups) {
        LaunchData data;
        data.m_PlayerID = setup.m_PlayerID;
        data.m_VehicleAnchor = setup.m_VehicleAnchor;
        data.Block = setup.m_Block;
        launchDatas.push_back(data);
    }
}

void RaceStartVisualsHandler::LaunchSetupGroup::SetAssociateObjectsStatus(bool isShown) const {
    for (const auto& object : m_AssociateObjects)
        if (object) object->SetActive(isShown);
}

void RaceStartVisualsHandler::Initialize(GridObject* gridObject) { GridObjectComponent::Initialize(gridObject); }

// Clears the launchers and the queue before the base class lets go of the grid object.
void RaceStartVisualsHandler::CleanUp() {
    m_QueuedVehicles.clear();
    m_LaunchDatas.clear();
    GridObjectComponent::CleanUp();
}

// The unused layout's scenery is hidden in both cases, so a change of layout leaves no objects of
// the other one showing.
void RaceStartVisualsHandler::SetupLaunchDatas(bool sixLanes, Saving::SaveManager* saveManager) {
    if (!sixLanes) {
        m_SixLaneSetupGroup.SetAssociateObjectsStatus(false);
        m_TwoLaneSetupGroup.CreateLaunchDatas(m_LaunchDatas);
        m_TwoLaneSetupGroup.SetAssociateObjectsStatus(true);
        return;
    }
    m_SixLaneSetupGroup.CreateLaunchDatas(m_LaunchDatas);
    m_SixLaneSetupGroup.SetAssociateObjectsStatus(true);
    m_TwoLaneSetupGroup.SetAssociateObjectsStatus(false);
    if (saveManager == nullptr) return;
    // The flag defaults to true, so the first saved race has no swap and stores false. The next
    // race reads false, swaps and stores true, and so on in turn.
    const bool previous = saveManager->Load(SAVE_PREVIOUS_SIX_LANE_FLIP_PLAYER_ONE_TWO, true);
    if (!previous) {
        // Swap only the first launcher of each of the two players.
        LaunchData* one = GetLaunchData(GameEnums::ePlayerID::PLAYER_ONE);
        // Both launchers are found before either is renamed. Otherwise the search for player two
        // could return the launcher that was just given to player two, and the swap would undo
        // itself.
        LaunchData* two = GetLaunchData(GameEnums::ePlayerID::PLAYER_TWO);
        if (one != nullptr) one->m_PlayerID = GameEnums::ePlayerID::PLAYER_TWO;
        if (two != nullptr) two->m_PlayerID = GameEnums::ePlayerID::PLAYER_ONE;
    }
    saveManager->Save(SAVE_PREVIOUS_SIX_LANE_FLIP_PLAYER_ONE_TWO, !previous);
}

// The pointer aims into m_LaunchDatas and is no longer valid once SetupLaunchDatas or CleanUp has
// run.
RaceStartVisualsHandler::LaunchData* RaceStartVisualsHandler::GetLaunchData(GameEnums::ePlayerID playerID) {
    for (LaunchData& data : m_LaunchDatas)
        if (data.m_PlayerID == playerID) return &data;
    return nullptr;
}

bool RaceStartVisualsHandler::IsQueued(const VehicleComponent* vehicle) const {
    return std::any_of(m_QueuedVehicles.begin(), m_QueuedVehicles.end(),
                       [vehicle](const Engine::Ref<VehicleComponent>& queued) { return queued.get() == vehicle; });
}

bool RaceStartVisualsHandler::PlaceVehicleAtStartLine(VehicleComponent* vehicle, bool autoLaunch,
                                                      LaunchData* forceSetLaunchData) {
    if (vehicle == nullptr) return false;
    LaunchData* launchData = GetLaunchData(RaceStartVisualsPlayerOf(vehicle));
    // A forced launcher counts only while it is free; a taken one is ignored and the player's own
    // launcher is used.
    if (forceSetLaunchData != nullptr && !forceSetLaunchData->Vehicle) launchData = forceSetLaunchData;
    if (launchData == nullptr) {
        // A piece authored without this player's launcher cannot seat the car.
        Debugging::Detamsel::LogErrorFormat(kRaceStartVisualsLogTag,
                                            "No launcher for player {}; the car stays off the start line",
                                            static_cast<int>(RaceStartVisualsPlayerOf(vehicle)));
        return false;
    }
    // Only a different car blocks the launcher. Placing the same car again seats it afresh.
    if (launchData->Vehicle && launchData->Vehicle.get() != vehicle) {
        AddVehicleToQueue(vehicle);
        return false;
    }
    launchData->Vehicle = vehicle;
    launchData->AutoLaunch = autoLaunch;
    ResetData(*launchData);
    InitializeVehicle(*launchData);
    return true;
}

// Stops the car as well as hiding it. A car without a grid object is still queued and stopped,
// with nothing to hide or detach.
void RaceStartVisualsHandler::AddVehicleToQueue(VehicleComponent* vehicle) {
    if (vehicle == nullptr || IsQueued(vehicle)) return;
    m_QueuedVehicles.emplace_back(vehicle);
    vehicle->m_VehicleContext.SetState(eVehicleStateID::STOP);
    if (GridObject* gridObject = vehicle->OwnerGridObject()) {
        gridObject->gameObject()->SetActive(false);
        gridObject->DetachFromGrid();
    }
}

void RaceStartVisualsHandler::ResetData(LaunchData& launchData) { launchData.HasLaunched = false; }

// Stores how far the block stands from the car, so the grid anchor must already be at the start
// position. With the block at z = 3 and the car at z = 5, the delta is -2 along z. Without a block
// it is zero, and without a grid anchor the old delta stays.
void RaceStartVisualsHandler::InitializeVehicle(LaunchData& launchData) {
    VehicleComponent* vehicle = launchData.Vehicle.get();
    if (vehicle == nullptr || vehicle->OwnerGridObject() == nullptr) return;
    Engine::Transform* gridAnchor = vehicle->OwnerGridObject()->GridAnchor();
    if (gridAnchor == nullptr) return;
    const Engine::Vector3 carPosition = gridAnchor->position();
    launchData.InitialDelta = launchData.Block ? launchData.Block->position() - carPosition : Engine::Vector3::zero;
}

}  // namespace Tamsel::Racing
