// The base of the idle animations of special track pieces: the piece's
// visual starts, steps and stops its own animation.
#pragma once

#include "engine/Behaviour.h"

namespace Tamsel::Racing {

class AssetIdleAnimation : public Engine::Behaviour {
public:
    virtual void Initialize() = 0;
    virtual void CleanUp() = 0;
    virtual void UpdateAnimation(float deltaTime) = 0;
};

}  // namespace Tamsel::Racing
