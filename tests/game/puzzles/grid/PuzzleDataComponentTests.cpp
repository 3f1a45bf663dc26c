// The puzzle data of a piece: its track-file record (flags, vectors, the
// optional tutorial voice-overs, the tutorial camera in a cropped map) and
// what it does to its piece in the puzzle scene and in a race opened from a
// puzzle.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/FileUtil.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/json/TamselJson.h"
#include "game/builder/BuilderModeContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/GridObjectTouchHandler.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "game/grid/files/GridDataManager.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/racing/RacingModeContext.h"
#include "tests/game/grid/GridTestScene.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace GridTesting;
using Tamsel::Json::JsonObjectPtr;
using Tamsel::Json::MakeObject;
using Tamsel::Racing::Grids::Component::PuzzleDataComponent;
using Tamsel::Racing::Grids::Component::TutorialVOs;

/// A road piece's component, as far as the puzzle data asks.
class PuzzleTestRoad : public GridObjectComponent {
public:
    // The one answer that marks a piece as road here. The race test further down gives two pieces
    // the same record and lets this component alone decide which takes the track colour.
    bool IsTrackPieceComponent() const override { return true; }
};

class PuzzleDataComponentTest : public GridTest {
protected:
    // The grid has to exist before any piece is made, because the helper below attaches each piece
    // to one of its tiles.
    void SetUp() override {
        GridTest::SetUp();
        MakeGrid(5, 5);
    }
    // Builds a piece in a fixed order: its parts, then the loaded puzzle record, then Initialize,
    // then the tile. The flags are thus in place before the piece is initialized or attached. A
    // test that needs a scene must open it before calling this.
    PuzzleDataComponent* Puzzle(const std::string& name, const JsonObjectPtr& record, int tile, bool road = false) {
        GridObject* piece = MakePiece(name, 1, 1);
        piece->SetTouchHandler(piece->gameObject()->AddComponent<Grids::GridObjectTouchHandler>());
        piece->gameObject()->AddComponent<Engine::MeshRenderer>();
        // The road component joins the piece before the puzzle component, so the piece already
        // counts as road when the puzzle data is added.
        if (road) piece->AddGridObjectComponent(piece->gameObject()->AddComponent<PuzzleTestRoad>(), false, false);
        auto* puzzle = piece->gameObject()->AddComponent<PuzzleDataComponent>();
        puzzle->Load(record);
        piece->AddGridObjectComponent(puzzle, false, false);
        piece->Initialize(nullptr, false);
        // Attaching comes last. A missing tutorial piece is expected to be off the grid after this
        // call, while an ordinary missing piece keeps its tile.
        piece->AttachToTile(TileAt(tile), false);
        return puzzle;
    }
    // Puts the context and its wrapper on one object and fills the wrapper before registering it,
    // so a lookup never finds it without a context. The context is returned so that a test can set
    // it up further before making pieces.
    template <typename Context>
    Context* OpenScene() {
        auto* node = Engine::GameObject::Create("Context");
        auto* context = node->AddComponent<Context>();
        auto* wrapper = node->AddComponent<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(context);
        RacingServices::Set(wrapper);
        return context;
    }
};

TEST_F(PuzzleDataComponentTest, TheRecordKeepsFlagsVectorsAndTheVoiceOversOnlyWhenSet) {
    // The component is built on its own, with no game object or piece. Load and Save work on the
    // record alone and need no scene.
    PuzzleDataComponent puzzleData;
    puzzleData.TutorialVO = TutorialVOs{"INTRO", "HINT", "DEMO", "OUTRO"};
    // The second flag is the text "true" and not a boolean. The demo position and the voice-overs
    // are left out on purpose: a missing vector becomes zero, while missing voice-overs keep the
    // value set just above.
    puzzleData.Load(MakeObject({{"IsLockedForPuzzle", true},
                                {"IsMissingTrackForPuzzle", "true"},
                                {"PUZZLE_TUTORIAL_CAR_DEMO_FORWARD", Tamsel::Json::MakeArray({0.0, 0.0, 1.0})}}));
    EXPECT_TRUE(puzzleData.IsLocked);
    EXPECT_FALSE(puzzleData.IsPlayerMissingTrack) << "only a boolean true counts";
    EXPECT_EQ(puzzleData.TutorialPieceCarDemoAnchorForward, Engine::Vector3(0, 0, 1));
    EXPECT_EQ(puzzleData.TutorialPieceCarDemoAnchorPosition, Engine::Vector3::zero) << "missing: (0, 0, 0)";
    ASSERT_TRUE(puzzleData.TutorialVO.has_value()) << "a record without voice-overs leaves them as they were";

    // With the optional empty, the key must be absent from the record altogether and not be
    // written with an empty value.
    puzzleData.TutorialVO.reset();
    EXPECT_FALSE(puzzleData.Save()->ContainsKey("TutorialVOS"));
    puzzleData.TutorialVO = TutorialVOs{"INTRO", "HINT", "DEMO", "OUTRO"};
    const JsonObjectPtr saved = puzzleData.Save();
    // The voice-overs are stored as a string that itself contains JSON, not as a nested object.
    // Encoding that string adds the outer quotes and escapes the inner ones, which is why the
    // expected text carries backslashes. The order of the members is part of the comparison.
    EXPECT_EQ(*Tamsel::Json::TamselJson::JSONEncode(*saved->Find("TutorialVOS")),
              R"("{\"m_TutorialIntroVO\":\"INTRO\",\"m_TutorialHintVO\":\"HINT\",\"m_TutorialCarDemoVO\":\"DEMO\",)"
              R"(\"m_TutorialOutroVO\":\"OUTRO\"}")");

    // A new component starts without voice-overs, so finding them after the load proves that the
    // embedded string was parsed again.
    PuzzleDataComponent reread;
    reread.Load(saved);
    EXPECT_TRUE(reread.IsLocked);
    EXPECT_EQ(reread.TutorialPieceCarDemoAnchorForward, Engine::Vector3(0, 0, 1));
    EXPECT_EQ(reread.TutorialVO, puzzleData.TutorialVO);
}

TEST_F(PuzzleDataComponentTest, TheTutorialCameraMovesWithACroppedMapUnlessItIsTheOrigin) {
    auto data = std::make_shared<GridDataManager>();
    // Sets up a map cropped by two columns on the left. The manager must be registered before the
    // loads below, since the shift is expected straight after Load.
    data->LoadCustomGridSize = true;
    data->LeftOverrideBoundsColumn = 2;
    RacingServices::Set(data);
    PuzzleDataComponent moved;
    // Both positions start at x = 30, so the results show which one moves. The camera goes to 30 -
    // 2 * 1 = 28 with its height unchanged, and the demo anchor stays at 30.
    moved.Load(MakeObject({{"PUZZLE_TUTORIAL_CAMERA_POSITION", Tamsel::Json::MakeArray({30.0, 5.0, 0.0})},
                           {"PUZZLE_TUTORIAL_CAR_DEMO_POSITION", Tamsel::Json::MakeArray({30.0, 0.0, 0.0})}}));
    EXPECT_EQ(moved.TutorialCameraPosition, Engine::Vector3(28, 5, 0)) << "two columns of multiplier 1";
    EXPECT_EQ(moved.TutorialPieceCarDemoAnchorPosition, Engine::Vector3(30, 0, 0)) << "stored as read";
    // The same crop still applies here. A plain shift would give x = -2, so a result of zero shows
    // that the origin is exempt.
    PuzzleDataComponent origin;
    origin.Load(MakeObject({{"PUZZLE_TUTORIAL_CAMERA_POSITION", Tamsel::Json::MakeArray({0.0, 0.0, 0.0})}}));
    EXPECT_EQ(origin.TutorialCameraPosition, Engine::Vector3::zero);
    // Takes the cropped grid out of the services again, so that later loads do not shift their
    // cameras.
    RacingServices::Remove<GridDataManager>();
}

TEST_F(PuzzleDataComponentTest, InThePuzzleSceneLockedPiecesStayAndMissingOnesHideForThePlayer) {
    // Opened before the pieces are made, so that they are initialized in the puzzle scene.
    OpenScene<PuzzleModeContext>();
    // Locked road, a missing piece, a missing tutorial piece and a piece with an empty record,
    // each on a tile of its own so that none gets in the way of another.
    PuzzleDataComponent* locked = Puzzle("Locked", MakeObject({{"IsLockedForPuzzle", true}}), 1, true);
    PuzzleDataComponent* missing = Puzzle("Missing", MakeObject({{"IsMissingTrackForPuzzle", true}}), 2);
    PuzzleDataComponent* tutorial =
        Puzzle("Tutorial", MakeObject({{"IsMissingTrackForPuzzle", true}, {"IsTutorialPiece", true}}), 3);
    PuzzleDataComponent* free = Puzzle("Free", MakeObject(), 4);

    GridObject* piece = locked->OwnerGridObject();
    EXPECT_TRUE(locked->ShowsLockedTrackColour());
    EXPECT_TRUE(piece->LockTouches());
    EXPECT_FALSE(piece->Attributes().IsDestructible());
    EXPECT_FALSE(piece->Attributes().IsReplaceable());

    // A missing piece shares the touch lock with the locked one but can be replaced, which the
    // locked one cannot.
    piece = missing->OwnerGridObject();
    EXPECT_TRUE(piece->LockTouches());
    EXPECT_TRUE(piece->Attributes().IsReplaceable());
    // Hiding switches off the renderer and does not remove the piece: it still holds its tile.
    EXPECT_FALSE(piece->gameObject()->GetComponent<Engine::MeshRenderer>()->enabled()) << "hidden";
    EXPECT_TRUE(piece->IsAttachedToGrid());
    EXPECT_FALSE(tutorial->OwnerGridObject()->IsAttachedToGrid()) << "a missing tutorial piece leaves the grid";

    // The piece without flags is the control. It shows that the locks and the hiding above come
    // from the record and not from the scene.
    piece = free->OwnerGridObject();
    EXPECT_FALSE(piece->LockTouches());
    EXPECT_TRUE(piece->Attributes().IsDestructible());
    EXPECT_TRUE(piece->gameObject()->GetComponent<Engine::MeshRenderer>()->enabled());
}

TEST_F(PuzzleDataComponentTest, ARaceFromAPuzzleColoursLockedRoadAndKeepsItsAttributes) {
    // The flag is set on the returned context before any piece exists, so both pieces are
    // initialized as part of a race that came from a puzzle.
    OpenScene<RacingModeContext>()->SetIsFromPuzzleMode(true);
    PuzzleDataComponent* locked = Puzzle("Locked", MakeObject({{"IsLockedForPuzzle", true}}), 1, true);
    PuzzleDataComponent* decoration = Puzzle("Rock", MakeObject({{"IsLockedForPuzzle", true}}), 2);
    EXPECT_TRUE(locked->ShowsLockedTrackColour());
    EXPECT_FALSE(decoration->ShowsLockedTrackColour()) << "only road takes the track colour";
    // The same record locks touches and blocks destruction in the puzzle scene. In the race it
    // brings the colour alone.
    EXPECT_FALSE(locked->OwnerGridObject()->LockTouches());
    EXPECT_TRUE(locked->OwnerGridObject()->Attributes().IsDestructible());
}

TEST_F(PuzzleDataComponentTest, TheShippedTutorialPuzzleCarriesItsTutorialDataOnTheStartPiece) {
    // This reads a real map from the resources folder, so an edit to that map can fail the test
    // without any change in code.
    const auto text = Engine::FileUtil::ReadAll(std::filesystem::path(EngineTesting::ResourcesDir()) /
                                                "ChallengeMode/Jsons/Puzzles/CHAPTER00_01.json");
    ASSERT_TRUE(text.has_value());
    const Tamsel::Json::JsonValue map = Tamsel::Json::TamselJson::JSONDecode(*text);
    ASSERT_NE(map.TryObject(), nullptr);
    // Pieces that are not the tutorial start are skipped in the loop, so the checks on the
    // voice-overs could pass without ever running. The count after the loop rules that out and
    // also catches a second start piece.
    int tutorialPieces = 0;
    for (const auto& [key, record] : *map.TryObject()->Find("SnappingGridObjects")->AsObject()) {
        const auto* components = record.AsObject()->Find("GRID_OBJECT_COMPONENTS_DATA");
        ASSERT_NE(components, nullptr) << key;
        PuzzleDataComponent puzzleData;
        puzzleData.Load(components->AsObject()->Find(PuzzleDataComponent::FULL_NAME)->AsObject());
        // Comparing two booleans for inequality asks that exactly one is set: a piece that is both
        // locked and missing fails, and so does one that is neither.
        EXPECT_NE(puzzleData.IsLocked, puzzleData.IsPlayerMissingTrack) << key << ": given, or the tray's";
        if (!puzzleData.IsTutorialCarSpawnPiece) continue;
        ++tutorialPieces;
        ASSERT_TRUE(puzzleData.TutorialVO.has_value());
        EXPECT_EQ(puzzleData.TutorialVO->m_TutorialIntroVO, "PUZZLE_TUTORIAL_INTRO");
        EXPECT_EQ(puzzleData.TutorialPieceCarDemoAnchorForward, Engine::Vector3(0, 0, 1));
    }
    EXPECT_EQ(tutorialPieces, 1);
}

}  // namespace
