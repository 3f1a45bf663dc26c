/*
 * Builds telemetry events from ad data and keeps the counts of watched ads. An event takes one of
 * two shapes, depending on whether mediation data is wanted, and both read the facade's secondary
 * service. The counts live in one static block that Counter maps from ad type to number and key;
 * saving, loading and reading go through it. LoadAdWatchedCount has to run before the first
 * SaveAdCount, or counting starts from zero and overwrites the stored number.
 */
#include "framework/crosspromo/ads/AdvertisementTelemetry.h"

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "framework/core/extensions/Unicode.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/crosspromo/ads/AdService.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Advertisement {

namespace {

using Extensions::Unicode;

struct WatchedCounters {
    int inter = 0, video = 0, reward = 0, hubButton = 0;
};

// The reset hook is registered once, on first use, and puts the counters back to zero in place, so
// the reference handed out stays valid.
WatchedCounters& Counters() {
    static WatchedCounters s_Counters;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Advertisement.AdvertisementTelemetry",
                                          [] { s_Counters = WatchedCounters(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Counters;
}

/// The counter and key of a type; none for types without a counter.
int* Counter(AdConfig::AdType type, std::string_view& key) {
    WatchedCounters& counters = Counters();
    switch (type) {
        case AdConfig::AdType::Interstitial:
            key = AdvertisementTelemetry::INTERSTITIAL_WATCHED_COUNT;
            return &counters.inter;
        case AdConfig::AdType::Video:
            key = AdvertisementTelemetry::VIDEO_WATCHED_COUNT;
            return &counters.video;
        case AdConfig::AdType::Reward:
            key = AdvertisementTelemetry::REWARD_WATCHED_COUNT;
            return &counters.reward;
        case AdConfig::AdType::HubButton:
            key = AdvertisementTelemetry::HUB_BUTTON_WATCHED_COUNT;
            return &counters.hubButton;
        default:
            // The key is left untouched here, so callers must test the pointer before using it.
            return nullptr;
    }
}

// Empty when there is no flow manager, no current view or no game object behind the view.
std::string CurrentViewName() {
    if (Flow::FlowManager::IsInstanceNull()) return "";
    const Flow::View* view = Flow::FlowManager::Instance()->CurrentView();
    return view && view->gameObject() ? view->gameObject()->name() : "";
}

}  // namespace

Analytics::TelemetryEvent AdvertisementTelemetry::GetTelemetryEvent(const AdTelemetryData& data) {
    const AdConfig::AdEntry& entry = data.AdEntry();
    const std::string type = Unicode::ToUpperInvariant(entry.Type.value_or(""));
    const std::string location = Unicode::ToUpperInvariant(entry.Location.value_or(""));
    std::string provider = data.ServiceName();
    // A prompt is credited to the service that last succeeded; if there is none, the service named
    // in the data stays.
    if (data.EventName() == AD_PROMPT)
        if (const auto last = AdvertisementHelper::LastSuccessfulAdService()) provider = last->ServiceName;

    if (data.IncludeMediationData()) {
        std::string mediation;
        if (!AdvertisementHelper::SecondaryAdService().empty()) {
            // The roles swap: with provider A and secondary B, the event reports B as provider and
            // A as mediationService. The secondary is then emptied so that it does not mark the
            // next event as well.
            mediation = provider;
            provider = AdvertisementHelper::SecondaryAdService();
            AdvertisementHelper::SetSecondaryAdService("");
        }
        Analytics::TelemetryEvent event(data.EventName());
        event.AddParameter("view", CurrentViewName());
        event.AddParameter("custom", "True");
        if (!mediation.empty()) event.AddParameter("mediationService", mediation);
        event.AddParameter("ad_type", type);
        event.AddParameter("provider", provider);
        // The location goes out in its original casing here, while the ad type is upper-cased.
        event.AddParameter("location_name", entry.Location.value_or(""));
        if (!data.AdDuration().empty()) event.AddParameter("duration", data.AdDuration());
        return event;
    }
    // For event ADPROMPT, type "Video", location "IntroVideo" and provider "Hub" the name is
    // "ADPROMPT.VIDEO.INTROVIDEO.Hub". The provider keeps its casing, and a missing type leaves an
    // empty part between two dots.
    std::string name = data.EventName() + "." + type + "." + location + "." + provider;
    if (!AdvertisementHelper::SecondaryAdService().empty()) name += "." + AdvertisementHelper::SecondaryAdService();
    AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::SUCCESS, "Ad Telemetry event: " + name);
    Analytics::TelemetryEvent event(name);
    event.AddParameter("view", CurrentViewName());
    event.AddParameter("custom", "True");
    return event;
}

void AdvertisementTelemetry::LogEvent(const std::optional<Analytics::TelemetryEvent>& telemetryEvent) {
    if (!telemetryEvent) return;
    AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::INFO,
                                     "Ad Telemetry event: " + telemetryEvent->EventName());
    Analytics::TamselTelemetry::LogEvent(*telemetryEvent, false);
}

void AdvertisementTelemetry::SaveAdCount(AdConfig::AdType type) {
    std::string_view key;
    if (int* counter = Counter(type, key)) {
        // A count of 4 becomes 5 in memory, then 5 in the save and "5" as the user property.
        // Without a save manager the number lasts only in memory.
        ++*counter;
        if (!Saving::SaveManager::IsInstanceNull()) Saving::SaveManager::Instance()->Save(key, *counter);
        Analytics::TamselTelemetry::SetUserProperty(key, std::optional<std::string>(std::to_string(*counter)));
    }
    Analytics::TamselTelemetry::UpdateUserProperties();
}

void AdvertisementTelemetry::LoadAdWatchedCount() {
    if (Saving::SaveManager::IsInstanceNull()) return;
    Saving::SaveManager& saves = *Saving::SaveManager::Instance();
    for (const AdConfig::AdType type : {AdConfig::AdType::Interstitial, AdConfig::AdType::Video,
                                        AdConfig::AdType::Reward, AdConfig::AdType::HubButton}) {
        std::string_view key;
        // Used without a null test, since each type in the list has a case in Counter. A type
        // added to the list needs one there too.
        int* counter = Counter(type, key);
        *counter = saves.Load(key, *counter);
    }
}

// Reads the number in memory only; it does not touch the save.
int AdvertisementTelemetry::WatchedCount(AdConfig::AdType type) {
    std::string_view key;
    const int* counter = Counter(type, key);
    return counter ? *counter : 0;
}

}  // namespace Tamsel::Advertisement
