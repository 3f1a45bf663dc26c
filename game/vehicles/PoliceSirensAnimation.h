// A siren bar copied onto a car.
// Stand-in: the light sequence and the sirens' animation.
// It holds the animation's length, which a second bar lengthens.
#pragma once

#include "engine/Behaviour.h"

namespace Tamsel::Racing {

class PoliceSirensAnimation : public Engine::Behaviour {
public:
    float m_AnimationLength = 1.0f;
};

}  // namespace Tamsel::Racing
