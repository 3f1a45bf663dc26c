/*
 * Passes global pause and resume on to the animation found beside it, remembering whether a pause
 * came first.
 */
#include "framework/flow_ui/animations/interpolation/InterpolationAnimationPauseHandler.h"

#include "engine/GameObject.h"
#include "framework/flow_ui/animations/interpolation/InterpolationAnimation.h"

namespace Tamsel::Animations::Interpolation {

void InterpolationAnimationPauseHandler::Awake() { _animation = GetComponent<InterpolationAnimation>(); }

void InterpolationAnimationPauseHandler::OnPaused() {
    InterpolationAnimation* animation = _animation.get();
    if (animation == nullptr) return;
    if (animation->CanPause()) animation->Pause(true);
    // Set even when the animation refuses the hold.
    _isPaused = true;
}

void InterpolationAnimationPauseHandler::OnResumed() {
    InterpolationAnimation* animation = _animation.get();
    // Without an earlier pause, a resume leaves alone a hold placed directly on the animation.
    if (!_isPaused || animation == nullptr) return;
    animation->Pause(false);
    _isPaused = false;
}

}  // namespace Tamsel::Animations::Interpolation
