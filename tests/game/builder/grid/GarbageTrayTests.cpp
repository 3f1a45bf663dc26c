// The trash tray through scripted fingers: a deletable object dragged over the
// trash icon shows a grey miniature in the interface and hides its own
// renderers, dragged away it gets them back; let go there it is deleted with
// one UI event, the delete sound and the miniature's shrink; an object the
// grid refuses goes back; a piece still loading shows nothing; the trash
// takes the drop before the garbage zone.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/audio/GameAudioEvents.h"
#include "game/builder/GarbageTray.h"
#include "game/builder/GarbageZone.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/ui/EliteUIPanel.h"
#include "game/framework/utilities/DeviceInfo.h"
#include "game/grid/ProxyGridObject.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/VFXHandler.h"
#include "tests/game/builder/grid/StageTouchTestScene.h"

namespace {

using namespace GridTesting;
using Tamsel::Racing::Utilities::GameEventDispatcher;
using Audio = Tamsel::Racing::Audio::BuilderModeAudioEvents;
using Highlight = VFXHandler::eHighlightRequestType;
using Status = EliteUIPanel::ePanelStatus;

// SetUp gives this index the name "Highlights", so the miniature's layer can be compared with a
// number fixed here rather than looked up.
constexpr int kHighlightsLayer = 12;

// Adds an interface camera, a VFX handler and a fully wired tray to the touch scene, and records
// what a drop causes: the deletion types in order and the number of delete sounds. The tests move
// fingers with the inherited Play and Slide, then read the tray, panel and highlight state
// directly.
class GarbageTrayTest : public StageTouchTest {
protected:
    void SetUp() override {
        StageTouchTest::SetUp();
        Engine::LayerMask::SetLayerName(kHighlightsLayer, "Highlights");
        // Forces the effect on, so that the outline checks do not depend on the tier of the
        // machine running the test.
        Tamsel::Racing::Tiers::TierManager::SetHighlightEffectOn(true);
        vfx = Engine::GameObject::Create("VFX")->AddComponent<VFXHandler>();
        RacingServices::Set(vfx);
        // The interface camera: one world unit a pixel, looking down +z.
        auto* guiNode = Engine::GameObject::Create("GUICamera");
        guiNode->transform()->setPosition({0.0f, 0.0f, -1000.0f});
        gui = guiNode->AddComponent<Engine::Camera>();
        gui->orthographic = true;
        // The orthographic size is half the view's height: 2 x 384 = 768 units, which gives one
        // unit a pixel on a screen 768 pixels high.
        gui->orthographicSize = 384.0f;
        auto* cameras = Tamsel::Cameras::CameraManager::Instance();
        // The camera manager is a shared instance, so whatever holds the GUI name is dropped
        // before the test's camera takes it.
        cameras->UnregisterCamera(Tamsel::Cameras::CameraManager::GUICameraName);
        cameras->RegisterCamera(Tamsel::Cameras::CameraManager::GUICameraName, gui, false);

        // The trash: its zone 80 pixels square two tiles beyond the grid's +x edge, its panel, its icon.
        auto* trashNode = Engine::GameObject::Create("GarbageTray");
        const Engine::Vector2 at = TrashPixel();
        auto* zoneNode = Engine::GameObject::Create("GarbageZone", trashNode->transform());
        // The pixel comes from the main camera but is turned back into a point by the interface
        // camera. A depth of 1000 from a camera at z = -1000 puts the zone on the plane z = 0,
        // under the spot the finger will reach.
        zoneNode->transform()->setPosition(gui->ScreenToWorldPoint({at.x, at.y, 1000.0f}));
        auto* zone = zoneNode->AddComponent<Engine::BoxCollider>();
        // At one unit a pixel, the zone reaches 40 pixels to each side of the trash pixel.
        zone->setSize({80.0f, 80.0f, 1.0f});
        auto* panelNode = Engine::GameObject::Create("GarbagePanel", trashNode->transform());
        panel = panelNode->AddComponent<EliteUIPanel>();
        panel->SetHiddenPositionDiff({0.0f, -200.0f, 0.0f});
        tray = trashNode->AddComponent<GarbageTray>();
        tray->SetGarbageZone(zone);
        tray->SetGarbagePanel(panel);
        tray->SetMainCamera(camera);
        tray->Initialize();
        Frame();

        // Keeping the type names in order lets one comparison check both how many deletions
        // happened and which path caused each.
        GameEventDispatcher::AddEventHandler<GridObjectManualDeletionEvent>(
            [this](GridObjectManualDeletionEvent& e) { deletions.emplace_back(Engine::EnumName(e.DeletionType())); });
        GameEventDispatcher::AddEventHandler<Audio>([this](Audio& e) {
            // Other builder sounds arrive through the same event type and are left out of the
            // count.
            if (e.EventType() == Audio::eEventType::PIECE_DELETE) ++deleteSounds;
        });
    }
    void TearDown() override {
        // The tray goes first, while the scene it was initialized in still stands.
        tray->CleanUp();
        StageTouchTest::TearDown();
        // An empty value takes the forced setting away, where false would force the effect off.
        // This and the layer names are static state that would otherwise reach the next test.
        Tamsel::Racing::Tiers::TierManager::SetHighlightEffectOn(std::nullopt);
        Engine::LayerMask::ResetNames();
    }

    // Projects a point 40 world units along +x from the centre of tile 13. SetUp placed the zone
    // from the same pixel, so the main camera has to stay where it is for a slide to this pixel to
    // hit the trash.
    Engine::Vector2 TrashPixel() const {
        const Engine::Vector3 p = camera->WorldToScreenPoint(TileCentre(13) + Engine::Vector3{40.0f, 0.0f, 0.0f});
        return {p.x, p.y};
    }

    /// A placed piece with a visual of one renderer.
    GridObject* Piece(const std::string& name, int tile) {
        GridObject* piece = PlacedPiece(name, tile);
        auto* visualNode = Engine::GameObject::Create(name + "Visual", piece->transform());
        auto* visual = visualNode->AddComponent<AssetVisual>();
        // The renderer sits on a node of its own below the visual, so a test can see that node
        // being switched off while the piece and its visual node remain. Each piece also gets a
        // new material, which keeps changes to one from showing on another.
        auto* body = Engine::GameObject::Create("Body", visualNode->transform())->AddComponent<Engine::MeshRenderer>();
        body->setSharedMaterial(std::make_shared<Engine::Material>("Unlit/Texture"));
        visual->AddAsset(body);
        piece->SetVisual(visual);
        return piece;
    }
    // Takes the first renderer without checking for an empty list, so it is meant for objects made
    // by Piece().
    static Engine::MeshRenderer* Body(const GridObject* piece) {
        return piece->Visual()->GetAllAssetsOfType<Engine::MeshRenderer>().front();
    }

    Engine::Camera* gui = nullptr;
    VFXHandler* vfx = nullptr;
    EliteUIPanel* panel = nullptr;
    GarbageTray* tray = nullptr;
    std::vector<std::string> deletions;
    int deleteSounds = 0;
};

}  // namespace

TEST_F(GarbageTrayTest, InAndOutOfTheTrashAMiniatureStandsInForTheObjectAndLeavesNothingBehind) {
    GridObject* piece = Piece("Piece", 12);
    const Engine::Vector2 home = PixelOf(12);
    // The finger goes down once and stays down through all the passes, making them one long drag.
    // Repeating the trip shows up anything a single entry and exit would leave behind.
    Play({{Finger(0, home)}});
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        Play(Slide(0, home, TrashPixel(), 4));
        ASSERT_TRUE(tray->IsZoneActive());
        Engine::GameObject* copy = tray->CurrentGridObjectVisualCopy();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->name(), GarbageTray::VISUAL_COPY_NAME);
        EXPECT_EQ(copy->transform()->parent(), tray->transform()) << "it lives in the interface";
        EXPECT_NEAR(copy->transform()->position().z, GarbageTray::UI_COPY_DEPTH, 1e-3f);
        // Inactive children are included, and the source has one renderer, so any other count
        // means an incomplete or doubled copy. The assertion also guards the indexing below.
        const auto copies = copy->GetComponentsInChildren<Engine::MeshRenderer>(true);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(copies[0]->sharedMaterial()->GetFloat(GarbageTray::GRAY_SCALE_ON_KEY), 1.0f) << "grey";
        EXPECT_NE(copies[0]->sharedMaterial(), Body(piece)->sharedMaterial()) << "a duplicate, not the source";
        EXPECT_EQ(copies[0]->gameObject()->layer(), kHighlightsLayer) << "outlined";
        EXPECT_FALSE(Body(piece)->gameObject()->activeSelf()) << "the object itself is hidden";
        EXPECT_TRUE(tray->IsShaking());
        EXPECT_TRUE(vfx->IsHighlightInvalid(Highlight::GARBAGE_TRAY));
        EXPECT_TRUE(vfx->IsInUIMode());

        Play(Slide(0, TrashPixel(), home, 4));
        EXPECT_FALSE(tray->IsZoneActive());
        EXPECT_EQ(tray->CurrentGridObjectVisualCopy(), nullptr);
        EXPECT_TRUE(Body(piece)->gameObject()->activeSelf()) << "its renderers are back";
        // The grey flag was set on the duplicate material only; the source still reads 0.
        EXPECT_EQ(Body(piece)->sharedMaterial()->GetFloat(GarbageTray::GRAY_SCALE_ON_KEY), 0.0f);
        EXPECT_FALSE(tray->IsShaking());
        EXPECT_FALSE(vfx->IsHighlightInvalid());
        EXPECT_FALSE(vfx->IsInUIMode());
    }
    Play({{}});
    EXPECT_TRUE(deletions.empty());
    EXPECT_EQ(tray->GetComponentsInChildren<Engine::MeshRenderer>(true).size(), 0u) << "no miniature is left";
}

TEST_F(GarbageTrayTest, OnATabletTheCameraStopsFollowingTheDragOverTheTrash) {
    auto* builderCamera = Engine::GameObject::Create("BuilderCamera")->AddComponent<BuilderModeCameraController>();
    // Nothing here registers the controller by hand, so this confirms that the service the test
    // relies on is the one just created.
    ASSERT_EQ(RacingServices::Get<BuilderModeCameraController>(), builderCamera);
    ASSERT_TRUE(DeviceInfo::IsTablet()) << "a 4:3 screen";
    Piece("Piece", 12);
    Play(Slide(0, PixelOf(12), TrashPixel(), 4));
    ASSERT_TRUE(tray->IsZoneActive());
    EXPECT_FALSE(builderCamera->UpdateCameraOnDrag());
    Play(Slide(0, TrashPixel(), PixelOf(12), 4));
    EXPECT_TRUE(builderCamera->UpdateCameraOnDrag()) << "it follows again after leaving";
    // Enters the trash again so that the flag is false before the release; otherwise the last
    // check would pass without the drop having restored anything.
    Play(Slide(0, PixelOf(12), TrashPixel(), 4));
    EXPECT_FALSE(builderCamera->UpdateCameraOnDrag());
    Play({{}});
    EXPECT_TRUE(builderCamera->UpdateCameraOnDrag()) << "and after the drop";
}

TEST_F(GarbageTrayTest, TwoDeletionsInQuickSuccessionKeepThePanelUpUntilTheLastShrinkEnds) {
    Piece("First", 12);
    Piece("Second", 7);
    Play(Slide(0, PixelOf(12), TrashPixel(), 4));
    // Either state will do, as the panel may still be moving into place after four steps.
    EXPECT_EQ(panel->CurrentStatus() == Status::SHOWN || panel->CurrentStatus() == Status::SHOWING, true);
    Play({{}});
    EXPECT_EQ(TileAt(12)->SnappingGridObject(), nullptr) << "deleted";
    EXPECT_EQ(deletions, (std::vector<std::string>{"UI"}));
    EXPECT_EQ(deleteSounds, 1);
    // The object has already left its tile, but its miniature lives on until the shrink ends.
    EXPECT_EQ(tray->PendingCopies(), 1u) << "the miniature shrinks away";

    // Starts at once with another finger and no waiting, so that the second deletion follows while
    // the panel is still needed.
    Play(Slide(1, PixelOf(7), TrashPixel(), 4));
    Play({{}});
    EXPECT_EQ(deletions, (std::vector<std::string>{"UI", "UI"}));
    EXPECT_EQ(deleteSounds, 2);
    EXPECT_NE(panel->CurrentStatus(), Status::HIDING) << "a shrink still runs";
    // Forty frames cover 0.5 s for any frame step of 12.5 ms or more, counted from the second
    // release, whose shrink is the last to start.
    Frames(40);  // both shrinks end (0.5 s)
    EXPECT_EQ(tray->PendingCopies(), 0u);
    EXPECT_TRUE(panel->CurrentStatus() == Status::HIDING || panel->CurrentStatus() == Status::HIDDEN);
}

TEST_F(GarbageTrayTest, NeitherAnObjectThatCannotGoNorAPieceStillLoadingLightsTheTrash) {
    GridObject* fixed = Piece("Fixed", 12);
    fixed->Attributes().SetIsDestructible(false);
    Play(Slide(0, PixelOf(12), TrashPixel(), 4));
    EXPECT_FALSE(tray->IsZoneActive());
    EXPECT_EQ(tray->CurrentGridObjectVisualCopy(), nullptr);
    EXPECT_TRUE(Body(fixed)->gameObject()->activeSelf());
    Play({{}});
    Frames(2);
    // Counts only "UI" entries, since the placement rules may handle the refused object in their
    // own way.
    EXPECT_EQ(std::count(deletions.begin(), deletions.end(), "UI"), 0) << "left to the placement rules";

    // A piece still loading out of the tray: no panel, no zone.
    auto* proxyNode = Engine::GameObject::Create("Proxy");
    auto* proxy = proxyNode->AddComponent<ProxyGridObject>();
    // Puts the panel in a known hidden state, so that finding it HIDDEN afterwards means the move
    // did not bring it up.
    panel->HideImmediate(false);
    // Calls the move callback directly, as the proxy was never placed on a tile where a finger
    // could pick it up.
    manager->FireOnGridObjectTouchMovedCallback(proxy);
    EXPECT_EQ(panel->CurrentStatus(), Status::HIDDEN);
    EXPECT_FALSE(tray->IsZoneActive());
}

TEST_F(GarbageTrayTest, TheTrashTakesTheDropBeforeTheGarbageZone) {
    // The trash lies off the grid, so the garbage zone is armed as well.
    GarbageZone zone;
    zone.Initialize();
    Piece("Piece", 12);
    Play(Slide(0, PixelOf(12), TrashPixel(), 4));
    ASSERT_TRUE(tray->IsZoneActive());
    // Both must be armed before the release; with only the trash active, the order between them
    // would not be tested.
    ASSERT_TRUE(zone.IsZoneActive());
    Play({{}});
    // The exact list also rules out an OUTSIDE_GRID entry, which the garbage zone would add if it
    // handled the same drop.
    EXPECT_EQ(deletions, (std::vector<std::string>{"UI"}));
    EXPECT_EQ(deleteSounds, 1);
    // The zone disarms even though the drop went to the trash.
    EXPECT_FALSE(zone.IsZoneActive());
    zone.CleanUp();
}
