#include "game/framework/GameFrameworkTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "game/framework/animation/TransformAnimatorTypes.h"
#include "game/framework/input/SwipeTypes.h"
#include "game/framework/math/StackableHelper.h"
#include "game/framework/services/SerializedRacingServiceList.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/SceneViewTypes.h"
#include "game/framework/stage/StageTypes.h"
#include "game/framework/initialization/StartupTypes.h"
#include "game/framework/status/StatusTypes.h"
#include "game/framework/states/FlowMachineContext.h"
#include "game/framework/states/FlowMachineContextViewComponent.h"
#include "game/framework/states/FlowMachineState.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/MachineState.h"
#include "game/framework/states/TimedMachineState.h"
#include "game/racing/RacingModeContext.h"

namespace Tamsel::Racing {

void RegisterGameFrameworkTypes() {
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
    TypeRegistry::Register<RacingModeContext, GameSceneContext>("Tamsel.Racing.RacingModeContext");

    // The stage and its services, the playable scenes' views, the game's
    // status and definitions, and its start-up step.
    RegisterStageTypes();
    RegisterSceneViewTypes();
    RegisterStatusTypes();
    RegisterStartupTypes();
    // World-space panels, transform animators and particle utilities.
    RegisterTransformAnimatorTypes();
    // Swipes.
    RegisterSwipeTypes();
}

}  // namespace Tamsel::Racing
