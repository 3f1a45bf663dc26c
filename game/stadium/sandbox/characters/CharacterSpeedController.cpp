/*
 * Turns stats, boosts and slowdowns into the speed of the truck's NavMesh agent. Initialize reads
 * the default speed and hooks two callbacks to a timer; each unpaused UpdateController advances
 * that timer, hands the current speed to the agent and switches the effects. Boost and slowdown
 * share the timer, the curve pointer and the multiplier, so starting one replaces the other. The
 * curve callbacks write through SetCurrentSpeedValue, which a lock flag can turn off, so a locked
 * speed holds even while the timer runs.
 */
#include "game/stadium/sandbox/characters/CharacterSpeedController.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/NavigationController.h"

namespace KOVA::Characters {

CharacterSpeedController::CharacterSpeedController() = default;

// The gate for the lock: with the speed locked at 0, a boost's curve updates and its return to the
// default change nothing.
void CharacterSpeedController::SetCurrentSpeedValue(float speed) {
    if (!m_DisableSpeedChange) m_CurrentSpeed = speed;
}

void CharacterSpeedController::Initialize(Character* character) {
    BaseCharacterController::Initialize(character);
    // Without stats the default is 0, a case the two normalizing methods test before they divide
    // by it.
    m_DefaultSpeed = m_StatsModifiers ? m_StatsModifiers->DefaultSpeed() : 0.0f;
    SetCurrentSpeedValue(m_DefaultSpeed);
    m_NavigationController = character != nullptr ? character->GetCharacterController<NavigationController>() : nullptr;
    m_SpeedModificationTimer.SetIsHandlingPauseManager(true);
    // Both lambdas hold a raw this, which is why CleanUp clears them.
    m_SpeedModificationTimer.OnDone = [this] { OnSpeedModificationTimerDone(); };
    m_SpeedModificationTimer.OnUpdate = [this] { OnSpeedModificationTimerUpdate(); };
}

void CharacterSpeedController::CleanUp() {
    BaseCharacterController::CleanUp();
    m_SpeedModificationTimer.Stop();
    m_SpeedModificationTimer.OnDone = nullptr;
    m_SpeedModificationTimer.OnUpdate = nullptr;
    m_CurrentSpeedAnimationCurve = nullptr;
    m_NavigationController.reset();
}

void CharacterSpeedController::UpdateController(float deltaTime) {
    // A pause leaves the timer, the agent's speed and the effects as they were.
    if (Tamsel::Pausing::PauseManager::Instance().IsPaused()) return;
    // Goes first so that the agent and the effects get this frame's curve value, not the last
    // one's.
    m_SpeedModificationTimer.UpdateTimer(deltaTime);
    // A deep slowdown can push the sum below zero: default 10 with an offset of -12 stores -2, and
    // the agent is given 0.
    if (NavigationController* navigation = m_NavigationController.get())
        if (Engine::NavMeshAgent* agent = navigation->Agent()) agent->setSpeed(std::max(0.0f, m_CurrentSpeed));
    const float threshold = m_StatsModifiers ? m_StatsModifiers->SpeedTrailTriggerThreshold() : 0.0f;
    EnableSpeedBoostVFX(m_CurrentSpeed >= threshold);
}

void CharacterSpeedController::TriggerBoost(bool hasTarget) {
    if (!m_StatsModifiers) return;
    NavigationController* navigation = m_NavigationController.get();
    Engine::NavMeshAgent* agent = navigation != nullptr ? navigation->Agent() : nullptr;
    // The boost must not slow a truck that is already faster: with a start velocity of 12, an
    // agent at 4 gets 12 and one at 15 keeps 15.
    const float start =
        std::max(m_StatsModifiers->BoostStartVelocity(), agent != nullptr ? agent->velocity().magnitude() : 0.0f);
    // Replaces the whole velocity, so any sideways motion is turned into motion along the truck's
    // facing.
    if (agent != nullptr && m_Character) agent->setVelocity(m_Character->transform()->forward() * start);
    // Points into the stats object, so those stats have to stay alive while the curve is in use.
    m_CurrentSpeedAnimationCurve =
        hasTarget ? &m_StatsModifiers->AccelerationCurveWhenHasTarget() : &m_StatsModifiers->AccelerationCurve();
    m_CurrentSpeedAnimationCurveMultiplier = m_StatsModifiers->BoostIntensity();
    m_SpeedModificationTimer.Start(m_StatsModifiers->BoostDuration());
}

// Leaves the agent's velocity alone and works through the speed alone. The offset is added to the
// default, so curve value times intensity has to be negative to slow the truck.
void CharacterSpeedController::TriggerSlowdown() {
    if (!m_StatsModifiers) return;
    m_CurrentSpeedAnimationCurve = &m_StatsModifiers->DecelerationCurve();
    m_CurrentSpeedAnimationCurveMultiplier = m_StatsModifiers->SlowdownIntensity();
    m_SpeedModificationTimer.Start(m_StatsModifiers->SlowdownDuration());
}

void CharacterSpeedController::OnSpeedModificationTimerUpdate() {
    if (m_CurrentSpeedAnimationCurve == nullptr) return;
    // The offset is added to the default speed, not the current one, so it does not build up frame
    // by frame. Default 10, curve value 0.5 and multiplier 6 give 13.
    const float offset = m_CurrentSpeedAnimationCurve->Evaluate(m_SpeedModificationTimer.Ratio()) *
                         m_CurrentSpeedAnimationCurveMultiplier;
    SetCurrentSpeedValue(m_DefaultSpeed + offset);
}

void CharacterSpeedController::OnSpeedModificationTimerDone() {
    SetCurrentSpeedValue(m_DefaultSpeed);
    m_CurrentSpeedAnimationCurve = nullptr;
}

// With true it lifts the lock and writes the field directly; with false it goes through the gate
// and does nothing while the speed is locked.
void CharacterSpeedController::SetToDefaultSpeed(bool toggleDisableSpeedChange) {
    if (toggleDisableSpeedChange) {
        m_DisableSpeedChange = false;
        m_CurrentSpeed = m_DefaultSpeed;
        return;
    }
    SetCurrentSpeedValue(m_DefaultSpeed);
}

void CharacterSpeedController::SetCurrentSpeed(float speed, bool toggleDisableSpeedChange) {
    // The value has to be set before the lock, or the gate would drop it. For the same reason a
    // second call on a locked speed has no effect until SetToDefaultSpeed(true).
    SetCurrentSpeedValue(speed);
    if (toggleDisableSpeedChange) m_DisableSpeedChange = true;
}

// Tells whether the agent is active on the NavMesh; velocity is not looked at, so a truck standing
// still there counts too.
bool CharacterSpeedController::IsCharacterMoving() const {
    const NavigationController* navigation = m_NavigationController.get();
    // Covers calls made while the cached reference is empty, such as before Initialize.
    if (navigation == nullptr && m_Character) navigation = m_Character->GetCharacterController<NavigationController>();
    return navigation != nullptr && navigation->IsAgentActiveOnNavMesh();
}

void CharacterSpeedController::EnableSpeedBoostVFX(bool enable) {
    for (const auto* system : {&m_SpeedBoostLarge, &m_SpeedBoostSmall, &m_Speedlines}) {
        Engine::ParticleSystem* particles = system->get();
        if (particles == nullptr) continue;
        // UpdateController calls this every unpaused frame; the isPlaying checks limit Play and
        // Stop to real changes.
        if (enable && !particles->isPlaying())
            particles->Play();
        else if (!enable && particles->isPlaying())
            particles->Stop();
    }
    for (const auto* trail : {&m_LeftSpeedTrailRenderer, &m_RightSpeedTrailRenderer})
        if (Engine::TrailRenderer* renderer = trail->get()) renderer->emitting = enable;
}

bool CharacterSpeedController::IsBoostActive() const {
    // The timer alone is not enough, as a slowdown runs on it too, so the curve's address is
    // compared as well. It is the curve TriggerBoost picks when there is no target.
    return m_StatsModifiers && m_CurrentSpeedAnimationCurve == &m_StatsModifiers->AccelerationCurve() &&
           m_SpeedModificationTimer.IsStarted();
}

// The ratio reached when the curve peaks at 1: default 10 and intensity 5 give 1.5.
float CharacterSpeedController::MaxNormalizedBoost() const {
    if (m_DefaultSpeed == 0.0f) return 0.0f;
    const float intensity = m_StatsModifiers ? m_StatsModifiers->BoostIntensity() : 0.0f;
    return (m_DefaultSpeed + intensity) / m_DefaultSpeed;
}

float CharacterSpeedController::NormalizedSpeed() const {
    if (m_DefaultSpeed == 0.0f) return 0.0f;
    const NavigationController* navigation = m_NavigationController.get();
    float velocity = navigation != nullptr ? navigation->Velocity().magnitude() : 0.0f;
    // Outside such a boost the agent's velocity is capped at the current speed. With default and
    // current speed 10 and velocity 14, the result is 1.0, and 1.4 during the boost.
    if (!IsBoostActive()) velocity = std::min(velocity, m_CurrentSpeed);
    return velocity / m_DefaultSpeed;
}

void CharacterSpeedController::DescribeFields(Engine::FieldTable<CharacterSpeedController>& fields) {
    fields.Field("m_StatsModifiers", &CharacterSpeedController::m_StatsModifiers);
    fields.Field("m_LeftSpeedTrailRenderer", &CharacterSpeedController::m_LeftSpeedTrailRenderer);
    fields.Field("m_RightSpeedTrailRenderer", &CharacterSpeedController::m_RightSpeedTrailRenderer);
    fields.Field("m_SpeedBoostLarge", &CharacterSpeedController::m_SpeedBoostLarge);
    fields.Field("m_SpeedBoostSmall", &CharacterSpeedController::m_SpeedBoostSmall);
    fields.Field("m_Speedlines", &CharacterSpeedController::m_Speedlines);
}

}  // namespace KOVA::Characters
