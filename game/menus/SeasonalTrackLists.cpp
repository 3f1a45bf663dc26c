/*
 * Answers the world-track roster's questions about seasons by passing them to the SeasonalService
 * it was given, and for stage ids on to that service's additions asset. The service is not owned
 * and may be null; a missing service or asset reads as no season and no seasonal tracks.
 */
#include "game/menus/SeasonalTrackLists.h"

#include "game/menus/SeasonalAdditionsScriptable.h"
#include "game/menus/SeasonalService.h"

namespace Tamsel::Racing {

bool SeasonalTrackLists::IsSeasonalActive() const {
    // GENERIC matches whichever season is running, so this asks for any season at all.
    return m_Service != nullptr && m_Service->IsSeasonalActive(RXMainMenu::SeasonalID::GENERIC);
}

int SeasonalTrackLists::ActiveSeasonalID() const {
    return m_Service != nullptr ? static_cast<int>(m_Service->ActiveSeasonalIDValue()) : 0;
}

std::vector<std::string> SeasonalTrackLists::SeasonalStageIDs(int seasonalId) const {
    const RXMainMenu::SeasonalAdditionsScriptable* additions =
        m_Service != nullptr ? m_Service->SeasonalAdditionsScriptable() : nullptr;
    if (additions == nullptr) return {};
    return additions->SeasonalStageIDs(static_cast<RXMainMenu::SeasonalID>(seasonalId));
}

bool SeasonalTrackLists::HasId(std::string_view stageId) const {
    const RXMainMenu::SeasonalAdditionsScriptable* additions =
        m_Service != nullptr ? m_Service->SeasonalAdditionsScriptable() : nullptr;
    return additions != nullptr && additions->HasId(stageId);
}

}  // namespace Tamsel::Racing
