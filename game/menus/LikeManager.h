// The app-wide service behind the grades and likes of tracks. A track is
// graded from what it is built of (race-path length, decorations, terrain
// variety, notable and special pieces on the race path) each time the
// builder saves it; shared tracks then gain likes by a local hourly rule
// whose rate depends on the grade. Nothing goes over the network.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "framework/core/platform/DateTime.h"
#include "game/framework/enums/TerrainType.h"
#include "game/framework/services/IRacingService.h"
#include "game/grid/files/StageData.h"

namespace Tamsel::Racing {

class GridObject;
class RacePath;
class Tile;

class LikeManager : public IRacingService {
public:
    static constexpr int FIRST_POINT_INTERVAL_MAXIMUM = 10;
    static constexpr int SECOND_POINT_INTERVAL_MAXIMUM = 17;
    static constexpr int THIRD_POINT_INTERVAL_MAXIMUM = 21;
    static constexpr int BASIC_MAP_MINIMUM_LIKE_PER_HOUR = 5;
    static constexpr int BASIC_MAP_MAXIMUM_LIKE_PER_HOUR = 7;
    static constexpr int GREAT_MAP_MINIMUM_LIKE_PER_HOUR = 8;
    static constexpr int GREAT_MAP_MAXIMUM_LIKE_PER_HOUR = 16;
    static constexpr int EPIC_MAP_MINIMUM_LIKE_PER_HOUR = 17;
    static constexpr int EPIC_MAP_MAXIMUM_LIKE_PER_HOUR = 55;
    static constexpr int EPIC_PLUS_MAP_MINIMUM_LIKE_PER_HOUR = 56;
    static constexpr int EPIC_PLUS_MAP_MAXIMUM_LIKE_PER_HOUR = 100;
    static constexpr int MAX_LIKES = 999999;
    /// The most likes one update adds.
    static constexpr int MAX_LIKES_PER_UPDATE = 100;
    /// The tray types (the builder's GridTray::eGridTrayType values) that count.
    static constexpr int EPIC_GRID_OBJECTS_TRAY = 2;
    static constexpr int DECORATIONS_TRAY = 3;

    /// The tray type of an item id in the current builder theme's mapping (0, NONE, when no tray lists it).
    using TrayTypeOf = std::function<int(std::string_view itemId)>;

    /// What a grade is computed from.
    struct TrackMakeup {
        float RacePathLength = 0.0f;
        std::vector<std::string> RacePathItemIds;  // once per occurrence in the path's pieces
        std::vector<std::string> SnappingItemIds;
        std::vector<eTerrainType> TileTerrains;
    };

    LikeManager();

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::LikeManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::LikeManager; }
    void Initialize() override {}
    void CleanUp() override {}

    /// The item ids whose pieces count as notable.
    const std::vector<std::string>& SPECIFIC_TRACK_PIECES() const { return m_SpecificTrackPieces; }

    /// What a race path, the grid's snapping objects and its tiles are made of.
    static TrackMakeup Makeup(const RacePath* validRacePath,
                              const std::vector<Engine::Ref<GridObject>>& snappingGridObjects,
                              const std::vector<Engine::Ref<Tile>>& tiles);
    /// The makeup of the scene's track: its race path with the grid-object
    /// manager's snapping objects and the grid's tiles.
    static TrackMakeup SceneMakeup(const RacePath* validRacePath);

    /// The sum of the five parts' points (0 to 25).
    int EvaluateMapQuality(const TrackMakeup& makeup, const TrayTypeOf& trayTypeOf) const;
    /// The grade of the track, not stored.
    eMapQuality GetMapQuality(const TrackMakeup& makeup, const TrayTypeOf& trayTypeOf) const;
    /// The grade of a points sum.
    static eMapQuality MapQualityFromPoints(int points);
    /// Grades the track, stores the grade in the record, then saves the
    /// world tracks and the player's tracks.
    void SetMapQuality(StageData* stageData, const TrackMakeup& makeup, const TrayTypeOf& trayTypeOf) const;
    /// Grades the scene's track (SceneMakeup of the race path).
    void SetMapQuality(StageData* stageData, const RacePath* validRacePath, const TrayTypeOf& trayTypeOf = {}) const;

    /// A random hourly rate in the grade's range, both ends included; 56 for
    /// EPIC_PLUS, 0 for an ungraded track.
    static int GetLikePerHour(const StageData& stageData);
    /// Adds the likes that each shared track earned since its like clock,
    /// on the device's local clock.
    static void UpdateLikeCounts(const std::vector<StageData*>& maps);
    static void UpdateLikeCounts(const std::vector<std::shared_ptr<StageData>>& maps);
    /// The same at a given local time.
    static void UpdateLikeCounts(const std::vector<StageData*>& maps, const Platform::DateTime& now);
    /// The likes an update adds for whole hours at a rate: at most 100, none
    /// for a clock in the future.
    static int LikeGain(std::int64_t wholeHours, int likesPerHour);

private:
    std::vector<std::string> m_SpecificTrackPieces;
};

}  // namespace Tamsel::Racing
