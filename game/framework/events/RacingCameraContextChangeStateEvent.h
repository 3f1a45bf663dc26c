// Sent by every racing camera state when it starts, with its mode and the
// car its camera follows; made anew for every dispatch.
#pragma once

#include <string>

#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class VehicleComponent;

class RacingCameraContextChangeStateEvent final : public Utilities::BaseGameEvent {
public:
    RacingCameraContextChangeStateEvent(std::string newStateID, VehicleComponent* vehicleComponent)
        : m_NewStateID(std::move(newStateID)), m_VehicleComponent(vehicleComponent) {}
    /// The car is let go of after a dispatch; the state's name stays.
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_VehicleComponent = nullptr;
    }

    std::string m_NewStateID;
    VehicleComponent* m_VehicleComponent = nullptr;
};

}  // namespace Tamsel::Racing
