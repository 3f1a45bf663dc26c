// Subscribes and unsubscribes a status callback on every service registered
// at the call, stops every service's time-out watch, and answers where the
// services served their ads.
#pragma once

#include <string>
#include <vector>

#include "framework/crosspromo/ads/AdStatusListener.h"

namespace Tamsel::Advertisement {

class AdvertisementStatusHandler {
public:
    AdvertisementStatusHandler() = delete;

    static void RegisterAdvertisementCallbacks(const AdStatusListener::Callback& callback);
    static void UnRegisterAdvertisementCallbacks(const AdStatusListener::Callback& callback);
    static void StopAdvertisementTimerForAllServices();
    static bool CheckIfLocationWasServed(const std::string& location, const AdService& service);
    /// Whether one of the listed services (every registered one for an
    /// empty list) has served the location.
    static bool DidShowAdAtLocation(const std::string& location, const std::vector<std::string>& servicesToCheck);
};

}  // namespace Tamsel::Advertisement
