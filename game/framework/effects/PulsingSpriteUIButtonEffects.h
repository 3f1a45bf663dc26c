// The idle hint as two pulse rings and a blinking highlight: each hint
// plays the first ring, then the second a short interval later, and (when
// asked) blinks the custom effect object on and off, endlessly or three
// times. The blinking is made once and held until the hint is stopped, so a
// short blinking is not replayed by later intervals; the rings are.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/motion/Tween.h"
#include "game/framework/effects/HintUIButtonEffect.h"

namespace Tamsel::Racing {

class PulsingSprite;

class PulsingSpriteUIButtonEffects : public HintUIButtonEffect {
public:
    static constexpr int SHORT_LOOP_COUNT = 3;  // blinks of a short blinking

    Engine::Ref<PulsingSprite> m_PulsingSprite1;
    Engine::Ref<PulsingSprite> m_PulsingSprite2;
    bool m_PlayToggleVisualOnOffAnimation = true;                    // blink the custom effect object
    float m_ObjectToggleOnOFFInterval = 0.25f;                       // seconds on, then seconds off
    float m_IntervalBetweenPulsingSprites = 0.35f;                   // seconds from the first ring to the second
    Engine::Ref<Engine::GameObject> m_OptionalButtonOnVisualObject;  // hidden while the highlight shows

    /// The next blinking repeats three times instead of endlessly.
    void SetToggleVisualOnOffShortLoop(bool value) { m_ToggleVisualOnOffShortLoop = value; }
    /// Shows the custom effect object and hides the optional one (each when set).
    void ActivateCustomEffectObject();
    void DeactivateCustomEffectObject();

    void PlayIdleHintEffect() override;
    void StopIdleHintEffect() override;

    const Engine::Tweening::Sequence& PulsingSpriteSequence() const { return m_PulsingSpriteSequence; }

    void Awake() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<PulsingSpriteUIButtonEffects>& fields);

private:
    Engine::Tweening::Sequence m_PulsingSpriteSequence;
    bool m_ToggleVisualOnOffShortLoop = false;
};

}  // namespace Tamsel::Racing
