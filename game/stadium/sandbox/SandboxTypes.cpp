/*
 * Fills the engine's type registry with the sandbox's classes, so that a type name in a scene
 * document can lead to a class. RegisterSandboxTypes is the entry point: behind a run-once guard
 * it registers the game audio types, the shared bases and the world object core, then calls the
 * character, animation, behaviour and clip track groups in turn. The character group goes on to
 * the collision and state group, which ends with the presentation types. Groups build on bases
 * registered earlier, so the calls are ordered to have those bases in place.
 */
#include "game/stadium/sandbox/SandboxTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/audio/GameAudioTypes.h"
#include "game/stadium/sandbox/SandboxServicesHandler.h"
#include "game/stadium/sandbox/assets/AssetVisual.h"
#include "game/stadium/sandbox/assets/BaseAssetAnchor.h"
#include "game/stadium/sandbox/assets/GenericAssetAnchor.h"
#include "game/stadium/sandbox/behaviours/BoostPadBehaviour.h"
#include "game/stadium/sandbox/behaviours/CameraShakeBehaviour.h"
#include "game/stadium/sandbox/behaviours/ChangeMaterialShaderPropertyBehaviour.h"
#include "game/stadium/sandbox/behaviours/ChangeParentBehaviour.h"
#include "game/stadium/sandbox/behaviours/CharacterAnimationBehaviour.h"
#include "game/stadium/sandbox/behaviours/CharacterMoveToBehaviour.h"
#include "game/stadium/sandbox/behaviours/EndStateBehaviour.h"
#include "game/stadium/sandbox/behaviours/FollowTransformBehaviour.h"
#include "game/stadium/sandbox/behaviours/FollowTransformController.h"
#include "game/stadium/sandbox/behaviours/ModifyCurrentCharacterBehaviour.h"
#include "game/stadium/sandbox/behaviours/NavigateToBehaviour.h"
#include "game/stadium/sandbox/behaviours/OtherWorldObjectStateBehaviour.h"
#include "game/stadium/sandbox/behaviours/SetActiveBehaviour.h"
#include "game/stadium/sandbox/behaviours/SurfaceBehaviour.h"
#include "game/stadium/sandbox/behaviours/TimerBehaviour.h"
#include "game/stadium/sandbox/behaviours/TriggerCounterBehaviour.h"
#include "game/stadium/sandbox/behaviours/TriggerCounterController.h"
#include "game/stadium/sandbox/behaviours/VehicleJumpPadBehaviour.h"
#include "game/stadium/sandbox/behaviours/WorldObjectTimelineBehaviour.h"
#include "game/stadium/sandbox/behaviours/WorldObjectTriggerBehaviour.h"
#include "game/stadium/sandbox/cameras/BaseCameraService.h"
#include "game/stadium/sandbox/cameras/CameraDownScaler.h"
#include "game/stadium/sandbox/cameras/CameraZone.h"
#include "game/stadium/sandbox/cameras/FramerigLensOffset.h"
#include "game/stadium/sandbox/cameras/SandboxCameraService.h"
#include "game/stadium/sandbox/cameras/VirtualCameraHandler.h"
#include "game/stadium/sandbox/characters/CarStatusController.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterBehaviourHandler.h"
#include "game/stadium/sandbox/characters/CharacterContext.h"
#include "game/stadium/sandbox/characters/CharacterDefinition.h"
#include "game/stadium/sandbox/characters/CharacterLineOfSightController.h"
#include "game/stadium/sandbox/characters/CharacterPresentationTypes.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"
#include "game/stadium/sandbox/characters/CharacterState.h"
#include "game/stadium/sandbox/characters/CharacterTouchHandler.h"
#include "game/stadium/sandbox/characters/FacingTargetController.h"
#include "game/stadium/sandbox/characters/LocalTransformController.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/characters/StatsModifiers.h"
#include "game/stadium/sandbox/characters/VehicleSFXController.h"
#include "game/stadium/sandbox/characters/WheelsController.h"
#include "game/stadium/sandbox/characters/states/CharacterBoostState.h"
#include "game/stadium/sandbox/characters/states/CharacterDeactivatedState.h"
#include "game/stadium/sandbox/characters/states/CharacterIdleState.h"
#include "game/stadium/sandbox/characters/states/CharacterMoveByOtherState.h"
#include "game/stadium/sandbox/characters/states/CharacterMoveToTargetState.h"
#include "game/stadium/sandbox/characters/states/CharacterMovingState.h"
#include "game/stadium/sandbox/characters/states/CharacterNotMovableState.h"
#include "game/stadium/sandbox/collisions/CollisionController.h"
#include "game/stadium/sandbox/collisions/WorldObjectCastReceiver.h"
#include "game/stadium/sandbox/collisions/WorldObjectCollisionHandler.h"
#include "game/stadium/sandbox/collisions/WorldObjectZoneDetectionReceiver.h"
#include "game/stadium/sandbox/collisions/ZoneDetectionCasterController.h"
#include "game/stadium/sandbox/collisions/ZoneDetectionReceiver.h"
#include "game/stadium/sandbox/culling/CullingGroupHandler.h"
#include "game/stadium/sandbox/culling/TamselLODGroup.h"
#include "game/stadium/sandbox/culling/TamselLODLimits.h"
#include "game/stadium/sandbox/presentation/BounceFXTweener.h"
#include "game/stadium/sandbox/presentation/CommentScript.h"
#include "game/stadium/sandbox/presentation/SelectableStoreAspectRatioTransform.h"
#include "game/stadium/sandbox/services/SandboxTestSceneRunner.h"
#include "game/stadium/sandbox/services/SandboxTestService.h"
#include "game/stadium/sandbox/services/SerializedService.h"
#include "game/stadium/sandbox/services/ServicesHandler.h"
#include "game/stadium/sandbox/states/BaseContext.h"
#include "game/stadium/sandbox/states/KOVAState.h"
#include "game/stadium/sandbox/states/MachineContext.h"
#include "game/stadium/sandbox/states/MachineState.h"
#include "game/stadium/sandbox/timelines/CharacterClips.h"
#include "game/stadium/sandbox/touches/AuxiliaryTouchable.h"
#include "game/stadium/sandbox/touches/BaseTouchHandler.h"
#include "game/stadium/sandbox/touches/TouchNavigationService.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectCullingGroup.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectTouchReceiver.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectTouchableBehavior.h"

namespace KOVA {

void RegisterSandboxTypes() {
    // The function's own address is the key of the guard. A second call returns here, before the
    // audio types and the groups below, so this path registers nothing twice.
    if (!Engine::FirstRegistration(&RegisterSandboxTypes)) return;
    Tamsel::Racing::RegisterGameAudioTypes();  // the camera service's listener handler, and the game framework

    using Engine::TypeRegistry;
    // Each call pairs a class with its base and the name scene documents use for it. The name is a
    // plain string, not derived from the class, so renaming the class in code leaves it unchanged,
    // while editing the string cuts off documents that still hold the old name. SerializedService
    // leads because services in this block and in the character group build on it.
    TypeRegistry::Register<Services::SerializedService, Engine::Behaviour>("KOVA.Services.SerializedService");
    TypeRegistry::Register<Services::ServicesHandler, Engine::Behaviour>("KOVA.Services.ServicesHandler");
    // The name has no Services part, since this class sits in KOVA itself while its base sits in
    // KOVA::Services.
    TypeRegistry::Register<SandboxServicesHandler, Services::ServicesHandler>("KOVA.SandboxServicesHandler");
    TypeRegistry::Register<Services::SandboxTestService, Services::SerializedService>(
        "KOVA.Services.SandboxTestService");
    TypeRegistry::Register<Services::SandboxTestSceneRunner, Engine::Behaviour>("KOVA.Services.SandboxTestSceneRunner");
    TypeRegistry::Register<BaseCameraService, Services::SerializedService>("KOVA.BaseCameraService");
    TypeRegistry::Register<SandboxCameraService, BaseCameraService>("KOVA.SandboxCameraService");
    TypeRegistry::Register<VirtualCameraHandler, Engine::Behaviour>("KOVA.VirtualCameraHandler");
    TypeRegistry::Register<CameraDownScaler, Engine::Behaviour>("KOVA.CameraDownScaler");
    TypeRegistry::Register<Zones::CameraZone, Engine::Behaviour>("KOVA.Zones.CameraZone");
    TypeRegistry::Register<Zones::PriorityCameraZone, Zones::CameraZone>("KOVA.Zones.PriorityCameraZone");
    // The lens offset is the one class in this function registered under the engine's rig
    // extension instead of a behaviour, a data asset or a sandbox base.
    TypeRegistry::Register<Utilities::FramerigLensOffset, Engine::Rig::RigExtension>(
        "KOVA.Utilities.FramerigLensOffset");

    // The state machine comes in two chains: KOVAState to MachineState, and BaseContext to
    // MachineContext. They precede the world objects and the characters, whose states and contexts
    // derive from them. For example, CharacterIdleState leads through CharacterState, MachineState
    // and KOVAState to Engine::Behaviour.
    TypeRegistry::Register<StateMachine::KOVAState, Engine::Behaviour>("KOVA.StateMachine.KOVAState");
    TypeRegistry::Register<StateMachine::MachineState, StateMachine::KOVAState>("KOVA.StateMachine.MachineState");
    TypeRegistry::Register<StateMachine::BaseContext, Engine::Behaviour>("KOVA.StateMachine.BaseContext");
    TypeRegistry::Register<StateMachine::MachineContext, StateMachine::BaseContext>("KOVA.StateMachine.MachineContext");

    TypeRegistry::Register<AssetVisual, Engine::Behaviour>("KOVA.AssetVisual");
    TypeRegistry::Register<BaseAssetAnchor, Engine::Behaviour>("KOVA.BaseAssetAnchor");
    TypeRegistry::Register<GenericAssetAnchor, BaseAssetAnchor>("KOVA.GenericAssetAnchor");

    // A data asset among behaviours: the limits are registered under Engine::DataAsset, as are the
    // character definition and the stats modifiers later.
    TypeRegistry::Register<Culling::TamselLODLimits, Engine::DataAsset>("KOVA.Culling.TamselLODLimits");
    TypeRegistry::Register<Culling::TamselLODGroup, Engine::Behaviour>("KOVA.Culling.TamselLODGroup");
    // This handler and the BaseTouchHandler below serve as bases later: WorldObjectCullingGroup
    // builds on the first, WorldObjectTouchReceiver and CharacterTouchHandler on the second.
    // Moving either below the world object block would put a derived class ahead of its base.
    TypeRegistry::Register<Culling::CullingGroupHandler, Engine::Behaviour>("KOVA.Culling.CullingGroupHandler");
    TypeRegistry::Register<Touches::BaseTouchHandler, Engine::Behaviour>("KOVA.Touches.BaseTouchHandler");
    TypeRegistry::Register<Touches::AuxiliaryTouchable, Engine::Behaviour>("KOVA.Touches.AuxiliaryTouchable");
    TypeRegistry::Register<Services::TouchNavigationService, Services::SerializedService>(
        "KOVA.Services.TouchNavigationService");

    using namespace WorldObjects;
    TypeRegistry::Register<WorldObject, Engine::Behaviour>("KOVA.WorldObjects.WorldObject");
    TypeRegistry::Register<WorldObjectContext, StateMachine::MachineContext>("KOVA.WorldObjects.WorldObjectContext");
    TypeRegistry::Register<WorldObjectState, StateMachine::MachineState>("KOVA.WorldObjects.WorldObjectState");
    // BoostPadBehaviour, most of the behaviour group and several stadium props are registered
    // under this base, so it goes in before the groups at the end of the function run.
    TypeRegistry::Register<WorldObjectBehavior, Engine::Behaviour>("KOVA.WorldObjects.WorldObjectBehavior");
    TypeRegistry::Register<WorldObjectTouchableBehavior, WorldObjectBehavior>(
        "KOVA.WorldObjects.WorldObjectTouchableBehavior");
    // Controllers have their own base beside the behaviours. WorldObjectCollisionHandler,
    // ZoneDetectionReceiver, TriggerCounterController and FollowTransformController are registered
    // under it by the groups called further down.
    TypeRegistry::Register<WorldObjectBaseController, Engine::Behaviour>("KOVA.WorldObjects.WorldObjectBaseController");
    TypeRegistry::Register<WorldObjectService, Services::SerializedService>("KOVA.WorldObjects.WorldObjectService");
    TypeRegistry::Register<WorldObjectCullingGroup, Culling::CullingGroupHandler>(
        "KOVA.WorldObjects.WorldObjectCullingGroup");
    TypeRegistry::Register<WorldObjectTouchReceiver, Touches::BaseTouchHandler>(
        "KOVA.WorldObjects.WorldObjectTouchReceiver");

    TypeRegistry::Register<UI::BounceFXTweener, Engine::Behaviour>("KOVA.UI.BounceFXTweener");
    TypeRegistry::Register<Utilities::SelectableStoreAspectRatioTransform, Engine::Behaviour>(
        "KOVA.Utilities.SelectableStoreAspectRatioTransform");
    TypeRegistry::Register<Utilities::CommentScript, Engine::Behaviour>("KOVA.Utilities.CommentScript");

    // The groups wait until the shared bases are in. The character group uses SerializedService,
    // MachineContext, MachineState and BaseTouchHandler, and it also runs the collision group,
    // which uses the world object bases from just above.
    RegisterCharacterTypes();
    // Runs ahead of the behaviour group, whose CharacterMoveToBehaviour is built on
    // MoveToBehaviour, one of the move behaviours.
    RegisterWorldObjectAnimationTypes();
    RegisterWorldObjectBehaviourTypes();
    Timelines::RegisterCharacterClipTracks();
}

// Has no guard of its own and relies on RegisterSandboxTypes, both for running once and for the
// machine, touch and service bases. Called directly, it would repeat its Register calls each time.
void RegisterCharacterTypes() {
    using Engine::TypeRegistry;
    using namespace Characters;
    TypeRegistry::Register<CharacterDefinition, Engine::DataAsset>("KOVA.Characters.CharacterDefinition");
    TypeRegistry::Register<StatsModifiers, Engine::DataAsset>("KOVA.Characters.StatsModifiers");
    TypeRegistry::Register<Character, Engine::Behaviour>("KOVA.Characters.Character");
    TypeRegistry::Register<SpawnableCharacter, Character>("KOVA.Characters.SpawnableCharacter");
    TypeRegistry::Register<CharacterContext, StateMachine::MachineContext>("KOVA.Characters.CharacterContext");
    TypeRegistry::Register<CharacterState, StateMachine::MachineState>("KOVA.Characters.CharacterState");
    TypeRegistry::Register<CharacterTouchHandler, Touches::BaseTouchHandler>("KOVA.Characters.CharacterTouchHandler");
    TypeRegistry::Register<CharacterBehaviourHandler, Engine::Behaviour>("KOVA.Characters.CharacterBehaviourHandler");
    // Shared base of the controllers below and of four more in the next group:
    // CollisionController, ZoneDetectionCasterController, CarStatusController and
    // VehicleSFXController. A controller added to either group after this line has its base in
    // place.
    TypeRegistry::Register<BaseCharacterController, Engine::Behaviour>("KOVA.Characters.BaseCharacterController");
    TypeRegistry::Register<NavigationController, BaseCharacterController>("KOVA.Characters.NavigationController");
    TypeRegistry::Register<CharacterSpeedController, BaseCharacterController>(
        "KOVA.Characters.CharacterSpeedController");
    TypeRegistry::Register<LocalTransformController, BaseCharacterController>(
        "KOVA.Characters.LocalTransformController");
    TypeRegistry::Register<WheelsController, BaseCharacterController>("KOVA.Characters.WheelsController");
    TypeRegistry::Register<FacingTargetController, BaseCharacterController>("KOVA.Characters.FacingTargetController");
    TypeRegistry::Register<CharacterLineOfSightController, BaseCharacterController>(
        "KOVA.Characters.CharacterLineOfSightController");
    TypeRegistry::Register<CharacterService, Services::SerializedService>("KOVA.Characters.CharacterService");
    // Called last because the controllers and states it registers build on BaseCharacterController
    // and CharacterState from this function.
    RegisterCollisionAndStateTypes();
}

// Covers two families, which is why both namespaces are opened: character controllers and states,
// and the world objects' receivers. It has no guard and counts on RegisterCharacterTypes for the
// character bases and on RegisterSandboxTypes for the world object ones, so both sets have to be
// registered before it runs.
void RegisterCollisionAndStateTypes() {
    using Engine::TypeRegistry;
    using namespace Characters;
    using namespace WorldObjects;
    TypeRegistry::Register<CollisionController, BaseCharacterController>("KOVA.Characters.CollisionController");
    TypeRegistry::Register<ZoneDetectionCasterController, BaseCharacterController>(
        "KOVA.Characters.ZoneDetectionCasterController");
    TypeRegistry::Register<CarStatusController, BaseCharacterController>("KOVA.Characters.CarStatusController");
    TypeRegistry::Register<VehicleSFXController, BaseCharacterController>("KOVA.Characters.VehicleSFXController");
    // The cast receiver stands on Engine::Behaviour, while the collision handler and the zone
    // receiver are world object controllers. WorldObjectZoneDetectionReceiver leads through
    // ZoneDetectionReceiver and WorldObjectBaseController to Engine::Behaviour, so it follows its
    // direct base here.
    TypeRegistry::Register<WorldObjectCastReceiver, Engine::Behaviour>("KOVA.WorldObjects.WorldObjectCastReceiver");
    TypeRegistry::Register<WorldObjectCollisionHandler, WorldObjectBaseController>(
        "KOVA.WorldObjects.WorldObjectCollisionHandler");
    TypeRegistry::Register<ZoneDetectionReceiver, WorldObjectBaseController>("KOVA.WorldObjects.ZoneDetectionReceiver");
    TypeRegistry::Register<WorldObjectZoneDetectionReceiver, ZoneDetectionReceiver>(
        "KOVA.WorldObjects.WorldObjectZoneDetectionReceiver");
    // The boost pad is a world object behaviour but is registered here, not in
    // RegisterWorldObjectBehaviourTypes with the others, so check both lists before adding a
    // behaviour.
    TypeRegistry::Register<BoostPadBehaviour, WorldObjectBehavior>("KOVA.WorldObjects.BoostPadBehaviour");
    // The seven states from here on share CharacterState as their base; a new one needs its own
    // line before a scene document can name it.
    TypeRegistry::Register<CharacterIdleState, CharacterState>("KOVA.Characters.CharacterIdleState");
    TypeRegistry::Register<CharacterMovingState, CharacterState>("KOVA.Characters.CharacterMovingState");
    TypeRegistry::Register<CharacterMoveToTargetState, CharacterState>("KOVA.Characters.CharacterMoveToTargetState");
    TypeRegistry::Register<CharacterMoveByOtherState, CharacterState>("KOVA.Characters.CharacterMoveByOtherState");
    TypeRegistry::Register<CharacterBoostState, CharacterState>("KOVA.Characters.CharacterBoostState");
    TypeRegistry::Register<CharacterNotMovableState, CharacterState>("KOVA.Characters.CharacterNotMovableState");
    TypeRegistry::Register<CharacterDeactivatedState, CharacterState>("KOVA.Characters.CharacterDeactivatedState");
    RegisterCharacterPresentationTypes();
}

// Called after the world object bases, the character types and the animation types. Like the
// character groups it has no guard, so a direct call would register its classes again.
void RegisterWorldObjectBehaviourTypes() {
    using Engine::TypeRegistry;
    using namespace WorldObjects;
    TypeRegistry::Register<WorldObjectTriggerBehaviour, WorldObjectBehavior>(
        "KOVA.WorldObjects.WorldObjectTriggerBehaviour");
    TypeRegistry::Register<TriggerCounterBehaviour, WorldObjectBehavior>("KOVA.WorldObjects.TriggerCounterBehaviour");
    // Trigger counting and transform following each come as a behaviour and a controller: two
    // separate classes with similar names, registered under different bases.
    TypeRegistry::Register<TriggerCounterController, WorldObjectBaseController>(
        "KOVA.WorldObjects.TriggerCounterController");
    TypeRegistry::Register<TimerBehaviour, WorldObjectBehavior>("KOVA.WorldObjects.TimerBehaviour");
    TypeRegistry::Register<OtherWorldObjectStateBehaviour, WorldObjectBehavior>(
        "KOVA.WorldObjects.OtherWorldObjectStateBehaviour");
    TypeRegistry::Register<EndStateBehaviour, WorldObjectBehavior>("KOVA.WorldObjects.EndStateBehaviour");
    TypeRegistry::Register<SetActiveBehaviour, WorldObjectBehavior>("KOVA.WorldObjects.SetActiveBehaviour");
    TypeRegistry::Register<CameraShakeBehaviour, WorldObjectBehavior>("KOVA.WorldObjects.CameraShakeBehaviour");
    // Built on the touchable behaviour and not on the plain one. VehicleJumpPadBehaviour extends
    // it in turn, which gives the chain VehicleJumpPadBehaviour, NavigateToBehaviour,
    // WorldObjectTouchableBehavior, WorldObjectBehavior, Engine::Behaviour, so this line stays
    // above the jump pad's.
    TypeRegistry::Register<NavigateToBehaviour, WorldObjectTouchableBehavior>("KOVA.WorldObjects.NavigateToBehaviour");
    TypeRegistry::Register<ModifyCurrentCharacterBehaviour, WorldObjectBehavior>(
        "KOVA.WorldObjects.ModifyCurrentCharacterBehaviour");
    TypeRegistry::Register<FollowTransformController, WorldObjectBaseController>(
        "KOVA.WorldObjects.FollowTransformController");
    TypeRegistry::Register<FollowTransformBehaviour, WorldObjectBehavior>("KOVA.WorldObjects.FollowTransformBehaviour");
    TypeRegistry::Register<ChangeParentBehaviour, WorldObjectBehavior>("KOVA.WorldObjects.ChangeParentBehaviour");
    TypeRegistry::Register<CharacterAnimationBehaviour, WorldObjectBehavior>(
        "KOVA.WorldObjects.CharacterAnimationBehaviour");
    // The one class here from RXN, both in code and in its registered name. The full qualification
    // is needed, since a bare WorldObjects inside KOVA means KOVA::WorldObjects.
    TypeRegistry::Register<RXN::WorldObjects::CharacterMoveToBehaviour, MoveToBehaviour>(
        "RXN.WorldObjects.CharacterMoveToBehaviour");
    TypeRegistry::Register<VehicleJumpPadBehaviour, NavigateToBehaviour>("KOVA.WorldObjects.VehicleJumpPadBehaviour");
    TypeRegistry::Register<SurfaceBehaviour, WorldObjectBehavior>("KOVA.WorldObjects.SurfaceBehaviour");
    TypeRegistry::Register<ChangeMaterialShaderPropertyBehaviour, WorldObjectBehavior>(
        "KOVA.WorldObjects.ChangeMaterialShaderPropertyBehaviour");
    TypeRegistry::Register<WorldObjectTimelineBehaviour, WorldObjectBehavior>(
        "KOVA.WorldObjects.WorldObjectTimelineBehaviour");
}

}  // namespace KOVA
