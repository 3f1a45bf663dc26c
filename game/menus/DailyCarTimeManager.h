// The countdown to the next day on the challenge screens.
// Stand-in: the countdown's texts and the daily car it names.
// It calls its new-day callback when the validated time service starts a
// new day, between Initialize and CleanUp.
#pragma once

#include <functional>

namespace Tamsel::Racing {

class ValidatedTimeService;

class DailyCarTimeManager {
public:
    DailyCarTimeManager() = default;
    ~DailyCarTimeManager() { CleanUp(); }
    DailyCarTimeManager(const DailyCarTimeManager&) = delete;
    DailyCarTimeManager& operator=(const DailyCarTimeManager&) = delete;

    /// Starts listening for the next day (nothing without a time service).
    void Initialize(std::function<void()> onNewDay);
    /// Stops listening.
    void CleanUp();
    bool IsRunning() const { return m_Service != nullptr; }

private:
    void OnNewDay();

    ValidatedTimeService* m_Service = nullptr;  // the day's source while running
    std::function<void()> m_OnNewDay;
};

}  // namespace Tamsel::Racing
