// Components that adjust an animated pose or drive an animator from code.
// None has a frame callback of its own: the owner calls them every frame.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace KOVA::Animation {

/// Adds position, scale and rotation offsets to the pose, each weighted by a
/// ratio the animator animates. Each call adds to the current transform.
class AnimationOffsetter : public Engine::Behaviour {
public:
    float m_PositionRatio = 0.0f;  // not clamped
    float m_ScaleRatio = 0.0f;     // clamped to 0..1
    float m_RotationRatio = 0.0f;  // clamped to 0..1

    void SetOffsets(Engine::Vector3 positionOffset, float scaleMultiplier, Engine::Quaternion rotationOffset);
    /// Applies the offsets (the delta time is not used).
    void LateUpdateOffsetter(float deltaTime);

    static void DescribeFields(Engine::FieldTable<AnimationOffsetter>& f);

private:
    Engine::Vector3 m_PositionOffset;
    float m_ScaleMultiplier = 0.0f;
    Engine::Quaternion m_RotationOffset{0.0f, 0.0f, 0.0f, 0.0f};
};

class AnimationUpdater : public Engine::Behaviour {
public:
    Engine::Animator* Animator() const { return m_Animator.get(); }
    void SetAnimator(Engine::Animator* animator) { m_Animator = animator; }

    /// Called by the owner with the frame time.
    virtual void UpdateAnimation(float deltaTime) = 0;
    /// Takes the new animator, whatever the old one is.
    virtual void ReassignAnimator(Engine::Animator* oldAnimator, Engine::Animator* newAnimator);

    static void DescribeFields(Engine::FieldTable<AnimationUpdater>& f);

protected:
    Engine::Ref<Engine::Animator> m_Animator;
};

/// Sets a speed-ratio float parameter from how fast a target moves.
class RunningAnimationUpdater : public AnimationUpdater {
public:
    void Initialize(Engine::Transform* target) { m_Target = target; }
    void UpdateAnimation(float deltaTime) override;
    void ResetParameter();
    void CleanUp() { m_Target = nullptr; }

    float SpeedRatio() const { return m_SpeedRatio; }
    static void DescribeFields(Engine::FieldTable<RunningAnimationUpdater>& f);

private:
    float m_MaxSpeed = 1.0f;  // units per second at ratio 1
    std::string m_ParameterName = "RunSpeed";
    Engine::Ref<Engine::Transform> m_Target;  // run time
    Engine::Vector3 m_PreviousPosition;       // run time
    float m_SpeedRatio = 0.0f;                // run time
};

}  // namespace KOVA::Animation
