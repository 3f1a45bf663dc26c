// Grades and likes: the points of the five parts and the grade bands, the
// hourly likes of shared tracks (whole hours, 100 at most per update, the
// total capped, a clock years old), and the share and like buttons.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/files/StageDataManager.h"
#include "game/menus/LikeData.h"
#include "game/menus/LikeManager.h"
#include "game/menus/TrackSharingManager.h"
#include "game/menus/TrackSharingUtilities.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::TimeSpan;
using T = eTerrainType;

// Follows a track's grade from raw counts to the likes it earns. Five part scores add up to a sum,
// the sum picks a grade, the grade sets the range of the hourly rate, and whole hours since the
// last update turn that rate into likes. The later tests cover the buttons that start or stop this
// clock and the single like a player may give. Most expectations sit on both sides of a band's
// edge, so moving a threshold by one breaks a named case.
TEST(LikeDataTest, EachPartScoresByItsBands) {
    struct Case {
        const char* name;
        int points;
        int expected;
    };
    // Grass appears twice in the third list, which still has to score as two terrains.
    const std::vector<T> asphalt{T::ASPHALT, T::ASPHALT}, grass{T::GRASS}, two{T::ASPHALT, T::GRASS, T::GRASS};
    const std::vector<T> five{T::ASPHALT, T::GRASS, T::SAND, T::SNOW, T::DIRT};
    const std::vector<T> six{T::ASPHALT, T::GRASS, T::SAND, T::SNOW, T::DIRT, T::LAVA};
    // More is not always better. Length pays 5 from 350 to 650 with both ends included, then drops
    // to 3; a sixth terrain lowers 5 to 4; specific pieces fall to 3 at eight and special pieces
    // at six. Decorations do not fall: 11 score the full 5.
    const Case cases[] = {
        {"length 349.9", TrackLengthLikeData(349.9f).Points(), 1},
        {"length 350.0", TrackLengthLikeData(350.0f).Points(), 5},
        {"length 650.0", TrackLengthLikeData(650.0f).Points(), 5},
        {"length 650.1", TrackLengthLikeData(650.1f).Points(), 3},
        {"decorations 0", DecorationLikeData(0).Points(), 0},
        {"decorations 3", DecorationLikeData(3).Points(), 1},
        {"decorations 4", DecorationLikeData(4).Points(), 3},
        {"decorations 10", DecorationLikeData(10).Points(), 3},
        {"decorations 11", DecorationLikeData(11).Points(), 5},
        {"asphalt only", TerrainLikeData(asphalt).Points(), 1},
        {"grass only", TerrainLikeData(grass).Points(), 0},
        {"no tile", TerrainLikeData({}).Points(), 0},
        {"asphalt and grass", TerrainLikeData(two).Points(), 3},
        {"five terrains", TerrainLikeData(five).Points(), 5},
        {"six terrains", TerrainLikeData(six).Points(), 4},
        {"specific 0", SpecificTrackPiecesLikeData(0).Points(), 0},
        {"specific 3", SpecificTrackPiecesLikeData(3).Points(), 1},
        {"specific 4", SpecificTrackPiecesLikeData(4).Points(), 5},
        {"specific 7 (chosen)", SpecificTrackPiecesLikeData(7).Points(), 5},
        {"specific 8", SpecificTrackPiecesLikeData(8).Points(), 3},
        {"special 0", SpecialTrackPiecesLikeData(0).Points(), 0},
        {"special 4", SpecialTrackPiecesLikeData(4).Points(), 5},
        {"special 5 (chosen)", SpecialTrackPiecesLikeData(5).Points(), 5},
        {"special 6", SpecialTrackPiecesLikeData(6).Points(), 3},
    };
    for (const Case& c : cases) EXPECT_EQ(c.points, c.expected) << c.name;
    // Repeats are merged and the order of first use is kept, so asphalt, grass, grass becomes
    // asphalt, grass.
    EXPECT_EQ(TerrainLikeData(two).TerrainTypesUsed(), (std::vector<T>{T::ASPHALT, T::GRASS}));

    // The pairs are the two ends of each grade's band. Five parts at 5 points each make 25, the
    // highest sum.
    const std::pair<int, eMapQuality> grades[] = {
        {0, eMapQuality::BASIC}, {10, eMapQuality::BASIC}, {11, eMapQuality::GREAT},     {17, eMapQuality::GREAT},
        {18, eMapQuality::EPIC}, {21, eMapQuality::EPIC},  {22, eMapQuality::EPIC_PLUS}, {25, eMapQuality::EPIC_PLUS},
    };
    for (auto [sum, grade] : grades) EXPECT_EQ(LikeManager::MapQualityFromPoints(sum), grade) << sum;
}

TEST(LikeManagerTest, TheGradeCountsPiecesByTheirTraysAndTheNotableList) {
    const LikeManager likes;
    // Trays as the builder theme maps them: "Tree" decorates, "Loop" is special.
    auto trays = [](std::string_view id) {
        // Any other id gets 0, which is neither of the two trays, so such a piece can count only
        // through the notable list.
        return id == "Tree" ? LikeManager::DECORATIONS_TRAY : id == "Loop" ? LikeManager::EPIC_GRID_OBJECTS_TRAY : 0;
    };
    LikeManager::TrackMakeup best;
    best.RacePathLength = 500.0f;                                                                       // 5
    best.SnappingItemIds = std::vector<std::string>(11, "Tree");                                        // 5
    best.TileTerrains = {T::ASPHALT, T::GRASS, T::SAND};                                                // 5
    // The path's pieces feed two parts at once: the notable ones score as specific pieces, and the
    // loops score as special ones through their tray.
    best.RacePathItemIds = {"1x1_Jump", "1x1_Jump", "1x1_Catapult", "StraightEmboss", "Loop", "Loop"};  // 5 + 5
    EXPECT_EQ(likes.EvaluateMapQuality(best, trays), 25);
    EXPECT_EQ(likes.GetMapQuality(best, trays), eMapQuality::EPIC_PLUS);

    // No tray mapping: no decoration and no special piece counts.
    EXPECT_EQ(likes.EvaluateMapQuality(best, {}), 15);
    LikeManager::TrackMakeup bare;  // no path, no tile
    // The single point comes from the length, since a path of zero still falls in the lowest band.
    // The other four parts give 0.
    EXPECT_EQ(likes.EvaluateMapQuality(bare, trays), 1);
    EXPECT_EQ(likes.GetMapQuality(bare, trays), eMapQuality::BASIC) << "a graded track is never NONE";

    StageData record;
    likes.SetMapQuality(&record, best, trays);
    EXPECT_EQ(record.MapQuality, eMapQuality::EPIC_PLUS);
    // A null record must be accepted; reaching the end of the test is the check.
    likes.SetMapQuality(nullptr, best, trays);
}

class LikeCountTest : public StatusTesting::StatusTest {
protected:
    static std::shared_ptr<StageData> Shared(eMapQuality grade, TimeSpan age, int likes = 0) {
        auto record = std::make_shared<StageData>();
        record->IsWorldwideMap = true;
        record->MapQuality = grade;
        record->LikeCount = likes;
        // The age is counted back from the fixed kNow, so a negative age puts the last update in
        // the future.
        record->LastTimeLikeCountUpdated = kNow - age;
        return record;
    }
    static void Update(const std::vector<std::shared_ptr<StageData>>& maps) {
        // The raw pointers do not own the records; the caller's shared pointers keep them alive
        // during the update.
        std::vector<StageData*> records;
        for (const auto& map : maps) records.push_back(map.get());
        LikeManager::UpdateLikeCounts(records, kNow);
    }
    static inline const DateTime kNow{2026, 5, 4, 10, 30, 0};
};

TEST_F(LikeCountTest, SharedTracksGainWholeHoursAtTheirGradesRateUpToAHundred) {
    const TimeSpan hour(0, 1, 0, 0);
    // 1 h 59 min holds one whole hour, so the gain is 1 x 56. The clock then moves to now and the
    // other 59 minutes earn nothing.
    auto epicPlus = Shared(eMapQuality::EPIC_PLUS, TimeSpan(0, 1, 59, 0));
    // Three hours at 56 would be 168, which the limit per update cuts to 100.
    auto capped = Shared(eMapQuality::EPIC_PLUS, TimeSpan(0, 3, 0, 0));
    // With no whole hour gone, the likes and the clock both stay as they are. Moving the clock
    // here would mean a track updated more than once an hour never gained anything.
    auto early = Shared(eMapQuality::BASIC, TimeSpan(0, 0, 59, 0), 7);
    // Nine below the maximum plus 56 would pass it, so the total stops at the maximum.
    auto nearCap = Shared(eMapQuality::EPIC_PLUS, hour, LikeManager::MAX_LIKES - 9);
    // A clock five hours ahead gives negative hours, which must not take likes away.
    auto future = Shared(eMapQuality::EPIC_PLUS, TimeSpan(0, -5, 0, 0), 3);
    // Subtracting this age from kNow lands on 1 January of year 1, roughly 17.8 million hours
    // back. The gain must still come out as the plain 100.
    auto ancient = Shared(eMapQuality::EPIC_PLUS, kNow - DateTime(1, 1, 1));  // the minimum date-time
    auto unshared = Shared(eMapQuality::EPIC_PLUS, TimeSpan(0, 5, 0, 0), 4);
    unshared->IsWorldwideMap = false;
    // Kept before the update, so the check can tell an untouched clock from one rewritten.
    const DateTime earlyClock = early->LastTimeLikeCountUpdated;

    Update({epicPlus, capped, early, nearCap, future, ancient, unshared});
    EXPECT_EQ(epicPlus->LikeCount, 56) << "one whole hour at 56";
    EXPECT_EQ(epicPlus->LastTimeLikeCountUpdated, kNow) << "the part hour is dropped";
    EXPECT_TRUE(epicPlus->LikeCountRecentlyUpdated);
    EXPECT_EQ(capped->LikeCount, 100);
    EXPECT_EQ(early->LikeCount, 7);
    EXPECT_EQ(early->LastTimeLikeCountUpdated, earlyClock);
    EXPECT_FALSE(early->LikeCountRecentlyUpdated);
    EXPECT_EQ(nearCap->LikeCount, LikeManager::MAX_LIKES);
    EXPECT_EQ(future->LikeCount, 3);
    EXPECT_EQ(ancient->LikeCount, 100) << "millions of hours times the rate do not overflow into a loss";
    EXPECT_EQ(unshared->LikeCount, 4);
    EXPECT_FALSE(unshared->LikeCountRecentlyUpdated);
    // A null entry in the list is skipped.
    LikeManager::UpdateLikeCounts(std::vector<StageData*>{nullptr}, kNow);
}

TEST_F(LikeCountTest, TheHourlyRateIsDrawnFromTheGradesRangeBothEndsIncluded) {
    // A fixed seed makes the draws the same on each run.
    Engine::Random::InitState(7);
    struct Case {
        eMapQuality grade;
        int low, high;
    };
    // The top grade has a single rate of 56, which is why the test above can expect exact gains
    // without seeding.
    const Case cases[] = {{eMapQuality::BASIC, 5, 7},
                          {eMapQuality::GREAT, 8, 16},
                          {eMapQuality::EPIC, 17, 55},
                          {eMapQuality::EPIC_PLUS, 56, 56},
                          {eMapQuality::NONE, 0, 0}};
    for (const Case& c : cases) {
        StageData record;
        record.MapQuality = c.grade;
        std::set<int> seen;
        // The widest range, 17 to 55, has 39 values, so 2000 draws leave practically no chance of
        // missing one.
        for (int k = 0; k < 2000; ++k) seen.insert(LikeManager::GetLikePerHour(record));
        EXPECT_EQ(*seen.begin(), c.low) << static_cast<int>(c.grade);
        EXPECT_EQ(*seen.rbegin(), c.high) << static_cast<int>(c.grade);
        // The lowest and highest draws prove the ends; the number of distinct values proves there
        // is no gap between them.
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1);
    }
    EXPECT_EQ(LikeManager::LikeGain(3, 56), 100);
    EXPECT_EQ(LikeManager::LikeGain(1, 56), 56);
    // Negative hours may give zero or less, but never a like.
    EXPECT_LT(LikeManager::LikeGain(-2, 56), 1);
}

TEST_F(LikeCountTest, SharingStartsTheLikeClockAndUnsharingStopsIt) {
    Grids::StageDataManager stages;
    auto mine = std::make_shared<StageData>();
    mine->IsEmpty = false;
    mine->StageName = "Mine";
    mine->MapQuality = eMapQuality::EPIC_PLUS;
    mine->LikeCount = 12;
    stages.AddOrReplaceData(mine);
    // Sharing stamps the real current time, not kNow, so the stamp is checked between two readings
    // taken around the press.
    const DateTime before = DateTime::Now();
    ASSERT_TRUE(TrackSharingUtilities::OnUploadButtonFired(&stages, mine->StageId));
    EXPECT_TRUE(mine->IsWorldwideMap);
    EXPECT_GE(mine->LastTimeLikeCountUpdated, before);
    EXPECT_LE(mine->LastTimeLikeCountUpdated, DateTime::Now());
    // The same button toggles: the first press shared the track and this one withdraws it,
    // resetting the clock to a default date-time.
    ASSERT_TRUE(TrackSharingUtilities::OnUploadButtonFired(&stages, mine->StageId));
    EXPECT_FALSE(mine->IsWorldwideMap);
    EXPECT_EQ(mine->LastTimeLikeCountUpdated, DateTime());
    EXPECT_EQ(mine->LikeCount, 12) << "unsharing keeps the likes";
    LikeManager::UpdateLikeCounts(std::vector<StageData*>{mine.get()}, kNow);
    EXPECT_EQ(mine->LikeCount, 12) << "an unshared track is skipped";
    // An id the manager does not hold and a missing manager both return false.
    EXPECT_FALSE(TrackSharingUtilities::OnUploadButtonFired(&stages, "not-mine"));
    EXPECT_FALSE(TrackSharingUtilities::OnUploadButtonFired(nullptr, mine->StageId));
}

TEST_F(LikeCountTest, APlayerLikesAWorldTrackOnce) {
    using Property = TelemetryCustomUserPropertiesHandler::eCustomUserProperties;
    StageData track;
    track.LikeCount = 41;
    // The player's mark must stay unset too, or the like could not be given once the service
    // exists.
    TrackSharingUtilities::OnLikeButtonFired(&track);
    EXPECT_EQ(track.LikeCount, 41) << "without the world-track service nothing happens";
    EXPECT_FALSE(track.UserHasLiked);

    RacingServices::Set(std::make_shared<TrackSharingManager>());
    TrackSharingUtilities::OnLikeButtonFired(&track);
    EXPECT_EQ(track.LikeCount, 42);
    EXPECT_TRUE(track.UserHasLiked);
    EXPECT_EQ(TelemetryCustomUserPropertiesHandler::GetIntPropertyValue(Property::TOTAL_NB_LIKED_TRACKS), 1);
    // The refused like must leave the telemetry total alone as well as the track's count.
    TrackSharingUtilities::OnLikeButtonFired(&track);
    EXPECT_EQ(track.LikeCount, 42) << "a second like is refused";
    EXPECT_EQ(TelemetryCustomUserPropertiesHandler::GetIntPropertyValue(Property::TOTAL_NB_LIKED_TRACKS), 1);

    StageData full;
    // At the maximum the like is still recorded for the player, but the count does not go past the
    // limit.
    full.LikeCount = LikeManager::MAX_LIKES;
    TrackSharingUtilities::OnLikeButtonFired(&full);
    EXPECT_EQ(full.LikeCount, LikeManager::MAX_LIKES);
    EXPECT_TRUE(full.UserHasLiked);
    TrackSharingUtilities::OnLikeButtonFired(nullptr);
}

}  // namespace
