#include "framework/crosspromo/ads/AdvertisementHelper.h"

#include "engine/Application.h"

namespace Tamsel::Advertisement {

namespace {

bool& AdvertisementDisplayedFlag() {
    static bool s_Displayed = false;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Advertisement.AdvertisementHelper", [] { s_Displayed = false; });
        return true;
    }();
    (void)s_HookAdded;
    return s_Displayed;
}

}  // namespace

bool AdvertisementHelper::IsAdBeingDisplayed() { return AdvertisementDisplayedFlag(); }

void AdvertisementHelper::SetIsAdBeingDisplayed(bool displayed) { AdvertisementDisplayedFlag() = displayed; }

}  // namespace Tamsel::Advertisement
