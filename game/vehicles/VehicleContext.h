// The car's state machine: its state ids and the context that switches them.
// Stand-in: the car's states themselves (their updates, interruptions and retriggers).
// It enters every state asked for at once and records the requests, the
// extensions of timed states and the drag-ended notices; holding a car, it
// tells the game event bus of each switch. The scene's VehicleManager lends
// one from its pool to each car it registers; the car takes it at its
// initialisation and gives it back at its clean-up.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"

namespace Tamsel::Racing {

class GridObject;
class VehicleComponent;

/// The car's state ids, in their declaration order; a state switch names one by its text.
// clang-format off
#define RACING_VEHICLE_STATE_ID(X)                                                                                    \
    X(AUTOPILOT, 0)                                                                                                   \
    X(TRACK_SPECIFIC_AUTOPILOT, 1)                                                                                    \
    X(NORMAL_RACING, 2) X(PHYSICS_SIMULATION, 3) X(AIRBORN, 4) X(CRASH, 5) X(DRAG, 6) X(RESPAWN, 7) X(SPEED_BOOST, 8) \
        X(TRICK_BOOST, 9) X(END_DRIFT_BOOST, 10) X(AIR_BOOST, 11) X(KNOCK_OUT, 12) X(STOP, 13) X(STOP_WITH_TIMER, 14) \
            X(JAMMED, 15) X(SPIKE_JAMMED, 16) X(CRUSHED, 17) X(WARP_TO_VORTEX, 18) X(WRONG_WAY, 19) X(COUNTDOWN, 20)  \
                X(INTRO, 21) X(RACE_START_BOOST, 22) X(BOOST_COLLISION, 23) X(MT_CRUSHED_COLLISION, 24)               \
                    X(OUT_OF_BOUNDS_COLLISION, 25) X(SPIN_OUT, 26) X(ZIPPER_BOOST, 27) X(QUAKE_COLLISION, 28)         \
                        X(ROCKET_BOOST, 29) X(ROCKET_AIR_BOOST, 30) X(COLLISION_SPIN_OUT, 31) X(COLLISION_WOBBLE, 32) \
                            X(ENDLESS_BOOST, 33) X(TEMP_INVINCIBLE, 34) X(ENDLESS_NORMAL_RACING, 35)
// clang-format on
ENGINE_ENUM(eVehicleStateID, int, RACING_VEHICLE_STATE_ID)

/// True for the states in which the car flies off the track under physics.
bool IsPhysicsSimulation(std::string_view stateID);

/// The car's state machine: the states asked for, in order.
class VehicleContext {
public:
    /// The car takes the context: it holds the car's parts from now on.
    void Initialize(VehicleComponent* vehicleComponent);
    /// The car gives the context back: parts, states and mode forgotten.
    void CleanUp();
    /// The context holds a car's parts.
    bool IsInUse() const;
    VehicleComponent* Vehicle() const;

    /// Asks for a state; the stand-in enters it at once and, when it holds a car, tells the bus.
    void SetState(eVehicleStateID state);
    /// The state the car is in; none before the first switch.
    std::optional<eVehicleStateID> CurrentState() const { return m_CurrentState; }
    /// Lengthens the current timed state (crushed, timed stop) instead of restarting it.
    void ExtendState() { ++m_StateExtensions; }
    /// The current state is airborne, knocked out or an air boost.
    bool InAirState() const;

    /// The mode's default state, then a switch to it.
    void ChangeToBuilderMode() { ChangeDefaultState(eVehicleStateID::NORMAL_RACING); }
    void ChangeToRacingMode() { ChangeDefaultState(eVehicleStateID::NORMAL_RACING); }
    void ChangeToEndlessRunnerMode() { ChangeDefaultState(eVehicleStateID::ENDLESS_NORMAL_RACING); }
    eVehicleStateID DefaultVehicleState() const { return m_DefaultVehicleState; }
    void SetDefaultVehicleState(eVehicleStateID state) { m_DefaultVehicleState = state; }
    /// A dragged track piece was released (off-ground states recompute their flight).
    void ProcessGridObjectDragEnded(GridObject* /*gridObject*/) { ++m_DragEndedNotices; }

    // --- What tests read: the states asked for, in order, the extensions and
    // the drag-ended notices.
    const std::vector<eVehicleStateID>& RequestedStates() const { return m_RequestedStates; }
    int StateExtensions() const { return m_StateExtensions; }
    int DragEndedNotices() const { return m_DragEndedNotices; }

private:
    void ChangeDefaultState(eVehicleStateID state) {
        m_DefaultVehicleState = state;
        SetState(state);
    }

    Engine::Ref<VehicleComponent> m_VehicleComponent;
    std::vector<eVehicleStateID> m_RequestedStates;
    std::optional<eVehicleStateID> m_CurrentState;
    eVehicleStateID m_DefaultVehicleState = eVehicleStateID::NORMAL_RACING;
    int m_StateExtensions = 0;
    int m_DragEndedNotices = 0;
};

}  // namespace Tamsel::Racing
