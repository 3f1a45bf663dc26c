// The base of one ad provider of the ad framework. Each provider has one
// wrapper, registered with the facade under its module key. The wrapper
// owns the provider's configuration, whose "Locations" are its ad entries;
// for a location it applies the service rules and the location rules and
// answers with refusal flags, orders the surviving entries by priority,
// keeps a timer per location and the daily cap of rewarded ads, and hands
// each preload or show to a fresh ad handler, which answers the request's
// callback when it ends. Subclasses give the handler and the configuration
// and answer whether their back end holds an entry's ad.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/crosspromo/ads/AdConfig.h"
#include "framework/crosspromo/ads/AdRewardInfo.h"
#include "framework/crosspromo/ads/MasterKey.h"

namespace Tamsel::Advertisement {

class AdHandler;
class AdWrapperConfiguration;

/// Made through std::make_shared (RegisterService does): the events it
/// subscribes to hold it weakly.
class AdWrapper : public std::enable_shared_from_this<AdWrapper> {
public:
    using ResultCallback = std::function<void(bool)>;

    enum class eCacheStatus { UNKNOWN = 0, SUCCESS = 1, FAILED = 2 };
    enum class eSDKType { CrossPromo = 0, ThirdParty = 1 };
    /// Refusal flags of the rules, OR-ed together; SUCCESS is no refusal.
    enum class eShowInterstitialResult : int {
        SUCCESS = 0,
        ADVERTISEMENT_DISABLED = 1,
        INTERNET_UNREACHABLE = 2,
        FIRST_LAUNCH_CHECK_FAILED = 4,
        SHOW_MINUTES_BEFORE_FIRST_AD_FAILED = 8,
        NO_ADS_IN_LOCATION_ENABLED = 16,
        LOCATION_PREFIX_UNDEFINED = 32,
        PROMO_TOGGLE_DISABLED = 64,
        GLOBAL_TIMER_FAILED = 128,
        FREQUENCY_CHECK_FAILED = 256,
        AD_TIMER_FAILED = 512,
        REQUIRED_KEY_CHECK_FAILED = 1024,
        CONDITIONAL_LOCATION_SHOWN = 2048,
        MAX_ADS_SHOWN_TODAY = 4096,
        SESSION_PLAY_TIME_BEFORE_FIRST_AD_FAILED = 8192,
    };
    static constexpr int Flag(eShowInterstitialResult result) { return static_cast<int>(result); }
    /// The names of the set flags joined by ", " ("SUCCESS" for none).
    static std::string ResultName(int flags);

    static constexpr std::string_view FIRST_SHOWN_DAILY_AD = "FirstShownDailyAd";
    static constexpr std::string_view ADS_SHOWN_TODAY_COUNT = "AdsShownTodayCount";
    static constexpr int FULL_DAY = 24;
    static constexpr std::string_view FIRST_LAUNCH_SUFFIX = "_FirstLaunch";

    static std::string_view SDKTypeName(eSDKType type) {
        return type == eSDKType::CrossPromo ? "CrossPromo" : "ThirdParty";
    }

    virtual ~AdWrapper() = default;

    /// Creates a T under `moduleKey` and registers it with the facade; a
    /// second wrapper under a key already taken is refused (reported) and
    /// none is returned.
    template <typename T>
    static std::shared_ptr<T> RegisterService(std::string_view moduleKey) {
        if (!CanRegister(moduleKey)) return nullptr;
        auto wrapper = std::make_shared<T>();
        wrapper->m_ModuleKey = std::string(moduleKey);
        Register(wrapper, moduleKey);
        return wrapper;
    }
    template <typename T>
    static bool IsInitialized();

    // Life cycle.
    virtual void Initialize();
    virtual void OnWrapperLoaded();
    virtual void CreateConfiguration();
    virtual void OnResponseReceivedFromServer(AdWrapperConfiguration* configuration);
    void SetInitComplete();
    void OnInternetStatusChanged(bool isReachable);

    // Requests from the facade.
    virtual void PreloadService(ResultCallback callback);
    void PreLoadAdvertisement(const std::string& location, const std::string& locationPrefix, int frequency,
                              ResultCallback callback) {
        PreloadAdvertisement(location, locationPrefix, frequency, std::move(callback));
    }
    virtual void PreloadAdvertisement(const std::string& location, const std::string& locationPrefix, int frequency,
                                      ResultCallback callback);
    virtual void ShowAd(const std::string& location, float reward, ResultCallback callback);
    virtual void ShowInterstitial(const std::string& location, const std::string& locationPrefix, float reward,
                                  int frequency, ResultCallback callback, bool ignoreTimers);
    virtual int CanShowInterstitial(const std::string& location, const std::string& locationPrefix, int frequency,
                                    bool ignoreTimers);
    virtual int CanShowInterstitial(const std::string& location, const std::string& locationPrefix,
                                    std::vector<AdConfig::AdEntry>& listOfAds, int frequency, bool ignoreTimers);
    virtual void RefreshCache();
    virtual void UpdateMaxAdsTimeStamp(AdConfig::AdType type);
    bool MaxAdsPerDayShown(const std::vector<AdConfig::AdEntry>& entries) const;
    void TriggerTimedCleanUp();
    void CleanHandlerInstance();
    /// Forgets the handler of the request in progress.
    virtual void DropCurrentAdHandler() { CleanHandlerInstance(); }

    // Queries; the base knows no back end and answers unknown.
    virtual std::optional<bool> IsRewardAdLoaded(const AdConfig::AdEntry& entry);
    virtual std::optional<bool> IsInterstitialLoaded(const AdConfig::AdEntry& entry);
    virtual std::optional<bool> IsVideoAdLoaded(const AdConfig::AdEntry& entry);
    virtual std::optional<bool> IsHubButtonAdLoaded(const AdConfig::AdEntry& entry);
    virtual std::optional<bool> IsRewardAdLoaded(const std::string& adUnit);
    virtual std::optional<bool> IsInterstitialLoaded(const std::string& adUnit);
    virtual bool IsAdsSDK() const { return true; }
    virtual eSDKType GetSDKType() const { return IsAdsSDK() ? eSDKType::ThirdParty : eSDKType::CrossPromo; }
    virtual bool IsValidSDKKey() const { return false; }
    bool IsSdkKeyValid() const { return IsValidSDKKey(); }
    virtual void LoadMasterKey();
    virtual void LoadAdIdsForCache();

    virtual AdWrapperConfiguration* Configuration() const { return m_Configuration.get(); }
    bool Initialized() const { return m_IsInitialized; }
    const std::string& ModuleKey() const { return m_ModuleKey; }
    bool IsUpdatedFromServer() const { return m_IsUpdatedFromServer; }
    bool IsFirstLaunch() const { return m_IsFirstLaunch; }
    bool m_IsAdFeaturesIntialized() const { return m_IsAdFeaturesInitialized; }
    void m_IsAdFeaturesIntialized(bool value) { m_IsAdFeaturesInitialized = value; }
    /// The entry whose preload last reported cache success.
    AdConfig::AdEntry CachedAd() const { return m_CachedAd; }
    AdRewardInfo& RewardInfo() { return m_AdRewardInfo; }
    /// Runs CreateInstance() and gives the handler it made.
    AdHandler* CurrentInstance();
    AdHandler* CurrentAdHandler() const;
    const std::vector<std::pair<AdConfig::AdEntry, eCacheStatus>>& CacheMap() const { return m_CacheMap; }
    const std::map<std::string, double, std::less<>>& LocationTimers() const { return m_LocationTimer; }
    const MasterKey* LoadedMasterKey() const { return m_MasterKey.get(); }

    /// The entries matching the location (exact name, enabled), in configuration order.
    std::vector<AdConfig::AdEntry> EntriesForLocation(const std::string& location) const;
    /// By priority, ascending; equal priorities keep their order.
    static std::vector<AdConfig::AdEntry> Sorted(std::vector<AdConfig::AdEntry> entries);
    /// The load status of the entries (see the walk in the source).
    std::optional<bool> CheckAdLoadStatus(const std::vector<AdConfig::AdEntry>& sorted);

protected:
    virtual void CreateInstance() = 0;
    virtual std::shared_ptr<AdWrapperConfiguration> GetWrapperConfiguration() = 0;
    virtual int ServiceRules(int previousResult, const std::string& location, bool ignoreTimer);
    virtual int LocationRules(int previousResult, const std::string& location, const std::string& locationPrefix,
                              std::vector<AdConfig::AdEntry>& listOfAds, int frequency);
    virtual void HandlePreloadAdvertisement(const std::vector<AdConfig::AdEntry>& sortedAds, ResultCallback callback);
    virtual void HandleAd(const std::vector<AdConfig::AdEntry>& sortedAds, ResultCallback callback);
    virtual bool TimerCheck(const AdConfig::AdEntry& entry) const;
    virtual bool FrequencyCheck(const AdConfig::AdEntry& entry, int attemptFrequency,
                                const std::string& location) const;

    /// The handler of the request in progress while it lives; otherwise a
    /// new T on a scene object named the upper-cased module key followed by
    /// "AdHandler", through which the handler finds its service.
    template <typename T>
    T* GetHandlerInstance() {
        if (auto* current = dynamic_cast<T*>(m_CurrentAdHandler.get()); current && !current->IsDestroyed())
            return current;
        auto* object = Engine::GameObject::Create(HandlerObjectName());
        T* handler = object->AddComponent<T>();
        m_CurrentAdHandler = Engine::Ref<AdHandler>(handler);
        return handler;
    }
    std::string HandlerObjectName() const;
    void OnCacheRefreshCompleted(const AdConfig::AdEntry& entry, eCacheStatus status);
    /// Validated Unix second at which the current window of rewarded ads began.
    static std::optional<std::int64_t> LoadFirstShownDailyAd();

    Engine::Ref<AdHandler> m_CurrentAdHandler;
    std::shared_ptr<AdWrapperConfiguration> m_Configuration;
    std::string FIRST_LAUNCH_KEY;
    std::string m_ModuleKey = "AdWrapper";
    std::map<std::string, double, std::less<>> m_LocationTimer;
    double m_InitializationTime = 0.0;
    bool m_IsFirstLaunch = true;
    bool m_IsInitialized = false;
    bool m_IsAdFeaturesInitialized = false;
    bool m_IsUpdatedFromServer = false;
    std::vector<std::pair<AdConfig::AdEntry, eCacheStatus>> m_CacheMap;
    std::unique_ptr<MasterKey> m_MasterKey;
    AdConfig::AdEntry m_CachedAd = AdConfig::AdEntry::Empty();
    AdRewardInfo m_AdRewardInfo;

private:
    static bool CanRegister(std::string_view moduleKey);
    static std::vector<std::shared_ptr<AdWrapper>> RegisteredWrappers();
    static void Register(const std::shared_ptr<AdWrapper>& wrapper, std::string_view moduleKey);
    std::string RefusalReport(int flags, const std::string& location, const std::string& locationPrefix) const;
    void NoAdCached(const std::vector<AdConfig::AdEntry>& sorted, const ResultCallback& callback);
    /// Refuses a preload (logged, the callback told false) while the service
    /// is disabled or the internet is unreachable.
    bool PreloadRefused(bool disabled, const ResultCallback& callback) const;
    void SetReward(float reward);
};

template <typename T>
bool AdWrapper::IsInitialized() {
    for (const auto& wrapper : RegisteredWrappers())
        if (auto typed = std::dynamic_pointer_cast<T>(wrapper)) return typed->m_IsInitialized;
    return false;
}

}  // namespace Tamsel::Advertisement
