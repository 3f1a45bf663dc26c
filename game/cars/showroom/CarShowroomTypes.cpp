/*
 * Registers the showroom's behaviours, machine context, states and view with the engine's type
 * registry, each under a text name and together with its base type. The registrations of the
 * general cars types run first, and a guard at the top lets the whole list run once. The states
 * form a small hierarchy: the common showroom state is entered under MachineState, and the init,
 * idle, stats and camera mode states are entered under it.
 */
#include "game/cars/showroom/CarShowroomTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/views/View.h"
#include "game/cars/CarsTypes.h"
#include "game/cars/showroom/CarShowroomCameraModeState.h"
#include "game/cars/showroom/CarShowroomCarRotationController.h"
#include "game/cars/showroom/CarShowroomContext.h"
#include "game/cars/showroom/CarShowroomEdgesButton.h"
#include "game/cars/showroom/CarShowroomIdleState.h"
#include "game/cars/showroom/CarShowroomInitState.h"
#include "game/cars/showroom/CarShowroomPodiumController.h"
#include "game/cars/showroom/CarShowroomStatsButton.h"
#include "game/cars/showroom/CarShowroomStatsState.h"
#include "game/cars/showroom/CarShowroomUIManager.h"
#include "game/cars/showroom/CarShowroomView.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing {

void RegisterCarShowroomTypes() {
    // The function's own address is the key of the guard, so a repeated call returns before it
    // reaches the cars types or the list below.
    if (!Engine::FirstRegistration(&RegisterCarShowroomTypes)) return;
    RegisterCarsTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<CarShowroomCarRotationController, Engine::Behaviour>(
        "Tamsel.Racing.CarShowroomCarRotationController");
    TypeRegistry::Register<CarShowroomPodiumController, Engine::Behaviour>("Tamsel.Racing.CarShowroomPodiumController");
    TypeRegistry::Register<CarShowroomEdgesButton, Engine::Behaviour>("Tamsel.Racing.CarShowroomEdgesButton");
    TypeRegistry::Register<CarShowroomStatsButton, Engine::Behaviour>("Tamsel.Racing.CarShowroomStatsButton");
    TypeRegistry::Register<CarShowroomUIManager, Engine::Behaviour>("Tamsel.Racing.CarShowroomUIManager");
    TypeRegistry::Register<CarShowroomContext, MachineContext>("Tamsel.Racing.CarShowroomContext");
    // The common base goes in ahead of the four states that name it as their base; a new showroom
    // state belongs after this line.
    TypeRegistry::Register<CarShowroomState, MachineState>("Tamsel.Racing.CarShowroomState");
    TypeRegistry::Register<CarShowroomInitState, CarShowroomState>("Tamsel.Racing.CarShowroomInitState");
    TypeRegistry::Register<CarShowroomIdleState, CarShowroomState>("Tamsel.Racing.CarShowroomIdleState");
    TypeRegistry::Register<CarShowroomStatsState, CarShowroomState>("Tamsel.Racing.CarShowroomStatsState");
    TypeRegistry::Register<CarShowroomCameraModeState, CarShowroomState>("Tamsel.Racing.CarShowroomCameraModeState");
    TypeRegistry::Register<CarShowroomView, Flow::View>("Tamsel.Racing.CarShowroomView");
}

}  // namespace Tamsel::Racing
