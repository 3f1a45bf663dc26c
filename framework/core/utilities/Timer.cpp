/*
 * Counts down from the start time by one frame's time per Update, then stops itself and raises its
 * callbacks. Nothing moves until Start or Resume is called.
 */
#include "framework/core/utilities/Timer.h"

#include <algorithm>

#include "engine/Time.h"
#include "framework/core/pausing/PauseManager.h"

namespace Tamsel::Utilities {

Timer::Timer(float time, bool useUnscaledTime) : UseUnscaledTime(useUnscaledTime), _timeLeft(time), _startTime(time) {}

float Timer::Ratio() const {
    if (_startTime == 0.0f) return 1.0f;
    // With a start time of 4 and 1 left, this gives 1 - 0.25 = 0.75.
    return std::clamp(1.0f - _timeLeft / _startTime, 0.0f, 1.0f);
}

void Timer::Start() {
    _isDone = false;
    _isPaused = false;
    _isStarted = true;
    _timeLeft = _startTime;
    _doneTimeOver = 0.0f;
}

void Timer::Start(float time) {
    _startTime = time;
    Start();
}

void Timer::Stop() {
    _isStarted = false;
    _isDone = false;
    _timeLeft = _startTime;
}

void Timer::Resume() {
    _isPaused = false;
    // A stopped or finished timer begins again from its full time here; only a running one carries
    // on where it paused.
    if (!_isStarted) Start();
}

void Timer::Reset() {
    _isDone = false;
    _isPaused = false;
    _isStarted = false;
    _doneTimeOver = 0.0f;
    _timeLeft = _startTime;
}

float Timer::DeltaTime() const {
    return UseUnscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
}

void Timer::Update() {
    if (!_isStarted || _isPaused) return;
    if (_isHandlingPauseManager && Pausing::PauseManager::Instance().IsPaused()) return;
    const float left = _timeLeft - DeltaTime();
    _timeLeft = left;
    if (!(left <= 0.0f)) {  // a result that is not a number counts as time left
        if (OnUpdate) OnUpdate();
        return;
    }
    // With 0.25 left and a frame of 0.5, left is -0.25 and the overshoot 0.25.
    _doneTimeOver = left < 0.0f ? -left : 0.0f;
    _timeLeft = 0.0f;
    _isStarted = false;
    _isDone = true;
    // The finished state is complete before the callbacks, so OnDone can restart the timer;
    // OnTimerDone then receives it already running.
    if (OnDone) OnDone();
    if (OnTimerDone) OnTimerDone(*this);
}

}  // namespace Tamsel::Utilities
