/*
 * Turns the truck's root about the vertical axis toward a stored point. RotateTowardTarget either
 * sets the rotation at once or stores the point and callback, and UpdateController then turns a
 * step per frame until IsFacingTarget holds. A stored point is what marks a turn as pending.
 */
#include "game/stadium/sandbox/characters/FacingTargetController.h"

#include "engine/Transform.h"
#include "game/stadium/sandbox/characters/Character.h"

namespace KOVA::Characters {

Engine::Quaternion FacingTargetController::GetTargetRotation(Engine::Vector3 targetPosition) const {
    const Character* character = m_Character.get();
    if (character == nullptr) return Engine::Quaternion();
    Engine::Vector3 d = targetPosition - character->transform()->position();
    // Height is dropped so that a higher or lower target does not tilt the truck.
    d.y = 0.0f;
    d = d.magnitude() <= 0.00001f ? Engine::Vector3::zero : d.normalized();
    return Engine::Quaternion::LookRotation(d, Engine::Vector3::up);
}

void FacingTargetController::RotateTowardTarget(Engine::Vector3 targetPosition, bool snap,
                                                std::function<void()> onComplete) {
    if (snap) {
        if (Character* character = m_Character.get())
            character->transform()->setRotation(GetTargetRotation(targetPosition));
        if (onComplete) onComplete();
        return;
    }
    m_TargetPosition = targetPosition;
    m_OnRotationComplete = std::move(onComplete);
}

void FacingTargetController::UpdateController(float deltaTime) {
    if (m_TargetPosition) UpdateRotation(deltaTime);
}

void FacingTargetController::UpdateRotation(float deltaTime) {
    Character* character = m_Character.get();
    if (character == nullptr || !m_TargetPosition) return;
    Engine::Transform* root = character->transform();
    // The step scales with frame time: at 1/60 s it is at most 6°, so a 90° turn takes 15 frames.
    root->setRotation(Engine::Quaternion::RotateTowards(root->rotation(), GetTargetRotation(*m_TargetPosition),
                                                        MAX_ROTATION_SPEED * deltaTime));
    if (!IsFacingTarget(*m_TargetPosition)) return;
    m_TargetPosition.reset();
    // Target and callback are cleared before the call, so the callback may start a new turn
    // without having it wiped afterwards.
    std::function<void()> callback = std::move(m_OnRotationComplete);
    m_OnRotationComplete = nullptr;
    if (callback) callback();
}

void FacingTargetController::CancelRotate() {
    // The pending callback is discarded without being called.
    m_TargetPosition.reset();
    m_OnRotationComplete = nullptr;
}

bool FacingTargetController::IsFacingTarget(Engine::Vector3 targetPosition) const {
    const Character* character = m_Character.get();
    if (character == nullptr) return false;
    const Engine::Vector3 toTarget =
        Engine::Vector3::ProjectOnPlane(targetPosition - character->transform()->position(), Engine::Vector3::up);
    const Engine::Vector3 forward =
        Engine::Vector3::ProjectOnPlane(character->transform()->forward(), Engine::Vector3::up);
    // A target straight above or below has no horizontal direction; counting it as faced lets the
    // turn end.
    if (toTarget.magnitude() <= 0.00001f || forward.magnitude() <= 0.00001f) return true;
    return Engine::Vector3::Angle(toTarget.normalized(), forward.normalized()) <= DEGREES_THRESHOLD;
}

void FacingTargetController::CleanUp() {
    BaseCharacterController::CleanUp();
    CancelRotate();
}

}  // namespace KOVA::Characters
