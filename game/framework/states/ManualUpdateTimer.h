// The countdown that the game advances by hand: its owner calls UpdateTimer
// with an explicit frame time instead of the timer reading the engine's. It
// is the base timer in every other respect (start, stop, pause, resume,
// restart, reset, ratio, time left and the callbacks). The self-timed
// Update is refused.
#pragma once

#include "framework/core/utilities/Timer.h"

namespace Tamsel::Racing {

class ManualUpdateTimer : public ::Tamsel::Utilities::Timer {
public:
    /// A timer of that many seconds on scaled time.
    explicit ManualUpdateTimer(float duration = 0.0f) : Timer(duration, false) {}

    /// One countdown step of `deltaTime` seconds. Nothing happens while the
    /// timer is not started, is paused, or respects the global pause while
    /// the game is paused.
    void UpdateTimer(float deltaTime);
    /// Always throws InvalidOperationException: this timer is updated by hand.
    void Update();

    /// The frame time given to the last UpdateTimer.
    float CurrentDeltaTime() const { return m_CurrentDeltaTime; }

protected:
    float DeltaTime() const override { return m_CurrentDeltaTime; }

private:
    float m_CurrentDeltaTime = 0.0f;  // the frame time of the last step
};

}  // namespace Tamsel::Racing
