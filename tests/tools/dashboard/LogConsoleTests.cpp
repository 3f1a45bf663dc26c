// The tagged log console overlay: its switches per known tag, the
// "tag: text" filter, the newest line on top within the measured capacity.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/logging/ConsoleLogger.h"
#include "framework/core/logging/Detamsel.h"
#include "tests/tools/dashboard/DashboardTestSupport.h"
#include "tools/dashboard/LogConsole.h"
#include "tools/dashboard/LogConsoleTagToggle.h"

namespace LogConsoleTesting {

using Tamsel::Debugging::ConsoleLogger;
using Tamsel::Debugging::Dashboard::LogConsole;
using Tamsel::Debugging::Dashboard::LogConsoleTagToggle;

// Loads the log console into a fresh scene against a logger with four tags, then drives it by its
// switches, by logged messages and by direct calls. A message becomes a line only when its tag is
// known and switched on. Switch and logger tag mirror each other, so a flip on either side shows
// on the other. The logger must be in place before the console loads, and frames must pass before
// the console is read.
class LogConsoleTest : public DashboardTesting::DashboardTest {
protected:
    void SetUp() override {
        DashboardTest::SetUp();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Screen"));
        // Out of order, in mixed case and one with a space, so the expected switch list proves the
        // sort: capitals come before small letters, giving "Mid", "Zed", "alpha".
        logger = std::make_shared<ConsoleLogger>(std::vector<std::string>{"Zed", "alpha", "Two Words", "Mid"});
        ConsoleLogger::SetEngineLogger(logger);
        LogConsole::Load();
        Frames(3);
        console = LogConsole::Instance();
        // A null console is let through here because each test asserts it first. This one click is
        // why the menu label starts as "Hide Tags" in the tests.
        if (console != nullptr) console->OnTagsMenuButtonClicked();  // the switches show
    }
    void TearDown() override {
        // The engine logger is global state, so it is put back before the base fixture tears down
        // and does not reach the next test.
        ConsoleLogger::ResetEngineLogger();
        DashboardTest::TearDown();
    }
    // Matches the spelling exactly, unlike the logger, which takes "ZED" for "Zed". A tag without
    // a switch, such as "Two Words", gives null, so callers must ask for a listed one.
    LogConsoleTagToggle* ToggleOf(const std::string& tag) const {
        for (const auto& toggle : console->Toggles())
            if (toggle.get() != nullptr && toggle->Tag() == tag) return toggle.get();
        return nullptr;
    }
    // Reads the order on screen from the children of the lines' parent, not from Lines(), which
    // runs from oldest to newest. With no line there is no parent to find and the result is empty.
    std::vector<std::string> ShownTopFirst() const {
        std::vector<std::string> shown;
        Engine::Transform* parent =
            console->Lines().empty() ? nullptr : console->Lines().front()->transform()->parent();
        if (parent == nullptr) return shown;
        for (int i = 0; i < parent->childCount(); ++i) {
            Engine::GameObject* child = parent->GetChild(i)->gameObject();
            // Inactive children are skipped, so only what is visible counts.
            if (child->activeSelf()) shown.push_back(child->GetComponent<Engine::Text>()->text());
        }
        return shown;
    }
    std::shared_ptr<ConsoleLogger> logger;
    LogConsole* console = nullptr;
};

TEST_F(LogConsoleTest, OpeningSwitchesEveryTagOffAndListsTheTagsWithoutSpaces) {
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(LogConsole::IsLoaded());
    std::vector<std::string> tags;
    for (const auto& toggle : console->Toggles()) {
        tags.push_back(toggle->Tag());
        EXPECT_FALSE(toggle->Toggle()->isOn()) << toggle->Tag();
        EXPECT_EQ(toggle->Label()->text(), toggle->Tag());
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"Mid", "Zed", "alpha"})) << "sorted; the tag with a space has none";
    // Goes through the logger's own tags, so "Two Words" is checked too although it has no switch.
    for (const std::string& tag : logger->Tags()) EXPECT_FALSE(logger->IsTagEnabled(tag)) << tag;
    auto* menuLabel = Engine::GameObject::Find("TagsMenuButton")->GetComponentInChildren<Engine::Text>();
    EXPECT_EQ(menuLabel->text(), "Hide Tags") << "the menu was opened";
    console->OnTagsMenuButtonClicked();
    EXPECT_EQ(menuLabel->text(), "Show Tags");
}

TEST_F(LogConsoleTest, ShowsWholeLinesOfEnabledTagsOnly) {
    ASSERT_NE(console, nullptr);
    Tamsel::Detamsel::Log("Mid", "hidden while off");
    EXPECT_TRUE(console->Lines().empty());

    ToggleOf("Mid")->Toggle()->setIsOn(true);
    EXPECT_TRUE(logger->IsTagEnabled("Mid")) << "the switch switches the logger's tag";
    Tamsel::Detamsel::Log("Mid", "shown");
    Tamsel::Detamsel::LogWarning("Mid", "warned");
    // Three messages that must add nothing: a tag with no text after it, a text with no colon, and
    // a tag the logger does not know. The count stays at the two lines logged above.
    console->OnLogMessageReceived("Mid:", "", Engine::LogType::Log);
    console->OnLogMessageReceived("no colon here", "", Engine::LogType::Log);
    console->OnLogMessageReceived("Unknown: text", "", Engine::LogType::Log);
    ASSERT_EQ(console->Lines().size(), 2u);
    EXPECT_EQ(ShownTopFirst(), (std::vector<std::string>{"Mid: warned", "Mid: shown"}));
    // The back of Lines() is the newest line, here the warning; the front is the plain "shown".
    const Engine::Color warning = console->Lines().back()->color();
    EXPECT_FLOAT_EQ(warning.g, 0.92156863f);
    EXPECT_FLOAT_EQ(console->Lines().front()->color().b, 1.0f) << "a plain line is white";
}

TEST_F(LogConsoleTest, KeepsAsManyLinesAsFitWithTheNewestOnTop) {
    ASSERT_NE(console, nullptr);
    const int capacity = console->MaxLineCount();
    ASSERT_GE(capacity, 1) << "the scene's lines area holds some lines";
    for (int i = 0; i <= capacity; ++i) console->AddLine("line " + std::to_string(i), Engine::LogType::Log);
    EXPECT_EQ(static_cast<int>(console->Lines().size()), capacity);
    const std::vector<std::string> shown = ShownTopFirst();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "line " + std::to_string(capacity));
    EXPECT_EQ(shown.back(), "line 1") << "the oldest left";
    console->OnClearButtonClicked();
    EXPECT_TRUE(console->Lines().empty());
}

TEST_F(LogConsoleTest, ASwitchFollowsItsTagFlippedElsewhere) {
    ASSERT_NE(console, nullptr);
    // The logger ignores case, so "ZED" and "zed" both reach the tag "Zed". The switch follows at
    // once, with no frame in between.
    logger->SetTagEnabled("ZED", true);
    EXPECT_TRUE(ToggleOf("Zed")->Toggle()->isOn());
    logger->SetTagEnabled("zed", false);
    EXPECT_FALSE(ToggleOf("Zed")->Toggle()->isOn());

    LogConsole::Unload();
    Frames(2);
    EXPECT_FALSE(LogConsole::IsLoaded());
    EXPECT_EQ(LogConsole::Instance(), nullptr);
}

}  // namespace LogConsoleTesting
