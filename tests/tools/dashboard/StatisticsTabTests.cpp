// The Statistics tab in the window: its switches follow the running
// recorders, apply and defaults start them and close the window, the
// sampling field, and the selection saved for the next launch.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/saving/SaveManager.h"
#include "tests/tools/dashboard/DashboardTestSupport.h"
#include "tools/dashboard/Dashboard.h"
#include "tools/dashboard/DashboardActivator.h"
#include "tools/dashboard/Statistics.h"
#include "tools/dashboard/StatisticsOverlay.h"
#include "tools/dashboard/StatisticsTab.h"

namespace StatisticsTabTesting {

using Tamsel::Debugging::Dashboard::Dashboard;
using Tamsel::Debugging::Dashboard::DashboardActivator;
using Tamsel::Debugging::Dashboard::SerializableTab;
using Tamsel::Debugging::Dashboard::Statistics::RecorderId;
using Tamsel::Debugging::Dashboard::Statistics::Statistics;
using Tamsel::Debugging::Dashboard::Statistics::StatisticsTab;
using Tamsel::Debugging::Dashboard::Statistics::StatisticsTabButton;
using Tamsel::Debugging::Dashboard::Statistics::StatisticsTabLayout;
using Tamsel::Saving::SaveManager;

// Works the Statistics tab as a user would: opens the window, flips switches, types a sampling
// size, presses apply or defaults, then looks at the running recorders, the overlay and the saved
// selection. The recorder switches are only a choice until apply hands them to the static recorder
// list, while the launch switch saves or forgets the choice as it flips. Both buttons close the
// window, so a test has to open the tab again and take the new layout before it goes on.
const std::string kVertices = RecorderId("VerticesCountRecorder");
// The full id is what the recorder list, FullName and the saved selection use. The switch objects
// in the window are found by the short class name instead.
const std::string kTriangles = RecorderId("TrianglesCountRecorder");
const std::string kDrawCalls = RecorderId("DrawCallsCountRecorder");

class StatisticsTabTest : public DashboardTesting::DashboardTest {
protected:
    void SetUp() override {
        DashboardTest::SetUp();
        SaveManager::Instance();  // the store start-up makes
    }
    /// Opens the window on the Statistics tab and waits for its switches.
    StatisticsTabLayout* OpenTab() {
        DashboardActivator::ActivateDashboard();
        Frames(3);
        Dashboard* window = Dashboard::Instance();
        if (window == nullptr) return nullptr;
        window->LoadContent(StatisticsTab::TabName);
        // The tab's content is not there as soon as LoadContent returns, so frames pass before the
        // layout is looked up.
        Frames(4);
        auto layouts = Engine::FindObjectsOfType<StatisticsTabLayout>();
        // Anything but exactly one layout counts as a failure, so a leftover from an earlier
        // opening gives null too and stops the test at its assert.
        return layouts.size() == 1 ? layouts[0] : nullptr;
    }
    // Relies on each switch object being named after its recorder class. Null means that no such
    // object exists or that it carries no switch.
    static StatisticsTabButton* Switch(const std::string& className) {
        Engine::GameObject* object = Engine::GameObject::Find(className);
        return object != nullptr ? object->GetComponent<StatisticsTabButton>() : nullptr;
    }
    // Gives full ids in a set, so the result compares with recorder ids whatever order the objects
    // are found in.
    static std::set<std::string> SwitchedOn() {
        std::set<std::string> on;
        for (auto* button : Engine::FindObjectsOfType<StatisticsTabButton>())
            if (button->SwitchToggle()->isOn()) on.insert(button->FullName());
        return on;
    }
    static void Tap(const char* name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        // A failed ASSERT leaves only this helper, not the calling test, which runs on with its
        // own checks. ASSERT also needs a function that returns void.
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<Engine::Button>()->onClick.Invoke();
        // Gives the click's effects, such as the closing window, time to show before the caller
        // checks them.
        Frames(2);
    }
    static void Type(StatisticsTabLayout* layout, const std::string& text) {
        layout->SamplingSizeField()->setText(text);
    }
    static std::string Saved() { return SaveManager::Instance()->Load(StatisticsTab::StatisticsTabSaveKey, "<none>"); }
    // Tells whether the tab is listed to start at launch. The tests expect this entry to come and
    // go together with the saved selection.
    static bool Prewarmed() {
        const auto names = SerializableTab::PrewarmNames();
        return std::find(names.begin(), names.end(), "Statistics") != names.end();
    }
    static bool WindowOpen() { return Dashboard::Instance() != nullptr && Dashboard::Instance()->IsOpen(); }
};

TEST_F(StatisticsTabTest, ShowsTheRunningRecordersOnAndApplyWithoutChangesKeepsThemRunning) {
    Statistics::UpdateProfilerList({kVertices, kTriangles});
    // The address is kept to compare after apply: the same pointer means the recorder went on
    // running, and a new one would mean it was stopped and made again.
    auto* const vertices = Statistics::GetRecorder(kVertices);
    StatisticsTabLayout* layout = OpenTab();
    ASSERT_NE(layout, nullptr);
    // One switch for each recorder class; the recorder table holds 30 as well.
    EXPECT_EQ(Engine::FindObjectsOfType<StatisticsTabButton>().size(), 30u);
    ASSERT_NE(Switch("SetPassCallsCountRecorder"), nullptr);
    EXPECT_EQ(Switch("SetPassCallsCountRecorder")->LabelText()->text(), "Set Pass Calls Count Recorder");
    EXPECT_EQ(SwitchedOn(), (std::set<std::string>{kVertices, kTriangles}));
    EXPECT_EQ(layout->WatchedProfilers().size(), 2u);

    Tap("ApplyStatisticsButton");
    EXPECT_FALSE(WindowOpen()) << "apply closes the window";
    EXPECT_EQ(Statistics::GetProfilerIds().size(), 2u);
    EXPECT_EQ(Statistics::GetRecorder(kVertices), vertices) << "kept, not made again";
    // The overlay arrives some frames after apply asks for it.
    Frames(3);
    ASSERT_NE(Statistics::Overlay(), nullptr) << "the overlay shows over the game";
    EXPECT_EQ(Statistics::Overlay()->DataLabels().size(), 2u);
    EXPECT_EQ(Saved(), "<none>") << "the launch switch is off";
}

TEST_F(StatisticsTabTest, TheSwitchesChooseWhatApplyRunsAndTheSamplingFieldSetsNewRecordersRange) {
    // Draw calls run before the tab opens, so that apply has one recorder to stop and one to
    // start.
    Statistics::UpdateProfilerList({kDrawCalls});
    StatisticsTabLayout* layout = OpenTab();
    ASSERT_NE(layout, nullptr);
    Switch("DrawCallsCountRecorder")->SwitchToggle()->setIsOn(false);
    Switch("VerticesCountRecorder")->SwitchToggle()->setIsOn(true);
    Type(layout, "120");
    Tap("ApplyStatisticsButton");
    EXPECT_EQ(Statistics::GetProfilerIds(), (std::vector<std::string>{kVertices}));
    EXPECT_EQ(Statistics::SamplingSize(), 120);
    // Apply stores the typed size before it makes new recorders, so the vertices recorder already
    // starts with 120. The defaults button works the other way round, as the end of this test
    // shows.
    EXPECT_EQ(Statistics::GetRecorder(kVertices)->SampleRange(), 120);

    // Texts that are no integer keep the size, in both actions.
    layout = OpenTab();
    // The button closed the window, so the layout from before must not be used any more.
    ASSERT_NE(layout, nullptr);
    Type(layout, "abc");
    Tap("ApplyStatisticsButton");
    EXPECT_EQ(Statistics::SamplingSize(), 120);
    layout = OpenTab();
    ASSERT_NE(layout, nullptr);
    Type(layout, "");
    Tap("DefaultStatisticsButton");
    EXPECT_FALSE(WindowOpen()) << "defaults close the window";
    EXPECT_EQ(Statistics::SamplingSize(), 120);
    EXPECT_EQ(Statistics::GetProfilerIds(), Statistics::DefaultProfilersList());

    // Defaults with a size: the defaults just made keep the previous one.
    Statistics::UpdateProfilerList({});
    // The list was emptied first so that the defaults have to make their recorders anew. A
    // recorder still running would be kept with its old range and would prove nothing about the
    // order.
    layout = OpenTab();
    ASSERT_NE(layout, nullptr);
    Type(layout, "300");
    Tap("DefaultStatisticsButton");
    EXPECT_EQ(Statistics::SamplingSize(), 300);
    // Defaults make the recorders first and store the typed size after that. The triangles
    // recorder is therefore made while the size is still 120, and 300 counts only for recorders
    // made later.
    EXPECT_EQ(Statistics::GetRecorder(kTriangles)->SampleRange(), 120);
}

TEST_F(StatisticsTabTest, TheLaunchSwitchSavesTheSelectionOnlyWhenThereIsOneAndOffForgetsIt) {
    StatisticsTabLayout* layout = OpenTab();
    ASSERT_NE(layout, nullptr);
    layout->ShowStatsOnLaunch()->setIsOn(true);
    // Turning the launch switch on with an empty choice writes no "[]" and adds no start-up entry.
    EXPECT_EQ(Saved(), "<none>") << "nothing switched on: nothing saved";
    EXPECT_FALSE(Prewarmed());

    // The choice is saved as the launch switch turns on, so it goes off first to make the later
    // switching on a real change.
    layout->ShowStatsOnLaunch()->setIsOn(false);
    Switch("VerticesCountRecorder")->SwitchToggle()->setIsOn(true);
    layout->ShowStatsOnLaunch()->setIsOn(true);
    // The saved form is a JSON array of full ids, here with one element.
    EXPECT_EQ(Saved(), "[\"" + kVertices + "\"]");
    EXPECT_TRUE(Prewarmed());

    layout->ShowStatsOnLaunch()->setIsOn(false);
    EXPECT_EQ(Saved(), "<none>");
    EXPECT_FALSE(Prewarmed());
    EXPECT_TRUE(Statistics::GetProfilerIds().empty()) << "nothing runs before apply";
}

TEST_F(StatisticsTabTest, ASavedSelectionRunsWithItsOverlayAtLaunchBeforeTheWindowOpens) {
    StatisticsTabLayout* layout = OpenTab();
    ASSERT_NE(layout, nullptr);
    Switch("TrianglesCountRecorder")->SwitchToggle()->setIsOn(true);
    Switch("DrawCallsCountRecorder")->SwitchToggle()->setIsOn(true);
    layout->ShowStatsOnLaunch()->setIsOn(true);
    Tap("ApplyStatisticsButton");
    const std::string saved = Saved();
    // The ids stand in the order they were switched on, not by the alphabet, and the restart below
    // must run them in that same order.
    EXPECT_EQ(saved, "[\"" + kTriangles + "\",\"" + kDrawCalls + "\"]");

    // The next launch: nothing runs until the start-up prewarm reads the selection.
    Statistics::DestroyVisuals();
    // Forgetting the static state plays the part of a new process: recorders and overlay are gone,
    // while the saved selection stays in the store.
    Statistics::ResetStatics();
    Frames(2);
    // Runs the start-up path alone. The window must stay closed while recorders and overlay come
    // up from the store.
    Dashboard::Prewarm();
    Frames(4);
    EXPECT_EQ(Statistics::GetProfilerIds(), (std::vector<std::string>{kTriangles, kDrawCalls}));
    ASSERT_NE(Statistics::Overlay(), nullptr);
    EXPECT_EQ(Statistics::Overlay()->DataLabels().size(), 2u);
    EXPECT_FALSE(WindowOpen());

    // Opening the tab again shows the launch switch on and the saved switches.
    layout = OpenTab();
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->ShowStatsOnLaunch()->isOn());
    EXPECT_EQ(SwitchedOn(), (std::set<std::string>{kTriangles, kDrawCalls}));
    // Opening the tab sets its switches from the saved state, and doing so must not rewrite or
    // clear that state.
    EXPECT_EQ(Saved(), saved);
}

TEST_F(StatisticsTabTest, AnUnreadableOrOutdatedSavedSelectionStartsOnlyWhatItCan) {
    StatisticsTab tab;
    // The first id matches no recorder class, as after a class was removed. The other one must
    // still start.
    tab.SetLaunchValues({"Tamsel.Debugging.Dashboard.Statistics.Profilers.Retired", kVertices});
    // A second tab object does the loading, so the selection can only come from the store and not
    // from the object that wrote it.
    StatisticsTab{}.Load();
    EXPECT_EQ(Statistics::GetProfilerIds(), (std::vector<std::string>{kVertices}));

    SaveManager::Instance()->Save(StatisticsTab::StatisticsTabSaveKey, std::string("{not json"));
    // Something has to be running first; otherwise a load that wrongly emptied the list would look
    // the same as one that left it alone.
    Statistics::UpdateProfilerList({kDrawCalls});
    StatisticsTab{}.Load();
    EXPECT_EQ(Statistics::GetProfilerIds(), (std::vector<std::string>{kDrawCalls})) << "left as it runs";
    // A lone JSON string is valid JSON but no list, so there is no value at all. "[]" is a list
    // and gives a value that is empty; callers have to tell the two apart.
    EXPECT_FALSE(StatisticsTab::ParseLaunchValues("\"a\"").has_value());
    EXPECT_EQ(StatisticsTab::ParseLaunchValues("[]"), std::vector<std::string>{});
}

}  // namespace StatisticsTabTesting
