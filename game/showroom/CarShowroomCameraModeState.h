// The camera-mode state: the nameplate shows and the camera orbits as in
// IDLE but drags do not turn it; its back button resets the camera and
// returns to IDLE. No operation of the showroom enters it: a scene that
// holds it reaches it through its own state links.
#pragma once

#include "game/showroom/CarShowroomState.h"

namespace Tamsel::Racing {

class CarShowroomCameraModeState : public CarShowroomState {
public:
    void StartState() override;
    void ShowStateUI() override;
    /// The camera reset, then IDLE.
    void OnBackButtonFired() override;

    static void DescribeFields(Engine::FieldTable<CarShowroomCameraModeState>& /*f*/) {}
};

}  // namespace Tamsel::Racing
