#include "game/menus/MenusTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/menus/RXSeasonalVisualsManager.h"
#include "game/menus/SeasonalAdditionsScriptable.h"
#include "game/menus/SeasonalButtonSwap.h"
#include "game/menus/SeasonalVOPlayer.h"

namespace Tamsel::Racing {

void RegisterMenusTypes() {
    if (!Engine::FirstRegistration(&RegisterMenusTypes)) return;
    using Engine::TypeRegistry;
    TypeRegistry::Register<RXMainMenu::SeasonalAdditionsScriptable, Engine::DataAsset>(
        "Tamsel.Racing.RXMainMenu.SeasonalAdditionsScriptable");
    TypeRegistry::Register<SeasonalVOPlayer, Engine::Behaviour>("Tamsel.Racing.SeasonalVOPlayer");
    TypeRegistry::Register<RXSeasonalVisualsManager, Engine::Behaviour>("Tamsel.Racing.RXSeasonalVisualsManager");
    TypeRegistry::Register<SeasonalButtonSwap, Engine::Behaviour>("Tamsel.Racing.SeasonalButtonSwap");
}

}  // namespace Tamsel::Racing
