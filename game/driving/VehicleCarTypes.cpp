/*
 * Enters the car's sound players, colliders, simulation handler and driving states in the type
 * registry, each under a text name and with its base type. One function does it all: it passes a
 * once-only guard, lets the track and sound types register, then adds its own. It keeps no state
 * besides what the guard and the registry hold.
 */
#include "game/driving/VehicleCarTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/audio/players/SoundPlayerTypes.h"
#include "game/driving/CarSFXPlayer.h"
#include "game/driving/OffGroundVehicleSimulationHandler.h"
#include "game/driving/RaceSceneSFXPlayer.h"
#include "game/driving/RampObstacleTrigger.h"
#include "game/driving/VehicleAutopilotState.h"
#include "game/driving/VehicleCountdownState.h"
#include "game/driving/VehiclePhysicsSimulationState.h"
#include "game/driving/VehicleQuakeController.h"
#include "game/driving/VehicleRaceStartBoostState.h"
#include "game/driving/VehicleRespawnState.h"
#include "game/driving/VehicleToVehicleCollider.h"
#include "game/driving/VehicleWarpToVortexState.h"
#include "game/tracks/GameTrackTypes.h"
#include "game/vehicles/VehicleStopState.h"

namespace Tamsel::Racing {

void RegisterVehicleCarTypes() {
    // The function's own address identifies it to the guard, so a second call returns before it
    // registers anything twice.
    if (!Engine::FirstRegistration(&RegisterVehicleCarTypes)) return;  // reached from every library above
    // The types this list builds on go first; keep both calls ahead of the entries below.
    RegisterGameTrackTypes();
    RegisterSoundPlayerTypes();
    // The car's engine sound and the scene's player over every car's.
    Engine::TypeRegistry::Register<Audio::CarSFXPlayer, Engine::Behaviour>("Tamsel.Racing.Audio.CarSFXPlayer");
    // The string is written out by hand, namespace included, so renaming the C++ class does not
    // change the registered name.
    Engine::TypeRegistry::Register<Audio::RaceSceneSFXPlayer, Engine::Behaviour>(
        "Tamsel.Racing.Audio.RaceSceneSFXPlayer");
    // The second template argument is the base under which the type is entered; it has to follow
    // the class declaration if that base changes.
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
    // This state and the next two name VehiclePhysicsSimulationState as their base, which is why
    // that one is entered just before them.
    Engine::TypeRegistry::Register<VehicleKnockOutState, VehiclePhysicsSimulationState>(
        "Tamsel.Racing.VehicleKnockOutState");
    Engine::TypeRegistry::Register<VehicleAirbornState, VehiclePhysicsSimulationState>(
        "Tamsel.Racing.VehicleAirbornState");
    Engine::TypeRegistry::Register<VehicleAirBoostState, VehiclePhysicsSimulationState>(
        "Tamsel.Racing.VehicleAirBoostState");
    Engine::TypeRegistry::Register<VehicleRespawnState, VehicleState>("Tamsel.Racing.VehicleRespawnState");
    Engine::TypeRegistry::Register<VehicleCountdownState, VehicleState>("Tamsel.Racing.VehicleCountdownState");
    // Entered under the speed boost state, not directly under VehicleState like its neighbours.
    Engine::TypeRegistry::Register<VehicleRaceStartBoostState, VehicleSpeedBoostState>(
        "Tamsel.Racing.VehicleRaceStartBoostState");
    // The puzzle respawn is a separate entry beside VehicleRespawnState and has VehicleState as
    // its base, not the other respawn.
    Engine::TypeRegistry::Register<PuzzleVehicleRespawnState, VehicleState>("Tamsel.Racing.PuzzleVehicleRespawnState");
    // The state's id is a constructor argument, so one entry serves whichever autopilot id an
    // object is given.
    Engine::TypeRegistry::Register<VehicleAutopilotState, VehicleState>("Tamsel.Racing.VehicleAutopilotState");
    Engine::TypeRegistry::Register<VehicleWarpToVortexState, VehicleStopState>(
        "Tamsel.Racing.VehicleWarpToVortexState");
}

}  // namespace Tamsel::Racing
