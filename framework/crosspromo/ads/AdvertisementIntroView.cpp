/*
 * Runs the intro ad from preload to the flow action that leaves the screen. A successful preload
 * asks the facade to show the ad, and the status callback then decides when it is over. Closing, a
 * failure at this location and the time-out all meet in GoToNextScene, which triggers the action
 * at once or leaves it to Update while the flow is busy. The _triggered flag limits this to one
 * action per opening.
 */
#include "framework/crosspromo/ads/AdvertisementIntroView.h"

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/ads/AdvertisementServiceStatus.h"
#include "framework/crosspromo/ads/AdvertisementStatusHandler.h"
#include "framework/flow_ui/flow/FlowManager.h"

namespace Tamsel::Advertisement {

namespace {

using Flow::FlowManager;
using Status = AdvertisementServiceStatus;

bool IntroFlowBusy() { return FlowManager::IsInstanceNull() || FlowManager::Instance()->IsBusy(); }

bool IntroGloballyPaused() {
    return !Pausing::PauseManager::IsInstanceNull() && Pausing::PauseManager::Instance().IsPaused();
}

}  // namespace

void AdvertisementIntroView::DescribeFields(Engine::FieldTable<AdvertisementIntroView>& f) {
    f.Field("_actionKey", &AdvertisementIntroView::_actionKey);
}

// Each call builds a new callback object, but with this view as its first argument every time;
// registering and unregistering therefore both go through here.
AdStatusListener::Callback AdvertisementIntroView::StatusCallback() {
    return AdStatusListener::Callback(this, [this](AdStatusListener* listener) { OnAdStatusReceived(listener); });
}

void AdvertisementIntroView::SubscribePreload(bool subscribe) {
    const Tamsel::Delegate<void(bool, std::string)> handler(
        this, [this](bool success, std::string location) { PreloadResult(success, location); });
    if (subscribe)
        AdvertisementHelper::OnPreloadResult().Add(handler);
    else
        AdvertisementHelper::OnPreloadResult().Remove(handler);
}

void AdvertisementIntroView::OnViewOpened() {
    View::OnViewOpened();
    _triggered = false;
    const std::string location(AdvertisementLocationName::IntroVideo);
    // Tested before anything is subscribed or the countdown starts, so with no ad to show there is
    // nothing to wait for.
    if (!AdvertisementHelper::CanShowAdvertisement(location, false)) {
        GoToNextScene();
        return;
    }
    // Each listener holds a handler once: an earlier copy is removed first.
    AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(StatusCallback());
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks(StatusCallback());
    // Subscribed before the preload is asked for, so that an answer given during that call is not
    // missed.
    SubscribePreload(true);
    AdvertisementHelper::PreloadAdvertisement(location, false);
    _timeoutLeft = static_cast<float>(AdvertisementHelper::IntroAdvertisementTimeOutTime());
    _timeoutRunning = true;
}

void AdvertisementIntroView::PreloadResult(bool success, const std::string& location) {
    if (success)
        AdvertisementHelper::ShowAdvertisement(std::string(AdvertisementLocationName::IntroVideo), 0.0f, "", false);
    else
        GoToNextSceneError(location);
}

void AdvertisementIntroView::OnAdStatusReceived(AdStatusListener* listener) {
    if (listener == nullptr) return;
    const Status status = listener->Status();
    AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::INFO,
                                     "OnAdstatusReceived, Service: " + listener->ServiceName() +
                                         " AdvertisementStatus:" + std::string(StatusName(status)));
    switch (status) {
        // Once the ad is on screen the countdown must not cut it short; from here on a closing or
        // failure status ends the view.
        case Status::AdDisplayed:
            StopTimeOut();
            break;
        case Status::AdClosedByUser:
        case Status::AdDismissed:
            GoToNextScene();
            break;
        // The failure is passed on with the location last shown, so that one belonging to another
        // placement does not end the intro.
        case Status::AdDisplayFailed:
            GoToNextSceneError(listener->AdInfo().LastShownLocation);
            break;
        case Status::AdPaused:
            OnInterstitialClick();
            break;
        default:
            break;
    }
}

void AdvertisementIntroView::OnInterstitialClick() { StopTimeOut(); }

void AdvertisementIntroView::GoToNextSceneError(const std::string& location) {
    // A substring test: a longer name that contains the intro location also counts, while an empty
    // location never matches. Without a match the view stays and waits for another status or the
    // time-out.
    if (location.find(AdvertisementLocationName::IntroVideo) != std::string::npos) GoToNextScene();
}

void AdvertisementIntroView::GoToNextScene() {
    // Dropped first, so a preload result that comes late cannot show the ad after the view has
    // decided to leave.
    SubscribePreload(false);
    StopTimeOut();
    // A missing flow manager counts as busy, so the action is kept for later instead of being
    // lost.
    if (!IntroFlowBusy())
        TriggerAction();
    else
        _isWaitingOnFlow = true;
}

void AdvertisementIntroView::Update() {
    if (_timeoutRunning && !IntroGloballyPaused()) {
        // A time-out of 5 seconds at 0.02 seconds a frame lasts about 250 updates; frames under
        // the global pause take nothing off.
        _timeoutLeft -= Engine::Time::deltaTime();
        if (_timeoutLeft <= 0.0f) {
            Debugging::Detamsel::Log(LogTag, "The intro ad did not show in time: the flow moves on.");
            GoToNextScene();
        }
    }
    if (_isWaitingOnFlow && !IntroFlowBusy()) {
        // Cleared before the action, so the wait is used up even when TriggerAction finds nothing
        // to do.
        _isWaitingOnFlow = false;
        TriggerAction();
    }
}

void AdvertisementIntroView::TriggerAction() {
    AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(StatusCallback());
    // The ad may report closed and dismissed both: the flow moves on once.
    if (_triggered || FlowManager::IsInstanceNull()) return;
    if (_actionKey.empty()) {
        Debugging::Detamsel::LogWarning(LogTag, "The intro ad view has no action; the flow stays.");
        return;
    }
    // Set before the flow is called, so a call that comes back in here during the action stops at
    // the test above. With an empty key it stays false.
    _triggered = true;
    FlowManager::Instance()->TriggerAction(_actionKey, nullptr, {}, Engine::LoadSceneMode::Additive);
}

void AdvertisementIntroView::OnDestroy() {
    // The handlers capture this view, so they are taken off before the base class tears it down.
    AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(StatusCallback());
    SubscribePreload(false);
    StopTimeOut();
    View::OnDestroy();
}

}  // namespace Tamsel::Advertisement
