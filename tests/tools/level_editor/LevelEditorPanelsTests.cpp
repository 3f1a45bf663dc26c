// The confirmation panels' buttons against an editor whose save handler
// records its calls: confirm-load loads the picked file only once the save
// succeeded (continue loads it unsaved), delete removes the current file and
// starts a new level, reset starts a new level after a successful save; a
// failed save leaves the editor where it is.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/challenges/ChallengeFileData.h"
#include "tests/support/EngineTestFixture.h"
#include "tools/level_editor/BaseLevelEditorToolView.h"
#include "tools/level_editor/LevelEditorSaveHandler.h"
#include "tools/level_editor/LevelEditorThreeButtonPanel.h"
#include "tools/level_editor/LevelEditorTypes.h"

namespace LevelEditorPanelsTesting {

using namespace Tamsel::Racing::LevelEditor;

// Shared by the view, its save handler and the test: the test sets the result of the next save
// here and reads back what the panels asked for.
struct Calls {
    bool saveSucceeds = true;
    // Entries stand in call order. An empty id gives "load:", which is how a new level shows up in
    // the log.
    std::vector<std::string> log;  // "save", "load:<id>", "delete:<id>"
};

// Stands in for the real save handler and touches no files, so a panel's whole effect can be read
// from the log.
class RecordingSaveHandler : public LevelEditorSaveHandler {
public:
    explicit RecordingSaveHandler(std::shared_ptr<Calls> calls) : m_Calls(std::move(calls)) {}
    bool Save(bool) override {
        // The call is logged before the result is returned, so a failed save leaves an entry too.
        m_Calls->log.push_back("save");
        return m_Calls->saveSucceeds;
    }
    void Load(std::string_view id) override { m_Calls->log.push_back("load:" + std::string(id)); }
    void Delete(std::string_view id) override { m_Calls->log.push_back("delete:" + std::string(id)); }

private:
    std::shared_ptr<Calls> m_Calls;
};

// An editor view with no data panel; the test chooses the current file by setting current, which
// starts out null and means no file.
class RecordingEditorView : public BaseLevelEditorToolView {
public:
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    ComboBoxRecord current;
    ComboBoxRecord GetCurrentBaseFileData() const override { return current; }
    std::unique_ptr<LevelEditorSaveHandler> CreateSaveHandler() override {
        // The handler shares the view's Calls, so its entries reach the log that the tests read.
        return std::make_unique<RecordingSaveHandler>(calls);
    }
};

class LevelEditorPanelsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterLevelEditorTypes();
        // The view is set up before any panel exists. Tests never hand it to a panel, yet the
        // panels' calls must arrive at its handler.
        view = Engine::GameObject::Create("Editor")->AddComponent<RecordingEditorView>();
        view->InitializeView();
    }
    // Makes a bare panel with no button objects attached, so the tests call the click methods
    // directly.
    template <typename Panel>
    Panel* MakePanel() {
        auto* panel = Engine::GameObject::Create("Panel")->AddComponent<Panel>();
        panel->Initialize();
        return panel;
    }
    // Returns a reference so that a test can clear the log between clicks and compare one click at
    // a time.
    std::vector<std::string>& Log() { return view->calls->log; }
    RecordingEditorView* view = nullptr;
};

TEST_F(LevelEditorPanelsTest, ConfirmLoadLoadsThePickedFileOnlyAfterASuccessfulSave) {
    auto* panel = MakePanel<LevelEditorConfirmLoadPanel>();
    EXPECT_FALSE(panel->IsShown()) << "hidden once initialised";
    panel->Show(std::make_shared<Tamsel::Racing::PuzzleFileData>("CHAPTER01_02"));
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->FileToLoad(), "CHAPTER01_02");
    panel->OnConfirmButtonClicked();
    EXPECT_EQ(Log(), (std::vector<std::string>{"save", "load:CHAPTER01_02"}));
    Log().clear();
    // This stays in force to the end of the test, so the continue button below loads the file
    // although a save would fail: it never asks for one.
    view->calls->saveSucceeds = false;
    panel->OnConfirmButtonClicked();
    EXPECT_EQ(Log(), (std::vector<std::string>{"save"})) << "a failed save loads nothing";
    Log().clear();
    panel->OnContinueButtonClicked();
    EXPECT_EQ(Log(), (std::vector<std::string>{"load:CHAPTER01_02"}));
    panel->OnCancelButtonClicked();
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(LevelEditorPanelsTest, DeleteRemovesTheCurrentFileThenStartsANewLevel) {
    auto* panel = MakePanel<LevelEditorDeletePanel>();
    panel->OnConfirmButtonClicked();
    // With current null there is nothing to delete, and the empty id alone is loaded.
    EXPECT_EQ(Log(), (std::vector<std::string>{"load:"})) << "no current file: a new level only";
    Log().clear();
    view->current = std::make_shared<Tamsel::Racing::PuzzleFileData>("CHAPTER02_03");
    panel->OnConfirmButtonClicked();
    EXPECT_EQ(Log(), (std::vector<std::string>{"delete:CHAPTER02_03", "load:"}));
    Log().clear();
    // The current file is still set here, so the missing delete entry shows that continue leaves
    // it alone.
    panel->OnContinueButtonClicked();
    EXPECT_EQ(Log(), (std::vector<std::string>{"load:"}));
}

TEST_F(LevelEditorPanelsTest, ResetStartsANewLevelAfterASuccessfulSaveOrWithoutSaving) {
    auto* panel = MakePanel<LevelEditorResetPanel>();
    panel->OnConfirmButtonClicked();
    EXPECT_EQ(Log(), (std::vector<std::string>{"save", "load:"}));
    Log().clear();
    // With the save failing, confirm must stop after it, while continue still starts the new
    // level.
    view->calls->saveSucceeds = false;
    panel->OnConfirmButtonClicked();
    EXPECT_EQ(Log(), (std::vector<std::string>{"save"}));
    Log().clear();
    panel->OnContinueButtonClicked();
    EXPECT_EQ(Log(), (std::vector<std::string>{"load:"}));
    EXPECT_EQ(LevelEditorThreeButtonPanel::CurrentFileName(view), "New Level") << "no data panel: a new level";
}

}  // namespace LevelEditorPanelsTesting
