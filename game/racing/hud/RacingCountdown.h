// The start countdown of one player's HUD.
// Stand-in: the countdown's numbers, sounds and count events.
// Three seconds, then its done event; it runs on the HUD's own frames, so
// it also runs over a paused race.
#pragma once

#include "engine/Event.h"

namespace Tamsel::Racing {

class RacingCountdown {
public:
    static constexpr float COUNTDOWN_DURATION = 3.0f;

    /// Raised once when a started countdown reaches zero.
    Tamsel::Event<> OnCountdownTimerDoneAction;

    bool IsActive() const { return m_IsActive; }
    void SetActive(bool active) { m_IsActive = active; }
    /// Starts from the full duration.
    void StartCountdown() {
        m_CurrentTime = 0.0f;
        m_IsCounting = true;
    }
    bool IsCounting() const { return m_IsCounting; }
    /// Seconds since the start, and the whole duration.
    float CurrentTime() const { return m_CurrentTime; }
    float Duration() const { return COUNTDOWN_DURATION; }
    /// One frame of the countdown.
    void UpdateCountdown(float deltaTime) {
        if (!m_IsCounting) return;
        m_CurrentTime += deltaTime;
        if (m_CurrentTime < COUNTDOWN_DURATION) return;
        m_IsCounting = false;
        OnCountdownTimerDoneAction();
    }

private:
    bool m_IsActive = false;
    bool m_IsCounting = false;
    float m_CurrentTime = 0.0f;
};

}  // namespace Tamsel::Racing
