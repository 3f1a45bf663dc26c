// An atlas sprite whose image, alpha and visibility are driven by keyframed
// animations. Clips animate its stored fields by name, as float channels:
// "_animationSpriteId" (the image index), "_alpha", "_isRendererEnabled"
// (a visibility level) and the three switches "_isAnimatingSpriteId",
// "_isAnimatingAlpha" and "_isAnimatingRenderer" (on above 0.5). After all
// per-frame updates the sprite turns the raw values into sprite calls: the
// index rounded half to even, the alpha only when it changed, the renderer
// on from EnabledThreshold.
#pragma once

#include <limits>

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace Tamsel::Sprites {

class TamselAnimationCurveSprite : public TamselSprite {
public:
    /// The name animation clips know the type by.
    static constexpr std::string_view kTypeName = "Tamsel.Sprites.TamselAnimationCurveSprite";

    /// The visibility level from which the renderer is on.
    float EnabledThreshold = 0.5f;
    /// The alpha applied last (not a number until the first application).
    float PrevAlpha = std::numeric_limits<float>::quiet_NaN();

    bool IsAnimatingSpriteId() const { return _isAnimatingSpriteId; }
    void SetIsAnimatingSpriteId(bool value) { _isAnimatingSpriteId = value; }
    bool IsAnimatingAlpha() const { return _isAnimatingAlpha; }
    void SetIsAnimatingAlpha(bool value) { _isAnimatingAlpha = value; }
    bool IsAnimatingRenderer() const { return _isAnimatingRenderer; }
    void SetIsAnimatingRenderer(bool value) { _isAnimatingRenderer = value; }

    float AnimationSpriteId() const { return _animationSpriteId; }
    /// Stores the index and shows the image at it, truncated toward zero.
    void SetAnimationSpriteId(float value);

    /// 1 when the renderer is on, else 0.
    float IsRendererEnabled();
    /// Stores the level; the renderer is on from EnabledThreshold.
    void SetIsRendererEnabled(float value);

    /// Applies the animated channels that are switched on.
    void LateUpdate() override;

    static void DescribeFields(Engine::FieldTable<TamselAnimationCurveSprite>& f);
    /// Registers the animatable channels with the engine (once per run).
    static void RegisterAnimatedProperties();

    /// An exact half goes to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
    static int RoundHalfToEven(float value);

protected:
    /// The object's renderer, fetched when missing.
    Engine::Renderer* Renderer();

private:
    bool _isAnimatingSpriteId = false;
    float _animationSpriteId = 0.0f;
    bool _isAnimatingAlpha = false;
    bool _isAnimatingRenderer = false;
    float _isRendererEnabled = 1.0f;
    Engine::Ref<Engine::Renderer> _renderer;
};

}  // namespace Tamsel::Sprites
