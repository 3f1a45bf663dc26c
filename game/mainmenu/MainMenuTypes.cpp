/*
 * Makes the main menu's components, its context, its view and its flow states known to the
 * engine's type registry, each with a base type and a text name. One function does it all: it lets
 * the first call through, registers the groups of types the menu builds on, and then adds its own.
 * Classes that take part in the menu have to be listed here to be found under their names.
 */
#include "game/mainmenu/MainMenuTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/meta/settings/SettingsTypes.h"
#include "game/builder/BuilderTypes.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/states/FlowMachineContext.h"
#include "game/framework/states/FlowMachineState.h"
#include "game/mainmenu/CarToGaragePath.h"
#include "game/mainmenu/ContentReleaseViewComponent.h"
#include "game/mainmenu/MainMenuFtuxStates.h"
#include "game/mainmenu/MainMenuMarketingState.h"
#include "game/mainmenu/MainMenuPayoffStates.h"
#include "game/mainmenu/NewWeekCalloutManager.h"
#include "game/mainmenu/RXMainMenuContext.h"
#include "game/mainmenu/RXMainMenuStates.h"
#include "game/mainmenu/RXMainMenuView.h"
#include "game/mainmenu/RXUIManager.h"
#include "game/marketing_popups/MarketingPopupsTypes.h"
#include "game/menus/DoAnimationPath.h"
#include "game/menus/MenusTypes.h"

namespace Tamsel::Racing {

void RegisterMainMenuTypes() {
    // The function's own address is the key for the first-call test. The test stands above the
    // calls below, so a registration that leads back here returns instead of running the list
    // again.
    if (!Engine::FirstRegistration(&RegisterMainMenuTypes)) return;
    RegisterGameFrameworkTypes();  // the states' and the context's bases
    RegisterMenusTypes();
    RegisterMarketingPopupsTypes();     // the news popup the menu opens
    RegisterBuilderTypes();             // the new-week marker of the buttons' template reads the builder's theme list
    Settings::RegisterSettingsTypes();  // the buttons' template's gear opens the settings
    using Engine::TypeRegistry;
    // The name is a plain string with no tie to the C++ class. Renaming the class leaves it
    // unchanged, and changing the string changes what the type is found under.
    TypeRegistry::Register<RXUIManager, Engine::Behaviour>("Tamsel.Racing.RXUIManager");
    TypeRegistry::Register<ContentReleaseViewComponent, Engine::Behaviour>("Tamsel.Racing.ContentReleaseViewComponent");
    // Its base is the menus' DoAnimationPath and not Behaviour, one reason to have the menus'
    // types registered before this line.
    TypeRegistry::Register<CarToGaragePath, DoAnimationPath>("Tamsel.Racing.CarToGaragePath");
    TypeRegistry::Register<NewWeekCalloutManager, Engine::Behaviour>("Tamsel.Racing.NewWeekCalloutManager");
    TypeRegistry::Register<RXMainMenuContext, FlowMachineContext>("Tamsel.Racing.RXMainMenuContext");
    TypeRegistry::Register<RXMainMenuView, Flow::View>("Tamsel.Racing.RXMainMenuView");
    // The flow states from here on name FlowMachineState as their base. The payoff states reach it
    // through MainMenuState, which describes no fields of its own and gets no entry in this list.
    TypeRegistry::Register<RXMainMenuInitializationState, FlowMachineState>(
        "Tamsel.Racing.RXMainMenuInitializationState");
    TypeRegistry::Register<MainMenuFtuxInitState, FlowMachineState>("Tamsel.Racing.MainMenuFtuxInitState");
    TypeRegistry::Register<MainMenuFtuxFirstIntroState, FlowMachineState>("Tamsel.Racing.MainMenuFtuxFirstIntroState");
    TypeRegistry::Register<FtuxFirstCarEarnedPayoffState, FlowMachineState>(
        "Tamsel.Racing.FtuxFirstCarEarnedPayoffState");
    TypeRegistry::Register<FtuxShowcaseSecondCarIntroState, FlowMachineState>(
        "Tamsel.Racing.FtuxShowcaseSecondCarIntroState");
    TypeRegistry::Register<MainMenuFtuxPostSecondVehiclePayoffState, FlowMachineState>(
        "Tamsel.Racing.MainMenuFtuxPostSecondVehiclePayoffState");
    TypeRegistry::Register<MainMenuFtuxPostRaceModeState, FlowMachineState>(
        "Tamsel.Racing.MainMenuFtuxPostRaceModeState");
    TypeRegistry::Register<MainMenuGoToRaceState, FlowMachineState>("Tamsel.Racing.MainMenuGoToRaceState");
    TypeRegistry::Register<RXMainMenuNewCarPayoffState, FlowMachineState>("Tamsel.Racing.RXMainMenuNewCarPayoffState");
    TypeRegistry::Register<NewCarShowState, FlowMachineState>("Tamsel.Racing.NewCarShowState");
    TypeRegistry::Register<RXMainMenuNewChallengeHintState, FlowMachineState>(
        "Tamsel.Racing.RXMainMenuNewChallengeHintState");
    TypeRegistry::Register<MainMenuMarketingState, FlowMachineState>("Tamsel.Racing.MainMenuMarketingState");
    // This state describes no fields, yet it needs its entry to be known by name.
    TypeRegistry::Register<MainMenuNewWeekCalloutState, FlowMachineState>("Tamsel.Racing.MainMenuNewWeekCalloutState");
    TypeRegistry::Register<RXMainMenuIdleState, FlowMachineState>("Tamsel.Racing.RXMainMenuIdleState");
}

}  // namespace Tamsel::Racing
