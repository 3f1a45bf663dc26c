#include "framework/crosspromo/CrossPromoTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/crosspromo/ads/AdvertisementAgeGate.h"
#include "framework/crosspromo/ads/AdvertisementHelperInitializer.h"
#include "framework/crosspromo/ads/AdvertisementIntroView.h"
#include "framework/crosspromo/ads/AdvertisementWarningView.h"
#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"
#include "framework/crosspromo/network/SceneBehaviourHelper.h"
#include "framework/crosspromo/network/TNWDebug.h"
#include "framework/crosspromo/network/TamselNetworkCrossPromotionInitializer.h"
#include "framework/crosspromo/network/TamselNetworkDistributionConfiguration.h"
#include "framework/crosspromo/network/TamselNetworkHosts.h"
#include "framework/crosspromo/network/TamselNetworkInitializer.h"
#include "framework/meta/agegates/AgeGateTypes.h"

namespace Tamsel::Network {

void RegisterCrossPromoTypes() {
    if (!Engine::FirstRegistration(&RegisterCrossPromoTypes)) return;
    using Engine::TypeRegistry;
    TamselNetworkHosts::RegisterType();
    TypeRegistry::Register<TamselNetworkDistributionConfiguration, Engine::DataAsset>(
        "Tamsel.Network.TamselNetworkDistributionConfiguration");
    TypeRegistry::Register<CrossPromo::TamselNetworkCreativesConfiguration, Engine::DataAsset>(
        "Tamsel.CrossPromo.TamselNetworkCreativesConfiguration");
    TypeRegistry::Register<TamselNetworkInitializer, Initialization::ModuleInitializer>(
        "Tamsel.Network.TamselNetworkInitializer");
    TypeRegistry::Register<TamselNetworkCrossPromotionInitializer, Initialization::ModuleInitializer>(
        "Tamsel.Network.TamselNetworkCrossPromotionInitializer");
    TypeRegistry::Register<TamselNetworkCrossPromotionSettings, Initialization::ModuleSettings>(
        "Tamsel.Network.TamselNetworkCrossPromotionSettings");
    TypeRegistry::Register<Advertisement::AdvertisementHelperInitializer, Initialization::ModuleInitializer>(
        "Tamsel.Advertisement.AdvertisementHelperInitializer");
    TypeRegistry::Register<SceneBehaviourHelper, Engine::Behaviour>("Tamsel.Network.SceneBehaviourHelper");
    TypeRegistry::Register<TNWDebug, Engine::Behaviour>("Tamsel.Network.TNWDebug");
    AgeGates::RegisterAgeGateTypes();  // the older gate screens are the ad gate's base
    TypeRegistry::Register<Advertisement::AdvertisementWarningView, Flow::View>(
        "Tamsel.Advertisement.AdvertisementWarningView");
    TypeRegistry::Register<Advertisement::AdvertisementIntroView, Flow::View>(
        "Tamsel.Advertisement.AdvertisementIntroView");
    TypeRegistry::Register<Advertisement::AdvertisementAgeGate, AgeGates::Legacy::Views::BirthYearAgeGateView>(
        "Tamsel.Advertisement.AdvertisementAgeGate");
}

}  // namespace Tamsel::Network
