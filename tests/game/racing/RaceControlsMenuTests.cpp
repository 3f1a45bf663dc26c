// The race-controls panel of one player mode: its widgets start from the
// saved values, a scheme toggle saves and announces only its mode and locks
// the chosen toggle, and the sensitivity slider saves its value and position.
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/widgets/UISlider.h"
#include "framework/flow_ui/widgets/UIToggleButton.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/RaceControlsSettingsGameEvent.h"
#include "game/racing/PausePopupView.h"
#include "game/racing/mode/RaceControlsMenu.h"
#include "game/racing/states/RacingModePauseState.h"
#include "tests/game/racing/RaceTestScene.h"

namespace RaceTesting {
namespace {

using Tamsel::UI::UISlider;
using Tamsel::UI::UIToggleButton;
using Mode = eRaceControlsPlayerMode;

// Builds race-controls panels out of bare widgets, presses their toggles and moves their slider,
// and compares what is saved with what is announced. The fixture collects each settings event from
// SetUp to TearDown, so event counts add up over a whole test. A test writes saved values and
// creates cars first, then wires a panel, then initialises it, because the panel takes its
// starting state at that point. Later tests hand the panel or the pause popup the race's pause
// state and check what changes in the race.
class RaceControlsMenuTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        Utilities::GameEventDispatcher::AddEventHandler<RaceControlsSettingsGameEvent>(
            {this, &RaceControlsMenuTest::OnSettings});
    }
    void TearDown() override {
        // Must name the same object and method as the registration, and runs before the base
        // teardown, so no event reaches a fixture that is gone.
        Utilities::GameEventDispatcher::RemoveEventHandler<RaceControlsSettingsGameEvent>(
            {this, &RaceControlsMenuTest::OnSettings});
        RaceTest::TearDown();
    }
    // Stores a copy, so a test can still inspect an event after its dispatch has ended.
    void OnSettings(RaceControlsSettingsGameEvent& e) { events.push_back(e); }

    // The toggle is initialised here, before the panel that will read and set it.
    static UIToggleButton* Toggle(const char* name) {
        auto* toggle = Engine::GameObject::Create(name)->AddComponent<UIToggleButton>();
        toggle->Initialize();
        return toggle;
    }
    // Wires a panel for one mode but does not initialise it, so that each test can choose between
    // DoInit and Initialize and prepare the saves beforehand.
    RaceControlsMenu* Panel(Mode mode) {
        auto* menu = Engine::GameObject::Create("Panel")->AddComponent<RaceControlsMenu>();
        menu->m_PlayerMode = mode;
        auto* slider = Engine::GameObject::Create("Slider")->AddComponent<UISlider>();
        // With this range the value is 0.5 plus the ratio: the default sensitivity of 1 sits at
        // ratio 0.5, and ratio 0.75 means 1.25.
        slider->MinValue = 0.5f;
        slider->MaxValue = 1.5f;
        menu->m_SteeringSensitivitySlider = slider;
        menu->m_GuidingArrowButton = Toggle("Arrow");
        menu->m_SteeringWheelButton = Toggle("Wheel");
        menu->m_FlipControlsButton = Toggle("Flip");
        menu->m_ControlSchemeSteerButton = Toggle("Steer");
        menu->m_ControlSchemeEdgeTapButton = Toggle("EdgeTap");
        // The collider sits on the toggle's own object. The panel locks the chosen scheme by
        // disabling it, so tests read the lock from the collider and not from the toggle.
        menu->m_ControlSchemeSteerButtonCollider =
            menu->m_ControlSchemeSteerButton->gameObject()->AddComponent<Engine::BoxCollider>();
        menu->m_ControlSchemeEdgeTapButtonCollider =
            menu->m_ControlSchemeEdgeTapButton->gameObject()->AddComponent<Engine::BoxCollider>();
        // Stand-alone slots between which the panel can move its switches; a test finds out where
        // a switch went from its parent.
        menu->m_2ndSwitchContainer = Engine::GameObject::Create("Slot2")->transform();
        menu->m_3rdSwitchContainer = Engine::GameObject::Create("Slot3")->transform();
        return menu;
    }
    static Tamsel::Saving::SaveManager* Saves() { return Tamsel::Saving::SaveManager::Instance(); }

    std::vector<RaceControlsSettingsGameEvent> events;
};

// Two values are saved and the others left alone, so the panel has to combine saved values with
// defaults: the wheel and finger steering are on without ever being written.
TEST_F(RaceControlsMenuTest, APanelStartsFromTheSavedValues) {
    Saves()->Save("ShowGuidingArrowSINGLEPLAYER", true);
    Saves()->Save("SINGLE_PLAYER_UI_LOCATION", 1);
    RaceControlsMenu* menu = Panel(Mode::SINGLEPLAYER);
    menu->DoInit();
    EXPECT_FLOAT_EQ(menu->m_SteeringSensitivitySlider->Ratio(), 0.5f) << "sensitivity 1 in the middle";
    EXPECT_TRUE(menu->m_GuidingArrowButton->ButtonOn);
    EXPECT_TRUE(menu->m_SteeringWheelButton->ButtonOn);
    EXPECT_TRUE(menu->m_ControlSchemeSteerButton->ButtonOn);
    EXPECT_FALSE(menu->m_ControlSchemeSteerButtonCollider->enabled()) << "the chosen scheme cannot be pressed";
    EXPECT_TRUE(menu->m_ControlSchemeEdgeTapButtonCollider->enabled());
    EXPECT_TRUE(menu->m_FlipControlsButton->ButtonOn);
    EXPECT_EQ(menu->m_FlipControlsButton->transform()->parent(), menu->m_3rdSwitchContainer.get());
    ASSERT_NE(menu->GameEvent(), nullptr);
    EXPECT_TRUE(menu->GameEvent()->m_ShowGuidingArrow);
    // Setting the widgets up changes their state, and this must not be taken for a change by the
    // player.
    EXPECT_TRUE(events.empty()) << "nothing announced until a change";
    menu->CleanUp();
}

// Two panels are alive at once, so a change that leaked from one mode to the other would show in
// the saves or the event count.
TEST_F(RaceControlsMenuTest, PlayerTwosSchemeChangeWritesAndAnnouncesOnlyItsMode) {
    // Both cars exist before the panels are initialised, which makes this a two-player race by the
    // time the flip button's visibility is decided.
    Car(ePlayerID::PLAYER_ONE, true);
    Car(ePlayerID::PLAYER_TWO, true);
    RaceControlsMenu* one = Panel(Mode::MULTIPLAYER_1P);
    RaceControlsMenu* two = Panel(Mode::MULTIPLAYER_2P);
    one->DoInit();
    two->DoInit();
    EXPECT_FALSE(two->m_FlipControlsButton->gameObject()->activeSelf()) << "no flip in a two-player race";
    two->m_ControlSchemeEdgeTapButton->OnButtonFire();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].m_PlayerMode, Mode::MULTIPLAYER_2P);
    EXPECT_FALSE(events[0].m_UseFingerSteeringControlScheme);
    // The fallback of 7 is neither 0 nor 1, so reading 0 proves that the key was written.
    EXPECT_EQ(Saves()->Load("UseFingerControlSchemeMULTIPLAYER_2P", 7), 0);
    EXPECT_FALSE(Saves()->ContainsKey("UseFingerControlSchemeMULTIPLAYER_1P"));
    EXPECT_FALSE(Saves()->ContainsKey("UseFingerControlSchemeSINGLEPLAYER"));
    // The two schemes exclude each other: choosing edge taps turns the steer toggle off and
    // unlocks it, and locks the edge tap toggle instead.
    EXPECT_FALSE(two->m_ControlSchemeSteerButton->ButtonOn);
    EXPECT_TRUE(two->m_ControlSchemeSteerButtonCollider->enabled());
    EXPECT_FALSE(two->m_ControlSchemeEdgeTapButtonCollider->enabled());
    EXPECT_FALSE(two->m_SteeringWheelButton->gameObject()->activeSelf()) << "no wheel with edge taps";
    one->CleanUp();
    two->CleanUp();
}

// Ratio 0.75 on the 0.5 to 1.5 range gives 1.25. Value and ratio are saved under separate keys and
// are checked separately.
TEST_F(RaceControlsMenuTest, TheSliderSavesItsValueAndPosition) {
    RaceControlsMenu* menu = Panel(Mode::SINGLEPLAYER);
    menu->DoInit();
    menu->m_SteeringSensitivitySlider->SetRatio(0.75f);
    EXPECT_FLOAT_EQ(Saves()->Load("SteeringSensitivitySINGLEPLAYER", 0.0f), 1.25f);
    EXPECT_FLOAT_EQ(Saves()->Load("SteeringSensitivityRatioSINGLEPLAYER", 0.0f), 0.75f);
    ASSERT_FALSE(events.empty());
    EXPECT_FLOAT_EQ(events.back().m_SteeringSensitivity, 1.25f);
    menu->CleanUp();
    // Ratio 0.25 would save 0.75 if the panel were still listening, so an unchanged 1.25 shows
    // that CleanUp detached it from the slider.
    menu->m_SteeringSensitivitySlider->SetRatio(0.25f);
    EXPECT_FLOAT_EQ(Saves()->Load("SteeringSensitivitySINGLEPLAYER", 0.0f), 1.25f) << "no longer observed";
}

}  // namespace
}  // namespace RaceTesting

namespace RaceTesting {
namespace {

// Presses the same button on two panels, one opened without a pause state and one with it. Both
// announce the press, but only the second moves the race's controls.
TEST_F(RaceControlsMenuTest, TheFlipSwapsTheRacesControlsOnlyWhenOpenedFromARace) {
    Car(ePlayerID::PLAYER_ONE, true);
    MakeRace();
    race->SetState(eRacingModeStateID::PAUSE);
    RaceControlsMenu* outside = Panel(Mode::SINGLEPLAYER);
    outside->Initialize(nullptr);
    outside->m_FlipControlsButton->OnButtonFire();
    // The fallback is 0 as well, so this accepts either no saved location or an unflipped one.
    EXPECT_EQ(Saves()->Load("SINGLE_PLAYER_UI_LOCATION", 0), 0) << "no race: only announced";
    EXPECT_EQ(events.size(), 1u);
    // The first panel is detached before the second opens, so the next event can be put down to
    // the second alone.
    outside->CleanUp();
    RaceControlsMenu* menu = Panel(Mode::SINGLEPLAYER);
    menu->Initialize(StateOf<RacingModePauseState>());
    menu->m_FlipControlsButton->OnButtonFire();
    EXPECT_EQ(Saves()->Load("SINGLE_PLAYER_UI_LOCATION", 0), 1) << "the HUD swapped to the left";
    // The list still holds the first panel's event, so 2 means one event per press.
    EXPECT_EQ(events.size(), 2u);
    menu->CleanUp();
}

// Returns focus to the popup with three different sets of parameters. The two that must leave the
// race paused come first, because the last one takes it out of the pause state.
TEST_F(RaceControlsMenuTest, ThePausePopupResumesTheRaceWhenTheControlsPopupClosesWithPlay) {
    Car(ePlayerID::PLAYER_ONE, true);
    MakeRace();
    race->SetState(eRacingModeStateID::PAUSE);
    auto* view = Engine::GameObject::Create("PausePopup")->AddComponent<PausePopupView>();
    Tamsel::Flow::ParameterDictionary opened;
    // The popup receives the pause state through its load parameters, and it is this state that
    // lets it act on the race later.
    opened.emplace("PAUSE_STATE", std::any(StateOf<RacingModePauseState>()));
    view->OnViewLoaded(opened);
    EXPECT_FALSE(view->IsMultiplayer());
    view->GainFocus({});
    EXPECT_EQ(race->RaceStateId(), "PAUSE") << "back from the controls popup: the pause panel again";
    // Both keys are set here, so the confirmation must win over the resume request; with the
    // resume key alone, the next call does resume.
    Tamsel::Flow::ParameterDictionary confirmed;
    confirmed.emplace("POPUP_WAS_CONFIRMED_KEY", std::any(true));
    confirmed.emplace("ResumeGame", std::any(true));
    view->GainFocus(confirmed);
    EXPECT_EQ(race->RaceStateId(), "PAUSE") << "a confirmed restart is the pause menu's, not a resume";
    Tamsel::Flow::ParameterDictionary play;
    play.emplace("ResumeGame", std::any(true));
    view->GainFocus(play);
    EXPECT_EQ(race->RaceStateId(), "COUNTDOWN") << "play: resumed through the countdown";
}

}  // namespace
}  // namespace RaceTesting
