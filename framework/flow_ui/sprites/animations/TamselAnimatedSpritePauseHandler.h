// Holds an animated sprite's playback during the game's global pause and
// lets it go on resume. A sprite its owner paused before the global pause
// stays paused afterwards.
#pragma once

#include "engine/Object.h"
#include "framework/core/pausing/PausableBehaviour.h"

namespace Tamsel::Sprites::Animations {

class TamselAnimatedSprite;

class TamselAnimatedSpritePauseHandler : public Pausing::PausableBehaviour {
public:
    void Awake() override;
    /// Whether this handler paused the sprite and has not resumed it yet.
    bool IsPaused() const { return _isPaused; }

protected:
    void OnPaused() override;
    void OnResumed() override;

private:
    Engine::Ref<TamselAnimatedSprite> _sprite;  // the sprite on the same object
    bool _isPaused = false;                     // the handler paused it
};

}  // namespace Tamsel::Sprites::Animations
