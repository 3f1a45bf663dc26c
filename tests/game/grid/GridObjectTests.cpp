// Grid objects and their components: the footprint's cell order and snapping
// cell, attaching to tiles with the claims each cell makes, the order of the
// component hooks, turning with the asymmetric-footprint correction, the
// drag on the drag plane, the terrain height and the placement sound.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "framework/audio/AudioManager.h"
#include "game/grid/GridCamera.h"
#include "game/grid/GridObjectHelper.h"
#include "game/grid/GridObjectManager.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/VisualOptimizer.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace GridTesting;
// Takes pieces from the fixture through attaching, turning, dragging and cleaning up, and reads
// the outcome from positions, tile claims and hook records. Tests that use tiles call MakeGrid
// first, because TileAt reads the grid it creates. Components are added before Initialize, so that
// they hear it, and recorders on one piece share a journal, which gives a single order across
// them. Passing kNaN to Rotate asks for the step of the object's placement style instead of a
// given angle.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Journal and label are set before the component joins the object, so no hook goes unrecorded. The
// journal must outlive the object, because a piece destroyed without CleanUp is cleaned up late
// and its components still write then.
RecordingComponent* AddRecorder(GridObject* gridObject, std::vector<std::string>& journal, const char* label) {
    auto* component = gridObject->gameObject()->AddComponent<RecordingComponent>();
    component->journal = &journal;
    component->label = label;
    gridObject->AddGridObjectComponent(component, false, false);
    return component;
}

TEST_F(GridTest, FootprintCellsRunFromTheFrontRowAndLeftToRight) {
    GridObject* piece = MakePiece("Wide", 3, 2);
    const std::vector<Engine::Vector3> expected{{-10, 0, 5},  {0, 0, 5},  {10, 0, 5},
                                                {-10, 0, -5}, {0, 0, -5}, {10, 0, -5}};
    EXPECT_EQ(piece->GetTrackGrid()->GetAllGridPositions(), expected);
    // The offset runs from the snapping cell to the centre: cell 3 lies at (-10, 0, -5), which
    // gives (10, 0, 5).
    EXPECT_EQ(piece->GetTrackGrid()->GetGridOffsetFromCenter(), Engine::Vector3(10.0f, 0.0f, 5.0f)) << "cell 3";

    piece->transform()->setPosition({20.0f, 0.0f, 10.0f});
    piece->transform()->setEulerAngles({0.0f, 90.0f, 0.0f});
    // Positions follow the transform as it is now. The first cell (-10, 0, 5) turned by 90 degrees
    // becomes (5, 0, 10), and adding the position (20, 0, 10) gives (25, 0, 20).
    const std::vector<Engine::Vector3>& turned = piece->GetTrackGrid()->GetAllGridPositions();
    EXPECT_NEAR(turned[0].x, 25.0f, 1e-4f);
    EXPECT_NEAR(turned[0].z, 20.0f, 1e-4f);

    GridObject* single = MakePiece("Single", 1, 1);
    EXPECT_EQ(single->GetTrackGrid()->GetAllGridPositions(), (std::vector<Engine::Vector3>{Engine::Vector3::zero}));
    EXPECT_EQ(single->GetTrackGrid()->GetGridOffsetFromCenter(), Engine::Vector3::zero);
    // A side of zero leaves no cells, and the query answers with an empty list.
    EXPECT_TRUE(MakePiece("Empty", 2, 0)->GetTrackGrid()->GetAllGridPositions().empty());
}

TEST_F(GridTest, AnOptionalCentreSnapsByTheNearestSolidCellLowerFirst) {
    GridObject* piece = MakePiece("Ramp", 3, 1, {Flag::NONE, Flag::OPTIONAL, Flag::NONE});
    TrackGrid* footprint = piece->GetTrackGrid();
    // Cells 0 and 2 are equally near the optional centre, so the lower index wins. Cell 0 lies at
    // x = -10, hence the offset of +10 below.
    EXPECT_EQ(footprint->GetNonOptionalCenter(1), 0);
    EXPECT_EQ(footprint->GetGridOffsetFromCenter(), Engine::Vector3(10.0f, 0.0f, 0.0f));
    // An overpass cell does not count as solid, so cell 0 drops out and cell 2 is taken.
    footprint->SetFootprint(10, 3, 1, {Flag::OVERPASS, Flag::OPTIONAL, Flag::NONE});
    EXPECT_EQ(footprint->GetNonOptionalCenter(1), 2);
    footprint->SetFootprint(10, 3, 1, {Flag::OPTIONAL, Flag::OVERPASS, Flag::OPTIONAL});
    EXPECT_EQ(footprint->GetNonOptionalCenter(1), 1) << "nothing solid: the centre itself";
}

TEST_F(GridTest, AttachingRegistersSolidCellsAsOccupantsAndEveryCellsFlag) {
    MakeGrid(4, 3);
    GridObject* road = MakePiece("Road", 1, 1);
    road->Initialize(nullptr, false);
    road->AttachToTile(TileAt(6), false);
    EXPECT_EQ(TileAt(6)->SnappingGridObject(), road);

    // 1 x 2: its front cell over the road is an overpass, its back cell solid.
    GridObject* bridge = MakePiece("Bridge", 1, 2, {Flag::OVERPASS, Flag::NONE});
    bridge->Initialize(nullptr, false);
    bridge->AttachToTile(TileAt(2), false);  // snaps by cell 1 (the back one) onto tile 2
    // The back cell lies 5 units behind the centre, so the anchor stands 5 units in front of the
    // centre of tile 2, which is (10, 0, 0).
    EXPECT_EQ(bridge->transform()->position(), Engine::Vector3(10.0f, 0.0f, 5.0f));
    EXPECT_EQ(TileAt(2)->SnappingGridObject(), bridge);
    EXPECT_EQ(TileAt(6)->SnappingGridObject(), road) << "an overpass cell never takes the tile";
    EXPECT_EQ(TileAt(6)->CurrentPlacementFlag(), Flag::OVERPASS);
    EXPECT_EQ(TileAt(6)->GetAdditionalFlagGridObject(Flag::OVERPASS), bridge);
    // The bridge covers two tiles but is associated only with the one its solid cell took; on the
    // other it holds just a flag.
    ASSERT_EQ(bridge->AssociatedTiles().size(), 1u);
    EXPECT_TRUE(bridge->IsAttachedToGrid());
    EXPECT_EQ(bridge->PreviousPlacedPosition(), Engine::Vector3(10.0f, 0.0f, 5.0f));

    GridObject* blocked = MakePiece("Blocked", 1, 1);
    blocked->AttachToTile(TileAt(6), false);
    EXPECT_EQ(TileAt(6)->SnappingGridObject(), road) << "a solid cell on a taken tile only claims its flag";
    EXPECT_TRUE(blocked->AssociatedTiles().empty());

    std::vector<int> indexes;
    GridObjectHelper::GetTileIndexes(bridge, indexes, handler, 0);
    // Indexes come in cell order, front cell first, and include the overpass tile that
    // AssociatedTiles leaves out.
    EXPECT_EQ(indexes, (std::vector<int>{6, 2}));

    // Detaching has to release both kinds of claim, the occupied tile and the overpass flag. A
    // leftover flag would keep tile 6 marked by an object that is gone.
    bridge->DetachFromGrid();
    EXPECT_EQ(TileAt(2)->SnappingGridObject(), nullptr);
    EXPECT_EQ(TileAt(6)->GetAdditionalFlagGridObject(Flag::OVERPASS), nullptr);
    EXPECT_EQ(TileAt(6)->CurrentPlacementFlag(), Flag::NONE) << "the blocked object's NONE claim adds no bits";
    EXPECT_FALSE(bridge->IsAttachedToGrid());

    GridObject* simulated = MakePiece("Preview", 1, 1);
    simulated->AttachToTile(TileAt(3), true);
    EXPECT_EQ(simulated->transform()->position(), TileCentre(3));
    EXPECT_EQ(TileAt(3)->SnappingGridObject(), nullptr) << "a simulated attachment only moves the anchor";
}

TEST_F(GridTest, FreeFormObjectsStandOnOneTileWithoutTakingIt) {
    MakeGrid(2, 2);
    GridObject* tree = MakePiece("Tree", 1, 1, {}, GridObject::ePlacementStyle::FREE_FORM);
    tree->AttachFreeform(TileAt(1));
    // Attaching again to the same tile must not list the tree twice.
    tree->AttachFreeform(TileAt(1));
    EXPECT_EQ(TileAt(1)->FreeformGridOjects().size(), 1u);
    EXPECT_TRUE(TileAt(1)->IsTileAvailable());
    // NaN stands for "never placed", so test it with isnan; a comparison with == is false even
    // against NaN itself.
    EXPECT_TRUE(std::isnan(tree->PreviousPlacedPosition().x)) << "free-form objects record no placement";
    tree->DetachFromGrid();
    EXPECT_TRUE(TileAt(1)->FreeformGridOjects().empty());
}

TEST_F(GridTest, ComponentsHearEachOperationInTheDocumentedOrder) {
    MakeGrid(4, 3);
    GridObject* piece = MakePiece("Piece", 1, 1);
    RecordingComponent* a = AddRecorder(piece, journal, "A");
    AddRecorder(piece, journal, "B");
    piece->AddGridObjectComponent(a, false, false);  // listed once only
    // This component has no journal, so the order check could not notice it. The count of 2 is
    // what shows that a component excluded in the tier, added with true as the second argument,
    // stays off the list.
    auto* excluded = piece->gameObject()->AddComponent<RecordingComponent>();
    excluded->SetExcludeInTier(true);
    piece->AddGridObjectComponent(excluded, true, false);
    EXPECT_EQ(piece->GridObjectComponents().size(), 2u);

    piece->Initialize(nullptr, false);
    {
        Engine::ScopedLogCapture capture;
        // The repeated call must stop before it reaches the components, which is why the journal
        // below holds one Initialize for each of them.
        piece->Initialize(nullptr, false);
        EXPECT_TRUE(capture->Contains("has already initialized, initialization aborted."));
    }
    piece->AttachToTile(TileAt(1), false);
    // Selecting a placed piece takes it off the grid first: the removal hooks come before Selected
    // in the journal.
    piece->OnSelected();
    piece->OnDeselected();
    // With true, the turn does not reach the components. Only the next call, with false, accounts
    // for the single Rotated of each.
    piece->Rotate(kNaN, true);
    piece->Rotate(kNaN, false);
    piece->CleanUp();
    // Placement runs both hooks on A before it turns to B, while removal finishes Removed on all
    // components before the first PostRemoved. CleanUp adds no removal hooks, since the piece had
    // already left the grid when it was selected.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Initialize", "B.Initialize",                              //
                                                 "A.PrePlace", "A.Placed", "B.PrePlace", "B.Placed",          //
                                                 "A.Removed", "B.Removed", "A.PostRemoved", "B.PostRemoved",  //
                                                 "A.Selected", "B.Selected", "A.Deselected", "B.Deselected",  //
                                                 "A.Rotated", "B.Rotated", "A.CleanUp", "B.CleanUp"}));
    EXPECT_FALSE(a->IsInitialized());
}

// The visual the object's asset carries: its optimizer shows the meshes of
// the scene's tiers, the components inside it join the object's list, and
// every component hears that the visual is ready before the object's own
// components are initialised.
TEST_F(GridTest, TheVisualShowsTheScenesTiersAndItsComponentsJoinTheObject) {
    Tiers::TierManager::SetHighEndDecorationDetailsOn(false);  // a race on a device without the high-end details
    // The tier setting is static and would leak into later tests, so a destructor clears it
    // however the test ends.
    struct Restore {
        ~Restore() { Tiers::TierManager::SetHighEndDecorationDetailsOn(std::nullopt); }
    } restore;
    GridObject* piece = MakePiece("Piece", 1, 1);
    AddRecorder(piece, journal, "A");
    // The test never calls SetVisual. It puts a node with the object's visual name under the piece
    // and expects Visual() to answer with its component after Initialize.
    Engine::GameObject* visualNode = Engine::GameObject::Create(std::string(GridObject::VISUAL_NODE_NAME));
    visualNode->transform()->SetParent(piece->transform(), false);
    const auto mesh = [visualNode](const char* name) {
        Engine::GameObject* node = Engine::GameObject::Create(name);
        node->transform()->SetParent(visualNode->transform(), false);
        return node->AddComponent<Engine::MeshRenderer>();
    };
    Engine::MeshRenderer* low = mesh("LowMesh");
    Engine::MeshRenderer* mid = mesh("MidMesh");
    Engine::MeshRenderer* high = mesh("HighMesh");
    using Tier = VisualOptimizer::TrackDefinition;
    auto* optimizer = visualNode->AddComponent<VisualOptimizer>();
    for (auto [renderer, tier] : {std::pair{low, Tier::Low}, std::pair{mid, Tier::Mid}, std::pair{high, Tier::High}})
        optimizer->Renderers().push_back({tier, VisualOptimizer::NO_LOD_GROUP, true, renderer});
    Engine::GameObject* lights = Engine::GameObject::Create("Lights");
    lights->transform()->SetParent(visualNode->transform(), false);
    auto* inside = lights->AddComponent<RecordingComponent>();
    inside->journal = &journal;
    inside->label = "V";
    auto* visual = visualNode->AddComponent<AssetVisual>();  // its map built from the hierarchy above

    piece->Initialize(nullptr, false);
    EXPECT_EQ(piece->Visual(), visual);
    EXPECT_TRUE(low->enabled());
    EXPECT_TRUE(mid->enabled());
    EXPECT_FALSE(high->enabled()) << "the high tier is not this device's";
    EXPECT_EQ(piece->GetGridObjectComponents<RecordingComponent>().size(), 2u) << "the visual's component joins";
    // V is initialised as it joins, before the visual is announced, and is not initialised again
    // with the object's own components. VisualReady then follows list order, A before V.
    EXPECT_EQ(journal, (std::vector<std::string>{"V.Initialize", "A.VisualReady", "V.VisualReady", "A.Initialize"}));
    piece->CleanUp();
}

TEST_F(GridTest, TypedLookUpsFindSubclassesInListOrder) {
    GridObject* piece = MakePiece("Piece", 1, 1);
    EXPECT_FALSE(piece->HasGridObjectComponent<GridObjectComponent>());
    // Created before the recorder but added after it, so the look-up below can tell list order
    // from creation order: entry 0 is the recorder.
    auto* terrain = piece->gameObject()->AddComponent<TestTerrainComponent>();
    AddRecorder(piece, journal, "A");
    piece->AddGridObjectComponent(terrain, false, false);
    EXPECT_EQ(piece->GetGridObjectComponent<GridObjectComponent>(), piece->GridObjectComponents()[0].get());
    EXPECT_EQ(piece->GetGridObjectComponent<TestTerrainComponent>(), terrain);
    EXPECT_EQ(piece->GetGridObjectComponents<GridObjectComponent>().size(), 2u);
    EXPECT_EQ(terrain->Save(), nullptr) << "nothing to save by default";
    EXPECT_TRUE(GridObjectHelper::IsGridObjectGenericTerrainObject(piece));

    auto* made = GridObjectHelper::InstantiateNewComponent<RecordingComponent>(piece, "Made");
    EXPECT_EQ(made, piece->GridObjectComponents()[0].get()) << "the existing component is found";
    piece->RemoveAndDestroyGridObjectComponent(terrain);
    EXPECT_FALSE(piece->HasGridObjectComponent<TestTerrainComponent>());
    // With the old terrain component gone, a new one is made on a child of the piece. It comes
    // back initialised although the piece itself never was.
    auto* fresh = GridObjectHelper::InstantiateNewComponent<TestTerrainComponent>(piece, "Terrain");
    EXPECT_TRUE(fresh->IsInitialized());
    EXPECT_EQ(fresh->transform()->parent(), piece->transform());
    EXPECT_EQ(fresh->ToString(), "Piece - " + Engine::TypeRegistry::DisplayName(typeid(TestTerrainComponent)));
}

TEST_F(GridTest, TurningUsesTheStylesStepAndWrapsTheTargetYaw) {
    struct Case {
        GridObject::ePlacementStyle style;
        float step;
    };
    for (const Case& c : {Case{GridObject::ePlacementStyle::SNAP_TO_GRID, 90.0f},
                          {GridObject::ePlacementStyle::FREE_FORM, 45.0f},
                          {GridObject::ePlacementStyle::SELF_DESTRUCT_ON_PLACEMENT, 0.0f}}) {
        SCOPED_TRACE(Engine::EnumToString(c.style));
        GridObject* piece = MakePiece("Piece", 2, 2, {}, c.style);
        int rotations = 0;
        piece->OnGridObjectRotated().Add(
            Tamsel::Delegate<void(GridObject*)>(&rotations, [&](GridObject*) { ++rotations; }));
        // Nine turns go past a full circle for both turning styles: 9 x 90 = 810 wraps to 90, and
        // 9 x 45 = 405 wraps to 45. A step of 0 leaves the yaw at 0 but still raises the event
        // nine times.
        for (int i = 0; i < 9; ++i) piece->Rotate(kNaN, false);
        EXPECT_FLOAT_EQ(piece->TargetRotation().y, std::fmod(9.0f * c.step, 360.0f));
        EXPECT_EQ(rotations, 9);
    }
}

TEST_F(GridTest, AnAsymmetricFootprintShiftsItsAnchorByHalfATileWhenTurned) {
    MakeGrid(4, 3);
    struct Case {
        float yaw;
        Engine::Vector3 shift;
    };
    // The shift keeps the front cell where it was. For yaw 90 that cell starts at (0, 0, 5) and
    // turning moves it to (5, 0, 0); adding (-5, 0, 5) brings it back to (0, 0, 5).
    for (const Case& c : {Case{0.0f, {-5.0f, 0.0f, -5.0f}},
                          {90.0f, {-5.0f, 0.0f, 5.0f}},
                          {180.0f, {5.0f, 0.0f, 5.0f}},
                          {270.0f, {5.0f, 0.0f, -5.0f}}}) {
        SCOPED_TRACE(c.yaw);
        // A new piece at the origin for each case, so the shifts do not add up and the final
        // position is the shift itself.
        GridObject* piece = MakePiece("Long", 1, 2);
        piece->transform()->setEulerAngles({0.0f, c.yaw - 90.0f, 0.0f});
        piece->Rotate(90.0f, true);  // turns about its own position, then the correction
        EXPECT_NEAR(piece->transform()->position().x, c.shift.x, 1e-4f);
        EXPECT_NEAR(piece->transform()->position().z, c.shift.z, 1e-4f);
    }
    GridObject* square = MakePiece("Square", 2, 2);
    for (int i = 0; i < 4; ++i) square->Rotate(90.0f, true);
    EXPECT_EQ(square->transform()->position(), Engine::Vector3::zero) << "a 2 x 2 footprint never moves";
}

TEST_F(GridTest, ADragFollowsTheDragPlaneAndAMissedSampleLeavesTheObject) {
    MakeGrid(4, 3);
    // At this resolution the touch at (512, 384) is the exact centre of the screen, so the ray
    // runs straight along the camera's view and must hit below the camera, at x = 22 and z = 13.
    Engine::Screen::SetResolution(1024, 768);
    auto* plane = Engine::GameObject::Create("DragPlane");
    // The ray looks for this layer, whose number the fixture ties to the drag plane's name.
    plane->setLayer(kDragPlaneLayer);
    plane->AddComponent<Engine::BoxCollider>()->setSize({1000.0f, 0.1f, 1000.0f});
    auto* cameraNode = Engine::GameObject::Create("GridCamera");
    cameraNode->transform()->setPosition({22.0f, 100.0f, 13.0f});
    cameraNode->transform()->setEulerAngles({90.0f, 0.0f, 0.0f});
    auto* gridCamera = cameraNode->AddComponent<GridCamera>();
    gridCamera->SetCamera(cameraNode->AddComponent<Engine::Camera>());

    GridObject* piece = MakePiece("Piece", 1, 1);
    piece->transform()->setPosition({1.0f, 3.0f, 2.0f});
    Tamsel::Input::TouchEvent touch;
    touch.Position = {512.0f, 384.0f};
    // The camera is assigned but GridCamera is not initialised yet, so there is nothing to cast
    // from. NaN reports the missing sample, and callers have to check for it before moving
    // anything.
    EXPECT_TRUE(std::isnan(piece->GetPositionOnConstructionPlane(touch).x)) << "no grid camera yet";
    gridCamera->Initialize();

    const Engine::Vector3 hit = piece->GetPositionOnConstructionPlane(touch);
    EXPECT_NEAR(hit.x, 22.0f, 1e-3f);
    EXPECT_NEAR(hit.z, 13.0f, 1e-3f);

    cameraNode->transform()->setEulerAngles({-90.0f, 0.0f, 0.0f});  // the ray now misses the plane
    EXPECT_TRUE(std::isnan(piece->GetPositionOnConstructionPlane(touch).x));

    // Free-form over a terrain piece: the piece's surface height.
    cameraNode->transform()->setEulerAngles({90.0f, 0.0f, 0.0f});
    GridObject* hill = MakePiece("Hill", 1, 1);
    auto* terrain = hill->gameObject()->AddComponent<TestTerrainComponent>();
    terrain->height = 2.5f;
    hill->AddGridObjectComponent(terrain, false, false);
    // The hill has to stand on the tile under the hit point, because the tree takes its height
    // from the terrain piece found there.
    hill->AttachToTile(handler->GetTileFromWorldPosition(hit), false);
    GridObject* tree = MakePiece("Tree", 1, 1, {}, GridObject::ePlacementStyle::FREE_FORM);
    EXPECT_FLOAT_EQ(tree->GetPositionOnConstructionPlane(touch).y, 2.5f);
    // The tree was never attached; asking for the position is enough for this height to be known.
    EXPECT_FLOAT_EQ(tree->FreeFormAttachmentHeight(), 2.5f);
}

TEST_F(GridTest, TheGridAnchorFollowsTheLowestOrHighestTerrain) {
    // Visuals are requested because the next line moves the terrain of tile 2 to make the two
    // tiles differ in height.
    MakeGrid(4, 3, 10.0f, true);
    TileAt(2)->TerrainVisual()->transform()->setPosition({10.0f, -3.0f, 0.0f});
    GridObject* piece = MakePiece("Long", 2, 1);
    piece->SetTerrainHeightRule(true, false);
    // Tile 2 is at -3 and tile 1 at 0, so the lowest rule gives -3 and the highest rule below
    // gives 0.
    piece->AttachToTile(TileAt(2), false);  // cells on tiles 1 and 2
    EXPECT_FLOAT_EQ(piece->transform()->position().y, -3.0f);
    piece->SetTerrainHeightRule(false, true);
    // The changed rule is applied by this refresh, without attaching the piece again.
    piece->RefreshHeightFromTerrainHeights();
    EXPECT_FLOAT_EQ(piece->transform()->position().y, 0.0f);
}

TEST_F(GridTest, ThePlacementSoundPlaysOnce) {
    GridObject* piece = MakePiece("Piece", 1, 1);
    // A failed attempt must not use up the one play: the call after the sound is set still
    // succeeds.
    EXPECT_FALSE(piece->TryPlaySfxOnPlacement()) << "no sound set";
    piece->SetSfxOnPlacement("RXNA_Build_PieceDrop");
    EXPECT_TRUE(piece->TryPlaySfxOnPlacement());
    EXPECT_FALSE(piece->TryPlaySfxOnPlacement());
}

TEST_F(GridTest, TheManagerDrivesComponentsOnlyOfLiveInitializedObjects) {
    auto* manager = Engine::GameObject::Create("Manager")->AddComponent<GridObjectManager>();
    // Registered before Initialize is called with true, the call that enters the piece with this
    // service.
    RacingServices::Set(manager);
    GridObject* piece = MakePiece("Piece", 1, 1);
    RecordingComponent* recorder = AddRecorder(piece, journal, "A");
    // Called directly, not through the manager, to show that the object itself refuses updates
    // before Initialize. The same direct call after CleanUp leaves the count at 1.
    piece->UpdateGridObject(0.1f);
    EXPECT_EQ(recorder->updates, 0) << "not initialized";
    piece->Initialize(nullptr, true);
    manager->UpdateAllRegisteredGridObjects(0.1f);
    EXPECT_EQ(recorder->updates, 1);
    piece->CleanUp();
    EXPECT_FALSE(manager->IsRegistered(piece));
    piece->UpdateGridObject(0.1f);
    EXPECT_EQ(recorder->updates, 1) << "cleaned up";

    GridObject* dropped = MakePiece("Dropped", 1, 1);
    dropped->Initialize(nullptr, true);
    // Capturing starts before the destruction, which logs the message while it runs.
    Engine::ScopedLogCapture capture;
    Engine::Object::DestroyImmediate(dropped->gameObject());
    EXPECT_TRUE(capture->Contains("is destroyed without being cleaned up!"));
    EXPECT_TRUE(manager->SnappingGridObjects().empty()) << "the late clean-up unregistered it";
}

TEST_F(GridTest, ANameWithoutTheItemIdIsReported) {
    Engine::ScopedLogCapture capture;
    // The node is active, so the component wakes as it is added, before an item id can be set.
    // MakePiece avoids this message by keeping its node inactive until the id matches the name.
    Engine::GameObject::Create("Piece")->AddComponent<GridObject>();
    EXPECT_TRUE(capture->Contains("[GridObject] GridObject Piece's name does not match its item id GridObject"));
}

}  // namespace
