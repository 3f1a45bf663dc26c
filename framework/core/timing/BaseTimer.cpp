/*
 * Counts a duration down by the frame times it is fed and raises events as its state changes.
 * Start refills the remaining time, and UpdateTime subtracts from it until OnTimerComplete ends
 * the run. While subscribed to PauseManager the timer also follows the global pause, with
 * m_PausedByPauseManager marking a pause that the global resume may undo.
 */
#include "framework/core/timing/BaseTimer.h"

#include <algorithm>

#include "engine/Time.h"
#include "framework/core/pausing/PauseManager.h"

namespace Tamsel::Timing {

using Pausing::PauseManager;

BaseTimer::BaseTimer(float startTime, bool useUnscaledTime)
    : _useUnscaledTime(useUnscaledTime), m_Duration(startTime), m_TimeRemaining(startTime) {}

BaseTimer::~BaseTimer() {
    if (_isHandlingPauseManager) LeavePauseManager();
}

float BaseTimer::CompletionRatio() const {
    // A zero duration counts as complete, which also avoids dividing by zero below.
    if (m_Duration == 0.0f || m_IsCompleted) return 1.0f;
    // With duration 4 and 1 remaining this gives 0.75. SetDuration leaves the remaining time
    // alone, so shortening 4 to 2 at the start would give -1 without the clamp.
    return std::clamp(1.0f - m_TimeRemaining / m_Duration, 0.0f, 1.0f);
}

float BaseTimer::DeltaTime() const {
    return _useUnscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
}

void BaseTimer::SetIsHandlingPauseManager(bool value) {
    if (value == _isHandlingPauseManager) return;
    if (value) {
        PauseManager::Paused().Add({this, &BaseTimer::OnGlobalPause});
        PauseManager::Resumed().Add({this, &BaseTimer::OnGlobalResume});
    } else {
        LeavePauseManager();
    }
    _isHandlingPauseManager = value;
}

void BaseTimer::LeavePauseManager() {
    PauseManager::Paused().Remove({this, &BaseTimer::OnGlobalPause});
    PauseManager::Resumed().Remove({this, &BaseTimer::OnGlobalResume});
    m_PausedByPauseManager = false;
}

void BaseTimer::OnGlobalPause() {
    if (!m_IsStarted || m_IsPaused) return;
    Pause();
    // Set after Pause(), which clears this flag.
    m_PausedByPauseManager = true;
}

void BaseTimer::OnGlobalResume() {
    if (!m_PausedByPauseManager) return;
    m_PausedByPauseManager = false;
    if (m_IsStarted && m_IsPaused) Resume();
}

void BaseTimer::Start() {
    m_PausedByPauseManager = false;
    m_IsCompleted = false;
    m_IsPaused = false;
    m_IsStarted = true;
    m_TimeRemaining = m_Duration;
    m_Started.Invoke(*this);
}

void BaseTimer::Stop() {
    m_PausedByPauseManager = false;
    m_IsStarted = false;
    m_IsCompleted = false;
    m_Stopped.Invoke(*this);
}

void BaseTimer::Pause() {
    m_PausedByPauseManager = false;
    m_IsPaused = true;
    m_Paused.Invoke(*this);
}

void BaseTimer::Resume() {
    m_PausedByPauseManager = false;
    m_IsPaused = false;
    m_Resumed.Invoke(*this);
    // Resuming a timer that is not running begins a full new run, so Resumed is followed by
    // Started, unless a Resumed handler has already started it.
    if (!m_IsStarted) Start();
}

void BaseTimer::Reset() {
    m_PausedByPauseManager = false;
    m_IsCompleted = false;
    m_IsPaused = false;
    m_IsStarted = false;
    m_TimeRemaining = m_Duration;
}

void BaseTimer::Dispose(bool) {
    if (m_Disposed) return;
    // Handlers are dropped without raising Stopped.
    m_Completed.Clear();
    m_Paused.Clear();
    m_Resumed.Clear();
    m_Started.Clear();
    m_Stopped.Clear();
    m_Updated.Clear();
    if (_isHandlingPauseManager) LeavePauseManager();
    _isHandlingPauseManager = false;
    m_Disposed = true;
}

void BaseTimer::OnTimerComplete() {
    m_IsStarted = false;
    m_IsCompleted = true;
    m_Completed.Invoke(*this);
}

void BaseTimer::UpdateTime() { UpdateTime(DeltaTime()); }

void BaseTimer::UpdateTime(float deltaTime) {
    if (!m_IsStarted || m_IsPaused) return;
    m_TimeRemaining -= deltaTime;
    if (m_TimeRemaining <= 0.0f) {
        // The final step raises Completed in place of Updated. Any overshoot stays in the
        // remaining time: 0.25 minus 0.5 leaves -0.25.
        OnTimerComplete();
        return;
    }
    m_Updated.Invoke(*this);
}

}  // namespace Tamsel::Timing
