// The grid and the road as the camera draws them, from the shipped reference
// tile and road pieces: each tile shows its terrain's colour, the road the
// track colour from the colour ramp, and liquid tiles in any row their own
// offset in the shared liquid material.
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/rendering/TrackAndTerrainShaders.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using T = eTerrainType;

// Tests build a grid, paint or place on it, draw it and then compare pixels. The reading helpers
// use the camera and picture made by DrawTopDown, so they must come after it, and anything changed
// later does not show in the picture.
class TerrainAndTrackPictureTest : public RoadPieceTest {
protected:
    /// A grid of the shipped reference tile, tiles of 10 units from the origin.
    void MakeTerrainGrid(int width, int depth) {
        auto* root = Engine::GameObject::Create("Grid");
        grid = root->AddComponent<Grid>();
        grid->Attributes().m_GridWidth = width;
        grid->Attributes().m_GridDepth = depth;
        grid->Attributes().m_GridHeight = 1;
        Engine::GameObject* reference =
            Engine::Instantiate(Engine::Content::LoadTemplate("Templates/Grid/ReferenceTile"), root->transform());
        ASSERT_NE(reference, nullptr);
        grid->GetTileAttributes().m_ReferenceTile = reference->GetComponent<Tile>();
        handler = Engine::GameObject::Create("GridHandler")->AddComponent<GridHandler>();
        handler->SetGrid(grid);
        // The grid and its handler are registered and the tile size is set before Initialize,
        // which lays out the tiles.
        RacingServices::Set(grid);
        RacingServices::Set(handler);
        grid->InitializeTileSize(10.0f);
        handler->Initialize();
    }
    void Paint(int column, int row, T terrain) {
        // Tile indices count from 1, row by row. In a grid 20 wide, column 3 of row 10 is 10 * 20
        // + 3 + 1 = 204.
        grid->GetTileFromIndex(row * grid->Attributes().m_GridWidth + column + 1)->SetTerrainType(terrain);
    }
    /// Draws the grid from straight above into a texture of `pixelsPerTile` pixels a tile.
    void DrawTopDown(int pixelsPerTile = 8) {
        const int width = grid->Attributes().m_GridWidth, depth = grid->Attributes().m_GridDepth;
        picture = std::make_shared<Engine::RenderTexture>(width * pixelsPerTile, depth * pixelsPerTile, 24);
        auto* node = Engine::GameObject::Create("TopDown");
        // Tile centres lie at multiples of 10, so the grid reaches from -5 to 10 * width - 5 and
        // its middle is 5 * (width - 1): x 15 and z 10 for a grid of 4 by 3.
        node->transform()->setPosition({5.0f * float(width - 1), 100.0f, 5.0f * float(depth - 1)});
        node->transform()->setEulerAngles({90.0f, 0.0f, 0.0f});
        camera = node->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        // The orthographic size is half the height of the view, so 5 * depth covers the full
        // depth. The texture has the grid's proportions, which makes the width fit too.
        camera->orthographicSize = 5.0f * float(depth);
        camera->nearClipPlane = 1.0f;
        camera->farClipPlane = 200.0f;
        camera->clearFlags = Engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = Engine::Color::black;
        camera->targetTexture = picture;
        camera->Render();
    }
    Engine::Color32 PixelAt(Engine::Vector3 world) const {
        // The point has to lie inside the drawn grid, as the index is not checked. Rows are stored
        // one after another: at 40 pixels a tile in a 4 by 3 grid, tile (1, 0) falls on pixel (60,
        // 20), entry 20 * 160 + 60 = 3260.
        const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
        const int x = static_cast<int>(screen.x), y = static_cast<int>(screen.y);
        return picture->ColorBuffer()[static_cast<std::size_t>(y) * picture->width() + x];
    }
    Engine::Color32 TileCentrePixel(int column, int row) const {
        return PixelAt({10.0f * float(column), 0.0f, 10.0f * float(row)});
    }
    /// A colour as the shaders light it under the scene's light from above.
    static Engine::Color32 Lit(Engine::Color colour) {
        // Flat ground and road face up, so a single light value for that direction serves for all
        // expected colours.
        const Engine::Color light = TerrainAndTrackShaders::StageLightAt(Engine::Vector3::up);
        return Engine::Color32(Engine::Color(colour.r * light.r, colour.g * light.g, colour.b * light.b, 1.0f));
    }
    static Engine::Color GroundColour(const char* material) {
        return Engine::RenderAssets::LoadMaterial(std::string("Materials/Terrain/Tiles/").append(material))
            ->GetColor("_Color");
    }
    /// The liquid atlas's band of the liquid (in the order the tile's entries give the offsets).
    static Engine::Color LiquidColour(int band) {
        // Bands are 8 texels wide and the sample is taken in the middle, away from the
        // neighbouring bands: band 3 is read at x 28.
        return Engine::RenderAssets::LoadTexture("Textures/Terrain/LiquidAtlas")->GetPixel(band * 8 + 4, 4);
    }
    static ::testing::AssertionResult Near(Engine::Color32 actual, Engine::Color32 expected) {
        // Allows a difference of up to 3 per channel for rounding; alpha is not compared.
        if (std::abs(actual.r - expected.r) <= 3 && std::abs(actual.g - expected.g) <= 3 &&
            std::abs(actual.b - expected.b) <= 3)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ") instead of ("
               << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
    }

    std::shared_ptr<Engine::RenderTexture> picture;
    Engine::Camera* camera = nullptr;
};

TEST_F(TerrainAndTrackPictureTest, ATopDownPictureHoldsTheTrackColourOnTheRoadAndEachTerrainsColourOnItsTiles) {
    MakeTerrainGrid(4, 3);
    const struct {
        int column, row;
        T terrain;
    } tiles[] = {{0, 0, T::GRASS}, {1, 0, T::SWAMP}, {2, 0, T::SAND}, {3, 0, T::ASPHALT},
                 {0, 2, T::GRASS}, {2, 2, T::SAND},  {3, 2, T::SWAMP}};
    for (const auto& tile : tiles) Paint(tile.column, tile.row, tile.terrain);
    TrackPieceComponent* straight = Place("1x1_Straight", 1, 1);
    TrackPieceComponent* curve = Place("1x1_Curve", 2, 1);
    ASSERT_NE(straight, nullptr);
    ASSERT_NE(curve, nullptr);
    // Finer than the default, with 4 pixels to a unit, so that the sampled points on the road are
    // well resolved.
    DrawTopDown(40);

    const Engine::Color32 track = Lit(Engine::Color(235 / 255.0f, 95 / 255.0f, 35 / 255.0f, 1.0f));
    EXPECT_TRUE(Near(PixelAt(straight->transform()->TransformPoint({0.0f, 0.2f, 0.0f})), track)) << "the straight";
    // 1.46 is about 5 - 5 / sqrt(2), so the point is the middle of a quarter circle of radius 5
    // around the tile's corner at (5, -5). The tile's centre would lie off that arc.
    EXPECT_TRUE(Near(PixelAt(curve->transform()->TransformPoint({1.46f, 0.2f, -1.46f})), track)) << "the curve";
    for (const auto& tile : tiles) {
        SCOPED_TRACE(::testing::Message() << "column " << tile.column << ", row " << tile.row);
        // Swamp is the one terrain in the table without a case of its own, so it takes the last
        // branch, band 0 of the atlas.
        const Engine::Color expected = tile.terrain == T::GRASS     ? GroundColour("Grass")
                                       : tile.terrain == T::SAND    ? GroundColour("Sand")
                                       : tile.terrain == T::ASPHALT ? GroundColour("Asphalt")
                                                                    : LiquidColour(0);
        EXPECT_TRUE(Near(TileCentrePixel(tile.column, tile.row), Lit(expected)));
    }
}

TEST_F(TerrainAndTrackPictureTest, LiquidTilesInRowsTwoAndTenOfATwentyByFifteenGridEachShowTheirOwnLiquid) {
    MakeTerrainGrid(20, 15);
    // Two liquids share row 10 and a third sits in row 2. If the offset belonged to the shared
    // material or to a row, at least two of these tiles would show the same band.
    Paint(3, 2, T::SWAMP);
    Paint(3, 10, T::LAVA);
    Paint(7, 10, T::ICE);
    DrawTopDown();
    EXPECT_TRUE(Near(TileCentrePixel(3, 2), Lit(LiquidColour(0)))) << "row 2: swamp";
    EXPECT_TRUE(Near(TileCentrePixel(3, 10), Lit(LiquidColour(3)))) << "row 10: lava";
    EXPECT_TRUE(Near(TileCentrePixel(7, 10), Lit(LiquidColour(4)))) << "row 10: ice";
    // This tile was never painted, so it still has the reference tile's asphalt, unaffected by the
    // liquids in its row.
    EXPECT_TRUE(Near(TileCentrePixel(5, 10), Lit(GroundColour("Asphalt"))));
}

}  // namespace
