// Spins a truck's wheels with the distance its body travels and steers the
// front wheels with the tightness of its turn.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/characters/BaseCharacterController.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace KOVA::Characters {

class LocalTransformController;
class NavigationController;

class WheelsController : public BaseCharacterController {
public:
    static constexpr float MAX_FRONT_WHEEL_ANGLE = 45.0f;

    // Replaces both lists. A steered wheel may be in both, as the steering pass also writes the
    // spin.
    void SetWheels(std::vector<Engine::Transform*> wheels, std::vector<Engine::Transform*> frontWheels);
    bool ForceUpdateWheels() const { return m_ForceUpdateWheels; }
    void SetForceUpdateWheels(bool value) { m_ForceUpdateWheels = value; }
    void SetAllowPivot(bool value) { m_AllowPivot = value; }
    float SpinAngle() const { return m_CurrentLocalEuler.x; }
    float SteeringAngle() const { return m_CurrentEulerY; }

    void Initialize(Character* character) override;
    void CleanUp() override;
    void LateUpdateController(float deltaTime) override;
    // Zeroes spin, steering and smoothing, then runs one steering step, so the angle may already
    // move off 0 towards the current turn.
    void ResetWheelsDirection();

    static void DescribeFields(Engine::FieldTable<WheelsController>& fields);

private:
    void UpdateWheelsSpinning(float deltaTime);
    void UpdateFrontWheelsDirection();

    std::vector<Engine::Ref<Engine::Transform>> m_Wheels;
    std::vector<Engine::Ref<Engine::Transform>> m_FrontWheels;
    float m_WheelRadius = 0.45f;
    // Turning radius below which steering begins; smaller radii steer more, up to
    // MAX_FRONT_WHEEL_ANGLE at 0.
    float m_MaxTurnRadius = 0.2f;
    float m_TurnSmoothDampTime = 0.13f;
    Engine::Ref<NavigationController> m_NavigationController;
    Engine::Ref<LocalTransformController> m_LocalTransformController;
    // x is the spin in degrees, shared by all wheels; the steering angle is kept apart in
    // m_CurrentEulerY.
    Engine::Vector3 m_CurrentLocalEuler;
    float m_CurrentEulerY = 0.0f;
    // SmoothDamp's working speed, which has to survive from one frame to the next.
    float m_CurrentEulerYVelocity = 0.0f;
    // Lets the wheels turn in states that do not count as moving, such as NOT_MOVABLE.
    bool m_ForceUpdateWheels = false;
    bool m_AllowPivot = true;
};

}  // namespace KOVA::Characters
