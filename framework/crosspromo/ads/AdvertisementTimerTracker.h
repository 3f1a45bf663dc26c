// A time-out watch on a service: a countdown on unscaled time that the
// global pause does not hold; when it runs out the busy service's listener
// learns that caching or display timed out.
#pragma once

#include <memory>
#include <string_view>

#include "framework/core/timing/AutoTimer.h"

namespace Tamsel::Advertisement {

class AdRequest;

class AdvertisementTimerTracker : public std::enable_shared_from_this<AdvertisementTimerTracker> {
public:
    enum class eTimerType { NONE = 0, AD_CACHING = 1, AD_DISPLAY = 2 };
    static std::string_view TypeName(eTimerType type);

    explicit AdvertisementTimerTracker(float seconds);
    ~AdvertisementTimerTracker();
    AdvertisementTimerTracker(const AdvertisementTimerTracker&) = delete;
    AdvertisementTimerTracker& operator=(const AdvertisementTimerTracker&) = delete;

    /// Nothing when already started.
    void StartTimer(eTimerType type);
    void StopTimer();
    eTimerType Type() const { return m_Type; }
    bool IsRunning() const { return m_Timer && m_Timer->IsStarted() && !m_Timer->IsCompleted(); }

private:
    void OnTimerDone(Timing::ITimer& timer);

    std::unique_ptr<Timing::AutoTimer> m_Timer;
    eTimerType m_Type = eTimerType::NONE;
    bool m_Started = false;
    /// The request in hand when the tracker was started: a time-out reaches
    /// only that request, and only while it is still the current one.
    std::weak_ptr<const AdRequest> m_Owner;
};

}  // namespace Tamsel::Advertisement
