#include "game/racing/RacingModeContext.h"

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

}  // namespace Tamsel::Racing
