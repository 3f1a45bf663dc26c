// Sent on the game event bus when a car joins the scene's register, after
// its grid object has been initialised.
#pragma once

#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class VehicleComponent;

class VehicleRegisteredGameEvent final : public Utilities::BaseGameEvent {
public:
    VehicleComponent* m_VehicleComponent = nullptr;  // the car that joined

    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_VehicleComponent = nullptr;
    }
};

}  // namespace Tamsel::Racing
