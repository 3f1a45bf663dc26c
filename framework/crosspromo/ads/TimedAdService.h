// The placement "TimedAd", preloaded every TimedAdInterval seconds after an
// ad closes, until a preload succeeds; a display ends the cycle until the
// next close.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "framework/core/timing/AutoTimer.h"

namespace Tamsel::Advertisement {

class AdStatusListener;

class TimedAdService {
public:
    TimedAdService() = delete;
    static constexpr std::string_view LocationName = "TimedAd";

    class TimedAd {
    public:
        explicit TimedAd(std::string location);
        ~TimedAd();
        TimedAd(const TimedAd&) = delete;
        TimedAd& operator=(const TimedAd&) = delete;
        const std::string& Location() const { return m_Location; }
        void CleanUp();
        float TimeRemaining() const { return m_Timer ? m_Timer->TimeRemaining() : 0.0f; }

    private:
        void OnTimerDone(Timing::ITimer& timer);
        std::string m_Location;
        std::unique_ptr<Timing::AutoTimer> m_Timer;
    };

    static void Init();
    static void RequestTimedAd();
    static void CleanUpTimedAd();
    static void PreloadAdvertisement(const std::string& location);
    static Tamsel::Event<std::string>& TimedAdReady();
    static TimedAd* Current();

private:
    static void OnAdStatusReceived(AdStatusListener* listener);
    static void OnPreloadComplete(bool success, std::string location);
};

}  // namespace Tamsel::Advertisement
