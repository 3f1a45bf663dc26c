/*
 * Picks the voice-over entry of the active season from a table filled in the scene and queues it.
 * The spent session keys sit in one list shared by all players, so two screens with the same key
 * count as one.
 */
#include "game/menus/SeasonalVOPlayer.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/audio/VOController.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/SeasonalService.h"

namespace Tamsel::Racing {

std::vector<std::string>& SeasonalVOPlayer::UsedSessionKeys() {
    static std::vector<std::string> s_UsedSessionKeys;
    return s_UsedSessionKeys;
}

bool SeasonalVOPlayer::TryPlaySeasonalVO() {
    std::vector<std::string>& used = UsedSessionKeys();
    if (m_OncePerSession && std::find(used.begin(), used.end(), m_SessionKey) != used.end()) return false;
    const auto* seasons = RacingServices::Get<SeasonalService>();
    // Without the service the season counts as NONE, so a NONE entry can still play.
    const RXMainMenu::SeasonalID active =
        seasons != nullptr ? seasons->ActiveSeasonalIDValue() : RXMainMenu::SeasonalID::NONE;
    bool played = false;
    // The first matching entry wins; a second one for the same season is not reached.
    auto it = std::find_if(m_SeasonalVODatas.begin(), m_SeasonalVODatas.end(),
                           [active](const SeasonalVOData& data) { return data.m_SeasonalID == active; });
    if (it != m_SeasonalVODatas.end()) {
        VOController::PlayVoiceOverQueuedOnce(it->m_VO);
        played = true;
    }
    // With the option off, the key is neither checked nor recorded, so the list does not grow.
    if (m_OncePerSession) used.push_back(m_SessionKey);
    return played;
}

void SeasonalVOPlayer::SeasonalVOData::DescribeFields(Engine::FieldTable<SeasonalVOData>& f) {
    f.Field("m_SeasonalID", &SeasonalVOData::m_SeasonalID);
    f.Field("m_VO", &SeasonalVOData::m_VO);
}

void SeasonalVOPlayer::DescribeFields(Engine::FieldTable<SeasonalVOPlayer>& f) {
    f.Field("m_SeasonalVODatas", &SeasonalVOPlayer::m_SeasonalVODatas);
    f.Field("m_OncePerSession", &SeasonalVOPlayer::m_OncePerSession);
    f.Field("m_SessionKey", &SeasonalVOPlayer::m_SessionKey);
}

}  // namespace Tamsel::Racing
