// The deletion hint of the held piece, through scripted fingers: over a
// locked tile or an object that can neither be destroyed nor replaced the
// highlight takes the invalid colour, back over free tiles it returns to the
// default on the next moved frame, and putting the piece down always
// restores it; an indestructible but replaceable object, a piece picked up in
// its own place and a free-form decoration never turn it.
#include <string>

#include <gtest/gtest.h>

#include "game/builder/GridObjectDeletionHintHandler.h"
#include "game/rendering/VFXHandler.h"
#include "tests/game/builder/grid/StageTouchTestScene.h"

namespace {

using namespace GridTesting;
using Highlight = VFXHandler::eHighlightRequestType;

class DeletionHintTest : public StageTouchTest {
protected:
    void SetUp() override {
        StageTouchTest::SetUp();
        vfx = Engine::GameObject::Create("VFX")->AddComponent<VFXHandler>();
        RacingServices::Set(vfx);
    }
    bool Invalid() const { return vfx->IsHighlightInvalid(Highlight::GRID_OBJECT_DELETION_HINT); }

    VFXHandler* vfx = nullptr;
};

}  // namespace

TEST_F(DeletionHintTest, TheHeldPieceTurnsInvalidOnlyWhereItCannotBePlaced) {
    struct Case {
        const char* what;
        bool locked;        // the tile under the piece's way
        bool destructible;  // the object standing there, when any
        bool replaceable;
        bool invalid;
    };
    for (const Case c :
         {Case{"locked tile", true, true, true, true}, Case{"unremovable object", false, false, false, true},
          Case{"indestructible but replaceable object", false, false, true, false},
          Case{"removable object", false, true, true, false}}) {
        SCOPED_TRACE(c.what);
        GridObject* held = PlacedPiece("Held", 7);
        GridObject* standing = nullptr;
        if (c.locked) {
            TileAt(9)->SetIsLocked(true);
        } else {
            standing = PlacedPiece("Standing", 9);
            standing->Attributes().SetIsDestructible(c.destructible);
            standing->Attributes().SetIsReplaceable(c.replaceable);
        }
        const Engine::Ref<GridObject> heldHandle(held), standingHandle(standing);
        Play(Slide(0, PixelOf(7), PixelOf(8), 3));
        EXPECT_FALSE(Invalid()) << "picked up in its place, then over a free tile";
        Play(Slide(0, PixelOf(8), PixelOf(9), 3));
        EXPECT_EQ(Invalid(), c.invalid);
        Play(Slide(0, PixelOf(9), PixelOf(8), 3));
        EXPECT_FALSE(Invalid()) << "back over a free tile";
        Play(Slide(0, PixelOf(8), PixelOf(9), 3));
        Play({{}, {}});
        EXPECT_FALSE(Invalid()) << "putting it down restores the default colour";

        manager->ForceDeselectGridObject();
        TileAt(9)->SetIsLocked(false);
        // The held piece may have replaced the standing one: destroy what is left.
        for (const Engine::Ref<GridObject>& left : {heldHandle, standingHandle})
            if (GridObject* object = left.get()) Grids::GridObjectPlacement::TryDestroyGridObject(object, true);
        Frames(2);
    }
}

TEST_F(DeletionHintTest, AnUnremovablePiecePickedUpInItsPlaceAndAFreeFormDecorationNeverHint) {
    GridObject* start = PlacedPiece("Start", 7);
    start->Attributes().SetIsDestructible(false);
    start->Attributes().SetIsReplaceable(false);
    Play(Slide(0, PixelOf(7), PixelOf(7) + Engine::Vector2{3.0f, 0.0f}, 2));
    EXPECT_EQ(manager->SelectedGridObject(), start);
    EXPECT_FALSE(Invalid());
    Play({{}, {}});
    manager->ForceDeselectGridObject();

    TileAt(9)->SetIsLocked(true);
    GridObject* decoration = PlacedPiece("Decoration", 13);
    decoration->SetPlacementStyle(GridObject::ePlacementStyle::FREE_FORM);
    EXPECT_FALSE(GridObjectDeletionHintHandler::CanGridObjectTriggerDeletionHint(decoration));
    Play(Slide(0, PixelOf(13), PixelOf(9), 4));
    EXPECT_FALSE(Invalid()) << "free-form objects are not hinted";
    Play({{}, {}});
}
