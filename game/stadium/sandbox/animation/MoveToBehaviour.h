// Moves a transform of a world object (the object itself, or another one)
// along a path to a destination when its state begins. The destination is
// captured once from the destination transform and kept for later runs
// unless it is dynamic; the speed multiplies the path's time and can ramp
// up towards a new speed. On arrival the state may end.
#pragma once

#include <optional>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/stadium/sandbox/animation/PathLerp.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects {

class MoveToBehaviour : public WorldObjectBehavior {
public:
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    bool IsSpeedingUp() const { return m_SpeedingUp; }
    Utilities::PathLerp& MovePath() { return m_MovePath; }
    const Utilities::PathLerp& MovePath() const { return m_MovePath; }
    const std::optional<Engine::Vector3>& MoveToPosition() const { return m_MoveToPosition; }

    // Scene data set by code (tests, tools and the behaviours built on this one).
    Engine::Transform* MoveToTransform() const { return m_MoveToTransform.get(); }
    void SetMoveToTransform(Engine::Transform* destination) { m_MoveToTransform = destination; }
    void SetIsLocal(bool value) { m_IsLocal = value; }
    void SetHasDynamicMovePosition(bool value) { m_HasDynamicMovePosition = value; }
    void SetEndStateOnDone(bool value) { m_EndStateOnDone = value; }
    void SetTriggerOnActivate(bool value) { m_TriggerOnActivate = value; }
    void SetCleanupOnDeactivate(bool value) { m_CleanupOnDeactivate = value; }
    bool MoveWorldObject() const { return m_MoveWorldObject; }
    void SetMoveWorldObject(bool value) { m_MoveWorldObject = value; }
    Engine::Transform* OverrideTransformToMove() const { return m_OverrideTransformToMove.get(); }
    void SetOverrideTransformToMove(Engine::Transform* item) { m_OverrideTransformToMove = item; }

    /// Ramps the speed towards `toSpeed`: up by one unit per second each
    /// second, down at the next update.
    void LerpSpeed(float toSpeed);

    void ActivateBehavior() override;
    void DeactivateBehavior() override;
    void CleanUp() override;
    /// Captures the destination when needed and starts the path from where
    /// the transform to move is.
    void TriggerBehavior() override;
    void UpdateBehaviour(float deltaTime) override;

    static void DescribeFields(Engine::FieldTable<MoveToBehaviour>& fields);

protected:
    /// The transform the path moves: the world object's own when it moves
    /// the world object, else the override.
    virtual Engine::Transform* TransformToMove() const;
    /// The path is done: it is cleaned up and, when so set, the state ends.
    virtual void OnMoveDone();

private:
    bool m_IsLocal = false;
    Utilities::PathLerp m_MovePath;
    bool m_HasDynamicMovePosition = false;
    Engine::Ref<Engine::Transform> m_MoveToTransform;
    bool m_EndStateOnDone = false;
    bool m_TriggerOnActivate = true;
    bool m_CleanupOnDeactivate = false;
    bool m_MoveWorldObject = true;
    Engine::Ref<Engine::Transform> m_OverrideTransformToMove;
    std::optional<Engine::Vector3> m_MoveToPosition;
    float m_Speed = 1.0f;
    float m_GoToSpeed = 1.0f;
    bool m_SpeedingUp = false;
};

}  // namespace KOVA::WorldObjects
