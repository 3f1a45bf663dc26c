#include "game/framework/GameFrameworkTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/meta/ui/TUITypes.h"
#include "game/framework/animation/AnimationStateTypes.h"
#include "game/framework/animation/TransformAnimatorTypes.h"
#include "game/framework/definitions/DefinitionTypes.h"
#include "game/framework/effects/EffectTypes.h"
#include "game/framework/input/SwipeTypes.h"
#include "game/framework/math/StackableHelper.h"
#include "game/framework/rendering/ColourRampingUtilities.h"
#include "game/framework/rendering/MaterialSwapHandler.h"
#include "game/framework/screenfit/ScreenFitTypes.h"
#include "game/framework/services/SerializedRacingServiceList.h"
#include "game/framework/stage/GameContextProperties.h"
#include "game/framework/stage/GameScene.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/GameSceneTransition.h"
#include "game/framework/states/FlowMachineContext.h"
#include "game/framework/states/FlowMachineContextViewComponent.h"
#include "game/framework/states/FlowMachineState.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/MachineState.h"
#include "game/framework/states/TimedMachineState.h"
#include "game/framework/text/GameTextTypes.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/framework/ui/EliteWidgetTypes.h"

namespace Tamsel::Racing {

void RegisterGameFrameworkTypes() {
    if (!Engine::FirstRegistration(&RegisterGameFrameworkTypes)) return;  // reached from every library above
    // The packages below: the screen flow (over the content services, the
    // core framework and the engine), its animation layers with it.
    Tamsel::Flow::RegisterFlowUiTypes();
    // The styled UI package (its module's settings are among the framework's).
    Tamsel::UI::RegisterTUITypes();

    using Engine::TypeRegistry;
    TypeRegistry::Register<MachineContext, Engine::Behaviour>("Tamsel.Racing.MachineContext");
    TypeRegistry::Register<MachineState, Engine::Behaviour>("Tamsel.Racing.MachineState");
    TypeRegistry::Register<FlowMachineContext, MachineContext>("Tamsel.Racing.FlowMachineContext");
    TypeRegistry::Register<FlowMachineState, MachineState>("Tamsel.Racing.FlowMachineState");
    TypeRegistry::Register<FlowMachineContextViewComponent, Flow::ViewComponent>(
        "Tamsel.Racing.FlowMachineContextViewComponent");
    TypeRegistry::Register<TimedMachineState, MachineState>("Tamsel.TimedMachineState");
    TypeRegistry::Register<Utilities::StackableHelper, Engine::Behaviour>("Tamsel.Racing.Utilities.StackableHelper");
    TypeRegistry::Register<SerializedRacingService, Engine::Behaviour>("Tamsel.Racing.SerializedRacingService");
    TypeRegistry::Register<SerializedRacingServiceList, Engine::Behaviour>("Tamsel.Racing.SerializedRacingServiceList");
    TypeRegistry::Register<GameSceneContext, MachineContext>("Tamsel.Racing.GameSceneContext");
    TypeRegistry::Register<GameSceneContextWrapperService, SerializedRacingService>(
        "Tamsel.Racing.GameSceneContextWrapperService");

    TypeRegistry::Register<GameContextProperties, Engine::DataAsset>("Tamsel.Racing.GameContextProperties");

    // The playable-scene marker and the base of the scene transitions.
    TypeRegistry::Register<GameScene, Engine::Behaviour>("Tamsel.Racing.GameScene");
    TypeRegistry::Register<GameSceneTransition, Engine::Behaviour>("Tamsel.Racing.GameSceneTransition",
                                                                   Engine::eTypeFlags::NoFactory);
    // The app-wide day clock and the material swap.
    TypeRegistry::Register<ValidatedTimeService, SerializedRacingService>("Tamsel.Racing.ValidatedTimeService");
    TypeRegistry::Register<MaterialSwapHandler, Engine::Behaviour>("Tamsel.Racing.MaterialSwapHandler");

    // The reward and car definitions and what they carry.
    RegisterDefinitionTypes();
    // World-space panels, transform animators and particle utilities.
    RegisterTransformAnimatorTypes();
    KOVA::Animation::RegisterAnimationStateTypes();
    // Swipes.
    RegisterSwipeTypes();
    // Sprite, material and screen effects, and the sprite channel of sequences.
    RegisterEffectTypes();
    // The game's buttons, panel, touch pad and hold canceller.
    RegisterEliteWidgetTypes();
    // The colour-ramp shaders, by name.
    ColourRamping::ColourRampingUtilities::RegisterShaders();
    // The game's localised text components.
    RegisterGameTextTypes();
    // The screen-fit components.
    RegisterScreenFitTypes();
}

}  // namespace Tamsel::Racing
