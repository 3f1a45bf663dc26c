/*
 * Seats cars on the start piece by giving each a lane and a place on its player's launcher. The
 * launchers belong to the visuals handler, so anchor lookups and the final seating go through it,
 * and without a handler no car is placed. The handler's launch data must be set up first, because
 * a player without a launcher has no start anchor.
 */
#include "game/tracks/RaceStartTrackPieceComponent.h"

#include "engine/content/FieldCodecs.h"
#include "framework/core/logging/Detamsel.h"
#include "game/grid/GridObject.h"
#include "game/tracks/RaceConfigurationManager.h"
#include "game/tracks/RaceStartVisualsHandler.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kRaceStartPieceLogTag = "RaceStartTrackPieceComponent";

}  // namespace

void RaceStartTrackPieceComponent::NewLapSequenceData::DescribeFields(Engine::FieldTable<NewLapSequenceData>& f) {
    f.Field("m_PlayerID", &NewLapSequenceData::m_PlayerID);
    f.Field("m_PortalVehicleAnchor", &NewLapSequenceData::m_PortalVehicleAnchor);
}

// The strings are the names the authored values are registered under, so renaming a member does
// not rename its field.
void RaceStartTrackPieceComponent::DescribeFields(Engine::FieldTable<RaceStartTrackPieceComponent>& f) {
    f.Field("m_VisualsHandler", &RaceStartTrackPieceComponent::m_VisualsHandler);
    f.Field("m_LightingIntroStartDelay", &RaceStartTrackPieceComponent::m_LightingIntroStartDelay);
    f.Field("m_ArchLightSequenceStartDelay", &RaceStartTrackPieceComponent::m_ArchLightSequenceStartDelay);
    f.Field("m_SpotLightsSequenceStartDelay", &RaceStartTrackPieceComponent::m_SpotLightsSequenceStartDelay);
    f.Field("m_TurnOnInGameLightDuration", &RaceStartTrackPieceComponent::m_TurnOnInGameLightDuration);
    f.Field("m_PortalSequenceStartRatio", &RaceStartTrackPieceComponent::m_PortalSequenceStartRatio);
    f.Field("m_PortalSequenceEndRatio", &RaceStartTrackPieceComponent::m_PortalSequenceEndRatio);
    f.Field("m_NewLapSequenceDatas", &RaceStartTrackPieceComponent::m_NewLapSequenceDatas);
}

void RaceStartTrackPieceComponent::Initialize(GridObject* gridObject) { TRTrackPieceComponent::Initialize(gridObject); }

void RaceStartTrackPieceComponent::CleanUp() { TRTrackPieceComponent::CleanUp(); }

RaceStartVisualsHandler* RaceStartTrackPieceComponent::VisualsHandler() const { return m_VisualsHandler.get(); }

void RaceStartTrackPieceComponent::SetVisualsHandler(RaceStartVisualsHandler* handler) { m_VisualsHandler = handler; }

// Looks in the handler's active launchers, not the authored setups, so the answer follows a swap
// of players one and two.
Engine::Transform* RaceStartTrackPieceComponent::GetVehicleStartAnchor(GameEnums::ePlayerID playerID) const {
    if (!m_VisualsHandler) return nullptr;
    const RaceStartVisualsHandler::LaunchData* data = m_VisualsHandler->GetLaunchData(playerID);
    return data != nullptr ? data->m_VehicleAnchor.get() : nullptr;
}

Engine::Vector3 RaceStartTrackPieceComponent::Forward() const {
    if (Engine::Transform* anchor = GetVehicleStartAnchor(GameEnums::ePlayerID::PLAYER_ONE)) return anchor->forward();
    Debugging::Detamsel::LogWarning(kRaceStartPieceLogTag,
                                    "No start anchor for player one; the start direction is lane A's at the exit");
    return RaceConfigurationManager::StartForward(this);
}

// The pointer aims into m_NewLapSequenceDatas, so changing that vector can leave it dangling.
const RaceStartTrackPieceComponent::NewLapSequenceData* RaceStartTrackPieceComponent::GetNewLapSequenceData(
    GameEnums::ePlayerID playerID) const {
    for (const NewLapSequenceData& data : m_NewLapSequenceDatas)
        if (data.m_PlayerID == playerID) return &data;
    return nullptr;
}

// Counts the lanes of all cars, players and others alike. With two cars on LEFT and one on RIGHT,
// 1 < 2 gives RIGHT; with one on each, or no manager, the answer is LEFT. Cars still on NONE count
// for neither side.
eLaneType RaceStartTrackPieceComponent::GetAvailableLane(const VehicleManager* vehicles) {
    int left = 0;
    int right = 0;
    auto count = [&left, &right](const VehicleComponent* vehicle) {
        if (vehicle == nullptr) return;
        if (vehicle->m_LastUpdatedLaneType == static_cast<int>(eLaneType::LEFT)) ++left;
        if (vehicle->m_LastUpdatedLaneType == static_cast<int>(eLaneType::RIGHT)) ++right;
    };
    if (vehicles != nullptr) {
        for (int i = 0; i < vehicles->NumberOfPlayerVehicles(); ++i) count(vehicles->GetPlayerVehicle(i));
        for (int i = 0; i < vehicles->NumberOfNonPlayerVehicles(); ++i) count(vehicles->GetNonPlayerVehicle(i));
    }
    return right < left ? eLaneType::RIGHT : eLaneType::LEFT;
}

// Works in a fixed order: lane, start anchor, move of the car's grid anchor, then the handler's
// seating. Each early return leaves the later steps undone.
bool RaceStartTrackPieceComponent::PlaceVehicleAtStartLine(VehicleComponent* vehicle, bool autoLaunch,
                                                           const VehicleManager* vehicles) {
    if (vehicle == nullptr) return false;
    // A car that already has a lane keeps it. The lane is given before the handler and anchor
    // checks, so a car that fails them still holds its lane and counts in GetAvailableLane for the
    // next car.
    if (vehicle->m_LastUpdatedLaneType == static_cast<int>(eLaneType::NONE))
        vehicle->m_LastUpdatedLaneType = static_cast<int>(GetAvailableLane(vehicles));
    if (!m_VisualsHandler) return false;
    Engine::Transform* anchor = GetVehicleStartAnchor(vehicle->PlayerID());
    if (anchor == nullptr) {
        Debugging::Detamsel::LogErrorFormat(kRaceStartPieceLogTag,
                                            "No start anchor for player {}; the car is not placed",
                                            static_cast<int>(vehicle->PlayerID()));
        return false;
    }
    // The grid anchor must stand on the start anchor before the handler is called, because the
    // handler measures the block's distance from the grid anchor's position. A car without a grid
    // object or grid anchor skips the move and still goes to the handler.
    if (GridObject* gridObject = vehicle->OwnerGridObject())
        if (Engine::Transform* gridAnchor = gridObject->GridAnchor()) {
            gridAnchor->setPosition(anchor->position());
            gridAnchor->setForward(anchor->forward());
        }
    // Null means no forced launcher: the handler picks the player's own.
    return m_VisualsHandler->PlaceVehicleAtStartLine(vehicle, autoLaunch, nullptr);
}

}  // namespace Tamsel::Racing
