/*
 * Counts whole seconds of active play with two manually advanced timers. The one-second timer adds
 * to the count and restarts itself; the five-second timer pauses it when no new touch begins in
 * time. Touch events drive both: a touch beginning cancels the countdown and wakes the count, a
 * touch ending starts the countdown afresh. Initialize must come before StartTimer, since it hooks
 * the callbacks that do the counting, and UpdateTimer must then run every frame.
 */
#include "game/challenges/ChallengeTimer.h"

#include "framework/flow_ui/input/TouchManager.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing {

using Input::TouchManager;

ChallengeTimer::ChallengeTimer() = default;

// The touch events hold this object's address, so the handlers must be gone before it is
// destroyed.
ChallengeTimer::~ChallengeTimer() { RemoveTouchHandlers(); }

void ChallengeTimer::Initialize() {
    m_SecondTimer.OnDone = [this] { OnSecondElapsed(); };
    m_PauseTimer.OnDone = [this] { OnPauseTimerDone(); };
    m_SecondTimer.SetIsHandlingPauseManager(true);
    m_PauseTimer.SetIsHandlingPauseManager(true);
}

void ChallengeTimer::CleanUp() {
    m_SecondTimer.OnDone = nullptr;
    m_PauseTimer.OnDone = nullptr;
    RemoveTouchHandlers();
}

void ChallengeTimer::StartTimer() {
    AddTouchHandlers();
    m_SecondTimer.Start();
    // The countdown starts without waiting for a touch, so a player who never touches the screen
    // is still counted for about five seconds.
    m_PauseTimer.Start();
}

void ChallengeTimer::Pause() {
    RemoveTouchHandlers();
    m_SecondTimer.Pause();
    m_PauseTimer.Stop();
}

void ChallengeTimer::Resume() {
    AddTouchHandlers();
    m_SecondTimer.Resume();
}

void ChallengeTimer::StopTimer() {
    m_SecondTimer.Stop();
    m_PauseTimer.Stop();
    RemoveTouchHandlers();
}

void ChallengeTimer::UpdateTimer(float deltaTime) {
    // The second timer goes first, so when both run out in one frame the fifth second is counted
    // before counting pauses.
    m_SecondTimer.UpdateTimer(deltaTime);
    m_PauseTimer.UpdateTimer(deltaTime);
}

void ChallengeTimer::ResetTimer() {
    StopTimer();
    m_SecondsSpent = 0;
}

void ChallengeTimer::OnSecondElapsed() {
    ++m_SecondsSpent;
    // A full second again: the overshoot of the frame is dropped.
    m_SecondTimer.Start();
    // The tracker gets the running total, not an increment, so a tracker that appears late still
    // receives the full count.
    if (auto* challenge = FindTelemetryTracker<ChallengeTelemetryTracker>())
        challenge->ChallengeDurationInSeconds = m_SecondsSpent;
}

// Pausing instead of stopping leaves the timer in a state that the next touch can resume.
void ChallengeTimer::OnPauseTimerDone() { m_SecondTimer.Pause(); }

void ChallengeTimer::OnTouchBegan(Input::TouchEvent) {
    m_PauseTimer.Stop();
    if (m_SecondTimer.IsPaused() || !m_SecondTimer.IsStarted()) m_SecondTimer.Resume();
}

// A touch ending at second 10 lets counting run until about second 15, unless another begins
// earlier.
void ChallengeTimer::OnTouchEnded(Input::TouchEvent) { m_PauseTimer.Start(); }

void ChallengeTimer::AddTouchHandlers() {
    TouchManager* touches = TouchManager::Instance();
    touches->OnTouchBegan.Add({this, &ChallengeTimer::OnTouchBegan});
    touches->OnTouchEnded.Add({this, &ChallengeTimer::OnTouchEnded});
}

void ChallengeTimer::RemoveTouchHandlers() {
    // The touch manager can be gone before this object is, for example at shutdown, so it is
    // checked before use.
    if (TouchManager::IsInstanceNull()) return;
    TouchManager* touches = TouchManager::Instance();
    touches->OnTouchBegan.Remove({this, &ChallengeTimer::OnTouchBegan});
    touches->OnTouchEnded.Remove({this, &ChallengeTimer::OnTouchEnded});
}

}  // namespace Tamsel::Racing
