// The monster-truck stadium as the game ships it: its documents read cleanly,
// the flow opens it with a truck (or, without one, with its default truck),
// the mode starts once the truck is current and only once per opening, the
// pause stops the tweens but not the mode, and closing takes everything down.
#include <string>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Physics.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/widgets/UIPanel.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/states/MachineState.h"
#include "game/stadium/MonsterTruckStadiumContext.h"
#include "game/stadium/StadiumCharacterNames.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterLoader.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium_mode/MTLevelListDataAsset.h"
#include "game/stadium_mode/MTStadiumLevel.h"
#include "game/stadium_mode/MTStadiumLevelLoader.h"
#include "game/stadium_mode/MTStadiumScoreEvent.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/MonsterTruckStadiumEndStates.h"
#include "game/stadium_mode/MonsterTruckStadiumRunStates.h"
#include "game/stage/GameStageTypes.h"
#include "game/stage/MonsterTruckStadiumSceneView.h"
#include "tests/support/CountingMachineState.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using KOVA::Characters::CharacterService;
using KOVA::Characters::eCharacterName;
using Tamsel::Flow::FlowManager;
using Tamsel::Racing::GameSceneContextWrapperService;

/// A press of a button, as its touch gives it.
void Press(Tamsel::UI::UIButton* button) {
    // ASSERT_NE in a helper returns from the helper only. The failure is recorded, but the calling
    // test carries on with its next line.
    ASSERT_NE(button, nullptr);
    button->ButtonFiredResponse.Invoke();
}

/// A state of the test's own beside the scene's, counting its starts and updates.
class CountingProbeState : public EngineTesting::CountingMachineState {
public:
    // The id is the name by which a test enters this state through TrySetState.
    CountingProbeState() : CountingMachineState("PROBE") {}
};

// Shares one opened stadium between its helpers. Open has to come first: it fills m_View and
// m_Probe, and RunUntilStarted, RunUntil and CurrentState use m_View without checking it. The
// waiting helpers stop at a frame limit, so a stalled flow ends in a failed assertion and not in
// an endless test.
class MonsterTruckStadiumSceneTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterGameStageTypes();
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
        // The stadium is opened from the monster-truck car selection, as in the game.
        Flow().Initialize("XML/Flow", "", "MONSTER_TRUCK_CAR_SELECTION");
        Flow().Launch();
        // Waits for a view to be there and for the flow to be idle, so that the action triggered
        // in Open starts from a settled car selection. Running out of the 60 frames is not
        // reported here.
        for (int i = 0; i < 60 && (Flow().CurrentView() == nullptr || Flow().IsBusy()); ++i) Frame();
    }
    static FlowManager& Flow() { return *FlowManager::Instance(); }

    /// Opens the stadium through the flow; the view once its scene is there.
    ::RXN::MonsterTruckStadiumSceneView* Open(const Tamsel::Racing::ParameterDictionary& parameters) {
        Flow().TriggerAction("GO_TO_MONSTER_TRUCK_STADIUM_SCENE", parameters);
        // The scene arrives some frames after the action, so the view is searched for after each
        // frame. It stays null if none turns up within 60, which is why tests assert the result of
        // Open.
        for (int i = 0; i < 60 && m_View == nullptr; ++i) {
            Frame();
            m_View = Engine::FindObjectOfType<::RXN::MonsterTruckStadiumSceneView>();
        }
        if (m_View != nullptr && m_View->Context() != nullptr) {
            // The probe sits on the context's own object beside the scene's states. It changes
            // nothing until a test enters it.
            m_Probe = m_View->Context()->gameObject()->AddComponent<CountingProbeState>();
            m_View->Context()->AddState(m_Probe);
        }
        return m_View;
    }
    /// Runs frames until the mode has started (at most two seconds).
    void RunUntilStarted() {
        // Gives up silently at the limit, so callers assert HasStartedMode afterwards.
        for (int i = 0; i < 120 && !(m_View->HasStartedMode()); ++i) Frame();
    }
    // Looked up on each call and not stored, because the service comes and goes with the stadium;
    // it is null once the scene is closed.
    static CharacterService* Characters() { return KOVA::Services::Locator::Get<CharacterService>(); }
    // NONE covers both no service and no current truck, so loops can poll this while a truck is
    // still loading.
    static eCharacterName CurrentTruck() {
        const auto* current = Characters() != nullptr ? Characters()->CurrentCharacter() : nullptr;
        return current != nullptr ? current->CharacterName() : eCharacterName::NONE;
    }

    ::RXN::MonsterTruckStadiumSceneView* m_View = nullptr;
    /// The id of the mode's current state.
    std::string CurrentState() const {
        // Between states there may be no current one; the empty id keeps the comparisons in
        // RunUntil valid.
        const auto* state = m_View->Context()->CurrentState();
        return state != nullptr ? state->StateID() : std::string();
    }

    CountingProbeState* m_Probe = nullptr;

    // The debug level is static and outlives the fixture. Without this reset, a level chosen by
    // one test would also be opened by those that run after it.
    void TearDown() override {
        ::RXN::MTLevelListDataAsset::SetDebugLevel({});
        EngineTest::TearDown();
    }
    /// Frames until the mode is in that state (at most `frames`).
    bool RunUntil(const char* state, int frames = 600) {
        // The state is tested before each frame, so nothing runs if it is already reached, and the
        // loop stops on the first frame that shows it. A state that begins and ends within one
        // frame is missed.
        for (int i = 0; i < frames && CurrentState() != state; ++i) {
            Frame();
            // This flow shows no loading screen, so the one the states wait for is gone as soon as asked.
            if (Flow().OnLoadingScreenHidden && !Flow().IsBusy()) {
                // Called through a copy, because the handler may clear or replace the member while
                // it runs.
                const auto hidden = Flow().OnLoadingScreenHidden;
                hidden();
            }
        }
        return CurrentState() == state;
    }
};

TEST_F(MonsterTruckStadiumSceneTest, TheStadiumsDocumentsReadCleanly) {
    for (const char* document : {"Scenes/MonsterTruckStadium", "Templates/Stadium/Levels/MTStadium-Ftux",
                                 "Templates/Stadium/Levels/MTStadium-Stunts", "Templates/Stadium/Levels/MTStadium-Lvl1",
                                 "Templates/Stadium/Levels/MTStadium-Lvl2", "Templates/Stadium/Levels/MTStadium-Lvl10",
                                 "DataAssets/Stadium/MTLevelList"}) {
        // EXPECT is used in the loop, so one faulty document does not hide the findings of those
        // after it.
        const Engine::ContentReport report = Engine::ContentCheck::CheckDocument(document);
        EXPECT_TRUE(report.ok()) << document << ": " << report.ToString();
    }
}

TEST_F(MonsterTruckStadiumSceneTest, TheChosenTruckBecomesCurrentAndStartsTheModeOnce) {
    Tamsel::Racing::ParameterDictionary parameters;
    // The value has to be stored as the enum itself: the next test shows that a truck's name given
    // as a string is read as NONE.
    parameters.emplace(std::string(KOVA::LOAD_MONSTER_TRUCK_CHARACTER), std::any(eCharacterName::Havrok));
    ASSERT_NE(Open(parameters), nullptr);
    RunUntilStarted();
    ASSERT_TRUE(m_View->HasStartedMode());
    EXPECT_EQ(CurrentTruck(), eCharacterName::Havrok);
    ::RXN::MonsterTruckStadiumContext* context = m_View->Context();
    EXPECT_TRUE(context->IsInitialized());
    // The service hands the context out under its KOVA type; comparing the pointers shows that it
    // is the very object the view holds.
    EXPECT_EQ(GameSceneContextWrapperService::SceneContextAs<KOVA::MonsterTruckStadiumContext>(), context);
    // The first visit of the day: INITIALIZE loads the onboarding level and hands over to its state.
    const std::string started = CurrentState();
    // Both ids are accepted because the handover may or may not have happened by the frame on
    // which the wait ended.
    EXPECT_TRUE(started == "INITIALIZE" || started == "ONBOARDING_POPUP") << started;

    // Another truck made current changes the truck only.
    Characters()->LoadOtherCharacter(eCharacterName::Slovin, [](KOVA::Characters::CharacterLoader* loader) {
        // Loading alone does not switch trucks; this callback does. The loop below therefore runs
        // frames until CurrentTruck changes.
        Characters()->SetAsCurrentCharacter(loader->GetCharacter());
    });
    for (int i = 0; i < 120 && CurrentTruck() != eCharacterName::Slovin; ++i) Frame();
    ASSERT_EQ(CurrentTruck(), eCharacterName::Slovin);
    const std::string after = CurrentState();
    EXPECT_TRUE(after == "INITIALIZE" || after == "ONBOARDING_POPUP") << "the mode is not started again: " << after;
}

TEST_F(MonsterTruckStadiumSceneTest, OpenedWithoutATruckItDrivesItsDefaultTruck) {
    // Three ways of having no usable truck: no entry at all, an entry of NONE, and an entry of the
    // wrong type.
    for (const std::any& value : {std::any(), std::any(eCharacterName::NONE), std::any(std::string("Trundax"))}) {
        SCOPED_TRACE(value.has_value() ? value.type().name() : "absent");
        Engine::ScopedLogCapture log;
        Tamsel::Racing::ParameterDictionary parameters;
        // An empty any stands for the missing key, so it is left out of the dictionary and not
        // stored as an empty value.
        if (value.has_value()) parameters.emplace(std::string(KOVA::LOAD_MONSTER_TRUCK_CHARACTER), value);
        EXPECT_EQ(KOVA::ReadMonsterTruckCharacter(parameters), eCharacterName::NONE);
    }
    // The captures in the loop have ended with their passes, so the warning looked for below can
    // only come from opening the scene.
    Engine::ScopedLogCapture log;
    ASSERT_NE(Open({}), nullptr);
    RunUntilStarted();
    ASSERT_TRUE(m_View->HasStartedMode()) << "the mode starts with the default truck";
    // Compared with the view's own setting and not with a named truck, so the scene can change its
    // default without breaking the test.
    EXPECT_EQ(CurrentTruck(), m_View->DefaultCharacter());
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "without a truck"));
}

TEST_F(MonsterTruckStadiumSceneTest, ThePauseStopsTheTweensButNotTheMode) {
    ASSERT_NE(Open({}), nullptr);
    RunUntilStarted();
    ASSERT_TRUE(m_View->HasStartedMode());
    float value = 0.0f;
    // Runs from 0 to 1 in one second. Being of the Manual kind, it moves when UpdateViewElements
    // drives it, which is the path the pause has to block.
    Engine::Tweening::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
        .SetUpdate(Engine::Tweening::UpdateType::Manual);
    Tamsel::Pausing::PauseManager::Instance().Pause();
    // The probe replaces the mode's current state, so its counter shows whether the state machine
    // is still being updated during the pause.
    ASSERT_TRUE(m_View->Context()->TrySetState("PROBE"));
    // Read after entering the state and right before the call, so the difference of 1 belongs to
    // that one update.
    const int updates = m_Probe->Updates;
    m_View->UpdateViewElements(0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(m_Probe->Updates, updates + 1);
    Tamsel::Pausing::PauseManager::Instance().Resume();
    // The same half second as before, now unpaused. Only a value above 0 is asked for, so the test
    // does not depend on the tween's easing.
    m_View->UpdateViewElements(0.5f);
    EXPECT_GT(value, 0.0f);
}

TEST_F(MonsterTruckStadiumSceneTest, ClosingTakesTheGameSideServicesDownAndGivesTheActiveSceneBack) {
    // Taken before the stadium opens; this is the scene that has to be active again at the end.
    const Engine::Scene before = Engine::SceneManager::GetActiveScene();
    ASSERT_NE(Open({}), nullptr);
    RunUntilStarted();
    ASSERT_TRUE(m_View->HasStartedMode());
    // Shows that opening really switched the active scene. Without this, the last comparison would
    // also pass if it had never changed.
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "MonsterTruckStadium");
    m_View->StopLoading();
    Frames(5);
    Flow().TriggerAction("CLOSE");
    Frames(10);
    EXPECT_EQ(GameSceneContextWrapperService::SceneContext(), nullptr);
    EXPECT_EQ(KOVA::Services::Locator::Get<CharacterService>(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), before);
}

TEST_F(MonsterTruckStadiumSceneTest, TheIntroAndTheOutroAreEachSkippedByTheirSecondPress) {
    ::RXN::MTLevelListDataAsset::SetDebugLevel("MTStadium-Lvl1");
    // The debug level has to be set before this. Without it, a first visit leads to
    // ONBOARDING_POPUP, as the last test shows, and not to INTRO.
    ASSERT_NE(Open({}), nullptr);
    ASSERT_TRUE(RunUntil("INTRO")) << CurrentState();
    ::RXN::MonsterTruckStadiumContext* context = m_View->Context();
    // Gives null both when the state is missing and when another type is registered under its id,
    // so the assertion below covers both.
    auto* intro = dynamic_cast<::RXN::MonsterTruckStadiumIntroState*>(context->GetState("INTRO"));
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(intro->SkipPanel(), nullptr);
    Frames(5);  // the sequence plays; its panel waits hidden
    ASSERT_EQ(CurrentState(), "INTRO") << "the intro sequence holds the state";
    EXPECT_TRUE(intro->SkipPanel()->IsHidden());
    Press(intro->SkipButton());
    EXPECT_EQ(CurrentState(), "INTRO") << "the first press only shows the skip panel";
    EXPECT_FALSE(intro->SkipPanel()->IsHidden());
    Press(intro->SkipButton());
    EXPECT_EQ(CurrentState(), "COUNTDOWN");
    // The context remembers the skip after the state itself has been left.
    EXPECT_TRUE(context->SkippedIntro());

    ASSERT_TRUE(RunUntil("PLAY"));
    ::RXN::MTStadiumScoreEvent points(false, context->MaxScore());
    // An event worth the whole maximum score finishes the level at once, so the test reaches the
    // outro without driving the truck.
    Tamsel::Racing::Utilities::GameEventDispatcher::DispatchEvent(points);
    ASSERT_TRUE(RunUntil("OUTRO", 400)) << CurrentState();
    auto* outro = dynamic_cast<::RXN::MonsterTruckStadiumOutroState*>(context->GetState("OUTRO"));
    ASSERT_NE(outro, nullptr);
    ASSERT_NE(outro->SkipPanel(), nullptr);
    // Shows that the outro stays by itself for some frames, so that leaving it later can be put
    // down to the presses.
    Frames(5);
    ASSERT_EQ(CurrentState(), "OUTRO") << "the outro sequence holds the state";
    Press(outro->SkipButton());
    EXPECT_EQ(CurrentState(), "OUTRO") << "the first press only shows the skip panel";
    EXPECT_FALSE(outro->SkipPanel()->IsHidden());
    Press(outro->SkipButton());
    // Only the leaving is checked, because the machine may pass through further states within the
    // press. No frame runs between here and the next check, so the payoff action must already have
    // been triggered by then.
    EXPECT_NE(CurrentState(), "OUTRO") << "the second press ends the outro";
    EXPECT_EQ(Flow().LastUsedActionKey(), "GO_TO_ENDLESS_RUNNER_PAYOFF_SCENE") << "GAME_OVER opened the payoff";
    // The saved value is the id given to SetDebugLevel at the top, so this also shows that the
    // debug level was the one played.
    EXPECT_EQ(Tamsel::Saving::SaveManager::Instance()->Load("LAST_COMPLETED_MT_LEVEL_SAVE_KEY", std::string()),
              "MTStadium-Lvl1");
}

TEST_F(MonsterTruckStadiumSceneTest, ClosingMidwayThroughTheOnboardingSavesNoDaySoItComesBack) {
    ASSERT_NE(Open({}), nullptr);
    ASSERT_TRUE(RunUntil("ONBOARDING_POPUP")) << CurrentState();
    Frames(60);  // the tap hint is up
    ASSERT_EQ(CurrentState(), "ONBOARDING_POPUP");
    // The tracing arrows run towards the crate: one lit at a time.
    const ::RXN::MTStadiumLevel* level = m_View->Context()->LevelLoader()->Level();
    ASSERT_NE(level, nullptr);
    // The path is relative to the level's root; renaming either object in the level template makes
    // this null.
    const Engine::Transform* arrows = level->transform()->Find("WorldObjects/TracingArrows");
    ASSERT_NE(arrows, nullptr);
    int lit = 0, shown = 0;
    // Counts all arrow sprites and, among them, those showing the full picture: four arrows with
    // one lit give shown = 4 and lit = 1.
    for (const auto* sprite : arrows->gameObject()->GetComponentsInChildren<Tamsel::Sprites::TamselSprite>()) {
        ++shown;
        lit += sprite->CurrentSprite() == "UI_MonsterTruck_TracingArrowFull" ? 1 : 0;
    }
    EXPECT_EQ(shown, 4);
    // Which arrow is lit depends on the moment, so only the number is checked.
    EXPECT_EQ(lit, 1);
    // Leaves while the popup is still up, before the onboarding has had a chance to finish.
    Flow().TriggerAction("CLOSE");
    Frames(10);
    EXPECT_EQ(Tamsel::Saving::SaveManager::Instance()->Load("MTStadiumLastFtuxDate", std::string()), "")
        << "no day is recorded for an onboarding left midway";
    const auto levels = Engine::Content::LoadAsset<::RXN::MTLevelListDataAsset>("DataAssets/Stadium/MTLevelList");
    ASSERT_NE(levels, nullptr);
    // Asks the level list directly which level comes next, which spares opening the stadium a
    // second time.
    EXPECT_EQ(levels->GetLevel({}, {}), levels->FtuxLevel())
        << "the next visit that day starts with the onboarding again";
}

}  // namespace
