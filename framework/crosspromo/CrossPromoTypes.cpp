/*
 * Enters the content types of cross-promotion, the ad framework and the network start-up in the
 * engine's type registry. Each entry pairs a C++ type and its base with a dotted text name, and
 * one function does it all in a single pass. Where a base is registered in that same function, its
 * entry comes before the types that name it. Two calls in the middle bring in the video types and
 * the age gate types from their own registration functions. No state is kept here; the guard at
 * the top of the function stops a repeated pass.
 */
#include "framework/crosspromo/CrossPromoTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/crosspromo/ads/AdvertisementAgeGate.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/ads/AdvertisementHelperInitializer.h"
#include "framework/crosspromo/ads/AdvertisementIntroView.h"
#include "framework/crosspromo/ads/AdvertisementWarningView.h"
#include "framework/crosspromo/ads/ToggleAdvertisementConsoleButton.h"
#include "framework/crosspromo/hub/HubWidgets.h"
#include "framework/crosspromo/hub/MoreTamselViews.h"
#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHubCampaignConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHubConfiguration.h"
#include "framework/crosspromo/hub/TamselNetworkHubInitializer.h"
#include "framework/crosspromo/hub/TamselNetworkHubMoreTamsel.h"
#include "framework/crosspromo/hub/UIIcon.h"
#include "framework/crosspromo/hub/UIIconRow.h"
#include "framework/crosspromo/network/SceneBehaviourHelper.h"
#include "framework/crosspromo/network/TNWDebug.h"
#include "framework/crosspromo/network/TamselNetworkCrossPromotionInitializer.h"
#include "framework/crosspromo/network/TamselNetworkDistributionConfiguration.h"
#include "framework/crosspromo/network/TamselNetworkHosts.h"
#include "framework/crosspromo/network/TamselNetworkInitializer.h"
#include "framework/device/videos/TamselVideoPlayer.h"
#include "framework/meta/agegates/AgeGateTypes.h"

namespace Tamsel::Network {

// The dotted text repeats the type's namespace and name by hand, for example
// Tamsel.Network.TNWDebug for TNWDebug in this namespace. The compiler doesn't compare the two, so
// renaming a class leaves its registered name as it was unless the text is edited as well.
void RegisterCrossPromoTypes() {
    // The function's own address is the key of this registration. When FirstRegistration answers
    // false the whole body is skipped, so several start-up paths may call this function without
    // entering a type twice.
    if (!Engine::FirstRegistration(&RegisterCrossPromoTypes)) return;
    using Engine::TypeRegistry;
    // This type registers itself through its own static function, so its name and base are not
    // visible in this list.
    TamselNetworkHosts::RegisterType();
    // The configurations are data assets rather than behaviours: their base is DataAsset, while
    // the widgets further down derive from Behaviour.
    TypeRegistry::Register<TamselNetworkDistributionConfiguration, Engine::DataAsset>(
        "Tamsel.Network.TamselNetworkDistributionConfiguration");
    TypeRegistry::Register<CrossPromo::TamselNetworkCreativesConfiguration, Engine::DataAsset>(
        "Tamsel.CrossPromo.TamselNetworkCreativesConfiguration");
    TypeRegistry::Register<CrossPromo::TamselNetworkHubConfiguration, Engine::DataAsset>(
        "Tamsel.CrossPromo.TamselNetworkHubConfiguration");
    TypeRegistry::Register<CrossPromo::TamselNetworkHubCampaignConfiguration, Engine::DataAsset>(
        "Tamsel.CrossPromo.TamselNetworkHubCampaignConfiguration");
    TypeRegistry::Register<CrossPromo::UIIcon, Engine::Behaviour>("Tamsel.CrossPromo.UIIcon");
    // UILogo names UIIcon as its base, so it stays below the UIIcon entry.
    TypeRegistry::Register<CrossPromo::UILogo, CrossPromo::UIIcon>("Tamsel.CrossPromo.UILogo");
    TypeRegistry::Register<CrossPromo::UIBanner, Engine::Behaviour>("Tamsel.CrossPromo.UIBanner");
    TypeRegistry::Register<CrossPromo::UIIconRow, Engine::Behaviour>("Tamsel.CrossPromo.UIIconRow");
    TypeRegistry::Register<CrossPromo::UIImageAlpha, Engine::Behaviour>("Tamsel.CrossPromo.UIImageAlpha");
    TypeRegistry::Register<CrossPromo::UIContentContainer, Engine::Behaviour>("Tamsel.CrossPromo.UIContentContainer");
    TypeRegistry::Register<CrossPromo::UILocalizedAdText, Engine::Behaviour>("Tamsel.CrossPromo.UILocalizedAdText");
    TypeRegistry::Register<CrossPromo::UIResizeScrollRect, Engine::Behaviour>("Tamsel.CrossPromo.UIResizeScrollRect");
    TypeRegistry::Register<CrossPromo::UIMoreTamselHeader, Engine::Behaviour>("Tamsel.CrossPromo.UIMoreTamselHeader");
    TypeRegistry::Register<CrossPromo::TamselNetworkHubMoreTamsel, Engine::Behaviour>(
        "Tamsel.CrossPromo.TamselNetworkHubMoreTamsel");
    TypeRegistry::Register<CrossPromo::MoreTamselView, Engine::Behaviour>("Tamsel.CrossPromo.MoreTamselView");
    // The views form a tree that starts at MoreTamselView. The image popup and the video popup
    // hang from it, and the portrait and trigger variants hang from those two, one level deeper. A
    // new variant goes below the entry of the class it extends.
    TypeRegistry::Register<CrossPromo::MoreTamselHubIcons, CrossPromo::MoreTamselView>(
        "Tamsel.CrossPromo.MoreTamselHubIcons");
    TypeRegistry::Register<CrossPromo::MoreTamselImagePopupView, CrossPromo::MoreTamselView>(
        "Tamsel.CrossPromo.MoreTamselImagePopupView");
    TypeRegistry::Register<CrossPromo::MoreTamselPortraitImagePopupView, CrossPromo::MoreTamselImagePopupView>(
        "Tamsel.CrossPromo.MoreTamselPortraitImagePopupView");
    TypeRegistry::Register<CrossPromo::TamselNetworkVideoPlayer, Engine::Behaviour>(
        "Tamsel.CrossPromo.TamselNetworkVideoPlayer");
    TypeRegistry::Register<CrossPromo::MoreTamselVideoPopupView, CrossPromo::MoreTamselView>(
        "Tamsel.CrossPromo.MoreTamselVideoPopupView");
    // Both this view and the trigger view after it extend the video popup, not MoreTamselView
    // directly.
    TypeRegistry::Register<CrossPromo::MoreTamselPortraitVideoView, CrossPromo::MoreTamselVideoPopupView>(
        "Tamsel.CrossPromo.MoreTamselPortraitVideoView");
    TypeRegistry::Register<CrossPromo::MoreTamselVideoTriggerView, CrossPromo::MoreTamselVideoPopupView>(
        "Tamsel.CrossPromo.MoreTamselVideoTriggerView");
    TypeRegistry::Register<TamselNetworkInitializer, Initialization::ModuleInitializer>(
        "Tamsel.Network.TamselNetworkInitializer");
    TypeRegistry::Register<TamselNetworkCrossPromotionInitializer, Initialization::ModuleInitializer>(
        "Tamsel.Network.TamselNetworkCrossPromotionInitializer");
    // The settings record derives from ModuleSettings, whereas the module it accompanies,
    // registered just before, derives from ModuleInitializer.
    TypeRegistry::Register<TamselNetworkCrossPromotionSettings, Initialization::ModuleSettings>(
        "Tamsel.Network.TamselNetworkCrossPromotionSettings");
    TypeRegistry::Register<Advertisement::AdvertisementHelperInitializer, Initialization::ModuleInitializer>(
        "Tamsel.Advertisement.AdvertisementHelperInitializer");
    TypeRegistry::Register<CrossPromo::TamselNetworkHubInitializer, Initialization::ModuleInitializer>(
        "Tamsel.CrossPromo.TamselNetworkHubInitializer");
    TypeRegistry::Register<SceneBehaviourHelper, Engine::Behaviour>("Tamsel.Network.SceneBehaviourHelper");
    TypeRegistry::Register<TNWDebug, Engine::Behaviour>("Tamsel.Network.TNWDebug");
    Videos::RegisterVideosTypes();     // the hub's video popup plays through the video player
    AgeGates::RegisterAgeGateTypes();  // the older gate screens are the ad gate's base
    TypeRegistry::Register<Advertisement::AdvertisementWarningView, Flow::View>(
        "Tamsel.Advertisement.AdvertisementWarningView");
    TypeRegistry::Register<Advertisement::AdvertisementIntroView, Flow::View>(
        "Tamsel.Advertisement.AdvertisementIntroView");
    // The base given here is a legacy age gate view that this function doesn't register itself,
    // which is why the age gate types are brought in a few lines earlier.
    TypeRegistry::Register<Advertisement::AdvertisementAgeGate, AgeGates::Legacy::Views::BirthYearAgeGateView>(
        "Tamsel.Advertisement.AdvertisementAgeGate");
    TypeRegistry::Register<Advertisement::GUIWindow, Engine::Behaviour>("Tamsel.Advertisement.GUIWindow");
    // The console extends GUIWindow, so the GUIWindow entry has to remain above it.
    TypeRegistry::Register<Advertisement::AdvertisementConsole, Advertisement::GUIWindow>(
        "Tamsel.Advertisement.AdvertisementConsole");
    TypeRegistry::Register<Advertisement::ToggleAdvertisementConsoleButton, Engine::Behaviour>(
        "Tamsel.Advertisement.ToggleAdvertisementConsoleButton");
}

}  // namespace Tamsel::Network
