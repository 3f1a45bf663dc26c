// Turns ad events into telemetry events of the maker's telemetry facade and
// keeps the persistent counts of watched ads, each mirrored as a user
// property of the same name as its save key.
#pragma once

#include <optional>
#include <string_view>

#include "framework/crosspromo/ads/AdConfig.h"
#include "framework/crosspromo/ads/AdTelemetryData.h"
#include "framework/telemetry/core/TelemetryEvent.h"

namespace Tamsel::Advertisement {

class AdvertisementTelemetry {
public:
    AdvertisementTelemetry() = delete;

    static constexpr std::string_view AD_PROMPT = "ADPROMPT";
    static constexpr std::string_view INTERSTITIAL_WATCHED_COUNT = "INTERSTITIAL_WATCHED_COUNT";
    static constexpr std::string_view VIDEO_WATCHED_COUNT = "VIDEO_WATCHED_COUNT";
    static constexpr std::string_view REWARD_WATCHED_COUNT = "REWARD_WATCHED_COUNT";
    static constexpr std::string_view HUB_BUTTON_WATCHED_COUNT = "HUB_BUTTON_WATCHED_COUNT";

    /// The event of the data: with mediation data it is named by the event
    /// name and carries the type, provider and location as parameters (and
    /// consumes the facade's secondary service); without, the name holds
    /// them: EVENT.TYPE.LOCATION.PROVIDER[.SECONDARY].
    static Analytics::TelemetryEvent GetTelemetryEvent(const AdTelemetryData& data);
    /// Logs the event (nothing for none), whitelist applied.
    static void LogEvent(const std::optional<Analytics::TelemetryEvent>& telemetryEvent);
    /// One more watched ad of the type; every type pushes the user properties.
    static void SaveAdCount(AdConfig::AdType type);
    /// Loads the four counters (each with its value in memory as default).
    static void LoadAdWatchedCount();
    /// The counter of a type (0 for types without one).
    static int WatchedCount(AdConfig::AdType type);
};

}  // namespace Tamsel::Advertisement
