// The debug menu of a development build through the app at 1280 x 720, by a
// returning player: the menu opens on its view (--dev --scene
// DEBUG_MENU_SCENE); fingers tap its grid buttons where the GUI drew them and
// its combo boxes by name, and type into the boxes. Each launcher plays the
// map picked by a typed fragment; the menu's other buttons move the red
// wheels (never filling the last socket), show the challenge log over the
// menu and put the overlay flag back when it closes, refuse a stadium level
// the list lacks, and lead home. The shot of a filtered list is looked at.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "app/runner/ScreenControls.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/gui/GUIRecording.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/stadium_mode/MTLevelListDataAsset.h"
#include "game/stage/status/GameStatus.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"
#include "tests/app/DebugMenuDrive.h"
#include "tests/app/DriverStep.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/TestPaths.h"
#include "tools/level_editor/ComboBox.h"

namespace DebugMenuApp {

using Tamsel::Racing::RunExitCode;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr long kFrames = 4000;  // start-up, the menu, its taps and the screen a launcher opens
using DebugMenuDrive::kMenu;

using DebugMenuDrive::MenuDriver;
using DebugMenuDrive::TapButton;
using DebugMenuDrive::TapControl;
using DebugMenuDrive::Type;

/// Waits for the flow to settle on a view.
std::function<long()> WaitFor(std::string view) {
    return [view] { return ScreenFingers::FlowIdle() && ScreenFingers::TopViewKey() == view ? 2 : -1; };
}

Tamsel::Racing::GameStatus* Status() {
    return Tamsel::Racing::GameStatus::IsInstanceNull() ? nullptr : Tamsel::Racing::GameStatus::Instance();
}

Tamsel::Racing::RunnerOptions MenuRun(const std::filesystem::path& dataDir) {
    Tamsel::Racing::RunnerOptions options;
    options.dataDir = dataDir.string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.development = true;
    options.scene = std::string(kMenu);
    options.frames = kFrames;
    return options;
}

struct Launch {
    const char* name;
    const char* comboBox;  // the combo box's object
    const char* typed;     // a fragment in lower case that only the wanted map's name holds
    const char* button;    // the launcher
    const char* view;      // the screen it opens
    const char* stageId;   // the selected stage id it leaves (empty: the stadium's debug level)
};

class DebugMenuLaunchTest : public EngineTesting::EngineTest, public ::testing::WithParamInterface<Launch> {
protected:
    void TearDown() override {
        ::RXN::MTLevelListDataAsset::SetDebugLevel(std::string());
        EngineTest::TearDown();
    }
};

TEST_P(DebugMenuLaunchTest, TheTypedMapIsChosenAndItsLauncherOpensItsScreenOnIt) {
    const Launch launch = GetParam();
    const std::string box = launch.comboBox;
    auto driver = std::make_shared<MenuDriver>();
    std::string stageId;
    std::string debugLevel;
    driver->actions = {
        [&] { return TapControl(box + "/InputField"); },
        [&] { return Type(launch.typed); },
        [&] { return TapControl(box + "/Dropdown/Viewport/Content/ComboBoxItem (Clone)"); },
        [&] { return TapButton(launch.button); },
        WaitFor(launch.view),
        [&] {
            if (auto* status = Status()) stageId = status->SelectedStageId();
            debugLevel = ::RXN::MTLevelListDataAsset::DebugLevel();
            return 0;
        },
    };
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(MenuRun(dataDir()), {AppTesting::DriverStep(driver)}, summary), 0) << summary;
    ASSERT_TRUE(driver->opened) << summary;
    ASSERT_TRUE(driver->Done()) << "stopped at step " << driver->index << "\n" << summary;
    if (std::string(launch.stageId).empty())
        EXPECT_EQ(debugLevel, "MTStadium-Stunts");
    else
        EXPECT_EQ(stageId, launch.stageId);
}

INSTANTIATE_TEST_SUITE_P(
    Launchers, DebugMenuLaunchTest,
    ::testing::Values(Launch{"Puzzle", "PuzzleLoadComboBox", "chapter01_02", "Go to\nSelected Puzzle", "PUZZLE_SCENE",
                             "CHAPTER01_02"},
                      Launch{"RaceChallenge", "RaceChallengeLoadComboBox", "sturdy", "Go to\nSelected Race Challenge",
                             "RACE_CHALLENGE_CAR_SELECTION_SCENE", "CHAPTER01_02_Sturdy"},
                      Launch{"WorldwideMap", "WorldwideMapLoadComboBox", "sunny_lap", "Go to\nSelected Worldwide Map",
                             "CAR_SELECTION", "bd754e38-e47a-57ad-8913-8c7d685d64f0"},
                      Launch{"MTStadium", "MTStadiumLoadComboBox", "stunts", "Go to\nSelected MTStadium Map",
                             "MONSTER_TRUCK_CAR_SELECTION", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class DebugMenuAppTest : public EngineTesting::EngineTest {};

TEST_F(DebugMenuAppTest, TheMenusButtonsActOnTheGameAndTheFilteredListShows) {
    using Tamsel::Racing::ChallengeProgressionManager;
    using Tamsel::Racing::RacingServices;
    auto driver = std::make_shared<MenuDriver>();
    bool skipFtuxShown = true;
    std::vector<std::string> filtered;
    int wheelsToNewCar = 0;
    int wheelsAfter = -1;
    bool infoBefore = false, infoUnderDialog = true, infoAfter = false;
    bool menuHiddenUnderDialog = false;
    std::string viewAfterBadLevel;
    auto progression = [] { return RacingServices::Get<ChallengeProgressionManager>(); };
    driver->actions = {
        [&] {
            skipFtuxShown = Engine::GUIRecording::Find("Skip Ftux") != nullptr;
            return 0;
        },
        // The puzzle list narrowed by a lower-case fragment, in the catalog's order.
        [&] { return TapControl("PuzzleLoadComboBox/InputField"); },
        [&] { return Type("chapter01_0"); },
        [&] {
            for (auto* box : Engine::FindObjectsOfType<Tamsel::Racing::LevelEditor::ComboBox>())
                if (box->gameObject()->name() == "PuzzleLoadComboBox")
                    for (const auto& item : box->ComboBoxItems())
                        if (item.get() != nullptr) filtered.push_back(item->Text()->text());
            return 0;
        },
        // A tap beside the list, on no button of the grid: the blocker closes it.
        [&] {
            return ScreenFingers::Tap({1060.0f, 540.0f}) + 3;
        },
        // The red wheels: one more each tap, never the last socket.
        [&] {
            ChallengeProgressionManager* p = progression();
            if (p == nullptr) return -1L;
            wheelsToNewCar = p->WheelsToNewCar();
            p->SetCollectedWheelCount(0);
            return 0L;
        },
        [&] { return TapButton("Unlock\nNew Wheel"); },
        [&] { return TapButton("Unlock\nNew Wheel"); },
        [&] { return TapButton("Unlock\nNew Wheel"); },
        [&] { return TapButton("Unlock\nNew Wheel"); },
        [&] { return TapButton("Unlock\nNew Wheel"); },
        [&] {
            wheelsAfter = progression()->CollectedWheelCount();
            return 0;
        },
        // The challenge log: the overlay off under its dialog, back on after.
        [&] { return TapButton("Game Status Info\nOFF"); },
        [&] {
            infoBefore = Status()->IsDebugInfoEnabled();
            return TapButton("Log \nChallenge Info");
        },
        WaitFor("DIALOG_PROMPT"),
        [&] {
            infoUnderDialog = Status()->IsDebugInfoEnabled();
            menuHiddenUnderDialog = Engine::GUIRecording::Find("Next Day") == nullptr;
            return TapControl("ConfirmButton");
        },
        WaitFor(std::string(kMenu)),
        [&] {
            infoAfter = Status()->IsDebugInfoEnabled();
            return 0;
        },
        // A stadium launch with no level chosen stays on the menu.
        [&] { return TapButton("Go to\nSelected MTStadium Map"); },
        [&] {
            viewAfterBadLevel = ScreenFingers::TopViewKey();
            return TapButton("Go back to \nMain Menu");
        },
        WaitFor("RX_MAIN_MENU"),
    };
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(MenuRun(dataDir()), {AppTesting::DriverStep(driver)}, summary), 0) << summary;
    ASSERT_TRUE(driver->opened) << summary;
    ASSERT_TRUE(driver->Done()) << "stopped at step " << driver->index << "\n" << summary;

    EXPECT_FALSE(skipFtuxShown) << "the onboarding of a returning player is over";
    EXPECT_EQ(filtered, (std::vector<std::string>{"CHAPTER01_01", "CHAPTER01_02", "CHAPTER01_03"}));
    ASSERT_GE(wheelsToNewCar, 2);
    EXPECT_EQ(wheelsAfter, std::min(5, wheelsToNewCar - 1));
    EXPECT_TRUE(infoBefore);
    EXPECT_FALSE(infoUnderDialog);
    EXPECT_TRUE(menuHiddenUnderDialog) << "the menu's buttons hide under the dialog";
    EXPECT_TRUE(infoAfter) << "the flag that was on comes back";
    EXPECT_NE(summary.find("[Challenge Info Log] Challenge info:"), std::string::npos) << summary;
    EXPECT_EQ(viewAfterBadLevel, kMenu);
    EXPECT_NE(summary.find("has no level"), std::string::npos) << summary;
}

// The input document a tester replays (`rallux --dev --scene DEBUG_MENU_SCENE
// --input tests/app/scripts/DebugMenuPuzzle.json`): the puzzle box tapped by
// name, "chapter01_0" typed, the shot of the three puzzles it lists, "2"
// typed, the one entry left tapped, then the grid's "Go to\nSelected Puzzle"
// at its cell (column 0, row 2 of 14 at 1280 x 720).
TEST_F(DebugMenuAppTest, AReplayedTesterTypesIntoThePuzzleBoxAndPlaysThePuzzleItLeaves) {
    Tamsel::Racing::RunnerOptions options = MenuRun(dataDir());
    options.inputFile = (EngineTesting::SourceDir() / "tests/app/scripts/DebugMenuPuzzle.json").string();
    options.frames = 356;
    options.captures = {{136, "filtered.png"}};
    std::string stageId;
    Tamsel::Racing::RunnerStep step;
    step.afterFrame = [&stageId](long frame) {
        if (frame == 350)
            if (auto* status = Status()) stageId = status->SelectedStageId();
        return RunExitCode::Ok;
    };
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {std::move(step)}, summary), 0) << summary;
    EXPECT_NE(summary.find("view 'PUZZLE_SCENE' is open"), std::string::npos) << summary;
    EXPECT_EQ(stageId, "CHAPTER01_02");

    const std::filesystem::path shot = dataDir() / "filtered.png";
    // The shot: the menu's dark blue, the open list's panel under the puzzle
    // box and its three light entries.
    const auto picture = PictureTesting::LoadPicture(shot, kWidth, kHeight);
    ASSERT_FALSE(picture.empty());
    auto background = [](const Engine::Color32& p) { return PictureTesting::Near(p, 31, 41, 69, 8); };
    auto panel = [](const Engine::Color32& p) { return PictureTesting::Near(p, 64, 71, 92, 8); };
    auto entry = [](const Engine::Color32& p) { return PictureTesting::Near(p, 237, 240, 247, 8); };
    EXPECT_GT(picture.Count(background), kWidth * kHeight / 4);
    EXPECT_GT(picture.Count(panel), 2000) << "the list panel";
    EXPECT_GT(picture.Count(entry), 3 * 200 * 30) << "three entries";
}

}  // namespace DebugMenuApp
