/*
 * Measures how the truck's body moves and turns, tilts it to the terrain and shifts it against the
 * root for reversing. UpdateController derives turning speed, turning radius and velocity from the
 * pose kept from the previous frame; LateUpdateController then aligns the body to the ground. The
 * navigation controller's moving direction decides whether the truck is reversing, and
 * m_IsReverseShifted records which offset is in force.
 */
#include "game/stadium/sandbox/characters/LocalTransformController.h"

#include <cmath>
#include <limits>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/motion/TweenShortcuts.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/NavigationController.h"
#include "game/stadium/sandbox/utilities/FollowTerrainHelper.h"

namespace KOVA::Characters {

using Direction = NavigationController::eMovingDirection;

void LocalTransformController::SetIsEnabled(bool value) {
    // Takes the current pose as the new baseline, so the next measurement does not span the time
    // before the switch.
    ResetCachedValues();
    m_IsEnabled = value;
}

void LocalTransformController::SetGroundCastPoints(std::vector<Engine::Transform*> points) {
    m_GroundCastPoints.assign(points.begin(), points.end());
}

void LocalTransformController::Initialize(Character* character) {
    BaseCharacterController::Initialize(character);
    m_NavigationController = character != nullptr ? character->GetCharacterController<NavigationController>() : nullptr;
    // Reserves room for the points up front, so the per-frame refill need not allocate.
    m_GroundCastScratch.reserve(m_GroundCastPoints.size());
}

void LocalTransformController::CleanUp() {
    BaseCharacterController::CleanUp();
    m_NavigationController.reset();
    // A slow return still running would go on moving the body after clean-up.
    m_MoveTweener.Kill();
}

void LocalTransformController::UpdateController(float deltaTime) {
    if (deltaTime <= 0.0f) return;
    // Must precede CalculateLocalVelocity, which overwrites m_PreviousPosition; the other way
    // round the distance would be 0 and the radius always the maximum.
    CalculateTurningSpeed(deltaTime);
    CalculateLocalVelocity(deltaTime);
}

void LocalTransformController::LateUpdateController(float /*deltaTime*/) {
    // The switch governs only this terrain alignment; the measurements in UpdateController go on
    // regardless.
    if (m_IsEnabled) TryUpdateXZRotation(false);
}

bool LocalTransformController::IsReversing() const {
    const NavigationController* navigation = m_NavigationController.get();
    // Without a navigation controller the truck counts as driving forward.
    return navigation != nullptr && navigation->CurrentMovingDirection() == Direction::BACKWARD;
}

void LocalTransformController::CalculateTurningSpeed(float deltaTime) {
    Engine::Transform* body = m_LocalTransform.get();
    if (body == nullptr || deltaTime == 0.0f) return;
    const Engine::Vector3 f = body->forward();
    const Engine::Vector3 p = m_PreviousForward;
    const float angle = f.sqrMagnitude() == 0.0f || p.sqrMagnitude() == 0.0f ? 0.0f : Engine::Vector3::Angle(f, p);
    // If the previous forward lies to the body's right, the body has turned left and the speed is
    // negative. A 3° turn to the right in 0.02 s gives +150° per second.
    const float sign = Engine::Vector3::Dot(p, body->right()) >= 0.0f ? -1.0f : 1.0f;
    m_TurningSpeed = angle / deltaTime * sign;
    const float distance = Engine::Vector3::Distance(m_PreviousPosition, body->position());
    // The chord of this frame's arc over the sine of half the turn: the arc's radius in world units.
    m_TurningRadius = angle == 0.0f || distance == 0.0f
                          ? std::numeric_limits<float>::max()
                          : distance * 0.5f / std::sin(angle * 0.5f * Engine::Mathf::Deg2Rad);
    m_PreviousForward = f;
}

void LocalTransformController::CalculateLocalVelocity(float deltaTime) {
    Engine::Transform* body = m_LocalTransform.get();
    if (body == nullptr) return;
    const Engine::Vector3 position = body->position();
    // The result is in world axes. UpdateController has already ruled out a zero deltaTime.
    m_LocalVelocity = (position - m_PreviousPosition) / deltaTime;
    m_PreviousPosition = position;
}

void LocalTransformController::TryUpdateXZRotation(bool snap) {
    Character* character = m_Character.get();
    Engine::Transform* body = m_LocalTransform.get();
    if (m_NavigationController.get() == nullptr || character == nullptr || body == nullptr) return;
    m_GroundCastScratch.clear();
    // Points whose transform no longer exists are left out of the cast.
    for (const auto& point : m_GroundCastPoints)
        if (Engine::Transform* live = point.get()) m_GroundCastScratch.push_back(live);
    Utilities::FollowTerrainHelper::SnapToTerrain(character->transform(), body, m_GroundCastScratch, true, snap,
                                                  IsReversing(), Engine::Time::deltaTime(), SLOPE_ALIGNMENT_SPEED,
                                                  DOWN_CAST_ORIGIN_HEIGHT_OFFSET, nullptr, Engine::Vector3::up);
}

void LocalTransformController::OnDirectionChange() {
    Character* character = m_Character.get();
    Engine::Transform* body = m_LocalTransform.get();
    if (character == nullptr || body == nullptr) return;
    Engine::Transform* root = character->transform();
    const Engine::Transform* parent = body->parent();
    // The root is moved in world space, so offsets local to the body's parent are converted first.
    auto toWorld = [parent](Engine::Vector3 local) {
        return parent != nullptr ? parent->TransformVector(local) : local;
    };
    if (!IsReversing() && m_IsReverseShifted) {
        m_MoveTweener.Kill();
        root->setPosition(root->position() - toWorld(body->localPosition()));
        body->setLocalPosition(Engine::Vector3::zero);
        m_IsReverseShifted = false;
    } else if (IsReversing() && !m_IsReverseShifted) {
        // A slow return in progress would overwrite the local position set below.
        m_MoveTweener.Kill();
        // Root and body move in opposite directions: with an unrotated, unscaled root at z 10, the
        // body at local 0 and a shift of 2, the root goes to 8 and the body stays at 10.
        root->setPosition(root->position() - toWorld(m_ReverseShift));
        body->setLocalPosition(m_ReverseShift);
        m_IsReverseShifted = true;
    }
    // Runs on every call, even without a shift and while m_IsEnabled is false.
    TryUpdateXZRotation(true);
}

void LocalTransformController::SlowAlignVehicleForward() {
    Engine::Transform* body = m_LocalTransform.get();
    if (body == nullptr || IsReversing() || !m_IsReverseShifted) return;
    m_MoveTweener.Kill();
    m_MoveTweener = Engine::Tweening::DOLocalMove(body, Engine::Vector3::zero, SLOW_RETURN_DURATION);
    // Cleared as the tween starts, so a later OnDirectionChange while driving forward leaves the
    // tween running.
    m_IsReverseShifted = false;
}

void LocalTransformController::ResetLocalRotation() {
    if (Engine::Transform* body = m_LocalTransform.get()) body->setLocalRotation(Engine::Quaternion());
}

void LocalTransformController::ResetCachedValues() {
    if (Engine::Transform* body = m_LocalTransform.get()) {
        // Without this the next update would measure from an outdated pose and report a jump as
        // speed.
        m_PreviousPosition = body->position();
        m_PreviousForward = body->forward();
    }
    m_TurningSpeed = 0.0f;
    m_TurningRadius = 0.0f;
}

void LocalTransformController::DescribeFields(Engine::FieldTable<LocalTransformController>& fields) {
    fields.Field("m_IsEnabled", &LocalTransformController::m_IsEnabled);
    fields.Field("m_LocalTransform", &LocalTransformController::m_LocalTransform);
    fields.Field("m_GroundCastPoints", &LocalTransformController::m_GroundCastPoints);
    fields.Field("m_ReverseShift", &LocalTransformController::m_ReverseShift);
}

}  // namespace KOVA::Characters
