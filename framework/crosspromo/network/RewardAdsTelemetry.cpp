/*
 * Logs the rewarded-ad events and keeps the running totals in the network's telemetry record.
 * Button events go through LogButtonEvent, which also remembers the entry point, so that
 * CloseRewardedAd can report where the ad was started without being told. Totals go through
 * UpdateCounter, which changes the record, sets a user property and saves. The events are logged
 * whether or not the network service is ready, while the totals need it ready.
 */
#include "framework/crosspromo/network/RewardAdsTelemetry.h"

#include <cmath>

#include "engine/Application.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkTracking.h"
#include "framework/crosspromo/network/TamselNetworkUser.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Network {

using Analytics::TamselTelemetry;

namespace {

// The entry point of the latest button event. The defaults are what CloseRewardedAd reports when
// no such event came before it.
struct RewardedEntryPoint {
    std::string entryPoint = "Unknown";
    std::string details = "Unknown";
    int currency = 0;
};

// State shared by the button events and CloseRewardedAd; the hook puts the defaults back on an
// application reset.
RewardedEntryPoint& CurrentEntryPoint() {
    static RewardedEntryPoint s_Entry;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Network.RewardAdsTelemetry", [] { s_Entry = RewardedEntryPoint{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_Entry;
}

/// The name of the ad wrapper's third-party SDK type.
constexpr std::string_view kThirdParty = "ThirdParty";

void LogButtonEvent(std::string_view name, std::string_view entryPoint, std::string_view details, int currency) {
    RewardedEntryPoint& current = CurrentEntryPoint();
    // Show, tap and CTA events all overwrite the stored entry, so the latest one wins. The strings
    // are copied because the caller's views may not outlive the call.
    current = RewardedEntryPoint{std::string(entryPoint), std::string(details), currency};
    TamselTelemetry::LogEvent(name, TamselTelemetry::Parameters{{"entry_point", current.entryPoint},
                                                                {"entry_point_details", current.details},
                                                                {"currency_given_qty", std::to_string(currency)},
                                                                {"type", std::string(kThirdParty)}});
}

/// Applies the change to the record, sets the property to the new value and saves.
template <typename F>
void UpdateCounter(std::string_view property, F&& change) {
    // Before the service is ready the change is dropped, not queued: a tap made then is logged as
    // an event but never reaches the total.
    if (!TamselNetworkService::IsReady()) return;
    TamselNetworkTracking& record = *TamselNetworkService::UserTelemetry();
    // The change runs while the argument is evaluated, so the record already holds the new value
    // when the property is set, and the save that follows includes it.
    TamselTelemetry::SetUserProperty(property, change(record));
    TamselNetworkService::User()->SaveTelemetry();
}

}  // namespace

std::string_view RewardAdsTelemetry::SkipResultName(eSkipResult result) {
    switch (result) {
        case eSkipResult::Skipped:
            return "Skipped";
        case eSkipResult::NotSkipped:
            return "NotSkipped";
        case eSkipResult::NotSkippable:
            return "NotSkippable";
        case eSkipResult::Unknown:
            // Leaves the switch for the return below, which also covers a value outside the enum.
            break;
    }
    return "Unknown";
}

void RewardAdsTelemetry::CacheRewardedAd(std::string_view adResult, std::string_view adType) {
    TamselTelemetry::LogEvent("CacheRewardedAd", TamselTelemetry::Parameters{{"result", std::string(adResult)},
                                                                             {"type", std::string(adType)}});
}

void RewardAdsTelemetry::ShowRewardedAdButton(std::string_view entryPoint, std::string_view details, int currency) {
    LogButtonEvent("ShowRewardedAdButton", entryPoint, details, currency);
}

void RewardAdsTelemetry::TapRewardedAdButton(std::string_view entryPoint, std::string_view details, int currency) {
    LogButtonEvent("TapRewardedAdButton", entryPoint, details, currency);
    // The increment comes before the conversion: with 4 taps on record, 5 is both stored and sent.
    UpdateCounter("AD_REWARDED_TOTAL_TAPS",
                  [](TamselNetworkTracking& record) { return std::to_string(++record.TotalRewardedAdButtonTaps); });
}

void RewardAdsTelemetry::TapRewardedAdCTA(std::string_view entryPoint, std::string_view details, int currency) {
    LogButtonEvent("TapRewardedAdCTA", entryPoint, details, currency);
}

void RewardAdsTelemetry::CloseRewardedAd(bool rewardResult, double duration, bool isSkippable) {
    const RewardedEntryPoint& current = CurrentEntryPoint();
    // Without a reward the ad counts as Skipped, whatever isSkippable says. With a reward,
    // isSkippable decides between NotSkipped and NotSkippable.
    const eSkipResult skip = rewardResult && !isSkippable ? eSkipResult::NotSkippable
                             : !rewardResult              ? eSkipResult::Skipped
                                                          : eSkipResult::NotSkipped;
    // The stored entry point is left in place afterwards, so another close without a new button
    // event reports it again. The duration loses its fraction: 29.8 is sent as "29".
    TamselTelemetry::LogEvent(
        "CloseRewardedAd",
        TamselTelemetry::Parameters{{"entry_point", current.entryPoint},
                                    {"entry_point_details", current.details},
                                    {"currency_given_qty", std::to_string(current.currency)},
                                    {"type", std::string(kThirdParty)},
                                    {"skippable_result", std::string(SkipResultName(skip))},
                                    {"total_duration", std::to_string(static_cast<long long>(std::trunc(duration)))},
                                    {"exit_reason", "ReturnGame"}});
}

// Counts on its own: CacheRewardedAd logs an event but does not touch this total.
void RewardAdsTelemetry::UpdateTotalRewardedAdsCached() {
    UpdateCounter("AD_REWARDED_TOTAL_CACHE",
                  [](TamselNetworkTracking& record) { return std::to_string(++record.TotalRewardedAdsCached); });
}

void RewardAdsTelemetry::UpdateTotalRewardedAdsViewed() {
    UpdateCounter("AD_REWARDED_TOTAL_VIEWS",
                  [](TamselNetworkTracking& record) { return std::to_string(++record.TotalRewardedAdsViewed); });
}

void RewardAdsTelemetry::UpdateTotalCurrencyFromRewardedAds(int currencyValue) {
    // The property gets the new sum, not the amount added: 50 on top of 120 sends "170".
    UpdateCounter("AD_REWARDED_TOTAL_CURRENCY", [currencyValue](TamselNetworkTracking& record) {
        record.TotalCurrencyFromRewardedAds += currencyValue;
        return std::to_string(record.TotalCurrencyFromRewardedAds);
    });
}

// Sets a flag instead of counting, but shares the readiness check and the save of the totals.
void RewardAdsTelemetry::UpdateRewardedAdsEligibility(bool eligible) {
    UpdateCounter("AD_REWARDED_ELIGIBLE", [eligible](TamselNetworkTracking& record) {
        record.RewardedAdsEligible = eligible;
        return std::string(eligible ? "True" : "False");
    });
}

}  // namespace Tamsel::Network
