// One preload or show of the hub for the ad framework: loads become the
// hub ad service's preparations, a show its play, and the hub's statuses
// the framework's, with the hub's telemetry and the audio paused while the
// hub is up. Hears the statuses of both kinds of hub while enabled.
#pragma once

#include <string>

#include "framework/crosspromo/ads/AdHandler.h"
#include "framework/crosspromo/ads/AdvertisementServiceStatus.h"

namespace Tamsel::CrossPromo {

class TamselNetworkHubAdHandler : public Advertisement::AdHandler {
public:
    void OnAdStatusReceived(Advertisement::AdvertisementServiceStatus status);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void LoadInterstitialAd(const std::string& id) override;
    void LoadVideoAd(const std::string& id) override;
    void LoadHubButtonAd(const std::string& id) override;
    void CallService() override;
    void CleanUpHandler() override;
    void OnCallbackReceived(Advertisement::AdStatusListener* listener) override;

private:
    void Subscribe();
    void Unsubscribe();
};

}  // namespace Tamsel::CrossPromo
