// A tile's terrain look from its neighbours: walls where it stands higher,
// the island walls and border beaches at the grid's edge, the inner beaches
// and corners of liquids, the surface height per level, the random meshes a
// shown part keeps, and the tile's slot in the shared liquid tables.
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/TerrainVisual.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;
using T = eTerrainType;

// Builds one tile from bare scene objects, hands it a terrain and its neighbours' terrains, and
// reads back which parts were switched on. Neighbours are indexed by eNeighbour, and an empty
// entry stands for a place beyond the grid's edge. Draw takes the full path through
// SetTerrainType, which also gets the liquid offset tables to write into, while
// OnNeighbourTerrainUpdated renews only what depends on the neighbours. Visual and sand parts sit
// on the same root, so one call decides both.
class TerrainVisualTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderingTypes();
        root = Engine::GameObject::Create("Tile");
        visual = root->AddComponent<TerrainVisual>();
        sand = root->AddComponent<SandVisual>();
        visual->m_SandVisual = sand;
        // More than one mesh is needed, or the test of the random choice could never see a
        // different one.
        for (int i = 0; i < 3; ++i) visual->m_SideMeshes.push_back(std::make_shared<Engine::Mesh>());
        // The list holds addresses, so the assignment fills the fields of the visual and the sand
        // themselves and not copies of them.
        for (auto* wall :
             {&visual->m_TopSide, &visual->m_BottomSide, &visual->m_LeftSide, &visual->m_RightSide,
              &visual->m_IslandLeftSide, &visual->m_IslandRightSide, &sand->m_IslandTopEdge, &sand->m_IslandBottomEdge})
            *wall = Part();
        for (auto* corner : {&visual->m_TopLeftCorner, &visual->m_TopRightCorner, &visual->m_BottomLeftCorner,
                             &visual->m_BottomRightCorner, &sand->m_TopLeftCorner, &sand->m_TopRightCorner,
                             &sand->m_BottomLeftCorner, &sand->m_BottomRightCorner})
            *corner = Child("Corner");
        for (auto* edge :
             {&sand->m_InnerTopEdge, &sand->m_InnerBottomEdge, &sand->m_InnerLeftEdge, &sand->m_InnerRightEdge}) {
            edge->Parent = Child("Edge");
            // The straight edge's renderer sits on the edge's parent object, while the other three
            // have objects of their own. The parent can therefore be active with the straight
            // piece off, as in the rounded case, and the pieces have to be told apart by their
            // renderers' enabled flags.
            edge->StraightEdge = edge->Parent->AddComponent<Engine::MeshRenderer>();
            edge->RoundedEdge = Child("Rounded")->AddComponent<Engine::MeshRenderer>();
            edge->ClockwiseWater = Child("Cw")->AddComponent<Engine::MeshRenderer>();
            edge->CounterClockwiseWater = Child("Ccw")->AddComponent<Engine::MeshRenderer>();
        }
    }

    Engine::GameObject* Child(const char* name) {
        Engine::GameObject* child = Engine::GameObject::Create(name);
        child->transform()->SetParent(root->transform(), false);
        // Parts start inactive, so one found active after a draw was switched on by the visual.
        child->SetActive(false);
        return child;
    }
    sMeshVisual Part() {
        Engine::GameObject* child = Child("Part");
        return {child->AddComponent<Engine::MeshFilter>(), child};
    }
    static bool On(const Engine::Ref<Engine::GameObject>& o) { return o.get()->activeSelf(); }
    // This reads the renderer's own flag only. The rounded and water pieces hang on objects that
    // Child left inactive, so asking for their activity would not tell whether the piece was
    // chosen.
    static bool On(const Engine::Ref<Engine::MeshRenderer>& r) { return r.get()->enabled(); }

    void Draw(T terrain, const TerrainVisual::NeighbourTerrains& neighbours) {
        // Tile 1 of a grid 4 wide and 3 high. The fixture's tables have 160 entries because that
        // is what LiquidTableSize gives for 3 rows.
        visual->SetTerrainType(terrain, neighbours, 1, 4, 3, offsetsU, offsetsV);
    }
    static TerrainVisual::NeighbourTerrains All(std::optional<T> terrain) {
        TerrainVisual::NeighbourTerrains n;
        n.fill(terrain);
        return n;
    }

    Engine::GameObject* root = nullptr;
    TerrainVisual* visual = nullptr;
    SandVisual* sand = nullptr;
    std::vector<float> offsetsU = std::vector<float>(160, 0.0f);
    std::vector<float> offsetsV = std::vector<float>(160, 0.5f);
};

TEST_F(TerrainVisualTest, ASwampAmongGroundShowsRoundedInnerBeachesOnlyAndSitsAtLiquidLevel) {
    // Each side meets ground, so all four edges appear. Ground at the diagonals as well makes
    // every edge the rounded piece, with no straight piece and no water at either end. The walls
    // stay off because the swamp is the lower side of every step.
    Draw(T::SWAMP, All(T::GRASS));
    for (const auto* edge :
         {&sand->m_InnerTopEdge, &sand->m_InnerBottomEdge, &sand->m_InnerLeftEdge, &sand->m_InnerRightEdge}) {
        EXPECT_TRUE(On(edge->Parent));
        EXPECT_TRUE(On(edge->RoundedEdge));
        EXPECT_FALSE(On(edge->StraightEdge));
        EXPECT_FALSE(On(edge->ClockwiseWater));
        EXPECT_FALSE(On(edge->CounterClockwiseWater));
    }
    for (const auto* corner : {&sand->m_TopLeftCorner, &sand->m_TopRightCorner, &sand->m_BottomLeftCorner,
                               &sand->m_BottomRightCorner, &visual->m_TopLeftCorner, &visual->m_BottomRightCorner})
        EXPECT_FALSE(On(*corner));
    for (const auto* wall : {&visual->m_TopSide, &visual->m_BottomSide, &visual->m_LeftSide, &visual->m_RightSide,
                             &visual->m_IslandLeftSide, &visual->m_IslandRightSide, &sand->m_IslandTopEdge})
        EXPECT_FALSE(wall->IsShown());
    // A liquid's surface lies half a unit below ground, which stays at 0 in the next test.
    EXPECT_FLOAT_EQ(root->transform()->localPosition().y, -0.5f);
}

TEST_F(TerrainVisualTest, GroundAmongLiquidShowsAllWallsAndCorners) {
    // Grass stands above lava on all sides, so each side has a step to cover, and each corner has
    // a wall on both of its sides.
    Draw(T::GRASS, All(T::LAVA));
    for (const auto* wall : {&visual->m_TopSide, &visual->m_BottomSide, &visual->m_LeftSide, &visual->m_RightSide})
        EXPECT_TRUE(wall->IsShown());
    for (const auto* corner : {&visual->m_TopLeftCorner, &visual->m_TopRightCorner, &visual->m_BottomLeftCorner,
                               &visual->m_BottomRightCorner})
        EXPECT_TRUE(On(*corner));
    EXPECT_FALSE(On(sand->m_InnerTopEdge.Parent)) << "ground has no inner beaches";
    EXPECT_FLOAT_EQ(root->transform()->localPosition().y, 0.0f);
}

TEST_F(TerrainVisualTest, BorderTilesShowOuterWallsBeachesAndIslandWallsByLevel) {
    struct Case {
        T terrain;
        eNeighbour missing;
        bool topWall, topBeach, leftWall, islandLeft;
    };
    // Grass without a top neighbour gets the top wall and the beach before it, but without a left
    // neighbour it gets neither the left wall nor the island wall. Swamp is the other way round:
    // the island wall appears at the left edge, and at the top neither wall nor outer beach does.
    // The sides are not symmetric, so a change to one must not be copied to the others unchecked.
    for (const Case& c : {Case{T::GRASS, eNeighbour::TOP, true, true, false, false},
                          Case{T::GRASS, eNeighbour::LEFT, false, false, false, false},
                          Case{T::SWAMP, eNeighbour::LEFT, false, false, false, true},
                          Case{T::SWAMP, eNeighbour::TOP, false, false, false, false}}) {
        // The remaining neighbours have the tile's own terrain and level, so whatever shows can
        // only come from the missing one.
        auto neighbours = All(c.terrain);
        neighbours[static_cast<std::size_t>(c.missing)] = std::nullopt;
        Draw(c.terrain, neighbours);
        SCOPED_TRACE(testing::Message() << Engine::EnumToString(c.terrain) << " missing "
                                        << Engine::EnumToString(c.missing));
        EXPECT_EQ(visual->m_TopSide.IsShown(), c.topWall);
        EXPECT_EQ(sand->m_IslandTopEdge.IsShown(), c.topBeach);
        EXPECT_EQ(visual->m_LeftSide.IsShown(), c.leftWall);
        EXPECT_EQ(visual->m_IslandLeftSide.IsShown(), c.islandLeft);
    }
}

TEST_F(TerrainVisualTest, ALiquidWithLiquidSidesAndAGroundDiagonalShowsThatInnerCorner) {
    auto neighbours = All(T::SWAMP);
    // The top and left neighbours stay swamp, so no edge piece reaches this corner; the ground
    // touching it diagonally needs the separate corner piece.
    neighbours[static_cast<std::size_t>(eNeighbour::TOP_LEFT)] = T::GRASS;
    Draw(T::SWAMP, neighbours);
    EXPECT_TRUE(On(sand->m_TopLeftCorner));
    EXPECT_FALSE(On(sand->m_TopRightCorner));
    EXPECT_FALSE(On(sand->m_InnerTopEdge.Parent)) << "a liquid middle neighbour leaves the edge off";
}

TEST_F(TerrainVisualTest, AShownWallKeepsItsMeshUntilHidden) {
    Draw(T::GRASS, All(T::LAVA));
    const auto mesh = visual->m_TopSide.Filter.get()->sharedMesh();
    // If each update chose a mesh anew, twenty choices among three meshes would almost surely give
    // a different one, so an unchanged mesh means the shown wall was left alone.
    for (int i = 0; i < 20; ++i) visual->OnNeighbourTerrainUpdated(T::GRASS, All(T::LAVA));
    EXPECT_EQ(visual->m_TopSide.Filter.get()->sharedMesh(), mesh);
    bool changed = false;
    // A new choice may hit the same mesh again, so the hide and show pair is repeated until the
    // mesh differs, at most 40 times. Grass neighbours are level with the tile and hide the wall;
    // lava neighbours show it.
    for (int i = 0; i < 40 && !changed; ++i) {
        visual->OnNeighbourTerrainUpdated(T::GRASS, All(T::GRASS));
        visual->OnNeighbourTerrainUpdated(T::GRASS, All(T::LAVA));
        changed = visual->m_TopSide.Filter.get()->sharedMesh() != mesh;
    }
    EXPECT_TRUE(changed) << "hiding and showing again picks anew";
}

TEST_F(TerrainVisualTest, AWrongNeighbourCountLeavesWallsAndSandAlone) {
    Draw(T::GRASS, All(T::LAVA));
    // One entry short of the full set. Were the list used anyway, its grass neighbours would hide
    // the walls, so the wall still shown and the lava still stored prove that the whole update was
    // dropped.
    const std::vector<std::optional<T>> seven(7, T::GRASS);
    visual->OnNeighbourTerrainUpdated(T::GRASS, seven);
    EXPECT_TRUE(visual->m_TopSide.IsShown());
    EXPECT_EQ(visual->Neighbours()[0], T::LAVA);
}

TEST_F(TerrainVisualTest, LiquidSlotsFollowTheShaderRowsAndStayInTheTable) {
    struct Case {
        int tile, width;
        std::size_t table;
        int slot;
    };
    // Tiles count from 1, and the slot is row times 20 plus column, whatever the grid's width.
    // Tile 13 in a grid 12 wide is row 1, column 0, so slot 20; in a grid 20 wide it is row 0,
    // column 12, so slot 12. Tile 300 in a grid 30 wide is row 9, column 29, which gives 209 and
    // is held at 159, the last slot of that table.
    for (const Case& c : {Case{1, 12, 160, 0},
                          {13, 12, 160, 20},
                          {300, 30, 160, 159},
                          {21, 30, 160, 20},
                          {1, 20, 300, 0},
                          {13, 20, 300, 12},
                          {300, 20, 300, 299},
                          {181, 20, 300, 180}})
        EXPECT_EQ(TerrainVisual::LiquidEntry(c.tile, c.width, c.table), c.slot) << "tile " << c.tile;
    EXPECT_EQ(TerrainVisual::LiquidTableSize(15), 300u);
    EXPECT_EQ(TerrainVisual::LiquidTableSize(3), 160u);
}

TEST_F(TerrainVisualTest, ALiquidTerrainWritesItsOffsetAndHandsBothTablesToItsMaterial) {
    auto liquid = std::make_shared<Engine::Material>("Rallux/Liquid");
    auto surface = std::make_shared<Engine::Material>("Rallux/Surface");
    visual->m_SurfaceRenderer = root->AddComponent<Engine::MeshRenderer>();
    visual->m_SurfaceMaterial = surface;
    visual->m_TerrainMeshes.push_back({T::LAVA, {}, liquid, {0.25f, 0.75f}});
    // Grass has no material of its own here, so drawing it must fall back to m_SurfaceMaterial, as
    // the last check expects.
    visual->m_TerrainMeshes.push_back({T::GRASS, {}, nullptr, {}});
    std::vector<float> u(300, 0.0f), v(300, 0.5f);
    // Tile 221 is index 220 from zero, and 220 / 20 is row 11 with column 0 left over, so the slot
    // is 220. The tables hold 300 entries to suit 15 rows.
    visual->SetTerrainType(T::LAVA, All(T::LAVA), 221, 20, 15, u, v);  // column 0, row 11
    EXPECT_EQ(u[220], 0.25f);
    EXPECT_EQ(v[220], 0.75f);
    EXPECT_EQ(liquid->GetFloatArray("_OffsetU").size(), 300u);
    // The material's array already has the tile's new value, so the offset must be written before
    // the tables are handed over.
    EXPECT_EQ(liquid->GetFloatArray("_OffsetV")[220], 0.75f);
    EXPECT_EQ(visual->m_SurfaceRenderer.get()->sharedMaterial(), liquid);
    visual->SetTerrainType(T::GRASS, All(T::LAVA), 221, 20, 15, u, v);
    EXPECT_EQ(visual->m_SurfaceRenderer.get()->sharedMaterial(), surface);
}

TEST_F(TerrainVisualTest, ABorrowedSurfaceShowsOverTheTilesOwnTerrainUntilItIsGivenBack) {
    auto liquid = std::make_shared<Engine::Material>("Rallux/Liquid");
    auto surface = std::make_shared<Engine::Material>("Rallux/Surface");
    auto grassMesh = std::make_shared<Engine::Mesh>();
    auto lavaMesh = std::make_shared<Engine::Mesh>();
    visual->m_SurfaceMesh = root->AddComponent<Engine::MeshFilter>();
    visual->m_SurfaceRenderer = root->AddComponent<Engine::MeshRenderer>();
    visual->m_SurfaceMaterial = surface;
    // With a single mesh per terrain the random choice has one outcome, so the meshes can be
    // compared exactly.
    visual->m_TerrainMeshes.push_back({T::LAVA, {lavaMesh}, liquid, {0.25f, 0.75f}});
    visual->m_TerrainMeshes.push_back({T::GRASS, {grassMesh}, nullptr, {}});
    Draw(T::LAVA, All(T::LAVA));
    ASSERT_EQ(visual->m_SurfaceMesh.get()->sharedMesh(), lavaMesh);

    visual->ShowSurfaceOf(T::SNOW);
    EXPECT_FALSE(visual->ShowsBorrowedSurface()) << "no look for snow: nothing changes";
    visual->ShowSurfaceOf(T::GRASS);
    // The second borrow comes while grass is already showing. If it saved the current look as the
    // tile's own, ShowOwnSurface would bring back grass and not lava.
    visual->ShowSurfaceOf(T::GRASS);
    EXPECT_EQ(visual->m_SurfaceMesh.get()->sharedMesh(), grassMesh);
    EXPECT_EQ(visual->m_SurfaceRenderer.get()->sharedMaterial(), surface);
    EXPECT_EQ(visual->TerrainType(), T::LAVA) << "the tile keeps its own terrain";

    visual->ShowOwnSurface();
    EXPECT_FALSE(visual->ShowsBorrowedSurface());
    EXPECT_EQ(visual->m_SurfaceMesh.get()->sharedMesh(), lavaMesh) << "a second borrow kept the own look";
    EXPECT_EQ(visual->m_SurfaceRenderer.get()->sharedMaterial(), liquid);
}

}  // namespace
