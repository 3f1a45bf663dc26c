/*
 * Starts cross-promotion as a chain of steps, each begun by the event of the one before.
 * InitializeModule registers the service and waits for the internet; then the creatives
 * configuration loads, then the distribution configuration, then the ad helper starts, and once
 * advertisements are ready the remaining modules run. The handlers for the configurations and for
 * ready advertisements remove themselves when they fire, so those steps run once. The events hold
 * delegates to this object, so the destructor has to unsubscribe.
 */
#include "framework/crosspromo/network/TamselNetworkCrossPromotionInitializer.h"

#include "engine/SystemInfo.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"
#include "framework/crosspromo/network/CrossPromotionService.h"
#include "framework/crosspromo/network/TamselNetworkDistributionConfiguration.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/device/networking/TamselInternetReachability.h"

namespace Tamsel::Network {

RALLUX_CONTENT_NAMES(DataAsset, TamselNetworkCrossPromotionInitializer::SettingsPath);

using Advertisement::AdvertisementHelper;
using Networking::TamselInternetReachability;

namespace {

// Asks the registered hardware service first; the engine's own figure is the fallback when there
// is none.
int SystemMemoryMegabytes() {
    if (const auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>())
        return hardware->SystemMemorySize();
    return Engine::SystemInfo::systemMemorySize();
}

}  // namespace

void TamselNetworkCrossPromotionSettings::DescribeFields(Engine::FieldTable<TamselNetworkCrossPromotionSettings>& f) {
    f.Field("DisabledOnLowEnd", &TamselNetworkCrossPromotionSettings::DisabledOnLowEnd);
    f.Field("m_ShouldRequestChangeLayer", &TamselNetworkCrossPromotionSettings::m_ShouldRequestChangeLayer);
}

void TamselNetworkCrossPromotionInitializer::DescribeFields(
    Engine::FieldTable<TamselNetworkCrossPromotionInitializer>& f) {
    f.Field("m_TamselNetworkInitializer", &TamselNetworkCrossPromotionInitializer::m_TamselNetworkInitializer);
    f.Field("m_AdvertisementHelperInitializer",
            &TamselNetworkCrossPromotionInitializer::m_AdvertisementHelperInitializer);
    f.Field("m_CrossPromoInitializers", &TamselNetworkCrossPromotionInitializer::m_CrossPromoInitializers);
    f.Field("m_DrawerInitializer", &TamselNetworkCrossPromotionInitializer::m_DrawerInitializer);
}

// The static events can outlive this object, and a delegate left in them would call into freed
// memory.
TamselNetworkCrossPromotionInitializer::~TamselNetworkCrossPromotionInitializer() { Unsubscribe(); }

// Takes the settings and the memory as arguments, so the decision itself depends on no service;
// IsEnabled supplies the real values.
bool TamselNetworkCrossPromotionInitializer::IsEnabledFor(const TamselNetworkCrossPromotionSettings* settings,
                                                          int systemMemoryMegabytes) {
    // Missing settings mean enabled, and the memory size matters only when DisabledOnLowEnd is
    // set.
    if (settings == nullptr || !settings->DisabledOnLowEnd) return true;
    // The limit itself is still too little: with UnSupportedMemory at 2048, a device reporting
    // 2048 is off and one reporting 2049 is on.
    return systemMemoryMegabytes > static_cast<int>(settings->UnSupportedMemory);
}

bool TamselNetworkCrossPromotionInitializer::IsEnabled() const {
    return IsEnabledFor(Settings().get(), SystemMemoryMegabytes());
}

// Reports success as soon as the first steps are under way. The configurations may still be
// loading then, or waiting for a connection, so success does not mean that advertisements are
// ready.
void TamselNetworkCrossPromotionInitializer::InitializeModule() {
    auto media = std::make_shared<CrossPromotionService>();
    // Initialized before it is registered, so whoever gets the service from CoreServices finds it
    // set up.
    media->Initialize();
    Core::CoreServices::Set<ICrossPromotionService>(media);
    TamselInternetReachability* reachability = TamselInternetReachability::Instance();
    // Covers a connection that is already there, for which no change need be reported. Offline, or
    // without a reachability instance, the load waits for the event below.
    if (reachability != nullptr && reachability->IsInternetReachable()) LoadCreativesConfig(true);
    TamselInternetReachability::ReachabilityChanged().Add(
        Tamsel::Delegate<void(bool)>(this, &TamselNetworkCrossPromotionInitializer::LoadCreativesConfig));
    AdvertisementHelper::StartPlaytimeTracker();
    OnSuccess();
}

// Called directly and for each reachability change. The configuration pointer doubles as the
// "already started" mark, so losing and regaining the connection does not load a second time.
void TamselNetworkCrossPromotionInitializer::LoadCreativesConfig(bool isReachable) {
    if (!isReachable || m_CreativesConfiguration) return;
    m_CreativesConfiguration =
        Configurations::DynamicConfiguration::Create<CrossPromo::TamselNetworkCreativesConfiguration>();
    m_CreativesConfiguration->setName(std::string(CrossPromo::TamselNetworkCreativesConfiguration::ConfigFileName));
    const Tamsel::Delegate<void(Configurations::DynamicConfiguration*)> next(
        this, &TamselNetworkCrossPromotionInitializer::LoadDistributionConfig);
    // Removing before adding keeps the handler subscribed once. It is in place before Load, so an
    // update raised during the load is not missed.
    m_CreativesConfiguration->Updated.Remove(next);
    m_CreativesConfiguration->Updated.Add(next);
    m_CreativesConfiguration->Load();
}

// Runs when the creatives configuration reports its update, whose argument is not needed.
void TamselNetworkCrossPromotionInitializer::LoadDistributionConfig(Configurations::DynamicConfiguration*) {
    // Unsubscribes first, so a later update of the creatives does not start this step and the
    // drawer again. The delegate is built anew from the same object and method, which is what
    // identifies it for removal.
    if (m_CreativesConfiguration)
        m_CreativesConfiguration->Updated.Remove(Tamsel::Delegate<void(Configurations::DynamicConfiguration*)>(
            this, &TamselNetworkCrossPromotionInitializer::LoadDistributionConfig));
    // Subscribed before the load is started, so that an update raised within LoadConfiguration
    // still arrives.
    TamselNetworkDistributionUtility::Updated().Add(Tamsel::Delegate<void(TamselNetworkDistributionConfiguration*)>(
        this, &TamselNetworkCrossPromotionInitializer::OnDistributionConfigurationUpdated));
    TamselNetworkDistributionUtility::LoadConfiguration();
    // The drawer starts right after the load is requested; this line does not itself check that
    // the distribution configuration has arrived.
    if (m_DrawerInitializer) m_DrawerInitializer->Initialize();
}

void TamselNetworkCrossPromotionInitializer::OnDistributionConfigurationUpdated(
    TamselNetworkDistributionConfiguration*) {
    // Handles the first update only; a later one would otherwise add the ad callbacks and start
    // the ad helper again.
    TamselNetworkDistributionUtility::Updated().Remove(Tamsel::Delegate<void(TamselNetworkDistributionConfiguration*)>(
        this, &TamselNetworkCrossPromotionInitializer::OnDistributionConfigurationUpdated));
    // Both callbacks are added before the ad helper starts below, so events raised during its
    // start-up reach them.
    AdvertisementHelper::AdvertisementsReady().Add(
        Tamsel::Delegate<void()>(this, &TamselNetworkCrossPromotionInitializer::InitializeCrossPromoModules));
    AdvertisementHelper::OnServerResponseReceivedCallback().Add(
        Tamsel::Delegate<void()>(this, &TamselNetworkCrossPromotionInitializer::InitializeNetworkAgain));
    // The ad framework's own start-up module, run once the network is set up.
    if (m_AdvertisementHelperInitializer) m_AdvertisementHelperInitializer->Initialize();
}

// Stays subscribed after it runs, so it initializes the network for each server response until
// InitializeCrossPromoModules removes it.
void TamselNetworkCrossPromotionInitializer::InitializeNetworkAgain() {
    if (m_TamselNetworkInitializer) m_TamselNetworkInitializer->Initialize();
}

// The last step of the chain: it runs the modules in list order and skips empty entries.
void TamselNetworkCrossPromotionInitializer::InitializeCrossPromoModules() {
    // Both ad callbacks go before the modules start, so an event raised by a module neither runs
    // this list again nor initializes the network again.
    AdvertisementHelper::AdvertisementsReady().Remove(
        Tamsel::Delegate<void()>(this, &TamselNetworkCrossPromotionInitializer::InitializeCrossPromoModules));
    AdvertisementHelper::OnServerResponseReceivedCallback().Remove(
        Tamsel::Delegate<void()>(this, &TamselNetworkCrossPromotionInitializer::InitializeNetworkAgain));
    for (const auto& initializer : m_CrossPromoInitializers)
        if (initializer) initializer->Initialize();
}

// May run at any stage of the chain, so it removes each handler without knowing which are still
// subscribed. The reachability handler is removed nowhere else.
void TamselNetworkCrossPromotionInitializer::Unsubscribe() {
    TamselInternetReachability::ReachabilityChanged().Remove(
        Tamsel::Delegate<void(bool)>(this, &TamselNetworkCrossPromotionInitializer::LoadCreativesConfig));
    TamselNetworkDistributionUtility::Updated().Remove(Tamsel::Delegate<void(TamselNetworkDistributionConfiguration*)>(
        this, &TamselNetworkCrossPromotionInitializer::OnDistributionConfigurationUpdated));
    AdvertisementHelper::AdvertisementsReady().Remove(
        Tamsel::Delegate<void()>(this, &TamselNetworkCrossPromotionInitializer::InitializeCrossPromoModules));
    AdvertisementHelper::OnServerResponseReceivedCallback().Remove(
        Tamsel::Delegate<void()>(this, &TamselNetworkCrossPromotionInitializer::InitializeNetworkAgain));
    // Null when no connection was ever reported, in which case there is no configuration to
    // unsubscribe from.
    if (m_CreativesConfiguration)
        m_CreativesConfiguration->Updated.Remove(Tamsel::Delegate<void(Configurations::DynamicConfiguration*)>(
            this, &TamselNetworkCrossPromotionInitializer::LoadDistributionConfig));
}

}  // namespace Tamsel::Network
