// How long the onboarding took: the play time until the onboarding is
// completed, counted across pauses and focus changes and kept in
// "FTUX_DURATION" (whole seconds) between runs.
#pragma once

#include <functional>
#include <string_view>

#include "framework/core/platform/DateTime.h"
#include "game/telemetry/TelemetryTracker.h"

namespace Tamsel::Racing {

class FtuxTelemetryTracker : public TelemetryTracker {
public:
    static constexpr std::string_view FTUX_DURATION_KEY = "FTUX_DURATION";

    /// Starts counting unless the onboarding is completed.
    void Initialize() override;
    /// The saved play time plus the current stretch, in whole seconds (a
    /// stretch the device clock makes negative counts as 0).
    int GetFTUXDuration() const;
    /// True while a stretch of play time is being counted.
    bool IsCounting() const { return m_Counting; }

    /// The device's local clock (tests set one of their own).
    using Clock = std::function<Platform::DateTime()>;
    void SetClock(Clock clock) { m_Clock = std::move(clock); }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    bool IsFtuxCompleted() const;
    void SaveDuration();
    void StartCounting();

    Clock m_Clock = [] { return Platform::DateTime::Now(); };
    Platform::DateTime m_GameStartTime;
    bool m_Counting = false;
};

}  // namespace Tamsel::Racing
