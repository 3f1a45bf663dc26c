// What a rewarded ad grants, and how a rewarded ad ended.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Tamsel::Advertisement {

class AdRewardInfo {
public:
    static constexpr float DEFAULT_REWARD_VALUE = 0.0f;
    // "RewardSucces" is the name the telemetry and the saved texts carry.
    enum class RewardResult { None = 0, RewardSucces = 1, RewardFailed = 2 };
    static std::string_view ResultName(RewardResult result);

    AdRewardInfo() = default;
    AdRewardInfo(std::string currencyType, float amount, std::string advertisementID)
        : AdvertisementID(std::move(advertisementID)), Amount(amount), CurrencyType(std::move(currencyType)) {}

    std::string AdvertisementID;
    float Amount = DEFAULT_REWARD_VALUE;
    std::string CurrencyType;
};

}  // namespace Tamsel::Advertisement
