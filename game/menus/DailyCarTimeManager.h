// The countdown to the next day of the validated clock, on the main menu and
// on the challenge zone's comeback panel: the time left as "hh:mm:ss",
// refreshed every second, a wave-shaped bar that rises through the day and
// scrolls, and a one-shot callback when the day of the month changes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/platform/TimeSpan.h"
#include "framework/core/utilities/Timer.h"

namespace Engine {
class Renderer;
}

namespace Tamsel::Racing {

class LocalizedTextShadows;

class DailyCarTimeManager : public Engine::Behaviour {
public:
    static constexpr std::string_view TOP_WAVE = "_TopWave";
    static constexpr std::string_view TIME_SPAN_STRING_FORMAT = "hh\\:mm\\:ss";
    static constexpr float TIMER_BAR_OFFSET_MIN = -130.0f;
    static constexpr float TIMER_BAR_OFFSET_MAX = 130.0f;
    static constexpr float BAR_WAVE_SPEED = -50.0f;

    // Set in the scene.
    Engine::Ref<LocalizedTextShadows> m_TextField;      // the countdown (optional)
    Engine::Ref<Engine::Renderer> m_WaveTimerBarRatio;  // the wave bar (optional)

    /// Starts the countdown; `onNewDay` runs once, the first time the day of
    /// the month differs from today's.
    void Initialize(std::function<void()> onNewDay);
    /// The time left until the next day, "hh:mm:ss".
    std::string GetTimeLeftUntilNewDay() const;
    /// Drops the callback, stops the countdown and gives the bar its source material back.
    void CleanUp();

    /// A span as "hh:mm:ss": the hours of its day part, minutes and seconds, two digits each.
    static std::string FormatTimeSpan(const Platform::TimeSpan& span);

    static void DescribeFields(Engine::FieldTable<DailyCarTimeManager>& f);

protected:
    void Update() override;
    void OnDestroy() override { CleanUp(); }

private:
    void OnSecondElapsed();
    void UpdateTime();

    int m_CurrentDay = 0;              // the day of the month when initialized
    float m_HeightPosition = 0.0f;     // the component's world height, added to the wave's rise
    std::function<void()> m_OnNewDay;  // one-shot
    ::Tamsel::Utilities::Timer m_CountdownTimer{1.0f};
    bool m_HasBarCopy = false;  // the wave bar holds the duplicator's copy
};

}  // namespace Tamsel::Racing
