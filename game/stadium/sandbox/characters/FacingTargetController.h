// Turns a truck on the spot until it faces a point, at most 360° a second,
// and calls back when it faces it to within 1°.
#pragma once

#include <functional>
#include <optional>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"

namespace KOVA::Characters {

class FacingTargetController : public BaseCharacterController {
public:
    static constexpr float DEGREES_THRESHOLD = 1.0f;
    static constexpr float MAX_ROTATION_SPEED = 360.0f;

    bool HasPendingTarget() const { return m_TargetPosition.has_value(); }

    /// With `snap` the truck faces the point at once and calls back; else the
    /// turn (replacing a pending one) runs in the frame updates.
    void RotateTowardTarget(Engine::Vector3 targetPosition, bool snap, std::function<void()> onComplete = {});
    void UpdateController(float deltaTime) override;
    void CancelRotate();
    bool IsFacingTarget(Engine::Vector3 targetPosition) const;
    Engine::Quaternion GetTargetRotation(Engine::Vector3 targetPosition) const;
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<FacingTargetController>&) {}

private:
    void UpdateRotation(float deltaTime);

    std::optional<Engine::Vector3> m_TargetPosition;
    std::function<void()> m_OnRotationComplete;
};

}  // namespace KOVA::Characters
