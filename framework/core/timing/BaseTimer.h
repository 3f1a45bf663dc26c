// The shared behaviour of the timing package's timers. Events are raised
// after the state change, so a handler sees the new state and may call any
// operation of the timer. A timer that handles the pause manager pauses with
// the global pause and resumes with it, but only when the pause was what
// stopped it: a timer that was stopped, completed or paused by its owner stays
// as it was.
#pragma once

#include "framework/core/timing/ITimer.h"

namespace Tamsel::Timing {

class BaseTimer : public ITimer {
public:
    ~BaseTimer() override;
    BaseTimer(const BaseTimer&) = delete;
    BaseTimer& operator=(const BaseTimer&) = delete;

    TimerEvent& Completed() override { return m_Completed; }
    TimerEvent& Paused() override { return m_Paused; }
    TimerEvent& Resumed() override { return m_Resumed; }
    TimerEvent& Started() override { return m_Started; }
    TimerEvent& Stopped() override { return m_Stopped; }
    TimerEvent& Updated() override { return m_Updated; }

    float CompletionRatio() const override;
    float Duration() const override { return m_Duration; }
    void SetDuration(float duration) override { m_Duration = duration; }
    bool IsCompleted() const override { return m_IsCompleted; }
    bool IsPaused() const override { return m_IsPaused; }
    bool IsStarted() const override { return m_IsStarted; }
    float TimeElapsed() const override { return m_Duration - m_TimeRemaining; }
    float TimeRemaining() const override { return m_TimeRemaining; }

    bool IsHandlingPauseManager() const { return _isHandlingPauseManager; }
    void SetIsHandlingPauseManager(bool value);

    void Pause() override;
    void Reset() override;
    void Resume() override;
    void Start() override;
    void Stop() override;

    void Dispose() override { Dispose(true); }
    virtual void Dispose(bool disposing);

protected:
    explicit BaseTimer(float startTime = 0.0f, bool useUnscaledTime = false);

    bool Disposed() const { return m_Disposed; }
    bool UseUnscaledTime() const { return _useUnscaledTime; }
    float DeltaTime() const;
    void SetIsPaused(bool value) { m_IsPaused = value; }
    void SetIsStarted(bool value) { m_IsStarted = value; }
    void SetTimeRemaining(float value) { m_TimeRemaining = value; }

    virtual void OnTimerComplete();
    virtual void UpdateTime();
    void UpdateTime(float deltaTime);

private:
    void OnGlobalPause();
    void OnGlobalResume();
    void LeavePauseManager();

    TimerEvent m_Completed, m_Paused, m_Resumed, m_Started, m_Stopped, m_Updated;
    bool _isHandlingPauseManager = false;
    bool _useUnscaledTime;
    bool m_PausedByPauseManager = false;  // the global pause paused it and has not given it back
    bool m_Disposed = false;
    bool m_IsCompleted = false;
    bool m_IsPaused = false;
    bool m_IsStarted = false;
    float m_Duration;
    float m_TimeRemaining;
};

/// A timer advanced by its owner.
class Timer : public BaseTimer {
public:
    explicit Timer(float startTime = 0.0f, bool useUnscaledTime = false) : BaseTimer(startTime, useUnscaledTime) {}

    /// One frame of the scaled or unscaled frame time.
    void ManagedUpdate() { UpdateTime(); }
    void ManagedUpdate(float deltaTime) { UpdateTime(deltaTime); }
};

}  // namespace Tamsel::Timing
