// The breaking animation a collision receiver can own: fragments pushed away
// from an impact, spinning as they fly, falling to a ground height and
// shrinking away. The controller swaps the whole objects for the fragments
// and drives every fragment with the time its owner gives it (the stage's
// frame time, so fragments stand still while the race is paused).
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/DataAsset.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector3.h"
#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

/// The tuning every fragment of a breakable shares.
class BreakablePiecesData : public Engine::DataAsset {
public:
    float Gravity() const { return m_Gravity; }
    float MaxImpactForceMagnitude() const { return m_MaxImpactForceMagnitude; }
    float ImpactForceSourceForwardAdjustmentRatio() const { return m_ImpactForceSourceForwardAdjustmentRatio; }
    float AccelerationDuration() const { return m_AccelerationDuration; }
    float RotationAccelerationMultiplier() const { return m_RotationAccelerationMultiplier; }
    float RotationAccelerationDuration() const { return m_RotationAccelerationDuration; }
    bool WillScaleDown() const { return m_WillScaleDown; }
    float ScalingDuration() const { return m_ScalingDuration; }

    static void DescribeFields(Engine::FieldTable<BreakablePiecesData>& f);

    float m_Gravity = -9.8f;
    float m_MaxImpactForceMagnitude = 0.0f;
    float m_ImpactForceSourceForwardAdjustmentRatio = 0.0f;
    float m_AccelerationDuration = 1.0f;  // seconds the push lasts
    float m_RotationAccelerationMultiplier = 1.0f;
    float m_RotationAccelerationDuration = 1.0f;  // seconds the spin speeds up
    bool m_WillScaleDown = false;
    float m_ScalingDuration = 1.0f;  // seconds to shrink to nothing
};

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

/// The fragments of one breakable and the whole objects they replace.
class BreakablePiecesController : public Engine::Behaviour {
public:
    /// Not broken, the data handed to the fragments, the whole objects shown.
    void Initialize();
    /// Hides the whole objects, shows the broken ones, and sends every fragment flying.
    void StartAnimation(Engine::Vector3 impactSourcePosition, Engine::Vector3 impactSourceForward, float forceRatio);
    void ManualUpdate(float deltaTime);
    /// The whole objects again, every fragment back in place.
    void ResetAnimation();
    /// Every fragment at rest without its data.
    void CleanUp();
    void AssignDatasToPieces();
    /// `isHidden`: the hidden-on-break objects off and the shown-on-break ones on; else the reverse.
    void ToggleHiddenPieces(bool isHidden);
    void OnDestroy() override { CleanUp(); }

    const std::vector<Engine::Ref<BreakablePiece>>& BreakablePieces() const { return m_BreakablePieces; }
    std::vector<Engine::Ref<BreakablePiece>>& BreakablePieces() { return m_BreakablePieces; }
    std::vector<Engine::Ref<Engine::GameObject>>& HiddenOnBreak() { return m_HiddenOnBreak; }
    std::vector<Engine::Ref<Engine::GameObject>>& ShowOnBreak() { return m_ShowOnBreak; }
    void SetGroundAnchor(Engine::Transform* ground) { m_GroundAnchor = ground; }
    void SetReparentTransform(Engine::Transform* parent) { m_ReparentTransform = parent; }
    void SetData(std::shared_ptr<BreakablePiecesData> data) { m_Data = std::move(data); }
    bool IsBroken() const { return m_IsBroken; }

    static void DescribeFields(Engine::FieldTable<BreakablePiecesController>& f);

private:
    std::vector<Engine::Ref<BreakablePiece>> m_BreakablePieces;
    std::vector<Engine::Ref<Engine::GameObject>> m_HiddenOnBreak;
    std::vector<Engine::Ref<Engine::GameObject>> m_ShowOnBreak;
    Engine::Ref<Engine::Transform> m_GroundAnchor;
    Engine::Ref<Engine::Transform> m_ReparentTransform;
    std::shared_ptr<BreakablePiecesData> m_Data;
    bool m_IsBroken = false;
};

/// A receiver that breaks its pieces when a car on a path drives into it
/// (once, until it is restored), from the car's position along its forward
/// axis at full force; its owner drives the fragments with the stage's time.
class BreakableCollider : public CollisionCastReceiver {
public:
    /// The base, then the controller's set-up.
    void Initialize(GridObject* associatedGridObject = nullptr) override;
    /// The base, then the controller's clean-up.
    void CleanUp() override;
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    void UpdateCollisionCastReceiver(float deltaTime) override;
    /// The whole objects back, ready to break again.
    void RestoreBroken();

    BreakablePiecesController* Controller() const { return m_BreakablePiecesController.get(); }
    void SetController(BreakablePiecesController* controller) { m_BreakablePiecesController = controller; }

    static void DescribeFields(Engine::FieldTable<BreakableCollider>& f);

private:
    Engine::Ref<BreakablePiecesController> m_BreakablePiecesController;
};

}  // namespace Tamsel::Racing
