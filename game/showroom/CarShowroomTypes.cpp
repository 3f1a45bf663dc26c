/*
 * Enters the showroom's classes in the type registry under fixed text names, each with the base
 * class it derives from. The cars' types go in first, then the behaviours, the context, the states
 * and the view. A repeated call returns before touching the registry.
 */
#include "game/showroom/CarShowroomTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/views/View.h"
#include "game/cars/CarsTypes.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/MachineState.h"
#include "game/showroom/CarShowroomCameraModeState.h"
#include "game/showroom/CarShowroomCarRotationController.h"
#include "game/showroom/CarShowroomContext.h"
#include "game/showroom/CarShowroomEdgesButton.h"
#include "game/showroom/CarShowroomIdleState.h"
#include "game/showroom/CarShowroomInitState.h"
#include "game/showroom/CarShowroomPodiumController.h"
#include "game/showroom/CarShowroomStatsButton.h"
#include "game/showroom/CarShowroomStatsState.h"
#include "game/showroom/CarShowroomUIManager.h"
#include "game/showroom/CarShowroomView.h"

namespace Tamsel::Racing {

void RegisterCarShowroomTypes() {
    // The function's own address is the key, so the guard covers this group alone and other
    // registration functions keep their own.
    if (!Engine::FirstRegistration(&RegisterCarShowroomTypes)) return;
    RegisterCarsTypes();
    using Engine::TypeRegistry;
    // The string is what scene documents refer to, so it has to stay as it is when a class is
    // renamed or moved. The second template argument is the base the type is registered with.
    TypeRegistry::Register<CarShowroomCarRotationController, Engine::Behaviour>(
        "Tamsel.Racing.CarShowroomCarRotationController");
    TypeRegistry::Register<CarShowroomPodiumController, Engine::Behaviour>("Tamsel.Racing.CarShowroomPodiumController");
    TypeRegistry::Register<CarShowroomEdgesButton, Engine::Behaviour>("Tamsel.Racing.CarShowroomEdgesButton");
    TypeRegistry::Register<CarShowroomStatsButton, Engine::Behaviour>("Tamsel.Racing.CarShowroomStatsButton");
    TypeRegistry::Register<CarShowroomUIManager, Engine::Behaviour>("Tamsel.Racing.CarShowroomUIManager");
    TypeRegistry::Register<CarShowroomContext, MachineContext>("Tamsel.Racing.CarShowroomContext");
    // Entered ahead of the four states that name it as their base.
    TypeRegistry::Register<CarShowroomState, MachineState>("Tamsel.Racing.CarShowroomState");
    TypeRegistry::Register<CarShowroomInitState, CarShowroomState>("Tamsel.Racing.CarShowroomInitState");
    TypeRegistry::Register<CarShowroomIdleState, CarShowroomState>("Tamsel.Racing.CarShowroomIdleState");
    TypeRegistry::Register<CarShowroomStatsState, CarShowroomState>("Tamsel.Racing.CarShowroomStatsState");
    TypeRegistry::Register<CarShowroomCameraModeState, CarShowroomState>("Tamsel.Racing.CarShowroomCameraModeState");
    TypeRegistry::Register<CarShowroomView, Flow::View>("Tamsel.Racing.CarShowroomView");
}

}  // namespace Tamsel::Racing
