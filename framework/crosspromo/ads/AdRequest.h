// What a preload or show ask is for (the placement, its prefix, the reward
// and whether the timers are ignored) and the queued request made of it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Tamsel::Advertisement {

class Advertisement {
public:
    Advertisement() = default;
    Advertisement(std::string location, float reward, std::string locationPrefix)
        : Location(std::move(location)), LocationPrefix(std::move(locationPrefix)), RewardValue(reward) {}

    std::string Location;
    std::string LocationPrefix;
    float RewardValue = 0.0f;
    bool IgnoreTimersValue = false;
};

class AdRequest {
public:
    enum class eType { NONE = 0, PRELOAD_AD = 1, PRELOAD_REWARD_AD = 2, SHOW_AD = 3, SHOW_REWARD_AD = 4 };
    static std::string_view TypeName(eType type);

    AdRequest(std::shared_ptr<Advertisement> ad, eType type) : Ad(std::move(ad)), Type(type) {}

    std::shared_ptr<Advertisement> Ad;
    /// The object name of the flow's current view when the request was made.
    std::string ViewLocation;
    eType Type = eType::NONE;
};

/// The one FIFO of pending requests.
class AdRequestQueue {
public:
    AdRequestQueue() = delete;
    static void Add(std::shared_ptr<AdRequest> request);
    /// The oldest request, removed; none when empty.
    static std::shared_ptr<AdRequest> Get();
    static std::size_t Count();
    static void Clear();
};

}  // namespace Tamsel::Advertisement
