// The owner-driven countdown used all over the game: its owner calls Update
// once per frame. It has three callbacks instead of events, a start time that
// doubles as its duration, the overshoot of its last frame, and an option to
// stand still while the global pause is on. A subclass can feed its own frame
// time through DeltaTime. Update allocates nothing.
#pragma once

#include <functional>

namespace Tamsel::Utilities {

class Timer {
public:
    using OnTimerDoneDelegate = std::function<void(Timer&)>;

    explicit Timer(float time = 0.0f, bool useUnscaledTime = false);
    virtual ~Timer() = default;

    /// Called when the countdown reaches zero.
    std::function<void()> OnDone;
    /// Called right after OnDone, with the timer.
    OnTimerDoneDelegate OnTimerDone;
    /// Called after each Update that leaves time on the clock.
    std::function<void()> OnUpdate;
    /// Read the unscaled frame time instead of the scaled one.
    bool UseUnscaledTime = false;

    bool IsStarted() const { return _isStarted; }
    bool IsPaused() const { return _isPaused; }
    bool IsDone() const { return _isDone; }
    float TimeLeft() const { return _timeLeft; }
    float DoneTimeOver() const { return _doneTimeOver; }
    float StartTime() const { return _startTime; }
    void SetStartTime(float time) { _startTime = time; }
    bool IsHandlingPauseManager() const { return _isHandlingPauseManager; }
    void SetIsHandlingPauseManager(bool value) { _isHandlingPauseManager = value; }
    float TimeSpent() const { return _startTime - _timeLeft; }
    /// 1 for a start time of 0; else 1 − TimeLeft / StartTime, clamped to 0..1.
    float Ratio() const;

    void Start();
    /// Starts with a new start time, kept for later starts.
    void Start(float time);
    void Restart() { Start(); }
    void Stop();
    void Pause() { _isPaused = true; }
    void Resume();
    void Reset();
    /// Advances the countdown by one frame.
    void Update();

protected:
    virtual float DeltaTime() const;

    void SetIsStarted(bool value) { _isStarted = value; }
    void SetIsPaused(bool value) { _isPaused = value; }
    void SetIsDone(bool value) { _isDone = value; }
    void SetTimeLeft(float value) { _timeLeft = value; }
    void SetDoneTimeOver(float value) { _doneTimeOver = value; }

private:
    float _timeLeft;                       // seconds still to run
    float _doneTimeOver = 0.0f;            // how far the last Update went past zero
    float _startTime;                      // the full duration
    bool _isPaused = false;                // paused by the owner
    bool _isStarted = false;               // running
    bool _isHandlingPauseManager = false;  // also stand still while the global pause is on
    bool _isDone = false;                  // completed since the last start, stop or reset
};

}  // namespace Tamsel::Utilities
