/*
 * Animates a single fragment with its own small physics step. StartBreakingAnimation works out a
 * push and a spin once, then ManualUpdate integrates them until the fragment reaches the ground
 * height, after which it may shrink. One clock serves both phases and restarts at each state
 * change. Initialize must run first, because the later steps rely on the pose, data and ground it
 * stores.
 */
#include "game/tracks/hazards/BreakablePiece.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"

namespace Tamsel::Racing {

using Engine::Vector3;

// Call it while the fragment is in its unbroken place: whatever pose and parent it has now become
// the ones ResetPiece returns to.
void BreakablePiece::Initialize(std::shared_ptr<BreakablePiecesData> data, Engine::Transform* groundAnchor) {
    m_Data = std::move(data);
    m_GroundAnchor = groundAnchor;
    Engine::Transform* own = transform();
    m_InitialLocalPosition = own->localPosition();
    m_InitialLocalEulerAngle = own->localEulerAngles();
    m_InitialLocalScale = own->localScale();
    m_InitialParent = own->parent();
    m_WillScaleDown = m_Data != nullptr && m_Data->WillScaleDown();
}

void BreakablePiece::ResetPiece() {
    Engine::Transform* own = transform();
    own->SetParent(m_InitialParent.get(), false);
    own->setLocalPosition(m_InitialLocalPosition);
    own->setLocalEulerAngles(m_InitialLocalEulerAngle);
    own->setLocalScale(m_InitialLocalScale);
    m_AnimationState = eState::NONE;
}

void BreakablePiece::StartBreakingAnimation(Vector3 sourcePosition, Vector3 sourceForward,
                                            float impactForceMagnitudeRatio, Engine::Transform* reparentAnchor) {
    // Starting from the captured pose makes a restart in mid-flight behave like a first break,
    // since the push direction below depends on the position.
    ResetPiece();
    Engine::Transform* own = transform();
    if (reparentAnchor != nullptr) own->SetParent(reparentAnchor, true);

    const float multiplier = m_Data ? m_Data->RotationAccelerationMultiplier() : 1.0f;
    const float magnitude = m_Data ? m_Data->MaxImpactForceMagnitude() : 1.0f;
    const float forwardRatio = m_Data ? m_Data->ImpactForceSourceForwardAdjustmentRatio() : 1.0f;
    // Away from the impact, bent along the impact's heading; at the aim point only the heading is left.
    const Vector3 away = Vector3::Normalize(own->position() + m_LocalOffset - sourcePosition);
    const float force = magnitude * impactForceMagnitudeRatio;
    // Normalizing the sum keeps the bend from changing the strength: away (1, 0, 0), heading (0,
    // 0, 1), ratio 1 and force 20 give about (14.1, 0, 14.1).
    m_AccelerationVector = Vector3::Normalize(away + sourceForward * forwardRatio) * force;

    m_AnimationState = eState::NONE;
    SetNextState();  // MOVING, with the clock at 0
    m_Velocity = Vector3::zero;

    const float x = Engine::Random::Range(-1.0f, 1.0f);
    const float y = Engine::Random::Range(-1.0f, 1.0f);
    const float z = Engine::Random::Range(-1.0f, 1.0f);
    // Normalizing leaves the random draw to choose the mix of axes, while the force alone sets how
    // hard the spin is.
    m_RotationAcceleration = Vector3::Normalize({x, y, z}) * (force * multiplier);
    m_RotationVelocity = Vector3::zero;
    m_WorldEulerAngles = own->eulerAngles();
}

void BreakablePiece::SetNextState() {
    switch (m_AnimationState) {
        case eState::NONE:
            m_AnimationState = eState::MOVING;
            break;
        case eState::MOVING:
            m_AnimationState = eState::SCALING;
            break;
        case eState::SCALING:
            m_AnimationState = eState::NONE;
            break;
    }
    m_TimeCounter = 0.0f;
}

void BreakablePiece::ManualUpdate(float deltaTime) {
    // The flight needs its durations and gravity: a fragment without data stays where it is.
    if (m_AnimationState == eState::NONE || !m_Data) return;
    m_TimeCounter += deltaTime;
    if (m_AnimationState == eState::MOVING)
        UpdateMoving(deltaTime);
    else
        UpdateScaling();
}

void BreakablePiece::UpdateMoving(float deltaTime) {
    Engine::Transform* own = transform();
    // The clock has already advanced by this step, so a duration of 0.1 with steps of 0.04 gives
    // two pushes, at 0.04 and 0.08, and none at 0.12.
    if (m_TimeCounter <= m_Data->RotationAccelerationDuration())
        m_RotationVelocity += m_RotationAcceleration * deltaTime;
    m_WorldEulerAngles += m_RotationVelocity * deltaTime;
    own->setEulerAngles(m_WorldEulerAngles);

    if (m_TimeCounter <= m_Data->AccelerationDuration()) m_Velocity += m_AccelerationVector * deltaTime;
    m_Velocity.y += m_Data->Gravity() * deltaTime;
    Vector3 position = own->position() + m_Velocity * deltaTime;
    // Only height is compared, so the fragment lands at the anchor's level wherever it is
    // sideways. With no anchor it never lands and keeps flying until it is reset or cleaned up.
    const bool landed = m_GroundAnchor && m_GroundAnchor->position().y >= position.y;
    if (landed) position.y = m_GroundAnchor->position().y;
    own->setPosition(position);
    if (landed) SetNextState();
}

void BreakablePiece::UpdateScaling() {
    if (!m_WillScaleDown) {
        SetNextState();
        return;
    }
    const float duration = m_Data->ScalingDuration();
    // A duration of zero or less gives 1 at once, which avoids the division and shrinks the
    // fragment in a single update.
    const float k = duration > 0.0f ? std::clamp(m_TimeCounter / duration, 0.0f, 1.0f) : 1.0f;
    const float eased = k * k;
    transform()->setLocalScale(m_InitialLocalScale * (1.0f - eased));
    if (eased >= 1.0f) SetNextState();  // stays shrunk, at rest, until it is reset
}

// The pose is left as it is; Initialize must supply data again before the fragment can fly.
void BreakablePiece::CleanUp() {
    m_AnimationState = eState::NONE;
    m_Data = nullptr;
    m_GroundAnchor = nullptr;
}

void BreakablePiece::DescribeFields(Engine::FieldTable<BreakablePiece>& f) {
    f.Field("m_LocalOffset", &BreakablePiece::m_LocalOffset);
}

}  // namespace Tamsel::Racing
