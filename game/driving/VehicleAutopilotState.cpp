/*
 * Turns a wanted speed into a change of engine acceleration, once per update. The wanted speed
 * comes either from the markers' target velocity or, when the active markers hold no velocities,
 * from the track piece under the car; both go through TowardTarget, which picks the direction of
 * the push. The run works on m_ActiveMarkers, a copy that exists from StartState until the state
 * is cancelled, ended or cleaned up. Nothing is stored about the speed itself, so it is worked out
 * afresh from the simulation data on each update.
 */
#include "game/driving/VehicleAutopilotState.h"

#include <limits>
#include <vector>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/Tile.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleSimulationController.h"
#include "game/vehicles/VehicleStatsHandler.h"

namespace Tamsel::Racing {

namespace {

using eRequiredSpeed = JumpTrackPieceData::eRequiredSpeed;

/// The change of engine acceleration that moves the velocity toward the target by `step`.
float TowardTarget(float velocity, float engineAcceleration, float target, float step) {
    // Taken as a change, the negated acceleration cancels what the engine has, so a car exactly at
    // its target coasts there.
    if (velocity == target) return -engineAcceleration;
    // Only the sign depends on the gap, not the size: with a target of 10 and a step of 4, a
    // velocity of 9.9 gives +4 and 10.1 gives -4.
    return velocity < target ? step : -step;
}

/// The track pieces of the grid object snapped on the tile under the position.
std::vector<TrackPieceComponent*> PiecesUnder(Engine::Vector3 position) {
    std::vector<TrackPieceComponent*> pieces;
    const GridHandler* grid = RacingServices::Get<GridHandler>();
    const Tile* tile = grid != nullptr ? grid->GetTileFromWorldPosition(position) : nullptr;
    GridObject* snapped = tile != nullptr ? tile->SnappingGridObject() : nullptr;
    // A missing grid, tile or snapped object all end here with an empty list, which the caller
    // treats as open ground.
    if (snapped == nullptr) return pieces;
    for (GridObjectComponent* component : snapped->GetTrackPieceComponents(true, false))
        if (auto* piece = dynamic_cast<TrackPieceComponent*>(component)) pieces.push_back(piece);
    return pieces;
}

}  // namespace

// Binds field names to members. The active marker copy and the boost timer are left out because
// they belong to a single run.
void VehicleAutopilotState::DescribeFields(Engine::FieldTable<VehicleAutopilotState>& fields) {
    using S = VehicleAutopilotState;
    fields.Field("m_ApplyAcceleration", &S::m_ApplyAcceleration);
    fields.Field("m_DebugUseTargetSpeed", &S::m_DebugUseTargetSpeed);
    fields.Field("m_DebugTargetSpeed", &S::m_DebugTargetSpeed);
    fields.Field("m_TrackMarkers", &S::m_TrackMarkers);
}

void VehicleAutopilotState::StartState() {
    VehicleState::StartState();
    // The run gets its own copy, so dropping it on leaving keeps m_TrackMarkers ready for the next
    // start.
    m_ActiveMarkers = m_TrackMarkers;
}

void VehicleAutopilotState::UpdateSimulationController() {
    const VehicleContext* context = CurrentVehicleContext();
    if (context == nullptr) return;
    if (VehicleSimulationController* simulation = context->GetVehicleSimulationController())
        simulation->ChangeSimulationMode(eSimulationMode::TRACK_BASED);
    // Within this class, other values are written only by AccelerationOnOwnTrack, on its debug
    // branch and when a piece lies under the car; following markers leaves these stats alone.
    if (VehicleStatsHandler* stats = context->GetVehicleStatsHandler()) stats->UpdateSimulatorStats(-1.0f, -1.0f);
}

void VehicleAutopilotState::UpdateState(float deltaTime) {
    VehicleState::UpdateState(deltaTime);
    // Advanced before the early returns, so the timer also runs while markers lead the car or
    // m_ApplyAcceleration is off.
    m_BoostTimer.UpdateTimer(deltaTime);
    // FollowMarkers has to stay on the left: it does its work as a side effect, and
    // m_ApplyAcceleration switches off only the car's own drive, not the markers.
    if (FollowMarkers() || !m_ApplyAcceleration) return;
    const VehicleContext* context = CurrentVehicleContext();
    VehicleSimulationController* simulation = context != nullptr ? context->GetVehicleSimulationController() : nullptr;
    // AccelerationOnOwnTrack uses the context and the simulation without checking them, so this
    // test is its precondition.
    if (simulation == nullptr) return;
    simulation->ChangeEngineAcceleration(AccelerationOnOwnTrack(), false);
}

// True means that the markers are in charge of this update, even when they yield no target; false,
// returned only without active velocities, hands the car to AccelerationOnOwnTrack.
bool VehicleAutopilotState::FollowMarkers() {
    if (!m_ActiveMarkers || !m_ActiveMarkers->HasVelocities()) return false;
    const VehicleContext* context = CurrentVehicleContext();
    VehicleComponent* car = context != nullptr ? context->Vehicle() : nullptr;
    VehicleSimulationController* simulation = context != nullptr ? context->GetVehicleSimulationController() : nullptr;
    const VehicleStatsHandler* stats = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
    // Still true: a car that lacks a part skips the update instead of falling back to its own
    // drive.
    if (car == nullptr || simulation == nullptr || stats == nullptr) return true;
    const std::optional<Vehicles::Track::TrackMarkerCar> view =
        Vehicles::Track::TrackMarkerCar::FromVehicle(car, nullptr);
    if (!view) return true;
    // Without a target here the engine acceleration stays as it is, and the directional effects
    // below still run.
    if (const std::optional<float> target = m_ActiveMarkers->GetTargetVelocity(*view)) {
        const VehicleSimulationData& data = simulation->GetVehicleSimulationData();
        simulation->ChangeEngineAcceleration(
            TowardTarget(data.m_CurrentVelocity, data.m_EngineAcceleration, *target, stats->GetMaxAcceleration()),
            false);
    }
    m_ActiveMarkers->DoDirectionalEffects(*view);
    return true;
}

// Picks the speed in order: the debug target, then plain acceleration where no piece is found,
// then the speed the piece requires. Apart from the return value it also writes the speed and its
// limit to the stats handler.
float VehicleAutopilotState::AccelerationOnOwnTrack() const {
    const VehicleContext* context = CurrentVehicleContext();
    const VehicleComponent* car = context->Vehicle();
    VehicleSimulationController* simulation = context->GetVehicleSimulationController();
    VehicleStatsHandler* stats = context->GetVehicleStatsHandler();
    // A change of zero leaves the engine acceleration untouched.
    if (car == nullptr || stats == nullptr) return 0.0f;
    const VehicleSimulationData& data = simulation->GetVehicleSimulationData();
    const float velocity = data.m_CurrentVelocity;
    const float engine = data.m_EngineAcceleration;
    if (m_DebugUseTargetSpeed) {
        stats->UpdateSimulatorStats(m_DebugTargetSpeed, std::numeric_limits<float>::max());
        // The step scales with the target: the default of 2 gives a push of 4 either way.
        return TowardTarget(velocity, engine, m_DebugTargetSpeed, 2.0f * m_DebugTargetSpeed);
    }
    const std::vector<TrackPieceComponent*> pieces = PiecesUnder(car->transform()->position());
    // There is no target speed here, so the push is always forward: a maximum acceleration of 8
    // gives 2 on each update.
    if (pieces.empty()) return AUTO_PILOT_ACCELERATION_PER_FRAME_FACTOR * stats->GetMaxAcceleration();
    const RaceConfigurationManager* race = RacingServices::Get<RaceConfigurationManager>();
    const JumpTrackPieceData* jump = race != nullptr ? race->GetJumpTrackPieceData(pieces) : nullptr;
    const eRequiredSpeed required = jump != nullptr ? jump->GetRequiredSpeed() : eRequiredSpeed::NORMAL_TRACKS;
    const auto& speeds = JumpTrackPieceData::SPEED_REQUIREMENT_TO_SPEED_MAP();
    const auto found = speeds.find(required);
    // A requirement without an entry in the map falls back to the car's own top speed.
    const float speed = found != speeds.end() ? found->second : stats->GetMaxVelocity();
    // The limit doubles as the step, so jumps are approached with a far stronger push: a speed of
    // 3 gives 30 on a jump and 3 on plain track.
    const float limit = jump != nullptr ? 10.0f * speed : speed;
    stats->UpdateSimulatorStats(speed, limit);
    return TowardTarget(velocity, engine, speed, limit);
}

void VehicleAutopilotState::CancelState() {
    VehicleState::CancelState();
    Leave();
}

void VehicleAutopilotState::EndState() {
    VehicleState::EndState();
    Leave();
}

// Shared by cancelling and ending. The callback is dropped as well, because BoostTimer() lets
// outside code set one that should not outlive the run.
void VehicleAutopilotState::Leave() {
    m_BoostTimer.Stop();
    m_BoostTimer.OnDone = nullptr;
    m_ActiveMarkers.reset();
}

// Drops the callback and the markers itself, so it does not depend on CancelState or EndState
// having run before.
void VehicleAutopilotState::CleanUp() {
    VehicleState::CleanUp();
    m_BoostTimer.OnDone = nullptr;
    m_ActiveMarkers.reset();
}

}  // namespace Tamsel::Racing
