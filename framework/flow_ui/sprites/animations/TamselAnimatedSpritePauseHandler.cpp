/*
 * Turns the two pause callbacks into Pause and Resume on the sprite's current playback object,
 * with _isPaused carrying from one to the other whose pause it was.
 */
#include "framework/flow_ui/sprites/animations/TamselAnimatedSpritePauseHandler.h"

#include "framework/flow_ui/sprites/animations/TamselAnimatedSprite.h"

namespace Tamsel::Sprites::Animations {

void TamselAnimatedSpritePauseHandler::Awake() { _sprite = GetComponent<TamselAnimatedSprite>(); }

void TamselAnimatedSpritePauseHandler::OnPaused() {
    TamselAnimatedSprite* sprite = _sprite.get();
    if (sprite == nullptr || sprite->CurrentClip() == nullptr) return;
    const auto& behaviour = sprite->CurrentBehaviour();
    // Playback already held or ended returns here before _isPaused is set, so OnResumed does not
    // start it.
    if (!behaviour || behaviour->IsPaused) return;
    behaviour->Pause();
    _isPaused = true;
}

void TamselAnimatedSpritePauseHandler::OnResumed() {
    TamselAnimatedSprite* sprite = _sprite.get();
    if (!_isPaused || sprite == nullptr) return;
    if (const auto& behaviour = sprite->CurrentBehaviour()) behaviour->Resume();
    _isPaused = false;
}

}  // namespace Tamsel::Sprites::Animations
