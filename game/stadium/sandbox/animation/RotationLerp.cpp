/*
 * Turns the ratio from the base class's Step into a spherical interpolation between two rotations
 * and writes it to the item, in local or world space.
 */
#include "game/stadium/sandbox/animation/RotationLerp.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace KOVA::Utilities {

using Engine::Quaternion;

Quaternion RotationLerp::EndRotation() const {
    const Engine::Transform* target = m_Target.get();
    // Read again at each step, so the turn follows a target that rotates during the run.
    return target != nullptr ? target->rotation() : m_EndRotation;
}

void RotationLerp::Initialize(Quaternion startRotation, Quaternion endRotation, Engine::Transform* toRotate,
                              Engine::Transform* target, bool isLocal) {
    m_StartRotation = startRotation;
    m_EndRotation = endRotation;
    m_IsLocal = isLocal;
    Begin(toRotate, target);
    // Applies the start at once, or the end for a duration of 0.
    UpdateRotation(0.0f);
}

Quaternion RotationLerp::UpdateRotation(float deltaTime) {
    float ratio = 0.0f;
    // Identity is also a valid result, so it does not tell a caller that the interpolator is idle;
    // IsInitialized does.
    if (!Step(deltaTime, ratio)) return Quaternion::identity;
    return GetRotation(ratio);
}

Quaternion RotationLerp::GetRotation(float ratio) const {
    // The clamp stops an overshooting ease at the end rotation. From 0 to 90 degrees about one
    // axis, ratio 0.25 gives 22.5.
    const Quaternion rotation = Quaternion::Slerp(m_StartRotation, EndRotation(), std::clamp(ratio, 0.0f, 1.0f));
    if (Engine::Transform* item = m_LerpItem.get()) {
        if (m_IsLocal)
            item->setLocalRotation(rotation);
        else
            item->setRotation(rotation);
    }
    return rotation;
}

void RotationLerp::DescribeFields(Engine::FieldTable<RotationLerp>& fields) { fields.Inherit<BaseLerp>(); }

}  // namespace KOVA::Utilities
