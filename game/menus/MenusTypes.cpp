#include "game/menus/MenusTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/menus/CarToGaragePath.h"
#include "game/menus/ContentReleaseData.h"
#include "game/menus/DailyCarTimeManager.h"
#include "game/menus/DoAnimationPath.h"
#include "game/menus/MainMenuCarOfDayManager.h"
#include "game/menus/MainMenuDeleteTrackAnimationHandler.h"
#include "game/menus/MainMenuGarageManager.h"
#include "game/menus/MainMenuUIHandler.h"
#include "game/menus/PodiumController.h"
#include "game/menus/PodiumTokenTemplate.h"
#include "game/menus/PuzzleButtonUI.h"
#include "game/menus/RXSeasonalVisualsManager.h"
#include "game/menus/RaceModeUIButton.h"
#include "game/menus/SeasonalAdditionsScriptable.h"
#include "game/menus/SeasonalButtonSwap.h"
#include "game/menus/SeasonalVOPlayer.h"

namespace Tamsel::Racing {

void RegisterMenusTypes() {
    if (!Engine::FirstRegistration(&RegisterMenusTypes)) return;
    using Engine::TypeRegistry;
    TypeRegistry::Register<RXMainMenu::SeasonalAdditionsScriptable, Engine::DataAsset>(
        "Tamsel.Racing.RXMainMenu.SeasonalAdditionsScriptable");
    TypeRegistry::Register<ContentReleaseData, Engine::DataAsset>("Tamsel.Racing.ContentReleaseData");
    TypeRegistry::Register<SeasonalVOPlayer, Engine::Behaviour>("Tamsel.Racing.SeasonalVOPlayer");
    TypeRegistry::Register<RXSeasonalVisualsManager, Engine::Behaviour>("Tamsel.Racing.RXSeasonalVisualsManager");
    TypeRegistry::Register<SeasonalButtonSwap, Engine::Behaviour>("Tamsel.Racing.SeasonalButtonSwap");
    TypeRegistry::Register<PodiumController, Engine::Behaviour>("Tamsel.Racing.PodiumController");
    TypeRegistry::Register<PodiumTokenTemplate, Engine::Behaviour>("Tamsel.Racing.PodiumTokenTemplate");
    TypeRegistry::Register<DailyCarTimeManager, Engine::Behaviour>("Tamsel.Racing.DailyCarTimeManager");
    TypeRegistry::Register<MainMenuCarOfDayManager, Engine::Behaviour>("Tamsel.Racing.MainMenuCarOfDayManager");
    TypeRegistry::Register<DoAnimationPath, Engine::Behaviour>("Tamsel.Racing.DoAnimationPath");
    TypeRegistry::Register<CarToGaragePath, DoAnimationPath>("Tamsel.Racing.CarToGaragePath");
    TypeRegistry::Register<MainMenuGarageManager, Engine::Behaviour>("Tamsel.Racing.MainMenuGarageManager");
    TypeRegistry::Register<MainMenuUIHandler, Engine::Behaviour>("Tamsel.Racing.MainMenuUIHandler");
    TypeRegistry::Register<PuzzleButtonUI, Engine::Behaviour>("Tamsel.Racing.PuzzleButtonUI");
    TypeRegistry::Register<RaceModeUIButton, UI::UIButton>("Tamsel.Racing.RaceModeUIButton");
    TypeRegistry::Register<MainMenuDeleteTrackAnimationHandler, Engine::Behaviour>(
        "Tamsel.Racing.MainMenuDeleteTrackAnimationHandler");
}

}  // namespace Tamsel::Racing
