/*
 * Grades a track and lets shared tracks earn likes over time. For a grade, Makeup or SceneMakeup
 * flattens the race path, objects and tiles into plain ids and terrains, EvaluateMapQuality adds
 * the five LikeData scores, and MapQualityFromPoints turns the sum into the grade that
 * SetMapQuality stores and saves. For likes, UpdateLikeCounts draws a rate from the stored grade
 * and multiplies it by the hours since the record's like clock. It changes the records in memory
 * only, so saving them is left to the caller.
 */
#include "game/menus/LikeManager.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/grid/Grid.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/grid/files/StageDataManager.h"
#include "game/menus/LikeData.h"
#include "game/menus/TrackSharingManager.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

// Ids are compared as whole strings, case included, so a renamed piece stops counting as notable
// until this list follows.
LikeManager::LikeManager()
    : m_SpecificTrackPieces{"1x1_Catapult",        "1x1_Crossroad",        "1x1_Jump",
                            "2x2_XShapeCrossRoad", "2x2_KShapedCrossroad", "StraightEmboss"} {}

LikeManager::TrackMakeup LikeManager::Makeup(const RacePath* validRacePath,
                                             const std::vector<Engine::Ref<GridObject>>& snappingGridObjects,
                                             const std::vector<Engine::Ref<Tile>>& tiles) {
    TrackMakeup makeup;
    // Without a valid path the length stays 0 and no path ids are listed: the length part then
    // gives 1 point, the notable and special parts 0.
    if (validRacePath != nullptr) {
        makeup.RacePathLength = validRacePath->PathLength();
        for (const auto& piece : validRacePath->TracksInPath())
            if (const TrackPieceComponent* component = piece.get())
                if (const GridObject* owner = component->OwnerGridObject())
                    makeup.RacePathItemIds.push_back(owner->ItemID());
    }
    for (const auto& object : snappingGridObjects)
        if (const GridObject* gridObject = object.get()) makeup.SnappingItemIds.push_back(gridObject->ItemID());
    for (const auto& tile : tiles)
        if (const Tile* t = tile.get()) makeup.TileTerrains.push_back(t->TerrainType());
    return makeup;
}

LikeManager::TrackMakeup LikeManager::SceneMakeup(const RacePath* validRacePath) {
    // Used when a service or the grid is absent, so the track is graded with no objects or no
    // tiles instead of failing.
    static const std::vector<Engine::Ref<GridObject>> kNoObjects;
    static const std::vector<Engine::Ref<Tile>> kNoTiles;
    const auto* objects = RacingServices::Get<GridObjectManager>();
    const auto* handler = RacingServices::Get<GridHandler>();
    const Grid* grid = handler != nullptr ? handler->GetGrid() : nullptr;
    return Makeup(validRacePath, objects != nullptr ? objects->SnappingGridObjects() : kNoObjects,
                  grid != nullptr ? grid->Tiles() : kNoTiles);
}

int LikeManager::EvaluateMapQuality(const TrackMakeup& makeup, const TrayTypeOf& trayTypeOf) const {
    auto inTray = [&trayTypeOf](const std::vector<std::string>& ids, int tray) {
        // An empty std::function would throw when called. Without a mapping the decoration and
        // special parts therefore score 0, which also holds for the scene overload's default
        // argument.
        if (!trayTypeOf) return 0;
        return static_cast<int>(
            std::count_if(ids.begin(), ids.end(), [&](const std::string& id) { return trayTypeOf(id) == tray; }));
    };
    const int specific = static_cast<int>(
        std::count_if(makeup.RacePathItemIds.begin(), makeup.RacePathItemIds.end(), [this](const std::string& id) {
            return std::find(m_SpecificTrackPieces.begin(), m_SpecificTrackPieces.end(), id) !=
                   m_SpecificTrackPieces.end();
        }));
    // For example, a length of 500 (5), 5 decorations (3), 2 terrains (3), 4 notable pieces (5)
    // and 2 special ones (5) sum to 21, which is EPIC; one point more is EPIC_PLUS.
    return TrackLengthLikeData(makeup.RacePathLength).Points() +
           DecorationLikeData(inTray(makeup.SnappingItemIds, DECORATIONS_TRAY)).Points() +
           TerrainLikeData(makeup.TileTerrains).Points() + SpecificTrackPiecesLikeData(specific).Points() +
           SpecialTrackPiecesLikeData(inTray(makeup.RacePathItemIds, EPIC_GRID_OBJECTS_TRAY)).Points();
}

eMapQuality LikeManager::MapQualityFromPoints(int points) {
    // Each maximum belongs to its own grade: 10 is BASIC, 11 GREAT, 17 GREAT, 18 EPIC.
    if (points <= FIRST_POINT_INTERVAL_MAXIMUM) return eMapQuality::BASIC;
    if (points <= SECOND_POINT_INTERVAL_MAXIMUM) return eMapQuality::GREAT;
    if (points <= THIRD_POINT_INTERVAL_MAXIMUM) return eMapQuality::EPIC;
    return eMapQuality::EPIC_PLUS;
}

eMapQuality LikeManager::GetMapQuality(const TrackMakeup& makeup, const TrayTypeOf& trayTypeOf) const {
    return MapQualityFromPoints(EvaluateMapQuality(makeup, trayTypeOf));
}

void LikeManager::SetMapQuality(StageData* stageData, const TrackMakeup& makeup, const TrayTypeOf& trayTypeOf) const {
    if (stageData == nullptr) return;
    // The grade has to be in the record before the two saves below. Both run on each call, even if
    // the grade did not change, and each is skipped if its service is absent.
    stageData->MapQuality = GetMapQuality(makeup, trayTypeOf);
    if (TrackSharingManager* sharing = RacingServices::Get<TrackSharingManager>()) sharing->SaveDatasToFile();
    if (const IModeStage* stage = RacingServices::Get<IModeStage>())
        if (Grids::StageDataManager* records = stage->StageRecords()) records->SaveDatasToFile();
}

void LikeManager::SetMapQuality(StageData* stageData, const RacePath* validRacePath,
                                const TrayTypeOf& trayTypeOf) const {
    SetMapQuality(stageData, SceneMakeup(validRacePath), trayTypeOf);
}

int LikeManager::GetLikePerHour(const StageData& stageData) {
    // Engine::Random::Range excludes its maximum.
    switch (stageData.MapQuality) {
        case eMapQuality::BASIC:
            return Engine::Random::Range(BASIC_MAP_MINIMUM_LIKE_PER_HOUR, BASIC_MAP_MAXIMUM_LIKE_PER_HOUR + 1);
        case eMapQuality::GREAT:
            return Engine::Random::Range(GREAT_MAP_MINIMUM_LIKE_PER_HOUR, GREAT_MAP_MAXIMUM_LIKE_PER_HOUR + 1);
        case eMapQuality::EPIC:
            return Engine::Random::Range(EPIC_MAP_MINIMUM_LIKE_PER_HOUR, EPIC_MAP_MAXIMUM_LIKE_PER_HOUR + 1);
        case eMapQuality::EPIC_PLUS:
            // The best grade's rate is its minimum: the range ends where it starts.
            return Engine::Random::Range(EPIC_PLUS_MAP_MINIMUM_LIKE_PER_HOUR, EPIC_PLUS_MAP_MINIMUM_LIKE_PER_HOUR + 1);
        default:
            // A zero rate yields no gain, so UpdateLikeCounts leaves such a record's clock where
            // it is.
            return 0;
    }
}

int LikeManager::LikeGain(std::int64_t wholeHours, int likesPerHour) {
    // In 64 bits, and the hours bounded first: a clock years old times the
    // rate overflows an int and would read as a loss.
    const std::int64_t gain = std::min<std::int64_t>(wholeHours, MAX_LIKES_PER_UPDATE) * likesPerHour;
    // 3 hours at 56 make 168, cut to 100. Bounding the hours at 100 loses nothing, as any rate of
    // 1 or more reaches the cap by then. A negative span ends at -1 or 0 likes, which the caller
    // drops.
    return static_cast<int>(std::clamp<std::int64_t>(gain, -1, MAX_LIKES_PER_UPDATE));
}

void LikeManager::UpdateLikeCounts(const std::vector<StageData*>& maps, const Platform::DateTime& now) {
    for (StageData* record : maps) {
        if (record == nullptr || !record->IsWorldwideMap) continue;
        const int rate = GetLikePerHour(*record);
        // Integer division drops the part hour: 90 minutes count as 1, 59 as 0.
        const std::int64_t hours =
            (now - record->LastTimeLikeCountUpdated).Ticks() / Platform::TimeSpan::TICKS_PER_HOUR;
        const int gain = LikeGain(hours, rate);
        // Leaving the clock untouched lets short waits add up: updates after 40 minutes and again
        // 30 minutes later find one whole hour at the second.
        if (gain < 1) continue;
        // The total stops at MAX_LIKES: 999950 plus 100 becomes 999999.
        record->LikeCount = static_cast<int>(std::min<std::int64_t>(std::int64_t{record->LikeCount} + gain, MAX_LIKES));
        record->LastTimeLikeCountUpdated = now;
        record->LikeCountRecentlyUpdated = true;
    }
}

void LikeManager::UpdateLikeCounts(const std::vector<StageData*>& maps) {
    // The time is read once, so all records in a pass are measured against the same moment.
    UpdateLikeCounts(maps, Platform::DateTime::Now());
}

void LikeManager::UpdateLikeCounts(const std::vector<std::shared_ptr<StageData>>& maps) {
    std::vector<StageData*> records;
    records.reserve(maps.size());
    // The raw pointers are borrowed; `maps` keeps the records alive during the call. Null entries
    // pass through and are skipped later.
    for (const auto& map : maps) records.push_back(map.get());
    UpdateLikeCounts(records);
}

}  // namespace Tamsel::Racing
