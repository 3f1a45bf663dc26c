// The puzzle editor's modes and its save over a built-in map opened on a
// grid of its own: a fresh map's pieces start missing unless unique or not
// road; taps switch a piece between missing and locked and lock and unlock
// tiles; the tray limits follow the missing pieces; one tutorial piece and
// one car-spawn piece at most, the demonstration anchor taken from the race
// path; and the saved map carries what the solver's one-shot command writes.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/Tile.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/puzzles/PuzzleSolverScene.h"
#include "tests/game/puzzles/PuzzleSceneTest.h"
#include "tools/level_editor/LevelEditorTypes.h"
#include "tools/level_editor/PuzzleEditorSaveHandler.h"
#include "tools/level_editor/PuzzleSelectionMode.h"
#include "tools/level_editor/TutorialSelectionMode.h"

namespace PuzzleToolTesting {

using namespace PuzzleTesting;
using Tamsel::Racing::LevelEditor::PuzzleEditorSaveHandler;
using Tamsel::Racing::LevelEditor::PuzzlePieces;
using Tamsel::Racing::LevelEditor::PuzzleSelectionMode;
using Tamsel::Racing::LevelEditor::TutorialSelectionMode;

// Opens built-in maps in a solver scene and runs the editor's modes on the grid that scene
// creates; the helpers sort its pieces by the marks in their puzzle data.
class PuzzleToolTest : public PuzzleSceneTest {
protected:
    void SetUp() override {
        PuzzleSceneTest::SetUp();
        Tamsel::Racing::LevelEditor::RegisterLevelEditorTypes();
        // The scene gets a callback to the fixture's Frame, so it can run engine frames itself
        // while it works.
        scene = std::make_unique<PuzzleSolverScene>([this] { Frame(); });
    }
    void TearDown() override {
        // The scene goes before the base teardown, so it is destroyed while the engine fixture is
        // still in place.
        scene.reset();
        PuzzleSceneTest::TearDown();
    }
    void Open(const std::string& name) { ASSERT_TRUE(scene->Open(PuzzleSolverScene::LoadBuiltInPuzzle(name))); }
    std::vector<GridObject*> Pieces() const {
        std::vector<GridObject*> pieces;
        for (const auto& ref : scene->GridObjects()->SnappingGridObjects()) pieces.push_back(ref.get());
        return pieces;
    }
    std::vector<GridObject*> Where(bool (*test)(GridObject*)) const {
        std::vector<GridObject*> found;
        for (GridObject* piece : Pieces())
            if (test(piece)) found.push_back(piece);
        return found;
    }
    // A piece without puzzle data counts as not missing.
    static bool Missing(GridObject* piece) {
        const auto* data = PuzzlePieces::DataOf(piece);
        return data != nullptr && data->IsPlayerMissingTrack;
    }
    static bool Unique(GridObject* piece) { return PuzzlePieces::IsUnique(piece); }
    // Modes are made after a map is open, so Initialize sees its pieces and tiles.
    template <typename Mode>
    Mode* MakeMode() {
        auto* mode = Engine::GameObject::Create("Mode")->AddComponent<Mode>();
        mode->Initialize();
        return mode;
    }
    // Returns the first tile with no piece and no lock, or null. Locking the tile it returned
    // makes the next call give a different one.
    Tile* EmptyTile() const {
        for (const auto& tile : scene->Handler()->GetGrid()->Tiles())
            if (tile && tile->SnappingGridObject() == nullptr && !tile->IsLocked()) return tile.get();
        return nullptr;
    }
    std::unique_ptr<PuzzleSolverScene> scene;
};

TEST_F(PuzzleToolTest, OnAFreshMapRoadStartsMissingAndUniqueOrDecorativePiecesLocked) {
    Open("CHAPTER01_01");
    // Clearing both marks makes the map look freshly built. All pieces are cleared before the
    // first is registered.
    for (GridObject* piece : Pieces())
        if (auto* data = PuzzlePieces::DataOf(piece)) data->IsLocked = data->IsPlayerMissingTrack = false;
    for (GridObject* piece : Pieces()) PuzzlePieces::Register(piece);
    // Without a unique piece on the map, the rule that locks them would go untested.
    ASSERT_FALSE(Where(&Unique).empty());
    for (GridObject* piece : Pieces()) {
        SCOPED_TRACE(piece->ItemID());
        const auto* data = PuzzlePieces::DataOf(piece);
        ASSERT_NE(data, nullptr);
        // The two marks are opposites after registering: unique pieces and pieces that are not
        // road are locked, and the rest are missing.
        const bool locked = Unique(piece) || !PuzzlePieces::IsTrackPiece(piece);
        EXPECT_EQ(data->IsLocked, locked);
        EXPECT_EQ(data->IsPlayerMissingTrack, !locked);
    }
    // A piece the map already marks keeps its mark.
    GridObject* first = Where(&Missing).front();
    // The mark is turned round to the opposite of what Register would choose, so registering again
    // shows that an existing mark is kept.
    PuzzlePieces::DataOf(first)->IsPlayerMissingTrack = false;
    PuzzlePieces::DataOf(first)->IsLocked = true;
    PuzzlePieces::Register(first);
    EXPECT_TRUE(PuzzlePieces::DataOf(first)->IsLocked);
}

TEST_F(PuzzleToolTest, TapsSwitchPiecesAndTilesButNeverAUniquePiece) {
    Open("CHAPTER01_01");
    auto* mode = MakeMode<PuzzleSelectionMode>();
    GridObject* missing = Where(&Missing).front();
    // The tap goes to the tile, but a piece stands on it, so the piece switches from missing to
    // locked.
    mode->SelectTile(missing->AssociatedTiles().front().get());
    EXPECT_TRUE(PuzzlePieces::DataOf(missing)->IsLocked);
    EXPECT_FALSE(Missing(missing));
    EXPECT_TRUE(mode->LockedTiles().empty()) << "a tap on a piece does not lock its tile";
    mode->OnGridObjectTapped(missing);
    EXPECT_TRUE(Missing(missing)) << "tapped twice: missing again";
    EXPECT_FALSE(PuzzlePieces::DataOf(missing)->IsLocked);

    GridObject* unique = Where(&Unique).front();
    // The state is noted first because a unique piece must come through the tap unchanged,
    // whatever the map gave it.
    const bool wasLocked = PuzzlePieces::DataOf(unique)->IsLocked;
    mode->OnGridObjectTapped(unique);
    EXPECT_EQ(PuzzlePieces::DataOf(unique)->IsLocked, wasLocked);
    EXPECT_FALSE(Missing(unique));

    Tile* a = EmptyTile();
    ASSERT_NE(a, nullptr);
    // This tile is locked before the second is looked up; otherwise the search would return the
    // same tile twice.
    mode->SelectTile(a);
    Tile* b = EmptyTile();
    mode->SelectTile(b);
    EXPECT_TRUE(a->IsLocked() && b->IsLocked());
    // Tile a was locked while the mode was off, so this also shows that the mode can release locks
    // made earlier.
    mode->EnableMode();
    mode->SelectTile(a);
    EXPECT_FALSE(a->IsLocked()) << "a locked tile tapped while the mode is on unlocks";
    // Turning the mode off empties its list but does not unlock the tiles: b is still locked and
    // returns to the list on the next EnableMode.
    mode->DisableMode();
    EXPECT_TRUE(mode->LockedTiles().empty());
    mode->EnableMode();
    const auto listed = [mode](const Tile* tile) {
        return std::any_of(mode->LockedTiles().begin(), mode->LockedTiles().end(),
                           [tile](const auto& ref) { return ref.get() == tile; });
    };
    EXPECT_TRUE(listed(b));
    EXPECT_FALSE(listed(a)) << "only the tiles still locked are coloured again";
    // The list must match the grid tile for tile, including tiles that the map itself had locked.
    for (const auto& tile : scene->Handler()->GetGrid()->Tiles()) EXPECT_EQ(listed(tile.get()), tile->IsLocked());
    mode->DisableMode();
    mode->CleanUp();
}

TEST_F(PuzzleToolTest, TrayLimitsCountTheMissingPiecesOnlyAndDropOldEntries) {
    Open("CHAPTER01_01");
    auto* mode = MakeMode<PuzzleSelectionMode>();
    GridObjectManager* objects = scene->GridObjects();
    const std::string lockedItem = Where(&Unique).front()->ItemID();
    // Plants an old limit on an item that has no missing pieces, to see that saving drops it
    // rather than merging with it.
    objects->SetItemMaxInstancesOverride(lockedItem, 3);
    mode->SaveTrayLimits();
    std::map<std::string, int> expected;
    for (GridObject* piece : Where(&Missing)) ++expected[piece->ItemID()];
    // A limit is the missing pieces of an item plus the first number the tray holds for it: two
    // missing pieces and a first number of 1 give 3.
    for (auto& [item, count] : expected) count += objects->TrayItemInstances().at(item).first;
    ASSERT_FALSE(expected.empty());
    // Copied into an ordered map so that it can be compared with expected as a whole; an extra or
    // absent item fails too.
    const std::map<std::string, int> limits(objects->TrayItemLimitsOverride().begin(),
                                            objects->TrayItemLimitsOverride().end());
    EXPECT_EQ(limits, expected);
    EXPECT_EQ(limits.count(lockedItem), 0u) << "an item without missing pieces has no limit";
    mode->CleanUp();
}

TEST_F(PuzzleToolTest, OneTutorialPieceAndOneCarSpawnWithTheAnchorFromTheRacePath) {
    Open("CHAPTER00_01");
    auto* mode = MakeMode<TutorialSelectionMode>();
    // The anchor is worked out from the race path, so the map must have a valid one before
    // anything else is tested.
    ASSERT_TRUE(scene->Race()->IsRaceValid());
    const auto& path = scene->Race()->ValidRacePath()->TracksInPath();
    ASSERT_GE(path.size(), 4u);
    GridObject* tutorial = mode->TutorialPiece();
    ASSERT_NE(tutorial, nullptr) << "the tutorial map has its piece";

    std::vector<GridObject*> ordinary;  // path pieces that may become the tutorial or the car-spawn piece
    for (const auto& piece : path) {
        GridObject* owner = piece->OwnerGridObject();
        // A grid object can own several path pieces, so the search keeps it from being listed
        // twice. The current tutorial and car-spawn pieces are left out because tapping them would
        // clear or be refused.
        if (owner != tutorial && owner != mode->CarSpawnPiece() && !Unique(owner) &&
            std::find(ordinary.begin(), ordinary.end(), owner) == ordinary.end())
            ordinary.push_back(owner);
    }
    // Two are needed so that the front and back entries used below are different pieces.
    ASSERT_GE(ordinary.size(), 2u);
    GridObject* other = ordinary.front();
    // Marking another piece takes both the mark and the voice-over entry from the old one.
    mode->ToggleTutorialPiece(other);
    EXPECT_EQ(mode->TutorialPiece(), other);
    EXPECT_FALSE(PuzzlePieces::DataOf(tutorial)->IsTutorialPiece) << "only one piece is ever marked";
    EXPECT_FALSE(PuzzlePieces::DataOf(tutorial)->TutorialVO.has_value());
    EXPECT_TRUE(PuzzlePieces::DataOf(other)->TutorialVO.has_value());
    mode->ToggleTutorialPiece(other);
    EXPECT_EQ(mode->TutorialPiece(), nullptr) << "a second tap clears it";
    EXPECT_FALSE(PuzzlePieces::DataOf(other)->TutorialVO.has_value());

    // Gives the mark back to the map's own piece, which the car-spawn steps rely on.
    mode->ToggleTutorialPiece(tutorial);
    // From here on a tap picks the car-spawn piece instead of the tutorial piece.
    mode->SetCarDemoPlacementTrack(true);
    GridObject* spawn = mode->CarSpawnPiece();
    mode->OnGridObjectTapped(tutorial);
    EXPECT_EQ(mode->CarSpawnPiece(), spawn) << "the tutorial piece cannot be the car-spawn piece";
    // Kept to compare with the anchor after the spawn piece changes.
    const Vector3 fromSpawn = PuzzlePieces::DataOf(tutorial)->TutorialPieceCarDemoAnchorPosition;
    EXPECT_NE(fromSpawn, Vector3::zero) << "the anchor lies on the car-spawn piece's lane";

    GridObject* newSpawn = ordinary.back();
    // Noted before the tap, since the anchor belongs to the tutorial piece and the new spawn
    // piece's own value must stay as it was.
    const Vector3 spawnOwn = PuzzlePieces::DataOf(newSpawn)->TutorialPieceCarDemoAnchorPosition;
    mode->OnGridObjectTapped(newSpawn);
    EXPECT_EQ(mode->CarSpawnPiece(), newSpawn);
    // The map may come without a car-spawn piece, in which case there is no old mark to check.
    if (spawn != nullptr) {
        EXPECT_FALSE(PuzzlePieces::DataOf(spawn)->IsTutorialCarSpawnPiece);
    }
    EXPECT_NE(PuzzlePieces::DataOf(tutorial)->TutorialPieceCarDemoAnchorPosition, fromSpawn) << "a new spawn moves it";
    EXPECT_EQ(PuzzlePieces::DataOf(newSpawn)->TutorialPieceCarDemoAnchorPosition, spawnOwn)
        << "the car-spawn piece stores no anchor of its own";
    mode->CleanUp();
}

TEST_F(PuzzleToolTest, TheSavedMapHoldsWhatTheSolverCommandWritesAndReopensTheSame) {
    Open("CHAPTER01_01");
    // Loaded apart from the open scene, so saving cannot alter the table it is compared with.
    const Tamsel::Json::JsonObjectPtr original = PuzzleSolverScene::LoadBuiltInPuzzle("CHAPTER01_01");
    std::map<std::string, int> missingBefore;
    // Counted by item ID because reopening the map builds new pieces, and pointers from before
    // could not be matched.
    for (GridObject* piece : Where(&Missing)) ++missingBefore[piece->ItemID()];

    // Takes no arguments: the table is built from the map that is open at this moment.
    const Tamsel::Json::JsonObjectPtr saved = PuzzleEditorSaveHandler::BuildPuzzleTable();
    ASSERT_NE(saved, nullptr);
    const auto* solved = saved->Find(Grids::GridSaveLoadHandler::SOLVED_PUZZLE_KEY);
    const auto* stored = original->Find(Grids::GridSaveLoadHandler::SOLVED_PUZZLE_KEY);
    // Both entries must exist before their strings are read on the next line.
    ASSERT_TRUE(solved != nullptr && stored != nullptr);
    EXPECT_EQ(*solved->TryString(), *stored->TryString());
    EXPECT_NE(saved->Find(Grids::GridSaveLoadHandler::TRAY_ITEMS_LIMITS_KEY), nullptr);
    EXPECT_NE(saved->Find(Grids::GridSaveLoadHandler::GRID_BOUNDS_KEY), nullptr);

    // Opening the saved table itself tests that what was written can be read back, not merely that
    // the keys are present.
    ASSERT_TRUE(scene->Open(saved));
    std::map<std::string, int> missingAfter;
    for (GridObject* piece : Where(&Missing)) ++missingAfter[piece->ItemID()];
    EXPECT_EQ(missingAfter, missingBefore);
}

}  // namespace PuzzleToolTesting
