/*
 * Drives one PathLerp through the behaviour's callbacks. A trigger settles the destination and
 * starts the path at the item's current position, each update feeds it scaled frame time, and
 * arrival returns it to idle, which stops further updates until the next trigger.
 */
#include "game/stadium/sandbox/animation/MoveToBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/animation/TransformBehaviourHelpers.h"

namespace KOVA::WorldObjects {

namespace {

Engine::Vector3 MovePositionOf(const Engine::Transform& transform, bool isLocal) {
    return isLocal ? transform.localPosition() : transform.position();
}

}  // namespace

void MoveToBehaviour::LerpSpeed(float toSpeed) {
    m_GoToSpeed = toSpeed;
    m_SpeedingUp = true;
}

void MoveToBehaviour::ActivateBehavior() {
    if (m_TriggerOnActivate) TriggerBehavior();
}

void MoveToBehaviour::DeactivateBehavior() {
    // Without the flag the path stays initialised, so later updates carry on from the same elapsed
    // time unless a new trigger restarts it.
    if (m_CleanupOnDeactivate) m_MovePath.CleanUp();
}

void MoveToBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    m_MovePath.CleanUp();
}

void MoveToBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    const Engine::Transform* destination = m_MoveToTransform.get();
    if (!m_MoveToPosition) {
        if (destination == nullptr) return;
        // The first capture lasts: if the destination stood at x = 5 and has since moved to x = 8,
        // a second trigger still goes to 5, or to 8 when the position is dynamic. A dynamic one
        // whose transform is gone keeps the last capture.
        m_MoveToPosition = MovePositionOf(*destination, m_IsLocal);
    } else if (m_HasDynamicMovePosition) {
        m_MovePath.CleanUp();
        if (destination != nullptr) m_MoveToPosition = MovePositionOf(*destination, m_IsLocal);
    }
    Engine::Transform* toMove = TransformToMove();
    if (toMove == nullptr) return;
    m_MovePath.Initialize(MovePositionOf(*toMove, m_IsLocal), *m_MoveToPosition, toMove, nullptr, false, m_IsLocal);
}

void MoveToBehaviour::UpdateBehaviour(float deltaTime) {
    if (!m_MovePath.IsInitialized()) return;
    if (m_SpeedingUp) {
        // The ramp adds real seconds, and only while a path is running: from 1 to 3 takes two
        // seconds. A lower goal is met by the first comparison, so the speed drops at once.
        m_Speed += deltaTime;
        if (m_Speed >= m_GoToSpeed) {
            m_Speed = m_GoToSpeed;
            m_SpeedingUp = false;
        }
    }
    // Speed scales time, not distance: a path of 2 seconds at speed 2 arrives after 1 second.
    m_MovePath.UpdatePosition(m_Speed * deltaTime);
    if (m_MovePath.IsDone()) OnMoveDone();
}

Engine::Transform* MoveToBehaviour::TransformToMove() const {
    return TransformBehaviourHelpers::ItemOf(*this, m_MoveWorldObject, m_OverrideTransformToMove.get());
}

void MoveToBehaviour::OnMoveDone() {
    // Cleaned up before the state ends, so arrival is handled once and anything reacting to the
    // end finds the path idle.
    m_MovePath.CleanUp();
    if (m_EndStateOnDone) TransformBehaviourHelpers::EndCurrentState(*this);
}

void MoveToBehaviour::DescribeFields(Engine::FieldTable<MoveToBehaviour>& fields) {
    fields.Field("m_IsLocal", &MoveToBehaviour::m_IsLocal);
    fields.Field("m_MovePath", &MoveToBehaviour::m_MovePath);
    fields.Field("m_HasDynamicMovePosition", &MoveToBehaviour::m_HasDynamicMovePosition);
    fields.Field("m_MoveToTransform", &MoveToBehaviour::m_MoveToTransform);
    fields.Field("m_EndStateOnDone", &MoveToBehaviour::m_EndStateOnDone);
    fields.Field("m_TriggerOnActivate", &MoveToBehaviour::m_TriggerOnActivate);
    fields.Field("m_CleanupOnDeactivate", &MoveToBehaviour::m_CleanupOnDeactivate);
    fields.Field("m_MoveWorldObject", &MoveToBehaviour::m_MoveWorldObject);
    fields.Field("m_OverrideTransformToMove", &MoveToBehaviour::m_OverrideTransformToMove);
    fields.Field("m_Speed", &MoveToBehaviour::m_Speed);
}

}  // namespace KOVA::WorldObjects
