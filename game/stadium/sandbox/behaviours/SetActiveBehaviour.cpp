/*
 * Applies one stored on/off value to nodes and colliders whenever TriggerBehavior runs, whether
 * from activation, deactivation or a direct call.
 */
#include "game/stadium/sandbox/behaviours/SetActiveBehaviour.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace KOVA::WorldObjects {

void SetActiveBehaviour::DescribeFields(Engine::FieldTable<SetActiveBehaviour>& fields) {
    fields.Field("m_ActiveTrue", &SetActiveBehaviour::m_ActiveTrue);
    fields.Field("m_CollidersToSet", &SetActiveBehaviour::m_CollidersToSet);
    fields.Field("m_ToSet", &SetActiveBehaviour::m_ToSet);
    fields.Field("m_ActivateRandom", &SetActiveBehaviour::m_ActivateRandom);
    fields.Field("m_TriggerOnActivate", &SetActiveBehaviour::m_TriggerOnActivate);
    fields.Field("m_TriggerOnDeactivate", &SetActiveBehaviour::m_TriggerOnDeactivate);
}

void SetActiveBehaviour::ActivateBehavior() {
    if (m_TriggerOnActivate) TriggerBehavior();
}

void SetActiveBehaviour::DeactivateBehavior() {
    if (m_TriggerOnDeactivate) TriggerBehavior();
}

void SetActiveBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    if (m_ActivateRandom) {
        // An empty list has no valid index to pick.
        if (m_ToSet.empty()) return;
        // The result is used directly as an index, so the upper bound must be exclusive: three
        // entries allow 0, 1 and 2.
        const int index = Engine::Random::Range(0, static_cast<int>(m_ToSet.size()));
        // If the picked reference no longer resolves, nothing is switched and no other entry is
        // tried.
        if (Engine::GameObject* node = m_ToSet[static_cast<std::size_t>(index)].get()) node->SetActive(m_ActiveTrue);
        // The random mode ends here, so the colliders are left unchanged.
        return;
    }
    for (const auto& entry : m_ToSet)
        if (Engine::GameObject* node = entry.get()) node->SetActive(m_ActiveTrue);
    for (const auto& entry : m_CollidersToSet)
        if (Engine::Collider* collider = entry.get()) collider->setEnabled(m_ActiveTrue);
}

}  // namespace KOVA::WorldObjects
