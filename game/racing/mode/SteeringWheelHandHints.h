// The animated hands of the steering popups. Each shows one of two looping
// lessons: the swipe (the hand goes down, taps, and swings between the two
// swipe ends while the drawn wheel turns 45 degrees each way) and the edge
// taps (the hand fades in at one edge, taps, the wheel turns to that side,
// the hand fades out and the wheel returns, then the other edge).
// `SteeringWheelPopupHandHint` fades its renderer's material and drives its
// animator ("HandHint_Tap", "Hand_UP"); `SteeringWheelSmallHandHint` fades a
// sprite and has no animator.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class SteeringWheelHandHintBase : public Engine::Behaviour {
public:
    static constexpr float SWIPE_ANIMATION_DURATION = 2.0f;
    static constexpr float FADE_ANIMATION_DURATION = 0.5f;
    static constexpr float ANIMATION_PAUSE_DURATION = 1.0f;
    static constexpr std::string_view COLOR_SHADER_KEY = "_Color";
    // Euler angles in degrees.
    const Engine::Vector3 LEFT_SWIPE_ORIENTATION{0.0f, 0.0f, 345.0f};
    const Engine::Vector3 RIGHT_SWIPE_ORIENTATION{0.0f, 0.0f, 15.0f};
    const Engine::Vector3 WHEEL_RIGHT_MAX_ROTATION{0.0f, 0.0f, 315.0f};
    const Engine::Vector3 WHEEL_LEFT_MAX_ROTATION{0.0f, 0.0f, 45.0f};

    // --- Set with the scene
    Engine::Ref<Engine::Transform> m_HandHintTransform;
    Engine::Ref<Engine::Transform> m_SwipeRightEndPosition;
    Engine::Ref<Engine::Transform> m_SwipeLeftEndPosition;
    Engine::Ref<Engine::Transform> m_RightTapPosition;
    Engine::Ref<Engine::Transform> m_LeftTapPosition;
    Engine::Ref<Engine::ParticleSystem> m_VFX;
    Engine::Ref<Engine::Transform> m_SteeringWheelRotationAnchor;

    ~SteeringWheelHandHintBase() override;

    virtual void Initialize();
    void ShowSwipeHint();
    void ShowTapEdgesHint();
    void StartLoopingSwipeHint();
    virtual void StopHint();
    void ResetHint();

    Engine::Transform* SteeringWheelRotationAnchor() const { return m_SteeringWheelRotationAnchor.get(); }
    bool IsShowing() const { return m_ShowSequence.IsActive(); }

    static void DescribeFields(Engine::FieldTable<SteeringWheelHandHintBase>& f);

protected:
    virtual float HandAlpha() const = 0;
    virtual void SetHandAlpha(float alpha) = 0;
    virtual void Trigger(std::string_view /*trigger*/) {}
    /// The small hand keeps its rotation while it swings.
    virtual bool RotatesHandInSwipeLoop() const { return true; }
    /// The small hand's second stop of the touch effect also clears its particles.
    virtual bool ClearsEffectOnRelease() const { return false; }

    void OnDestroy() override;

private:
    void AppendTapEdge(Engine::Tweening::Sequence& sequence, Engine::Transform* tapPosition, Engine::Vector3 wheel,
                       bool second);
    void PlayEffect() const;
    void StopEffect(bool clear) const;

    Engine::Tweening::Sequence m_ShowSequence;
};

class SteeringWheelPopupHandHint : public SteeringWheelHandHintBase {
public:
    static constexpr std::string_view HAND_HINT_TAP_TRIGGER = "HandHint_Tap";
    static constexpr std::string_view HAND_HINT_UP_TRIGGER = "Hand_UP";
    static constexpr int HAND_RENDER_QUEUE = 3050;

    // --- Set with the scene
    Engine::Ref<Engine::Animator> m_HandHintAnimator;
    std::vector<Engine::Ref<Engine::Renderer>> m_RenderersToDuplicate;
    Engine::Ref<Engine::Renderer> m_HandHintRenderer;

    void Initialize() override;
    void StopHint() override;

    /// The animator triggers set so far, in order (the animator answers them on its own frame).
    const std::vector<std::string>& TriggersSet() const { return m_TriggersSet; }

    static void DescribeFields(Engine::FieldTable<SteeringWheelPopupHandHint>& f);

protected:
    float HandAlpha() const override;
    void SetHandAlpha(float alpha) override;
    void Trigger(std::string_view trigger) override;

private:
    std::vector<std::string> m_TriggersSet;
};

class SteeringWheelSmallHandHint : public SteeringWheelHandHintBase {
public:
    // --- Set with the scene
    Engine::Ref<Sprites::TamselSprite> m_HandSprite;

    static void DescribeFields(Engine::FieldTable<SteeringWheelSmallHandHint>& f);

protected:
    float HandAlpha() const override;
    void SetHandAlpha(float alpha) override;
    bool RotatesHandInSwipeLoop() const override { return false; }
    bool ClearsEffectOnRelease() const override { return true; }
};

}  // namespace Tamsel::Racing
