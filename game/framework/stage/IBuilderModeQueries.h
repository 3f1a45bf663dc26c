// What the code below the builder asks of it: which builder the scene runs
// (free play or the puzzle's), whether it is painting, and the renderers its
// disconnected-track effect keeps out of the grey look. The builder's mode
// context answers it; GameSceneContext finds it on the scene's context.
#pragma once

namespace Engine {
class Renderer;
}

namespace Tamsel::Racing {

class IBuilderModeQueries {
public:
    virtual ~IBuilderModeQueries() = default;

    /// The free-play builder (false for the puzzle's and the plain builder).
    virtual bool IsFreePlayBuilder() const = 0;
    /// The puzzle's builder.
    virtual bool IsPuzzle() const = 0;
    /// True while the builder is in its painting state.
    virtual bool IsPainting() const = 0;
    /// Keeps the renderer's own look on a piece off the start-finish path
    /// (listed once); only the free-play builder greys such pieces out.
    virtual void AddRendererToDisconnectedTrackEffectIgnore(Engine::Renderer* renderer) = 0;
    virtual void RemoveRendererFromDisconnectedTrackEffectIgnore(const Engine::Renderer* renderer) = 0;
};

}  // namespace Tamsel::Racing
