/*
 * Applies weighted offsets on top of an animated pose and feeds a target's speed to an animator
 * parameter. The offsetter reads the transform it then writes, so it belongs after the animator
 * has written the frame's pose, once per frame; without a fresh pose the offsets pile up. The
 * running updater needs an animator and a target, and keeps the last position between calls to
 * measure the distance moved.
 */
#include "game/framework/animation/AnimationUpdaters.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"

namespace KOVA::Animation {

void AnimationOffsetter::SetOffsets(Engine::Vector3 positionOffset, float scaleMultiplier,
                                    Engine::Quaternion rotationOffset) {
    m_PositionOffset = positionOffset;
    m_ScaleMultiplier = scaleMultiplier;
    m_RotationOffset = rotationOffset;
}

void AnimationOffsetter::LateUpdateOffsetter(float /*deltaTime*/) {
    Engine::Transform* node = transform();
    if (node == nullptr) return;
    node->setPosition(node->position() + m_PositionOffset * m_PositionRatio);
    // The ratio blends the factor between 1 and the multiplier: a multiplier of 1.5 at ratio 0.5
    // scales by 1.25, and ratio 0 leaves the scale alone.
    node->setLocalScale(node->localScale() *
                        (1.0f + (m_ScaleMultiplier - 1.0f) * Engine::Mathf::Clamp01(m_ScaleRatio)));
    const Engine::Quaternion offset = Engine::Quaternion::Slerp(Engine::Quaternion::identity, m_RotationOffset,
                                                                Engine::Mathf::Clamp01(m_RotationRatio));
    // The offset stands on the left of the product, so it turns the node about world axes, not its
    // own.
    node->setRotation(offset * node->rotation());
}

void AnimationOffsetter::DescribeFields(Engine::FieldTable<AnimationOffsetter>& f) {
    f.Field("m_PositionRatio", &AnimationOffsetter::m_PositionRatio);
    f.Field("m_ScaleRatio", &AnimationOffsetter::m_ScaleRatio);
    f.Field("m_RotationRatio", &AnimationOffsetter::m_RotationRatio);
    f.Field("m_PositionOffset", &AnimationOffsetter::m_PositionOffset);
    f.Field("m_ScaleMultiplier", &AnimationOffsetter::m_ScaleMultiplier);
    f.Field("m_RotationOffset", &AnimationOffsetter::m_RotationOffset);
}

void AnimationUpdater::ReassignAnimator(Engine::Animator* /*oldAnimator*/, Engine::Animator* newAnimator) {
    m_Animator = newAnimator;
}

void AnimationUpdater::DescribeFields(Engine::FieldTable<AnimationUpdater>& f) {
    f.Field("m_Animator", &AnimationUpdater::m_Animator);
}

void RunningAnimationUpdater::UpdateAnimation(float deltaTime) {
    Engine::Animator* animator = m_Animator.get();
    Engine::Transform* target = m_Target.get();
    // The negated comparisons also reject NaN, and they keep both divisions below away from zero.
    if (!(deltaTime > 0.0f) || animator == nullptr || target == nullptr || m_ParameterName.empty() ||
        !(m_MaxSpeed > 0.0f))
        return;
    const Engine::Vector3 position = target->position();
    // With m_MaxSpeed 5, a move of 0.05 units in 0.02 s is 2.5 units per second and gives ratio
    // 0.5; faster than 5 stays at 1.
    const float speed = Engine::Vector3::Distance(position, m_PreviousPosition) / deltaTime;
    m_SpeedRatio = Engine::Mathf::Clamp01(speed / m_MaxSpeed);
    animator->SetFloat(m_ParameterName, m_SpeedRatio);
    m_PreviousPosition = position;
}

void RunningAnimationUpdater::ResetParameter() {
    if (Engine::Animator* animator = m_Animator.get(); animator != nullptr && !m_ParameterName.empty())
        animator->SetFloat(m_ParameterName, 0.0f);
}

void RunningAnimationUpdater::DescribeFields(Engine::FieldTable<RunningAnimationUpdater>& f) {
    // Only the fields this class adds are listed; m_Animator is described by AnimationUpdater.
    f.Field("m_MaxSpeed", &RunningAnimationUpdater::m_MaxSpeed);
    f.Field("m_ParameterName", &RunningAnimationUpdater::m_ParameterName);
}

}  // namespace KOVA::Animation
