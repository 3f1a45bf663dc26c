/*
 * Enters the vehicle classes into the engine's type registry, each with its direct base and a text
 * name. RegisterVehicleTypes is the way in: it lets only its first call through, has the grid and
 * track types registered, installs the camera target maker and then runs the four groups. Within a
 * group, a base registered here comes before the classes derived from it, and new entries should
 * keep to that. Two classes also register animated properties, each after its own type is known.
 */
#include "game/vehicles/VehicleTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/tracks/TrackTypes.h"
#include "game/grid/GridTypes.h"
#include "game/vehicles/BaseObstacleTrigger.h"
#include "game/vehicles/BaseVehicleSimulationHandler.h"
#include "game/vehicles/CustomVehicleAnimationComponent.h"
#include "game/vehicles/EndlessBoostStatsModifier.h"
#include "game/vehicles/OilSlickTrigger.h"
#include "game/vehicles/PickupProperties.h"
#include "game/vehicles/SignalParticleHandler.h"
#include "game/vehicles/SimulationProperties.h"
#include "game/vehicles/SlipStreamHandler.h"
#include "game/vehicles/SpeedBoostCarVFX.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/TrackBasedVehicleSimulationHandler.h"
#include "game/vehicles/TrajectoryAdjustmentParameters.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleBodyControllers.h"
#include "game/vehicles/VehicleCameraAnchors.h"
#include "game/vehicles/VehicleCameraTarget.h"
#include "game/vehicles/VehicleCollisionHandler.h"
#include "game/vehicles/VehicleCollisionProperties.h"
#include "game/vehicles/VehicleCollisionReactionStates.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleCrashState.h"
#include "game/vehicles/VehicleCrushedState.h"
#include "game/vehicles/VehicleDirectionArrow.h"
#include "game/vehicles/VehicleDragState.h"
#include "game/vehicles/VehicleEndDriftBoostState.h"
#include "game/vehicles/VehicleEndlessBoostState.h"
#include "game/vehicles/VehicleJammedState.h"
#include "game/vehicles/VehicleLODMapper.h"
#include "game/vehicles/VehicleLowPolyMeshesHandler.h"
#include "game/vehicles/VehicleMTSquashedCollisionState.h"
#include "game/vehicles/VehicleMagnetController.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehicleNormalRacingState.h"
#include "game/vehicles/VehicleOilSlickController.h"
#include "game/vehicles/VehicleParticleSystemHandler.h"
#include "game/vehicles/VehiclePickupEdgeVisual.h"
#include "game/vehicles/VehiclePickupHandler.h"
#include "game/vehicles/VehicleShieldController.h"
#include "game/vehicles/VehicleSimulationHandlerDebugger.h"
#include "game/vehicles/VehicleSpecialStatusState.h"
#include "game/vehicles/VehicleSpeedBoostState.h"
#include "game/vehicles/VehicleSpikeJammedState.h"
#include "game/vehicles/VehicleState.h"
#include "game/vehicles/VehicleStopState.h"
#include "game/vehicles/VehicleStuntController.h"
#include "game/vehicles/VehicleTempInvincibleState.h"
#include "game/vehicles/VehicleTimerStopState.h"
#include "game/vehicles/VehicleTrickBoostState.h"
#include "game/vehicles/VehicleVisual.h"
#include "game/vehicles/VehicleVisualElementsAccessor.h"
#include "game/vehicles/VehicleWarpToVortexAnimator.h"
#include "game/vehicles/VehicleWrongWayState.h"

namespace Tamsel::Racing {

namespace {

using Engine::TypeRegistry;

/// The hub, its visual, the visual's named parts and the controllers that move them, and the car's effects.
void RegisterHubAndVisualTypes() {
    // The first template argument is the class, the second its direct base, and the text its
    // registered name. Here the text is Tamsel.Racing followed by the class name, but nothing ties
    // the two together, so renaming a class leaves the text unchanged.
    TypeRegistry::Register<VehicleComponent, Engine::Behaviour>("Tamsel.Racing.VehicleComponent");
    TypeRegistry::Register<VehicleSimulationHandlerDebugger, Engine::Behaviour>(
        "Tamsel.Racing.VehicleSimulationHandlerDebugger");
    // Its base AssetVisual is not registered in this group, and neither are LODMapper,
    // ParticleEffect and GridObjectComponent, the bases of other entries below.
    TypeRegistry::Register<VehicleVisual, AssetVisual>("Tamsel.Racing.VehicleVisual");
    TypeRegistry::Register<VehicleLODMapper, Grids::Component::LODMapper>("Tamsel.Racing.VehicleLODMapper");
    // A car visual's named parts and the controllers that move them.
    TypeRegistry::Register<VehicleVisualElementsAccessor, Engine::Behaviour>(
        "Tamsel.Racing.VehicleVisualElementsAccessor");
    // The one entry here that carries NoFactory: it serves as a base for the controllers below and
    // is not meant to be created by name.
    TypeRegistry::Register<BaseVehicleVisualController, Engine::Behaviour>("Tamsel.Racing.BaseVehicleVisualController",
                                                                           Engine::eTypeFlags::NoFactory);
    TypeRegistry::Register<VehicleAnimationController, BaseVehicleVisualController>(
        "Tamsel.Racing.VehicleAnimationController");
    TypeRegistry::Register<VehicleWheelsController, BaseVehicleVisualController>(
        "Tamsel.Racing.VehicleWheelsController");
    TypeRegistry::Register<VehicleDriftController, BaseVehicleVisualController>("Tamsel.Racing.VehicleDriftController");
    TypeRegistry::Register<VehicleStuntController, BaseVehicleVisualController>("Tamsel.Racing.VehicleStuntController");
    TypeRegistry::Register<VehicleWheelieController, BaseVehicleVisualController>(
        "Tamsel.Racing.VehicleWheelieController");
    TypeRegistry::Register<VehiclePickupEdgeVisual, BaseVehicleVisualController>(
        "Tamsel.Racing.VehiclePickupEdgeVisual");
    // Hangs directly under Behaviour, as does VehicleLowPolyMeshesHandler, so neither counts as a
    // BaseVehicleVisualController even though they stand among those controllers.
    TypeRegistry::Register<VehicleInvincibleFXController, Engine::Behaviour>(
        "Tamsel.Racing.VehicleInvincibleFXController");
    TypeRegistry::Register<VehicleLowPolyMeshesHandler, Engine::Behaviour>("Tamsel.Racing.VehicleLowPolyMeshesHandler");
    TypeRegistry::Register<VehicleWarpToVortexAnimator, BaseVehicleVisualController>(
        "Tamsel.Racing.VehicleWarpToVortexAnimator");
    // Comes after the class's own entry, so the type is already known when its animated properties
    // are added.
    VehicleWarpToVortexAnimator::RegisterAnimatedProperties();
    // A base that is also an ordinary entry: unlike BaseVehicleVisualController it has no
    // NoFactory flag. The skin and speed variants below derive from it and so must follow it.
    TypeRegistry::Register<VFXTypeToParticleSystems, Engine::Behaviour>("Tamsel.Racing.VFXTypeToParticleSystems");
    TypeRegistry::Register<SkinDependentVFXTypeToParticleSystems, VFXTypeToParticleSystems>(
        "Tamsel.Racing.SkinDependentVFXTypeToParticleSystems");
    TypeRegistry::Register<SpeedAffectedVFXTypeToParticleSystems, VFXTypeToParticleSystems>(
        "Tamsel.Racing.SpeedAffectedVFXTypeToParticleSystems");
    TypeRegistry::Register<VehicleParticleEffect, ParticleEffect>("Tamsel.Racing.VehicleParticleEffect");
    TypeRegistry::Register<SignalParticleHandler, Engine::Behaviour>("Tamsel.Racing.SignalParticleHandler");
    TypeRegistry::Register<CustomVehicleAnimationComponent, GridObjectComponent>(
        "Tamsel.Racing.CustomVehicleAnimationComponent");
    TypeRegistry::Register<VehicleDirectionArrow, Engine::Behaviour>("Tamsel.Racing.VehicleDirectionArrow");
    TypeRegistry::Register<VehicleCameraAnchors, Engine::Behaviour>("Tamsel.Racing.VehicleCameraAnchors");
}

/// The track follower, the driving controller, the simulation handlers and the driving's tuning assets.
void RegisterDrivingTypes() {
    // Builds on the track library's vehicle base, as VehicleController below builds on that
    // library's Player. This is why RegisterVehicleTypes has the track types registered before
    // this group.
    TypeRegistry::Register<TRVehicleBase, Gameplay::Tracks::Vehicle::VehicleBase>("Tamsel.Racing.TRVehicleBase");
    // The entries based on DataAsset are assets rather than behaviours; they stand between the
    // driving classes without depending on them.
    TypeRegistry::Register<SimulationProperties, Engine::DataAsset>("Tamsel.Racing.SimulationProperties");
    TypeRegistry::Register<TrajectoryAdjustmentParameters, Engine::DataAsset>(
        "Tamsel.Racing.TrajectoryAdjustmentParameters");
    TypeRegistry::Register<VehicleManagerSettings, Engine::DataAsset>("Tamsel.Racing.VehicleManagerSettings");
    // Has to come before EndlessBoostStatsModifier, which names it as its base and so is a
    // DataAsset only through it.
    TypeRegistry::Register<StatsModifiers, Engine::DataAsset>("Tamsel.Racing.StatsModifiers");
    TypeRegistry::Register<EndlessBoostStatsModifier, StatsModifiers>("Tamsel.Racing.EndlessBoostStatsModifier");
    TypeRegistry::Register<VehicleController, Gameplay::Tracks::Vehicle::Player>("Tamsel.Racing.VehicleController");
    // The track and crash handlers are siblings under this base, so neither can stand in for the
    // other where one of them is asked for by type.
    TypeRegistry::Register<BaseVehicleSimulationHandler, Engine::Behaviour>(
        "Tamsel.Racing.BaseVehicleSimulationHandler");
    TypeRegistry::Register<TrackBasedVehicleSimulationHandler, BaseVehicleSimulationHandler>(
        "Tamsel.Racing.TrackBasedVehicleSimulationHandler");
    TypeRegistry::Register<CrashVehicleSimulationHandler, BaseVehicleSimulationHandler>(
        "Tamsel.Racing.CrashVehicleSimulationHandler");
    TypeRegistry::Register<VehicleCollisionProperties, Engine::DataAsset>("Tamsel.Racing.VehicleCollisionProperties");
    TypeRegistry::Register<PickupProperties, Engine::DataAsset>("Tamsel.Racing.PickupProperties");
    TypeRegistry::Register<VehicleCollisionHandler, Engine::Behaviour>("Tamsel.Racing.VehicleCollisionHandler");
}

/// The boosts, the pick-ups and their power-ups, the slipstream and the obstacles.
void RegisterBoostAndPickupTypes() {
    TypeRegistry::Register<SpeedBoostController, Engine::Behaviour>("Tamsel.Racing.SpeedBoostController");
    TypeRegistry::Register<SpeedBoostCarVFX, Engine::Behaviour>("Tamsel.Racing.SpeedBoostCarVFX");
    // Needs only SpeedBoostController's own entry, two lines up; the SpeedBoostCarVFX entry
    // between them plays no part in it.
    SpeedBoostController::RegisterAnimatedProperties();
    TypeRegistry::Register<VehiclePickupHandler, Engine::Behaviour>("Tamsel.Racing.VehiclePickupHandler");
    // Shared base of the oil slick, shield and magnet controllers. OilSlickTrigger further down is
    // not one of them: it is a plain Behaviour.
    TypeRegistry::Register<PickupPowerUpController, Engine::Behaviour>("Tamsel.Racing.PickupPowerUpController");
    TypeRegistry::Register<VehicleOilSlickController, PickupPowerUpController>(
        "Tamsel.Racing.VehicleOilSlickController");
    TypeRegistry::Register<VehicleShieldController, PickupPowerUpController>("Tamsel.Racing.VehicleShieldController");
    TypeRegistry::Register<VehicleMagnetController, PickupPowerUpController>("Tamsel.Racing.VehicleMagnetController");
    TypeRegistry::Register<OilSlickTrigger, Engine::Behaviour>("Tamsel.Racing.OilSlickTrigger");
    TypeRegistry::Register<SlipStreamHandler, Engine::Behaviour>("Tamsel.Racing.SlipStreamHandler");
    // The boost pad and static obstacle triggers derive from this one, so it is entered first.
    // OilSlickTrigger stands outside this family too.
    TypeRegistry::Register<BaseObstacleTrigger, Engine::Behaviour>("Tamsel.Racing.BaseObstacleTrigger");
    TypeRegistry::Register<BoostPadObstacleTrigger, BaseObstacleTrigger>("Tamsel.Racing.BoostPadObstacleTrigger");
    TypeRegistry::Register<StaticObstacleTrigger, BaseObstacleTrigger>("Tamsel.Racing.StaticObstacleTrigger");
}

/// The car's states, which its state set names.
void RegisterStateTypes() {
    // Root of the car's states: each entry after it in this group leads back to it, directly or
    // through other states, and by it to MachineState.
    TypeRegistry::Register<VehicleState, MachineState>("Tamsel.Racing.VehicleState");
    // Base of several states below, among them the wrong way, speed boost, spin out and wobble
    // states. A car in one of those still counts as being in a normal racing state when asked by
    // base type.
    TypeRegistry::Register<VehicleNormalRacingState, VehicleState>("Tamsel.Racing.VehicleNormalRacingState");
    TypeRegistry::Register<VehicleDragState, VehicleState>("Tamsel.Racing.VehicleDragState");
    TypeRegistry::Register<VehicleWrongWayState, VehicleNormalRacingState>("Tamsel.Racing.VehicleWrongWayState");
    TypeRegistry::Register<VehicleSpeedBoostState, VehicleNormalRacingState>("Tamsel.Racing.VehicleSpeedBoostState");
    TypeRegistry::Register<VehicleTrickBoostState, VehicleSpeedBoostState>("Tamsel.Racing.VehicleTrickBoostState");
    // The longest chain in the group: end drift boost, trick boost, speed boost, normal racing,
    // vehicle state. A change to the trick boost's behaviour therefore reaches this state as well,
    // unless it overrides it.
    TypeRegistry::Register<VehicleEndDriftBoostState, VehicleTrickBoostState>(
        "Tamsel.Racing.VehicleEndDriftBoostState");
    TypeRegistry::Register<VehicleEndlessBoostState, VehicleSpeedBoostState>("Tamsel.Racing.VehicleEndlessBoostState");
    // Derives from the speed boost and not from the special status states, so it counts as a boost
    // by type.
    TypeRegistry::Register<VehicleTempInvincibleState, VehicleSpeedBoostState>(
        "Tamsel.Racing.VehicleTempInvincibleState");
    TypeRegistry::Register<VehicleStopState, VehicleState>("Tamsel.Racing.VehicleStopState");
    TypeRegistry::Register<VehicleTimerStopState, VehicleStopState>("Tamsel.Racing.VehicleTimerStopState");
    TypeRegistry::Register<VehicleCrashState, VehicleState>("Tamsel.Racing.VehicleCrashState");
    // Jammed and crushed states branch off here and do not pass through VehicleNormalRacingState,
    // so a test for that base is false for them.
    TypeRegistry::Register<VehicleSpecialStatusState, VehicleState>("Tamsel.Racing.VehicleSpecialStatusState");
    TypeRegistry::Register<VehicleJammedState, VehicleSpecialStatusState>("Tamsel.Racing.VehicleJammedState");
    TypeRegistry::Register<VehicleSpikeJammedState, VehicleJammedState>("Tamsel.Racing.VehicleSpikeJammedState");
    TypeRegistry::Register<VehicleCrushedState, VehicleSpecialStatusState>("Tamsel.Racing.VehicleCrushedState");
    // Follows the crushed state it extends, which in turn follows the special status state; moving
    // it up would put it before its base.
    TypeRegistry::Register<VehicleMTSquashedCollisionState, VehicleCrushedState>(
        "Tamsel.Racing.VehicleMTSquashedCollisionState");
    // This and the out of bounds state hang directly under VehicleState, while the spin out and
    // wobble states below extend normal racing.
    TypeRegistry::Register<VehicleBoostCollisionState, VehicleState>("Tamsel.Racing.VehicleBoostCollisionState");
    TypeRegistry::Register<VehicleOutofBoundsCollisionState, VehicleState>(
        "Tamsel.Racing.VehicleOutofBoundsCollisionState");
    TypeRegistry::Register<VehicleSpinOutState, VehicleNormalRacingState>("Tamsel.Racing.VehicleSpinOutState");
    TypeRegistry::Register<VehicleWobbleState, VehicleNormalRacingState>("Tamsel.Racing.VehicleWobbleState");
}

}  // namespace

// Can be called from several places in any order; the calls after the first have no effect.
void RegisterVehicleTypes() {
    // The function's own address is the key, so each registration function is tracked separately.
    // With two callers, the first runs the whole body and the second returns here before touching
    // the registry.
    if (!Engine::FirstRegistration(&RegisterVehicleTypes)) return;  // reached from every library above
    // The libraries beneath come first, so that bases taken from them are in place before the
    // vehicle classes that name them.
    RegisterGridTypes();
    Gameplay::Tracks::RegisterTrackTypes();
    // Hands over a pointer to the function and does not call it, so no camera target is made at
    // this point.
    SetRacingCameraTargetMaker(&VehicleCameraTarget::Make);
    // No group takes a base from another of the four, so their order among themselves is free as
    // far as bases go. A new class derived across groups would change that and must come after its
    // base.
    RegisterHubAndVisualTypes();
    RegisterDrivingTypes();
    RegisterBoostAndPickupTypes();
    RegisterStateTypes();
}

}  // namespace Tamsel::Racing
