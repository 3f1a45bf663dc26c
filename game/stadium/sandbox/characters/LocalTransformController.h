// The truck's visible body under its root: measures how the body moves and
// turns, tilts it to the ground's slope under its ground-cast points, and
// shifts it when the truck starts or stops reversing so that it stays where
// it was while the root turns round.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace KOVA::Characters {

class NavigationController;

class LocalTransformController : public BaseCharacterController {
public:
    static constexpr float DOWN_CAST_ORIGIN_HEIGHT_OFFSET = 2.0f;
    static constexpr float SLOPE_ALIGNMENT_SPEED = 5.0f;
    static constexpr float SLOW_RETURN_DURATION = 1.0f;

    bool IsEnabled() const { return m_IsEnabled; }
    /// Resets the cached values first.
    void SetIsEnabled(bool value);
    Engine::Transform* LocalTransform() const { return m_LocalTransform.get(); }
    void SetLocalTransform(Engine::Transform* body) { m_LocalTransform = body; }
    void SetGroundCastPoints(std::vector<Engine::Transform*> points);
    Engine::Vector3 LocalVelocity() const { return m_LocalVelocity; }
    float TurningSpeed() const { return m_TurningSpeed; }
    float TurningRadius() const { return m_TurningRadius; }
    bool IsReverseShifted() const { return m_IsReverseShifted; }

    void Initialize(Character* character) override;
    void CleanUp() override;
    void UpdateController(float deltaTime) override;
    void LateUpdateController(float deltaTime) override;

    void TryUpdateXZRotation(bool snap);
    void SnapVisualOrientation() { TryUpdateXZRotation(true); }
    void OnDirectionChange();
    void SlowAlignVehicleForward();
    void FakeLocalVelocity(Engine::Vector3 position) { m_PreviousPosition = position; }
    void ResetLocalRotation();
    void ResetCachedValues();

    static void DescribeFields(Engine::FieldTable<LocalTransformController>& fields);

private:
    void CalculateTurningSpeed(float deltaTime);
    void CalculateLocalVelocity(float deltaTime);
    bool IsReversing() const;

    bool m_IsEnabled = true;
    Engine::Ref<Engine::Transform> m_LocalTransform;
    std::vector<Engine::Ref<Engine::Transform>> m_GroundCastPoints;
    std::vector<Engine::Transform*> m_GroundCastScratch;  // the live points, rebuilt in place each alignment
    Engine::Vector3 m_ReverseShift{0.0f, 0.0f, -0.7f};
    Engine::Ref<NavigationController> m_NavigationController;
    Engine::Tweening::Tween m_MoveTweener;
    bool m_IsReverseShifted = false;
    Engine::Vector3 m_PreviousPosition;
    Engine::Vector3 m_PreviousForward;
    Engine::Vector3 m_LocalVelocity;
    float m_TurningSpeed = 0.0f;
    float m_TurningRadius = 0.0f;
};

}  // namespace KOVA::Characters
