// The engine console: its entries from the engine's log, the limit, the
// colours and stack traces, and the lines it shows when its content opens.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "tests/tools/dashboard/DashboardTestSupport.h"
#include "tools/dashboard/Dashboard.h"
#include "tools/dashboard/DashboardActivator.h"
#include "tools/dashboard/EngineConsoleTab.h"

namespace DashboardConsoleTesting {

using Tamsel::Debugging::Dashboard::Dashboard;
using Tamsel::Debugging::Dashboard::DashboardActivator;
using Tamsel::Debugging::Dashboard::EngineConsoleTab;

// The console's entries, limit and log handler are static members of EngineConsoleTab, so what one
// tab object sets up is seen through the class. Tests feed entries through the engine's log once a
// tab is listening, or through HandleLog directly. They then read the texts back, oldest first,
// with Messages.
class ConsoleTest : public DashboardTesting::DashboardTest {
protected:
    static std::vector<std::string> Messages() {
        std::vector<std::string> messages;
        // The texts are copied, so a list taken earlier does not change when a toggle rewrites the
        // entries.
        for (const auto& entry : EngineConsoleTab::ConsoleEvents()) messages.push_back(entry->Message());
        return messages;
    }
};

TEST_F(ConsoleTest, KeepsTheNewestEntriesUpToTheLimit) {
    EngineConsoleTab tab;
    tab.ActivateConsoleListening();
    for (int i = 0; i < 250; ++i) Engine::Debug::Log("message " + std::to_string(i));
    // The limit in force at the start is 200, so of 250 messages the oldest 50, numbers 0 to 49,
    // are dropped.
    ASSERT_EQ(EngineConsoleTab::ConsoleEvents().size(), 200u);
    EXPECT_EQ(Messages().front(), "message 50");
    EXPECT_EQ(Messages().back(), "message 249");

    struct Case {
        const char* text;
        int limit;
        std::size_t kept;
    };
    // The rows build on each other. "10" cuts 200 entries to 10, "abc" is no number and leaves the
    // limit as it was, and " 12 " is read despite its spaces. Raising the limit to 12 does not
    // bring dropped entries back, so 10 remain.
    for (const Case& c : std::vector<Case>{{"10", 10, 10}, {"abc", 10, 10}, {" 12 ", 12, 10}, {"0", 0, 0}}) {
        tab.OnConsoleContentLimitEndEdit(c.text);
        EXPECT_EQ(EngineConsoleTab::CurrentConsoleLimit(), c.limit) << c.text;
        EXPECT_EQ(EngineConsoleTab::ConsoleEvents().size(), c.kept) << c.text;
    }
    tab.OnConsoleContentLimitEndEdit("10");
    // Twelve messages against a limit of 10: the first two, 0 and 1, are pushed out.
    for (int i = 0; i < 12; ++i) Engine::Debug::Log("again " + std::to_string(i));
    EXPECT_EQ(Messages().front(), "again 2");
    tab.OnConsoleContentLimitEndEdit("-3");
    EXPECT_EQ(EngineConsoleTab::CurrentConsoleLimit(), 0) << "a negative limit counts as none";
    EXPECT_TRUE(EngineConsoleTab::ConsoleEvents().empty());
    Engine::Debug::Log("dropped at once");
    EXPECT_TRUE(EngineConsoleTab::ConsoleEvents().empty());
}

TEST_F(ConsoleTest, ColoursErrorsAndWarningsAndAddsStackTracesOnRequest) {
    EngineConsoleTab tab;
    tab.ActivateConsoleListening();
    // HandleLog is called directly so that the test can choose the stack trace and the log type.
    EngineConsoleTab::HandleLog("broken", "at A\nat B", Engine::LogType::Exception);
    EngineConsoleTab::HandleLog("careful", "at C", Engine::LogType::Warning);
    EngineConsoleTab::HandleLog("failed", "", Engine::LogType::Error);
    EngineConsoleTab::HandleLog("asserted", "at D", Engine::LogType::Assert);
    // Exceptions and errors share red, warnings are yellow, and asserts keep plain text.
    const std::vector<std::string> coloured = {"<color=red>broken</color>", "<color=yellow>careful</color>",
                                               "<color=red>failed</color>", "asserted"};
    EXPECT_EQ(Messages(), coloured);

    // The toggle rewrites entries already collected, not only later ones. The trace goes after the
    // closing colour tag, so it is not coloured.
    EngineConsoleTab::OnStackTraceToggle(true);
    EXPECT_EQ(Messages()[0], "<color=red>broken</color>\nat A\nat B");
    EXPECT_EQ(Messages()[3], "asserted\nat D");
    EngineConsoleTab::OnStackTraceToggle(false);
    EXPECT_EQ(Messages(), coloured) << "the round trip restores every entry's text";
}

TEST_F(ConsoleTest, StopsListeningWhenItsLastTabObjectGoes) {
    {
        EngineConsoleTab tab;
        tab.ActivateConsoleListening();
        // Checked while the tab is alive, so that the false after the block shows a change.
        EXPECT_TRUE(EngineConsoleTab::IsHandleMessageRegistered());
    }
    EXPECT_FALSE(EngineConsoleTab::IsHandleMessageRegistered());
    Engine::Debug::Log("not collected");
    EXPECT_TRUE(EngineConsoleTab::ConsoleEvents().empty());
}

TEST_F(ConsoleTest, WithReceiveOnLaunchOnTheStartUpPrewarmCollectsBeforeTheWindowOpens) {
    // Only the console is left in the registry, so no other tab takes part in the prewarm. The
    // fixture's TearDown puts the saved entries back.
    Tamsel::Debugging::Dashboard::TabRegistry::SetEntries({});
    Tamsel::Debugging::Dashboard::TabRegistry::Register<EngineConsoleTab>();
    {
        // This tab only leaves the saved setting behind. Its end also ends any listening, so what
        // is collected later must come from Prewarm.
        EngineConsoleTab previousRun;
        previousRun.OnReceiveInputOnLaunchToggle(true);
        EXPECT_TRUE(previousRun.GetPrewarmState());
    }
    EXPECT_FALSE(EngineConsoleTab::IsHandleMessageRegistered());
    Dashboard::Prewarm();  // as the start-up module does
    Engine::Debug::LogWarning("during start-up");
    ASSERT_EQ(Messages(), (std::vector<std::string>{"<color=yellow>during start-up</color>"}));
    EXPECT_EQ(Dashboard::Instance(), nullptr) << "no window was needed";
}

TEST_F(ConsoleTest, MessagesLoggedWhileHiddenAreLinedUpInOrderWhenTheConsoleOpens) {
    Tamsel::Debugging::Dashboard::TabRegistry::SetEntries({});
    Tamsel::Debugging::Dashboard::TabRegistry::Register<EngineConsoleTab>();
    DashboardActivator::ActivateDashboard();
    Frames(3);
    Dashboard* window = Dashboard::Instance();
    ASSERT_NE(window, nullptr);
    window->LoadContent(EngineConsoleTab::TabName);
    Frames(3);
    ASSERT_TRUE(EngineConsoleTab::ConsoleIsListening());
    window->LoadContent(Dashboard::NoContentSelected);  // nothing of that name: the console stays
    window->OnDropdownChanged(0);                       // the empty choice: the console's content goes
    Frames(2);
    // The layout is gone at this point, so the three messages below are logged with nowhere to be
    // shown.
    ASSERT_EQ(EngineConsoleTab::ConsoleLayout(), nullptr);
    for (const char* message : {"first", "second", "third"}) Engine::Debug::Log(message);

    window->LoadContent(EngineConsoleTab::TabName);
    Frames(4);
    Engine::GameObject* lines = Engine::GameObject::Find("Lines");
    ASSERT_NE(lines, nullptr);
    std::vector<std::string> shown;
    // Children without a Text and inactive ones are passed over, leaving the visible lines in
    // their order on screen.
    for (int i = 0; i < lines->transform()->childCount(); ++i)
        if (auto* text = lines->transform()->GetChild(i)->gameObject()->GetComponent<Engine::Text>())
            if (text->gameObject()->activeSelf()) shown.push_back(text->text());
    // Guards the step back of three from the end, which would otherwise leave the vector.
    ASSERT_GE(shown.size(), 3u);
    // Only the last three lines are compared, as the console may hold earlier messages too.
    EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()),
              (std::vector<std::string>{"first", "second", "third"}));
    // Entries logged while the console was hidden must have received their text object as well.
    for (const auto& entry : EngineConsoleTab::ConsoleEvents()) EXPECT_NE(entry->Text(), nullptr);
}

}  // namespace DashboardConsoleTesting
