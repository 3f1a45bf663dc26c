// A car used a coin power-up worth its value (the endless runner counts it).
// After a dispatch the car is cleared; the key and the value stay.
#pragma once

#include "game/framework/events/GameEvent.h"

namespace Tamsel::Racing {

class VehicleComponent;

class PowerUpCoinEvent final : public Utilities::BaseGameEvent {
public:
    PowerUpCoinEvent(VehicleComponent* vehicle, int coinValue) : m_Vehicle(vehicle), m_CoinValue(coinValue) {}

    VehicleComponent* GetVehicleComponent() const { return m_Vehicle; }
    int CoinScore() const { return m_CoinValue; }
    void CleanUp() override { m_Vehicle = nullptr; }

private:
    VehicleComponent* m_Vehicle = nullptr;
    int m_CoinValue = 0;
};

}  // namespace Tamsel::Racing
