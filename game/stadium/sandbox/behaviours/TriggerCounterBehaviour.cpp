/*
 * Keeps a running count of triggers and picks one of two behaviours to fire by comparing it with
 * the target. The count comes from the shared controller if there is one, and
 * m_CurrentNoOfTriggers then holds a copy of the result; otherwise that field is the count itself.
 * Initialize has to register this behaviour with the controller before triggers can count there,
 * and CleanUp takes the entry out again.
 */
#include "game/stadium/sandbox/behaviours/TriggerCounterBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/behaviours/TriggerCounterController.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::WorldObjects {

void TriggerCounterBehaviour::DescribeFields(Engine::FieldTable<TriggerCounterBehaviour>& fields) {
    fields.Field("m_UseController", &TriggerCounterBehaviour::m_UseController);
    fields.Field("m_TriggerCounterController", &TriggerCounterBehaviour::m_TriggerCounterController);
    fields.Field("m_RestartCounter", &TriggerCounterBehaviour::m_RestartCounter);
    fields.Field("m_NoOfTriggers", &TriggerCounterBehaviour::m_NoOfTriggers);
    fields.Field("m_BehaviourToTrigger", &TriggerCounterBehaviour::m_BehaviourToTrigger);
    fields.Field("m_BehaviourToTriggerOnConditionFail", &TriggerCounterBehaviour::m_BehaviourToTriggerOnConditionFail);
}

void TriggerCounterBehaviour::Initialize(WorldObjectContext* context) {
    WorldObjectBehavior::Initialize(context);
    if (!m_UseController) return;
    // A controller set beforehand wins; the world object is searched just when none was given.
    if (m_TriggerCounterController.get() == nullptr)
        if (const WorldObject* worldObject = CurrentWorldObject())
            m_TriggerCounterController = worldObject->GetController<TriggerCounterController>();
    if (TriggerCounterController* controller = m_TriggerCounterController.get()) controller->RegisterBehaviour(this);
}

void TriggerCounterBehaviour::ActivateBehavior() {
    // With a controller the count must survive the change of state, so it is left alone here.
    if (m_TriggerCounterController.get() == nullptr) m_CurrentNoOfTriggers = 0;
}

void TriggerCounterBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    TriggerCounterController* controller = m_TriggerCounterController.get();
    m_CurrentNoOfTriggers =
        controller != nullptr ? controller->IncrementTriggerCounter(this) : m_CurrentNoOfTriggers + 1;
    // With a target of 3, triggers 1 and 2 fire the condition-fail behaviour and trigger 3 fires
    // the main one. With a restart, trigger 4 counts as 1 again; without it, trigger 4 and later
    // ones keep firing the main behaviour.
    if (m_CurrentNoOfTriggers >= m_NoOfTriggers) {
        if (m_RestartCounter) {
            // Both copies of the count go back to 0 before the behaviour fires, so a trigger that
            // comes back here from it starts a new round.
            m_CurrentNoOfTriggers = 0;
            if (controller != nullptr) controller->ResetTriggers(this);
        }
        if (WorldObjectBehavior* behaviour = m_BehaviourToTrigger.get()) behaviour->TriggerBehavior();
    } else if (WorldObjectBehavior* behaviour = m_BehaviourToTriggerOnConditionFail.get()) {
        behaviour->TriggerBehavior();
    }
}

void TriggerCounterBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    if (!m_UseController) return;
    if (TriggerCounterController* controller = m_TriggerCounterController.get()) controller->UnRegisterBehaviour(this);
    m_TriggerCounterController.reset();
}

}  // namespace KOVA::WorldObjects
