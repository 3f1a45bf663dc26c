/*
 * Answers look-ups between stage ids and seasons by walking the entries in their stored order and
 * comparing ids as exact text. HasId and SeasonalMapID go from a stage to its entry through the
 * shared Lists helper, SeasonalStageIDs goes from a season to its stages.
 */
#include "game/menus/SeasonalAdditionsScriptable.h"

#include <algorithm>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"

namespace Tamsel::Racing::RXMainMenu {

RALLUX_CONTENT_NAMES(DataAsset, SeasonalAdditionsScriptable::RESOURCE_PATH);

namespace {

bool Lists(const SeasonalAdditionsScriptable::StagesPerSeason& entry, std::string_view stageId) {
    return std::find(entry.SeasonalStageIds.begin(), entry.SeasonalStageIds.end(), stageId) !=
           entry.SeasonalStageIds.end();
}

}  // namespace

bool SeasonalAdditionsScriptable::HasId(std::string_view stageId) const {
    return std::any_of(m_StagesPerSeasons.begin(), m_StagesPerSeasons.end(),
                       [stageId](const StagesPerSeason& entry) { return Lists(entry, stageId); });
}

SeasonalID SeasonalAdditionsScriptable::SeasonalMapID(std::string_view stageId) const {
    // Entry order decides for a stage listed twice: in a WINTER entry and a later EASTER entry, it
    // belongs to WINTER.
    for (const StagesPerSeason& entry : m_StagesPerSeasons)
        if (Lists(entry, stageId)) return entry.SeasonalId;
    // An entry whose own season is NONE gives the same answer; HasId tells the two cases apart.
    return SeasonalID::NONE;
}

std::vector<std::string> SeasonalAdditionsScriptable::SeasonalStageIDs(SeasonalID season) const {
    // Ids are appended without removing duplicates, so a stage in two entries of the season
    // appears twice.
    std::vector<std::string> ids;
    for (const StagesPerSeason& entry : m_StagesPerSeasons)
        if (entry.SeasonalId == season)
            ids.insert(ids.end(), entry.SeasonalStageIds.begin(), entry.SeasonalStageIds.end());
    return ids;
}

void SeasonalAdditionsScriptable::StagesPerSeason::DescribeFields(Engine::FieldTable<StagesPerSeason>& f) {
    f.Field("name", &StagesPerSeason::name);
    f.Field("SeasonalId", &StagesPerSeason::SeasonalId);
    f.Field("SeasonalStageIds", &StagesPerSeason::SeasonalStageIds);
}

void SeasonalAdditionsScriptable::DescribeFields(Engine::FieldTable<SeasonalAdditionsScriptable>& f) {
    f.Field("m_StagesPerSeasons", &SeasonalAdditionsScriptable::m_StagesPerSeasons);
}

}  // namespace Tamsel::Racing::RXMainMenu
