#include "game/rendering/HologramVisualHandler.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void HologramVisualHandler::DescribeFields(Engine::FieldTable<HologramVisualHandler>& fields) {
    fields.Field("m_PlayerID", &HologramVisualHandler::m_PlayerID);
    fields.Field("m_UISpaceVisualContainer", &HologramVisualHandler::m_UISpaceVisualContainer);
}

void HologramVisualHandler::CleanUp() {
    m_IsInitialized = false;
    m_OnUIShowAnimDone.Clear();
}

void HologramVisualHandler::SetLapCount(ePlayerID playerId, int lapsCompleted, int totalLaps) {
    if (playerId != m_PlayerID) return;
    m_ShownLap = lapsCompleted;
    m_ShownTotalLaps = totalLaps;
    ++m_LapCountUpdates;
}

void HologramVisualHandler::ResetHandler() {
    m_ShownLap = 0;
    ++m_Resets;
}

void HologramVisualHandler::PlayUIShowAnimationEffect() {
    ++m_ShowEffectsPlayed;
    m_OnUIShowAnimDone.Invoke(this);
}

}  // namespace Tamsel::Racing
