/*
 * Registers the main menu's two component types under their full names as behaviours; the guard
 * keyed on the function's own address lets repeated calls return early, and the shared menus types
 * are registered before them.
 */
#include "game/menus/mainmenu/MainMenuTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/menus/MenusTypes.h"
#include "game/menus/mainmenu/NewWeekCalloutManager.h"
#include "game/menus/mainmenu/RXUIManager.h"

namespace Tamsel::Racing {

void RegisterMainMenuTypes() {
    if (!Engine::FirstRegistration(&RegisterMainMenuTypes)) return;
    RegisterMenusTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<RXUIManager, Engine::Behaviour>("Tamsel.Racing.RXUIManager");
    TypeRegistry::Register<NewWeekCalloutManager, Engine::Behaviour>("Tamsel.Racing.NewWeekCalloutManager");
}

}  // namespace Tamsel::Racing
