// The modes' debug button sets and the debug displays through the GUI pass:
// the game status's time controls and texture report, the settings screen's
// switches, the challenge zone's ways out, the endless panel's piece text,
// the frame-rate label and the new-day panel, and a release build that
// draws none of them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/gui/GUIRecording.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/debug/DebugButtonGrid.h"
#include "game/debug/FPSLabel.h"
#include "game/debug/ValidatedTimeServiceDebugGUI.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/grid/GridObject.h"
#include "game/stage/initialization/StartupTypes.h"
#include "game/stage/status/GameStatus.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/FlowActionRecorder.h"
#include "tools/debug/BuilderModeDebugButtons.h"
#include "tools/debug/ChallengeZoneDebugButtons.h"
#include "tools/debug/DebugButtonGridPlacer.h"
#include "tools/debug/DebugToolsTypes.h"
#include "tools/debug/EndlessModeDebugButtons.h"
#include "tools/debug/GameStatusDebugging.h"
#include "tools/debug/GameStatusDebuggingInitializer.h"
#include "tools/debug/SettingsDebugButtons.h"

namespace DebugToolsTesting {
namespace {

using Engine::GUIRecording;
using Engine::GUITestInput;
using Tamsel::Racing::DebugButtonGrid;
using Tamsel::Racing::FPSLabel;
using Tamsel::Racing::GameStatus;
using Tamsel::Racing::GameStatusDebugging;

// Renders the debug grids and displays through the recorded GUI pass, finds controls by their
// exact text, clicks them, and checks the effect on preferences, time scale, flow requests or the
// next recording. A component added to an object shows up in the recording after a frame, so the
// tests run a frame before they look for a control. Shared state links the parts: the display
// switch, the preferences, the GameStatus instance, the registered services and the
// development-build flag. A few tests skip the GUI and call the static text and report functions
// directly.
class DebugButtonSetsTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pixel positions expected in the tests below are computed from this size and change
        // with it.
        Engine::Screen::SetResolution(1920, 1080);
        DebugButtonGrid::SetDisplayDebugButtons(true);
    }
    void TearDown() override {
        // The service is a component registered by one test, so the registration is dropped before
        // the base fixture tears down, and the next test again begins without it.
        Tamsel::Racing::RacingServices::Remove<Tamsel::Racing::ValidatedTimeService>();
        FPSLabel::SetFPSLabelEnabled(false);
        // Tests here leave the engine clock at other speeds, such as 0.5, which would stretch or
        // shrink the frames of whatever runs next.
        Engine::Time::setTimeScale(1.0f);
        EngineTest::TearDown();
    }
    /// Clicks the control with the text and runs the frames the click takes.
    static void Press(const std::string& text, int occurrence = 0) {
        // A failed ASSERT returns from this helper but not from the calling test, which goes on
        // with its next line.
        ASSERT_TRUE(GUITestInput::Click(text, occurrence)) << text;
        Frames(3);
    }
    static int Count(std::string_view text) {
        int count = 0;
        // The whole text must match, so a label that merely contains the text is not counted.
        for (const auto& control : GUIRecording::Controls()) count += control.text == text ? 1 : 0;
        return count;
    }
};

TEST_F(DebugButtonSetsTest, TheGameStatusMenuJoinsTheStatusAndItsFastForwardTogglesBackToNormalSpeed) {
    GameStatusDebugging* controls = Tamsel::Racing::GameStatusDebuggingInitializer::AttachToGameStatus();
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(GameStatus::Instance()->Debugging(), controls);
    EXPECT_FALSE(GameStatus::Instance()->IsDebugMenuEnabled()) << "off until the settings switch it on";
    Frame();
    EXPECT_EQ(GUIRecording::Find("x3"), nullptr);
    // Besides showing the menu this writes the preference, so the choice is stored as well as
    // applied.
    GameStatus::Instance()->SetIsDebugMenuEnabled(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(GameStatus::PLAYER_PREF_SAVE_KEY_MENU, 0), 1);
    Frame();
    const Engine::GUIControlRecord* x3 = GUIRecording::Find("x3");
    ASSERT_NE(x3, nullptr);
    // Before truncation the values are 1493.33 and 1002.86; the column and the row are counted
    // from zero.
    EXPECT_FLOAT_EQ(x3->rect.x, 1493.0f) << "column 7 of nine, the second from the right: 7 x 1920 / 9, truncated";
    EXPECT_FLOAT_EQ(x3->rect.y, 1002.0f) << "the bottom row: 13 x 1080 / 14, truncated";
    Press("x3");
    EXPECT_FLOAT_EQ(controls->TimeScale(), 3.0f);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 3.0f) << "written every frame";
    // The labels depend on the current scale: at 3 the fast-forward buttons all read x1, so the
    // text alone no longer tells them apart.
    EXPECT_EQ(Count("x1"), 3) << "every fast-forward button now leads back";
    // The occurrence picks another of the three x1 buttons than the default would, showing that
    // the way back does not depend on the first match.
    Press("x1", 1);
    EXPECT_FLOAT_EQ(controls->TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_NE(GUIRecording::Find("x3"), nullptr);
    // Game code that sets the scale for a moment switches the override off.
    controls->SetShouldSetTimeScale(false);
    // With the override still on, the next frame would write 1.0 over this value. Switched off,
    // the component remains the current override but leaves the scale alone.
    Engine::Time::setTimeScale(0.5f);
    Frame();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(Tamsel::Racing::DebugTimeScaleOverride::Current(), controls);
}

TEST_F(DebugButtonSetsTest, TheTextureReportListsMegabytesFirstAndSumsTheUnnamedInMegabytes) {
    // One row of the table: a description for the failure message, the textures given, and the
    // exact report lines in order.
    struct Case {
        const char* what;
        std::vector<Engine::TextureMemoryInfo> textures;
        std::vector<std::string> lines;
    };
    // What matters for the report is that the flags differ from None: the texture marked with them
    // appears in no line and in neither sum.
    const auto hidden = static_cast<Engine::HideFlags>(61);
    // Units are decimal. From 1,000,000 bytes a size is given in mb with two decimals, so
    // 3,456,789 reads 3.46; below that it is cut to whole kb, so 999,999 reads 999.00 and 12,345
    // reads 12.00. The named, visible textures add up to 5,669,133 bytes, hence the total of 5.67.
    // Textures without a name go to the extra line, which stays in mb even at zero.
    const std::vector<Case> cases = {
        {"no named texture",
         {{"", Engine::HideFlags::None, 2'500'000, false}},
         {"TEXTURE ANALYSIS TOTAL: 0.00 mb", "TEXTURE ANALYSIS extra: 2.50 mb"}},
        {"nothing at all", {}, {"TEXTURE ANALYSIS TOTAL: 0.00 mb", "TEXTURE ANALYSIS extra: 0.00 mb"}},
        {"sizes, units and hidden ones",
         {{"Small", Engine::HideFlags::None, 12'345, false},
          {"Hidden", hidden, 5'000'000, false},
          {"Tiny", Engine::HideFlags::None, 999'999, false},
          {"Big", Engine::HideFlags::None, 3'456'789, false},
          {"Mid", Engine::HideFlags::None, 1'200'000, false}},
         {"TEXTURE ANALYSIS: Big 3.46 mb", "TEXTURE ANALYSIS: Mid 1.20 mb", "TEXTURE ANALYSIS: Tiny 999.00 kb",
          "TEXTURE ANALYSIS: Small 12.00 kb", "TEXTURE ANALYSIS TOTAL: 5.67 mb", "TEXTURE ANALYSIS extra: 0.00 mb"}},
    };
    for (const Case& c : cases) EXPECT_EQ(GameStatusDebugging::TextureReport(c.textures), c.lines) << c.what;

    // Added to a plain object and enabled by hand, so the button is exercised without going
    // through the game status menu.
    auto* controls = Engine::GameObject::Create("Status")->AddComponent<GameStatusDebugging>();
    controls->setEnabled(true);
    Frame();
    // The capture has to exist before the press, as the report is logged while the click is
    // handled.
    Engine::ScopedLogCapture log;
    Press("Analyze Memory");
    EXPECT_TRUE(log->Contains("TEXTURE ANALYSIS TOTAL: "));
}

TEST_F(DebugButtonSetsTest, TheSettingsSwitchesShowTheMasterSwitchOnlyWithShowButtons) {
    // Stored as 0 before the component exists, so the master switch is missing from its first
    // drawing on.
    Engine::PlayerPrefs::SetInt("ShowButtons", 0);
    Engine::GameObject::Create("Settings")->AddComponent<Tamsel::Racing::MainMenu::SettingsDebugButtons>();
    Frame();
    EXPECT_EQ(GUIRecording::Find("Debugs :ON"), nullptr);
    ASSERT_NE(GUIRecording::Find("FPS:OFF"), nullptr);
    Press("FPS:OFF");
    EXPECT_TRUE(FPSLabel::IsEnabled());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(FPSLabel::PLAYER_PREF_SAVE_KEY, 0), 1) << "written at once";
    // The label carries the state, so after a click the same switch must be looked up under its
    // new text.
    EXPECT_NE(GUIRecording::Find("FPS:ON"), nullptr);

    // The game status menu switched on by a finger brings the time controls.
    GameStatus::Instance();
    Frame();
    Press("Game Status Menu\nOFF");
    // Nothing in this test attached the controls, so the cast succeeds only if the press itself
    // did.
    EXPECT_NE(dynamic_cast<GameStatusDebugging*>(GameStatus::Instance()->Debugging()), nullptr);
    EXPECT_TRUE(GameStatus::Instance()->IsDebugMenuEnabled());
    EXPECT_NE(GUIRecording::Find("x10"), nullptr);
    EXPECT_NE(GUIRecording::Find("Game Status Menu\nON"), nullptr);

    // The component made earlier picks up the changed preference at its next drawing; it need not
    // be created again.
    Engine::PlayerPrefs::SetInt("ShowButtons", 1);
    Frame();
    Press("Debugs :ON");
    // The fallback is 1, so a key that was never written would fail here instead of passing as
    // off.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(DebugButtonGrid::SAVE_KEY, 1), 0);
    EXPECT_NE(GUIRecording::Find("Debugs :OFF"), nullptr) << "the master switch is permanent";
    EXPECT_EQ(GUIRecording::Find("FPS:ON"), nullptr) << "the device switches wait for the master switch";
}

TEST_F(DebugButtonSetsTest, TheChallengeZoneDrawsItsButtonsOnceAndOpensTheStadiumForMonsterTrucksOnly) {
    // The frame-running step is handed in as a callback, which lets the helper advance the engine
    // while it sets up the recording.
    RaceTesting::ActionRecordingView* recorder = RaceTesting::StartRecordingFlow([] { Frames(3); });
    ASSERT_NE(recorder, nullptr);
    Engine::GameObject::Create("Zone")->AddComponent<RXN::Debug::ChallengeZoneDebugButtons>();
    Frame();
    // A count is used instead of a lookup, because Find would also succeed if the grid were drawn
    // twice.
    EXPECT_EQ(Count("Go to MT Stadium"), 1);
    Press("Go to MT Stadium");
    // Fatal on purpose: the lines below index the first request, which must exist.
    ASSERT_EQ(recorder->asked.size(), 1u);
    EXPECT_EQ(recorder->asked[0].key, "GO_TO_MONSTER_TRUCK_CAR_SELECTION");
    const auto only = recorder->asked[0].parameters.find("SHOW_ONLY_MONSTER_TRUCKS");
    ASSERT_NE(only, recorder->asked[0].parameters.end());
    // A value any_cast throws when the parameter holds another type, so the flag has to be stored
    // as a bool.
    EXPECT_TRUE(std::any_cast<bool>(only->second));
    EXPECT_FALSE(
        RXN::Debug::ChallengeZoneDebugButtons::StartChallenge(Tamsel::Racing::GameEnums::eChallengeType::PUZZLE))
        << "no progression service: nothing starts";
}

TEST_F(DebugButtonSetsTest, TheEndlessPanelNamesThePieceWithoutItsCopySuffix) {
    using Tamsel::Racing::EndlessModeDebugButtons;
    // Without a piece the text keeps its three lines and fills them with dashes.
    EXPECT_EQ(EndlessModeDebugButtons::CurrentTrackText(nullptr),
              "Current Track: ---\nDifficulty: ---\nPattern Name: ---");
    // Only the "(Clone)" part is cut from the name. The space before it stays, which is why the
    // expected first line ends in a blank.
    auto* piece = Engine::GameObject::Create("GridObject (Clone)")->AddComponent<Tamsel::Racing::GridObject>();
    piece->m_DebugEndlessDifficulty = "HARD";
    piece->m_DebugEndlessPatternName = "Zigzag";
    EXPECT_EQ(EndlessModeDebugButtons::CurrentTrackText(piece),
              "Current Track: GridObject \nDifficulty: HARD\nPattern Name: Zigzag");
    piece->CleanUp();
}

TEST_F(DebugButtonSetsTest, TheFrameRateLabelSitsOnTheRectanglesTopEdge) {
    // A label outside any game object, so its drawing can be checked by its returned rectangle
    // alone.
    FPSLabel label;
    // 1 / 0.01 s gives 100; the tolerance absorbs the rounding of the float sum.
    EXPECT_NEAR(label.FramesPerSecond(), 100.0f, 1e-3f) << "sixty frames of 0.01 s before any frame";
    EXPECT_FALSE(label.Draw({0, 500, 300, 40}).has_value()) << "off";
    FPSLabel::SetFPSLabelEnabled(true);
    const auto rect = label.Draw({10, 500, 300, 40});
    ASSERT_TRUE(rect.has_value());
    // Three lines of 27 make a height of 81, and 500 - 81 = 419, so the label's lower edge touches
    // the top of the given rectangle.
    EXPECT_FLOAT_EQ(rect->y, 419.0f) << "font ceil(1080 x 0.025) = 27, three lines high";
    EXPECT_FLOAT_EQ(rect->height, 81.0f);
    EXPECT_FLOAT_EQ(rect->x, 10.0f);
    EXPECT_EQ(label.LabelText(), "@1920x1080\nFPS:100.0");

    // The game status draws its label in the screen's lower left corner.
    GameStatus::Instance();
    Frame();
    const Engine::GUIControlRecord* drawn = GUIRecording::FindKind(Engine::eGUIControlKind::Label);
    ASSERT_NE(drawn, nullptr);
    // rfind with position 0 tests for a prefix. The rate itself is left open, since it depends on
    // the frames run so far.
    EXPECT_EQ(drawn->text.rfind("@1920x1080\nFPS:", 0), 0u) << drawn->text;
    EXPECT_FLOAT_EQ(drawn->rect.y + drawn->rect.height, 1080.0f);
}

TEST_F(DebugButtonSetsTest, TheNewDayPanelNeedsTheServiceAndSwitchesItsAutoUpdate) {
    using Tamsel::Racing::ValidatedTimeServiceDebugGUI;
    Engine::GameObject::Create("NewDay")->AddComponent<ValidatedTimeServiceDebugGUI>();
    // The panel exists before the service does; an empty recording shows that it waits, and the
    // same panel draws once the service is registered.
    Frame();
    EXPECT_TRUE(GUIRecording::Controls().empty()) << "no validated-time service";
    auto* service = Engine::GameObject::Create("Time")->AddComponent<Tamsel::Racing::ValidatedTimeService>();
    Tamsel::Racing::RacingServices::Set(service);
    Frame();
    ASSERT_NE(GUIRecording::Find("IsAutoUpdating: False"), nullptr);
    EXPECT_NE(GUIRecording::Find("ManualUpdate"), nullptr);
    Press("IsAutoUpdating: False");
    EXPECT_TRUE(service->IsAutoUpdating());

    using Tamsel::Platform::DateTime;
    using Tamsel::Platform::TimeSpan;
    // Month, day and two-digit year are padded, the hour is not: 7:05:09. The time span pads its
    // days and hours too, giving 01.02:03:04.
    EXPECT_EQ(ValidatedTimeServiceDebugGUI::FormatDateTime(DateTime(2024, 3, 10, 7, 5, 9)), "03/10/24 7:05:09");
    EXPECT_EQ(ValidatedTimeServiceDebugGUI::FormatTimeSpan(TimeSpan(1, 2, 3, 4)), "01.02:03:04");
}

TEST_F(DebugButtonSetsTest, EachModesSceneGetsTheGridItsDocumentNamesInDevelopmentRunsOnly) {
    using Tamsel::Racing::DebugButtonGridPlacer;
    // The placer makes the grids by their registered names, as documents do.
    Tamsel::Racing::RegisterStartupTypes();
    // Both registrations must precede PlaceIn, which could not create a grid from a name that is
    // not registered.
    Tamsel::Racing::RegisterDebugToolsTypes();
    Engine::Scene builder = Engine::SceneManager::CreateScene("RXBuilderScene");
    EXPECT_NE(dynamic_cast<Tamsel::Racing::BuilderModeDebugButtons*>(DebugButtonGridPlacer::PlaceIn(builder)), nullptr);
    EXPECT_EQ(DebugButtonGridPlacer::PlaceIn(Engine::SceneManager::CreateScene("Garage")), nullptr) << "no grid named";
    Engine::Application::setIsDevelopmentBuild(false);
    // The same scene gave a grid a moment ago, so the null comes from the build flag and not from
    // the scene's name.
    EXPECT_EQ(DebugButtonGridPlacer::PlaceIn(builder), nullptr);
    Engine::Application::setIsDevelopmentBuild(true);
}

TEST_F(DebugButtonSetsTest, AReleaseBuildDrawsNoDebugButtonsNorTheFrameRate) {
    Engine::PlayerPrefs::SetInt("ShowButtons", 1);
    auto* settings =
        Engine::GameObject::Create("Settings")->AddComponent<Tamsel::Racing::MainMenu::SettingsDebugButtons>();
    // Label and master switch are both turned on, so that their absence later cannot be due to
    // their own settings.
    FPSLabel::SetFPSLabelEnabled(true);
    GameStatus::Instance();
    Frame();
    // Proves that the grid was being drawn; otherwise the empty recording below would show nothing
    // about the build flag.
    ASSERT_NE(GUIRecording::Find("Debugs :ON"), nullptr);
    Engine::Application::setIsDevelopmentBuild(false);
    // SetUp asked for the buttons to be displayed, yet the getter answers false: the build kind
    // outranks the stored wish.
    EXPECT_FALSE(DebugButtonGrid::DisplayDebugButtons());
    Frame();
    EXPECT_TRUE(GUIRecording::Controls().empty()) << "a grid made before the switch draws nothing either";
    EXPECT_NE(settings, nullptr);
    EXPECT_EQ(Tamsel::Racing::GameStatusDebuggingInitializer::AttachToGameStatus(), nullptr);
    // This fixture's TearDown does not touch the flag, so the test puts it back itself.
    Engine::Application::setIsDevelopmentBuild(true);
}

}  // namespace
}  // namespace DebugToolsTesting
