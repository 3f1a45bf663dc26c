#include "framework/crosspromo/ads/AdvertisementHelper.h"

#include <memory>

#include "engine/Application.h"
#include "framework/crosspromo/ads/PlayTimeTrackerEvents.h"

namespace Tamsel::Advertisement {

namespace {

struct AdvertisementFlags {
    bool displayed = false;
    bool attempting = false;
    Tamsel::Event<> advertisementsReady;
    Tamsel::Event<> serverResponseReceived;
    std::shared_ptr<CrossPromo::PlayTimeTracker> playTimeTracker;
};

AdvertisementFlags& Flags() {
    static AdvertisementFlags s_Flags;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Advertisement.AdvertisementHelper", [] {
            s_Flags.advertisementsReady.Clear();
            s_Flags.serverResponseReceived.Clear();
            s_Flags.playTimeTracker.reset();
            s_Flags.displayed = false;
            s_Flags.attempting = false;
        });
        return true;
    }();
    (void)s_HookAdded;
    return s_Flags;
}

}  // namespace

bool AdvertisementHelper::IsAdBeingDisplayed() { return Flags().displayed; }

void AdvertisementHelper::SetIsAdBeingDisplayed(bool displayed) { Flags().displayed = displayed; }

bool AdvertisementHelper::IsAttemptingToShowAd() { return Flags().attempting; }

void AdvertisementHelper::SetIsAttemptingToShowAd(bool attempting) { Flags().attempting = attempting; }

Tamsel::Event<>& AdvertisementHelper::AdvertisementsReady() { return Flags().advertisementsReady; }

Tamsel::Event<>& AdvertisementHelper::OnServerResponseReceivedCallback() { return Flags().serverResponseReceived; }

void AdvertisementHelper::StartPlaytimeTracker() {
    auto& tracker = Flags().playTimeTracker;
    if (!tracker) tracker = std::make_shared<CrossPromo::PlayTimeTracker>(60.0f);
    tracker->StartTimer();
}

}  // namespace Tamsel::Advertisement
