// The selection state machine driven through the grid-object manager: tap
// and tap again against drag and release, the moved reports that repeat
// while a piece is held, the deselect chain (its order, a refused second
// behaviour of one priority, the trash taking a piece), a queued touch end
// that holds back what follows, and disabled touches.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "game/audio/GameAudioEvents.h"
#include "game/builder/AutomaticRotationHandler.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/GridObjectDeletionHintHandler.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectManagerContext.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace GridTesting;
using Tamsel::Racing::Audio::BuilderModeAudioEvents;
using Tamsel::Racing::Utilities::GameEventDispatcher;

/// A deselect behaviour that records what it is told and may take the object.
class RecordingBehaviour : public IGridObjectTouchBehaviour {
public:
    // The journal is held by reference, so the vector has to outlive the behaviour; tests declare
    // it first.
    RecordingBehaviour(std::string name, eGridObjectTouchPriority priority, std::vector<std::string>& journal,
                       bool takes = false)
        : m_Name(std::move(name)), m_Priority(priority), m_Journal(journal), m_Takes(takes) {}
    eGridObjectTouchPriority Priority() const override { return m_Priority; }
    // The entry is the bare name while nobody has taken the object, and "Camera after Trash" once
    // Trash has. The returned flag is what claims the object for this behaviour.
    bool OnGridObjectDeselected(GridObject*, IGridObjectTouchBehaviour* intercepting) override {
        m_Journal.push_back(m_Name + (intercepting ? " after " + std::string(intercepting->BehaviourName()) : ""));
        return m_Takes;
    }
    // The " post" suffix keeps this second pass apart from the first, so one journal shows that
    // all deselect calls come before any post call.
    void OnPostProcessGridObjectDeselected(GridObject*) override { m_Journal.push_back(m_Name + " post"); }
    std::string_view BehaviourName() const override { return m_Name; }

private:
    std::string m_Name;
    eGridObjectTouchPriority m_Priority;
    // Shared by all behaviours of a test, which is what makes the order of calls between them
    // visible.
    std::vector<std::string>& m_Journal;
    bool m_Takes;
};

class GridObjectSelectionTest : public GridTest {
protected:
    // Builder types are registered before the manager exists, and the grid is made before any
    // piece can be attached to it.
    void SetUp() override {
        GridTest::SetUp();
        RegisterBuilderTypes();  // the builder's drag helpers the selection makes
        MakeGrid(5, 5);
        manager = MakeObjectManager();
        context = manager->Context();
        // Sounds are kept by enum name in the order they are fired, so a test can compare the
        // whole sequence and would notice an extra or a missing one.
        GameEventDispatcher::AddEventHandler<BuilderModeAudioEvents>(
            [this](BuilderModeAudioEvents& e) { sounds.push_back(std::string(Engine::EnumName(e.EventType()))); });
    }

    // The touch handler is set before Initialize, and the piece is attached last, so every test
    // starts from a piece standing on the numbered tile.
    GridObject* PlacedPiece(const std::string& name, int tile) {
        GridObject* piece = MakePiece(name, 1, 1);
        piece->SetTouchHandler(piece->gameObject()->AddComponent<Grids::GridObjectTouchHandler>());
        piece->Initialize(nullptr, true);
        piece->AttachToTile(TileAt(tile), false);
        return piece;
    }
    /// A touch end as the piece's touch handler sees it: a tap when it did not move.
    void EndTouch(GridObject* piece, bool tap) {
        // The handler gets no matching touch began here, so the end position alone decides: (0, 0)
        // counts as a tap and (600, 600) lies far beyond the tap tolerance.
        Tamsel::Input::TouchEvent end;
        end.Phase = Engine::TouchPhase::Ended;
        end.Position = tap ? Engine::Vector2{0.0f, 0.0f} : Engine::Vector2{600.0f, 600.0f};
        // The handler hears of the end before the manager does, so whether it was a tap is settled
        // by the time the manager acts on the report.
        piece->TouchHandler()->OnTouchEnded(end);
        manager->OnGridObjectTouchEnded(piece);
    }
    // Gives an empty string when the context has no current state, so a comparison fails cleanly
    // instead of reading through a null pointer.
    std::string StateId() const { return context->CurrentState() ? context->CurrentState()->StateID() : ""; }

    GridObjectManager* manager = nullptr;
    GridObjectManagerContext* context = nullptr;
    std::vector<std::string> sounds;
};

// Follows one piece through tap, tap and drop, then a second through a drag. A frame is run after
// each report before the outcome is read, because the manager works on its reports during the
// frame.
TEST_F(GridObjectSelectionTest, TapTapLiftsThenPlacesAndADragPlacesOnRelease) {
    GridObject* piece = PlacedPiece("Piece", 7);
    ASSERT_EQ(StateId(), "IDLE");

    manager->OnGridObjectTouchBegan(piece);
    Frame();
    EXPECT_EQ(manager->SelectedGridObject(), piece);
    EXPECT_EQ(StateId(), "SELECTED");
    EXPECT_FALSE(piece->IsAttachedToGrid()) << "lifted off its tile";
    Frames(15);  // 0.25 s
    EXPECT_NEAR(piece->transform()->position().y, GridObjectManagerContext::DRAG_HEIGHT, 1e-3f);

    EndTouch(piece, true);
    Frame();
    EXPECT_EQ(manager->SelectedGridObject(), piece) << "the tap that picked it up keeps it up";

    // The same gesture as before, but on a piece that is already selected; this time the tap puts
    // it down.
    manager->OnGridObjectTouchBegan(piece);
    Frame();
    EndTouch(piece, true);
    Frame();
    EXPECT_EQ(manager->SelectedGridObject(), nullptr);
    EXPECT_EQ(StateId(), "IDLE");
    EXPECT_EQ(TileAt(7)->SnappingGridObject(), piece);
    // Attachment is immediate while the height is animated: one frame after the drop the tile
    // already has its piece, though the piece is still in the air. The 15 frames that follow let
    // it reach the ground.
    EXPECT_GT(piece->transform()->position().y, 0.1f) << "dropping from the lift height";
    Frames(15);
    EXPECT_NEAR(piece->transform()->position().y, 0.0f, 1e-3f);

    // A drag from an unselected piece: moved reports repeat each frame while it is held.
    GridObject* dragged = PlacedPiece("Dragged", 9);
    int moved = 0;
    // Counts the manager's outgoing reports, not the calls the test makes: one incoming move
    // followed by three frames gives 3.
    manager->OnGridObjectTouchMovedCallback().Add([&moved](GridObject*) { ++moved; });
    manager->OnGridObjectTouchBegan(dragged);
    Frame();
    manager->OnGridObjectTouchMoved(dragged);
    Frames(3);
    EXPECT_EQ(moved, 3);
    // Ending as a drag places the piece on its first release, where a tap would have left it
    // lifted.
    EndTouch(dragged, false);
    Frame();
    EXPECT_EQ(moved, 3) << "the end took it out of the moved list";
    EXPECT_EQ(TileAt(9)->SnappingGridObject(), dragged) << "placed without a second tap";
    // One grab and one placement for each of the two pieces; the tap that kept the first piece up
    // made no sound.
    EXPECT_EQ(sounds, (std::vector<std::string>{"PIECE_GRAB", "PIECE_IN_PLACE", "PIECE_GRAB", "PIECE_IN_PLACE"}));
}

// Registers behaviours out of priority order, then reads the sorted list and the calls made when a
// piece is released.
TEST_F(GridObjectSelectionTest, TheDeselectChainKeepsPriorityOrderAndTheTrashTakesAPiece) {
    std::vector<std::string> journal;
    RecordingBehaviour camera("Camera", eGridObjectTouchPriority::CAMERA, journal);
    RecordingBehaviour secondCamera("SecondCamera", eGridObjectTouchPriority::CAMERA, journal);
    RecordingBehaviour undo("Undo", eGridObjectTouchPriority::NONE, journal);
    RecordingBehaviour tray("Tray", eGridObjectTouchPriority::NONE, journal);
    RecordingBehaviour trash("Trash", eGridObjectTouchPriority::GARBAGE_ZONE_UI, journal, true);

    manager->RegisterToDeselectedBehaviour(&undo);
    manager->RegisterToDeselectedBehaviour(&camera);
    // Capture starts just before the registration that is expected to fail, so the error can only
    // come from there or later.
    Engine::ScopedLogCapture log;
    manager->RegisterToDeselectedBehaviour(&secondCamera);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "SecondCamera has the same priority as Camera"));
    manager->RegisterToDeselectedBehaviour(&tray);
    manager->RegisterToDeselectedBehaviour(&trash);
    // The garbage zone comes before the camera, and NONE comes last. Undo and Tray share NONE and
    // are both accepted, in order of registration, so the one-per-priority rule does not apply to
    // that value. The refused SecondCamera is absent.
    const std::vector<IGridObjectTouchBehaviour*> expected{&trash, &camera, &undo, &tray};
    EXPECT_EQ(context->DeselectedTouchBehaviours(), expected);

    GridObject* piece = PlacedPiece("Piece", 7);
    manager->OnGridObjectTouchBegan(piece);
    Frame();
    EndTouch(piece, false);
    Frame();
    // Taking the piece does not stop the chain: the later behaviours are still called, but are
    // told that Trash intercepted. The post calls start once all four have been asked, in the same
    // order.
    EXPECT_EQ(journal, (std::vector<std::string>{"Trash", "Camera after Trash", "Undo after Trash", "Tray after Trash",
                                                 "Trash post", "Camera post", "Undo post", "Tray post"}));
    EXPECT_FALSE(piece->IsAttachedToGrid()) << "the trash took it: not placed";
    // No PIECE_IN_PLACE follows the grab, since the piece was not put back on the grid.
    EXPECT_EQ(sounds, (std::vector<std::string>{"PIECE_GRAB"}));
}

// The ended reports form a queue. While the piece at its front is marked as queued, the report
// behind it waits too, although that piece has no such mark.
TEST_F(GridObjectSelectionTest, AQueuedTouchEndHoldsBackTheReportsAfterIt) {
    GridObject* loading = PlacedPiece("Loading", 3);
    GridObject* other = PlacedPiece("Other", 5);
    int ended = 0;
    manager->OnGridObjectTouchEndedCallback().Add([&ended](GridObject*) { ++ended; });
    loading->TouchHandler()->SetIsTouchEndQueued(true);
    manager->OnGridObjectTouchEnded(loading);
    manager->OnGridObjectTouchEnded(other);
    Frames(2);
    EXPECT_EQ(ended, 0);
    // Both reports are still stored after two frames: held back, not dropped.
    EXPECT_EQ(context->TouchEndedGridObjects().size(), 2u);
    loading->TouchHandler()->SetIsTouchEndQueued(false);
    // One frame is enough to deliver both once the mark is gone.
    Frame();
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(context->TouchEndedGridObjects().empty());
}

// Switches touches off and on again, then selects and deselects by force.
TEST_F(GridObjectSelectionTest, DisabledTouchesChangeNothing) {
    GridObject* piece = PlacedPiece("Piece", 7);
    manager->SetDisableTouches(true);
    manager->OnGridObjectTouchBegan(piece);
    Frame();
    EXPECT_EQ(manager->SelectedGridObject(), nullptr);
    EXPECT_EQ(StateId(), "IDLE");
    manager->SetDisableTouches(false);
    // The forced calls change the state at once; no frame is run between them and the checks.
    manager->ForceSelectedGridObject(piece);
    EXPECT_EQ(StateId(), "SELECTED");
    manager->ForceDeselectGridObject();
    EXPECT_EQ(StateId(), "IDLE");
    EXPECT_EQ(TileAt(7)->SnappingGridObject(), piece);
}

}  // namespace

// Picks up two pieces in turn, one turned beforehand and one turned while held, and compares their
// angles after a drag.
TEST_F(GridObjectSelectionTest, AHeldPieceGetsAutomaticRotationUnlessTurnedByHand) {
    GridObject* piece = PlacedPiece("Piece", 7);
    // The second argument is false here and true for the turn by hand further down; that flag
    // separates the two cases.
    piece->Rotate(90.0f, false);  // before it is picked up
    manager->OnGridObjectTouchBegan(piece);
    Frame();
    ASSERT_NE(dynamic_cast<GridObjectDeletionHintHandler*>(context->GetGridObjectDeletionHintHandler()), nullptr)
        << "the builder's deletion hint";
    // This pointer is used again after the piece has been put down and another picked up, which
    // relies on the context keeping the same state object.
    auto* selected = dynamic_cast<GridObjectManagerSelectedState*>(context->CurrentState());
    ASSERT_NE(selected, nullptr);
    auto* rotation = dynamic_cast<AutomaticRotationHandler*>(selected->GetAutomaticRotationHandler());
    ASSERT_NE(rotation, nullptr);
    // The cast has to fail: it shows that the handler is not of the puzzle type, which a check for
    // the base type alone would let through.
    EXPECT_EQ(dynamic_cast<PuzzleAutomaticRotationHandler*>(rotation), nullptr) << "the builder's own rules";
    EXPECT_NEAR(rotation->CurrentGridObjectInitialRotation.y, 90.0f, 1e-3f);

    // Held and dragged: a piece without road has nothing to turn towards.
    manager->OnGridObjectTouchMoved(piece);
    Frames(3);
    EXPECT_NEAR(piece->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EndTouch(piece, false);
    // Two frames let the release be worked off before the next piece is touched.
    Frame();
    Frame();

    // Turned by hand while held: no automatic rotation on the drag.
    GridObject* turned = PlacedPiece("Turned", 9);
    manager->OnGridObjectTouchBegan(turned);
    Frame();
    EndTouch(turned, true);  // the tap that picked it up keeps it up
    Frame();
    ASSERT_EQ(manager->SelectedGridObject(), turned);
    EXPECT_EQ(selected->GetAutomaticRotationHandler(), rotation) << "made once";
    turned->Rotate(90.0f, true);
    // A drag is what would set off automatic rotation, so the angle is checked after a move and
    // not straight after the turn.
    manager->OnGridObjectTouchMoved(turned);
    Frames(2);
    EXPECT_NEAR(turned->transform()->localEulerAngles().y, 90.0f, 1e-3f) << "the hand's turn stays";
}
