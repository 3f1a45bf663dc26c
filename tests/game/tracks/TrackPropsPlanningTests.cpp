#include <vector>

#include <gtest/gtest.h>

#include "game/tracks/props/TrackPropsPlanning.h"

namespace {

using Tamsel::Racing::TrackPropsFill;
using Tamsel::Racing::TrackPropsPathPlan;

TEST(TrackPropsPlanningTest, EverySecondPieceFromTheStartCarriesProps) {
    TrackPropsPathPlan plan;
    auto all = [](int) { return true; };
    auto changes = plan.Refresh({10, 11, 12, 13, 14}, all);
    EXPECT_EQ(changes.m_Spawned, (std::vector<int>{12, 14}));

    // 12 moves to an odd position and keeps its props; 14 leaves the path; 15 is new at position 4.
    changes = plan.Refresh({10, 13, 11, 12, 15}, all);
    EXPECT_EQ(changes.m_Removed, (std::vector<int>{14}));
    EXPECT_EQ(changes.m_Kept, (std::vector<int>{12}));
    EXPECT_EQ(changes.m_Spawned, (std::vector<int>{11, 15}));
    EXPECT_EQ(plan.PiecesWithProps(), (std::vector<int>{12, 11, 15}));

    // A piece without a props component is checked once and not asked again.
    TrackPropsPathPlan bare;
    int asked = 0;
    auto none = [&asked](int) {
        ++asked;
        return false;
    };
    bare.Refresh({1, 2, 3}, none);
    bare.Refresh({1, 2, 3}, none);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(bare.PiecesWithProps().empty());
}

TEST(TrackPropsPlanningTest, AFillServesTheAnchorsThePoolLeftAndDropsStaleInstances) {
    TrackPropsFill fill;
    uint32_t first = fill.Begin(3, 1);
    EXPECT_EQ(fill.SpawnStartIndex(), 1);
    EXPECT_TRUE(fill.NeedsInstances());
    EXPECT_EQ(fill.TakeAnchor(first), 1);
    EXPECT_FALSE(fill.IsComplete());
    EXPECT_EQ(fill.TakeAnchor(first), 2);
    EXPECT_TRUE(fill.IsComplete());
    EXPECT_EQ(fill.TakeAnchor(first), -1) << "every anchor already served";

    // Released while instances are on their way: a late one is stale, also for a new fill.
    uint32_t second = fill.Begin(2, 0);
    fill.Release();
    EXPECT_EQ(fill.TakeAnchor(second), -1);
    uint32_t third = fill.Begin(2, 0);
    EXPECT_EQ(fill.TakeAnchor(second), -1);
    EXPECT_EQ(fill.TakeAnchor(third), 0);

    // A fill the pool served whole needs no instances.
    fill.Begin(2, 5);
    EXPECT_FALSE(fill.NeedsInstances());
    EXPECT_TRUE(fill.IsComplete());
}

}  // namespace
