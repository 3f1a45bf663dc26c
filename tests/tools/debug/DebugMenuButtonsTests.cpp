// The debug menu's buttons on their grid, pressed through the GUI's input
// over a challenge progression of the shipped catalogs: the puzzle launcher
// takes the first puzzle when none is chosen, keeps the stage id it had when
// the catalog is empty and then stays; the wheel button stops one short of
// the next car; the index buttons move the challenge index; the challenge
// log's text holds its eleven lines a type.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/gui/GUIRecording.h"
#include "engine/render/Screen.h"
#include "game/challenges/ChallengeMapCollectionData.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/framework/services/RacingServices.h"
#include "game/stage/status/GameStatus.h"
#include "tests/support/EngineTestFixture.h"
#include "tools/debug/DebugMenuButtons.h"

namespace DebugMenuButtonsTesting {

using namespace Tamsel::Racing;
using Engine::GUITestInput;

// Presses the debug menu's buttons by label and checks what they change in a real challenge
// progression and in the game status. SetUp builds the chain the menu relies on: a progression,
// its puzzle manager filled from the loaded catalog, the progression registered as a service, and
// then the menu component. Tests put the progression into a known state, press, and read the
// result back from the same objects. The challenge log test passes the progression straight to the
// text function and uses no button.
class DebugMenuButtonsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The flag is global to the application, so its earlier value is kept and put back after
        // the base fixture's teardown.
        wasDevelopment = Engine::Application::isDevelopmentBuild();
        Engine::Application::setIsDevelopmentBuild(true);
        Engine::Screen::SetResolution(1280, 720);
        RegisterChallengeTypes();
        progression = std::make_shared<ChallengeProgressionManager>();
        // A borrowed pointer: the manager belongs to the progression, which the fixture's shared
        // pointer keeps alive.
        puzzles = progression->GetChallengeManager(GameEnums::eChallengeType::PUZZLE);
        // If the asset fails to load or is of another type, the cast gives an empty pointer and
        // the manager gets no catalog.
        puzzles->SetChallengeCollectionData(std::dynamic_pointer_cast<const IChallengeMapCollectionData>(
            Engine::Content::LoadAsset(PuzzleChallengeMapCollectionData::RESOURCE_PATH, nullptr)));
        RacingServices::Set(progression);
        DebugButtonGrid::SetDisplayDebugButtons(true);
        Engine::GameObject::Create("DebugMenu")->AddComponent<DebugMenuButtons>();
        Frames(2);
    }
    void TearDown() override {
        // Registering null withdraws the progression, so no later test finds it through the
        // services.
        RacingServices::Set<ChallengeProgressionManager>(nullptr);
        EngineTest::TearDown();
        Engine::Application::setIsDevelopmentBuild(wasDevelopment);
    }
    static void Press(const std::string& label) {
        ASSERT_TRUE(GUITestInput::Click(label)) << label;
        Frames(3);
    }
    static GameStatus& Status() { return *GameStatus::Instance(); }

    bool wasDevelopment = false;
    std::shared_ptr<ChallengeProgressionManager> progression;
    IChallengeManager* puzzles = nullptr;
};

TEST_F(DebugMenuButtonsTest, ThePuzzleLauncherTakesTheFirstPuzzleOrKeepsTheStageIdOfAnEmptyCatalogAndStays) {
    // A recognisable earlier id makes it visible whether the press replaced it or kept it.
    Status().SetSelectedStageId("Previous");
    Press("Go to\nSelected Puzzle");
    EXPECT_EQ(Status().SelectedStageId(), "CHAPTER00_01") << "no puzzle chosen: the first one";
    EXPECT_EQ(puzzles->CurrentChallengeID(), "CHAPTER00_01");

    puzzles->SetChallengeCollectionData(std::make_shared<PuzzleChallengeMapCollectionData>());
    // The first press left a chosen puzzle behind. Clearing it makes the launcher look for a first
    // puzzle again, this time in a catalog that has none.
    puzzles->SetCurrentChallengeID("");
    Status().SetSelectedStageId("Previous");
    Engine::ScopedLogCapture log;
    Press("Go to\nSelected Puzzle");
    EXPECT_EQ(Status().SelectedStageId(), "Previous") << "an empty list keeps the stage id";
    EXPECT_EQ(puzzles->CurrentChallengeID(), "") << "no mode is opened on a map the catalog lacks";
    EXPECT_TRUE(log->Contains("has no map \"Previous\""));
}

TEST_F(DebugMenuButtonsTest, TheWheelButtonNeverFillsTheLastSocket) {
    const int wheels = progression->WheelsToNewCar();
    // With a single wheel the expected count would be 0, the starting value, and the test would
    // pass even if the button did nothing.
    ASSERT_GE(wheels, 2);
    progression->SetCollectedWheelCount(0);
    // Runs one press more than there are sockets: for 4 wheels, 5 presses, and the count must stop
    // at 3.
    for (int press = 0; press <= wheels; ++press) Press("Unlock\nNew Wheel");
    EXPECT_EQ(progression->CollectedWheelCount(), wheels - 1);
}

TEST_F(DebugMenuButtonsTest, TheIndexButtonsMoveTheChallengeIndexFromWhereItIs) {
    struct Case {
        const char* label;
        int expected;  // from 20
    };
    // The negative steps show the lower bound: 20 - 10 = 10 is kept, while 20 - 100 = -80 ends at
    // -2.
    for (const Case& c :
         {Case{"Challenge \nIndex +1", 21}, Case{"Challenge \nIndex +10", 30}, Case{"Challenge \nIndex +100", 120},
          Case{"Challenge \nIndex -1", 19}, Case{"Challenge \nIndex -10", 10}, Case{"Challenge \nIndex -100", -2}}) {
        SCOPED_TRACE(c.label);
        // Set again for each label, so one step never builds on the one before.
        progression->SetChallengeIndex(20);
        Press(c.label);
        EXPECT_EQ(progression->GetCurrentChallengeIndex(), c.expected) << "below -1 is the onboarding's -2";
    }
}

TEST_F(DebugMenuButtonsTest, TheChallengeLogListsFiveBeforeTheCurrentAndFiveAfterForEachType) {
    std::vector<std::string> lines;
    std::stringstream text(DebugMenuButtons::ChallengeInfoText(*progression));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    // A type takes a heading, five earlier entries, a blank, the current one, a blank, five later
    // entries and a blank: 15 lines, twice.
    ASSERT_EQ(lines.size(), 30u) << "15 lines a type";
    for (std::size_t type = 0; type < 2; ++type) {
        const std::size_t at = type * 15;
        SCOPED_TRACE(lines[at]);
        EXPECT_EQ(lines[at], type == 0 ? "RACE_CHALLENGE" : "PUZZLE");
        for (int offset = -5; offset <= -1; ++offset)
            EXPECT_EQ(lines[at + 6 + static_cast<std::size_t>(offset)].rfind(std::to_string(offset) + ":", 0), 0u);
        EXPECT_EQ(lines[at + 6], "");
        EXPECT_EQ(lines[at + 7].rfind("Current -> ", 0), 0u);
        EXPECT_EQ(lines[at + 8], "");
        for (int offset = 1; offset <= 5; ++offset)
            EXPECT_EQ(lines[at + 8 + static_cast<std::size_t>(offset)].rfind(std::to_string(offset) + ":", 0), 0u);
        EXPECT_EQ(lines[at + 14], "");
    }
}

}  // namespace DebugMenuButtonsTesting
