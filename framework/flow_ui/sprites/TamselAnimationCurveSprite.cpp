/*
 * Turns float channels written by animation clips into calls on the base sprite. The registered
 * channel setters only store numbers; LateUpdate then applies index, alpha and renderer level,
 * each behind its own switch. SetAnimationSpriteId and SetIsRendererEnabled store and apply at
 * once, but while the matching switch is on, LateUpdate applies the stored value again.
 */
#include "framework/flow_ui/sprites/TamselAnimationCurveSprite.h"

#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"
#include "engine/motion/AnimatedProperties.h"
#include "engine/render/Renderer.h"

namespace Tamsel::Sprites {

void TamselAnimationCurveSprite::SetAnimationSpriteId(float value) {
    _animationSpriteId = value;
    // LateUpdate rounds the same stored value instead: 2.7 shows image 2 here and image 3 once
    // LateUpdate runs with the index switch on.
    SetSpriteId(static_cast<int>(std::trunc(value)));
}

// Reads the renderer's real state, not the stored level, so an object without a renderer reports
// 0.
float TamselAnimationCurveSprite::IsRendererEnabled() {
    Engine::Renderer* renderer = Renderer();
    return renderer != nullptr && renderer->enabled() ? 1.0f : 0.0f;
}

void TamselAnimationCurveSprite::SetIsRendererEnabled(float value) {
    _isRendererEnabled = value;
    if (Engine::Renderer* renderer = Renderer()) renderer->setEnabled(value >= EnabledThreshold);
}

int TamselAnimationCurveSprite::RoundHalfToEven(float value) {
    const float down = std::floor(value);
    const float rest = value - down;
    if (rest > 0.5f) return static_cast<int>(down) + 1;
    if (rest < 0.5f) return static_cast<int>(down);
    // Only an exact half gets here. For -1.5, down is -2, which is even and stays; for 3.5, down
    // is 3, so the result is 4.
    const int even = static_cast<int>(down);
    return even % 2 == 0 ? even : even + 1;
}

void TamselAnimationCurveSprite::LateUpdate() {
    if (_isAnimatingSpriteId) SetSpriteId(RoundHalfToEven(_animationSpriteId));
    // A NaN never equals itself, so the first frame always applies.
    if (_isAnimatingAlpha && !(Alpha() == PrevAlpha)) {
        PrevAlpha = Alpha();
        SetAlpha(Alpha());
    }
    if (_isAnimatingRenderer)
        if (Engine::Renderer* renderer = Renderer()) renderer->setEnabled(_isRendererEnabled >= EnabledThreshold);
}

Engine::Renderer* TamselAnimationCurveSprite::Renderer() {
    // BuildMesh may add the renderer later, so a failed lookup is tried again at the next call.
    if (!_renderer) _renderer = GetComponent<Engine::Renderer>();
    return _renderer.get();
}

void TamselAnimationCurveSprite::DescribeFields(Engine::FieldTable<TamselAnimationCurveSprite>& f) {
    f.Field("EnabledThreshold", &TamselAnimationCurveSprite::EnabledThreshold);
    f.Field("_isAnimatingSpriteId", &TamselAnimationCurveSprite::_isAnimatingSpriteId);
    f.Field("_animationSpriteId", &TamselAnimationCurveSprite::_animationSpriteId);
    f.Field("_isAnimatingAlpha", &TamselAnimationCurveSprite::_isAnimatingAlpha);
    f.Field("_isAnimatingRenderer", &TamselAnimationCurveSprite::_isAnimatingRenderer);
    f.Field("_isRendererEnabled", &TamselAnimationCurveSprite::_isRendererEnabled);
}

void TamselAnimationCurveSprite::RegisterAnimatedProperties() {
    using Sprite = TamselAnimationCurveSprite;
    using Engine::AnimatedProperties;
    // The channels write the raw fields; LateUpdate applies them.
    AnimatedProperties::Register<Sprite>(
        kTypeName, "_animationSpriteId", [](Sprite& s, float v) { s._animationSpriteId = v; },
        [](const Sprite& s) { return s._animationSpriteId; });
    // StoreAlpha leaves the vertex colours alone: until LateUpdate runs, Alpha() has the new value
    // and the tint the old one.
    AnimatedProperties::Register<Sprite>(
        kTypeName, "_alpha", [](Sprite& s, float v) { s.StoreAlpha(v); }, [](const Sprite& s) { return s.Alpha(); });
    AnimatedProperties::Register<Sprite>(
        kTypeName, "_isRendererEnabled", [](Sprite& s, float v) { s._isRendererEnabled = v; },
        [](const Sprite& s) { return s._isRendererEnabled; });
    // Switches travel as floats and need more than 0.5; exactly 0.5 is off.
    AnimatedProperties::Register<Sprite>(
        kTypeName, "_isAnimatingSpriteId", [](Sprite& s, float v) { s._isAnimatingSpriteId = v > 0.5f; },
        [](const Sprite& s) { return s._isAnimatingSpriteId ? 1.0f : 0.0f; });
    AnimatedProperties::Register<Sprite>(
        kTypeName, "_isAnimatingAlpha", [](Sprite& s, float v) { s._isAnimatingAlpha = v > 0.5f; },
        [](const Sprite& s) { return s._isAnimatingAlpha ? 1.0f : 0.0f; });
    AnimatedProperties::Register<Sprite>(
        kTypeName, "_isAnimatingRenderer", [](Sprite& s, float v) { s._isAnimatingRenderer = v > 0.5f; },
        [](const Sprite& s) { return s._isAnimatingRenderer ? 1.0f : 0.0f; });
}

}  // namespace Tamsel::Sprites
