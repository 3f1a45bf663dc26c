#include "game/framework/GameFrameworkTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/TypeRegistry.h"
#include "game/framework/math/StackableHelper.h"
#include "game/framework/states/FlowMachineContext.h"
#include "game/framework/states/FlowMachineState.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/MachineState.h"
#include "game/framework/states/TimedMachineState.h"

namespace Tamsel::Racing {

void RegisterGameFrameworkTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Register<MachineContext, Engine::Behaviour>("Tamsel.Racing.MachineContext");
    TypeRegistry::Register<MachineState, Engine::Behaviour>("Tamsel.Racing.MachineState");
    TypeRegistry::Register<FlowMachineContext, MachineContext>("Tamsel.Racing.FlowMachineContext");
    TypeRegistry::Register<FlowMachineState, MachineState>("Tamsel.Racing.FlowMachineState");
    TypeRegistry::Register<TimedMachineState, MachineState>("Tamsel.TimedMachineState");
    TypeRegistry::Register<Utilities::StackableHelper, Engine::Behaviour>("Tamsel.Racing.Utilities.StackableHelper");
}

}  // namespace Tamsel::Racing
