// The puzzle scene's own intro, opened through the flow on a built-in puzzle
// map: the intro state runs the machine of its document, the skip button
// ends it with every piece back in place, and the puzzle goes on to play.
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/grid/GridObject.h"
#include "game/puzzles/PuzzleIntroStates.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/puzzles/PuzzleModeIntroState.h"
#include "game/puzzles/PuzzleModeTrackTutorialState.h"
#include "game/rendering/TerrainVisual.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/status/GameStatus.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;

// Opens the puzzle scene with its intro left running, so the test can look at the puzzle during
// the intro and again after the skip. Current reads the puzzle's state on each frame of the wait
// and is used for each state check after it.
class PuzzleIntroSceneTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
        Engine::Screen::SetResolution(1024, 768);
    }
    // Takes a null puzzle and a puzzle without a state alike and returns an empty string for both,
    // so a polling loop can call it before the scene has built anything.
    static std::string Current(const PuzzleModeContext* puzzle) {
        const MachineState* state = puzzle != nullptr ? puzzle->CurrentState() : nullptr;
        return state != nullptr ? state->StateID() : std::string();
    }
};

TEST_F(PuzzleIntroSceneTest, TheSkipButtonEndsTheIntroWithEveryPieceInPlaceAndThePuzzlePlays) {
    GameStatus::Instance()->SetSelectedStageId("CHAPTER01_01");
    auto& flow = *Tamsel::Flow::FlowManager::Instance();
    flow.Initialize("XML/Flow", "", "PUZZLE_SCENE");
    flow.Launch();
    PuzzleModeContext* puzzle = nullptr;
    // The context is looked up again after each frame, and the loop stops at the first one whose
    // state is INTRO. After 60 frames it gives up, and the assertion below then shows the state
    // that was reached.
    for (int i = 0; i < 60 && Current(puzzle) != "INTRO"; ++i) {
        Frame();
        puzzle = Engine::FindObjectOfType<PuzzleModeContext>();
    }
    ASSERT_EQ(Current(puzzle), "INTRO");
    auto* intro = dynamic_cast<PuzzleModeIntroState*>(puzzle->CurrentState());
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->IntroContext(), nullptr) << "the document hands the state its machine";
    EXPECT_EQ(intro->IntroContext()->CurrentState()->StateID(), "START_PIECE");
    auto* tutorial = dynamic_cast<PuzzleModeTrackTutorialState*>(puzzle->GetState("PUZZLE_TUTORIAL"));
    ASSERT_NE(tutorial, nullptr);
    EXPECT_NE(tutorial->TutorialContext(), nullptr);

    auto* pan = Engine::FindObjectOfType<PuzzleIntroCameraPanState>();
    ASSERT_NE(pan, nullptr);
    auto* finish = Engine::FindObjectOfType<PuzzleIntroFinishLineState>();
    ASSERT_NE(finish, nullptr);
    ASSERT_NE(finish->Token(), nullptr) << "the end piece carries the red-wheel token";
    EXPECT_FALSE(finish->Token()->gameObject()->activeSelf()) << "hidden until the intro reaches the end piece";
    // These frames let the machine inside the intro move on while the outer state has to stay
    // INTRO. They must also be few enough that some tiles are still sunk for the count that
    // follows.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(Current(puzzle), "INTRO") << "the intro holds the puzzle while it runs";
    // Searches the scene afresh on each call, so the same lambda serves twice: above zero in the
    // middle of the intro, exactly zero after the skip.
    const auto borrowed = [] {
        int tiles = 0;
        for (const TerrainVisual* visual : Engine::FindObjectsOfType<TerrainVisual>())
            tiles += visual->ShowsBorrowedSurface() ? 1 : 0;
        return tiles;
    };
    EXPECT_GT(borrowed(), 0) << "the tiles still sunk show grass";

    Tamsel::UI::UIButton* skip = puzzle->GetBuilderModeUIManager()->m_SkipButton.get();
    ASSERT_NE(skip, nullptr);
    // Firing the button, rather than setting the puzzle's state, puts the wiring from button to
    // intro under test as well. The five frames give the state chain time to arrive at PLAY.
    skip->OnButtonFire();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Current(puzzle), "PLAY") << "the map has no tutorial piece; the onboarding is over";
    EXPECT_FALSE(skip->gameObject()->activeSelf()) << "the skip button goes with the intro";
    EXPECT_EQ(borrowed(), 0) << "every tile shows its own terrain again";
    EXPECT_TRUE(finish->Token()->gameObject()->activeSelf()) << "the skip shows the token";
    // An empty list would let the loop below pass without looking at a single piece.
    ASSERT_FALSE(pan->GridObjectRevealers().empty());
    for (const auto& revealer : pan->GridObjectRevealers()) {
        EXPECT_TRUE(revealer.Revealed());
        // A revealer may have no grid object, and then there is no height to compare. Where there
        // is one, it must stand at its cached height, however far its rise had come when the skip
        // was fired.
        if (const GridObject* piece = revealer.GridObject()) {
            EXPECT_FLOAT_EQ(piece->transform()->position().y, revealer.CachedHeight()) << piece->ItemID();
        }
    }
}

}  // namespace
