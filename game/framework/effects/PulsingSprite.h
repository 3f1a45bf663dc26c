// An expanding, fading pulse ring: each PlayPulseAnimation grows the ring
// sprite's node from nothing to the final scale over the animation's
// duration while its alpha fades from 1 to 0 over the last part of it (the
// fade's duration; from the start when the fade is the longer). It plays
// once per call; a new call starts it over.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::Sprites {
class TamselSprite;
}

namespace Tamsel::Racing {

class PulsingSprite : public Engine::Behaviour {
public:
    Engine::Ref<Sprites::TamselSprite> m_PulseSprite;  // the ring
    Engine::Vector3 m_FinalScale{2.0f, 2.0f, 1.0f};    // the ring's local scale at the end
    float m_AnimationDuration = 1.0f;                  // seconds of growth
    float m_FadeDuration = 1.0f;                       // seconds of fading, at the end of the growth

    void PlayPulseAnimation();
    /// Opaque, at scale zero, and shown.
    void ResetAnimation();
    /// Kills the ring's sequence and hides the ring.
    void StopAnimation();
    /// Kills the ring's sequence.
    void CleanUp();
    /// The ring's sprite takes the current alpha.
    void UpdateAnimationState();

    float CurrentSpriteAlpha() const { return m_CurrentSpriteAlpha; }
    const Engine::Tweening::Sequence& AnimationSequence() const { return m_AnimationSequence; }

    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<PulsingSprite>& fields);

private:
    Engine::Tweening::Sequence m_AnimationSequence;
    float m_CurrentSpriteAlpha = 1.0f;
};

}  // namespace Tamsel::Racing
