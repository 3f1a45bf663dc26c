// Fires its behaviours a while after its trigger (by default when its state
// begins) and then ends the state; the state's end stops it first. On a
// low-end device it may run a duration of its own. Its timer stands still
// in the global pause.
#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/utilities/ManualUpdateTimer.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class TimerBehaviour : public WorldObjectBehavior {
public:
    void SetTriggerOnActivate(bool value) { m_TriggerOnActivate = value; }
    float TimerDuration() const { return m_TimerDuration; }
    void SetTimerDuration(float seconds) { m_TimerDuration = seconds; }
    void SetOverrideTimerDurationForLowEnd(bool value, float lowEndSeconds) {
        m_OverrideTimerDurationForLowEnd = value;
        m_LowEndTimerDuration = lowEndSeconds;
    }
    void SetOverrideTimerDurationForLowEnd(bool value) { m_OverrideTimerDurationForLowEnd = value; }
    void SetForceEndCurrentState(bool value) { m_ForceEndCurrentState = value; }
    void AddBehaviourToTriggerOnTimerDone(WorldObjectBehavior* behaviour) {
        m_BehavioursToTriggerOnTimerDone.emplace_back(behaviour);
    }
    void SetRepeatTimer(bool value) { m_RepeatTimer = value; }
    const Utilities::ManualUpdateTimer* Timer() const { return m_Timer.get(); }

    void AddOnTimerDoneEvent(Tamsel::Event<>::Handler handler) { m_OnTimerDoneEvent.Add(std::move(handler)); }
    void RemoveOnTimerDoneEvent(const Tamsel::Event<>::Handler& handler) { m_OnTimerDoneEvent.Remove(handler); }

    void Initialize(WorldObjectContext* context) override;
    void ActivateBehavior() override;
    void DeactivateBehavior() override;
    void UpdateBehaviour(float deltaTime) override;
    void TriggerBehavior() override;
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<TimerBehaviour>& fields);

private:
    void OnTimerDone();

    bool m_TriggerOnActivate = true;
    float m_TimerDuration = 1.0f;
    bool m_OverrideTimerDurationForLowEnd = false;
    float m_LowEndTimerDuration = 2.5f;
    bool m_ForceEndCurrentState = true;
    std::vector<Engine::Ref<WorldObjectBehavior>> m_BehavioursToTriggerOnTimerDone;
    bool m_RepeatTimer = false;
    std::unique_ptr<Utilities::ManualUpdateTimer> m_Timer;
    Tamsel::Event<> m_OnTimerDoneEvent;
};

}  // namespace KOVA::WorldObjects
