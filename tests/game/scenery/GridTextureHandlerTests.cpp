// The grid values of the track shaders: the map's size and layout (written
// out and checked as a PNG), the corners, the bands, lane colours and
// offsets also without a grid, the view keyword only after initialisation,
// the lane lists with the no-car colour, and the tiles of the pieces on the
// valid race path marked in the map's connection half.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/grid/GridObjectManager.h"
#include "game/rendering/VFXHandler.h"
#include "game/scenery/GridTextureHandler.h"
#include "game/scenery/RenderingSceneTypes.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using Engine::Shader;
using Tamsel::Racing::GridTextureHandler;

// The fixture creates the handler but neither a grid nor an initialised map. Each test decides
// whether a grid exists before it calls Initialize, since that is when the map takes its size from
// the grid.
class GridTextureHandlerTest : public GridTesting::GridTest {
protected:
    void SetUp() override {
        GridTesting::GridTest::SetUp();
        Tamsel::Racing::RegisterRenderingSceneTypes();
        handlerObject = Engine::GameObject::Create("GridTexture");
        map = handlerObject->AddComponent<GridTextureHandler>();
    }

    Engine::GameObject* handlerObject = nullptr;
    GridTextureHandler* map = nullptr;
};

TEST_F(GridTextureHandlerTest, ATenByEightGridGivesATenBySixteenClearMapAndItsCorners) {
    MakeGrid(10, 8);
    map->Initialize();
    const auto& texture = map->GridTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 10);
    EXPECT_EQ(texture->height(), 16);
    // The map stacks two halves of one pixel per tile: 10 x 8 gives 80 tiles, so the height
    // doubles to 16, the second half starts at index 80 and the whole map holds 160 pixels.
    EXPECT_EQ(map->PaintPixelOffset(), 80);
    EXPECT_EQ(map->Pixels().size(), 160u);
    // Pixel (3, 12) is index 12 * 10 + 3 = 123, which lies past the offset of 80, so this checks
    // the second half.
    EXPECT_EQ(texture->GetPixel(3, 12), Engine::Color(0, 0, 0, 0)) << "the map starts transparent black";
    EXPECT_EQ(Shader::GetGlobalTexture(GridTextureHandler::GRID_TEXTURE_MAP_ID), texture);
    // Point filtering keeps a tile's value from blending with its neighbours when the shader
    // samples the map.
    EXPECT_EQ(texture->filterMode(), Engine::FilterMode::Point);

    ASSERT_NE(map->TopLeftAnchor(), nullptr);
    const Engine::Vector4 top = Shader::GetGlobalVector(GridTextureHandler::GRID_TEXTURE_TOP_ANCHOR);
    const Engine::Vector4 bottom = Shader::GetGlobalVector(GridTextureHandler::GRID_TEXTURE_BOTTOM_ANCHOR);
    // The top anchor lies at the smaller x and the larger z, so rows run downwards along falling
    // z.
    EXPECT_LT(top.x, bottom.x);
    EXPECT_GT(top.z, bottom.z);
    EXPECT_EQ(top.w, 0.0f);

    // Written out, the map is a well-formed PNG of that size.
    const std::filesystem::path png = dataDir() / "GridTextureMap.png";
    const std::vector<std::uint8_t> bytes = texture->EncodeToPNG();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // pngcheck opens the file.
    std::ofstream(png, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The probe relies on a POSIX shell. The skip leaves the test here, after the size, layout and
    // corner checks have already run.
    if (std::system("command -v pngcheck > /dev/null 2>&1") != 0) GTEST_SKIP() << "pngcheck is not installed";
    const std::string command = std::string("pngcheck -q ").append(png.string()).append(" > /dev/null 2>&1");
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(GridTextureHandlerTest, WithoutAGridTheValuesAreStillPublishedAndTheKeywordFollowsTheViewOnceInitialised) {
    // Keywords are global shader state and may still be set from earlier work, so both are
    // switched off before the test relies on them. The last line of the test switches the
    // remaining one off again.
    Shader::DisableKeyword(GridTextureHandler::BUILDER_MODE_KEYWORD);
    Shader::DisableKeyword(GridTextureHandler::RACING_MODE_KEYWORD);
    map->UpdateShaderKeywords(true);
    EXPECT_FALSE(Shader::IsKeywordEnabled(GridTextureHandler::BUILDER_MODE_KEYWORD)) << "before initialisation";

    map->Initialize();
    // Without a grid there is neither a texture nor an anchor, but Initialize still has to publish
    // the values that don't depend on one.
    EXPECT_EQ(map->GridTexture(), nullptr);
    EXPECT_EQ(map->TopLeftAnchor(), nullptr);
    EXPECT_EQ(Shader::GetGlobalFloatArray(GridTextureHandler::UV_SWAPS_UPPER_BOUNDS_KEY),
              (std::vector<float>{0.2f, 0.4f, 0.6f, 0.789f, 1.0f}));
    const std::vector<float> paintLower = Shader::GetGlobalFloatArray(GridTextureHandler::UV_PAINT_LOWER_BOUNDS_KEY);
    ASSERT_EQ(paintLower.size(), 6u);
    // The last of the six paint bands starts at 5/6, about 0.833. The comparison allows for
    // rounding in the division.
    EXPECT_FLOAT_EQ(paintLower[5], 5.0f / 6.0f);
    EXPECT_EQ(Shader::GetGlobalColor(GridTextureHandler::LANE_COLOR_LEFT), Engine::Color::white);
    EXPECT_EQ(Shader::GetGlobalVector(GridTextureHandler::GRID_MAP_OFFSET_KEY), Engine::Vector4(1, 0.5f, 0, 0.5f));

    // Each switch turns one keyword on and the other off, so the shaders never see both views at
    // once.
    map->UpdateShaderKeywords(true);
    EXPECT_TRUE(Shader::IsKeywordEnabled(GridTextureHandler::BUILDER_MODE_KEYWORD));
    EXPECT_FALSE(Shader::IsKeywordEnabled(GridTextureHandler::RACING_MODE_KEYWORD));
    map->UpdateShaderKeywords(false);
    EXPECT_FALSE(Shader::IsKeywordEnabled(GridTextureHandler::BUILDER_MODE_KEYWORD));
    EXPECT_TRUE(Shader::IsKeywordEnabled(GridTextureHandler::RACING_MODE_KEYWORD));
    Shader::DisableKeyword(GridTextureHandler::RACING_MODE_KEYWORD);
}

TEST_F(GridTextureHandlerTest, ALaneLeftEmptyTakesTheNoCarColour) {
    map->Initialize();
    std::vector<Tamsel::Racing::VehicleComponent*> lane;
    auto* car = Engine::GameObject::Create("Car")->AddComponent<Tamsel::Racing::VehicleComponent>();
    auto* other = Engine::GameObject::Create("Other")->AddComponent<Tamsel::Racing::VehicleComponent>();
    // AddToLane skips a car that is already in the list, so these three calls leave car and other,
    // in that order.
    GridTextureHandler::AddToLane(car, lane);
    GridTextureHandler::AddToLane(car, lane);
    GridTextureHandler::AddToLane(other, lane);
    EXPECT_EQ(lane.size(), 2u) << "a car is listed once";
    // Red stands out from the white no-car colour, so an unwanted write to the lane colour would
    // show.
    Shader::SetGlobalColor(GridTextureHandler::LANE_COLOR_LEFT, Engine::Color::red);
    EXPECT_FALSE(map->RemoveFromLane(car, lane, GridTextureHandler::LANE_COLOR_LEFT)) << "another car remains";
    EXPECT_EQ(Shader::GetGlobalColor(GridTextureHandler::LANE_COLOR_LEFT), Engine::Color::red);
    // The list now holds only the other car. A car that isn't listed gives false and leaves the
    // lane colour as it is.
    EXPECT_FALSE(map->RemoveFromLane(car, lane, GridTextureHandler::LANE_COLOR_LEFT)) << "not listed any more";
    // Taking out the last car empties the lane. Only then does the call return true and write
    // white over the red.
    EXPECT_TRUE(map->RemoveFromLane(other, lane, GridTextureHandler::LANE_COLOR_LEFT));
    EXPECT_EQ(Shader::GetGlobalColor(GridTextureHandler::LANE_COLOR_LEFT), Engine::Color::white);

    // Detaching a car in no list changes nothing.
    Shader::SetGlobalColor(GridTextureHandler::LANE_COLOR_RIGHT, Engine::Color::red);
    // The car was only ever in the test's own list, never in one of the map's lanes, so the right
    // lane has to keep its red.
    map->OnVehicleRemovedFromTrack(car);
    EXPECT_EQ(Shader::GetGlobalColor(GridTextureHandler::LANE_COLOR_RIGHT), Engine::Color::red);
}

// A 4 x 3 grid: a two-tile road on the path (tiles 1 and 2), a road off it
// (tile 6), a crossover with one road on the path (tile 12), one with none
// (tile 9) and a decoration (tile 4).
TEST_F(GridTextureHandlerTest, TheTilesOfThePiecesOnTheValidRacePathAreMarkedGreenAndTheMapUploaded) {
    using namespace Tamsel::Racing;
    MakeGrid(4, 3);
    MakeObjectManager();
    auto races = std::make_shared<RaceConfigurationManager>();
    // The race manager is registered before the map is initialised, but holds no valid path yet,
    // which the first update below depends on.
    RacingServices::Set<RaceConfigurationManager>(races);
    auto path = std::make_shared<RacePath>();
    std::vector<GridObject*> pieces;
    // Builds one piece with the given number of roads and puts the first roadsOnPath of them on
    // the path. For "CrossoverOn" with 2 and 1, the first road is on the path and the second is
    // not. The roads are added before the piece is initialised, and the piece is on its tile
    // before the map reads it.
    auto place = [&](const std::string& name, int sizeX, int tile, int roads, int roadsOnPath) {
        GridObject* piece = MakePiece(name, sizeX, 1);
        for (int i = 0; i < roads; ++i) {
            auto* road = Engine::GameObject::Create("Road", piece->transform())->AddComponent<TrackPieceComponent>();
            piece->AddGridObjectComponent(road, false, false);
            if (i < roadsOnPath) path->TracksInPath().emplace_back(road);
        }
        piece->Initialize(nullptr, true);
        piece->AttachToTile(TileAt(tile), false);
        piece->GetTrackPieceComponents(false, true);
        pieces.push_back(piece);
    };
    place("Straight", 2, 2, 1, 1);  // its second cell lies west of its anchor tile
    place("Detour", 1, 6, 1, 0);
    place("CrossoverOn", 1, 12, 2, 1);
    place("CrossoverOff", 1, 9, 2, 0);
    place("Tree", 1, 4, 0, 0);
    map->Initialize();

    map->UpdateTrackConnection();
    EXPECT_TRUE(map->ConnectedGridObjects().empty()) << "no valid race path, nothing marked";
    races->SetValidRacePath(path);
    map->UpdateTrackConnection();
    // Only "Straight" ends up in the list. "CrossoverOn" is missing from it, although the loop
    // below still finds its tile 12 marked.
    EXPECT_EQ(map->ConnectedGridObjects().size(), 1u) << "the crossovers are marked on their own";
    const Engine::Color on = GridTextureHandler::GetColor(true);
    // Tiles count from 1 along rows of four, so tile n has pixel index n - 1, column (n - 1) % 4
    // and row (n - 1) / 4. Tile 12 is index 11, at column 3 of row 2. These indices stay below 12,
    // in the map's first half.
    for (int tile = 1; tile <= 12; ++tile) {
        const bool marked = tile == 1 || tile == 2 || tile == 12;
        EXPECT_EQ(map->Pixels()[static_cast<std::size_t>(tile - 1)], marked ? on : GridTextureHandler::CLEAR_COLOR)
            << "tile " << tile;
        // The handler's pixel list and the texture are checked separately: a missing upload would
        // leave the list right and the texture stale.
        EXPECT_EQ(map->GridTexture()->GetPixel((tile - 1) % 4, (tile - 1) / 4),
                  marked ? on : GridTextureHandler::CLEAR_COLOR)
            << "uploaded: tile " << tile;
    }

    // The manager holds the same shared path object, so emptying its list is enough and no new
    // path has to be set. The next update has to clear the old marks, not just add new ones.
    path->TracksInPath().clear();
    map->UpdateTrackConnection();
    EXPECT_EQ(map->GridTexture()->GetPixel(0, 0), GridTextureHandler::CLEAR_COLOR) << "cleared with the path";
    // The pieces are cleaned up while the services are still registered; the registry is emptied
    // only afterwards.
    for (GridObject* piece : pieces) piece->CleanUp();
    RacingServices::Clear();
}

}  // namespace

namespace {

TEST_F(GridTextureHandlerTest, TheEffectsServiceBringsTheMapUpAndSwitchesItWithTheView) {
    MakeGrid(4, 2);
    auto* vfx = Engine::GameObject::Create("Effects")->AddComponent<Tamsel::Racing::VFXHandler>();
    // The service gets the map before it initialises, as its Initialize is what brings the map up.
    // The 4 x 2 grid then gives a map of height 4, two rows for each half.
    vfx->SetGridTextureHandler(map);
    vfx->SetToBuilderMode();
    EXPECT_FALSE(map->IsInitialized()) << "nothing before the service initialises";
    vfx->Initialize();
    ASSERT_TRUE(map->IsInitialized());
    EXPECT_EQ(map->GridTexture()->height(), 4);
    vfx->SetToBuilderMode();
    EXPECT_TRUE(Shader::IsKeywordEnabled(GridTextureHandler::BUILDER_MODE_KEYWORD));
    vfx->SetToRacingMode();
    EXPECT_TRUE(Shader::IsKeywordEnabled(GridTextureHandler::RACING_MODE_KEYWORD));
    EXPECT_FALSE(Shader::IsKeywordEnabled(GridTextureHandler::BUILDER_MODE_KEYWORD));
    // No piece has been placed in this test, so an update of the race configuration has nothing to
    // mark and the first tile stays clear.
    vfx->ProcessRaceConfigurationUpdated();
    EXPECT_EQ(map->Pixels()[0], GridTextureHandler::CLEAR_COLOR);
    vfx->CleanUp();
    EXPECT_EQ(map->GridTexture(), nullptr) << "cleaned up with the service";
    // The service's clean-up is not relied on to reset the global keyword, so it is switched off
    // here to keep it out of later tests.
    Shader::DisableKeyword(GridTextureHandler::RACING_MODE_KEYWORD);
}

}  // namespace
