// The game's hooks into the advertisement service.
// Stand-in: the popups that react to the advertisement notifications.
// It holds only what start-up relies on so far: Initialize subscribes once
// to the advertisement-status and ad-result notifications and keeps the last
// of each.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Racing {

class MarketingUtilities {
public:
    MarketingUtilities() = delete;

    /// Registers the advertisement-status and ad-result callbacks (once).
    static void Initialize();
    /// True once Initialize ran.
    static bool IsInitialized();

    /// The advertisement service's status callback.
    static void OnAdvertisementStatusChanged(bool available);
    /// The advertisement service's result callback (the result's name).
    static void OnAdResult(std::string_view result);

    /// The last status and result received; nothing before one came.
    static std::optional<bool> LastAdvertisementStatus();
    static std::optional<std::string> LastAdResult();
};

}  // namespace Tamsel::Racing
