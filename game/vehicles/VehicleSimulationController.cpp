/*
 * Holds the driving state of one car and passes each simulation step to the handler of the current
 * mode: track-based, off-ground or crash. After the handler has moved the car, the same step lets
 * an unrenewed engine acceleration run out, adds to the distance traveled and tells the step
 * listeners. SetHandlers belongs before Initialize, which hands this controller to the handlers
 * and starts the track-based one; CleanUp returns to the NONE mode so that Initialize can run
 * again. Most tuning comes from the shared simulation properties, with fixed fallbacks when there
 * are none.
 */
#include "game/vehicles/VehicleSimulationController.h"
#include "game/vehicles/VehicleSimulationHandlerDebugger.h"

#include <cmath>

#include "engine/Transform.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameContextProperties.h"
#include "game/framework/vehicles/VehicleStats.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/vehicles/BaseVehicleSimulationHandler.h"
#include "game/vehicles/SimulationProperties.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/TrackBasedVehicleSimulationHandler.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleStatsHandler.h"

namespace Tamsel::Racing {

namespace {

constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();
// Stands for no known position. NaN compares unequal even to itself, so it has to be tested with
// IsNaN and not with ==.
const Engine::Vector3 kInvalidPosition{kUnknown, kUnknown, kUnknown};

bool IsNaN(Engine::Vector3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

}  // namespace

VehicleSimulationController::VehicleSimulationController() = default;

VehicleSimulationController::~VehicleSimulationController() = default;

// Just stores the handlers. Initialize is what initializes them, and the current handler changes
// only with the next change of mode.
void VehicleSimulationController::SetHandlers(TrackBasedVehicleSimulationHandler* trackBased,
                                              BaseVehicleSimulationHandler* offGround,
                                              CrashVehicleSimulationHandler* crash) {
    m_TrackBasedSimulationHandler = trackBased;
    m_OffGroundSimulationHandler = offGround;
    m_CrashVehicleSimulationHandler = crash;
}

void VehicleSimulationController::SetSimulationProperties(std::shared_ptr<SimulationProperties> properties) {
    // The old properties must lose their listener before the pointer is replaced. Before
    // Initialize there is nothing to move, because Initialize subscribes by itself; adding a
    // listener here as well would make two.
    if (m_SimulationProperties && m_HasInit) m_SimulationProperties->OnSimulationUpdated().RemoveTarget(this);
    m_SimulationProperties = std::move(properties);
    if (m_SimulationProperties && m_HasInit)
        m_SimulationProperties->OnSimulationUpdated().Add({this, [this] { InitializeSimulationProperties(); }});
    // Also replaces a friction set earlier through SetTrackFriction with the new properties'
    // value.
    InitializeSimulationProperties();
}

// Accepts a null car: the pointers then stay null and the methods that read them use their
// fallbacks.
void VehicleSimulationController::Initialize(VehicleComponent* vehicleComponent) {
    m_VehicleComponent = vehicleComponent;
    m_VehicleController = vehicleComponent != nullptr ? vehicleComponent->GetVehicleController() : nullptr;
    m_Vehicle = vehicleComponent != nullptr ? vehicleComponent->VehicleBase() : nullptr;
    m_VehicleStatsHandler = vehicleComponent != nullptr ? &vehicleComponent->GetVehicleStatsHandler() : nullptr;
    m_PowerUpBehavioursHandler = std::make_unique<PowerUpSimulationBehavioursHandler>(vehicleComponent);
    if (vehicleComponent != nullptr && m_Debugger.get() == nullptr)
        m_Debugger = vehicleComponent->gameObject()->GetComponent<VehicleSimulationHandlerDebugger>();
    m_HasInit = true;
    if (m_SimulationProperties)
        m_SimulationProperties->OnSimulationUpdated().Add({this, [this] { InitializeSimulationProperties(); }});
    m_DistanceTraveled = 0.0f;
    InitializeSimulationProperties();
    ResetVehicleParameters();
    if (auto* handler = m_TrackBasedSimulationHandler.get()) handler->Initialize(this, m_Vehicle);
    if (auto* handler = m_OffGroundSimulationHandler.get()) handler->Initialize(this, m_Vehicle);
    if (auto* handler = m_CrashVehicleSimulationHandler.get()) handler->Initialize(this, m_Vehicle);
    m_StopEngineAccelerationTimer.SetIsHandlingPauseManager(true);
    // Runs when no engine acceleration has renewed the timer for the whole delay; the engine then
    // stops pushing.
    m_StopEngineAccelerationTimer.OnDone = [this] { m_VehicleSimulationData.m_EngineAcceleration = 0.0f; };
    // Has to follow the handlers' Initialize calls, because it starts the track-based handler at
    // once. It also records the car's position as the start for the distance, so m_Vehicle must be
    // set by now.
    ChangeSimulationMode(eSimulationMode::TRACK_BASED);
    if (const GridHandler* grid = RacingServices::Get<GridHandler>()) {
        const float tile = grid->TileSize();
        // A tile size of zero or less is ignored and the previous m_TileSize stays.
        if (tile > 0.0f) m_TileSize = tile;
    }
    if (vehicleComponent != nullptr)
        if (const GridObject* owner = vehicleComponent->OwnerGridObject())
            m_GameContextSimulationProperties = owner->CurrentGameContextProperties();
}

void VehicleSimulationController::CleanUp() {
    m_VehicleStatsHandler = nullptr;
    m_VehicleComponent = nullptr;
    m_VehicleController = nullptr;
    m_Vehicle = nullptr;
    if (m_SimulationProperties) m_SimulationProperties->OnSimulationUpdated().RemoveTarget(this);
    if (m_PowerUpBehavioursHandler) m_PowerUpBehavioursHandler->CleanUp();
    // From here on UpdateSimulationController counts steps and tells its listeners, but simulates
    // nothing.
    m_HasInit = false;
    m_StopEngineAccelerationTimer.OnDone = nullptr;
    m_StopEngineAccelerationTimer.Stop();
    if (auto* handler = m_TrackBasedSimulationHandler.get()) handler->CleanUp();
    if (auto* handler = m_OffGroundSimulationHandler.get()) handler->CleanUp();
    m_OnSimulationAttachToTrack.Clear();
    m_OnSimulationHitGround.Clear();
    ResetVehicleParameters();
    m_GameContextSimulationProperties.reset();
    m_CurrentSimulationHandler = nullptr;
    // Without the return to NONE, the next Initialize would ask for the mode already set, and
    // ChangeSimulationMode would return without starting a handler.
    m_CurrentSimulationMode = eSimulationMode::NONE;
}

void VehicleSimulationController::InitializeSimulationProperties() {
    // The fallback of 2 is the same as in IsTerrainSlippery, so a car without properties doesn't
    // count as being on slippery ground.
    m_CurrentTrackFriction = m_SimulationProperties ? m_SimulationProperties->TrackFriction() : 2.0f;
}

// Prefers the vehicle base's transform, then the component's; with neither it returns the NaN
// position, which stops the distance from being added up.
Engine::Vector3 VehicleSimulationController::VehiclePosition() const {
    if (m_Vehicle != nullptr) return m_Vehicle->transform()->position();
    if (m_VehicleComponent != nullptr) return m_VehicleComponent->transform()->position();
    return kInvalidPosition;
}

void VehicleSimulationController::UpdateSimulationController(float deltaTime) {
    // Steps are counted, and listeners told, even before Initialize and after CleanUp.
    ++m_SimulationSteps;
    if (!m_HasInit) {
        m_OnSimulationStep.Invoke(deltaTime);
        return;
    }
    // The handler goes first, so an acceleration it sets in this step is seen by the check below
    // and the listeners get the finished state.
    if (m_CurrentSimulationHandler != nullptr) m_CurrentSimulationHandler->UpdateSimulation(deltaTime);
    if (m_IsEngineAccelerationChangedThisFrame) {
        const float delay = m_VehicleStatsHandler != nullptr && m_VehicleStatsHandler->VehicleStats() != nullptr
                                ? m_VehicleStatsHandler->VehicleStats()->EngineStopAccelerationDelay()
                                : 0.35f;
        // Each step with a change restarts the delay, so it runs out only after a pause in the
        // changes. With a delay of 0.35 and steps of 0.02 the acceleration drops to zero after
        // about 18 steps, the first of them this one.
        m_StopEngineAccelerationTimer.Start(delay);
        m_IsEngineAccelerationChangedThisFrame = false;
    }
    m_StopEngineAccelerationTimer.UpdateTimer(deltaTime);
    // Adds the straight line between two steps: from (0, 0, 0) to (3, 0, 4) adds 5. Driving back
    // adds as well, so this is path length and not progress.
    if (m_IsTrackingDistanceTraveled && !IsNaN(m_PreviousPosition)) {
        const Engine::Vector3 position = VehiclePosition();
        m_DistanceTraveled += Engine::Vector3::Distance(m_PreviousPosition, position);
        m_PreviousPosition = position;
    }
    m_OnSimulationStep.Invoke(deltaTime);
}

// Null means either the NONE mode or a handler that isn't there; callers have to check.
BaseVehicleSimulationHandler* VehicleSimulationController::GetSimulationHandler(eSimulationMode mode) const {
    switch (mode) {
        case eSimulationMode::TRACK_BASED:
            return m_TrackBasedSimulationHandler.get();
        case eSimulationMode::SIMULATION:
            return m_OffGroundSimulationHandler.get();
        case eSimulationMode::CRASH:
            return m_CrashVehicleSimulationHandler.get();
        case eSimulationMode::NONE:
            break;
    }
    return nullptr;
}

void VehicleSimulationController::ChangeSimulationMode(eSimulationMode newSimulationMode) {
    // Asking for the current mode doesn't restart it; StartSimulation does that.
    if (newSimulationMode == m_CurrentSimulationMode) return;
    // The mode changes before the old handler ends, so code called from EndSimulation already
    // reads the new mode, while m_CurrentSimulationHandler is still the old handler.
    m_CurrentSimulationMode = newSimulationMode;
    BaseVehicleSimulationHandler* next = GetSimulationHandler(newSimulationMode);
    // When two modes share one handler it isn't ended, just started again.
    if (m_CurrentSimulationHandler != nullptr && m_CurrentSimulationHandler != next)
        m_CurrentSimulationHandler->EndSimulation();
    m_CurrentSimulationHandler = next;
    ++m_SimulationStarts;
    if (next != nullptr) next->StartSimulation();
    const bool tracking =
        newSimulationMode == eSimulationMode::TRACK_BASED || newSimulationMode == eSimulationMode::SIMULATION;
    // Crash and NONE pause the distance without clearing it. A car that crashes at 120 and is
    // thrown 15 further resumes at 120, because tracking restarts from where it is then.
    SetTrackingDistanceTraveled(tracking, false);
}

// Starts the current handler again without ending it first, and counts as another start.
void VehicleSimulationController::StartSimulation() {
    ++m_SimulationStarts;
    if (m_CurrentSimulationHandler != nullptr) m_CurrentSimulationHandler->StartSimulation();
}

// Limits the size and keeps the sign: with a maximum of 40, 55 becomes 40, -55 becomes -40 and 12
// stays. The maximum's own sign doesn't matter.
float VehicleSimulationController::BoundedAcceleration(float value) const {
    float v = value;
    const float bound = std::fabs(m_MaxAcceleration);
    if (std::fabs(v) > bound) v = std::copysign(bound, v);
    return v;
}

// With true, the acceleration holds until something changes it, and a running timeout is
// cancelled. With false, the next update starts the timeout; the timer isn't started here, so
// several changes in one step start it once.
void VehicleSimulationController::OnEngineAccelerationChanged(bool stopEngineTimer) {
    if (stopEngineTimer) {
        m_IsEngineAccelerationChangedThisFrame = false;
        m_StopEngineAccelerationTimer.Stop();
    } else {
        m_IsEngineAccelerationChangedThisFrame = true;
    }
}

void VehicleSimulationController::SetEngineAcceleration(float newEngineAcceleration, bool stopEngineTimer) {
    // The debug switch makes the value negative whatever its sign: 5 and -5 both become -5.
    const float value = m_DebugEngineAccelerateNegative ? -std::fabs(newEngineAcceleration) : newEngineAcceleration;
    m_VehicleSimulationData.m_EngineAcceleration = BoundedAcceleration(value);
    OnEngineAccelerationChanged(stopEngineTimer);
}

void VehicleSimulationController::ChangeEngineAcceleration(float accelerationChange, bool stopEngineTimer) {
    const float change = m_DebugEngineAccelerateNegative ? -std::fabs(accelerationChange) : accelerationChange;
    m_VehicleSimulationData.m_EngineAcceleration =
        BoundedAcceleration(m_VehicleSimulationData.m_EngineAcceleration + change);
    OnEngineAccelerationChanged(stopEngineTimer);
}

void VehicleSimulationController::SetTrackFriction(float newTrackFriction) {
    // A negative value asks for the properties' friction back, while zero is a real friction. NaN
    // needs its own test because NaN < 0 is false.
    if (newTrackFriction < 0.0f || std::isnan(newTrackFriction))
        InitializeSimulationProperties();
    else
        m_CurrentTrackFriction = newTrackFriction;
}

bool VehicleSimulationController::IsTerrainSlippery() const {
    const float shared = m_SimulationProperties ? m_SimulationProperties->TrackFriction() : 2.0f;
    return m_CurrentTrackFriction > 0.0f && m_CurrentTrackFriction < shared;
}

void VehicleSimulationController::SetTrackingDistanceTraveled(bool isTracking, bool resetDistance) {
    m_IsTrackingDistanceTraveled = isTracking;
    if (resetDistance) m_DistanceTraveled = 0.0f;
    // Tracking starts at the present position, so movement made while it was off isn't added. When
    // it stops, the NaN position keeps an old start point from being used later.
    m_PreviousPosition = isTracking ? VehiclePosition() : kInvalidPosition;
}

float VehicleSimulationController::MaxTrackSlopeAcceleration() const {
    return m_SimulationProperties ? m_SimulationProperties->MaxTrackSlopeAcceleration() : 1.0f;
}

float VehicleSimulationController::MaxSlopeAccelerationNormalBasedMultiplier() const {
    return m_SimulationProperties ? m_SimulationProperties->MaxSlopeAccelerationNormalBasedMultiplier() : 2.0f;
}

float VehicleSimulationController::EngineDeceleration() const {
    return m_SimulationProperties ? m_SimulationProperties->EngineDeceleration() : 30.0f;
}

float VehicleSimulationController::GravityAcceleration() const {
    return m_SimulationProperties ? m_SimulationProperties->AirGravity() : DEFAULT_GRAVITY_ACCELERATION;
}

float VehicleSimulationController::DeltaTimeMultiplier() const {
    return m_GameContextSimulationProperties ? m_GameContextSimulationProperties->DeltaTimeMultiplier()
                                             : m_DefaultDeltaTimeMultiplier;
}

// Needs both the context's properties and the car's stats, since the stats adjust the context's
// count; if either is missing the answer is 1.
int VehicleSimulationController::MaxBounceCount() const {
    const Vehicles::VehicleStats* stats =
        m_VehicleStatsHandler != nullptr ? m_VehicleStatsHandler->VehicleStats() : nullptr;
    if (!m_GameContextSimulationProperties || stats == nullptr) return 1;
    return stats->GetAdjustedMaxBounceCount(m_GameContextSimulationProperties->MaxBounceCount());
}

// Works out the next change of the car's engine acceleration without applying it. With friction 2
// and a multiplier of 3 the floor is 6: an engine at 4 gets 6 at once. From the floor up the
// change is a share of what is left to the maximum: with 40 and a division of 5, an engine at 10
// gets 6 and one at 30 gets 2. Above the maximum it turns negative.
float VehicleSimulationController::GetNextAccelerationChange(const VehicleComponent* vehicleComponent) {
    if (vehicleComponent == nullptr) return 0.0f;
    const VehicleSimulationController& simulation = vehicleComponent->GetVehicleSimulationController();
    const VehicleStatsHandler& stats = vehicleComponent->GetVehicleStatsHandler();
    const Vehicles::VehicleStats* vehicleStats = stats.VehicleStats();
    const float frictionMultiplier = vehicleStats != nullptr ? vehicleStats->MinAccelerationFrictionMultiplier() : 3.0f;
    const float division = vehicleStats != nullptr ? vehicleStats->AppliedAccelerationDivisionFactor() : 5.0f;
    const float floor = simulation.TrackFriction() * frictionMultiplier;
    const float engine = simulation.GetVehicleSimulationData().m_EngineAcceleration;
    if (engine < floor) return floor;
    return (stats.GetMaxAcceleration() - engine) / division;
}

}  // namespace Tamsel::Racing
