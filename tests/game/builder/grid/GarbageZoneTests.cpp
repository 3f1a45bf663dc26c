// The garbage zone through scripted fingers: a destructible piece dragged off
// the grid arms it (the invalid highlight), back on disarms it, and a release
// while armed deletes it with one OUTSIDE_GRID event and one delete sound; a
// turn at the edge arms it like a move; objects that cannot be deleted never
// arm it; a behaviour earlier in the chain (the trash) takes the drop first.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/audio/GameAudioEvents.h"
#include "game/builder/GarbageZone.h"
#include "game/builder/GarbageZonePiece.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/rendering/VFXHandler.h"
#include "tests/game/builder/grid/StageTouchTestScene.h"

namespace {

using namespace GridTesting;
using Tamsel::Racing::Utilities::GameEventDispatcher;
using Audio = Tamsel::Racing::Audio::BuilderModeAudioEvents;
using Highlight = VFXHandler::eHighlightRequestType;

/// Takes every drop (as the trash tray does over its icon).
class TakingBehaviour : public IGridObjectTouchBehaviour {
public:
    eGridObjectTouchPriority Priority() const override { return eGridObjectTouchPriority::GARBAGE_ZONE_UI; }
    bool OnGridObjectDeselected(GridObject* /*gridObject*/, IGridObjectTouchBehaviour* /*intercepting*/) override {
        ++taken;
        return true;
    }
    int taken = 0;
};

class GarbageZoneTest : public StageTouchTest {
protected:
    void SetUp() override {
        StageTouchTest::SetUp();
        vfx = Engine::GameObject::Create("VFX")->AddComponent<VFXHandler>();
        RacingServices::Set(vfx);
        zone = std::make_unique<GarbageZone>();
        zone->Initialize();
        GameEventDispatcher::AddEventHandler<GridObjectManualDeletionEvent>(
            [this](GridObjectManualDeletionEvent& e) { deletions.emplace_back(Engine::EnumName(e.DeletionType())); });
        GameEventDispatcher::AddEventHandler<Audio>([this](Audio& e) {
            if (e.EventType() == Audio::eEventType::PIECE_DELETE) ++deleteSounds;
        });
    }
    void TearDown() override {
        zone->CleanUp();
        StageTouchTest::TearDown();
    }

    /// Two tiles beyond the grid's +x edge, level with the centre (tile 13 of 1 to 25).
    Engine::Vector2 OffGrid() const { return PixelAt(TileCentre(13) + Engine::Vector3{40.0f, 0.0f, 0.0f}); }

    VFXHandler* vfx = nullptr;
    std::unique_ptr<GarbageZone> zone;
    std::vector<std::string> deletions;
    int deleteSounds = 0;
};

}  // namespace

TEST_F(GarbageZoneTest, ADestructiblePieceLetGoOffTheGridIsDeletedOnce) {
    GridObject* piece = PlacedPiece("Piece", 12);
    const Engine::Vector2 home = PixelOf(12);
    Play(Slide(0, home, OffGrid(), 4));
    EXPECT_TRUE(zone->IsZoneActive());
    EXPECT_TRUE(vfx->IsHighlightInvalid(Highlight::GARBAGE_ZONE));

    Play(Slide(0, OffGrid(), home, 4));
    EXPECT_FALSE(zone->IsZoneActive()) << "back on the grid";
    EXPECT_FALSE(vfx->IsHighlightInvalid());

    Play(Slide(0, home, OffGrid(), 4));
    ASSERT_TRUE(zone->IsZoneActive());
    Play({{}});
    EXPECT_FALSE(zone->IsZoneActive());
    EXPECT_FALSE(vfx->IsHighlightInvalid());
    EXPECT_EQ(deletions, (std::vector<std::string>{"OUTSIDE_GRID"}));
    EXPECT_EQ(deleteSounds, 1);
    EXPECT_TRUE(manager->IsQueuedForDestruction(piece)) << "queued for its shrink";
}

TEST_F(GarbageZoneTest, OnlyDeletableObjectsArmTheZoneAndAnEarlierBehaviourTakesTheDropFirst) {
    struct Case {
        const char* name;
        bool destructible;
        GridObject::ePlacementStyle style;
        bool arms;
    };
    for (const Case c : {Case{"Indestructible", false, GridObject::ePlacementStyle::SNAP_TO_GRID, false},
                         Case{"SelfDestructing", true, GridObject::ePlacementStyle::SELF_DESTRUCT_ON_PLACEMENT, false},
                         Case{"Deletable", true, GridObject::ePlacementStyle::SNAP_TO_GRID, true}}) {
        SCOPED_TRACE(c.name);
        GridObject* piece = PlacedPiece(c.name, 12);
        piece->Attributes().SetIsDestructible(c.destructible);
        piece->SetPlacementStyle(c.style);
        Play(Slide(0, PixelOf(12), OffGrid(), 4));
        EXPECT_EQ(zone->IsZoneActive(), c.arms);
        Play({{Finger(0, PixelOf(12))}, {}});  // back and let go
        Frames(2);
        manager->ForceDeselectGridObject();
        Grids::GridObjectPlacement::TryDestroyGridObject(piece, true);
        Frames(2);
    }
    EXPECT_EQ(std::count(deletions.begin(), deletions.end(), "OUTSIDE_GRID"), 0)
        << "what cannot be deleted is left to the placement rules";

    // The trash's place in the chain comes first: the zone leaves the drop to it and disarms.
    TakingBehaviour trash;
    manager->RegisterToDeselectedBehaviour(&trash);
    PlacedPiece("Piece", 12);
    Play(Slide(0, PixelOf(12), OffGrid(), 4));
    ASSERT_TRUE(zone->IsZoneActive());
    Play({{}});
    EXPECT_EQ(trash.taken, 1);
    EXPECT_FALSE(zone->IsZoneActive());
    EXPECT_EQ(std::count(deletions.begin(), deletions.end(), "OUTSIDE_GRID"), 0);
    EXPECT_EQ(deleteSounds, 0);
    manager->UnregisterToDeselectedBehaviour(&trash);
}

TEST_F(GarbageZoneTest, ATurnThatTakesAPieceOverTheEdgeArmsTheZone) {
    // A 1 x 3 piece along the grid's +x edge; a quarter turn about its centre sticks out.
    GridObject* piece = PlacedPiece("Long", 10, 1, 3);  // the last column, second row
    manager->ForceSelectedGridObject(piece);
    Frame();
    ASSERT_FALSE(zone->IsZoneActive());
    for (int turn = 0; turn < 4 && !zone->IsZoneActive(); ++turn) {
        piece->Rotate(90.0f, false);
        Frames(30);
    }
    EXPECT_TRUE(zone->IsZoneActive()) << "some quarter turn leaves the grid";
    EXPECT_TRUE(vfx->IsHighlightInvalid(Highlight::GARBAGE_ZONE));
    manager->ForceDeselectGridObject();
    EXPECT_FALSE(zone->IsZoneActive()) << "any deselection disarms";
}

TEST_F(GarbageZoneTest, ABorderPieceSitsAtItsCornerStretchedAlongItsSideWithAMaterialOfItsOwn) {
    auto* node = Engine::GameObject::Create("BorderBottom");
    auto* renderer = node->AddComponent<Engine::MeshRenderer>();
    auto source = std::make_shared<Engine::Material>("Unlit/Texture");
    renderer->setSharedMaterial(source);
    auto* piece = node->AddComponent<GarbageZonePiece>();
    piece->SetRenderer(renderer);
    piece->SetCorner(GarbageZonePiece::eCorner::BOTTOM_RIGHT);
    piece->SetScalingType(GarbageZonePiece::eScalingType::HORIZONTAL);
    piece->Initialize(handler);
    const Engine::Bounds box = handler->GridCollider()->bounds();
    const Engine::Vector3 at = node->transform()->position();
    EXPECT_FLOAT_EQ(at.x, box.max().x);
    EXPECT_FLOAT_EQ(at.y, box.min().y);
    EXPECT_FLOAT_EQ(at.z, box.min().z);
    EXPECT_FLOAT_EQ(node->transform()->localScale().x, box.size().x / GarbageZonePiece::DEFAULT_WIDTH);
    EXPECT_FLOAT_EQ(node->transform()->localScale().z, 1.0f);
    ASSERT_NE(renderer->sharedMaterial(), source);
    piece->SwapZoneTexture(std::make_shared<Engine::Texture2D>(2, 2));
    EXPECT_NE(renderer->sharedMaterial()->GetTexture("_RampTex"), nullptr);
    EXPECT_EQ(source->GetTexture("_RampTex"), nullptr) << "the source is never changed";
    piece->CleanUp();
    EXPECT_EQ(renderer->sharedMaterial(), source);
}
