// Turns a transform of a world object (the object itself, or another one)
// to a target rotation when its state begins: the rotation of a target
// transform, or Euler angles set by hand. The target is captured at the
// start of a run and forgotten when the run completes or its state ends, so
// the next run reads it again. On arrival the state may end.
#pragma once

#include <limits>
#include <optional>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/animation/RotationLerp.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class RotateToBehaviour : public WorldObjectBehavior {
public:
    Utilities::RotationLerp& RotationPath() { return m_RotationPath; }
    const std::optional<Engine::Quaternion>& RotateToQuaternion() const { return m_RotateToQuaternion; }

    // Scene data set by code (tests and tools).
    void SetIsLocal(bool value) { m_IsLocal = value; }
    void SetHasDynamicRotation(bool value) { m_HasDynamicRotation = value; }
    void SetRotateToTransform(Engine::Transform* target) { m_RotateToTransform = target; }
    void SetEndStateOnDone(bool value) { m_EndStateOnDone = value; }
    void SetTriggerOnActivate(bool value) { m_TriggerOnActivate = value; }
    void SetRotateWorldObject(bool value) { m_RotateWorldObject = value; }
    void SetOverrideTransformToRotate(Engine::Transform* item) { m_OverrideTransformToRotate = item; }
    /// Euler angles in degrees, used instead of the target transform.
    void SetManualRotation(Engine::Vector3 euler) {
        m_UseManualRotation = true;
        m_ManualRotation = euler;
    }

    void ActivateBehavior() override;
    /// Abandons the run and forgets its target.
    void DeactivateBehavior() override;
    void CleanUp() override;
    void TriggerBehavior() override;
    void UpdateBehaviour(float deltaTime) override;

    static void DescribeFields(Engine::FieldTable<RotateToBehaviour>& fields);

private:
    Engine::Quaternion RotationOf(const Engine::Transform& transform) const;

    bool m_IsLocal = false;
    bool m_HasDynamicRotation = false;
    Utilities::RotationLerp m_RotationPath;
    Engine::Ref<Engine::Transform> m_RotateToTransform;
    bool m_EndStateOnDone = false;
    bool m_TriggerOnActivate = true;
    bool m_RotateWorldObject = true;
    Engine::Ref<Engine::Transform> m_OverrideTransformToRotate;
    bool m_UseManualRotation = false;
    Engine::Vector3 m_ManualRotation = Engine::Vector3::negativeInfinity;
    std::optional<Engine::Quaternion> m_RotateToQuaternion;
};

}  // namespace KOVA::WorldObjects
