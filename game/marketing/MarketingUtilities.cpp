#include "game/marketing/MarketingUtilities.h"

#include <string>

#include "engine/Application.h"
#include "framework/crosspromo/ads/AdStatusListener.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/ads/AdvertisementStatusHandler.h"

namespace Tamsel::Racing {

namespace {

using Tamsel::Advertisement::AdvertisementHelper;

struct MarketingBridgeState {
    bool initialized = false;
    // Set while IsTriggeringAd asks the framework; an ad result within the
    // call ends the request it made.
    bool asking = false;
    bool endedWhileAsking = false;
    Tamsel::Event<> onAdStarted;
    Tamsel::Event<> onAdShownSuccess;
    Tamsel::Event<> onAdEnded;
};

MarketingBridgeState& Bridge() {
    static MarketingBridgeState s_Bridge;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.MarketingUtilities", [] {
            s_Bridge.initialized = false;
            s_Bridge.asking = false;
            s_Bridge.endedWhileAsking = false;
            s_Bridge.onAdStarted.Clear();
            s_Bridge.onAdShownSuccess.Clear();
            s_Bridge.onAdEnded.Clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_Bridge;
}

}  // namespace

void MarketingUtilities::Initialize() {
    MarketingBridgeState& bridge = Bridge();
    if (bridge.initialized) return;
    bridge.initialized = true;
    HearServiceStatuses();
    AdvertisementHelper::OnAdSuccess().Add(Tamsel::Delegate<void()>(&MarketingUtilities::OnAdShown));
    AdvertisementHelper::OnAdResult().Add(Tamsel::Delegate<void()>(&MarketingUtilities::Resume));
}

bool MarketingUtilities::IsInitialized() { return Bridge().initialized; }

const char* MarketingUtilities::PlacementName(eAdLocation location) {
    switch (location) {
#define RACING_AD_LOCATION_NAME(name, value) \
    case eAdLocation::name:                  \
        return value == 0 ? "" : #name;
        RACING_AD_LOCATION_LIST(RACING_AD_LOCATION_NAME)
#undef RACING_AD_LOCATION_NAME
    }
    return "";
}

bool MarketingUtilities::IsTriggeringAd(eAdLocation location) {
    if (location == eAdLocation::None) return false;
    const std::string placement = PlacementName(location);
    if (placement.empty()) return false;
    // With ads off (the settings, the parental choice or the configuration)
    // there is nothing to ask: the framework would refuse the show and log
    // the refusal as an ad error on every screen that has a moment.
    if (!AdvertisementHelper::AreAdvertisementsEnabled()) return false;
    MarketingBridgeState& bridge = Bridge();
    // A service registered after start-up (the hub registers once ads are
    // ready) reports its display too.
    if (bridge.initialized) HearServiceStatuses();
    bridge.asking = true;
    bridge.endedWhileAsking = false;
    const Tamsel::Delegate<void()> watch(&MarketingUtilities::NoteAskEnded);
    AdvertisementHelper::OnAdResult().Add(watch);
    AdvertisementHelper::PreloadAdvertisement(placement, false);
    AdvertisementHelper::ShowAdvertisement(placement, 0.0f, "", false);
    AdvertisementHelper::OnAdResult().Remove(watch);
    bridge.asking = false;
    // The show request either ended within the call (refused, or over at
    // once) or is alive: taken up, or waiting behind the preload.
    return !bridge.endedWhileAsking;
}

Tamsel::Event<>& MarketingUtilities::OnAdStarted() { return Bridge().onAdStarted; }
Tamsel::Event<>& MarketingUtilities::OnAdShownSuccess() { return Bridge().onAdShownSuccess; }
Tamsel::Event<>& MarketingUtilities::OnAdEnded() { return Bridge().onAdEnded; }

void MarketingUtilities::HearServiceStatuses() {
    const Advertisement::AdStatusListener::Callback callback(&MarketingUtilities::OnAdStatus);
    Advertisement::AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(callback);
    Advertisement::AdvertisementStatusHandler::RegisterAdvertisementCallbacks(callback);
}

void MarketingUtilities::OnAdStatus(Advertisement::AdStatusListener* listener) {
    if (listener != nullptr && listener->Status() == Advertisement::AdvertisementServiceStatus::AdDisplayed)
        Bridge().onAdStarted.Invoke();
}

void MarketingUtilities::OnAdShown() { Bridge().onAdShownSuccess.Invoke(); }

void MarketingUtilities::NoteAskEnded() { Bridge().endedWhileAsking = true; }

void MarketingUtilities::Resume() {
    // An end within IsTriggeringAd is its answer (false), not an event.
    if (Bridge().asking) return;
    Bridge().onAdEnded.Invoke();
}

}  // namespace Tamsel::Racing
