/*
 * Runs a countdown after an ad closes and preloads the timed placement when it ends. Ad status
 * callbacks, registered by Init, drive it: a close or dismissal starts a new timed ad, a display
 * removes the current one. When the timer ends, the service subscribes to the preload result, asks
 * for the preload and winds the timer up again. A successful result raises the ready event and
 * requests a fresh countdown. All of it shares one static state that holds the current timed ad,
 * the last retired one and the ready event.
 */
#include "framework/crosspromo/ads/TimedAdService.h"

#include "engine/Application.h"
#include "framework/core/json/NumberText.h"
#include "framework/crosspromo/ads/AdStatusListener.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/ads/AdvertisementHelperConfiguration.h"
#include "framework/crosspromo/ads/AdvertisementStatusHandler.h"

namespace Tamsel::Advertisement {

namespace {

using Level = AdvertisementConsole::eLevel;

struct TimedAdState {
    std::unique_ptr<TimedAdService::TimedAd> current;
    std::unique_ptr<TimedAdService::TimedAd> retired;  // the one cleaned up last, kept past its own call
    Tamsel::Event<std::string> ready;
};

// Built on first use. The initializer of the second static adds the reset hook just once; the hook
// drops both timed ads and the ready event's subscribers.
TimedAdState& TimedAds() {
    static TimedAdState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Advertisement.TimedAdService", [] {
            s_State.current.reset();
            s_State.retired.reset();
            s_State.ready.Clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

// Add and Remove both get their delegate from here, built from the same function pointer, so the
// removal names the handler that was added.
Tamsel::Delegate<void(bool, std::string)> PreloadHandler(void (*handler)(bool, std::string)) { return handler; }

}  // namespace

// The interval is read once, here: a configuration change reaches the countdown only when the next
// timed ad is made, not when this one restarts.
TimedAdService::TimedAd::TimedAd(std::string location)
    : m_Location(std::move(location)),
      m_Timer(std::make_unique<Timing::AutoTimer>(
          static_cast<float>(AdvertisementHelper::Configuration().TimedAdInterval), false)) {
    m_Timer->Completed().Add(Tamsel::Delegate<void(Timing::ITimer&)>(this, &TimedAd::OnTimerDone));
    m_Timer->Start();
    AdvertisementConsole::LogServiceResponse(
        Level::INFO, "Timed ad in : " + Tamsel::NumberText::FormatRoundTrip(m_Timer->TimeRemaining()));
}

TimedAdService::TimedAd::~TimedAd() { CleanUp(); }

// The null timer marks a timed ad that is already cleaned up, so the destructor has nothing left
// to do after an explicit call. The handler is removed before the timer goes because its delegate
// points at this object.
void TimedAdService::TimedAd::CleanUp() {
    if (!m_Timer) return;
    m_Timer->Completed().Remove(Tamsel::Delegate<void(Timing::ITimer&)>(this, &TimedAd::OnTimerDone));
    m_Timer->Dispose();
    m_Timer.reset();
}

// Winding the timer up again after the preload means that a failed or unanswered preload is tried
// again one interval later.
void TimedAdService::TimedAd::OnTimerDone(Timing::ITimer& timer) {
    TimedAdService::PreloadAdvertisement(m_Location);
    // The preload may have replaced this timed ad; restart only a live one.
    if (TimedAds().current.get() == this && m_Timer.get() == &timer) {
        m_Timer->Reset();
        m_Timer->Start();
    }
}

void TimedAdService::Init() {
    AdvertisementStatusHandler::RegisterAdvertisementCallbacks(&TimedAdService::OnAdStatusReceived);
}

void TimedAdService::OnAdStatusReceived(AdStatusListener* listener) {
    if (listener == nullptr) return;
    switch (listener->Status()) {
        case AdvertisementServiceStatus::AdDisplayed:
            // Stops the countdown; the close or dismissal that follows starts a new one.
            CleanUpTimedAd();
            break;
        case AdvertisementServiceStatus::AdClosedByUser:
        case AdvertisementServiceStatus::AdDismissed:
            RequestTimedAd();
            break;
        default:
            break;
    }
}

void TimedAdService::RequestTimedAd() {
    // With an interval below 1 no timed ad is made. The check comes before the clean-up, so one
    // that is already running keeps its timer.
    if (AdvertisementHelper::Configuration().TimedAdInterval < 1) {
        AdvertisementConsole::LogServiceResponse(Level::ERROR,
                                                 "Timed ad requested with TimedAdInterval as 0, Location: TimedAd");
        return;
    }
    // Retires the old timed ad first. Assigning over it below would destroy it at once, possibly
    // while its own OnTimerDone is still running.
    CleanUpTimedAd();
    AdvertisementConsole::LogServiceResponse(Level::INFO, "Timed ad requested for Location : TimedAd");
    TimedAds().current = std::make_unique<TimedAd>(std::string(LocationName));
}

void TimedAdService::CleanUpTimedAd() {
    TimedAdState& state = TimedAds();
    if (state.current) {
        // A timed ad may be cleaned up from inside its own timer's call: retire it after.
        std::unique_ptr<TimedAd> old = std::move(state.current);
        // By now the current slot is empty, so an OnTimerDone still on the stack sees that it was
        // replaced and does not restart.
        old->CleanUp();
        state.retired = std::move(old);
    }
    AdvertisementConsole::LogServiceResponse(Level::WARNING, "Removed old timed ad : TimedAd");
}

void TimedAdService::PreloadAdvertisement(const std::string& location) {
    // Subscribes before asking, so a result delivered inside the preload call is heard too.
    AdvertisementHelper::OnPreloadResult().Add(PreloadHandler(&TimedAdService::OnPreloadComplete));
    AdvertisementHelper::PreloadAdvertisement(location, false);
}

void TimedAdService::OnPreloadComplete(bool success, std::string location) {
    // Only the timed ad's own result counts; another location's result
    // leaves the subscription in place.
    if (location != LocationName) return;
    AdvertisementHelper::OnPreloadResult().Remove(PreloadHandler(&TimedAdService::OnPreloadComplete));
    // A failure needs no more than this: after a preload started by the timer, OnTimerDone's
    // restart brings the next attempt, which subscribes anew.
    if (!success) return;
    TimedAds().ready.Invoke(location);
    AdvertisementConsole::LogServiceResponse(Level::INFO, "Timed ad ready to display for Location : TimedAd");
    RequestTimedAd();
}

Tamsel::Event<std::string>& TimedAdService::TimedAdReady() { return TimedAds().ready; }

TimedAdService::TimedAd* TimedAdService::Current() { return TimedAds().current.get(); }

}  // namespace Tamsel::Advertisement
