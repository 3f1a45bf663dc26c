// The builder's undo history on a small grid: the bounded stacks and what
// they clean, paint strokes, moves with the pieces they replace, deletions,
// and the manager's undo with nothing to undo.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/GridObjectGameEvents.h"
#include "game/framework/events/GridPainterEvents.h"
#include "game/grid/FixedSizedStack.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/GridObjectManagerContext.h"
#include "game/grid/GridObjectPlacement.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/UndoRedoActionListeners.h"
#include "game/grid/UndoRedoManager.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace GridTesting;
using namespace Tamsel::Racing::BuilderMode::UndoRedo;
using Tamsel::Racing::Grids::GridObjectPlacement;
using Tamsel::Racing::Utilities::GameEventDispatcher;
using PaintingState = GridPainterEvent::ePaintingState;

/// Notes "<name>.do", "<name>.undo" and "<name>.clean" in a shared journal.
class JournalCommand final : public ICommand {
public:
    // The journal is borrowed and must outlive the command, which may still write to it when a
    // stack cleans it. Tests therefore declare the journal before the stack.
    JournalCommand(std::string name, std::vector<std::string>* journal) : m_Name(std::move(name)), m_Journal(journal) {}
    void DoAction() override { m_Journal->push_back(m_Name + ".do"); }
    void UndoAction() override { m_Journal->push_back(m_Name + ".undo"); }
    void CleanAction() override { m_Journal->push_back(m_Name + ".clean"); }

private:
    std::string m_Name;
    std::vector<std::string>* m_Journal;
};

TEST(FixedSizedStackTest, PushDropsTheBottomAndALowerLimitTrimsTheTop) {
    FixedSizedStack<int> stack(3);
    EXPECT_EQ(stack.Pop(), 0) << "empty: the default";
    // Push returns what fell off the bottom, or the default value when there was room, so filling
    // the three places gives 0 each time.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(stack.Push(i), 0);
    // Pushing 4 on the full 1, 2, 3 drops 1 and leaves 2, 3, 4. Iteration runs from the oldest to
    // the newest.
    EXPECT_EQ(stack.Push(4), 1) << "the oldest drops off";
    EXPECT_EQ(std::vector<int>(stack.begin(), stack.end()), (std::vector<int>{2, 3, 4}));
    // Lowering the limit cuts at the other end from Push: the newest, 4, goes and the older 2 and
    // 3 stay.
    stack.SetLimit(2);
    EXPECT_EQ(std::vector<int>(stack.begin(), stack.end()), (std::vector<int>{2, 3})) << "trimmed from the top";
    EXPECT_EQ(stack.Peek(), 3);
    std::vector<int> copied;
    // The target is empty and the offset is 1, so the vector grows to three and the place before
    // the offset holds the default 0.
    stack.CopyTo(copied, 1);
    EXPECT_EQ(copied, (std::vector<int>{0, 2, 3}));
}

TEST(UndoRedoStackTest, KeepsFiveAndCleansEveryCommandThatLeavesForGood) {
    std::vector<std::string> journal;
    UndoRedoStack stack(UndoRedoManager::MAX_UNDO_STACK_SIZE);
    stack.Undo();  // nothing to undo
    // AddAction records a command without running it, so the journal shows no "do". The sixth
    // command pushes c1 off the bottom, and c1 is cleaned because nothing can undo it any more.
    for (int i = 1; i <= 6; ++i) stack.AddAction(std::make_shared<JournalCommand>("c" + std::to_string(i), &journal));
    EXPECT_EQ(stack.UndoCount(), 5);
    EXPECT_EQ(journal, (std::vector<std::string>{"c1.clean"}));

    journal.clear();
    // Two undos leave c2 to c4 to undo, with c6 and then c5 on the redo stack. Redo takes the last
    // one undone, c5, back, which gives four undos and leaves c6 as the one redo.
    stack.Undo();
    stack.Undo();
    stack.Redo();
    EXPECT_EQ(journal, (std::vector<std::string>{"c6.undo", "c5.undo", "c5.do"}));
    EXPECT_EQ(stack.UndoCount(), 4);
    EXPECT_EQ(stack.RedoCount(), 1);

    journal.clear();
    // The undo stack holds c2 to c5, so c7 makes exactly five and nothing drops off its bottom.
    // The one clean in the journal therefore comes from the redo stack.
    stack.AddAction(std::make_shared<JournalCommand>("c7", &journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"c6.clean"})) << "a new command empties the redo stack";
    EXPECT_EQ(stack.RedoCount(), 0);

    journal.clear();
    stack.CleanUp();
    // The clean-up runs from the oldest command to the newest.
    EXPECT_EQ(journal, (std::vector<std::string>{"c2.clean", "c3.clean", "c4.clean", "c5.clean", "c7.clean"}));
    EXPECT_EQ(stack.UndoCount(), 0);
}

// A grid of 5 by 5 tiles with an object manager and a registered undo manager. The two counters
// hear the manager's callbacks, so tests can tell an announced update from a mere change of the
// stacks.
class UndoRedoTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        MakeGrid(5, 5);
        objects = MakeObjectManager(true);
        undo = std::make_shared<UndoRedoManager>();
        RacingServices::Set(undo);
        undo->Initialize();
        undo->OnUndoRedoUpdate().Add([this] { ++updates; });
        undo->OnUndoButtonCallToAction().Add([this] { ++callsToAction; });
    }
    void TearDown() override {
        // The history goes before the grid: its commands refer to pieces and tiles that the base
        // class then tears down.
        undo->CleanUp();
        RacingServices::Remove<UndoRedoManager>();
        undo.reset();
        GridTest::TearDown();
    }

    // Makes a piece of one tile, ready for touches. Without a tile it stays off the grid, like a
    // piece that was never placed, and that difference decides what undo does with it.
    GridObject* Piece(const std::string& name, Tile* tile = nullptr) {
        GridObject* piece = MakePiece(name, 1, 1);
        piece->SetTouchHandler(piece->gameObject()->AddComponent<Grids::GridObjectTouchHandler>());
        piece->Initialize(nullptr, true);
        if (tile != nullptr) piece->AttachToTile(tile, false);
        return piece;
    }
    // Relies on the move listener being second in the list. The static_cast checks nothing, so a
    // change in the order of the listeners has to be followed here.
    MoveActionListener& MoveListener() const {
        return static_cast<MoveActionListener&>(*undo->ActionListener()->ActionListeners()[1]);
    }
    /// Lets the piece go over the tile the way the selection machine does.
    void Move(GridObject* piece, int tileIndex) {
        // The listener is called on both sides of the placement: first while the target tile still
        // holds its old piece, then once the piece has landed and replaced it. The command appears
        // after the second call, and the order must stay as it is.
        piece->DetachFromGrid();
        piece->transform()->setPosition(TileCentre(tileIndex));
        MoveListener().OnGridObjectDeselected(piece, nullptr);
        GridObjectPlacement::HandleGridObjectPlacement(piece);
        MoveListener().OnPostProcessGridObjectDeselected(piece);
    }
    static void Paint(Tile* tile, eTerrainType terrain) {
        // Read before the change, since the event has to carry the terrain that undo will restore.
        // A tile that already has the wanted terrain sends no event and so joins no stroke.
        const eTerrainType previous = tile->TerrainType();
        if (tile->SetTerrainType(terrain)) TilePaintedEvent::Dispatch(tile->TileIndex(), previous, terrain);
    }

    GridObjectManager* objects = nullptr;
    std::shared_ptr<UndoRedoManager> undo;
    int updates = 0;
    int callsToAction = 0;
};

TEST_F(UndoRedoTest, UndoWithNothingToUndoStillAnnouncesItself) {
    int undoEvents = 0;
    GameEventDispatcher::AddEventHandler<UndoGameEvent>([&](UndoGameEvent&) { ++undoEvents; });
    // The stack is empty, yet the event and the update callback still fire. A listener can't take
    // either as proof that something was undone.
    undo->Undo();
    EXPECT_EQ(undoEvents, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(undo->HasUndos());
    undo->Redo();
    EXPECT_EQ(undoEvents, 1) << "redo dispatches no undo event";
    // The handler refers to a local of this test while the dispatcher is global, so it must be
    // gone before the test returns.
    GameEventDispatcher::ClearAllHandlers();
}

TEST_F(UndoRedoTest, APaintStrokeIsOneCommandThatRestoresItsTiles) {
    GridPainterEvent::Dispatch(PaintingState::PAINTING_STOPPED);
    EXPECT_EQ(undo->UndoCount(), 0) << "a stroke that changed nothing adds no command";

    // Both tiles belong to one stroke, because the painter's stop event is what closes a command.
    // The later paint of tile 3 comes after that stop and makes a second command.
    Paint(TileAt(3), eTerrainType::GRASS);
    Paint(TileAt(1), eTerrainType::LAVA);
    GridPainterEvent::Dispatch(PaintingState::PAINTING_STOPPED);
    Paint(TileAt(3), eTerrainType::LAVA);
    GridPainterEvent::Dispatch(PaintingState::PAINTING_STOPPED);
    EXPECT_EQ(undo->UndoCount(), 2);
    EXPECT_EQ(updates, 2);

    // Each stroke remembers the terrain it found itself. Tile 3 went from ASPHALT to GRASS to
    // LAVA, so the first undo gives GRASS and the second ASPHALT.
    undo->Undo();
    EXPECT_EQ(TileAt(3)->TerrainType(), eTerrainType::GRASS);
    undo->Undo();
    EXPECT_EQ(TileAt(3)->TerrainType(), eTerrainType::ASPHALT);
    EXPECT_EQ(TileAt(1)->TerrainType(), eTerrainType::ASPHALT);
    EXPECT_EQ(undo->RedoCount(), 2) << "undoing records no new stroke";

    // Replays the first stroke, which is the one that painted tile 1, and leaves one redo for the
    // selection below to clear.
    undo->Redo();
    EXPECT_EQ(TileAt(1)->TerrainType(), eTerrainType::LAVA);
    objects->FireOnGridObjectSelectedCallback(nullptr);
    EXPECT_EQ(undo->RedoCount(), 0) << "picking up a piece empties the redo stack";
}

TEST_F(UndoRedoTest, MovesRecordReplacedPiecesAndReturningAPieceRecordsNothing) {
    GridObject* car = Piece("Car", TileAt(1));
    // The Ref reads as null once the piece is destroyed. The test asks about it after that point,
    // when a raw pointer would dangle.
    const Engine::Ref<GridObject> old(Piece("Old", TileAt(7)));
    Piece("Spare", TileAt(8));

    Move(car, 1);
    EXPECT_EQ(undo->UndoCount(), 0) << "back on the same tile with the same rotation";

    Move(car, 7);  // replaces Old, parked for the undo
    ASSERT_EQ(undo->UndoCount(), 1);
    EXPECT_FALSE(old->gameObject()->activeInHierarchy());
    // One undo has to reverse both halves of the move: the car goes back to tile 1 and the parked
    // piece returns to the tile the car leaves.
    undo->Undo();
    EXPECT_EQ(TileAt(1)->SnappingGridObject(), car);
    EXPECT_EQ(TileAt(7)->SnappingGridObject(), old.get()) << "the replaced piece is back";
    EXPECT_EQ(callsToAction, 0) << "one replaced piece is below the threshold";

    // The first move drops off after five more; the piece it replaced is destroyed for good.
    Move(car, 7);
    // Counting the move to tile 7 this makes six commands for a limit of five, so that first one
    // is cleaned. Its parked piece can't come back any more and is destroyed. The tiles used here
    // are free, so these moves replace nothing themselves.
    for (int tile : {2, 3, 4, 5, 2}) Move(car, tile);
    EXPECT_EQ(undo->UndoCount(), 5);
    // Destruction takes effect with the frame, so the reference is read after one has run.
    Frame();
    EXPECT_EQ(old.get(), nullptr);
}

TEST_F(UndoRedoTest, UndoingAFirstPlacementDestroysThePieceAndBringsBackWhatItReplaced) {
    Piece("A", TileAt(12));
    // Built by hand because the helper makes pieces of a single tile. It never gets a tile before
    // the move, so the move counts as its first placement.
    GridObject* wide = MakePiece("Wide", 2, 1);
    wide->SetTouchHandler(wide->gameObject()->AddComponent<Grids::GridObjectTouchHandler>());
    wide->Initialize(nullptr, true);
    Piece("B", TileAt(11));
    const Engine::Ref<GridObject> placed(wide);

    // One command holds the wide piece and both pieces it pushed out. Two replaced pieces reach
    // the threshold of the call to action, which the single one in the test above did not.
    Move(wide, 12);  // covers 11 and 12
    ASSERT_EQ(undo->UndoCount(), 1);
    EXPECT_EQ(callsToAction, 1) << "two replaced pieces";
    // The piece had no tile to return to, so undo destroys it instead of moving it back, and then
    // restores A and B on the tiles it had covered.
    undo->Undo();
    Frame();
    EXPECT_EQ(placed.get(), nullptr);
    ASSERT_NE(TileAt(12)->SnappingGridObject(), nullptr);
    EXPECT_EQ(TileAt(12)->SnappingGridObject()->gameObject()->name(), "A");
    ASSERT_NE(TileAt(11)->SnappingGridObject(), nullptr);
    EXPECT_EQ(TileAt(11)->SnappingGridObject()->gameObject()->name(), "B");
}

TEST_F(UndoRedoTest, ADeletedPieceComesBackAndANeverPlacedOneRecordsNothing) {
    GridObject* piece = Piece("Piece", TileAt(9));
    piece->SetLockTouches(true);  // the player's deletions lock the piece first
    GridObjectPlacement::TryDestroyGridObject(piece, false);
    ASSERT_EQ(undo->UndoCount(), 1);
    undo->Undo();
    EXPECT_TRUE(piece->gameObject()->activeInHierarchy());
    EXPECT_EQ(TileAt(9)->SnappingGridObject(), piece);

    GridObject* fromTray = Piece("FromTray");
    fromTray->SetLockTouches(true);
    GridObjectPlacement::TryDestroyGridObject(fromTray, false);
    EXPECT_EQ(undo->UndoCount(), 0);
    // The one redo is the deletion undone above. It also shows that nothing was recorded, as a new
    // command would have emptied the redo stack.
    EXPECT_EQ(undo->RedoCount(), 1);
}

TEST_F(UndoRedoTest, UndoWhileAPieceThrownOffTheGridIsGoingBringsItBackAndKeepsTheMoveBefore) {
    // A piece let go off the grid is queued, then shrinks before it is parked:
    // an undo pressed at either moment undoes that deletion, not the move before it.
    for (const bool shrinking : {false, true}) {
        SCOPED_TRACE(shrinking ? "while it shrinks" : "queued for its shrink");
        GridObject* piece = Piece("Piece", TileAt(3));
        // The command that must survive: the undo further down has to reverse the deletion and
        // leave this move from tile 3 to 9 alone.
        Move(piece, 9);
        ASSERT_EQ(undo->UndoCount(), 1);

        // This call just queues the piece. The manager's late update starts the shrink, so leaving
        // that out keeps the first pass at the queued stage.
        objects->RegisterGridObjectToBeDestroyed(piece);  // as a drop off the grid does
        if (shrinking) {
            objects->LateUpdateManager(0.0f);
            Frame();
            ASSERT_TRUE(objects->IsBeingDestroyed(piece));
        }
        undo->Undo();
        EXPECT_TRUE(piece->gameObject()->activeInHierarchy());
        EXPECT_EQ(TileAt(9)->SnappingGridObject(), piece) << "back where it was thrown from";
        // In the second pass the shrink had already begun, so undo has to put the full scale back
        // as well as the tile.
        EXPECT_EQ(piece->transform()->localScale(), Engine::Vector3::one);
        EXPECT_EQ(undo->UndoCount(), 1) << "the move before is still there to undo";
        EXPECT_EQ(undo->RedoCount(), 1);

        // Gives a leftover queue entry or a running shrink the time to finish. If undo had failed
        // to cancel either, the piece would vanish from tile 9 here or a new command would appear.
        objects->LateUpdateManager(0.0f);
        Frames(40);
        EXPECT_EQ(TileAt(9)->SnappingGridObject(), piece) << "nothing is left to finish the deletion later";
        EXPECT_EQ(undo->UndoCount(), 1);
        undo->Undo();
        EXPECT_EQ(TileAt(3)->SnappingGridObject(), piece);
        // Frees tile 3 for the next pass. Cleaning and initializing the manager then empties both
        // stacks, without which the count of one after the move would not hold again.
        GridObjectPlacement::TryDestroyGridObject(piece, true);
        undo->CleanUp();
        undo->Initialize();
    }
}

TEST_F(UndoRedoTest, TheSelectionMachineRecordsADropAndNothingForAPieceLiftedAndPutBack) {
    GridObject* piece = Piece("Piece", TileAt(3));
    GridObjectManagerContext* selection = objects->Context();
    ASSERT_NE(selection, nullptr);

    // The piece keeps its tile and rotation between the two calls, so the real selection path must
    // reach the same result as the helper: no command.
    selection->SetGridObjectSelected(piece);
    selection->SetGridObjectDeselected(piece, true, true, false);
    EXPECT_EQ(undo->UndoCount(), 0) << "lifted and returned to its tile";

    selection->SetGridObjectSelected(piece);
    // Stands in for the drag. The deselect call below then does the placing and the recording,
    // which the other tests drive by hand.
    piece->DetachFromGrid();
    piece->transform()->setPosition(TileCentre(9));
    selection->SetGridObjectDeselected(piece, true, true, false);
    ASSERT_EQ(undo->UndoCount(), 1) << "the drop went through the deselect listeners";
    undo->Undo();
    EXPECT_EQ(TileAt(3)->SnappingGridObject(), piece);
}

}  // namespace
