// What the ad framework asks of one ad provider's wrapper.
// Stand-in: the wrapper's service and location rules, frequency and timer checks, daily caps and its handler cache.
// Each provider subclasses it: it initialises against its configuration,
// preloads and shows placements through a fresh ad handler per request,
// and answers whether a placement may show.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/crosspromo/ads/AdConfig.h"
#include "framework/crosspromo/ads/AdRewardInfo.h"

namespace Tamsel::Advertisement {

class AdHandler;
class AdWrapperConfiguration;

class AdWrapper {
public:
    using ResultCallback = std::function<void(bool)>;

    enum class eCacheStatus { UNKNOWN = 0, SUCCESS = 1, FAILED = 2 };
    enum class eSDKType { CrossPromo = 0, ThirdParty = 1 };
    /// Refusal flags of CanShowInterstitial; SUCCESS is no refusal.
    enum class eShowInterstitialResult : int { SUCCESS = 0 };

    static std::string_view SDKTypeName(eSDKType type) {
        return type == eSDKType::CrossPromo ? "CrossPromo" : "ThirdParty";
    }

    virtual ~AdWrapper() = default;

    virtual void Initialize() = 0;
    bool Initialized() const { return m_IsInitialized; }
    virtual bool IsAdsSDK() const { return true; }
    eSDKType GetSDKType() const { return IsAdsSDK() ? eSDKType::ThirdParty : eSDKType::CrossPromo; }
    virtual AdWrapperConfiguration* Configuration() const = 0;

    virtual void PreloadService(ResultCallback callback) = 0;
    virtual void PreloadAdvertisement(const std::string& location, const std::string& locationPrefix, int frequency,
                                      ResultCallback callback) = 0;
    virtual void ShowAd(const std::string& location, float reward, ResultCallback callback) = 0;
    virtual void ShowInterstitial(const std::string& location, const std::string& locationPrefix, float reward,
                                  int frequency, ResultCallback callback, bool ignoreTimers) = 0;
    virtual int CanShowInterstitial(const std::string& location, const std::string& locationPrefix, int frequency,
                                    bool ignoreTimers) = 0;
    virtual void RefreshCache() = 0;
    virtual void UpdateMaxAdsTimeStamp(AdConfig::AdType type) { (void)type; }

    /// The entry whose preload last reported cache success.
    AdConfig::AdEntry CachedAd() const { return m_CachedAd; }
    AdRewardInfo& RewardInfo() { return m_AdRewardInfo; }
    /// Forgets the handler of the request in progress.
    virtual void DropCurrentAdHandler() = 0;

protected:
    bool m_IsInitialized = false;
    AdConfig::AdEntry m_CachedAd = AdConfig::AdEntry::Empty();
    AdRewardInfo m_AdRewardInfo;
};

}  // namespace Tamsel::Advertisement
