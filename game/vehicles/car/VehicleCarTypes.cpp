/*
 * Registers the car's colliders, controllers, flight handler and states with the type registry,
 * each under a fixed string name and together with the base type it is registered for. A guard
 * lets the body run once, and the game track types are registered before the types listed here.
 */
#include "game/vehicles/car/VehicleCarTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/tracks/GameTrackTypes.h"
#include "game/vehicles/VehicleStopState.h"
#include "game/vehicles/car/OffGroundVehicleSimulationHandler.h"
#include "game/vehicles/car/RampObstacleTrigger.h"
#include "game/vehicles/car/VehicleAutopilotState.h"
#include "game/vehicles/car/VehicleCountdownState.h"
#include "game/vehicles/car/VehiclePhysicsSimulationState.h"
#include "game/vehicles/car/VehicleQuakeController.h"
#include "game/vehicles/car/VehicleRaceStartBoostState.h"
#include "game/vehicles/car/VehicleRespawnState.h"
#include "game/vehicles/car/VehicleToVehicleCollider.h"
#include "game/vehicles/car/VehicleWarpToVortexState.h"

namespace Tamsel::Racing {

void RegisterVehicleCarTypes() {
    // The function's own address serves as the key, so repeated calls return here before
    // registering anything twice.
    if (!Engine::FirstRegistration(&RegisterVehicleCarTypes)) return;  // reached from every library above
    RegisterGameTrackTypes();
    // The string is written out separately from the C++ type, so renaming a class does not change
    // its registered name; the two have to be kept in step by hand.
    Engine::TypeRegistry::Register<VehicleToVehicleCollider, CollisionCastReceiver>(
        "Tamsel.Racing.VehicleToVehicleCollider");
    Engine::TypeRegistry::Register<VehicleQuakeController, PickupPowerUpController>(
        "Tamsel.Racing.VehicleQuakeController");
    Engine::TypeRegistry::Register<RampObstacleTrigger, BaseObstacleTrigger>("Tamsel.Racing.RampObstacleTrigger");
    Engine::TypeRegistry::Register<OffGroundVehicleSimulationHandler, BaseVehicleSimulationHandler>(
        "Tamsel.Racing.OffGroundVehicleSimulationHandler");
    // The car's states that stand on the road and the flight.
    Engine::TypeRegistry::Register<VehiclePhysicsSimulationState, VehicleState>(
        "Tamsel.Racing.VehiclePhysicsSimulationState");
    // This state and the two after it are registered with the physics simulation state above as
    // their base, not with VehicleState directly.
    Engine::TypeRegistry::Register<VehicleKnockOutState, VehiclePhysicsSimulationState>(
        "Tamsel.Racing.VehicleKnockOutState");
    Engine::TypeRegistry::Register<VehicleAirbornState, VehiclePhysicsSimulationState>(
        "Tamsel.Racing.VehicleAirbornState");
    Engine::TypeRegistry::Register<VehicleAirBoostState, VehiclePhysicsSimulationState>(
        "Tamsel.Racing.VehicleAirBoostState");
    Engine::TypeRegistry::Register<VehicleRespawnState, VehicleState>("Tamsel.Racing.VehicleRespawnState");
    Engine::TypeRegistry::Register<VehicleCountdownState, VehicleState>("Tamsel.Racing.VehicleCountdownState");
    // The base here is the speed boost state, so this type is registered as a kind of boost.
    Engine::TypeRegistry::Register<VehicleRaceStartBoostState, VehicleSpeedBoostState>(
        "Tamsel.Racing.VehicleRaceStartBoostState");
    Engine::TypeRegistry::Register<PuzzleVehicleRespawnState, VehicleState>("Tamsel.Racing.PuzzleVehicleRespawnState");
    Engine::TypeRegistry::Register<VehicleAutopilotState, VehicleState>("Tamsel.Racing.VehicleAutopilotState");
    // Registered as a stop state, which is why VehicleStopState.h is included above.
    Engine::TypeRegistry::Register<VehicleWarpToVortexState, VehicleStopState>(
        "Tamsel.Racing.VehicleWarpToVortexState");
}

}  // namespace Tamsel::Racing
