// The terrain pieces' pool and quads: the atlas quad of a column and row (the
// first one off the atlas), the weighted decoration choice, parking and
// handing out copies (decorations under their own template), the quad a
// piece picks (liquids in a checkerboard counted from the grid's last row),
// the built-in settings, and the decoration that overrides its tile.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/TerrainComponent.h"
#include "game/grid/TerrainPool.h"
#include "game/grid/Tile.h"
#include "game/rendering/AssetVisual.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace Tamsel::Racing;
using namespace GridTesting;
using P = eTerrainPieceType;

// Runs the terrain pool and the pieces that use it against a small hand-made atlas, then checks
// the built-in settings asset. SetUp builds templates and terrain entries, initialises the pool
// from them and registers it with the services, because the pieces are never handed the pool
// directly. A copy goes from the pool to a piece and back under the template it was made from, so
// terrains that share a template share its parked copies. Quads are compared by mesh address, and
// a test that makes a grid and depends on the pool registers it again afterwards.
class TerrainPoolTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        auto data = std::make_shared<TerrainPoolData>();
        // The meshes stay empty: a test only needs to tell them apart by address, and the index in
        // this list is the quad number of a 4 x 4 atlas.
        for (int i = 0; i < 16; ++i) data->m_SixteenthQuads.push_back(std::make_shared<Engine::Mesh>());
        water = Template("Water");
        sand = Template("Sand");
        rock = Template("Rock");
        shell = Template("Shell");
        // An entry gives the terrain, its template, the top left corner of its atlas region, the
        // region's size in quads and its weighted decorations. WATER and LAVA share one template
        // on purpose, with different regions, so that a swap between them can keep the visual.
        data->m_TerrainIDToTerrains.push_back({P::WATER, water, {0, 2}, {2, 2}, {}});
        data->m_TerrainIDToTerrains.push_back({P::LAVA, water, {2, 2}, {2, 2}, {}});
        data->m_TerrainIDToTerrains.push_back({P::SAND, sand, {2, 0}, {2, 1}, {{rock, 1.0f}, {shell, 3.0f}}});
        auto settings = std::make_shared<TerrainPoolSettings>();
        settings->m_TerrainPoolData = data;
        // Copies the shared pointers, so the tests compare against the very meshes the pool hands
        // out.
        quads = data->m_SixteenthQuads;
        pool = std::make_shared<TerrainPool>(settings);
        pool->Initialize();
        RacingServices::Set(pool);
    }
    void TearDown() override {
        // The base fixture is set up first and torn down last, so the pool is cleaned up and the
        // services emptied while it still stands.
        pool->CleanUp();
        RacingServices::Clear();
        GridTest::TearDown();
    }

    // The child names matter: QuadOf and the settings test look for "QuadRenderer", and the toggle
    // test hides "Foam" by name.
    static AssetVisual* Template(const std::string& name) {
        auto* root = Engine::GameObject::Create(name);
        auto* quad = Engine::GameObject::Create("QuadRenderer", root->transform());
        quad->AddComponent<Engine::MeshFilter>();
        quad->AddComponent<Engine::MeshRenderer>();
        auto* foam = Engine::GameObject::Create("Foam", root->transform());
        foam->AddComponent<Engine::MeshRenderer>();
        return root->AddComponent<AssetVisual>();
    }
    // Works for a template and for its copies alike, since a copy keeps its children's names. The
    // visual must have the QuadRenderer child with a MeshFilter, as neither lookup is checked for
    // null.
    static const Engine::Mesh* QuadOf(const AssetVisual* visual) {
        return visual->transform()->Find("QuadRenderer")->GetComponent<Engine::MeshFilter>()->sharedMesh().get();
    }
    // Position, terrain type and visual are all set before Initialize, which settles the type: a
    // piece given NONE comes out of it as DERBY_GROUND.
    TerrainComponent* Piece(P terrain, AssetVisual* visual, Engine::Vector3 position) {
        GridObject* object = MakePiece("Terrain", 1, 1);
        object->transform()->setPosition(position);
        auto* component = object->gameObject()->AddComponent<TerrainComponent>();
        component->m_TerrainType = terrain;
        component->SetVisuals(visual, nullptr);
        component->Initialize(object);
        return component;
    }

    std::shared_ptr<TerrainPool> pool;
    std::vector<std::shared_ptr<Engine::Mesh>> quads;
    AssetVisual *water = nullptr, *sand = nullptr, *rock = nullptr, *shell = nullptr;
};

// The quad number is row * 4 + column, so column 1, row 3 gives 3 * 4 + 1 = 13.
TEST_F(TerrainPoolTest, QuadsAreCutRowByRowAndOffTheAtlasGiveTheFirst) {
    struct Case {
        int column, row, index;
    };
    // The bound is on the number, not on the column: (4, 0) gives 4, which is the first quad of
    // the next row, while (-1, 0) gives -1 and (0, 4) gives 16, both off the list, and fall back
    // to quad 0.
    for (const Case& c : {Case{0, 0, 0}, {1, 3, 13}, {3, 3, 15}, {4, 0, 4}, {-1, 0, 0}, {0, 4, 0}})
        EXPECT_EQ(pool->GetQuad(c.column, c.row), quads[static_cast<std::size_t>(c.index)])
            << c.column << ", " << c.row;
    // ASH has no entry in the fixture's data, so it reads as a single quad at the corner of the
    // atlas and has no blueprint.
    EXPECT_EQ(pool->GetAtlasTopLeftCorner(P::ASH), (Engine::Vector2Int{0, 0}));
    EXPECT_EQ(pool->GetAtlasTerrainSize(P::ASH), (Engine::Vector2Int{1, 1}));
    EXPECT_EQ(pool->GetBlueprint(P::ASH), nullptr);
    EXPECT_FALSE(pool->HasDifferentVisuals(P::WATER, P::LAVA));
    EXPECT_TRUE(pool->HasDifferentVisuals(P::WATER, P::SAND));
}

TEST_F(TerrainPoolTest, WeightsOneOneTwoSplitTheDrawInQuartersAndAHalf) {
    std::vector<TerrainPoolData::WeightedDecorationAsset> list{{nullptr, 1.0f}, {nullptr, 1.0f}, {nullptr, 2.0f}};
    struct Case {
        float u;
        int chosen;
    };
    // The weights add up to 4, so u 0.25 stands at 1.0 and still belongs to the first entry, while
    // 0.26 stands at 1.04 and passes to the second. The upper end of a share is inclusive, which
    // keeps u 1.0 on the last entry instead of off the list.
    for (const Case& c : {Case{0.0f, 0}, {0.25f, 0}, {0.26f, 1}, {0.5f, 1}, {0.51f, 2}, {1.0f, 2}})
        EXPECT_EQ(TerrainPool::ChooseWeighted(list, c.u), c.chosen) << "u " << c.u;
    EXPECT_EQ(TerrainPool::ChooseWeighted({}, 0.5f), -1);
    EXPECT_EQ(pool->GetRandomDecoration(P::WATER), nullptr) << "no decorations";
}

TEST_F(TerrainPoolTest, ReturnedCopiesAreParkedUnderTheirTemplateAndHandedOutAgain) {
    AssetVisual* visual = pool->GetClonedVisual(P::WATER);
    ASSERT_NE(visual, nullptr);
    AssetVisual* decoration = pool->GetRandomClonedDecoration(P::SAND);
    ASSERT_NE(decoration, nullptr);
    // The draw is random, so the template has to be read from the copy's name, which starts with
    // the name of its template.
    const AssetVisual* decorationTemplate = decoration->gameObject()->name().starts_with("Rock") ? rock : shell;

    pool->ReturnAssetVisual(P::LAVA, visual);  // same template as WATER
    pool->ReturnDecoration(P::SAND, decoration);
    EXPECT_EQ(pool->ParkedCount(water), 1u);
    EXPECT_EQ(pool->ParkedCount(decorationTemplate), 1u);
    EXPECT_FALSE(decoration->gameObject()->activeSelf());
    EXPECT_EQ(decoration->transform()->parent(), pool->PoolAnchor()->transform());

    EXPECT_EQ(pool->GetClonedVisual(P::WATER), visual);
    AssetVisual* again = nullptr;
    // Rock and shell weigh 1 and 3, so even a parked rock comes up in a quarter of the draws and
    // 50 misses in a row are next to impossible. A wrong draw is given back before the next one.
    for (int i = 0; i < 50 && again != decoration; ++i) {
        again = pool->GetRandomClonedDecoration(P::SAND);
        if (again != decoration) pool->ReturnDecoration(P::SAND, again);
    }
    EXPECT_EQ(again, decoration) << "the parked decoration is handed out again";
}

TEST_F(TerrainPoolTest, ACopyWithoutTemplateOrPoolIsDestroyed) {
    AssetVisual* stray = Template("Stray");
    const Engine::Ref<AssetVisual> strayRef = stray;
    pool->ReturnAssetVisual(P::ASH, stray);  // ASH has no template
    // This copy is made past the pool, so the pool has no parking place for the sand template when
    // it comes back.
    AssetVisual* unpooled = Engine::Instantiate(sand);
    const Engine::Ref<AssetVisual> unpooledRef = unpooled;
    pool->ReturnAssetVisual(P::SAND, unpooled);  // nothing of SAND handed out yet
    // The destruction is checked a frame later, through references that read null once their
    // object is gone.
    Frame();
    EXPECT_EQ(strayRef.get(), nullptr);
    EXPECT_EQ(unpooledRef.get(), nullptr);
    EXPECT_EQ(pool->ParkedCount(sand), 0u);
}

TEST_F(TerrainPoolTest, PiecesPickAtlasQuadsLiquidsByCheckerboard) {
    MakeGrid(8, 8);
    RacingServices::Set(pool);
    // Counted from the last of 8 rows, row 2 is 7 - 2 = 5. Column 3 and row 5 are both odd, so the
    // piece takes offset (1, 1) in the water region at (0, 2), which is quad 3 * 4 + 1 = 13.
    // Counted from the first row it would be quad 9.
    const int tile = handler->GetTileIndex(4, 3);  // column 3, row 2 (from 0)
    TerrainComponent* piece = Piece(P::WATER, Engine::Instantiate(water), TileCentre(tile));
    piece->OnObjectPlacedOnGrid();
    EXPECT_EQ(QuadOf(piece->TerrainVisual()), quads[13].get());

    TerrainComponent* beach = Piece(P::SAND, Engine::Instantiate(sand), TileCentre(1));
    // Sand is no liquid and picks at random within its 2 x 1 region at (2, 0), so quads 2 and 3
    // are both right on any call.
    for (int i = 0; i < 20; ++i) {
        beach->GetQuad();
        const Engine::Mesh* shown = QuadOf(beach->TerrainVisual());
        EXPECT_TRUE(shown == quads[2].get() || shown == quads[3].get());
    }

    TerrainComponent* none = Piece(P::NONE, nullptr, TileCentre(1));
    EXPECT_EQ(none->TerrainType(), P::DERBY_GROUND);
}

TEST_F(TerrainPoolTest, PartsHideOnLiquidPerContextAndShowAgainWhenGivenBack) {
    MakeGrid(4, 4);
    RacingServices::Set(pool);
    // Taken from the pool and not instantiated directly, because a copy of a template the pool has
    // not handed out would be destroyed on its return instead of parked.
    AssetVisual* visual = pool->GetClonedVisual(P::WATER);
    TerrainComponent* piece = Piece(P::WATER, visual, TileCentre(1));
    piece->m_ToggleableMeshDatas.push_back(
        {"Foam", {{eMeshToggleContext::NONE, false, true}, {eMeshToggleContext::RACE, false, false}}});
    const auto* foam = visual->transform()->Find("Foam")->GetComponent<Engine::MeshRenderer>();
    piece->OnObjectPlacedOnGrid();
    EXPECT_FALSE(foam->enabled()) << "hidden on liquid in this scene's context";
    piece->SwapTerrain(P::LAVA, true);  // same template: the visual stays
    EXPECT_EQ(piece->TerrainVisual(), visual);
    piece->SwapTerrain(P::SAND, true);  // another template: given back and parked
    EXPECT_EQ(piece->TerrainVisual(), nullptr);
    // The part must be shown again before the copy is parked, or the next piece to receive it
    // would start with its foam hidden.
    EXPECT_TRUE(foam->enabled());
    EXPECT_EQ(pool->ParkedCount(water), 1u);
}

TEST_F(TerrainPoolTest, ADecorationOverrideRepaintsLocksAndRestoresItsTile) {
    MakeGrid(3, 3, 10.0f, true);
    Tile* tile = TileAt(5);
    ASSERT_TRUE(tile->SetTerrainType(eTerrainType::GRASS));
    GridObject* object = MakePiece("Palm", 1, 1);
    object->Initialize(nullptr, false);
    auto* decoration = object->gameObject()->AddComponent<DecorationTerrainOverride>();
    decoration->m_OverrideTerrainType = eTerrainType::SAND;
    decoration->Initialize(object);
    // The placed hook takes no tile, so the object has to sit on one before the hook is called.
    object->AttachToTile(tile, false);
    decoration->OnObjectPlacedOnGrid();
    EXPECT_EQ(tile->TerrainType(), eTerrainType::SAND);
    EXPECT_TRUE(tile->IsLocked());
    EXPECT_FALSE(tile->TerrainVisual()->gameObject()->activeSelf());
    decoration->OnObjectRemovedFromGrid();
    EXPECT_EQ(tile->TerrainType(), eTerrainType::GRASS);
    EXPECT_FALSE(tile->IsLocked());
    EXPECT_TRUE(tile->TerrainVisual()->gameObject()->activeSelf());
}

TEST_F(TerrainPoolTest, TheBuiltInSettingsNameATemplateAndRegionPerTerrain) {
    auto settings = Engine::Content::LoadAsset<TerrainPoolSettings>(TerrainPoolSettings::RESOURCE_PATH);
    ASSERT_TRUE(settings && settings->m_TerrainPoolData);
    const TerrainPoolData& data = *settings->m_TerrainPoolData;
    EXPECT_EQ(data.m_SixteenthQuads.size(), 16u);
    for (P type :
         {P::DERBY_GROUND, P::LAVA, P::WATER, P::DIRT, P::SAND, P::SAND_AND_CONCRETE, P::GRASS, P::GOLD, P::ASH}) {
        const auto* entry = data.Find(type);
        ASSERT_NE(entry, nullptr) << Engine::EnumToString(type);
        ASSERT_NE(entry->TerrainVisual(), nullptr);
        EXPECT_NE(entry->TerrainVisual()->transform()->Find("QuadRenderer"), nullptr);
        // The end is exclusive, so a region that reaches the atlas edge is still inside: a corner
        // of (0, 2) and a size of (2, 2) end at (2, 4).
        const auto end = entry->AtlasTopLeftCorner() + entry->AtlasTerrainSize();
        EXPECT_TRUE(end.x <= 4 && end.y <= 4);
        for (const auto& decoration : entry->DecorationAssets()) EXPECT_NE(decoration.m_DecorationAsset.get(), nullptr);
    }
}

}  // namespace
