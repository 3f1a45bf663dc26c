#include "game/racing/hud/RaceModeUI.h"

#include "engine/Time.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

void RaceModeUI::Initialize(RacingModeContext* context) {
    m_Context = context;
    m_RaceTime = 0.0f;
}

void RaceModeUI::CleanUp() {
    m_Players.clear();
    m_Context = nullptr;
}

void RaceModeUI::UpdateTime(float deltaTime) {
    if (m_Status.racingTime) m_RaceTime += deltaTime;
}

void RaceModeUI::AssignPlayerControls(const VehicleManager* vehicleManager) {
    m_Players.clear();
    m_RaceTime = 0.0f;
    if (vehicleManager == nullptr) return;
    for (int i = 0; i < vehicleManager->NumberOfPlayerVehicles(); ++i) {
        VehicleComponent* vehicle = vehicleManager->GetPlayerVehicle(i);
        if (vehicle == nullptr) continue;
        m_Players.push_back(std::make_unique<RaceUIPlayer>(vehicle, vehicle->PlayerID()));
    }
}

void RaceModeUI::FadeIn(bool /*snap*/, Engine::Color /*colour*/) { ++m_Status.fades; }

void RaceModeUI::Update() {
    const float deltaTime = Engine::Time::unscaledDeltaTime();
    // By index: a countdown's end may reassign the players.
    for (std::size_t i = 0; i < m_Players.size(); ++i) m_Players[i]->Countdown()->UpdateCountdown(deltaTime);
}

}  // namespace Tamsel::Racing
