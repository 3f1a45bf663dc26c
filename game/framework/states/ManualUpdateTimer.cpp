/*
 * Subtracts the given frame time from the time left and, at zero, marks the timer done before
 * raising its callbacks.
 */
#include "game/framework/states/ManualUpdateTimer.h"

#include "framework/core/Exceptions.h"
#include "framework/core/pausing/PauseManager.h"

namespace Tamsel::Racing {

void ManualUpdateTimer::UpdateTimer(float deltaTime) {
    if (!IsStarted() || IsPaused()) return;
    if (IsHandlingPauseManager() && !Pausing::PauseManager::IsInstanceNull() &&
        Pausing::PauseManager::Instance().IsPaused()) {
        return;
    }
    // Stored before the subtraction, because DeltaTime() returns this field.
    m_CurrentDeltaTime = deltaTime;
    const float left = TimeLeft() - DeltaTime();
    SetTimeLeft(left);
    if (!(left <= 0.0f)) {  // a result that is not a number counts as time left
        if (OnUpdate) OnUpdate();
        return;
    }
    // Keeps the overshoot: with 0.25 seconds left, a step of 0.5 gives -0.25, so 0.25 is stored.
    SetDoneTimeOver(left < 0.0f ? -left : 0.0f);
    SetTimeLeft(0.0f);
    SetIsStarted(false);
    SetIsDone(true);
    // The callbacks come last, so they see a stopped, finished timer.
    if (OnDone) OnDone();
    if (OnTimerDone) OnTimerDone(*this);
}

void ManualUpdateTimer::Update() {
    throw InvalidOperationException(
        "[ManualUpdateTimer] An Update() has been called on a ManualUpdateTimer, this is not allowed.");
}

}  // namespace Tamsel::Racing
