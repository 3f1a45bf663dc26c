/*
 * Runs ad requests one at a time over the registered ad services. AddRequest queues a request and
 * ProcessQueue starts it when nothing is in hand; a preload then goes through CacheAdvertisement
 * and a show through ShowAd, which try the configured services in turn. Services answer through
 * static callbacks that either try the next name or finish, and finishing clears the shared
 * FacadeState and pulls the next request. Initialize comes first, and services are started only
 * after the server's configuration response. The rest keeps saved attempt counters, the age and
 * country checks and the events that report results.
 */
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/meta/settings/UserPreferences.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/DataServerClientLocale.h"
#include "framework/core/extensions/Unicode.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/ads/AdService.h"
#include "framework/crosspromo/ads/AdStatusListener.h"
#include "framework/crosspromo/ads/AdTelemetryData.h"
#include "framework/crosspromo/ads/AdUtils.h"
#include "framework/crosspromo/ads/AdWrapper.h"
#include "framework/crosspromo/ads/AdWrapperConfiguration.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/ads/AdvertisementHelperConfiguration.h"
#include "framework/crosspromo/ads/AdvertisementTelemetry.h"
#include "framework/crosspromo/ads/PlayTimeTrackerEvents.h"
#include "framework/crosspromo/ads/TimedAdService.h"
#include "framework/crosspromo/network/RewardAdsTelemetry.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Advertisement {

namespace {

using Level = AdvertisementConsole::eLevel;
using Extensions::Unicode;

// currentRequest and currentService together say whether the helper is busy: ProcessQueue starts
// nothing while either is set. Both must therefore be cleared on every way out of a request, or
// the queue stands still.
struct FacadeState {
    std::shared_ptr<AdvertisementHelperConfiguration> configuration;
    bool initializeStarted = false;
    bool initialized = false;
    bool onServerResponseReceived = false;
    std::vector<std::shared_ptr<AdService>> services;  // in registration order
    // Names still to be tried for the request in hand. CacheAdvertisement and ShowAd take them
    // from the front, and an empty list means there is no service left to try.
    std::deque<std::string> listOfAdServices;
    std::shared_ptr<AdRequest> currentRequest;
    std::shared_ptr<AdService> currentService;
    bool attemptingToShowAd = false;
    // Forces IsAdBeingDisplayed to true; when false, the current service's status decides.
    bool displayedOverride = false;
    std::string locationBeingShown, locationPrefix, locationBeingCached, viewLocation;
    float requestedReward = 0.0f;
    bool ignorePlaytimeTimer = false;
    AdConfig::AdType currentAdType = AdConfig::AdType::Interstitial;
    std::string lastServedService;
    double lastShownTime = 0.0;
    std::string secondaryAdService;
    int adServiceIndex = 0;
    std::string lastCountryInitialized;
    std::map<std::string, int, std::less<>> locationAttemptCount;
    AdConfig::AdEntry lastCachedRewardAd = AdConfig::AdEntry::Empty();
    bool rewardedAdFailedToShow = false;
    // Asked before each service is tried in ShowAd; the default allows the ad.
    std::function<bool()> canShowAdvertisements = [] { return true; };
    std::shared_ptr<CrossPromo::PlayTimeTracker> playTimeTracker;
    Tamsel::Event<> onAdSuccess, onAdFailure, onAdResult, advertisementsReady, serverResponse;
    Tamsel::Event<bool, std::string> onPreloadResult, onRewardPreloadResult;
    Tamsel::Event<AdRewardInfo::RewardResult, AdRewardInfo> onAdRewardResult;
};

// The state sits behind a pointer so that the reset hook can replace it whole, so a reference
// obtained here must not be kept across a reset. The hook clears the configuration's event first,
// because the handler added in InitConfiguration is bound to the address of the old state.
FacadeState& S() {
    static auto s_State = std::make_unique<FacadeState>();
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Advertisement.AdvertisementHelper", [] {
            if (s_State->configuration) s_State->configuration->ServerResponseReceived.Clear();
            AdRequestQueue::Clear();
            s_State = std::make_unique<FacadeState>();
        });
        return true;
    }();
    (void)s_Hooked;
    return *s_State;
}

// Null while there is no save manager. Callers then carry on with the values in memory and skip
// loading and saving.
Saving::SaveManager* Saves() {
    return Saving::SaveManager::IsInstanceNull() ? nullptr : Saving::SaveManager::Instance();
}

// hasView tells "no view" apart from a view whose object has an empty name, since both return an
// empty string.
std::string CurrentViewName(bool& hasView) {
    hasView = false;
    if (Flow::FlowManager::IsInstanceNull()) return "";
    const Flow::View* view = Flow::FlowManager::Instance()->CurrentView();
    if (view == nullptr || view->gameObject() == nullptr) return "";
    hasView = true;
    return view->gameObject()->name();
}

std::string AttemptKey(std::string_view location) {
    return std::string(AdvertisementHelper::ATTEMPT_PREFIX) + std::string(location);
}

/// The locations whose counters are saved (kept beside the counters).
std::vector<std::string> SavedAttemptLocations() {
    std::vector<std::string> locations;
    Saving::SaveManager* saves = Saves();
    if (saves == nullptr) return locations;
    // A missing entry decodes as an empty array. Content that is not an array, or items that are
    // not strings, are skipped instead of failing.
    const Json::JsonValue list = Json::TamselJson::JSONDecode(saves->Load(AdvertisementHelper::ATTEMPT_INDEX, "[]"));
    if (const Json::JsonArray* array = list.TryArray())
        for (const Json::JsonValue& item : *array)
            if (const std::string* text = item.TryString()) locations.push_back(*text);
    return locations;
}

void SaveAttemptLocations(const std::vector<std::string>& locations) {
    Saving::SaveManager* saves = Saves();
    if (saves == nullptr) return;
    auto array = Json::MakeArray();
    for (const std::string& location : locations) array->emplace_back(location);
    saves->Save(AdvertisementHelper::ATTEMPT_INDEX,
                Json::TamselJson::JSONEncode(Json::JsonValue(array)).value_or("[]"));
}

bool Contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Compares exactly, letter case included, so a service counts as configured only under the same
// spelling as in the configuration.
bool IsConfigured(const std::string& name) { return Contains(AdvertisementHelper::Configuration().AdServices, name); }

std::string Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

// ---- start-up ----

void AdvertisementHelper::StartPlaytimeTracker() {
    auto& tracker = S().playTimeTracker;
    // Made on the first call and reused later, so starting again restarts the timer on the same
    // tracker object.
    if (!tracker) tracker = std::make_shared<CrossPromo::PlayTimeTracker>(60.0f);
    tracker->StartTimer();
}

void AdvertisementHelper::Initialize() {
    FacadeState& s = S();
    // A second call is refused with an error until ResetAll clears the flag.
    if (s.initializeStarted) {
        AdvertisementConsole::LogMessage(Level::ERROR, "Initialization request already made");
        return;
    }
    // Set before the configuration is loaded, because OnResponseReceivedFromServer marks the
    // helper as initialized only when this flag is already up.
    s.initializeStarted = true;
    AdvertisementConsole::Load();
    if (Saving::SaveManager* saves = Saves()) {
        // On a first run the saved country defaults to the present one, so CheckCountryChange sees
        // no change as long as the server response brings the same code.
        s.lastCountryInitialized =
            saves->Load(LAST_COUNTRY_INITIALIZED, Configurations::DataServerClient::ClientCountryCode());
        s.adServiceIndex = saves->Load(ADVERTISEMENT_INDEX, s.adServiceIndex);
        s.lastServedService = saves->Load(LAST_SUCCESSFUL_SERVICE, "");
    } else {
        s.lastCountryInitialized = Configurations::DataServerClient::ClientCountryCode();
    }
    AdvertisementTelemetry::LoadAdWatchedCount();
    UpdateConfiguration();
}

bool AdvertisementHelper::Initialized() { return S().initialized; }

void AdvertisementHelper::UpdateConfiguration() {
    if (!S().configuration)
        InitConfiguration();
    else
        S().configuration->Load();
}

// Creates and subscribes once; a configuration that already exists is left as it is.
void AdvertisementHelper::InitConfiguration() {
    FacadeState& s = S();
    if (s.configuration) return;
    s.configuration = Configurations::DynamicConfiguration::Create<AdvertisementHelperConfiguration>();
    s.configuration->setName(std::string(AdvertisementHelperConfiguration::ConfigFileName));
    const Tamsel::Delegate<void(Configurations::DynamicConfiguration*)> handler(
        &s, [](Configurations::DynamicConfiguration*) { OnResponseReceivedFromServer(); });
    // Added before Load so that a response arriving during the load is not missed.
    s.configuration->ServerResponseReceived.Add(handler);
    s.configuration->Load();
}

// Creates an unloaded configuration on demand, so callers need no null check. The reference should
// not be held across ResetAll, which lets the configuration go.
AdvertisementHelperConfiguration& AdvertisementHelper::Configuration() {
    FacadeState& s = S();
    if (!s.configuration) {
        s.configuration = Configurations::DynamicConfiguration::Create<AdvertisementHelperConfiguration>();
        s.configuration->setName(std::string(AdvertisementHelperConfiguration::ConfigFileName));
    }
    return *s.configuration;
}

// Runs on each configuration response, though the initialized step happens once per Initialize.
// The country check must come before UpdateUnderageStatus, since a change of country removes the
// saved birth year that the age check reads. Subscribers are told last, when the values they may
// ask for are up to date.
void AdvertisementHelper::OnResponseReceivedFromServer() {
    FacadeState& s = S();
    s.onServerResponseReceived = true;
    CheckCountryChange(Configurations::DataServerClient::ClientCountryCode());
    if (s.initializeStarted && !s.initialized) {
        s.initialized = true;
        AdvertisementConsole::LogMessage(Level::INFO, "Did Initialize AdvertisementHelper");
    }
    Analytics::TamselTelemetry::SetUserProperty(
        AD_PRIORITY_TYPE, std::optional<std::string>(Engine::EnumToString(Configuration().AdPriorityType())));
    UpdateUnderageStatus();
    s.serverResponse.Invoke();
}

// Puts start-up back so that Initialize can run again. Registered services and the playtime
// tracker stay. The finishing calls also drop the current service's ad handler and raise
// onAdResult, so subscribers hear of a reset as they do of a finished ad.
void AdvertisementHelper::ResetAll() {
    FacadeState& s = S();
    s.attemptingToShowAd = false;
    s.initializeStarted = false;
    s.initialized = false;
    s.locationBeingShown.clear();
    s.locationBeingCached.clear();
    s.locationPrefix.clear();
    s.viewLocation.clear();
    ShowAdvertisementFinished();
    FinishedCaching();
    s.advertisementsReady.Clear();
    // The handler is removed before the pointer is released, so a late response cannot reach the
    // helper even if something else still holds the configuration.
    if (s.configuration) s.configuration->ServerResponseReceived.Clear();
    s.configuration.reset();
}

// ---- registry ----

bool AdvertisementHelper::CanRegisterService(std::string_view name) { return GetAdServiceFromName(name) == nullptr; }

// Makes no check for duplicates; CanRegisterService is the question to ask first. With two
// services of one name, GetAdServiceFromName returns the one registered earlier. The name should
// be in upper case, because the preload and show paths look names up in that form.
void AdvertisementHelper::RegisterAdvertisement(std::shared_ptr<AdWrapper> wrapper, std::string_view name) {
    AdvertisementConsole::LogMessage(Level::SUCCESS, "Register AdService " + std::string(name));
    auto listener = std::make_shared<AdStatusListener>(std::string(name));
    S().services.push_back(std::make_shared<AdService>(std::string(name), std::move(wrapper), std::move(listener), 0));
}

// Does nothing before a server response, as the list of services comes from the configuration.
// Services already initialized are passed over, so repeated calls are fine.
void AdvertisementHelper::InitializeServices() {
    if (!S().onServerResponseReceived) return;
    for (const std::string& name : Configuration().AdServices)
        if (auto service = GetAdServiceFromName(name);
            service && service->Advertisement && !service->Advertisement->Initialized())
            service->Advertisement->Initialize();
}

// Stops at the first configured service that is not initialized. A configured name that nobody
// registered does not hold it back, since the loop walks the registered services. Each call that
// finds them ready raises advertisementsReady again.
void AdvertisementHelper::UpdateReadyStatus() {
    for (const auto& service : S().services) {
        if (IsConfigured(service->ServiceName) && service->Advertisement && !service->Advertisement->Initialized()) {
            AdvertisementConsole::LogMessage(Level::ERROR, service->ServiceName + " : is not ready to be used");
            return;
        }
    }
    AdvertisementConsole::LogMessage(Level::SUCCESS, "All services initialized");
    S().advertisementsReady.Invoke();
    TimedAdService::Init();
}

void AdvertisementHelper::MoveToNextService() {
    if (Configuration().AdPriorityType() != PriorityType::CYCLE) return;
    FacadeState& s = S();
    // Wraps at the end of the list: with three services, index 2 becomes 3 and then 0. The index
    // is saved so that the cycle goes on from there in the next session.
    ++s.adServiceIndex;
    if (s.adServiceIndex >= static_cast<int>(Configuration().AdServices.size())) s.adServiceIndex = 0;
    if (Saving::SaveManager* saves = Saves()) saves->Save(ADVERTISEMENT_INDEX, s.adServiceIndex);
}

// Exact match; null for an unknown name, which callers have to handle.
std::shared_ptr<AdService> AdvertisementHelper::GetAdServiceFromName(std::string_view name) {
    for (const auto& service : S().services)
        if (service->ServiceName == name) return service;
    return nullptr;
}

// Returns a copy, so loops over it, as in RefreshCache, stay valid if a service is registered
// while one of the wrappers is running.
std::vector<std::shared_ptr<AdService>> AdvertisementHelper::RegisteredServices() { return S().services; }

bool AdvertisementHelper::HasAdServicesInRegistry() { return !S().services.empty(); }

bool AdvertisementHelper::IsUsing3rdPartySDK() {
    return std::any_of(S().services.begin(), S().services.end(), [](const auto& service) {
        return service->Advertisement && service->Advertisement->IsAdsSDK();
    });
}

std::shared_ptr<AdService> AdvertisementHelper::LastSuccessfulAdService() {
    // AdResultCallback clears this flag on the registered services before setting it on one, so
    // its latest success is the one found here.
    for (const auto& service : S().services)
        if (service->Listener && service->Listener->DidSucceedLastAttempt) return service;
    return nullptr;
}

int AdvertisementHelper::GetAdServiceIndex() { return S().adServiceIndex; }

std::vector<std::shared_ptr<AdWrapper>> AdvertisementHelper::RegisteredWrappers() {
    std::vector<std::shared_ptr<AdWrapper>> wrappers;
    for (const auto& service : S().services)
        if (service->Advertisement) wrappers.push_back(service->Advertisement);
    return wrappers;
}

void AdvertisementHelper::LogMissingWrapper(std::string_view typeName) {
    AdvertisementConsole::LogMessage(Level::ERROR,
                                     "The AdWrapper " + std::string(typeName) + " attempting to be obtainned is null");
}

std::shared_ptr<AdService> AdvertisementHelper::CurrentProcessingAdService() { return S().currentService; }

// ---- requests ----

void AdvertisementHelper::AddRequest(std::shared_ptr<AdRequest> request) {
    bool hasView = false;
    const std::string view = CurrentViewName(hasView);
    if (hasView) request->ViewLocation = view;
    AdRequestQueue::Add(std::move(request));
    ProcessQueue();
}

void AdvertisementHelper::PreloadAdvertisement(const std::string& location, bool ignorePlaytimeTimer) {
    S().ignorePlaytimeTimer = ignorePlaytimeTimer;
    AddRequest(
        std::make_shared<AdRequest>(std::make_shared<Advertisement>(location, 0.0f, ""), AdRequest::eType::PRELOAD_AD));
}

void AdvertisementHelper::PreloadRewardAdvertisement(const std::string& location, bool ignorePlaytimeTimer) {
    S().ignorePlaytimeTimer = ignorePlaytimeTimer;
    AddRequest(std::make_shared<AdRequest>(std::make_shared<Advertisement>(location, 0.0f, ""),
                                           AdRequest::eType::PRELOAD_REWARD_AD));
}

void AdvertisementHelper::ShowAdvertisement(const std::string& location, float reward,
                                            const std::string& locationPrefix, bool ignoreTimers) {
    auto ad = std::make_shared<Advertisement>(location, reward, locationPrefix);
    // Kept in the ad itself, because the request may wait in the queue and the flag is needed
    // again for each service tried.
    ad->IgnoreTimersValue = ignoreTimers;
    AddRequest(std::make_shared<AdRequest>(std::move(ad), AdRequest::eType::SHOW_AD));
}

void AdvertisementHelper::ShowRewardAdvertisement(const std::string& location, bool ignoreTimers) {
    auto ad = std::make_shared<Advertisement>(location, 0.0f, "");
    ad->IgnoreTimersValue = ignoreTimers;
    AddRequest(std::make_shared<AdRequest>(std::move(ad), AdRequest::eType::SHOW_REWARD_AD));
}

void AdvertisementHelper::ShowTelemetryInterstitial(const std::string& eventName, const std::string& locationPrefix) {
    // "ADIMPRESSION" is refused even if the configuration lists it among the enabled events.
    if (!AreAdvertisementsEnabled() || eventName == "ADIMPRESSION" ||
        !Contains(Configuration().ListOfEnabledTelemetryLocations, eventName))
        return;
    AdvertisementConsole::LogMessage(Level::INFO, "ShowTelemetryInterstitial");
    ShowAdvertisement(eventName, 0.0f, locationPrefix, false);
}

void AdvertisementHelper::PreloadAllServices() {
    for (const auto& service : RegisteredServices())
        if (service->Advertisement) service->Advertisement->PreloadService(nullptr);
}

void AdvertisementHelper::PreloadService(const std::shared_ptr<AdService>& service,
                                         std::function<void(bool)> callback) {
    if (service && service->Advertisement) service->Advertisement->PreloadService(std::move(callback));
}

// Upper-cases the name before the lookup. For an empty or unknown name nothing is started and the
// callback is not called.
void AdvertisementHelper::PreloadService(std::string_view name, std::function<void(bool)> callback) {
    if (name.empty()) return;
    PreloadService(GetAdServiceFromName(Unicode::ToUpperInvariant(name)), std::move(callback));
}

void AdvertisementHelper::RefreshCache() {
    // Leaves the caches alone while a service is busy with a request.
    if (S().currentService) return;
    for (const auto& service : RegisteredServices()) {
        AdWrapper* wrapper = service->Advertisement.get();
        if (!wrapper || !wrapper->Configuration() || !wrapper->Configuration()->Enabled) continue;
        if (!IsConfigured(service->ServiceName) || service->Listener->RefreshRequested) continue;
        // Marked before the call, so the mark is in place even if the wrapper answers at once. A
        // service still marked is passed over by the check above, which stops a second refresh
        // from overlapping the first.
        service->Listener->RefreshRequested = true;
        wrapper->RefreshCache();
    }
}

bool AdvertisementHelper::IsCacheRefreshing() {
    for (const auto& service : RegisteredServices()) {
        AdWrapper* wrapper = service->Advertisement.get();
        if (wrapper && wrapper->Configuration() && wrapper->Configuration()->Enabled &&
            IsConfigured(service->ServiceName) && service->Listener->RefreshRequested)
            return true;
    }
    return false;
}

// The single gate to the queue, called for a new request and after each finished one. It takes a
// request only when no service and no request is in hand. A request without an ad ends the pass in
// the same way as an empty queue.
void AdvertisementHelper::ProcessQueue() {
    FacadeState& s = S();
    if (s.currentService) {
        AdvertisementConsole::LogMessage(
            Level::ERROR, "AdvertisementHelper is busy processing ad service : " + s.currentService->ServiceName +
                              " Current status is : " + std::string(StatusName(s.currentService->Listener->Status())));
        return;
    }
    // A request still in hand (a preload or show whose services are being
    // tried) keeps the queue waiting as well.
    if (s.currentRequest) return;
    auto request = AdRequestQueue::Get();
    if (!request || !request->Ad) {
        AdvertisementConsole::LogMessage(Level::INFO, "No request in Queue");
        return;
    }
    // Recorded before dispatch, because CacheAdvertisement and ShowAd read the request's type and
    // settings from the shared state.
    s.currentRequest = request;
    AdvertisementConsole::LogMessage(
        Level::INFO, "Process next request in Queue " + std::string(AdRequest::TypeName(request->Type)));
    if (request->Type == AdRequest::eType::PRELOAD_AD || request->Type == AdRequest::eType::PRELOAD_REWARD_AD)
        PreloadAd(request);
    else
        DisplayAd(request);
}

// Works on a copy, since the names are used up as services are tried while the configuration must
// keep its list.
void AdvertisementHelper::FillServiceList() {
    FacadeState& s = S();
    s.listOfAdServices.assign(Configuration().AdServices.begin(), Configuration().AdServices.end());
    ReOrderAdServiceList();
}

// In CYCLE priority, turns the list so that it starts at the saved index, then moves the service
// that succeeded last to the back. With A, B, C and index 1 the list becomes B, C, A; if B was the
// last success it becomes C, A, B.
void AdvertisementHelper::ReOrderAdServiceList() {
    FacadeState& s = S();
    if (Configuration().AdPriorityType() != PriorityType::CYCLE || s.listOfAdServices.empty()) return;
    // A negative saved index counts as 0. One beyond the list simply goes round: 4 steps over 3
    // names equal 1 step.
    const int steps = std::max(0, s.adServiceIndex);
    for (int i = 0; i < steps; ++i) {
        s.listOfAdServices.push_back(s.listOfAdServices.front());
        s.listOfAdServices.pop_front();
    }
    if (auto first = GetAdServiceFromName(s.listOfAdServices.front());
        first && first->Listener->DidSucceedLastAttempt) {
        s.listOfAdServices.push_back(s.listOfAdServices.front());
        s.listOfAdServices.pop_front();
    }
}

// Checks that some service could show an ad here before any is asked to cache one. A refusal goes
// through the same callback as a failed service; the name list is empty at this point, so that
// callback ends the preload and reports it.
void AdvertisementHelper::PreloadAd(const std::shared_ptr<AdRequest>& request) {
    FacadeState& s = S();
    s.currentRequest = request;
    s.locationBeingCached = request->Ad->Location;
    if (CanShowAdvertisement(s.locationBeingCached, s.ignorePlaytimeTimer)) {
        FillServiceList();
        CacheAdvertisement();
        return;
    }
    if (request->Type == AdRequest::eType::PRELOAD_AD)
        AdResultPreloadCallback(false);
    else
        RewardAdResultPreloadCallback(false);
}

// Asks one service and returns; the answer arrives in the callback, which on failure calls this
// method again for the next name. An empty list ends the preload through FinishedCaching.
void AdvertisementHelper::CacheAdvertisement() {
    FacadeState& s = S();
    const bool reward = s.currentRequest && s.currentRequest->Type == AdRequest::eType::PRELOAD_REWARD_AD;
    while (true) {
        if (s.listOfAdServices.empty()) {
            FinishedCaching();
            return;
        }
        const std::string name = Unicode::ToUpperInvariant(s.listOfAdServices.front());
        // Taken off before the service is asked, because the callback may run inside that call and
        // must find only the names still to try.
        s.listOfAdServices.pop_front();
        s.currentService = GetAdServiceFromName(name);
        const auto callback = reward ? &RewardAdResultPreloadCallback : &AdResultPreloadCallback;
        if (reward && s.currentService) {
            // After a rewarded ad has failed to show, each service is answered with false without
            // being asked, so the list runs out and the preload ends as a failure.
            if (s.rewardedAdFailedToShow) {
                AdvertisementConsole::LogMessage(
                    Level::ERROR, "Rewarded ad failed once already. Can't cache any more rewards this session: " +
                                      s.currentService->ServiceName + " : " + name);
                callback(false);
                return;
            }
            // Rewarded ads are preloaded only from services that are ad SDKs. This is the one case
            // in which the loop goes round again within the same call.
            if (!s.currentService->Advertisement->IsAdsSDK()) continue;
        }
        if (s.currentService) {
            s.currentService->Listener->SendServiceStatus(AdvertisementServiceStatus::AdCacheRequested);
            s.currentService->Advertisement->PreloadAdvertisement(s.locationBeingCached, "", 0, callback);
        } else {
            AdvertisementConsole::LogMessage(Level::WARNING,
                                             "Unable to preload ad service: " + name + " : " + s.locationBeingCached);
            // An unknown name counts as a failed service, so the next one gets its turn.
            callback(false);
        }
        return;
    }
}

void AdvertisementHelper::AdResultPreloadCallback(bool success) {
    FacadeState& s = S();
    AdvertisementConsole::LogMessage(Level::INFO, "Ad Cache result: " + Bool(success));
    // Copied first, because finishing clears the shared string and may already start the next
    // queued request.
    const std::string location = s.locationBeingCached;
    const std::shared_ptr<AdRequest> preload = s.currentRequest;  // held, so its address names only it
    if (success) {
        FinishedCaching();
    } else {
        s.currentService.reset();
        CacheAdvertisement();
    }
    // A failure is reported once the preload has ended: while the next
    // service is still caching, its answer is still to come.
    const bool ended = s.currentRequest != preload;
    if (success || (ended && s.listOfAdServices.empty())) s.onPreloadResult.Invoke(success, location);
}

// Passes on each service's answer, so one preload can raise several results: if A fails and B,
// answering later, succeeds, subscribers hear false and then true. The eligibility in
// RewardAdsTelemetry follows the same sequence.
void AdvertisementHelper::RewardAdResultPreloadCallback(bool success) {
    FacadeState& s = S();
    AdvertisementConsole::LogMessage(Level::INFO, "Reward Ad Cache result: " + Bool(success));
    const std::string location = s.locationBeingCached;
    if (success) {
        FinishedCachingReward();
    } else {
        s.currentService.reset();
        CacheAdvertisement();
    }
    Network::RewardAdsTelemetry::UpdateRewardedAdsEligibility(success);
    s.onRewardPreloadResult.Invoke(success, location);
}

void AdvertisementHelper::DisplayAd(const std::shared_ptr<AdRequest>& request) {
    FacadeState& s = S();
    AdvertisementConsole::LogMessage(Level::INFO, "Show Interstitial");
    const std::string& location = request->Ad->Location;
    // The shared way out for a request that may not be shown: log the reason, raise onAdFailure,
    // then finish so that the queue moves on.
    const auto refuse = [&](std::string_view reason) {
        AdvertisementConsole::LogMessage(Level::ERROR, reason);
        s.onAdFailure.Invoke();
        ShowAdvertisementFinished();
    };
    if (!AreAdvertisementsEnabled()) return refuse("IsAdvertisementEnabled");
    if (Contains(Configuration().ListOfDisabledLocations, location))
        return refuse("Location Disabled in AdvertisementHelper Config");
    if (!Networking::TamselInternetReachability::Instance()->IsInternetReachable())
        return refuse("Internet not reachable");
    bool hasView = false;
    s.viewLocation = CurrentViewName(hasView);
    // True only if a view is open now and has the name stored when the ad was requested.
    const bool wanted = hasView && s.viewLocation == request->ViewLocation;
    AdvertisementConsole::LogMessage(Level::INFO, "Get Service List");
    FillServiceList();
    if (wanted && !s.listOfAdServices.empty()) {
        // Has to be set before IncreaseAttempt, which counts for this location and does nothing
        // when it is empty.
        s.locationBeingShown = location;
        s.locationPrefix = request->Ad->LocationPrefix;
        s.attemptingToShowAd = true;
        // Counted once for the request, not once for each service that is tried for it.
        IncreaseAttempt();
        s.requestedReward = request->Ad->RewardValue;
        ShowAd(request->Ad->IgnoreTimersValue);
        return;
    }
    if (!wanted) AdvertisementConsole::LogMessage(Level::ERROR, "The request view is different from the current view");
    s.viewLocation.clear();
    s.onAdFailure.Invoke();
    ShowAdvertisementFinished();
}

// Tries one service; AdResultCallback comes back here for the next one after a failure. The view
// is compared again each time, because a service may answer long after the user has left the view
// in which the request began.
void AdvertisementHelper::ShowAd(bool ignoreTimers) {
    FacadeState& s = S();
    AdvertisementConsole::LogMessage(Level::INFO, "Show Ad");
    bool hasView = false;
    const std::string view = CurrentViewName(hasView);
    if (s.listOfAdServices.empty() || !hasView || view != s.viewLocation) {
        AdvertisementConsole::LogMessage(Level::ERROR,
                                         "Run out of Ads to show: CurrentView is NULL: " + Bool(!hasView));
        s.onAdFailure.Invoke();
        ShowAdvertisementFinished();
        return;
    }
    const std::string name = Unicode::ToUpperInvariant(s.listOfAdServices.front());
    s.listOfAdServices.pop_front();
    // The request's own setting replaces the argument. That is why AdResultCallback can pass false
    // on a retry without losing an ignoreTimers of true.
    if (s.currentRequest && s.currentRequest->Ad) ignoreTimers = s.currentRequest->Ad->IgnoreTimersValue;
    // An empty hook refuses the ad; SetCanShowAdvertisements keeps the hook from becoming empty.
    if (!s.canShowAdvertisements || !s.canShowAdvertisements()) {
        AdvertisementConsole::LogMessage(Level::ERROR, "Can Show Advertisements is False");
        s.onAdFailure.Invoke();
        ShowAdvertisementFinished();
        return;
    }
    // Already includes the present attempt, since DisplayAd raised the counter: on the first show
    // for a location with no saved count the frequency is 1.
    const auto count = s.locationAttemptCount.find(s.locationBeingShown);
    const int frequency = count == s.locationAttemptCount.end() ? 0 : count->second;
    s.currentService = GetAdServiceFromName(name);
    if (!s.currentService) {
        AdvertisementConsole::LogMessage(Level::WARNING,
                                         "Ad Service " + name + " doesn't exist in AdvertisementHelper Module");
        // Treated like a service that failed, so the next name in the list is tried.
        AdResultCallback(false);
        return;
    }
    AdvertisementConsole::LogMessage(Level::INFO, "Advertisement Show: " + name);
    s.currentService->Listener->SendServiceStatus(AdvertisementServiceStatus::AdDisplayRequested);
    // Ignoring timers takes the direct call. Otherwise the wrapper also gets the location prefix
    // and the attempt count.
    if (ignoreTimers)
        s.currentService->Advertisement->ShowAd(s.locationBeingShown, s.requestedReward, &AdResultCallback);
    else
        s.currentService->Advertisement->ShowInterstitial(s.locationBeingShown, s.locationPrefix, s.requestedReward,
                                                          frequency, &AdResultCallback, false);
}

void AdvertisementHelper::AdResultCallback(bool success) {
    FacadeState& s = S();
    AdvertisementConsole::LogMessage(Level::INFO, "Ad display result : " + Bool(success));
    if (!success) {
        // The handler is dropped while the service is still known; after the reset below there
        // would be nothing to reach it through.
        if (s.currentService && s.currentService->Advertisement)
            s.currentService->Advertisement->DropCurrentAdHandler();
        s.currentService.reset();
        ShowAd(false);
        return;
    }
    const auto service = s.currentService;
    if (service) {
        s.lastServedService = service->ServiceName;
        if (Saving::SaveManager* saves = Saves()) saves->Save(LAST_SUCCESSFUL_SERVICE, s.lastServedService);
        // Cleared on the registered services before one is set, so at most one carries the mark
        // afterwards. ReOrderAdServiceList and LastSuccessfulAdService depend on that.
        for (const auto& other : s.services) other->Listener->DidSucceedLastAttempt = false;
        service->Listener->DidSucceedLastAttempt = true;
    }
    // A hub button ad leaves the time of the last shown ad unchanged.
    if (s.currentAdType != AdConfig::AdType::HubButton) s.lastShownTime = AdUtils::GetUnixTimestamp();
    if (service && service->Advertisement) service->Advertisement->UpdateMaxAdsTimeStamp(s.currentAdType);
    // Counts rewarded ads in the saved data: a stored 2 becomes 3, and a missing entry starts at
    // 1.
    if (s.currentAdType == AdConfig::AdType::Reward)
        if (Saving::SaveManager* saves = Saves())
            saves->Save(ADS_SHOWN_TODAY_COUNT, saves->Load(ADS_SHOWN_TODAY_COUNT, 0) + 1);
    // Raised before finishing, so subscribers can still read the ad type, the location and the
    // current service, which ShowAdvertisementFinished clears.
    s.onAdSuccess.Invoke();
    ShowAdvertisementFinished();
}

// Ends a show, successful or not. The state is cleared before onAdResult is raised, so a
// subscriber may ask for another ad from its handler; that request can start at once, and
// ProcessQueue below then leaves it alone.
void AdvertisementHelper::ShowAdvertisementFinished() {
    FacadeState& s = S();
    s.attemptingToShowAd = false;
    s.listOfAdServices.clear();
    s.locationBeingShown.clear();
    s.currentAdType = AdConfig::AdType::None;
    if (s.currentService && s.currentService->Advertisement) s.currentService->Advertisement->DropCurrentAdHandler();
    s.currentService.reset();
    s.currentRequest.reset();
    s.requestedReward = 0.0f;
    s.onAdResult.Invoke();
    ProcessQueue();
}

// Ends a preload. ProcessQueue must stay last: it may start the next request, and clearing the
// state after it would wipe what that request has just set.
void AdvertisementHelper::FinishedCaching() {
    FacadeState& s = S();
    s.locationBeingCached.clear();
    s.currentRequest.reset();
    if (s.currentService && s.currentService->Advertisement) s.currentService->Advertisement->DropCurrentAdHandler();
    s.currentService.reset();
    s.listOfAdServices.clear();
    ProcessQueue();
}

void AdvertisementHelper::FinishedCachingReward() {
    FacadeState& s = S();
    // The cached ad is read while the service is still set, because FinishedCaching lets the
    // service go. GetRewardCurrencyValue and GetRewardCurrencyType answer from this entry later.
    if (s.currentService && s.currentService->Advertisement)
        s.lastCachedRewardAd = s.currentService->Advertisement->CachedAd();
    FinishedCaching();
}

// ---- queries ----

bool AdvertisementHelper::AreAdvertisementsEnabled() {
    // Off as well when the user turned suggested apps off in the settings.
    return Configuration().Enabled && !Settings::UserPreferences::DeactivateSuggestedApps();
}

// Answers false while a service is busy, and true as soon as one configured service would accept
// the location. It reads the attempt count without raising it, taking 0 for a location not seen
// yet, so asking has no effect on frequency rules.
bool AdvertisementHelper::CanShowAdvertisement(const std::string& location, bool ignoreTimer) {
    FacadeState& s = S();
    if (!AreAdvertisementsEnabled() || Contains(Configuration().ListOfDisabledLocations, location) ||
        Configuration().AdServices.empty() || s.currentService)
        return false;
    const auto count = s.locationAttemptCount.find(location);
    const int frequency = count == s.locationAttemptCount.end() ? 0 : count->second;
    for (const auto& service : s.services) {
        if (!IsConfigured(service->ServiceName) || !service->Advertisement) continue;
        AdvertisementConsole::LogMessage(
            Level::INFO, "CanShowAdvertisement AdService: " + service->ServiceName + " location: " + location);
        if (service->Advertisement->CanShowInterstitial(location, s.locationPrefix, frequency, ignoreTimer) ==
            static_cast<int>(AdWrapper::eShowInterstitialResult::SUCCESS))
            return true;
    }
    return false;
}

// Without the override, true only while the current service's status is AdDisplayed.
bool AdvertisementHelper::IsAdBeingDisplayed() {
    const FacadeState& s = S();
    if (s.displayedOverride) return true;
    return s.currentService && s.currentService->Listener &&
           s.currentService->Listener->Status() == AdvertisementServiceStatus::AdDisplayed;
}

// Passing false lifts the override but does not force the answer to false; a service showing an ad
// still counts.
void AdvertisementHelper::SetIsAdBeingDisplayed(bool displayed) { S().displayedOverride = displayed; }

bool AdvertisementHelper::IsAttemptingToShowAd() { return S().attemptingToShowAd; }

void AdvertisementHelper::SetIsAttemptingToShowAd(bool attempting) { S().attemptingToShowAd = attempting; }

const std::string& AdvertisementHelper::LocationBeingShown() { return S().locationBeingShown; }

// The reward ad cached last wins if it is for this location and has a positive value. Otherwise
// the first matching entry in the registered services' configurations counts, and 0 means that
// none matched.
int AdvertisementHelper::GetRewardCurrencyValue(const std::string& location) {
    const FacadeState& s = S();
    if (s.lastCachedRewardAd.Location == location && s.lastCachedRewardAd.CurrencyValue > 0)
        return s.lastCachedRewardAd.CurrencyValue;
    for (const auto& service : s.services)
        if (service->Advertisement && service->Advertisement->Configuration())
            for (const auto& entry : service->Advertisement->Configuration()->Locations)
                if (entry.Location == location) return entry.CurrencyValue;
    return 0;
}

// Looks in the same order as GetRewardCurrencyValue. A cached type that is missing or "None" is
// passed over, while the first matching configuration entry ends the search even if it has no type
// and gives "None".
std::string AdvertisementHelper::GetRewardCurrencyType(const std::string& location) {
    const FacadeState& s = S();
    if (s.lastCachedRewardAd.Location == location && s.lastCachedRewardAd.CurrencyType &&
        *s.lastCachedRewardAd.CurrencyType != "None")
        return *s.lastCachedRewardAd.CurrencyType;
    for (const auto& service : s.services)
        if (service->Advertisement && service->Advertisement->Configuration())
            for (const auto& entry : service->Advertisement->Configuration()->Locations)
                if (entry.Location == location) return entry.CurrencyType.value_or("None");
    return "None";
}

// Needs the current service for the reward details, so it has to be called before the ad's result
// is reported; after AdResultCallback has finished the ad there is no service and nothing is
// raised.
void AdvertisementHelper::AdRewardResult(AdRewardInfo::RewardResult result) {
    const auto& service = S().currentService;
    if (!service || !service->Advertisement) return;
    S().onAdRewardResult.Invoke(result, service->Advertisement->RewardInfo());
}

// ---- warning, age and country ----

bool AdvertisementHelper::ShouldShowAdvertisementWarning() {
    // The attempt is counted even when the warning is switched off, so calling this as a mere
    // query moves the counter.
    const int n = IncreaseAttempt();
    const AdvertisementHelperConfiguration& c = Configuration();
    if (!c.AdvertisementWarningEnabled) return false;
    if (c.AdvertisementWarningShowOnce) return n == 1;
    // Keeps the division below from running with 0.
    if (c.AdvertisementWarningFrequency <= 0) return false;
    // With a frequency of 3 the warning comes at attempts 3, 6 and 9.
    return n % c.AdvertisementWarningFrequency == 0;
}

eWarningViewAction AdvertisementHelper::GetWarningViewAction() { return Configuration().WarningViewAction; }
bool AdvertisementHelper::ShouldShowMessageBox() { return GetWarningViewAction() == eWarningViewAction::MESSAGE_BOX; }
bool AdvertisementHelper::ShouldShowAgeGateAfterMessageBox() {
    return GetWarningViewAction() == eWarningViewAction::MESSAGE_BOX_AGE_GATE;
}
bool AdvertisementHelper::ShouldShowMessageBoxAfterAgeGate() {
    return GetWarningViewAction() == eWarningViewAction::AGE_GATE_MESSAGE_BOX;
}
bool AdvertisementHelper::ShouldExitOnAgeGateFailure() { return Configuration().ExitOnAdvertisementAgeGateFail; }
bool AdvertisementHelper::ShouldRemoveAdvertisementOnAgeGateFail() {
    return Configuration().RemoveAdvertisementOnAgeGateFail;
}
AgeGates::AgeGateChallengeType AdvertisementHelper::GetChallengeType() { return Configuration().ChallengeType; }
std::string AdvertisementHelper::GetFlowAction() {
    return GetChallengeType() == AgeGates::AgeGateChallengeType::CustomMixedAudienceGate
               ? "GO_TO_MIXED_AUDIENCE_AGE_GATE"
               : "GO_TO_AGE_GATE";
}
int AdvertisementHelper::AdulthoodAge() { return Configuration().AdulthoodAge; }
int AdvertisementHelper::IntroAdvertisementTimeOutTime() { return Configuration().IntroAdvertisementTimeOutTime; }

// Works on years alone, whatever the month. With an AdulthoodAge of 18, a birth year 18 years back
// gives 18 < 18, so false; 17 years back gives true. Without a saved birth year the age comes out
// as 0, which counts as under age for a positive AdulthoodAge.
bool AdvertisementHelper::IsUnderage() {
    const int year = Platform::DateTime::Now().Year();
    const Saving::SaveManager* saves = Saves();
    const int birthYear = saves ? const_cast<Saving::SaveManager*>(saves)->Load(BIRTHYEAR, year) : year;
    return year - birthYear < AdulthoodAge();
}

void AdvertisementHelper::UpdateUnderageStatus() {
    const bool underage = IsUnderage();
    if (Saving::SaveManager* saves = Saves()) saves->Save(UNDERAGE, underage);
    // The console says only whether the player counts as under age, never the year or the age.
    AdvertisementConsole::LogMessage(Level::INFO, "Player is under age: " + Bool(underage));
}

// An action that is not configured gives an empty list, which the caller below reads as "no rule".
std::vector<std::string> AdvertisementHelper::CountriesFilteredByAction(std::string_view action) {
    const auto& actions = Configuration().FilterActions;
    const auto found = actions.find(action);
    return found == actions.end() ? std::vector<std::string>() : found->second;
}

// The enabled list takes precedence: if it holds DE and FR, the gate is on there and off
// elsewhere, whatever the disabled list says. If only the disabled list is filled, with DE, the
// gate is off there and on elsewhere. With both empty it is on.
bool AdvertisementHelper::IsAdvertisementMixedAudienceGateEnabledByCountry() {
    const auto enabled = CountriesFilteredByAction("EnabledMixedAudienceAgeGate");
    const auto disabled = CountriesFilteredByAction("DisabledMixedAudienceAgeGate");
    const std::string& country = Configurations::DataServerClient::ClientCountryCode();
    if (!enabled.empty()) return Contains(enabled, country);
    if (disabled.empty()) return true;
    return !Contains(disabled, country);
}

void AdvertisementHelper::OnAdPromptShown(const std::string& location) {
    if (location.empty()) return;
    // Starts from the empty entry, so the event carries just the upper-cased location.
    AdConfig::AdEntry entry = AdConfig::AdEntry::Empty();
    entry.Location = Unicode::ToUpperInvariant(location);
    AdvertisementTelemetry::LogEvent(
        AdvertisementTelemetry::GetTelemetryEvent(AdTelemetryData(AdvertisementTelemetry::AD_PROMPT, entry, "")));
}

// ---- attempt counters and country ----

int AdvertisementHelper::IncreaseAttempt() {
    FacadeState& s = S();
    const std::string location = s.locationBeingShown;
    // With no ad being shown there is nothing to count, and no counter is created.
    if (location.empty()) return 0;
    s.locationAttemptCount.try_emplace(location, 0);
    // Fetches the saved count before raising it, so counting goes on across sessions: a saved 4
    // becomes 5 and is written back. Without a save manager the count in memory is raised instead.
    LoadAttempt(location);
    ++s.locationAttemptCount[location];
    SaveAttempt(location);
    return s.locationAttemptCount[location];
}

void AdvertisementHelper::LoadAttempt(const std::string& location) {
    FacadeState& s = S();
    Saving::SaveManager* saves = Saves();
    if (saves == nullptr) return;
    int& count = s.locationAttemptCount[location];
    // The count in memory serves as the default, so a location without a saved entry keeps its
    // value.
    count = saves->Load(AttemptKey(location), count);
}

void AdvertisementHelper::SaveAttempt(const std::string& location) {
    Saving::SaveManager* saves = Saves();
    if (saves == nullptr) return;
    saves->Save(AttemptKey(location), S().locationAttemptCount[location]);
    // The counters are saved under one key per location, so this list of locations is what lets
    // ResetAttemptCount find them in a later session.
    std::vector<std::string> locations = SavedAttemptLocations();
    if (!Contains(locations, location)) {
        locations.push_back(location);
        SaveAttemptLocations(locations);
    }
}

void AdvertisementHelper::ResetAttemptCount() {
    FacadeState& s = S();
    // Joins the saved list with the locations counted in memory, so counters from earlier sessions
    // are removed too. It must be read before the list itself is removed at the end.
    std::vector<std::string> locations = SavedAttemptLocations();
    for (const auto& [location, count] : s.locationAttemptCount)
        if (!Contains(locations, location)) locations.push_back(location);
    // Done before the check for a save manager, so the counters in memory are reset even without
    // one.
    s.locationAttemptCount.clear();
    Saving::SaveManager* saves = Saves();
    if (saves == nullptr) return;
    for (const std::string& location : locations) saves->Remove(AttemptKey(location));
    saves->Remove(ATTEMPT_INDEX);
}

bool AdvertisementHelper::IsUnknownCountryCode(std::string_view code) {
    return code.empty() || Configurations::DataServerClientLocale::IsUnknownCountryCode(code);
}

// An unknown new code is ignored and not saved, so the last known country stays on record.
void AdvertisementHelper::CheckCountryChange(const std::string& newCountry) {
    if (IsUnknownCountryCode(newCountry)) return;
    FacadeState& s = S();
    Saving::SaveManager* saves = Saves();
    // Counts as a change only between two known, different countries: DE after FR resets, DE after
    // an unknown code is merely saved.
    if (!s.lastCountryInitialized.empty() && !IsUnknownCountryCode(s.lastCountryInitialized) &&
        s.lastCountryInitialized != newCountry) {
        ResetAttemptCount();
        if (saves) {
            // Without the birth year IsUnderage falls back to an age of 0, so the player counts as
            // under age until a new one is saved, given a positive AdulthoodAge.
            saves->Remove(BIRTHYEAR);
            saves->Remove(UNDERAGE);
            saves->Remove(WARNING_FREQUENCY);
        }
    }
    if (saves) saves->Save(LAST_COUNTRY_INITIALIZED, newCountry);
}

// ---- shared state ----

AdConfig::AdType AdvertisementHelper::CurrentAdType() { return S().currentAdType; }
void AdvertisementHelper::SetCurrentAdType(AdConfig::AdType type) { S().currentAdType = type; }
const std::string& AdvertisementHelper::LastServedService() { return S().lastServedService; }
double AdvertisementHelper::LastShownTime() { return S().lastShownTime; }
const std::string& AdvertisementHelper::SecondaryAdService() { return S().secondaryAdService; }
void AdvertisementHelper::SetSecondaryAdService(std::string name) { S().secondaryAdService = std::move(name); }
bool AdvertisementHelper::RewardedAdFailedToShow() { return S().rewardedAdFailedToShow; }
void AdvertisementHelper::SetRewardedAdFailedToShow(bool failed) { S().rewardedAdFailedToShow = failed; }
void AdvertisementHelper::SetCanShowAdvertisements(std::function<bool()> hook) {
    // An empty hook is replaced by one that allows ads, since ShowAd would read an empty one as a
    // refusal.
    S().canShowAdvertisements = hook ? std::move(hook) : [] { return true; };
}
// Null when no request is in hand. The pointer is to a const request, so callers can hold it but
// not change it through here.
std::shared_ptr<const AdRequest> AdvertisementHelper::CurrentRequest() { return S().currentRequest; }

// The events are part of the state that the reset hook replaces, so subscriptions end with a reset
// and a reference to an event must not be kept beyond it.
Tamsel::Event<>& AdvertisementHelper::OnAdSuccess() { return S().onAdSuccess; }
Tamsel::Event<>& AdvertisementHelper::OnAdFailure() { return S().onAdFailure; }
Tamsel::Event<>& AdvertisementHelper::OnAdResult() { return S().onAdResult; }
Tamsel::Event<>& AdvertisementHelper::AdvertisementsReady() { return S().advertisementsReady; }
Tamsel::Event<>& AdvertisementHelper::OnServerResponseReceivedCallback() { return S().serverResponse; }
Tamsel::Event<bool, std::string>& AdvertisementHelper::OnPreloadResult() { return S().onPreloadResult; }
Tamsel::Event<bool, std::string>& AdvertisementHelper::OnRewardPreloadResult() { return S().onRewardPreloadResult; }
Tamsel::Event<AdRewardInfo::RewardResult, AdRewardInfo>& AdvertisementHelper::OnAdRewardResult() {
    return S().onAdRewardResult;
}

}  // namespace Tamsel::Advertisement
