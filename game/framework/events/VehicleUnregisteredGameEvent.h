// Sent on the game event bus when a car leaves the scene's register, so
// that whatever holds the car (a launcher, a queue) lets it go.
#pragma once

#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class VehicleComponent;

class VehicleUnregisteredGameEvent final : public Utilities::BaseGameEvent {
public:
    VehicleComponent* m_VehicleComponent = nullptr;  // the car that left

    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_VehicleComponent = nullptr;
    }
};

}  // namespace Tamsel::Racing
