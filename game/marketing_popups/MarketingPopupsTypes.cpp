#include "game/marketing_popups/MarketingPopupsTypes.h"

#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/marketing_popups/ContentReleaseVideoPlayer.h"
#include "game/menus/MenusTypes.h"

namespace Tamsel::Racing {

void RegisterMarketingPopupsTypes() {
    if (!Engine::FirstRegistration(&RegisterMarketingPopupsTypes)) return;
    RegisterGameFrameworkTypes();   // the flow, the widgets and the game's buttons
    RegisterMenusTypes();           // the catalogue
    Videos::RegisterVideosTypes();  // the player, its targets and the video resource
    Engine::TypeRegistry::Register<ContentReleaseVideoPlayer, Flow::View>("Tamsel.Racing.ContentReleaseVideoPlayer");
}

}  // namespace Tamsel::Racing
