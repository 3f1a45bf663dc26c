// The screen of the intro ad: when it opens it preloads and shows the
// "IntroVideo" placement, and it moves the flow on with its action when the
// ad closes, fails to load or show, or a time-out (the facade's intro
// time-out, on game time and halted by the global pause) runs out before
// the ad is on screen. With ads off it moves on at once, once the flow is free.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/crosspromo/ads/AdStatusListener.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Advertisement {

class AdvertisementIntroView : public Flow::View {
public:
    static constexpr std::string_view LogTag = "AdvertisementIntroView";

    /// The flow action that ends the intro (set on the scene object).
    std::string _actionKey;

    void OnViewOpened() override;
    void Update() override;
    void OnDestroy() override;

    void PreloadResult(bool success, const std::string& location);
    void OnAdStatusReceived(AdStatusListener* listener);
    virtual void OnInterstitialClick();
    virtual void GoToNextScene();
    void GoToNextSceneClose() { GoToNextScene(); }
    void GoToNextSceneError(const std::string& location);
    void TriggerAction();

    bool IsTimeOutRunning() const { return _timeoutRunning; }
    float TimeOutLeft() const { return _timeoutLeft; }
    bool IsWaitingOnFlow() const { return _isWaitingOnFlow; }

    static void DescribeFields(Engine::FieldTable<AdvertisementIntroView>& f);

private:
    AdStatusListener::Callback StatusCallback();
    void SubscribePreload(bool subscribe);
    void StopTimeOut() { _timeoutRunning = false; }

    bool _isWaitingOnFlow = false;
    bool _timeoutRunning = false;
    float _timeoutLeft = 0.0f;
    bool _triggered = false;
};

}  // namespace Tamsel::Advertisement
