// The navigation world's queries on the test mesh: paths (around the hole,
// to an unreachable island, bounded), nearest points, ray casts along the
// surface, instances added, moved and removed, and the broken data the
// loader refuses.
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "tests/engine/navigation/NavigationTestSupport.h"
#include "tests/support/TestPaths.h"

using namespace Engine;
using NavigationTesting::NavigationTest;

namespace {

// Sums the straight pieces between corners. A path with no corner or just one has length 0, since
// the loop starts at 1.
float PathLength(const NavMeshPath& path) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.corners().size(); ++i)
        length += Vector3::Distance(path.corners()[i - 1], path.corners()[i]);
    return length;
}

// Both coordinates must be 4 or 6, so a point in the middle of the hole's edge, such as (4, 0, 5),
// does not count.
bool IsHoleCorner(Vector3 p) {
    return (std::fabs(p.x - 4) < 1e-3f || std::fabs(p.x - 6) < 1e-3f) &&
           (std::fabs(p.z - 4) < 1e-3f || std::fabs(p.z - 6) < 1e-3f);
}

TEST_F(NavigationTest, PathAroundTheHoleTurnsAtItsCorners) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 2}, {5, 0, 8}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_EQ(path.corners().size(), 4u) << "start, two corners of the hole, goal";
    EXPECT_NEAR(path.corners().front().z, 2.0f, 1e-3f);
    EXPECT_NEAR(path.corners().back().z, 8.0f, 1e-3f);
    // Start and goal lie on the hole's middle line, so left and right are equally short. Any
    // corner of the hole is accepted, and the length below rules out a detour.
    EXPECT_TRUE(IsHoleCorner(path.corners()[1]));
    EXPECT_TRUE(IsHoleCorner(path.corners()[2]));
    // From (5, 2) to (4, 4) is the square root of 5, along the hole 2, and the square root of 5
    // again: about 6.472.
    EXPECT_NEAR(PathLength(path), 2.0f * std::sqrt(5.0f) + 2.0f, 1e-3f);
}

TEST_F(NavigationTest, UnreachableGoalGivesAPartialPathEndingAtTheNearestReachablePoint) {
    NavMeshPath path;
    // A partial path still returns true, so a caller has to read the status to learn that the goal
    // is not reached.
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {31, 0, 1}, NavMesh::AllAreas, path));  // the island
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners().empty());
    const Vector3 end = path.corners().back();
    EXPECT_NEAR(end.x, 20.0f, 1e-3f) << "the room's far edge is nearest the island";
    // The range is the room's whole far edge: the test fixes which edge the path ends on, not the
    // point along it.
    EXPECT_GE(end.z, 3.0f - 1e-3f);
    EXPECT_LE(end.z, 7.0f + 1e-3f);

    // Off the surface entirely, or no number: no path at all.
    EXPECT_FALSE(NavMesh::CalculatePath({1, 0, 1}, {50, 0, 50}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    // The same path object held the partial path before, so a failed query must also clear the old
    // corners.
    EXPECT_TRUE(path.corners().empty());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(NavMesh::CalculatePath({nan, 0, 1}, {5, 0, 8}, NavMesh::AllAreas, path));
}

TEST_F(NavigationTest, AreaMaskDecidesWhichPolygonsAQuerySees) {
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({31, 0, 1}, hit, 0.5f, 1 << 3));
    // The mask names the area found as a bit, not as its number: area 3 gives 8.
    EXPECT_EQ(hit.mask, 1 << 3);
    EXPECT_FALSE(NavMesh::SamplePosition({31, 0, 1}, hit, 0.5f, 1 << 0)) << "the island is area 3";
    NavMeshPath path;
    // Both points are on the square, but with its area masked out there is no polygon to start
    // from, so the query fails instead of giving a partial path.
    EXPECT_FALSE(NavMesh::CalculatePath({1, 0, 1}, {5, 0, 8}, 1 << 3, path));
}

TEST_F(NavigationTest, SamplePositionFindsTheNearestPointWithinItsDistanceOnly) {
    struct Case {
        const char* what;
        Vector3 source;
        float maxDistance;
        bool found;
        Vector3 position;
    };
    // The limits sit close on both sides of the true distance: (5, 0, 4.5) is 0.5 from the hole's
    // edge at z 4, tried with 1 and 0.4, and (-3, 0, 5) is 3 from the square, tried with 2.9 and
    // 3.1.
    const Case cases[] = {
        {"on the surface", {2, 0, 2}, 0.1f, true, {2, 0, 2}},
        {"above it", {2, 1.5f, 2}, 2.0f, true, {2, 0, 2}},
        {"in the hole, nearest its edge", {5, 0, 4.5f}, 1.0f, true, {5, 0, 4}},
        {"beyond the distance", {5, 0, 4.5f}, 0.4f, false, {}},
        {"outside the square", {-3, 0, 5}, 2.9f, false, {}},
        {"outside, within reach", {-3, 0, 5}, 3.1f, true, {0, 0, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        ASSERT_EQ(NavMesh::SamplePosition(c.source, hit, c.maxDistance, NavMesh::AllAreas), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        EXPECT_NEAR(Vector3::Distance(hit.position, c.position), 0.0f, 1e-3f);
        // The distance includes height: the source 1.5 above the surface reports 1.5, although it
        // lies straight over the point found.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.source, c.position), 1e-3f);
    }
}

TEST_F(NavigationTest, RaycastStopsAtTheHolesEdgeAndPassesWhereTheWayIsOpen) {
    NavMeshHit hit;
    // True means that the ray was blocked. It starts at z 1 and meets the hole at z 4, hence the
    // distance of 3.
    ASSERT_TRUE(NavMesh::Raycast({5, 0, 1}, {5, 0, 9}, hit, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.z, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f) << "the edge faces the ray";

    EXPECT_FALSE(NavMesh::Raycast({1, 0, 1}, {1, 0, 9}, hit, NavMesh::AllAreas)) << "along the left side";
    // For an open way the result is false, and the hit still carries the end point that was
    // reached.
    EXPECT_NEAR(hit.position.z, 9.0f, 1e-3f);
    EXPECT_FALSE(NavMesh::Raycast({8, 0, 5}, {18, 0, 5}, hit, NavMesh::AllAreas))
        << "down the corridor, not stopped at " << hit.position.x << "," << hit.position.z;
    // The line rises 0.2 in z for each unit of x, so it would be at z 6.6 where the corridor ends
    // at x 16, well outside a passage 1 wide around z 5.
    EXPECT_TRUE(NavMesh::Raycast({8, 0, 5}, {18, 0, 7}, hit, NavMesh::AllAreas)) << "across the corridor's wall";

    // A source off the surface is stopped where it stands.
    EXPECT_TRUE(NavMesh::Raycast({50, 0, 50}, {1, 0, 1}, hit, NavMesh::AllAreas));
    // The call returns true here while the hit itself is not set, so the return value alone does
    // not promise a usable position or normal.
    EXPECT_FALSE(hit.hit);
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(NavigationTest, InstancesMoveWithTheirPlacementAndLeaveByTheirHandle) {
    const NavMeshDataInstance moved = NavMesh::AddNavMeshData(m_Data.get(), {100, 2, 0}, Quaternion::Euler(0, 90, 0));
    ASSERT_TRUE(moved.valid());
    NavMeshHit hit;
    // Turned by 90 degrees about y, the square's (2, 0, 2) lies at (100 + 2, 2, -2).
    EXPECT_TRUE(NavMesh::SamplePosition({102, 2, -2}, hit, 0.1f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({102, 0, 2}, hit, 0.1f, NavMesh::AllAreas));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {102, 2, -2}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial) << "separate instances do not join";

    NavMesh::RemoveNavMeshData(moved);
    // The handle is const and turns invalid all the same: valid() tells whether its data is still
    // in the world.
    EXPECT_FALSE(moved.valid());
    EXPECT_FALSE(NavMesh::SamplePosition({102, 2, -2}, hit, 0.1f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({2, 0, 2}, hit, 0.1f, NavMesh::AllAreas)) << "the other one stays";
    // The fixture's own instance is still present, so this also shows that a stale handle does not
    // take another instance with it.
    NavMesh::RemoveNavMeshData(moved);  // twice: nothing
    m_Instance.Remove();
    EXPECT_FALSE(NavMesh::SamplePosition({2, 0, 2}, hit, 0.1f, NavMesh::AllAreas));
}

TEST_F(NavigationTest, InstancesWhoseEdgesMeetAlongAnAxisJoin) {
    // A second copy placed 20 to the right: the room's far edge (x 20, z 3
    // to 7) meets the copy's left edge (x 20, z 0 to 10).
    ASSERT_TRUE(NavMesh::AddNavMeshData(m_Data.get(), {20, 0, 0}).valid());
    NavMeshPath path;
    // The goal is the copy's own (8, 0, 9), so the way leads through the corridor and the room,
    // over the shared edge and past the copy's hole.
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, 1}, {28, 0, 9}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavigationTest, BrokenDataIsRefusedWithItsNameAndAddsNothing) {
    // Vertices 0 to 3 are a unit square, 4 lies inside it, and 5 to 7 continue its edge at z 0 in
    // a straight line. The trailing comma is needed because the polygons are appended behind it.
    const std::string square =
        R"("m_Vertices": [[0,0,0],[1,0,0],[1,0,1],[0,0,1],[0.3,0,0.3],[2,0,0],[3,0,0],[4,0,0]],)";
    struct Case {
        const char* what;
        std::string polygons;
        const char* message;
    };
    // The shapes follow from those vertices. Corner 4 at (0.3, 0.3) lies inside the triangle 0, 1,
    // 3 and dents the polygon; 0, 5, 6, 7 has no area; in 0, 5, 6, 2 only corner 5 is straight.
    // The last case lists the edge as 1, 0 once, so the direction does not matter.
    const Case cases[] = {
        {"index out of range", R"([{"m_Indices": [0, 1, 9]}])", "names vertex 9, out of range"},
        {"negative index", R"([{"m_Indices": [0, -1, 2]}])", "out of range"},
        {"seven corners", R"([{"m_Indices": [0, 1, 2, 3, 4, 5, 6]}])", "has 7 corners"},
        {"two corners", R"([{"m_Indices": [0, 1]}])", "has 2 corners"},
        {"not convex", R"([{"m_Indices": [0, 1, 4, 3]}])", "not convex"},
        {"degenerate", R"([{"m_Indices": [0, 5, 6, 7]}])", "degenerate"},
        {"repeated corner", R"([{"m_Indices": [0, 1, 1, 2]}])", "twice"},
        {"corners in a line", R"([{"m_Indices": [0, 5, 6, 2]}])", "straight line"},
        {"area out of range", R"([{"m_Indices": [0, 1, 2], "m_Area": 16}])", "has area 16"},
        {"edge of three polygons", R"([{"m_Indices": [0, 1, 2]}, {"m_Indices": [0, 1, 3]}, {"m_Indices": [1, 0, 4]}])",
         "shared by more than two"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedLogCapture log;
        const nlohmann::json document = nlohmann::json::parse(R"({"type": "NavMeshData", "fields": {)" + square +
                                                              R"("m_Polygons": )" + c.polygons + "}}");
        // Building gives an object even for broken data; the refusal shows in isValid(). The
        // case's label goes into the asset's name, which the log is searched for below.
        auto asset = Content::BuildAsset(document, "Broken/" + std::string(c.what), nullptr);
        ASSERT_TRUE(asset);
        auto* data = dynamic_cast<NavMeshData*>(asset.get());
        ASSERT_NE(data, nullptr);
        EXPECT_FALSE(data->isValid());
        EXPECT_TRUE(log->Contains(LogType::Error, c.message)) << "the log names the fault";
        EXPECT_TRUE(log->Contains(LogType::Error, c.what)) << "and the asset";
        // Placed far from the test mesh, so that a point found at (40.5, 0, 40.5), inside the unit
        // square, could only come from the refused data.
        EXPECT_FALSE(NavMesh::AddNavMeshData(data, {40, 0, 40}).valid());
        NavMeshHit hit;
        EXPECT_FALSE(NavMesh::SamplePosition({40.5f, 0, 40.5f}, hit, 0.2f, NavMesh::AllAreas));
    }
}

// The lengths of paths against shortest paths over the same polygons found
// independently: a visibility graph of the boundary's corners in Python.
TEST_F(NavigationTest, PathLengthsMatchAVisibilityGraphOfTheSamePolygons) {
    const std::string script = (EngineTesting::SourceDir() / "tests/engine/navigation/visibility_paths.py").string();
    const std::string mesh =
        (std::filesystem::path(EngineTesting::ResourcesDir()) / (std::string(NavigationTesting::kTestMesh) + ".json"))
            .string();
    const std::vector<std::pair<Vector3, Vector3>> queries = {
        {{5, 0, 2}, {5, 0, 8}},        {{1, 0, 1}, {18, 0, 6}},      {{9, 0, 9}, {1, 0, 1}},
        {{5, 0, 9.5f}, {19, 0, 3.5f}}, {{4.5f, 0, 2}, {5.5f, 0, 8}}, {{0.5f, 0, 5}, {9.5f, 0, 5.2f}},
        {{3, 0, 7}, {17, 0, 4}}};
    std::ostringstream command;
    command << "python3 '" << script << "' '" << mesh << "'";
    // Height is left out because these points all lie at y 0. The order matters: the lengths are
    // matched to the queries by position alone.
    for (const auto& [a, b] : queries) command << ' ' << a.x << ',' << a.z << ',' << b.x << ',' << b.z;
    FILE* pipe = popen(command.str().c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    // The output has been read to its end by now, so the script is not cut off while writing. A
    // missing interpreter or a failing script gives a status other than 0.
    ASSERT_EQ(pclose(pipe), 0) << output;
    std::istringstream lengths(output);
    for (const auto& [a, b] : queries) {
        float expected = 0.0f;
        // Fails when the script printed fewer lengths than there are queries, or something that is
        // no number.
        ASSERT_TRUE(lengths >> expected) << output;
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(a, b, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
        EXPECT_NEAR(PathLength(path), expected, 1e-3f) << "from " << a.x << "," << a.z << " to " << b.x << "," << b.z;
    }
}

}  // namespace
