// A car's state machine started a state: the racing camera, the car's
// sounds and the power-up controllers follow the car's state through it.
#pragma once

#include <string>

#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class VehicleComponent;

/// A car's state machine started `m_NewStateID` (an eVehicleStateID name).
class VehicleContextChangeStateEvent : public Utilities::BaseGameEvent {
public:
    VehicleContextChangeStateEvent() = default;
    VehicleContextChangeStateEvent(VehicleComponent* vehicle, std::string newStateID,
                                   bool hasStateSpecificLogicActivated)
        : m_VehicleComponent(vehicle),
          m_NewStateID(std::move(newStateID)),
          m_HasStateSpecificLogicActivated(hasStateSpecificLogicActivated) {}
    /// The car is let go of after a dispatch; the state's name stays.
    void CleanUp() override {
        BaseGameEvent::CleanUp();
        m_VehicleComponent = nullptr;
    }

    VehicleComponent* m_VehicleComponent = nullptr;
    std::string m_NewStateID;
    bool m_HasStateSpecificLogicActivated = false;
};

}  // namespace Tamsel::Racing
