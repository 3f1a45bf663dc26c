// Baking: a floor with a pillar baked with Recast against the hand-made
// square with a hole, the shipped levels' data in step with their bake, and
// a document without walkable geometry.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/FileUtil.h"
#include "engine/content/Content.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

using namespace Engine;
using NavigationTesting::NavigationTest;

namespace {

/// The area of the data's first `count` polygons seen from above.
float WalkableArea(const NavMeshData& data, std::size_t count = SIZE_MAX) {
    float total = 0.0f;
    for (std::size_t p = 0; p < std::min(count, data.m_Polygons.size()); ++p) {
        const NavMeshPolygon& polygon = data.m_Polygons[p];
        float area2 = 0.0f;
        const auto& c = polygon.m_Indices;
        for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
            area2 +=
                data.m_Vertices[c[j]].x * data.m_Vertices[c[i]].z - data.m_Vertices[c[i]].x * data.m_Vertices[c[j]].z;
        total += std::fabs(area2) * 0.5f;
    }
    return total;
}

GameObject* Box(const std::string& name, Vector3 center, Vector3 size, GameObject* parent) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    object->transform()->setLocalPosition(center);
    object->AddComponent<BoxCollider>()->setSize(size);
    return object;
}

TEST_F(NavigationTest, BakedFloorWithAPillarMatchesTheHandMadeSquareWithAHole) {
    GameObject* root = GameObject::Create("Floor");
    Box("Ground", {5, -0.5f, 5}, {10, 1, 10}, root);
    Box("Pillar", {5, 1, 5}, {2, 2, 2}, root);
    // Thin walls around it, so that no ledge trims the floor's edge (their tops are too small to keep).
    Box("WallW", {-0.1f, 1, 5}, {0.2f, 2, 10.4f}, root);
    Box("WallE", {10.1f, 1, 5}, {0.2f, 2, 10.4f}, root);
    Box("WallS", {5, 1, -0.1f}, {10.4f, 2, 0.2f}, root);
    Box("WallN", {5, 1, 10.1f}, {10.4f, 2, 0.2f}, root);
    GameObject* hidden = Box("Inactive", {5, 0.1f, 2}, {1, 0.2f, 1}, root);
    hidden->SetActive(false);

    NavMeshBuildSettings settings;
    settings.m_AgentRadius = 0.0f;
    settings.m_CellSize = 0.1f;
    settings.m_CellHeight = 0.05f;
    settings.m_MinRegionArea = 5.0f;  // the pillar's top (4 square units) is left out
    NavMeshBakeGeometry geometry;
    NavMeshBaker::Collect({root}, settings, geometry);
    EXPECT_EQ(geometry.triangles.size(), 6u * 12u * 3u) << "six boxes; the inactive one is left out";
    std::string error;
    auto baked = NavMeshBaker::Bake(geometry, settings, &error);
    ASSERT_TRUE(baked) << error;
    EXPECT_TRUE(baked->isValid());

    // The hand-made square with the hole is the test mesh's first six polygons.
    const float handMade = WalkableArea(*m_Data, 6);
    EXPECT_NEAR(handMade, 96.0f, 1e-3f);
    // Voxels lose at most a cell along every boundary (48 units of it: the square's and the pillar's).
    EXPECT_NEAR(WalkableArea(*baked), handMade, 48.0f * settings.m_CellSize);

    // The same points are walkable on both; the pillar's top is too small to count.
    m_Instance.Remove();
    ASSERT_TRUE(NavMesh::AddNavMeshData(baked.get(), {0, 0, 0}).valid());
    for (Vector3 p :
         {Vector3(1, 0, 1), Vector3(9, 0, 9), Vector3(5, 0, 3.5f), Vector3(3.5f, 0, 5), Vector3(5, 0, 6.5f)}) {
        NavMeshHit hit;
        EXPECT_TRUE(NavMesh::SamplePosition(p, hit, 0.2f, NavMesh::AllAreas)) << p.x << "," << p.z;
        EXPECT_NEAR(hit.position.y, 0.0f, 0.11f);
    }
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, hit, 0.5f, NavMesh::AllAreas))
        << "the pillar is a hole; its top is too small to keep";
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 2}, {5, 0, 8}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    float length = 0.0f;
    for (std::size_t i = 1; i < path.corners().size(); ++i)
        length += Vector3::Distance(path.corners()[i - 1], path.corners()[i]);
    EXPECT_NEAR(length, 2.0f * std::sqrt(5.0f) + 2.0f, 0.3f) << "around the pillar as around the hole";
}

// The shipped levels' data is what the bake of their templates gives now
// (rallux --bake-navmesh writes it again when a level changes).
TEST_F(NavigationTest, ShippedLevelDataIsInStepWithTheBakeOfTheirTemplates) {
    ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));  // the layers' names
    for (const char* level : {"MTStadium-TestArena", "MTStadium-Lvl1"}) {
        SCOPED_TRACE(level);
        std::string error;
        auto baked = NavMeshBaker::BakeDocument(std::string("Templates/Stadium/Levels/") + level, &error);
        ASSERT_TRUE(baked) << error;
        const std::string path = std::string("Navigation/Stadium/") + level;
        auto shipped = Content::LoadAsset<NavMeshData>(path);
        ASSERT_TRUE(shipped);
        EXPECT_EQ(Content::WriteAsset(*baked), Content::WriteAsset(*shipped))
            << "bake it again: rallux --bake-navmesh Templates/Stadium/Levels/" << level << " --out "
            << "$PWD/resources/" << path << ".json";
        EXPECT_GT(shipped->m_Polygons.size(), 4u);

        // A way from a corner of the floor up the ramp onto the platform.
        m_Instance.Remove();
        const NavMeshDataInstance instance = NavMesh::AddNavMeshData(shipped.get());
        ASSERT_TRUE(instance.valid());
        const bool arena = std::string(level) == "MTStadium-TestArena";
        NavMeshPath way;
        ASSERT_TRUE(NavMesh::CalculatePath(arena ? Vector3(-9, 0, -9) : Vector3(-16, 0, -16),
                                           arena ? Vector3(6, 1.94f, 6) : Vector3(10, 1.94f, 8), NavMesh::AllAreas,
                                           way));
        EXPECT_EQ(way.status(), NavMeshPathStatus::PathComplete);
        EXPECT_NEAR(way.corners().back().y, 1.94f, 0.15f);
        NavMesh::RemoveNavMeshData(instance);
    }
}

TEST_F(NavigationTest, BakingWithoutWalkableGeometrySaysWhy) {
    NavMeshBakeGeometry empty;
    std::string error;
    EXPECT_FALSE(NavMeshBaker::Bake(empty, NavMeshBuildSettings{}, &error));
    EXPECT_NE(error.find("no geometry"), std::string::npos);

    GameObject* root = GameObject::Create("Wall");
    Box("Wall", {0, 5, 0}, {0.2f, 10, 0.2f}, root);  // too narrow to stand on
    NavMeshBakeGeometry geometry;
    NavMeshBaker::Collect({root}, NavMeshBuildSettings{}, geometry);
    EXPECT_FALSE(NavMeshBaker::Bake(geometry, NavMeshBuildSettings{}, &error));
    EXPECT_FALSE(NavMeshBaker::BakeDocument("NoSuchLevel", &error));
    EXPECT_NE(error.find("NoSuchLevel"), std::string::npos);
}

}  // namespace
