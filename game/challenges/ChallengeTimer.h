// A challenge's clock in whole seconds of active play: it counts while the
// player touches the screen or touched it within the last five seconds, and
// stands still after five seconds without a touch until the next touch
// begins. Its owner advances it every frame; the global pause stops it.
#pragma once

#include "game/framework/states/ManualUpdateTimer.h"

namespace Tamsel::Input {
struct TouchEvent;
}

namespace Tamsel::Racing {

class ChallengeTimer {
public:
    /// Seconds without a touch after which counting stops.
    static constexpr float NO_CONTACT_TIME_BEFORE_PAUSE_TIMER = 5.0f;

    ChallengeTimer();
    virtual ~ChallengeTimer();
    ChallengeTimer(const ChallengeTimer&) = delete;
    ChallengeTimer& operator=(const ChallengeTimer&) = delete;

    /// Whole seconds counted since the last reset.
    int SecondsSpent() const { return m_SecondsSpent; }

    /// Hooks both timers' done callbacks; both follow the global pause.
    virtual void Initialize();
    /// Unhooks the timers and the touches.
    virtual void CleanUp();
    /// Listens to touches and starts both timers from their full durations.
    virtual void StartTimer();
    /// Stops listening to touches, pauses the second timer, stops the pause timer.
    virtual void Pause();
    /// Listens to touches again and resumes the second timer.
    virtual void Resume();
    /// Stops both timers and the touches; the seconds stay.
    virtual void StopTimer();
    /// Advances both timers by the frame time.
    virtual void UpdateTimer(float deltaTime);
    /// Stops, then counts from 0.
    virtual void ResetTimer();

    bool IsCounting() const { return m_SecondTimer.IsStarted() && !m_SecondTimer.IsPaused(); }

protected:
    int m_SecondsSpent = 0;

private:
    void OnSecondElapsed();
    void OnPauseTimerDone();
    void OnTouchBegan(Input::TouchEvent touch);
    void OnTouchEnded(Input::TouchEvent touch);
    void AddTouchHandlers();
    void RemoveTouchHandlers();

    ManualUpdateTimer m_SecondTimer{1.0f};                               // one counted second
    ManualUpdateTimer m_PauseTimer{NO_CONTACT_TIME_BEFORE_PAUSE_TIMER};  // the time since the last touch ended
};

}  // namespace Tamsel::Racing
