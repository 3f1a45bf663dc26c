// The app-wide car progression as the game's start-up leaves it, with the
// first car won: the builder's trays list what the player has won, so a test
// or a benchmark that opens the builder without the game's start-up sets it
// up through this guard (the service goes again with the guard).
#pragma once

#include <memory>

#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/services/RacingServices.h"

namespace GameTesting {

class CarProgression {
public:
    CarProgression() : m_Progression(std::make_shared<Tamsel::Racing::VehicleProgressionManager>()) {
        Tamsel::Racing::RacingServices::Set(m_Progression);
        m_Progression->Initialize();
        m_Progression->UnlockFtuxVehicle();
    }
    ~CarProgression() { Tamsel::Racing::RacingServices::Remove<Tamsel::Racing::VehicleProgressionManager>(); }
    CarProgression(const CarProgression&) = delete;
    CarProgression& operator=(const CarProgression&) = delete;

    Tamsel::Racing::VehicleProgressionManager* Manager() const { return m_Progression.get(); }

private:
    std::shared_ptr<Tamsel::Racing::VehicleProgressionManager> m_Progression;
};

}  // namespace GameTesting
