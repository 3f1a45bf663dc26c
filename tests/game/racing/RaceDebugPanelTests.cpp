// The race's debug displays through the GUI pass: the button grid's shape
// and cells, the master switch in release builds, the tuning panel (its
// wait for the player's car, a tab's reset, the forgotten tab, the input
// switches handed to the race input data) and the simulation box's text.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/gui/GUIRecording.h"
#include "engine/render/Screen.h"
#include "game/debug/DebugButtonGrid.h"
#include "game/debug/RacingModeDebugButtons.h"
#include "game/debug/SimulationGUIDisplay.h"
#include "game/debug/SimulationTimeDisplay.h"
#include "game/framework/vehicles/VehicleRaceParameters.h"
#include "tests/game/racing/RaceControlsTestScene.h"

namespace RaceTesting {
namespace {

using Engine::GUIRecording;
using Engine::GUITestInput;
using Tamsel::Racing::DebugButtonGrid;
using Tamsel::Racing::RacingModeDebugButtons;
using Tamsel::Racing::SimulationGUIDisplay;
using Tab = RacingModeDebugButtons::eTabType;

// Drives the race's debug displays as a user would: frames are run, controls are pressed by the
// text they drew, and the results are read from the recorded GUI, the car's run-time parameters
// and the static input settings. SetUp puts known values in a parameters asset that reaches each
// car through stats, so a reset value can be told from an edited one. The panel tests make the car
// first, then the panel, publish a default input range and run a frame before the first press.
// Some of the settings are static and outlive a test, so TearDown puts them back.
class RaceDebugPanelTest : public RaceControlsTest {
protected:
    void SetUp() override {
        RaceControlsTest::SetUp();
        asset = Engine::DataAsset::CreateInstance<VehicleRaceParameters>();
        asset->m_BaseMaxVelocity = 8.0f;
        asset->m_DriftStartAngle = 25.0f;
        asset->m_BoostAssistMaxVelocityMultiplier = 2.5f;
        // The base SetUp has to run first, since it creates m_VehicleStatsConstants. The asset
        // must also be in place before SteeringCar, which initialises the car's stats handler from
        // stats.
        stats.m_VehicleStatsConstants->m_VehicleRaceParameters = asset;
        DebugButtonGrid::SetDisplayDebugButtons(true);
    }
    void TearDown() override {
        // Emptied so that the next test's panel has to wait for a range again; a value left here
        // would let it start at once.
        RacingModeDebugButtons::s_DefaultScreenInputRange.reset();
        VehicleRaceInputData::s_ShowDebugInputVisuals = false;
        VehicleRaceInputData::s_ScreenInputRange = 0.2f;
        RaceControlsTest::TearDown();
    }

    RacingModeDebugButtons* MakePanel() {
        return Engine::GameObject::Create("RaceDebug")->AddComponent<RacingModeDebugButtons>();
    }
    /// Clicks the control with the text and runs the frames the click takes.
    static void Press(const std::string& text) {
        // A failed ASSERT leaves only this helper, so the calling test runs on to its own checks.
        ASSERT_TRUE(GUITestInput::Click(text)) << text;
        Frames(3);
    }

    std::shared_ptr<VehicleRaceParameters> asset;
};

TEST_F(RaceDebugPanelTest, TheGridWidensPastFourByThreeAndTruncatesItsCells) {
    struct Case {
        int width, height, columns;
    };
    for (const Case& c : {Case{1920, 1080, 9}, Case{800, 600, 7}, Case{600, 800, 7}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Engine::Screen::SetResolution(c.width, c.height);
        // The camera's aspect is set along with the resolution, before InitializeGrid, so both
        // describe the same screen when the columns are worked out.
        camera->setAspect(static_cast<float>(c.width) / static_cast<float>(c.height));
        DebugButtonGrid* grid = Engine::GameObject::Create("Grid")->AddComponent<DebugButtonGrid>();
        grid->InitializeGrid({7, 14});
        EXPECT_EQ(grid->AdjustedNbGUIButtons().x, c.columns);
        EXPECT_EQ(grid->AdjustedNbGUIButtons().y, 14);
    }
    Engine::Screen::SetResolution(1920, 1080);
    DebugButtonGrid* grid = Engine::GameObject::Create("Grid")->AddComponent<DebugButtonGrid>();
    camera->setAspect(1920.0f / 1080.0f);
    grid->InitializeGrid();
    const Engine::Rect cell = grid->GetButtonRect(1, 2, 3.0f, 1.0f);
    EXPECT_FLOAT_EQ(cell.x, 213.0f) << "1 x 1920 / 9, truncated";
    EXPECT_FLOAT_EQ(cell.y, 154.0f) << "2 x 1080 / 14, truncated";
    // The position is truncated but the width is not: three columns are 640 wide, where three
    // truncated cells of 213 would give 639.
    EXPECT_NEAR(cell.width, 1920.0f / 9.0f * 3.0f, 1e-3f);
}

// The setter still saves 1 in a release build, and only the getter answers false. The saved choice
// therefore survives and counts again in a development build.
TEST_F(RaceDebugPanelTest, AReleaseBuildReadsTheSwitchOffAndDropsItsGrids) {
    Engine::Application::setIsDevelopmentBuild(false);
    DebugButtonGrid::SetDisplayDebugButtons(true);
    EXPECT_FALSE(DebugButtonGrid::DisplayDebugButtons());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(DebugButtonGrid::SAVE_KEY, 0), 1);
    Engine::GameObject* node = Engine::GameObject::Create("RaceDebug");
    node->AddComponent<RacingModeDebugButtons>();
    Frame();
    // Looked up by name rather than through node, because the object is expected to be gone after
    // one frame and the pointer must not be used any more.
    EXPECT_EQ(Engine::GameObject::Find("RaceDebug"), nullptr);
    // The build flag is shared by the whole process. Only EXPECTs stand above, so a failed check
    // still reaches this line.
    Engine::Application::setIsDevelopmentBuild(true);
}

TEST_F(RaceDebugPanelTest, ThePanelWaitsForThePlayersCarAndTheInputRangeResettingFromTheAsset) {
    VehicleComponent* car = SteeringCar(ePlayerID::PLAYER_ONE);
    RacingModeDebugButtons* panel = MakePanel();
    // An edit made before the panel is ready. The next frame must take it back to the asset's 8.0,
    // although the panel is still waiting for its input range and draws no button.
    car->GetVehicleStatsHandler().RuntimeVehicleRaceParameters()->m_BaseMaxVelocity = 9.5f;
    Frame();
    EXPECT_FALSE(panel->AllComponentsInitialized()) << "no steering scheme has published its range";
    EXPECT_EQ(GUIRecording::Find("Show \nDebug"), nullptr);
    EXPECT_FLOAT_EQ(car->GetVehicleStatsHandler().RuntimeVehicleRaceParameters()->m_BaseMaxVelocity, 8.0f);

    // SteeringCar makes no control schemes, so the test publishes the range itself. With the car
    // already there, this was the last thing the panel waited for.
    RacingModeDebugButtons::s_DefaultScreenInputRange = 0.45f;
    Frame();
    EXPECT_TRUE(panel->AllComponentsInitialized());
    EXPECT_NE(GUIRecording::Find("Show \nDebug"), nullptr);
    EXPECT_FLOAT_EQ(panel->ScreenInputRange(), 0.45f);
    ASSERT_TRUE(panel->GetRangeAttribute("m_MaxRotationSpeed").has_value());
    EXPECT_FLOAT_EQ(panel->GetRangeAttribute("m_MaxRotationSpeed")->max, 200.0f);
    EXPECT_FLOAT_EQ(VehicleRaceInputData::s_ScreenInputRange, 0.45f) << "applied at the end of the draw";
}

TEST_F(RaceDebugPanelTest, ResetValuesRestoresOnlyTheOpenTabAndHidingForgetsTheTab) {
    VehicleComponent* car = SteeringCar(ePlayerID::PLAYER_ONE);
    VehicleRaceParameters* runtime = car->GetVehicleStatsHandler().RuntimeVehicleRaceParameters();
    RacingModeDebugButtons* panel = MakePanel();
    RacingModeDebugButtons::s_DefaultScreenInputRange = 0.5f;
    Frame();
    Press("Show \nDebug");
    EXPECT_TRUE(panel->IsDebugPanelShown());
    EXPECT_EQ(GUIRecording::Find("Reset Values"), nullptr) << "no tab chosen yet";
    Press("Steer/Drift \nSettings");
    ASSERT_EQ(panel->CurrentTabType(), Tab::STEER_DRIFT);
    // The tab's own label shows that its contents were drawn, not just that the tab type changed.
    ASSERT_NE(GUIRecording::Find("Drift Start Angle:"), nullptr);

    const Engine::GUIControlRecord* slider = GUIRecording::FindKind(Engine::eGUIControlKind::HorizontalSlider);
    ASSERT_NE(slider, nullptr);
    // The limits 0 and 180 confirm that the slider found is the one for the drift angle before its
    // id is used to move it.
    EXPECT_FLOAT_EQ(slider->minValue, 0.0f);
    EXPECT_FLOAT_EQ(slider->maxValue, 180.0f);
    ASSERT_TRUE(GUITestInput::SetSlider(slider->id, 90.0f));
    Frames(3);
    EXPECT_NEAR(runtime->m_DriftStartAngle, 90.0f, 0.5f) << "the slider writes the run-time parameter";
    // Moved from the asset's 2.5 to 4.0, so a reset that reached beyond the open tab would show as
    // 2.5 again.
    runtime->m_BoostAssistMaxVelocityMultiplier = 4.0f;  // another tab's field

    // With the steer and drift tab open, the angle goes from 90 back to the asset's 25, while the
    // boost multiplier keeps its 4.0.
    Press("Reset Values");
    EXPECT_FLOAT_EQ(runtime->m_DriftStartAngle, 25.0f);
    EXPECT_FLOAT_EQ(runtime->m_BoostAssistMaxVelocityMultiplier, 4.0f) << "the boost tab was not reset";

    // Hiding drops the chosen tab, so the panel reopens with neither a reset button nor tab
    // contents until a tab is pressed again.
    Press("Hide \nDebug");
    Press("Show \nDebug");
    EXPECT_EQ(panel->CurrentTabType(), Tab::NONE);
    EXPECT_EQ(GUIRecording::Find("Reset Values"), nullptr);
    EXPECT_EQ(GUIRecording::Find("Drift Start Angle:"), nullptr);
}

TEST_F(RaceDebugPanelTest, TheRaceTabSwitchesTheInputVisualsAndKeepsTheAccelerationAboveTheFriction) {
    VehicleComponent* car = SteeringCar(ePlayerID::PLAYER_ONE);
    VehicleRaceParameters* runtime = car->GetVehicleStatsHandler().RuntimeVehicleRaceParameters();
    MakePanel();
    RacingModeDebugButtons::s_DefaultScreenInputRange = 0.5f;
    Frame();
    Press("Show \nDebug");
    Press("Race \nSettings");
    EXPECT_FALSE(VehicleRaceInputData::s_ShowDebugInputVisuals);
    // The button's text carries the current state, so one press must flip both the static switch
    // and the text that the next search looks for.
    Press("Show Input: Off");
    EXPECT_TRUE(VehicleRaceInputData::s_ShowDebugInputVisuals);
    EXPECT_NE(GUIRecording::Find("Show Input: On"), nullptr);

    // The track's friction over the car's acceleration bounds the multiplier from below.
    const float bound = car->GetVehicleSimulationController().TrackFriction() / stats.MaxAcceleration();
    // Half the bound is too low on purpose, and one frame with the race tab open must lift it
    // exactly to the bound. With a friction of 2 and an acceleration of 8, for example, the bound
    // is 0.25 and the 0.125 written here would be raised to it.
    runtime->m_MaxAccelerationMultiplier = bound / 2.0f;
    Frame();
    EXPECT_FLOAT_EQ(runtime->m_MaxAccelerationMultiplier, bound);
    const Engine::GUIControlRecord* label = GUIRecording::Find("Acceleration Multiplier:");
    ASSERT_NE(label, nullptr);
}

// The box needs its own development flag, the master switch and a race context. The test adds them
// one at a time: hidden at first, then displayed but empty, then filled, and hidden again when the
// master switch goes off.
TEST_F(RaceDebugPanelTest, TheSimulationBoxShowsThePlayersCarInARaceOnly) {
    VehicleComponent* car = SteeringCar(ePlayerID::PLAYER_ONE);
    auto* box = Engine::GameObject::Create("SimulationGUIDisplay")->AddComponent<SimulationGUIDisplay>();
    EXPECT_FLOAT_EQ(box->BoxRect().x, 50.0f);
    EXPECT_FLOAT_EQ(box->BoxRect().width, 350.0f);
    Frame();
    EXPECT_FALSE(box->IsDisplayed()) << "the display made at start-up stays hidden";
    box->m_ShowInDevelopmentBuilds = true;
    Frame();
    EXPECT_TRUE(box->IsDisplayed()) << "the master switch is on in a development build";
    EXPECT_TRUE(box->LabelText().empty()) << "no race context: nothing drawn";

    MakeSteeringRace();
    // MakeSteeringRace registers the race as the scene's context, which is what turns the empty
    // box into one with a car to describe.
    ASSERT_TRUE(SimulationGUIDisplay::IsSceneInRacingMode());
    ASSERT_EQ(SimulationGUIDisplay::FindPlayerVehicle(), car);
    car->GetVehicleSimulationController().GetVehicleSimulationData().m_EngineAcceleration = 2.5f;
    Frames(2);  // the drawer switched on in one frame draws from the next
    EXPECT_EQ(box->LabelText(),
              "Is On Track: False \nCurrent Velocity: (0.00, 0.00, 0.00) \nCurrent Engine Acceleration: 2.5");
    // The text must also have reached the GUI recording, since LabelText alone would not show that
    // it was drawn.
    ASSERT_NE(GUIRecording::Find(box->LabelText()), nullptr);

    // The box's own flag is still set here, so this shows that the master switch overrules it.
    DebugButtonGrid::SetDisplayDebugButtons(false);
    Frame();
    EXPECT_FALSE(box->IsDisplayed());
}

TEST_F(RaceDebugPanelTest, TheStopwatchPrintsItsTimeOnlyWhenAsked) {
    using Tamsel::Racing::SimulationTimeDisplay;
    double now = 100.0;
    // The lambda holds now by reference, so changing the variable moves the clock. It must be
    // taken off again before now goes out of scope.
    SimulationTimeDisplay::SetClock([&now] { return now; });
    SimulationTimeDisplay::StartRecording();
    now = 112.5;
    Engine::ScopedLogCapture log;
    SimulationTimeDisplay::StopRecording(false);
    EXPECT_FALSE(log->Contains("[Simulation Time Display]"));
    // No new start comes between the two stops, and the second still reports 112.5 - 100 = 12.5,
    // so stopping does not discard the start time.
    SimulationTimeDisplay::StopRecording(true);
    EXPECT_TRUE(log->Contains("[Simulation Time Display] Recorded time: 12.5"));
    // Removes the test's clock; the start and stop that follow check that both calls still work
    // without one.
    SimulationTimeDisplay::SetClock(nullptr);
    SimulationTimeDisplay::StartRecording();
    SimulationTimeDisplay::StopRecording(false);
}

}  // namespace
}  // namespace RaceTesting
