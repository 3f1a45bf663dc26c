// A stand-alone hand that shows a swipe: it pops in, presses, swipes to the
// right end, then swipes left and right for as long as it plays, fading in
// and out around each swipe with its trail particles. Its materials are
// copies drawn above the tray tabs (queue 3050).
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
class Animator;
class Material;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class SwipeHint : public Engine::Behaviour {
public:
    static constexpr Engine::Vector3 LEFT_SWIPE_ORIENTATION{0.0f, 0.0f, 330.0f};
    static constexpr Engine::Vector3 RIGHT_SWIPE_ORIENTATION{0.0f, 0.0f, 30.0f};
    static constexpr float FADE_DURATION = 0.5f;

    void Initialize();
    void ShowHint();
    void StopHint();
    bool IsLooping() const { return static_cast<bool>(m_LoopSequence); }

    static void DescribeFields(Engine::FieldTable<SwipeHint>& fields);

private:
    Engine::Tweening::Tween Fade(float alpha) const;
    Engine::Tweening::Tween MoveTo(const Engine::Transform* end, float duration) const;
    Engine::Tweening::Tween TurnTo(Engine::Vector3 angles, float duration) const;
    void StartParticles() const;
    void StopParticles() const;
    void AppendSwipe(Engine::Tweening::Sequence& sequence, const Engine::Transform* end, Engine::Vector3 angles) const;

    Engine::Ref<Engine::Animator> m_HandAnimator;
    Engine::Ref<Engine::Transform> m_HandTransform;
    Engine::Ref<Engine::Transform> m_LeftEnd;
    Engine::Ref<Engine::Transform> m_RightEnd;
    Engine::Ref<Engine::ParticleSystem> m_Particles;
    std::vector<Engine::Ref<Engine::Renderer>> m_RenderersToDuplicate;
    Engine::Ref<Engine::Renderer> m_HandRenderer;  // the one whose material fades
    Engine::Tweening::Sequence m_ShowSequence;
    Engine::Tweening::Sequence m_LoopSequence;
};

}  // namespace Tamsel::Racing
