// INIT: shows the back-button, nameplate and edges panels, sets the UI
// manager up (which loads the car onto the podium) and moves on to its next
// state (IDLE) once the car is up, or once its load has failed, so the
// player can always leave. It hints the back button at each start.
#pragma once

#include "game/showroom/CarShowroomState.h"

namespace Tamsel::Racing {

class CarShowroomInitState : public CarShowroomState {
public:
    void StartState() override;
    void StopState() override;
    void ShowStateUI() override;
    /// The car is shown (or could not be): on to the next state.
    void OnShowCarDone();

    static void DescribeFields(Engine::FieldTable<CarShowroomInitState>& /*f*/) {}

private:
    void StopListening();
};

}  // namespace Tamsel::Racing
