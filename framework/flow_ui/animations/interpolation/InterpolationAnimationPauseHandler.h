// Holds the interpolation animation on its object during the global pause
// (when the animation may pause) and releases it on resume.
#pragma once

#include "engine/Object.h"
#include "framework/core/pausing/PausableBehaviour.h"

namespace Tamsel::Animations::Interpolation {

class InterpolationAnimation;

class InterpolationAnimationPauseHandler : public Pausing::PausableBehaviour {
public:
    void Awake() override;
    bool IsPaused() const { return _isPaused; }

protected:
    void OnPaused() override;
    void OnResumed() override;

private:
    Engine::Ref<InterpolationAnimation> _animation;  // the animation on the same object
    bool _isPaused = false;                          // a pause arrived and was not yet resumed
};

}  // namespace Tamsel::Animations::Interpolation
