// The puzzle editor of a development build through the app at 1280 x 720:
// the debug menu's button opens it over a fresh builder on a new level (the
// delete button hidden, the data panel empty), the shortcut keys press the
// visible button of a pair (U twice: ON, then OFF), a pick in the file list
// with empty fields names the current file "New Level", a save without the
// numbers shows the save-error panel and writes nothing, and a save with a
// chapter and a challenge typed writes CHAPTER09_04 into the editors' folder,
// after which the editor reopens on it with the delete button shown. A
// built-in puzzle opened from the list shows its missing pieces in green.
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "app/runner/ScreenControls.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/gui/GUIRecording.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/core/json/TamselJson.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "game/puzzles/PuzzleSolverScene.h"
#include "tests/app/DebugMenuDrive.h"
#include "tests/app/DriverStep.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/TestPaths.h"
#include "tools/level_editor/AutoRunSolver.h"
#include "tools/level_editor/BaseEditorCurrentDataPanel.h"
#include "tools/level_editor/LevelDesignEditorToolView.h"
#include "tools/level_editor/LevelEditorThreeButtonPanel.h"
#include "tools/level_editor/TopDownCameraMode.h"

namespace PuzzleEditorApp {

using Tamsel::Racing::RunExitCode;
using namespace Tamsel::Racing::LevelEditor;

// Besides sizing the run's screen, this width and the height below are passed to the picture
// loader. The bar threshold in the last test, 1280 * 30, repeats the width by hand, so change both
// together.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// A budget, not a duration the tests aim for: a step that keeps answering -1 uses it up, and the
// Done() assertion after the run then names the step it hung on. The solver test replaces it with
// a larger one.
constexpr long kFrames = 6000;
using DebugMenuDrive::kMenu;
constexpr std::string_view kEditor = "PUZZLE_EDITOR_TOOL";

using Driver = DebugMenuDrive::MenuDriver;
using DebugMenuDrive::TapButton;
using DebugMenuDrive::TapControl;
using DebugMenuDrive::Type;

/// A key held for a frame and let go the next (the editors act on release).
long PressKey(Engine::KeyCode key) {
    // The script has two frames, one with the key down and an empty one after it. The empty frame
    // makes the release, so without it the editors would not react. Setting the source replaces
    // whatever input was installed before, so one press must have played out before the next
    // begins; the returned 4 leaves room for both frames.
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    Engine::InputFrame down;
    down.keys.push_back(key);
    source->AddFrame(down);
    source->AddFrame(Engine::InputFrame{});
    Engine::Input::SetSource(source);
    return 4;
}

// The step answers -1 until the flow is idle and the wanted view is on top, then 20. Both
// conditions matter: the flow can be idle with the previous view still on top, and the new view
// can be on top while its change is still running. The name is captured by value because the
// lambda outlives this call.
std::function<long()> WaitFor(std::string view) {
    return [view] { return ScreenFingers::FlowIdle() && ScreenFingers::TopViewKey() == view ? 20 : -1; };
}

// Looked up afresh in each step that needs it, since saving or loading reopens the editor and a
// kept pointer could refer to the earlier view. It can be null, so callers test it first.
LevelDesignEditorToolView* Editor() { return Engine::FindObjectOfType<LevelDesignEditorToolView>(); }

// False means either that no such node was found or that it, or a parent, is switched off. A
// negated check therefore also passes for a misspelt name, which is why the U steps pair it with a
// positive check on a button.
bool Active(const std::string& name) {
    Engine::GameObject* node = Engine::GameObject::Find(name);
    return node != nullptr && node->activeInHierarchy();
}

Tamsel::Racing::RunnerOptions EditorRun(const std::filesystem::path& dataDir) {
    Tamsel::Racing::RunnerOptions options;
    options.dataDir = dataDir.string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.development = true;
    options.scene = std::string(kMenu);
    options.frames = kFrames;
    return options;
}

class PuzzleEditorAppTest : public EngineTesting::EngineTest {};

TEST_F(PuzzleEditorAppTest, ANewLevelIsEditedWithTheKeysAndSavedIntoTheEditorsFolder) {
    auto driver = std::make_shared<Driver>();
    // Each flag starts at the value that fails its expectation, so a step that never records
    // anything cannot pass unnoticed. These locals are captured by reference and must live until
    // the run has returned.
    bool deleteShownAtFirst = true, uiOnAfterOne = false, uiOffAfterTwo = false;
    std::string pickedCurrentFile, reopenedChapter, reopenedChallenge;
    bool deleteShownAfterSave = false, saveErrorShown = false, saveErrorClosed = false;
    const std::string panel = "PuzzleEditorTool/Canvas/EditorPanels/";
    driver->actions = {
        [&] { return TapButton("Go to Puzzle\nEditor Tool"); },
        WaitFor(std::string(kEditor)),
        [&] {
            // Steps follow one pattern: first read what the previous input caused, then start the
            // next input. Reading after the key press would mix the two states.
            deleteShownAtFirst = Active("DeleteButton");
            return PressKey(Engine::KeyCode::U);
        },
        [&] {
            // The first U hides EditorPanels. The second is more than a check: the fields and
            // buttons tapped from here on are children of EditorPanels and need it visible again.
            uiOnAfterOne = Active("UIButtonOFF") && !Active("EditorPanels");
            return PressKey(Engine::KeyCode::U);
        },
        [&] {
            uiOffAfterTwo = Active("UIButtonON") && Active("EditorPanels");
            return TapControl(panel + "FileSlot/LevelLoadComboBox/InputField");
        },
        [&] { return Type("chapter01_02"); },
        [&] { return TapControl(panel + "FileSlot/LevelLoadComboBox/Dropdown/Viewport/Content/ComboBoxItem (Clone)"); },
        [&] {
            const auto* confirm = Engine::FindObjectOfType<LevelEditorConfirmLoadPanel>();
            // The suffix in -1L is required: the lambda has no declared return type, so each of
            // its returns must have the same type as the long from TapControl.
            if (confirm == nullptr || !confirm->IsShown()) return -1L;
            if (const Engine::Text* label = confirm->CurrentFileText()) pickedCurrentFile = label->text();
            // Cancelling leaves the new level open, so the save that follows is tried with the
            // chapter and challenge still empty.
            return TapControl(panel + "ConfirmLoadPanel/Cancel");
        },
        [&] { return TapControl(panel + "SaveButton"); },
        [&] {
            saveErrorShown = Active("SaveErrorPanel");
            return TapControl(panel + "SaveErrorPanel/Close");
        },
        [&] {
            saveErrorClosed = !Active("SaveErrorPanel");
            return TapControl(panel + "CurrentLevelDataPanel/ChapterField");
        },
        [&] { return Type("9"); },
        [&] { return TapControl(panel + "CurrentLevelDataPanel/ChallengeField"); },
        [&] { return Type("4"); },
        [&] { return TapControl(panel + "SaveButton"); },
        WaitFor(std::string(kEditor)),
        [&] {
            deleteShownAfterSave = Active("DeleteButton");
            // This is the editor as reopened on the saved file, so the two texts come from loading
            // it and not from the earlier typing. If the view or its panel is absent, the strings
            // stay empty and the comparisons below fail.
            if (LevelDesignEditorToolView* view = Editor())
                if (auto* data = view->UIController()->CurrentDataPanel()) {
                    reopenedChapter = data->ChapterField()->text();
                    reopenedChallenge = data->ChallengeField()->text();
                }
            // Nothing was pressed in this step, so there is no input to wait for.
            return 0;
        },
        [&] { return TapControl(panel + "TestLevelButton"); },
        WaitFor("PUZZLE_SCENE"),
    };
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(EditorRun(dataDir()), {AppTesting::DriverStep(driver)}, summary), 0) << summary;
    // This also covers the last two steps, which record no flag: the driver is done once the test
    // button has opened the puzzle scene.
    ASSERT_TRUE(driver->Done()) << "stopped at step " << driver->index << "\n" << summary;
    EXPECT_FALSE(deleteShownAtFirst) << "no file matches a new level";
    EXPECT_TRUE(uiOnAfterOne) << "U pressed the ON button";
    EXPECT_TRUE(uiOffAfterTwo) << "U again pressed the OFF button";
    EXPECT_EQ(pickedCurrentFile, "New Level");
    EXPECT_TRUE(saveErrorShown) << "a save without numbers fails and says so";
    EXPECT_TRUE(saveErrorClosed);
    // The numbers are padded to two digits in the file name: chapter 9 and challenge 4 give
    // CHAPTER09_04, while the reopened fields show plain "9" and "4".
    const std::filesystem::path saved = dataDir() / "LevelEditor" / "Puzzles" / "CHAPTER09_04.json";
    ASSERT_TRUE(std::filesystem::is_regular_file(saved)) << summary;
    // Counts the folder's entries up to the default-constructed end iterator. Exactly one is
    // expected, as a file from the failed save would make it two. The assertion above guarantees
    // that the folder exists.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(saved.parent_path()), {}), 1)
        << "the failed save wrote nothing";
    const auto text = Engine::FileUtil::ReadAll(saved);
    ASSERT_TRUE(text.has_value());
    const auto table = Tamsel::Json::TamselJson::JSONDecode(std::string_view(*text));
    ASSERT_TRUE(table.IsObject());
    for (const char* key : {"SnappingGridObjects", "Tiles", "TrayItemsLimitsData", "GridBoundsData", "SOLVED_PUZZLE"})
        EXPECT_NE(table.AsObject()->Find(key), nullptr) << key;
    EXPECT_TRUE(deleteShownAfterSave) << "the saved file is listed now";
    EXPECT_EQ(reopenedChapter, "9");
    EXPECT_EQ(reopenedChallenge, "4");
}

// The debug menu's "Run AutoSolver": every puzzle of the catalogue is opened
// in the editor and saved in turn, each with the solved puzzle that the
// solver's one-shot command writes (which the built-in maps store).
TEST_F(PuzzleEditorAppTest, TheAutoRunSolverSavesEveryBuiltInPuzzleWithItsSolution) {
    auto driver = std::make_shared<Driver>();
    driver->actions = {
        [&] { return TapButton("Run AutoSolver"); },
        [&] {
            const auto* solver = Engine::FindObjectOfType<AutoRunSolver>();
            // Not running is also true before the solver has begun, so the list of saved puzzles
            // must be non-empty too before the step counts as finished.
            return solver != nullptr && !solver->IsRunning() && !solver->SavedPuzzles().empty() ? 5L : -1L;
        },
    };
    std::string summary;
    Tamsel::Racing::RunnerOptions options = EditorRun(dataDir());
    // One run goes through the whole catalogue, which needs more frames than a single editing
    // session.
    options.frames = 20000;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {AppTesting::DriverStep(driver)}, summary), 0) << summary;
    ASSERT_TRUE(driver->Done()) << "stopped at step " << driver->index << "\n" << summary;
    const std::vector<std::string> names = Tamsel::Racing::PuzzleSolverScene::BuiltInPuzzleNames();
    // With an empty catalogue the loop below would check nothing and the test would pass.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto saved = Engine::FileUtil::ReadAll(dataDir() / "LevelEditor" / "Puzzles" / (name + ".json"));
        ASSERT_TRUE(saved.has_value());
        const auto table = Tamsel::Json::TamselJson::JSONDecode(std::string_view(*saved));
        const auto stored = Tamsel::Racing::PuzzleSolverScene::LoadBuiltInPuzzle(name);
        ASSERT_TRUE(table.IsObject() && stored != nullptr);
        const auto* solved = table.AsObject()->Find("SOLVED_PUZZLE");
        ASSERT_NE(solved, nullptr);
        // The solutions are compared as whole strings, so a different but equally valid solution
        // fails as well.
        EXPECT_EQ(*solved->TryString(), *stored->Find("SOLVED_PUZZLE")->TryString());
    }
}

// A built-in puzzle opened from the file list without saving ("Load"), its
// puzzle mode switched on with T: the shot shows the editor's bar and data
// panel over the builder, the panel holds the map's numbers, and the missing
// pieces are drawn green. C and B switch the top-down camera and the
// grid-bounds markers; its back button leads home.
TEST_F(PuzzleEditorAppTest, ABuiltInPuzzleOpensWithItsMissingPiecesInGreen) {
    auto driver = std::make_shared<Driver>();
    const std::string panel = "PuzzleEditorTool/Canvas/EditorPanels/";
    std::string chapter, challenge;
    int missing = 0;
    bool topDownOn = false, markersShown = false, topDownOffAgain = false;
    const std::filesystem::path shot = dataDir() / "puzzle-editor.png";
    driver->actions = {
        [&] { return TapButton("Go to Puzzle\nEditor Tool"); },
        WaitFor(std::string(kEditor)),
        [&] { return TapControl(panel + "FileSlot/LevelLoadComboBox/InputField"); },
        [&] { return Type("chapter01_01"); },
        [&] { return TapControl(panel + "FileSlot/LevelLoadComboBox/Dropdown/Viewport/Content/ComboBoxItem (Clone)"); },
        [&] { return TapControl(panel + "ConfirmLoadPanel/Continue"); },
        WaitFor(std::string(kEditor)),
        [&] { return PressKey(Engine::KeyCode::T); },
        [&] {
            if (LevelDesignEditorToolView* view = Editor())
                if (auto* data = view->UIController()->CurrentDataPanel()) {
                    chapter = data->ChapterField()->text();
                    challenge = data->ChallengeField()->text();
                }
            if (auto* objects = Tamsel::Racing::RacingServices::Get<Tamsel::Racing::GridObjectManager>())
                for (const auto& piece : objects->SnappingGridObjects()) {
                    // Pieces without this component are skipped. If the manager is absent, the
                    // count stays 0 and the check for missing pieces fails.
                    const auto* data =
                        piece->GetGridObjectComponent<Tamsel::Racing::Grids::Component::PuzzleDataComponent>();
                    if (data != nullptr && data->IsPlayerMissingTrack) ++missing;
                }
            Engine::ScreenCapture::CaptureScreenshot("puzzle-editor.png");  // written once the frame is drawn
            // The frames waited here let the shot be taken before the next step's C changes the
            // camera.
            return 5;
        },
        [&] { return PressKey(Engine::KeyCode::C); },
        [&] {
            // The camera mode is read before B is pressed, and it stays on while the markers are
            // checked; the second C then switches it off.
            if (LevelDesignEditorToolView* view = Editor()) topDownOn = view->TopDownCamera()->IsModeEnabled();
            return PressKey(Engine::KeyCode::B);
        },
        [&] {
            markersShown = Active("FirstBoundsMarker") && Active("SecondBoundsMarker");
            return PressKey(Engine::KeyCode::C);
        },
        [&] {
            if (LevelDesignEditorToolView* view = Editor()) topDownOffAgain = !view->TopDownCamera()->IsModeEnabled();
            return TapControl(panel + "BackButton");
        },
        WaitFor("RX_MAIN_MENU"),
    };
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(EditorRun(dataDir()), {AppTesting::DriverStep(driver)}, summary), 0) << summary;
    ASSERT_TRUE(driver->Done()) << "stopped at step " << driver->index << "\n" << summary;
    EXPECT_EQ(chapter, "1");
    EXPECT_EQ(challenge, "1");
    EXPECT_GT(missing, 0);
    EXPECT_TRUE(topDownOn) << "C switched the top-down camera on";
    EXPECT_TRUE(markersShown) << "B showed the grid-bounds markers";
    EXPECT_TRUE(topDownOffAgain) << "C again switched it off";
    const auto picture = PictureTesting::LoadPicture(shot, kWidth, kHeight);
    ASSERT_FALSE(picture.empty()) << summary;
    // Green must dominate clearly: (40, 200, 40) counts, while (90, 200, 40) does not because its
    // red is not below 80. White letters fail for the same reason.
    auto green = [](const Engine::Color32& p) { return p.g > 120 && p.r < 80 && p.b < 80; };
    auto bar = [](const Engine::Color32& p) { return PictureTesting::Near(p, 38, 46, 66, 14); };
    EXPECT_GT(picture.Count(green), 500) << "the missing pieces";
    // 1280 * 30 is 38400 pixels, as much as 30 full rows of the 720, so a few stray pixels of that
    // colour cannot satisfy it.
    EXPECT_GT(picture.Count(bar), 1280 * 30) << "the editor's bar and panels";
}

}  // namespace PuzzleEditorApp
