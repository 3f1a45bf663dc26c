// The ad debugging console: the line sink (kept in development builds,
// dropped elsewhere, bounded), the panel of its shipped template (a row a
// line in its level's colour, the filters, the clear button, the clear at a
// refresh over 200 lines), the window opened by the toggle button, its
// "Clear Console" button, and the touches it takes while the pointer is
// over it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/gui/GUIRecording.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/ads/ToggleAdvertisementConsoleButton.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"

namespace {

using Tamsel::Advertisement::AdvertisementConsole;
using Tamsel::Advertisement::ToggleAdvertisementConsoleButton;
using Level = AdvertisementConsole::eLevel;
using Tamsel::Input::TouchManager;

// Drives the console through its static calls and then looks at three separate results: the kept
// list of lines, the text rows under the panel, and the recorded window drawing. The list and the
// rows are distinct stores, filled by the same log calls but not always cleared together, which is
// why tests check both. SetUp turns the development build on, because without it nothing is kept
// or created. Drawing, clicks and refreshes take effect as frames run, so most checks follow a
// Frame or Frames call.
class AdConsoleTest : public CrossPromoTesting::CrossPromoTest {
protected:
    void SetUp() override {
        CrossPromoTest::SetUp();
        Engine::Application::setIsDevelopmentBuild(true);
        TouchManager::PrewarmInstance();
    }
    /// The panel from the shipped template, with its toggle button shown.
    AdvertisementConsole& Panel() {
        // Load creates a panel only in a development build, so this helper relies on the flag set
        // in SetUp.
        AdvertisementConsole::Load();
        AdvertisementConsole* panel = AdvertisementConsole::Instance();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Reads the object hierarchy rather than the console's list, in child order, which is the
    // order the lines were logged in. Children without a Text are passed over. The pointers are
    // not owned and die with the rows, so call this again after anything that clears the panel.
    static std::vector<Engine::Text*> Rows(AdvertisementConsole& panel) {
        std::vector<Engine::Text*> rows;
        Engine::Transform* parent = panel.m_GridParent.get();
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto* text = parent->GetChild(i)->GetComponent<Engine::Text>()) rows.push_back(text);
        return rows;
    }
    // Matches by the name of the toggle's object, which must agree exactly with the template, for
    // example "WARNING" or "All". Returns null when there is no such toggle.
    static Engine::Toggle* Filter(AdvertisementConsole& panel, const std::string& name) {
        for (const auto& toggle : panel.m_Toggles)
            if (toggle->gameObject()->name() == name) return toggle.get();
        return nullptr;
    }
};

TEST_F(AdConsoleTest, AReleaseBuildCreatesNothingDrawsNoButtonAndKeepsNoLine) {
    // Must come before Load, which checks the build type when it is called.
    Engine::Application::setIsDevelopmentBuild(false);
    Engine::ScopedLogCapture log;
    AdvertisementConsole::Load();
    Frames(2);
    EXPECT_EQ(AdvertisementConsole::Instance(), nullptr);
    EXPECT_EQ(Engine::FindObjectOfType<AdvertisementConsole>(true), nullptr);
    AdvertisementConsole::LogMessage(Level::ERROR, "dropped");
    AdvertisementConsole::LogServiceResponse(Level::INFO, "dropped too");
    EXPECT_TRUE(AdvertisementConsole::Contents().empty());
    // One search covers both messages, since "dropped too" contains "dropped". It shows that the
    // lines are not passed on to the engine log either.
    EXPECT_FALSE(log->Contains("dropped"));
    // A toggle button placed by hand still draws nothing.
    Engine::GameObject::Create("Toggle")->AddComponent<ToggleAdvertisementConsoleButton>();
    Frames(2);
    EXPECT_EQ(Engine::GUIRecording::Find(std::string(ToggleAdvertisementConsoleButton::SHOW_CAPTION)), nullptr);
}

TEST_F(AdConsoleTest, ThePanelShowsARowALineInItsLevelsColourAndFiltersThemByLevel) {
    // Logged while no panel exists, so it can reach row 0 only by being kept in the list and given
    // a row when the panel loads.
    AdvertisementConsole::LogMessage(Level::INFO, "before the panel");
    AdvertisementConsole& panel = Panel();
    AdvertisementConsole::LogMessage(Level::SUCCESS, "cached");
    AdvertisementConsole::LogMessage(Level::WARNING, "slow");
    AdvertisementConsole::LogServiceResponse(Level::ERROR, "no fill");
    const std::vector<Engine::Text*> rows = Rows(panel);
    ASSERT_EQ(rows.size(), 4u);
    struct Case {
        const char* text;
        Engine::Color colour;
    };
    // Green and blue are enough to tell the four colours apart. The nearest pair in green is
    // success at 1 and warning at 235/255, about 0.922, a gap far wider than the tolerance of
    // 0.002. The last text also carries the prefix that LogServiceResponse puts in front of its
    // message.
    const Case cases[] = {{"before the panel", {1, 1, 1, 1}},
                          {"cached", {0, 1, 0, 1}},
                          {"slow", {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
                          {"|-> SDK response: no fill", {1, 0, 0, 1}}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        EXPECT_EQ(rows[i]->text(), cases[i].text);
        EXPECT_NEAR(rows[i]->color().g, cases[i].colour.g, 0.002f);
        EXPECT_NEAR(rows[i]->color().b, cases[i].colour.b, 0.002f);
        EXPECT_TRUE(rows[i]->gameObject()->activeSelf());
    }
    // Turning one level on hides the rows of the others. Rows are deactivated, not destroyed, so
    // the pointers collected above stay usable through all the filter changes.
    Filter(panel, "WARNING")->setIsOn(true);
    EXPECT_FALSE(rows[1]->gameObject()->activeSelf());
    EXPECT_TRUE(rows[2]->gameObject()->activeSelf());
    Filter(panel, "WARNING")->setIsOn(false);
    EXPECT_FALSE(rows[2]->gameObject()->activeSelf()) << "a filter turned off hides every row";
    // Switched off first so that the next line is a real change to on, whatever state the toggle
    // was in.
    Filter(panel, "All")->setIsOn(false);
    Filter(panel, "All")->setIsOn(true);
    for (Engine::Text* row : rows) EXPECT_TRUE(row->gameObject()->activeSelf());
}

TEST_F(AdConsoleTest, TheLinesStayBoundedWithAndWithoutAPanel) {
    for (int i = 1; i <= 201; ++i) AdvertisementConsole::LogMessage(Level::INFO, "line " + std::to_string(i));
    ASSERT_EQ(AdvertisementConsole::Contents().size(), AdvertisementConsole::MAX_LINES) << "no panel: the latest 200";
    EXPECT_EQ(AdvertisementConsole::Contents().front().log, "line 2");

    AdvertisementConsole& panel = Panel();
    Frame();
    // Exactly 200 lines survive a refresh, because the clear needs more than 200.
    EXPECT_EQ(Rows(panel).size(), 200u);
    AdvertisementConsole::LogMessage(Level::ERROR, "line 202");
    Frame();
    EXPECT_TRUE(AdvertisementConsole::Contents().empty()) << "a refresh over 200 lines clears the console";
    EXPECT_TRUE(Rows(panel).empty());
}

TEST_F(AdConsoleTest, TheToggleButtonOpensTheWindowWhoseClearEmptiesTheListButLeavesThePanelsRows) {
    AdvertisementConsole& panel = Panel();
    Frames(2);
    EXPECT_EQ(Engine::GUIRecording::Find(std::string(ToggleAdvertisementConsoleButton::SHOW_CAPTION)), nullptr)
        << "hidden until the debug menu shows it";
    AdvertisementConsole::SetToggleButtonVisibility(true);
    AdvertisementConsole::LogMessage(Level::SUCCESS, "shown");
    AdvertisementConsole::LogMessage(Level::ERROR, "failed");
    Frames(2);
    const auto* toggle = Engine::GUIRecording::Find(std::string(ToggleAdvertisementConsoleButton::SHOW_CAPTION));
    ASSERT_NE(toggle, nullptr);
    const int width = Engine::Screen::width();
    // The division is done on integers before the cast, so the width is a tenth of the screen
    // rounded down: 1279 would give 127, not 127.9. The expectation has to round in the same way.
    EXPECT_EQ(toggle->rect.width, static_cast<float>(width / 10));
    EXPECT_EQ(toggle->rect.y, 10.0f);
    // The click is only queued here; the frames after it let the button receive it and the window
    // be drawn.
    ASSERT_TRUE(Engine::GUITestInput::Click(std::string(ToggleAdvertisementConsoleButton::SHOW_CAPTION)));
    Frames(3);
    EXPECT_TRUE(AdvertisementConsole::ShowGUIConsole());
    EXPECT_NE(Engine::GUIRecording::Find(std::string(ToggleAdvertisementConsoleButton::HIDE_CAPTION)), nullptr);
    EXPECT_NE(Engine::GUIRecording::Find("shown"), nullptr);
    EXPECT_NE(Engine::GUIRecording::Find("failed"), nullptr);

    ASSERT_TRUE(Engine::GUITestInput::Click(std::string(AdvertisementConsole::CLEAR_CONSOLE)));
    Frames(3);
    EXPECT_TRUE(AdvertisementConsole::Contents().empty());
    EXPECT_EQ(Engine::GUIRecording::Find("shown"), nullptr);
    AdvertisementConsole::LogMessage(Level::INFO, "after");
    Frame();
    // The rows for "shown" and "failed" are still there and "after" adds a third, although the
    // list was emptied in between.
    EXPECT_EQ(Rows(panel).size(), 3u) << "the window's clear leaves the rows";

    panel.m_ClearButton->onClick.Invoke();
    Frame();
    EXPECT_TRUE(Rows(panel).empty()) << "the panel's clear destroys them, the older ones too";
    EXPECT_TRUE(AdvertisementConsole::Contents().empty());
}

TEST_F(AdConsoleTest, ThePointerOverTheWindowTakesTheTouchesAndGivesThemBackWhenItLeaves) {
    AdvertisementConsole& panel = Panel();
    // The window switches off the event system as well as the touch manager, so one has to exist
    // for that half to be seen.
    auto* events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    (void)panel;
    AdvertisementConsole::ToggleGUIConsole(true);
    const Engine::Rect window = AdvertisementConsole::ConsoleWindowRect();
    const auto height = static_cast<float>(Engine::Screen::height());
    // The mouse (screen points from the bottom left) over the window, then off it.
    const auto mouseAt = [height](float x, float y) {
        auto source = std::make_shared<Engine::ScriptedInputSource>();
        source->setDesktop(true);
        Engine::InputFrame frame;
        frame.mousePosition = {x, height - y, 0.0f};
        // Three identical frames match the three run below, so the pointer is held still long
        // enough for the console to notice where it is.
        for (int i = 0; i < 3; ++i) source->AddFrame(frame);
        Engine::Input::SetSource(source);
        Frames(3);
    };
    mouseAt(window.x + window.width / 2, window.y + window.height / 2);
    EXPECT_FALSE(TouchManager::Instance()->IsHandlingTouches());
    EXPECT_FALSE(events->enabled());
    // Half of the window's left offset lies to the left of its edge, so the pointer is outside
    // whatever the height of the window.
    mouseAt(window.x / 2, 5.0f);
    EXPECT_TRUE(TouchManager::Instance()->IsHandlingTouches());
    EXPECT_TRUE(events->enabled());

    mouseAt(window.x + window.width / 2, window.y + window.height / 2);
    // Fatal on purpose: if the touches were not taken at this point, finding them given back after
    // the destroy would prove nothing.
    ASSERT_FALSE(TouchManager::Instance()->IsHandlingTouches());
    Engine::Object::DestroyImmediate(panel.gameObject());
    EXPECT_TRUE(TouchManager::Instance()->IsHandlingTouches()) << "the window gives them back as it goes";
}

}  // namespace
