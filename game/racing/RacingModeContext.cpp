#include "game/racing/RacingModeContext.h"

#include "game/rendering/TierManager.h"

namespace Tamsel::Racing {

RaceStatsHandler& RacingModeContext::AddRaceStatsHandler(GameEnums::ePlayerID playerID) {
    return *m_RaceStatsHandlers.emplace_back(std::make_unique<RaceStatsHandler>(playerID));
}

RaceStatsHandler* RacingModeContext::GetRaceStatsHandlerForPlayer(GameEnums::ePlayerID playerID) const {
    for (const auto& handler : m_RaceStatsHandlers) {
        if (handler->PlayerID() == playerID) return handler.get();
    }
    return nullptr;
}

void RacingModeContext::CreateCameraControllers(int numPlayerCars) {
    m_NumCameraControllers = std::max(numPlayerCars, 0);
    Tiers::TierManager::OnRacingCamerasCreated(m_NumCameraControllers);
}

void RacingModeContext::ReleaseCameraControllers() {
    m_NumCameraControllers = 0;
    if (!Tiers::TierManager::IsInstanceNull()) Tiers::TierManager::OnRacingCamerasDestroyed();
}

void RacingModeContext::Cleanup() {
    GameSceneContext::Cleanup();
    ReleaseCameraControllers();
}

}  // namespace Tamsel::Racing
