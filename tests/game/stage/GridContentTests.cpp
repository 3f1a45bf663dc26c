// The grid as the game ships it: the race scene stands on a 20 x 15 grid of
// 10-unit tiles whose camera casts touches onto it, and every grid-object
// template reads cleanly and snaps with its footprint; a replaced piece
// leaves its replacement object behind.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/Debug.h"
#include "engine/LayerMask.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/builder/GridItemLoader.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayMappingDataAsset.h"
#include "game/builder/TrayItemData.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/Grid.h"
#include "game/grid/GridCamera.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridManager.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/GridObjectReplacementComponent.h"
#include "game/grid/GridObjectReplacementHandler.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/TrackGrid.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/Stage.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;

// Drives the shipped scene, templates and data assets through the real engine and compares what
// the services report with fixed numbers. SetUp prepares the types, physics settings and screen
// size; the tests that need live services call OpenRaceScene before their first
// RacingServices::Get, while the tray test reads assets without opening a scene. Tiles are
// numbered from 1, along x first and then along z, so the last of the 300 is number 300. Tile 150,
// near the middle, is the common spot for attaching and dropping pieces.
class GridContentTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
        // The touch test depends on this size: its point (512, 384) is the exact middle of 1024 x
        // 768, so it follows the camera's line of sight.
        Engine::Screen::SetResolution(1024, 768);
    }

    /// Opens the race scene through the flow and runs its first frames.
    void OpenRaceScene() {
        auto& flow = *Tamsel::Flow::FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "GAME_SCENE");
        flow.Launch();
        // The launched view needs frames to come up; the tests look up the grid services as soon
        // as this returns.
        Frames(3);
    }
};

TEST_F(GridContentTest, TheRaceSceneStandsOnItsGridAndItsCameraFindsTheTiles) {
    // Starts before the scene opens, so that errors logged while it loads are part of the count at
    // the end.
    Engine::ScopedLogCapture log;
    OpenRaceScene();
    const Grid* grid = RacingServices::Get<Grid>();
    const GridHandler* handler = RacingServices::Get<GridHandler>();
    // ASSERT rather than EXPECT, because the lines below dereference both pointers.
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(handler, nullptr);
    ASSERT_EQ(grid->Tiles().size(), 300u);
    // Tile 300 is column 19 of row 14, counted from 0: 19 * 10 = 190 in x and 14 * 10 = 140 in z.
    // The number runs as row * 20 + column + 1, here 280 + 19 + 1.
    EXPECT_EQ(grid->GetTileFromIndex(300)->transform()->position(), Engine::Vector3(190.0f, 0.0f, 140.0f));
    // A tile reaches from its position to 10 units further on both axes, so (195, 145) is the
    // middle of the tile at (190, 140).
    EXPECT_EQ(handler->GetTileIndexFromWorldPosition({195.0f, 0.0f, 145.0f}), 300);
    EXPECT_EQ(handler->gameObject()->layer(), Engine::LayerMask::NameToLayer(GridHandler::GRID_LAYER_ID));
    ASSERT_NE(GridManager::Instance()->GetGridCamera(), nullptr);
    Tamsel::Input::TouchEvent centre;
    centre.Position = {512.0f, 384.0f};
    // The view's centre meets the ground at (95, 70): column 9, row 7, which gives 7 * 20 + 9 + 1
    // = 150. Since z = 70 is the very edge of row 7, a camera moved slightly back would give tile
    // 130 instead.
    EXPECT_EQ(handler->GetTileIndexFromTouchPosition(centre), 150) << "the camera looks down on (95, 70)";
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(GridContentTest, EveryGridObjectTemplateSnapsWithItsFootprint) {
    OpenRaceScene();
    GridHandler* handler = RacingServices::Get<GridHandler>();
    ASSERT_NE(handler, nullptr);
    // One template with the footprint and style expected of it; cells is width times depth, so
    // Plaza3x2 has 6.
    struct Case {
        const char* item;
        int cells;
        GridObject::ePlacementStyle style;
    };
    for (const Case& c : {Case{"Straight1x1", 1, GridObject::ePlacementStyle::SNAP_TO_GRID},
                          {"Straight1x2", 2, GridObject::ePlacementStyle::SNAP_TO_GRID},
                          {"Plaza3x2", 6, GridObject::ePlacementStyle::SNAP_TO_GRID},
                          {"Bridge1x3", 3, GridObject::ePlacementStyle::SNAP_TO_GRID},
                          {"SandCastle1x1", 1, GridObject::ePlacementStyle::SNAP_TO_GRID},
                          {"SandPatch1x1", 1, GridObject::ePlacementStyle::SNAP_TO_GRID},
                          {"TreeDecoration", 1, GridObject::ePlacementStyle::FREE_FORM},
                          {"RaceStartX1_5", 1, GridObject::ePlacementStyle::SNAP_TO_GRID}}) {
        // All templates share the assertions below, so the trace is what tells which one failed.
        SCOPED_TRACE(c.item);
        // The start piece is a road piece: its one template is the catalog's.
        const bool road = std::string_view(c.item) == "RaceStartX1_5";
        const std::string path = std::string(road ? "Templates/TrackPieces/" : "Templates/GridObjects/") + c.item;
        // Checked before the template is instantiated, so that a faulty document is reported with
        // its own findings and not just as a missing component further down.
        const Engine::ContentReport report = Engine::ContentCheck::CheckDocument(path);
        EXPECT_TRUE(report.ok()) << report.ToString();
        // A fresh capture for each template: the count at the end of the pass covers only this
        // one's loading, initializing and attaching.
        Engine::ScopedLogCapture log;
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate(path));
        ASSERT_NE(copy, nullptr);
        auto* gridObject = copy->GetComponent<GridObject>();
        ASSERT_NE(gridObject, nullptr);
        EXPECT_EQ(gridObject->ItemID(), c.item);
        EXPECT_EQ(gridObject->PlacementStyle(), c.style);
        ASSERT_NE(gridObject->GetTrackGrid(), nullptr);
        EXPECT_EQ(gridObject->GetTrackGrid()->CellCount(), c.cells);
        // The grid keeps one placement flag for each cell, so a template whose flags were not
        // resized along with its footprint fails here.
        EXPECT_EQ(gridObject->GetTrackGrid()->TilePlacementFlags().size(), static_cast<std::size_t>(c.cells));
        // A bare copy is not yet known to the grid; the stage's initializing is what registers it
        // with the manager, as the next line checks.
        RacingServices::Get<Stage>()->InitializeGridObject(gridObject, true);
        EXPECT_TRUE(RacingServices::Get<GridObjectManager>()->IsRegistered(gridObject));
        // A FREE_FORM piece such as TreeDecoration is not bound to a tile, so the attach step is
        // left out for it.
        if (c.style == GridObject::ePlacementStyle::SNAP_TO_GRID) {
            gridObject->AttachToTile(handler->GetGrid()->GetTileFromIndex(150), false);
            EXPECT_TRUE(gridObject->IsAttachedToGrid());
            // Every snapping template in the list uses tile 150, so each has to leave it again
            // before the next one is attached.
            gridObject->DetachFromGrid();
        }
        EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    }
    // A new copy, because those made in the loop are out of reach here. Its 1 x 3 footprint must
    // give three collider entries, one for each cell.
    auto* bridge = Engine::Instantiate(Engine::Content::LoadTemplate("Templates/GridObjects/Bridge1x3"));
    auto* bridgeObject = bridge->GetComponent<GridObject>();
    RacingServices::Get<Stage>()->InitializeGridObject(bridgeObject, true);
    EXPECT_EQ(bridgeObject->TouchHandler()->CollidersPerTile().size(), 3u) << "per-cell colliders for its overpass";
    // Read from the template itself, without making a copy: the start piece must not be
    // destructible as shipped.
    EXPECT_FALSE(Engine::Content::LoadTemplate<GridObject>("Templates/TrackPieces/RaceStartX1_5")
                     ->Attributes()
                     .IsDestructible());
}

// Every piece and decoration the trays of both themes offer has a template of
// its own whose footprint is the one the tray's item data sizes its cell by.
TEST_F(GridContentTest, EveryTrayPieceHasATemplateWithTheItemDatasFootprint) {
    const auto items = Engine::Content::LoadAsset<TrayItemDataDataAsset>(TrayItemDataDataAsset::RESOURCE_PATH);
    ASSERT_NE(items, nullptr);
    using Tray = GridTray::eGridTrayType;
    // Both themes run through the same checks; a new theme's mapping asset has to be added to this
    // list to be covered.
    for (std::string_view path : {GridTrayMappingDataAsset::RESOURCE_PATH,
                                  std::string_view("DataAssets/Builder/GridTrayMappingDataAsset_DINO")}) {
        const auto mapping = Engine::Content::LoadAsset<GridTrayMappingDataAsset>(path);
        ASSERT_NE(mapping, nullptr) << path;
        for (Tray type : {Tray::BASIC_GRID_OBJECTS, Tray::EPIC_GRID_OBJECTS, Tray::DECORATIONS}) {
            const auto* entry = mapping->GetTrayMappingEntry(type);
            ASSERT_NE(entry, nullptr);
            // Decorations and road pieces live in different folders, so an id listed in the wrong
            // tray fails to load below.
            const std::string_view folder =
                type == Tray::DECORATIONS ? "Templates/GridObjects/" : "Templates/TrackPieces/";
            for (const std::string& id : entry->m_ItemIds) {
                SCOPED_TRACE(std::string(path).append(" ").append(id));
                // This is the loaded asset and not an instance, hence const; the checks only read
                // from it.
                const Engine::GameObject* asset = GridItemLoader::GetGridObjectResourceObject(id, folder);
                ASSERT_NE(asset, nullptr);
                const auto* gridObject = asset->GetComponent<GridObject>();
                ASSERT_NE(gridObject, nullptr);
                // The id names the template's file and is also stored inside it. A template copied
                // under a new name but still carrying its old id fails here.
                EXPECT_EQ(gridObject->ItemID(), id);
                const TrackGrid* footprint = gridObject->GetTrackGrid();
                const TrayItemData* data = items->GetTrayItemData(id);
                ASSERT_NE(footprint, nullptr);
                ASSERT_NE(data, nullptr);
                // The item data holds its size as a two-part float vector whose y stands for the
                // grid's z: a piece 3 wide and 2 deep has x = 3 and y = 2. Whole numbers this
                // small are exact in a float, so comparing with EXPECT_EQ works.
                EXPECT_EQ(static_cast<float>(footprint->GridSizeX()), data->GridObjectTileSize.x);
                EXPECT_EQ(static_cast<float>(footprint->GridSizeZ()), data->GridObjectTileSize.y);
            }
        }
    }
}

// The scene's selection machine; the sand castle leaves a sand patch on the tile beside it when a piece is
// dropped over it; records left from before a drop are forgotten first.
TEST_F(GridContentTest, AReplacedSandCastleLeavesItsSandPatchBesideIt) {
    OpenRaceScene();
    // The scene's own selection machine, idle from the start.
    const GridObjectManagerContext* context = RacingServices::Get<GridObjectManager>()->Context();
    ASSERT_NE(context, nullptr);
    // Being a child of the manager shows that this context came with the scene.
    EXPECT_EQ(context->transform()->parent(), RacingServices::Get<GridObjectManager>()->transform());
    ASSERT_NE(context->CurrentState(), nullptr);
    EXPECT_EQ(context->CurrentState()->StateID(), "IDLE");
    EXPECT_NE(context->GetState("SELECTED"), nullptr);

    auto* replacements = RacingServices::Get<GridObjectReplacementHandler>();
    ASSERT_NE(replacements, nullptr);
    // The patch template must already be loaded once the scene is up, before any castle is placed
    // or replaced.
    EXPECT_TRUE(replacements->HasLoadedObject("Templates/GridObjects/SandPatch1x1"));
    GridHandler* handler = RacingServices::Get<GridHandler>();
    Grid* grid = handler->GetGrid();
    // Copies a template and initializes it through the stage, but leaves it off the grid; the
    // caller decides whether it is attached or dropped.
    auto make = [](const char* item) {
        Engine::GameObject* copy =
            Engine::Instantiate(Engine::Content::LoadTemplate(std::string("Templates/GridObjects/") + item));
        auto* gridObject = copy->GetComponent<GridObject>();
        RacingServices::Get<Stage>()->InitializeGridObject(gridObject, true);
        return gridObject;
    };
    GridObject* castle = make("SandCastle1x1");
    castle->AttachToTile(grid->GetTileFromIndex(150), false);
    // The castle was attached directly and not dropped through HandleGridObjectPlacement, so its
    // component has to be told by hand that it now stands on the grid.
    castle->GetGridObjectComponent<GridObjectReplacementComponent>()->OnObjectPlacedOnGrid();

    // A leftover record aimed at tile 3, far from the tiles used below. If the clean-up missed it,
    // there would be two pending records and a patch on tile 3.
    replacements->RegisterDatas({"Templates/GridObjects/SandPatch1x1", Engine::Vector3::forward, 3});
    replacements->TryCleanUpGridObjectReplacementDatas();  // as a drop does before placing
    GridObject* piece = make("Straight1x1");
    // The piece is only moved over the castle, not attached: the placement call has to find the
    // tile from its position and replace what stands there.
    piece->transform()->setPosition(grid->GetTileFromIndex(150)->transform()->position());
    ASSERT_TRUE(Grids::GridObjectPlacement::HandleGridObjectPlacement(piece));
    // Exactly one record, the castle's own. The patch is not placed yet; that is left to the next
    // call, which also empties the list.
    ASSERT_EQ(replacements->PendingDatas().size(), 1u);
    replacements->TryPlaceReplacementGridObjects();

    EXPECT_EQ(grid->GetTileFromIndex(150)->SnappingGridObject(), piece);
    // Tile 150 stands at (90, 0, 70), so 151 is the next one along x, at (100, 0, 70).
    const GridObject* patch = grid->GetTileFromIndex(151)->SnappingGridObject();
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->ItemID(), "SandPatch1x1");
    EXPECT_EQ(grid->GetTileFromIndex(3)->SnappingGridObject(), nullptr) << "the stale record was dropped";
    EXPECT_TRUE(replacements->PendingDatas().empty());
}

}  // namespace
