// The rewarded-ad events and counters of the network's profile.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Network {

// The caller keeps the order: a button event comes before CloseRewardedAd, which takes no entry
// point and reports the last one given. The Update methods do nothing until the network service is
// ready.
class RewardAdsTelemetry {
public:
    RewardAdsTelemetry() = delete;

    // Skipped stands for a close without a reward; NotSkipped and NotSkippable both mean that the
    // reward was given.
    enum class eSkipResult { Unknown = 0, Skipped = 1, NotSkipped = 2, NotSkippable = 3 };
    static std::string_view SkipResultName(eSkipResult result);

    static void CacheRewardedAd(std::string_view adResult, std::string_view adType);
    static void ShowRewardedAdButton(std::string_view entryPoint, std::string_view entryPointDetails,
                                     int currencyValueRewarded);
    // Besides logging, this raises the saved tap total; the show and CTA variants leave the totals
    // alone.
    static void TapRewardedAdButton(std::string_view entryPoint, std::string_view entryPointDetails,
                                    int currencyValueRewarded);
    static void TapRewardedAdCTA(std::string_view entryPoint, std::string_view entryPointDetails,
                                 int currencyValueRewarded);
    static void CloseRewardedAd(bool rewardResult, double duration, bool isSkippable);
    static void UpdateTotalRewardedAdsCached();
    static void UpdateTotalRewardedAdsViewed();
    static void UpdateTotalCurrencyFromRewardedAds(int currencyValue);
    static void UpdateRewardedAdsEligibility(bool eligible);
};

}  // namespace Tamsel::Network
