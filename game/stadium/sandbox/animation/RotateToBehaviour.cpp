/*
 * Captures a target rotation on a trigger, hands it with the item's current rotation to a
 * RotationLerp, and advances that on each update. The captured value is held apart from the path,
 * so a trigger during a run can reuse it.
 */
#include "game/stadium/sandbox/animation/RotateToBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/animation/TransformBehaviourHelpers.h"

namespace KOVA::WorldObjects {

void RotateToBehaviour::ActivateBehavior() {
    if (m_TriggerOnActivate) TriggerBehavior();
}

void RotateToBehaviour::DeactivateBehavior() {
    m_RotationPath.CleanUp();
    // Forgotten so that the next activation captures its target afresh.
    m_RotateToQuaternion.reset();
}

void RotateToBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    m_RotationPath.CleanUp();
}

// Reads both the start and the target, which keeps the two in the same space, local or world.
Engine::Quaternion RotateToBehaviour::RotationOf(const Engine::Transform& transform) const {
    return m_IsLocal ? transform.localRotation() : transform.rotation();
}

void RotateToBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    const Engine::Transform* target = m_RotateToTransform.get();
    // A rotation captured earlier is enough to go on without a target. Past this line, an empty
    // capture without manual angles implies a target, which the dereference below relies on.
    if (!m_RotateToQuaternion && target == nullptr && !m_UseManualRotation) return;
    Engine::Transform* item =
        TransformBehaviourHelpers::ItemOf(*this, m_RotateWorldObject, m_OverrideTransformToRotate.get());
    if (!m_RotateToQuaternion) {
        // Manual angles win over the target transform when both are set.
        m_RotateToQuaternion = m_UseManualRotation ? Engine::Quaternion::Euler(m_ManualRotation) : RotationOf(*target);
    } else if (m_HasDynamicRotation && target != nullptr) {
        m_RotationPath.CleanUp();
        m_RotateToQuaternion = RotationOf(*target);
    }
    if (item == nullptr) return;
    // Starts from wherever the item is now, with the clock at 0: a trigger halfway through a turn
    // covers the remaining angle over the full duration, without a jump.
    m_RotationPath.Initialize(RotationOf(*item), *m_RotateToQuaternion, item, nullptr, m_IsLocal);
}

void RotateToBehaviour::UpdateBehaviour(float deltaTime) {
    if (!m_RotationPath.IsInitialized() || m_RotationPath.IsDone()) return;
    m_RotationPath.UpdateRotation(deltaTime);
    if (!m_RotationPath.IsDone()) return;
    // The path and the capture are cleared before the state ends, so a trigger caused by that end
    // starts from a clean slate and is not undone afterwards.
    m_RotationPath.CleanUp();
    m_RotateToQuaternion.reset();
    if (m_EndStateOnDone) TransformBehaviourHelpers::EndCurrentState(*this);
}

void RotateToBehaviour::DescribeFields(Engine::FieldTable<RotateToBehaviour>& fields) {
    fields.Field("m_IsLocal", &RotateToBehaviour::m_IsLocal);
    fields.Field("m_HasDynamicRotation", &RotateToBehaviour::m_HasDynamicRotation);
    fields.Field("m_RotationPath", &RotateToBehaviour::m_RotationPath);
    fields.Field("m_RotateToTransform", &RotateToBehaviour::m_RotateToTransform);
    fields.Field("m_EndStateOnDone", &RotateToBehaviour::m_EndStateOnDone);
    fields.Field("m_TriggerOnActivate", &RotateToBehaviour::m_TriggerOnActivate);
    fields.Field("m_RotateWorldObject", &RotateToBehaviour::m_RotateWorldObject);
    fields.Field("m_OverrideTransformToRotate", &RotateToBehaviour::m_OverrideTransformToRotate);
    fields.Field("m_UseManualRotation", &RotateToBehaviour::m_UseManualRotation);
    fields.Field("m_ManualRotation", &RotateToBehaviour::m_ManualRotation);
}

}  // namespace KOVA::WorldObjects
