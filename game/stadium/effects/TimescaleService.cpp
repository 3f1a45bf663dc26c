/*
 * Drives the engine's time scale through a manual timer that UpdateService advances with unscaled
 * time. SetTimeScale stores start and target and starts the timer, whose callbacks then write the
 * blended scale and at the end the exact target. Initialize must run before an ease, since it
 * connects those callbacks; CleanUp disconnects them and returns the scale to 1.
 */
#include "game/stadium/effects/TimescaleService.h"

#include <algorithm>

#include "engine/Time.h"
#include "framework/core/pausing/PausableComponent.h"

namespace KOVA::Services {

TimescaleService::TimescaleService() = default;
TimescaleService::~TimescaleService() = default;

void TimescaleService::Initialize() {
    if (m_HasInitialized) return;
    m_HasInitialized = true;
    m_UpdateTimer.SetIsHandlingPauseManager(true);
    m_UpdateTimer.OnUpdate = [this] { OnTimerUpdate(); };
    m_UpdateTimer.OnDone = [this] { OnTimerDone(); };
    m_PausableComponent = std::make_unique<Tamsel::Pausing::PausableComponent>(this);
}

void TimescaleService::UpdateService(float /*deltaTime*/) {
    // Scaled time would make an ease towards 0 slow itself down.
    m_UpdateTimer.UpdateTimer(Engine::Time::unscaledDeltaTime());
}

void TimescaleService::SetTimeScale(float timeScale, float easeDuration) {
    m_UpdateTimer.Stop();
    m_TargetTimeScale = timeScale;
    if (easeDuration == 0.0f) {
        m_StartTimeScale = timeScale;
        Engine::Time::setTimeScale(timeScale);
        return;
    }
    m_StartTimeScale = Engine::Time::timeScale();
    m_UpdateTimer.Start(easeDuration);
}

void TimescaleService::OnTimerUpdate() {
    const float ratio = std::clamp(m_UpdateTimer.Ratio(), 0.0f, 1.0f);
    // From 1 to 0.2 at ratio 0.5 this gives 1 + (0.2 - 1) * 0.5 = 0.6.
    Engine::Time::setTimeScale(m_StartTimeScale + (m_TargetTimeScale - m_StartTimeScale) * ratio);
}

void TimescaleService::OnTimerDone() { Engine::Time::setTimeScale(m_TargetTimeScale); }

void TimescaleService::OnPause() {
    m_TimeScaleBeforePause = Engine::Time::timeScale();
    Engine::Time::setTimeScale(1.0f);
}

void TimescaleService::OnResume() { Engine::Time::setTimeScale(m_TimeScaleBeforePause); }

void TimescaleService::CleanUp() {
    if (m_HasCleanedUp) return;
    m_HasCleanedUp = true;
    // The callbacks go before the stop, so the timer can no longer write a scale.
    m_UpdateTimer.OnUpdate = nullptr;
    m_UpdateTimer.OnDone = nullptr;
    m_UpdateTimer.Stop();
    if (m_PausableComponent) m_PausableComponent->Unregister();
    m_PausableComponent.reset();
    m_TimeScaleBeforePause = 1.0f;
    SetTimeScale(1.0f, 0.0f);
}

}  // namespace KOVA::Services
