#include "framework/crosspromo/ads/AdvertisementHelper.h"

#include "engine/Application.h"

namespace Tamsel::Advertisement {

namespace {

struct AdvertisementFlags {
    bool displayed = false;
    bool attempting = false;
};

AdvertisementFlags& Flags() {
    static AdvertisementFlags s_Flags;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Advertisement.AdvertisementHelper", [] { s_Flags = {}; });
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

}  // namespace Tamsel::Advertisement
