/*
 * Puts the car-selection classes into the engine's type registry, each under a text name and with
 * the base class it extends. A one-time guard comes first, then the registrations this one builds
 * on, then the list of car-selection types. Within that list a class comes before those that
 * extend it.
 */
#include "game/cars/CarsTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "framework/flow_ui/views/View.h"
#include "game/cars/CarCardScrollData.h"
#include "game/cars/CarCardScrollDataItem.h"
#include "game/cars/CarCardToBeDisplayed.h"
#include "game/cars/CarCardVisual.h"
#include "game/cars/CarCardVisualPool.h"
#include "game/cars/CarSelectionContext.h"
#include "game/cars/CarSelectionDisplayEdge.h"
#include "game/cars/CarSelectionScrollItemController.h"
#include "game/cars/CarSelectionState.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/cars/EdgeButton.h"
#include "game/cars/FtuxCarSelectionState.h"
#include "game/cars/MultiplayerOnboardingPopupView.h"
#include "game/cars/RaceChallengeCarSelectionUIManager.h"
#include "game/framework/states/FlowMachineContext.h"
#include "game/vehicles/VehicleTypes.h"

namespace Tamsel::Racing {

void RegisterCarsTypes() {
    // The function's own address is the key, and the check stands ahead of the two library calls,
    // so a repeated call skips those as well.
    if (!Engine::FirstRegistration(&RegisterCarsTypes)) return;  // reached from every library above
    RegisterVehicleTypes();
    Videos::RegisterVideosTypes();
    using Engine::TypeRegistry;
    // Documents refer to a class by this text, so after a change here those using the old name no
    // longer match.
    TypeRegistry::Register<CarCardVisual, Engine::Behaviour>("Tamsel.Racing.CarCardVisual");
    TypeRegistry::Register<CarCardVisualPool, Engine::Behaviour>("Tamsel.Racing.CarCardVisualPool");
    TypeRegistry::Register<CarCardToBeDisplayed, Engine::Behaviour>("Tamsel.Racing.CarCardToBeDisplayed");
    // The scrolling bases named from here on are not registered by this function itself.
    TypeRegistry::Register<CarCardScrollDataItem, UI::Scrollers::ScrollDataItem>("Tamsel.Racing.CarCardScrollDataItem");
    TypeRegistry::Register<CarCardScrollData, UI::Scrollers::ScrollData>("Tamsel.Racing.CarCardScrollData");
    // This class lives in the RXN namespace, and its registered name carries that prefix instead
    // of Tamsel.Racing.
    TypeRegistry::Register<RXN::CarSelectionScrollItemController, UI::Scrollers::ScrollItemController>(
        "RXN.CarSelectionScrollItemController");
    TypeRegistry::Register<CarSelectionDisplayEdge, Engine::Behaviour>("Tamsel.Racing.CarSelectionDisplayEdge");
    TypeRegistry::Register<EdgeButton, Engine::Behaviour>("Tamsel.Racing.EdgeButton");
    TypeRegistry::Register<CarSelectionUIManager, Engine::Behaviour>("Tamsel.Racing.CarSelectionUIManager");
    TypeRegistry::Register<CarSelectionContext, FlowMachineContext>("Tamsel.Racing.CarSelectionContext");
    // The base here is the car-selection manager registered two entries earlier, not Behaviour.
    TypeRegistry::Register<RaceChallengeCarSelectionUIManager, CarSelectionUIManager>(
        "Tamsel.Racing.RaceChallengeCarSelectionUIManager");
    TypeRegistry::Register<CarSelectionState, FlowMachineState>("Tamsel.Racing.CarSelectionState");
    TypeRegistry::Register<FtuxCarSelectionState, CarSelectionState>("Tamsel.Racing.FtuxCarSelectionState");
    // A sibling of FtuxCarSelectionState: both extend CarSelectionState directly.
    TypeRegistry::Register<CarSelectionPostRaceFtuxState, CarSelectionState>(
        "Tamsel.Racing.CarSelectionPostRaceFtuxState");
    TypeRegistry::Register<MultiplayerOnboardingPopupView, Flow::View>("Tamsel.Racing.MultiplayerOnboardingPopupView");
}

}  // namespace Tamsel::Racing
