/*
 * Runs a countdown that moves forward through UpdateBehaviour, which passes each frame's time to
 * the timer made in Initialize. TriggerBehavior starts it, either called from outside or from
 * ActivateBehavior, and the timer's callback leads to OnTimerDone. That method tells the
 * subscribers, triggers the listed behaviours, and then may restart the countdown and end the
 * state. Before Initialize there is no timer, so a trigger starts no countdown.
 */
#include "game/stadium/sandbox/behaviours/TimerBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/rendering/LODHelper.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::WorldObjects {

void TimerBehaviour::DescribeFields(Engine::FieldTable<TimerBehaviour>& fields) {
    fields.Field("m_TriggerOnActivate", &TimerBehaviour::m_TriggerOnActivate);
    fields.Field("m_TimerDuration", &TimerBehaviour::m_TimerDuration);
    fields.Field("m_OverrideTimerDurationForLowEnd", &TimerBehaviour::m_OverrideTimerDurationForLowEnd);
    fields.Field("m_LowEndTimerDuration", &TimerBehaviour::m_LowEndTimerDuration);
    fields.Field("m_ForceEndCurrentState", &TimerBehaviour::m_ForceEndCurrentState);
    fields.Field("m_BehavioursToTriggerOnTimerDone", &TimerBehaviour::m_BehavioursToTriggerOnTimerDone);
    fields.Field("m_RepeatTimer", &TimerBehaviour::m_RepeatTimer);
}

void TimerBehaviour::Initialize(WorldObjectContext* context) {
    WorldObjectBehavior::Initialize(context);
    // The low-end value overwrites the field itself, so later starts and repeats use it too: with
    // 1.0 and a low-end 2.5, every start runs 2.5 seconds.
    if (m_OverrideTimerDurationForLowEnd && Culling::LODHelper::IsLowEnd()) m_TimerDuration = m_LowEndTimerDuration;
    m_Timer = std::make_unique<Utilities::ManualUpdateTimer>(m_TimerDuration);
    m_Timer->SetIsHandlingPauseManager(true);
    m_Timer->OnDone = [this] { OnTimerDone(); };
}

void TimerBehaviour::ActivateBehavior() {
    if (m_TriggerOnActivate) TriggerBehavior();
}

void TimerBehaviour::DeactivateBehavior() {
    if (m_Timer) m_Timer->Stop();
}

void TimerBehaviour::UpdateBehaviour(float deltaTime) {
    if (m_Timer) m_Timer->UpdateTimer(deltaTime);
}

void TimerBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    if (m_Timer) m_Timer->Start(m_TimerDuration);
}

// The active flag drops before the handlers run. The restart comes before the forced end of the
// state, so that a deactivation caused by that end stops the restarted timer as well.
void TimerBehaviour::OnTimerDone() {
    m_IsBehaviourActive = false;
    m_OnTimerDoneEvent.Invoke();
    for (std::size_t i = 0; i < m_BehavioursToTriggerOnTimerDone.size(); ++i)
        if (WorldObjectBehavior* behaviour = m_BehavioursToTriggerOnTimerDone[i].get()) behaviour->TriggerBehavior();
    if (m_RepeatTimer && m_Timer) m_Timer->Start(m_TimerDuration);
    if (m_ForceEndCurrentState)
        if (WorldObject* worldObject = CurrentWorldObject()) worldObject->ForceEndCurrentState();
}

void TimerBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    if (m_Timer) {
        m_Timer->Stop();
        // The callback holds a raw this, so it is dropped here together with the subscribers.
        m_Timer->OnDone = nullptr;
    }
    m_OnTimerDoneEvent.Clear();
}

}  // namespace KOVA::WorldObjects
