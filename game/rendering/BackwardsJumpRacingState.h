// The camera over a jump that the car flies backwards: the jump camera,
// looking at the car itself instead of ahead of it.
#pragma once

#include "game/rendering/JumpRacingCameraState.h"

namespace Tamsel::Racing {

class BackwardsJumpRacingState : public JumpRacingCameraState {
protected:
    Engine::Vector3 JumpLookPoint() const override;
};

}  // namespace Tamsel::Racing
