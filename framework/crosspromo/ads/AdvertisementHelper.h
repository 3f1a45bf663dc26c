// The front door of the ad framework. Ad services register under an
// upper-case name; game code asks to preload or show an ad for a named
// placement. Each ask becomes a request in one queue; one request is handled
// at a time, trying the configured services in the configured order until
// one succeeds, and the outcome is reported through static events. A show
// request ends in exactly one OnAdResult, after OnAdSuccess or OnAdFailure.
// It also holds the global ad settings, the per-location attempt counters
// (saved under "AdAttempt." and the location) and the age and country
// decisions behind the ad warning.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Event.h"
#include "framework/crosspromo/ads/AdConfig.h"
#include "framework/crosspromo/ads/AdRequest.h"
#include "framework/crosspromo/ads/AdRewardInfo.h"
#include "framework/crosspromo/ads/AdWrapper.h"
#include "framework/crosspromo/ads/AdvertisementAdConfig.h"
#include "framework/meta/agegates/AgeGateChallengeType.h"

namespace Tamsel::Advertisement {

class AdService;
class AdWrapper;
class AdvertisementHelperConfiguration;

/// The placements the framework itself names.
struct AdvertisementLocationName {
    static constexpr std::string_view IntroVideo = "IntroVideo";
    static constexpr std::string_view Launch = "Launch";
    static constexpr std::string_view MainMenu = "MainMenu";
    static constexpr std::string_view HomeButton = "HomeButton";
    static constexpr std::string_view InGame = "InGame";
    static constexpr std::string_view Parent = "Parent";
    static constexpr std::string_view Payoff = "Payoff";
    static constexpr std::string_view Activity = "Activity";
    static constexpr std::string_view MoreApps = "MoreApps";
    static constexpr std::string_view Reward = "Reward";
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view TimedAd = "TimedAd";
};

class AdvertisementHelper {
public:
    AdvertisementHelper() = delete;

    static constexpr std::string_view ADVERTISEMENT_INDEX = "ADVERTISEMENT_INDEX";
    static constexpr std::string_view LAST_SUCCESSFUL_SERVICE = "LAST_SUCCESSFUL_SERVICE";
    static constexpr std::string_view LAST_COUNTRY_INITIALIZED = "_LastCountryInitialized";
    static constexpr std::string_view UNDERAGE = "UNDERAGE";
    static constexpr std::string_view BIRTHYEAR = "BIRTHYEAR";
    static constexpr std::string_view WARNING_FREQUENCY = "AdvertisementWarningFrequency";
    static constexpr std::string_view ADS_SHOWN_TODAY_COUNT = "AdsShownTodayCount";
    static constexpr std::string_view AD_PRIORITY_TYPE = "AD_PRIORITY_TYPE";
    /// The prefix of the saved attempt counters: a location name from a
    /// remote document can never name another saved key.
    static constexpr std::string_view ATTEMPT_PREFIX = "AdAttempt.";
    /// The saved list of locations with a saved counter.
    static constexpr std::string_view ATTEMPT_INDEX = "AdAttempt:Locations";

    // Start-up and life cycle.
    static void Initialize();
    static bool Initialized();
    static void UpdateConfiguration();
    static void InitConfiguration();
    static AdvertisementHelperConfiguration& Configuration();
    /// Starts the one-minute play-time tracker (once; later calls keep it).
    static void StartPlaytimeTracker();
    static void ResetAll();

    // Registry.
    static bool CanRegisterService(std::string_view name);
    static void RegisterAdvertisement(std::shared_ptr<AdWrapper> wrapper, std::string_view name);
    static void InitializeServices();
    static void UpdateReadyStatus();
    static void MoveToNextService();
    /// Exact name.
    static std::shared_ptr<AdService> GetAdServiceFromName(std::string_view name);
    static std::vector<std::shared_ptr<AdService>> RegisteredServices();
    static bool HasAdServicesInRegistry();
    static bool IsUsing3rdPartySDK();
    /// As IsUsing3rdPartySDK; the argument is not used.
    static bool IsUsingAdsSDKs(bool includeEnabled) {
        (void)includeEnabled;
        return IsUsing3rdPartySDK();
    }
    /// The wrapper of the first registered service that is a T; none (logged) otherwise.
    template <typename T>
    static std::shared_ptr<T> GetAdWrapper() {
        for (const auto& wrapper : RegisteredWrappers())
            if (auto typed = std::dynamic_pointer_cast<T>(wrapper)) return typed;
        LogMissingWrapper(typeid(T).name());
        return nullptr;
    }
    static std::shared_ptr<AdService> LastSuccessfulAdService();
    static int GetAdServiceIndex();
    static std::shared_ptr<AdService> CurrentProcessingAdService();

    // Requests.
    static void PreloadAdvertisement(const std::string& location, bool ignorePlaytimeTimer);
    static void PreloadRewardAdvertisement(const std::string& location, bool ignorePlaytimeTimer);
    static void PreLoadInterstitial(const std::string& location) { PreloadAdvertisement(location, false); }
    static void ShowAdvertisement(const std::string& location, float reward, const std::string& locationPrefix,
                                  bool ignoreTimers);
    static void ShowInterstitial(const std::string& location, float reward, const std::string& locationPrefix) {
        ShowAdvertisement(location, reward, locationPrefix, false);
    }
    static void ShowRewardAdvertisement(const std::string& location, bool ignoreTimers);
    static void ShowTelemetryInterstitial(const std::string& eventName, const std::string& locationPrefix);
    static void PreloadAllServices();
    static void PreloadService(const std::shared_ptr<AdService>& service, std::function<void(bool)> callback);
    /// The service registered under the upper-cased name.
    static void PreloadService(std::string_view name, std::function<void(bool)> callback);
    static void RefreshCache();
    static bool IsCacheRefreshing();

    // Queries.
    static bool AreAdvertisementsEnabled();
    static bool CanShowAdvertisement(const std::string& location, bool ignoreTimer);
    /// True while the busy service's status is displayed.
    static bool IsAdBeingDisplayed();
    /// True while a show request passed its checks and services are tried.
    static bool IsAttemptingToShowAd();
    static void SetIsAttemptingToShowAd(bool attempting);
    /// Holds IsAdBeingDisplayed true whatever the services report: for the
    /// platform side and the game's own tests of what holds back during an ad.
    static void SetIsAdBeingDisplayed(bool displayed);
    static const std::string& LocationBeingShown();
    static int GetRewardCurrencyValue(const std::string& location);
    static std::string GetRewardCurrencyType(const std::string& location);
    static void AdRewardResult(AdRewardInfo::RewardResult result);

    // Warning, age and country.
    static bool ShouldShowAdvertisementWarning();
    static eWarningViewAction GetWarningViewAction();
    static bool ShouldShowMessageBox();
    static bool ShouldShowAgeGateAfterMessageBox();
    static bool ShouldShowMessageBoxAfterAgeGate();
    static bool ShouldExitOnAgeGateFailure();
    static bool ShouldRemoveAdvertisementOnAgeGateFail();
    static AgeGates::AgeGateChallengeType GetChallengeType();
    static std::string GetFlowAction();
    static int AdulthoodAge();
    static int IntroAdvertisementTimeOutTime();
    static bool IsUnderage();
    static void UpdateUnderageStatus();
    static bool IsAdvertisementMixedAudienceGateEnabledByCountry();
    static std::vector<std::string> CountriesFilteredByAction(std::string_view action);

    static void OnAdPromptShown(const std::string& location);

    // Attempt counters and country.
    static int IncreaseAttempt();
    static void LoadAttempt(const std::string& location);
    static void SaveAttempt(const std::string& location);
    static void ResetAttemptCount();
    static void CheckCountryChange(const std::string& newCountry);
    static bool IsUnknownCountryCode(std::string_view code);

    // State the handlers, telemetry and wrappers read and set.
    static AdConfig::AdType CurrentAdType();
    static void SetCurrentAdType(AdConfig::AdType type);
    static const std::string& LastServedService();
    static double LastShownTime();
    static const std::string& SecondaryAdService();
    static void SetSecondaryAdService(std::string name);
    static bool RewardedAdFailedToShow();
    static void SetRewardedAdFailedToShow(bool failed);
    /// A hook callers may replace to veto shows (answers true by default).
    static void SetCanShowAdvertisements(std::function<bool()> hook);
    /// The request in hand (none when idle).
    static std::shared_ptr<const AdRequest> CurrentRequest();

    // Events.
    static Tamsel::Event<>& OnAdSuccess();
    static Tamsel::Event<>& OnAdFailure();
    static Tamsel::Event<>& OnAdResult();
    static Tamsel::Event<>& AdvertisementsReady();
    static Tamsel::Event<>& OnServerResponseReceivedCallback();
    static Tamsel::Event<bool, std::string>& OnPreloadResult();
    static Tamsel::Event<bool, std::string>& OnRewardPreloadResult();
    static Tamsel::Event<AdRewardInfo::RewardResult, AdRewardInfo>& OnAdRewardResult();

private:
    static std::vector<std::shared_ptr<AdWrapper>> RegisteredWrappers();
    static void LogMissingWrapper(std::string_view typeName);
    static void ProcessQueue();
    static void AddRequest(std::shared_ptr<AdRequest> request);
    static void PreloadAd(const std::shared_ptr<AdRequest>& request);
    static void CacheAdvertisement();
    static void AdResultPreloadCallback(bool success);
    static void RewardAdResultPreloadCallback(bool success);
    static void DisplayAd(const std::shared_ptr<AdRequest>& request);
    static void ShowAd(bool ignoreTimers);
    static void AdResultCallback(bool success);
    static void FillServiceList();
    static void ReOrderAdServiceList();
    static void ShowAdvertisementFinished();
    static void FinishedCaching();
    static void FinishedCachingReward();
    static void OnResponseReceivedFromServer();
};

}  // namespace Tamsel::Advertisement
