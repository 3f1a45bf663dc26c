/*
 * Builds Bezier track paths in code and checks what their creation step leaves behind, then asks
 * them for points, directions, nearest ratios and neighbours. Control points, anchors and links
 * are set while the object is inactive, and activating it runs the creation step, so expectations
 * describe the state after that step. Positions along a path are ratios from 0 to 1, while the
 * rotation profile also stores distances, so its last entry has to agree with the path length.
 * Lookups by name go through the shared controller, which makes the order in which paths are
 * created matter when two want the same id.
 */
#include <cmath>
#include <random>
#include <regex>

#include <gtest/gtest.h>

#include "tests/framework/tracks/TrackTestSupport.h"

namespace {

using Engine::Space;
using Engine::Vector3;
using Tamsel::Curves::CurveDefinition;
using Tamsel::Gameplay::Tracks::Track::AlternateTrackPath;
using Tamsel::Gameplay::Tracks::Track::NormalData;
using TrackTesting::ProbeTrackPath;
using TrackTesting::TrackAnchor;
using TrackTesting::TrackController;
using TrackTesting::TrackPath;

class TrackPathTest : public TrackTesting::TrackTest {
protected:
    // The tolerance applies to each axis separately, and a NaN component fails because no
    // comparison with NaN holds.
    static void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
    static bool IsNaN(Vector3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
};

TEST_F(TrackPathTest, IdsAreFreshGuidsWhenEmptyOrTakenAndTheRegisteredPathKeepsItsOwn) {
    const std::regex guid("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    ProbeTrackPath* first = MakePath({"Road"});
    // The first path already holds "Road" when this one wakes, so this one must receive the
    // generated id. Swapping the two creations would swap the roles.
    ProbeTrackPath* copy = MakePath({"Road"});
    ProbeTrackPath* unnamed = MakePath({""});
    EXPECT_EQ(first->ID, "Road");
    EXPECT_TRUE(std::regex_match(copy->ID, guid)) << copy->ID;
    EXPECT_TRUE(std::regex_match(unnamed->ID, guid)) << unnamed->ID;
    EXPECT_NE(copy->ID, unnamed->ID);
    TrackController* controller = TrackController::Instance();
    EXPECT_EQ(controller->Count(), 3);
    EXPECT_EQ(controller->GetTrackPath("Road"), first);
    // Registering another path under a taken id keeps the first.
    controller->RegisterPath(copy);
    EXPECT_EQ(controller->GetTrackPath("Road"), first);
    // Destroying the object also unregisters its path: the count drops from 3 to 2, and no other
    // path inherits "Road".
    Engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(controller->GetTrackPath("Road"), nullptr);
    EXPECT_EQ(controller->Count(), 2);
}

TEST_F(TrackPathTest, CreationPlacesTipsOnTheAnchorsAndDropsOneExcludedIdPerExclusion) {
    // Both anchors face away from the path, and each handle lies one unit behind its anchor's
    // forward: (0, 0, 0) - (0, 0, -1) = (0, 0, 1) at the start and (0, 0, 8) - (0, 0, 1) = (0, 0,
    // 7) at the end.
    TrackAnchor* start = MakeAnchor("Start", {0, 0, 0}, {0, 0, -1});
    TrackAnchor* end = MakeAnchor("End", {0, 0, 8}, {0, 0, 1});
    ProbeTrackPath* other = MakePath({"Other"});
    // All four control points begin at (5, 5, 5), so tips found on the anchors can only have been
    // moved there by the creation step.
    ProbeTrackPath* path = MakePath({"Main",
                                     {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}},
                                     start,
                                     end,
                                     {"Other", "Next", "Other"},
                                     CurveDefinition::Legacy,
                                     1.0f,
                                     {other}});
    const auto& p = path->Points();
    ExpectNear(p[0], {0, 0, 0});
    {
        SCOPED_TRACE("the handle points back into the path");
        ExpectNear(p[1], {0, 0, 1});
    }
    ExpectNear(p[3], {0, 0, 8});
    ExpectNear(p[2], {0, 0, 7});
    EXPECT_TRUE(path->AreTipsInitialized());
    EXPECT_TRUE(start->ContainsTrackPath(path));
    EXPECT_TRUE(end->ContainsTrackPath(path));
    // The single exclusion removes the first "Other" and leaves the second; removing both would
    // take two exclusions.
    EXPECT_EQ(path->ConnectingPaths, (std::vector<std::string>{"Next", "Other"}));
    // The tips are 8 apart but the measured length comes out slightly smaller. Tests that depend
    // on an exact length therefore store one with SetLength, as MakeStraight does.
    EXPECT_NEAR(path->Length(), 7.9685f, 1e-3f) << "measured once, with no length stored";
    ASSERT_EQ(path->Anchors().size(), 2u);
    // The profile: two locked tips, the last at the length with ratio 1.
    ASSERT_EQ(path->Normals().size(), 2u);
    EXPECT_TRUE(path->Normals()[0].IsLocked && path->Normals()[1].IsLocked);
    EXPECT_FLOAT_EQ(path->Normals()[1].Distance, path->Length());
    EXPECT_FLOAT_EQ(path->Normals()[1].Ratio, 1.0f);
}

// An empty result isn't cached, so an anchor set after a fruitless call is still found. Once one
// anchor is cached, the end anchor added later goes unseen until ClearAnchorCache is called.
TEST_F(TrackPathTest, AnchorsAreCachedOnTheFirstCallThatFindsAny) {
    ProbeTrackPath* path = MakePath({"Lonely"});
    EXPECT_TRUE(path->Anchors().empty());
    path->StartAnchor = MakeAnchor("Late", {0, 0, 0}, {-1, 0, 0});
    EXPECT_EQ(path->Anchors().size(), 1u);
    path->EndAnchor = MakeAnchor("Later", {1, 0, 0}, {1, 0, 0});
    EXPECT_EQ(path->Anchors().size(), 1u) << "a filled cache is kept";
}

TEST_F(TrackPathTest, DistanceDefinedLookupAndSegmentedNearestPoint) {
    ProbeTrackPath* path = MakePath({"Lane",
                                     {{0, 0, 0}, {1, 0, 0}, {9, 0, 0}, {10, 0, 0}},
                                     nullptr,
                                     nullptr,
                                     {},
                                     CurveDefinition::Distance,
                                     0.05f});
    // These 101 points make 100 equal gaps of 0.1. Ratio 0.505 falls at index 50.5, halfway
    // between x = 5.0 and x = 5.1, hence 5.05; ratios outside 0 to 1 are held at the ends.
    std::vector<Vector3> points;
    for (int i = 0; i <= 100; ++i) points.push_back({0.1f * float(i), 0, 0});
    path->SetPathPoints(points);
    ExpectNear(path->GetPointOnPath(0.505f), {5.05f, 0, 0});
    ExpectNear(path->GetPointOnPath(1.2f), {10, 0, 0});
    ExpectNear(path->GetPointOnPath(-1.0f), {0, 0, 0});
}

TEST_F(TrackPathTest, SegmentedNearestPointOnExactPointsAndPastTheEnds) {
    ProbeTrackPath* path = MakePath({"Lane",
                                     {{0, 0, 0}, {1, 0, 0}, {9, 0, 0}, {10, 0, 0}},
                                     nullptr,
                                     nullptr,
                                     {},
                                     CurveDefinition::Distance,
                                     0.05f});
    // The runs built at creation must exist, otherwise the checks below would say nothing about
    // the segmented search.
    ASSERT_TRUE(path->PathSegmentsHandler() && !path->PathSegmentsHandler()->PathSegments().empty());
    const auto& pts = path->PathPoints();
    // Ratios count gaps, not points: with 201 points, index 37 would be 37 / 200 = 0.185. The path
    // needs at least 38 points for that index to be valid.
    const float gaps = float(pts.size() - 1);
    for (std::size_t b : {std::size_t{0}, std::size_t{37}, pts.size() / 2, pts.size() - 1}) {
        SCOPED_TRACE(b);
        EXPECT_FLOAT_EQ(path->GetNearestPoint(pts[b]), float(b) / gaps);
    }
    EXPECT_FLOAT_EQ(path->GetNearestPoint({-3, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(path->GetNearestPoint({13, 0, 0}), 1.0f);
}

TEST_F(TrackPathTest, SegmentedNearestPointAgreesWithBruteForceOnRandomPaths) {
    // The fixed seed repeats the same paths and queries on each run with one standard library.
    // Another library may map the engine's numbers to other floats.
    std::mt19937 random(47);
    std::uniform_real_distribution<float> wobble(-2.0f, 2.0f), offset(-0.2f, 0.2f), along(0.0f, 1.0f);
    for (int trial = 0; trial < 8; ++trial) {
        SCOPED_TRACE(trial);
        std::vector<Vector3> control;
        // x grows by 2 per control point, and the seven points form two cubic pieces that share
        // the fourth point.
        for (int i = 0; i < 7; ++i) control.push_back({2.0f * float(i), wobble(random), wobble(random)});
        ProbeTrackPath* path = MakePath(
            {"Random" + std::to_string(trial), control, nullptr, nullptr, {}, CurveDefinition::Distance, 0.05f});
        // Moving and turning the path makes local and world space differ, so mixing them up would
        // show. The world points must be read after this call.
        path->transform()->SetPositionAndRotation({3, 1, -2}, Engine::Quaternion::Euler(0, 30, 0));
        const auto world = path->PathWorldPoints();
        for (int q = 0; q < 40; ++q) {
            const Vector3 query = path->GetPointOnPath(along(random)) + Vector3(offset(random), offset(random), 0);
            // Brute force: the distance to the polyline, chord by chord.
            float best = 1e9f;
            for (std::size_t i = 0; i + 1 < world.size(); ++i) {
                const Vector3 d = world[i + 1] - world[i];
                // Projects the query onto the chord and clamps it to the chord's ends. For a chord
                // from x = 0 to 2 and a query at x = 3, t is 6 / 4 = 1.5, clamped to 1.
                // Neighbouring points must differ, or the division is 0 / 0.
                const float t = std::clamp(Vector3::Dot(query - world[i], d) / d.sqrMagnitude(), 0.0f, 1.0f);
                best = std::min(best, Vector3::Distance(query, world[i] + d * t));
            }
            // Distances are compared instead of ratios, because two places on a winding path can
            // be equally near.
            const float found = Vector3::Distance(query, path->GetPointOnPath(path->GetNearestPoint(query)));
            EXPECT_NEAR(found, best, 5e-3f) << "query " << q;
        }
    }
}

TEST_F(TrackPathTest, TheRotationProfileGivesUpRightAndForwardAndStaysFiniteOnBadProfiles) {
    ProbeTrackPath* path = MakePath({"Banked", {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}});
    // A roll of 90 degrees about z at the far end turns up into (-1, 0, 0). Halfway the roll is 45
    // degrees, which gives (-0.7071, 0.7071, 0).
    path->Normals().back().SetNormal({0, 0, 90});
    ExpectNear(path->GetUp(0.0f), {0, 1, 0});
    ExpectNear(path->GetUp(1.0f), {-1, 0, 0});
    const float h = std::sqrt(0.5f);
    ExpectNear(path->GetUp(0.5f), {-h, h, 0}, 1e-3f);
    {
        SCOPED_TRACE("up (0, 1, 0) and forward (0, 0, 1)");
        ExpectNear(path->GetRight(0.0f), {1, 0, 0});
    }
    ExpectNear(path->GetLocalForward(0.5f), {0, 0, 1});

    // Two entries at one distance hold the first one's rotation.
    path->Normals().front().Distance = path->Normals().back().Distance;
    // With no distance between the entries an interpolation weight would be 0 / 0, and the NaN
    // would spread into every vector turned by it.
    EXPECT_FALSE(IsNaN(path->GetUp(1.0f)));
    path->Normals().clear();
    {
        SCOPED_TRACE("no profile: the vector unturned");
        ExpectNear(path->GetUp(0.3f), {0, 1, 0});
    }
    // Rebuilds both tip entries even from an empty profile.
    path->UpdateTipsNormals();
    EXPECT_EQ(path->Normals().size(), 2u);

    // Without points there is no direction to normalise, so the forward is the zero vector and
    // callers can't count on unit length.
    path->SetPathPoints({});
    ExpectNear(path->GetLocalForward(0.5f), {0, 0, 0});
    ExpectNear(path->GetPointOnPath(0.5f, Space::Self), {0, 0, 0});
}

TEST_F(TrackPathTest, ForwardAtTheTipsUsesTheHandles) {
    // The first handle on the first point: the direction to the next distinct control point.
    ProbeTrackPath* path = MakePath({"Tip", {{0, 0, 0}, {0, 0, 0}, {3, 0, 4}, {3, 0, 8}}});
    // The next distinct point is (3, 0, 4), at distance 5, so the direction is (3 / 5, 0, 4 / 5).
    // At the far end (3, 0, 8) - (3, 0, 4) gives (0, 0, 1).
    ExpectNear(path->GetLocalForward(0.0f), {0.6f, 0, 0.8f});
    ExpectNear(path->GetLocalForward(1.0f), {0, 0, 1});
}

TEST_F(TrackPathTest, ForwardVectorOnPathAndClosenessToThePath) {
    ProbeTrackPath* path = MakePath({"Straight", {{0, 0, 0}, {0, 0, 3}, {0, 0, 7}, {0, 0, 10}}});
    path->SetLength(10.0f);
    // The probe goes one unit from z = 5, to z = 6 or z = 4, and the path's direction is returned
    // with the sign of that travel.
    ExpectNear(path->GetForwardVectorOnPath({0, 0, 5}, {0, 0, 1}, 1.0f), {0, 0, 1});
    ExpectNear(path->GetForwardVectorOnPath({0, 0, 5}, {0, 0, -1}, 1.0f), {0, 0, -1});
    // Perpendicular: the probe stays put and the pair (r1 + 0.1, r1) points backwards.
    ExpectNear(path->GetForwardVectorOnPath({0, 0, 5}, {1, 0, 0}, 1.0f), {0, 0, -1});
    // The default limit lies between 0.49 and 0.52, while a limit passed in replaces it and
    // accepts a point exactly that far away.
    EXPECT_TRUE(path->IsPointCloseToPath({0.49f, 0, 5}));
    EXPECT_FALSE(path->IsPointCloseToPath({0.52f, 0, 5}));
    EXPECT_TRUE(path->IsPointCloseToPath({2, 0, 5}, 2.0f));
}

TEST_F(TrackPathTest, ReachablePathsAndAlternatesByName) {
    // Links are plain ids resolved when asked, so A can name paths that don't exist yet, and
    // "Missing" is skipped. The walk goes A, B, D, then C; the links from B to A and from D to B
    // would loop forever if visited paths weren't left out.
    ProbeTrackPath* a = MakePath({"A", {}, nullptr, nullptr, {"B", "Missing", "C"}});
    ProbeTrackPath* b = MakePath({"B", {}, nullptr, nullptr, {"D", "A"}});
    ProbeTrackPath* c = MakePath({"C"});
    ProbeTrackPath* d = MakePath({"D", {}, nullptr, nullptr, {"B"}});
    EXPECT_EQ(a->GetAllReachableTrackPaths(), (std::vector<TrackPath*>{a, b, d, c})) << "depth first";

    EXPECT_EQ(a->GetAlternatePath("Wide"), a) << "no alternates: the path itself";
    a->AlternatePaths().push_back(AlternateTrackPath{"Narrow", b});
    a->AlternatePaths().push_back(AlternateTrackPath{"Wide", c});
    EXPECT_EQ(a->GetAlternatePath(), b);
    EXPECT_EQ(a->GetAlternatePath("Wide"), c);
    // Once alternates exist, an unknown name gives null and no longer the path itself, so callers
    // have to check.
    EXPECT_EQ(a->GetAlternatePath("Nope"), nullptr);
}

TEST_F(TrackPathTest, NormalDataMarksChangesAndCopiesWithoutFlags) {
    NormalData entry(2.0f, {10, 20, 30});
    EXPECT_TRUE(entry.IsDirty);
    EXPECT_FLOAT_EQ(entry.Angle(), 30.0f);
    // Set so that the copy has a lock to lose; the dirty flag is already up from construction.
    entry.IsLocked = true;
    entry.SetAngle(45.0f);
    EXPECT_FLOAT_EQ(entry.Normal().z, 45.0f);
    EXPECT_FLOAT_EQ(entry.Angle(), 30.0f) << "SetAngle leaves the angle field";
    const NormalData copy = NormalData::CopyOf(entry);
    EXPECT_FALSE(copy.IsLocked || copy.IsDirty);
    EXPECT_FLOAT_EQ(copy.Distance, 2.0f);
    // Entries order by distance: 2 comes before 3, hence -1.
    EXPECT_EQ(copy.CompareTo(NormalData(3.0f, {})), -1);
}

}  // namespace
