// Counts the triggers it receives and fires its behaviour on reaching its
// target (again after each target with a restart), or its other behaviour
// while the target is not reached. Without a controller the count restarts
// whenever its state begins; with one it lives in the controller.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/stadium/sandbox/behaviours/TriggerCounterController.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class TriggerCounterBehaviour : public WorldObjectBehavior {
public:
    void SetNoOfTriggers(int value) { m_NoOfTriggers = value; }
    void SetUseController(bool value) { m_UseController = value; }
    void SetTriggerCounterController(TriggerCounterController* controller) { m_TriggerCounterController = controller; }
    void SetRestartCounter(bool value) { m_RestartCounter = value; }
    void SetBehaviourToTrigger(WorldObjectBehavior* behaviour) { m_BehaviourToTrigger = behaviour; }
    void SetBehaviourToTriggerOnConditionFail(WorldObjectBehavior* behaviour) {
        m_BehaviourToTriggerOnConditionFail = behaviour;
    }
    int CurrentNoOfTriggers() const { return m_CurrentNoOfTriggers; }
    TriggerCounterController* Controller() const { return m_TriggerCounterController.get(); }

    void Initialize(WorldObjectContext* context) override;
    void ActivateBehavior() override;
    void TriggerBehavior() override;
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<TriggerCounterBehaviour>& fields);

private:
    bool m_UseController = false;
    Engine::Ref<TriggerCounterController> m_TriggerCounterController;
    bool m_RestartCounter = false;
    int m_NoOfTriggers = 1;
    Engine::Ref<WorldObjectBehavior> m_BehaviourToTrigger;
    Engine::Ref<WorldObjectBehavior> m_BehaviourToTriggerOnConditionFail;
    int m_CurrentNoOfTriggers = 0;
};

}  // namespace KOVA::WorldObjects
