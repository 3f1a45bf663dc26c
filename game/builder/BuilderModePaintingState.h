// The builder's painting state: the player paints terrain onto the grid.
// Stand-in: the tray binding, the camera framing, the painting controls and the brush-size buttons.
// It holds what the terrain painter reads of it so far: whether the camera
// is moving (set by the painting controls while they scroll the camera), in
// which case the painter draws nothing.
#pragma once

#include "game/framework/states/MachineState.h"
#include "game/grid/IPaintingCameraStatus.h"

namespace Tamsel::Racing {

class BuilderModePaintingState : public MachineState, public IPaintingCameraStatus {
public:
    bool IsCameraMoving() const override { return m_isCameraMoving; }
    void SetIsCameraMoving(bool moving) { m_isCameraMoving = moving; }

private:
    bool m_isCameraMoving = false;  // true while the builder camera moves
};

}  // namespace Tamsel::Racing
