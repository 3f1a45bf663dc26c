// The window as a developer meets it: opened from its template, its tab
// buttons restored from the saved indices, authorisation in release builds,
// the lock, and the start-up prewarm list.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "tests/tools/dashboard/DashboardTestSupport.h"
#include "tools/dashboard/Dashboard.h"
#include "tools/dashboard/DashboardActivator.h"
#include "tools/dashboard/DashboardConfiguration.h"
#include "tools/dashboard/HomeTab.h"
#include "tools/dashboard/TabButton.h"

namespace DashboardWindowTesting {

using DashboardTesting::NumberedTab;
using Tamsel::Debugging::Dashboard::Dashboard;
using Tamsel::Debugging::Dashboard::DashboardActivator;
using Tamsel::Debugging::Dashboard::HomeTab;
using Tamsel::Debugging::Dashboard::SerializableTab;
using Tamsel::Debugging::Dashboard::TabButton;
using Tamsel::Debugging::Dashboard::TabRegistry;
using Tamsel::Debugging::Dashboard::Configurations::DashboardConfiguration;

// Drives the dashboard through the entry points a developer uses: the activator, the drop-down,
// and the lock and close buttons. It then compares the window's button row, tab indices and canvas
// state with what was expected. The fixture fills two shared tables, the registered tabs and the
// saved indices, and both must be ready before Open, because opening turns them into tabs and
// buttons. Effects of a click, a selection or a safe-area change are checked after at least one
// frame. The prewarm test opens no window and works on the stored preference alone.
class WindowTest : public DashboardTesting::DashboardTest {
protected:
    void SetUp() override {
        DashboardTest::SetUp();
        DashboardTesting::SavedIndex().clear();
        // The registry is emptied first so that the three tabs below are its whole content. Their
        // order matters: it decides the tie between two equal saved indices and the order in which
        // the tabs are made.
        TabRegistry::SetEntries({});
        TabRegistry::Register<NumberedTab<1>>();
        TabRegistry::Register<NumberedTab<2>>();
        TabRegistry::Register<NumberedTab<3>>();
    }
    void TearDown() override {
        // The index table is reached through a free function and not held by the fixture, so
        // entries left in it would still be there for the next test.
        DashboardTesting::SavedIndex().clear();
        DashboardTest::TearDown();
    }
    /// Opens the window as the gesture does and waits for its buttons.
    Dashboard* Open() {
        DashboardActivator::ActivateDashboard();
        // The buttons appear over several frames, so reading the row straight after the activation
        // could find it incomplete.
        Frames(4);
        return Dashboard::Instance();
    }
    /// The tab buttons' names in the row's order.
    static std::vector<std::string> Row(Dashboard* window) {
        // Pairs compare by their first member, so sorting puts the buttons in sibling order
        // whatever order TabButtons returns. The name only breaks ties.
        std::vector<std::pair<int, std::string>> placed;
        // An entry may refer to a button that no longer exists; get() then gives null and the
        // entry is left out of the row.
        for (const auto& ref : window->TabButtons())
            if (TabButton* button = ref.get())
                placed.emplace_back(button->transform()->GetSiblingIndex(), button->TabName());
        std::sort(placed.begin(), placed.end());
        std::vector<std::string> names;
        for (auto& [index, name] : placed) names.push_back(name);
        return names;
    }
    // The content is dereferenced unchecked, so the name must belong to a tab that currently
    // exists. A result of -1 means the tab has no button.
    static int IndexOf(const std::string& name) { return Dashboard::GetContent(name)->TabIndex(); }
};

TEST_F(WindowTest, SavedIndicesComeBackInOrderAndRenumbered) {
    // NumberedTab<N> reads its saved index from the table keyed by N.
    DashboardTesting::SavedIndex() = {{3, 2}, {1, 5}};
    Dashboard* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpen());
    // Saved index 2 sorts before 5, so tab 3 leads tab 1. The gaps are then closed, turning 2 and
    // 5 into 0 and 1, while tab 2 has no saved entry and stays at -1.
    EXPECT_EQ(Row(window), (std::vector<std::string>{"Numbered 3", "Numbered 1"}));
    EXPECT_EQ(IndexOf("Numbered 3"), 0);
    EXPECT_EQ(IndexOf("Numbered 1"), 1);
    EXPECT_EQ(IndexOf("Numbered 2"), -1);

    // The drop-down lists every content after the empty choice; choosing one
    // opens it and appends its button.
    Engine::Dropdown* dropdown = Engine::GameObject::Find("TabDropdown")->GetComponent<Engine::Dropdown>();
    ASSERT_EQ(dropdown->options().size(), 4u);
    EXPECT_EQ(dropdown->options()[0].text, "No Content Selected");
    // The value is a position in the options, where 0 is the empty choice, so 2 selects the second
    // registered tab.
    dropdown->setValue(2);  // "Numbered 2"
    Frames(3);
    EXPECT_EQ(window->ActiveTab(), Dashboard::GetContent("Numbered 2"));
    EXPECT_EQ(Row(window), (std::vector<std::string>{"Numbered 3", "Numbered 1", "Numbered 2"}));
    EXPECT_EQ(IndexOf("Numbered 2"), 2);

    // Removing the first button renumbers the rest.
    TabButton* first = window->TabButtons().front().get();
    ASSERT_EQ(first->TabName(), "Numbered 3");
    // The indices 0, 1, 2 become -1, 0, 1. The pointer to the closed button is not used after this
    // call.
    first->TabCloseButton()->onClick.Invoke();
    Frame();
    EXPECT_EQ(IndexOf("Numbered 3"), -1);
    EXPECT_EQ(IndexOf("Numbered 1"), 0);
    EXPECT_EQ(IndexOf("Numbered 2"), 1);
    EXPECT_EQ(window->ActiveTab(), Dashboard::GetContent("Numbered 2")) << "the open content stays open";
}

TEST_F(WindowTest, OfTwoTabsSavedAtOneIndexOnlyTheFirstRegisteredGetsAButton) {
    // Tabs 2 and 3 both claim index 0; tab 2 was registered earlier and takes it.
    DashboardTesting::SavedIndex() = {{2, 0}, {3, 0}};
    Dashboard* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Row(window), (std::vector<std::string>{"Numbered 2"}));
}

TEST_F(WindowTest, AReleaseBuildMakesOnlyTheAuthorisedTabs) {
    // The build kind, the extra tab and the configuration are all set before Open, since the list
    // of permitted tabs is applied while the tabs are made.
    Engine::Application::setIsDevelopmentBuild(false);
    TabRegistry::Register<HomeTab>();
    auto configuration = Engine::DataAsset::CreateInstance<DashboardConfiguration>();
    configuration->AuthorizedTabNames = {"Home", "Numbered 2"};
    DashboardActivator::UseConfiguration(configuration);
    Dashboard* window = Open();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> names;
    for (const auto& tab : Dashboard::Tabs()) names.push_back(tab->ContentName());
    // The configuration names Home first, yet the result follows registration, where HomeTab came
    // last.
    EXPECT_EQ(names, (std::vector<std::string>{"Numbered 2", "Home"}));
    EXPECT_EQ(window->ActiveTab(), Dashboard::GetContent("Home")) << "the window opens on Home";
    window->LoadContent("Numbered 1");
    EXPECT_EQ(window->ActiveTab(), Dashboard::GetContent("Home")) << "an unauthorised name opens nothing";
}

TEST_F(WindowTest, AGestureOnALockedWindowUnlocksItWithoutReloadingTheTabs) {
    Dashboard* window = Open();
    ASSERT_NE(window, nullptr);
    // Kept as a bare address for comparison: an equal address after the unlock shows that the tabs
    // were not built anew.
    const auto* tabBefore = Dashboard::Tabs().front().get();
    Engine::CanvasGroup* group = window->gameObject()->GetComponent<Engine::CanvasGroup>();
    Engine::GameObject::Find("LockButton")->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(Dashboard::IsLocked());
    EXPECT_FLOAT_EQ(group->alpha(), 0.3f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);

    // The same call that opens a closed window takes another path here and restores alpha and
    // input.
    DashboardActivator::ActivateDashboard();
    Frame();
    EXPECT_FALSE(Dashboard::IsLocked());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable);
    EXPECT_EQ(Dashboard::Tabs().front().get(), tabBefore) << "the same tab objects";
    EXPECT_TRUE(window->IsOpen());

    // Closing keeps the window object for the next opening and discards the tabs.
    Engine::GameObject::Find("CloseDashboardButton")->GetComponent<Engine::Button>()->onClick.Invoke();
    Frame();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(Dashboard::Tabs().empty());
    EXPECT_EQ(Dashboard::Instance(), window);
}

TEST_F(WindowTest, TheVisibleWindowFollowsTheSafeArea) {
    Engine::Screen::SetResolution(1280, 720);
    // The anchors are fractions of the screen: left 64 / 1280 = 0.05, right (64 + 1152) / 1280 =
    // 0.95, top 684 / 720 = 0.95.
    Engine::Screen::setSafeArea(Engine::Rect(64.0f, 0.0f, 1152.0f, 684.0f));
    Dashboard* window = Open();
    ASSERT_NE(window, nullptr);
    auto* display = Engine::GameObject::Find("DisplayParent")->GetComponent<Engine::RectTransform>();
    EXPECT_FLOAT_EQ(display->anchorMin.x, 0.05f);
    EXPECT_FLOAT_EQ(display->anchorMin.y, 0.0f);
    EXPECT_FLOAT_EQ(display->anchorMax.x, 0.95f);
    EXPECT_FLOAT_EQ(display->anchorMax.y, 0.95f);
    // Changed while the window is open, so the anchors must be recomputed by a running frame and
    // not just at opening.
    Engine::Screen::setSafeArea(Engine::Rect(0.0f, 0.0f, 1280.0f, 720.0f));
    Frame();
    EXPECT_FLOAT_EQ(display->anchorMin.x, 0.0f);
    EXPECT_FLOAT_EQ(display->anchorMax.y, 1.0f);
}

TEST_F(WindowTest, ThePrewarmListIsEditedByName) {
    // These tabs are built directly, without registry or window, because the prewarm list needs
    // nothing from them but their names.
    NumberedTab<1> engineConsole;  // named "Numbered 1"
    NumberedTab<2> statistics;     // named "Numbered 2"
    Engine::PlayerPrefs::SetString(SerializableTab::PrewarmSaveKey, "Numbered 1");
    statistics.UpdatePrewarmState(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(SerializableTab::PrewarmSaveKey), "Numbered 1,Numbered 2");
    EXPECT_TRUE(statistics.GetPrewarmState());
    // Adding a name already in the list must not duplicate it.
    statistics.UpdatePrewarmState(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(SerializableTab::PrewarmSaveKey), "Numbered 1,Numbered 2");
    engineConsole.UpdatePrewarmState(false);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(SerializableTab::PrewarmSaveKey), "Numbered 2");
    EXPECT_FALSE(engineConsole.GetPrewarmState());
    statistics.UpdatePrewarmState(false);
    // Removing the last name deletes the key instead of storing an empty list.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(SerializableTab::PrewarmSaveKey));
}

}  // namespace DashboardWindowTesting
