// One fragment of something a car smashes (a wall, the turbo tunnel's fan):
// when hit it flies away from the impact, spinning and falling, lands on the
// ground height, may shrink to nothing, and rests there until the whole
// object is restored.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/tracks/hazards/BreakablePiecesData.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

/// One fragment: NONE (at rest) → MOVING (flying until it reaches the ground
/// height) → SCALING (shrinking, when the data says so) → NONE.
class BreakablePiece : public Engine::Behaviour {
public:
#define RACING_BREAKABLE_PIECE_STATES(X) X(NONE, 0) X(MOVING, 1) X(SCALING, 2)
    ENGINE_NESTED_ENUM(eState, int, RACING_BREAKABLE_PIECE_STATES)

    /// Keeps the data and the ground, and captures the fragment's local pose and parent.
    void Initialize(std::shared_ptr<BreakablePiecesData> data, Engine::Transform* groundAnchor);
    /// Back under its first parent at its captured local pose, at rest.
    void ResetPiece();
    /// Starts the flight from an impact at `sourcePosition` heading `sourceForward`.
    void StartBreakingAnimation(Engine::Vector3 sourcePosition, Engine::Vector3 sourceForward,
                                float impactForceMagnitudeRatio, Engine::Transform* reparentAnchor);
    /// NONE → MOVING → SCALING → NONE, with the state's clock back at 0.
    void SetNextState();
    /// Advances the flight or the shrinking by `deltaTime` seconds.
    void ManualUpdate(float deltaTime);
    /// At rest, without data or ground.
    void CleanUp();
    void OnDestroy() override { CleanUp(); }

    eState AnimationState() const { return m_AnimationState; }
    Engine::Vector3 Velocity() const { return m_Velocity; }
    Engine::Vector3 AccelerationVector() const { return m_AccelerationVector; }
    Engine::Vector3 RotationAcceleration() const { return m_RotationAcceleration; }
    Engine::Vector3 LocalOffset() const { return m_LocalOffset; }
    void SetLocalOffset(Engine::Vector3 offset) { m_LocalOffset = offset; }
    const std::shared_ptr<BreakablePiecesData>& Data() const { return m_Data; }

    static void DescribeFields(Engine::FieldTable<BreakablePiece>& f);

private:
    void UpdateMoving(float deltaTime);
    void UpdateScaling();

    Engine::Vector3 m_InitialLocalPosition = Engine::Vector3::zero;
    Engine::Vector3 m_InitialLocalEulerAngle = Engine::Vector3::zero;
    Engine::Vector3 m_InitialLocalScale = Engine::Vector3::one;
    Engine::Ref<Engine::Transform> m_InitialParent;
    Engine::Vector3 m_Velocity = Engine::Vector3::zero;
    Engine::Vector3 m_AccelerationVector = Engine::Vector3::zero;
    float m_TimeCounter = 0.0f;
    Engine::Vector3 m_RotationAcceleration = Engine::Vector3::zero;  // degrees a second squared per axis
    Engine::Vector3 m_RotationVelocity = Engine::Vector3::zero;      // degrees a second per axis
    // The world Euler angles the spin adds to, kept here: reading them back
    // from the rotation could give another triple for the same rotation.
    Engine::Vector3 m_WorldEulerAngles = Engine::Vector3::zero;
    bool m_WillScaleDown = false;
    std::shared_ptr<BreakablePiecesData> m_Data;
    Engine::Ref<Engine::Transform> m_GroundAnchor;
    Engine::Vector3 m_LocalOffset = Engine::Vector3::zero;  // added to the position when aiming the push
    eState m_AnimationState = eState::NONE;
};

}  // namespace Tamsel::Racing
