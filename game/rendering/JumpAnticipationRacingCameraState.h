// The camera as the car runs up to a jump: the normal camera with its own
// framing, which takes over the ground plane and the clipping offsets of the
// normal camera it follows, so the view does not jump when it starts.
#pragma once

#include "game/rendering/NormalRacingCameraState.h"

namespace Tamsel::Racing {

class JumpAnticipationRacingCameraState : public NormalRacingCameraState {
public:
    void StartState() override;
};

}  // namespace Tamsel::Racing
