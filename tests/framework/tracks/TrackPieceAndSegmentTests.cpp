/*
 * Checks how a path's points are cut into runs for quick proximity tests, and how a track piece
 * cleans up the links between its paths and their neighbours. The handler tests feed evenly spaced
 * points straight into GeneratePathSegments, so indexes, boxes and ratios can be worked out by
 * hand. The piece test needs real anchors and registered paths, because links are ids and whether
 * one survives depends on where the paths touch.
 */
#include <utility>

#include <gtest/gtest.h>

#include "framework/tracks/track/TrackPiece.h"
#include "framework/tracks/track/pathsegments/PathSegmentsHandler.h"
#include "tests/framework/tracks/TrackTestSupport.h"

namespace {

using Engine::Vector3;
using Tamsel::Gameplay::Tracks::Track::TrackPiece;
using Tamsel::Gameplay::Tracks::Track::PathSegments::PathSegmentsHandler;
using TrackTesting::ProbeTrackPath;
using TrackTesting::TrackAnchor;
using TrackTesting::TrackController;
using TrackTesting::TrackPath;

class PathSegmentsTest : public TrackTesting::TrackTest {
protected:
    // A count of n points gives n - 1 gaps, so 21 points at 0.05 cover one unit.
    static std::vector<Vector3> PointsAlongX(int count, float spacing) {
        std::vector<Vector3> points;
        for (int i = 0; i < count; ++i) points.push_back({spacing * float(i), 0, 0});
        return points;
    }
};

TEST_F(PathSegmentsTest, RunsCoverThePointsAboutOneUnitEachWithoutASingleGapTail) {
    ProbeTrackPath* path = MakePath({"Owner"});
    struct Case {
        int points;
        float spacing;
        std::vector<std::pair<int, int>> runs;
    };
    // Neighbouring runs share their border point, so no gap is lost or covered twice. Runs span
    // about 0.2 units but at least one gap: 4 x 0.05, 2 x 0.1, 2 x 0.09. With 8 points, ending a
    // run at 6 would leave the lone gap 6 to 7, so the last run takes it and becomes 4 to 7.
    const Case cases[] = {
        {21, 0.05f, {{0, 4}, {4, 8}, {8, 12}, {12, 16}, {16, 20}}},
        {20, 0.05f, {{0, 4}, {4, 8}, {8, 12}, {12, 16}, {16, 19}}},
        {7, 0.1f, {{0, 2}, {2, 4}, {4, 6}}},
        {8, 0.09f, {{0, 2}, {2, 4}, {4, 7}}},
        {4, 1.0f, {{0, 1}, {1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points at " << c.spacing);
        PathSegmentsHandler handler;
        handler.GeneratePathSegments(PointsAlongX(c.points, c.spacing), c.spacing, path);
        std::vector<std::pair<int, int>> runs;
        for (const auto& s : handler.PathSegments()) runs.emplace_back(s.StartIndex(), s.EndIndex());
        EXPECT_EQ(runs, c.runs);
        // This is 0.25 squared, whatever the spacing; the bounds test measures against it by
        // default.
        EXPECT_FLOAT_EQ(handler.MinDistanceSquaredMagnitude(), 0.0625f);
    }
}

TEST_F(PathSegmentsTest, ARunHasItsPaddedBoxMiddleDirectionsAndRatios) {
    ProbeTrackPath* path = MakePath({"Owner"});
    // Only y is shifted, and the checks below read x, sizes, ratios and directions, so the shift
    // must leave them all unchanged.
    path->transform()->setPosition({0, 2, 0});
    PathSegmentsHandler handler;
    handler.GeneratePathSegments(PointsAlongX(8, 0.09f), 0.09f, path);
    const auto& runs = handler.PathSegments();
    ASSERT_EQ(runs.size(), 3u);
    // Points 0..2 (even span): the middle is point 1. Points 4..7 (odd span): halfway between 5 and 6.
    EXPECT_NEAR(runs[0].MiddlePoint().x, 0.09f, 1e-6f);
    EXPECT_NEAR(runs[2].MiddlePoint().x, 0.09f * 5.5f, 1e-6f);
    // Points 4 to 7 span three gaps, 3 x 0.09 = 0.27, and the padding brings the box to 0.37.
    EXPECT_NEAR(runs[2].BoundsSize().x, 0.27f + 0.1f, 1e-5f) << "padded 0.05 on each side";
    EXPECT_NEAR(runs[2].BoundsCenter().x, 0.09f * 5.5f, 1e-5f);
    // The points are flat in y, so this side of the box is padding alone; without it the box would
    // have no thickness.
    EXPECT_NEAR(runs[2].BoundsSize().y, 0.1f, 1e-6f);
    // The run starts at point 2 of 7 gaps, so ratios follow the whole path and not the run.
    EXPECT_FLOAT_EQ(runs[1].StartRatio(), 2.0f / 7.0f);
    EXPECT_FLOAT_EQ(runs[2].EndRatio(), 1.0f);
    EXPECT_EQ(runs[0].LocalForwardVector(), Vector3(1, 0, 0));
    EXPECT_EQ(runs[0].WorldForwardVector(), Vector3(1, 0, 0));
    EXPECT_EQ(runs[0].Normal(), Vector3(0, 1, 0));
}

TEST_F(PathSegmentsTest, TheBoundsTestLooksAtMiddlePointsWithinTheThreshold) {
    ProbeTrackPath* path = MakePath({"Owner"});
    PathSegmentsHandler handler;
    EXPECT_FALSE(handler.IsPointWithinBounds({0, 0, 0})) << "no runs";
    handler.GeneratePathSegments(PointsAlongX(21, 0.05f), 0.05f, path);
    const Vector3 middle = handler.PathSegments()[0].MiddlePoint();
    // A point exactly at the threshold still counts as within, and 0.2501 is just past it.
    EXPECT_TRUE(handler.IsPointWithinBounds(middle + Vector3(0, 0.25f, 0)));
    EXPECT_FALSE(handler.IsPointWithinBounds(middle + Vector3(0, 0.2501f, 0)));
    EXPECT_TRUE(handler.IsPointWithinBounds(middle + Vector3(0, 0.9f, 0), 1.0f));

    // A spacing of zero or less can't be turned into a number of gaps per run. The handler still
    // holds runs from the call above, so an empty result also shows that regenerating discards the
    // old ones.
    for (float spacing : {0.0f, -0.05f}) {
        handler.GeneratePathSegments(PointsAlongX(21, 0.05f), spacing, path);
        EXPECT_TRUE(handler.PathSegments().empty()) << spacing;
    }
    handler.GeneratePathSegments({{0, 0, 0}}, 0.05f, path);
    EXPECT_TRUE(handler.PathSegments().empty()) << "a single point makes no run";
}

class TrackPieceTest : public TrackTesting::TrackTest {};

TEST_F(TrackPieceTest, LinksAreTidiedStaleSelfInnerAndUntouchingOnesGo) {
    TrackAnchor *aStart = nullptr, *aEnd = nullptr, *bStart = nullptr;
    // A's links cover each case: itself, an id no path has, B inside the same piece, Far which
    // touches nothing, and Next which starts where A ends.
    ProbeTrackPath* a =
        MakeStraight("A", {0, 0, 0}, {10, 0, 0}, 10, {"A", "Stale", "B", "Far", "Next"}, &aStart, &aEnd);
    ProbeTrackPath* b = MakeStraight("B", {0, 0, 0}, {0, 0, 10}, 10, {"A"}, &bStart);
    ProbeTrackPath* far = MakeStraight("Far", {50, 0, 0}, {60, 0, 0}, 10, {"A"});
    ProbeTrackPath* next = MakeStraight("Next", {10, 0, 0}, {20, 0, 0}, 10, {});
    Engine::GameObject* go = Engine::GameObject::Create("Piece");
    auto* piece = go->AddComponent<TrackPiece>();
    // B counts as part of the piece through its start anchor alone, and A is listed once although
    // both of its anchors are here.
    piece->AnchorPoints = {aStart, aEnd, bStart};
    EXPECT_EQ(piece->PathIDs(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(piece->GetConnectingPathIDs().size(), 11u) << "A's five at each of its anchors, B's one";

    // B does touch A at the origin, but links between paths of one piece are dropped all the same.
    piece->RegenerateLinks();
    EXPECT_EQ(a->ConnectingPaths, (std::vector<std::string>{"Next"})) << "self, stale, inner and far links go";
    EXPECT_TRUE(b->ConnectingPaths.empty());
    EXPECT_TRUE(far->ConnectingPaths.empty()) << "the far path forgets A too";

    // Joining two anchors links both paths, so Next gains A while A, which already names Next,
    // stays as it was.
    piece->AssignPathAnchors(aEnd, next->StartAnchor.get());
    EXPECT_EQ(a->ConnectingPaths, (std::vector<std::string>{"Next"})) << "no duplicate";
    EXPECT_EQ(next->ConnectingPaths, (std::vector<std::string>{"A"}));
}

}  // namespace
