/*
 * Ties a countdown to the voice-over front end as a cycle: the timer running out calls PlayVO, and
 * the callback from the line restarts the timer. Initialize has to come before Start, because it
 * sets both the interval and the OnDone link to PlayVO. CleanUp or the destructor ends the touch
 * subscription.
 */
#include "game/audio/IdleVOPlayer.h"

#include <algorithm>

#include "framework/flow_ui/input/TouchManager.h"

namespace Tamsel::Racing {

IdleVOPlayer::IdleVOPlayer() = default;

IdleVOPlayer::~IdleVOPlayer() { StopListeningToTouches(); }

void IdleVOPlayer::Initialize(std::string voKey, float interval, bool fullyAway) {
    m_VOKey = std::move(voKey);
    m_IdleBanterTimer.SetStartTime(interval);
    m_IdleBanterTimer.OnDone = [this] { PlayVO(); };
    m_IdleBanterTimer.SetIsHandlingPauseManager(true);
    if (!fullyAway) return;
    if (Input::TouchManager* touches = Input::TouchManager::Instance()) {
        // Adding removes an equal handler first.
        touches->OnTouchBegan.Add({this, &IdleVOPlayer::ResetTimer});
        m_IsListeningToTouches = true;
    }
}

void IdleVOPlayer::UpdateIdlePlayer(float deltaTime) { m_IdleBanterTimer.UpdateTimer(deltaTime); }

void IdleVOPlayer::Start() { m_IdleBanterTimer.Start(); }

void IdleVOPlayer::Stop() { m_IdleBanterTimer.Stop(); }

void IdleVOPlayer::Pause() { m_IdleBanterTimer.Pause(); }

void IdleVOPlayer::Resume() { m_IdleBanterTimer.Resume(); }

void IdleVOPlayer::DelayTimer(float delay) {
    const float interval = m_IdleBanterTimer.StartTime();
    // With an interval of 10 and 4 left, a delay of 3 gives 7, while a delay of 8 gives 12 and is
    // cut to 10.
    m_IdleBanterTimer.RestartWithTimeLeft(std::min(m_IdleBanterTimer.TimeLeft() + delay, interval));
}

void IdleVOPlayer::PlayVO() {
    // The front end may call back after this player is destroyed. The lambda holds a weak copy of
    // the token and touches `this` only while the token lives.
    const std::weak_ptr<const int> alive = m_LifeToken;
    const auto restart = [this, alive](VOController::VoiceoverResource* voiceover) {
        if (!alive.expired()) RestartTimer(voiceover);
    };
    const bool started = VOController::PlayVoiceOver(m_VOKey, restart, VO_COOLDOWN_DELAY, {}, restart, false);
    // No line, so no callback will come: count again rather than wait forever.
    if (!started) m_IdleBanterTimer.Start();
}

void IdleVOPlayer::ResetTimer(Input::TouchEvent) { m_IdleBanterTimer.Restart(); }

void IdleVOPlayer::RestartTimer(VOController::VoiceoverResource*) { m_IdleBanterTimer.Restart(); }

void IdleVOPlayer::StopListeningToTouches() {
    // Lets the destructor run after CleanUp without removing the handler twice.
    if (!m_IsListeningToTouches) return;
    m_IsListeningToTouches = false;
    if (!Input::TouchManager::IsInstanceNull())
        if (Input::TouchManager* touches = Input::TouchManager::Instance())
            touches->OnTouchBegan.Remove({this, &IdleVOPlayer::ResetTimer});
}

void IdleVOPlayer::CleanUp() {
    m_IdleBanterTimer.Stop();
    // A voice-over callback can still restart the timer after this, so the link to PlayVO is cut
    // as well.
    m_IdleBanterTimer.OnDone = nullptr;
    StopListeningToTouches();
}

}  // namespace Tamsel::Racing
