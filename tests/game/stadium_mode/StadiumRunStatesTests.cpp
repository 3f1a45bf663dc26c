// The stadium's run and end-of-level states under a real context: PLAY
// scoring to the target (inside one event too, and after the level's share
// of the announced total), PAUSE cancelling PLAY and resuming
// through the countdown, a restart emptying the score, a second intro
// ending at once, and SLOW_DOWN timed in real seconds with its default.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/racing/hud/RacingCountdown.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectService.h"
#include "game/stadium_mode/MTLevelListDataAsset.h"
#include "game/stadium_mode/MTStadiumLevel.h"
#include "game/stadium_mode/MTStadiumLevelLoader.h"
#include "game/stadium_mode/MTStadiumScoreEvent.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/MonsterTruckStadiumEndStates.h"
#include "game/stadium_mode/MonsterTruckStadiumRunStates.h"
#include "game/stadium_mode/StadiumModeTypes.h"
#include "game/stadium_mode/StadiumScoreBehaviour.h"
#include "tests/game/audio/GameAudioTestSupport.h"
#include "tests/game/stadium_mode/StadiumModeDocument.h"

namespace {

using RXN::MonsterTruckStadiumContext;
using RXN::MTStadiumScoreEvent;
using Tamsel::Racing::Utilities::GameEventDispatcher;

using StadiumModeTesting::Ref;

/// SLOW_DOWN's pieces under "SlowDown": the bar's particles, the completed flag and counter, the screen fade and
/// the finish text, all but the particles hidden as in the scene.
nlohmann::json SlowDownFields() {
    // The paths must match the names in SlowDownNodes. The flag and the counter are referenced as
    // nodes, because the state switches them on and off, while the other three name a component.
    return {{"m_BarParticles", Ref("SlowDown/BarParticles", "ParticleSystem")},
            {"m_CompletedFlag", Ref("SlowDown/CompletedFlag")},
            {"m_CompletedCounter", Ref("SlowDown/CompletedCounter")},
            {"m_ScreenFade", Ref("SlowDown/ScreenFade", "MeshRenderer")},
            {"m_FinishText", Ref("SlowDown/FinishText", "Transform")}};
}

// Builds the node tree that SlowDownFields points into. ScreenFade needs a renderer with a
// material because the state animates its alpha; the other hidden nodes are bare.
nlohmann::json SlowDownNodes() {
    const auto hidden = [](const char* name) { return nlohmann::json{{"name", name}, {"active", false}}; };
    nlohmann::json fade = hidden("ScreenFade");
    // The outer braces make an array with one component in it. With one pair fewer the JSON would
    // become a single object instead of a list.
    fade["components"] = {
        {{"type", "MeshRenderer"},
         {"fields", {{"sharedMaterials", {{{"resource", "Materials/MonsterTruckStadium/ScreenFade"}}}}}}}};
    return {{"name", "SlowDown"},
            {"children",
             {{{"name", "BarParticles"}, {"components", {{{"type", "ParticleSystem"}}}}},
              hidden("CompletedFlag"),
              hidden("CompletedCounter"),
              fade,
              hidden("FinishText")}}};
}

// Runs the real states in one context, wired as a chain from INITIALIZE to OUTRO. Tests enter the
// chain at the state they need with TrySetState, feed it score events and advance it with Seconds.
class StadiumRunStatesTest : public GameAudioTesting::GameAudioTest {
protected:
    void SetUp() override {
        GameAudioTest::SetUp();
        RXN::RegisterStadiumModeTypes();
        // INITIALIZE and COUNTDOWN get the same reference, so the display that one prepares is the
        // one the other counts down on.
        const nlohmann::json countdown = Ref("Countdown", "Tamsel.Racing.UI.RacingCountdown");
        const nlohmann::json document =
            StadiumModeTesting::StadiumModeDocument()
                .State("INITIALIZE", "MonsterTruckStadiumInitializationState",
                       {{"m_Countdown", countdown},
                        {"m_IntroState", Ref("States/INTRO", "RXN.MonsterTruckStadiumIntroState")}})
                .State("ONBOARDING_POPUP", "MonsterTruckStadiumOnboardingState")
                .State("INTRO", "MonsterTruckStadiumIntroState")
                .State("COUNTDOWN", "MonsterTruckStadiumCountdownState", {{"m_Countdown", countdown}})
                .State("START", "MonsterTruckStadiumStartState")
                .State("PLAY", "MonsterTruckStadiumPlayState",
                       {{"m_PauseButton", Ref("PauseButton", "Tamsel.UI.UIButton")}})
                .State("PAUSE", "MonsterTruckStadiumPauseState")
                .State("SLOW_DOWN", "MonsterTruckStadiumSlowDownState", SlowDownFields())
                .State("OUTRO", "MonsterTruckStadiumOutroState")
                .LevelList("DataAssets/Stadium/MTLevelList")
                .Node({{"name", "Countdown"}, {"components", {{{"type", "Tamsel.Racing.UI.RacingCountdown"}}}}})
                .Node({{"name", "PauseButton"}, {"components", {{{"type", "Tamsel.UI.UIButton"}}}}})
                .Node(SlowDownNodes())
                .Build();
        m_Template = Engine::Content::BuildTemplate(document, "StadiumRunStatesTest");
        m_Context = Engine::Instantiate(m_Template.get())->GetComponent<MonsterTruckStadiumContext>();
        ASSERT_NE(m_Context, nullptr);
        // Both services are in the locator before the context is initialised and before a level
        // loads, and TearDown takes them out again.
        auto* characters = Engine::GameObject::Create("Characters")->AddComponent<KOVA::Characters::CharacterService>();
        KOVA::Services::Locator::Set<KOVA::Characters::CharacterService>(characters);
        auto* worldObjects =
            Engine::GameObject::Create("WorldObjects")->AddComponent<KOVA::WorldObjects::WorldObjectService>();
        KOVA::Services::Locator::Set(worldObjects);
        worldObjects->Initialize();
        m_Context->Initialize();  // the states take their ids
        // INITIALIZE prepares the countdown display in a visit.
        m_Context->transform()
            ->Find("Countdown")
            ->gameObject()
            ->GetComponent<Tamsel::Racing::RacingCountdown>()
            ->Initialize();
        // The document gives the states no successor, so the order is set here. GetState finds
        // states by id, which is why this follows Initialize. PAUSE and ONBOARDING_POPUP get no
        // link: PAUSE is left through ResumePressed, and the onboarding case stops at its popup.
        Link("INITIALIZE", "INTRO");
        Link("INTRO", "COUNTDOWN");
        Link("COUNTDOWN", "START");
        Link("START", "PLAY");
        Link("PLAY", "SLOW_DOWN");
        Link("SLOW_DOWN", "OUTRO");
    }
    void TearDown() override {
        // The debug level is static and outlives the fixture, so a level chosen by one test would
        // otherwise be loaded in the next.
        RXN::MTLevelListDataAsset::SetDebugLevel({});
        if (m_Context != nullptr) m_Context->Cleanup();
        // The type is spelled out because it cannot be deduced from nullptr.
        KOVA::Services::Locator::Set<KOVA::Characters::CharacterService>(nullptr);
        KOVA::Services::Locator::Set<KOVA::WorldObjects::WorldObjectService>(nullptr);
        // The time scale is global too, and the SLOW_DOWN tests leave it at 0.5.
        Engine::Time::setTimeScale(1.0f);
        GameAudioTest::TearDown();
    }
    // Both ids must name states of the document, as the source state is dereferenced unchecked.
    void Link(const char* from, const char* to) {
        m_Context->GetState(from)->SetNextStateReference(m_Context->GetState(to));
    }

    // The flag true marks points that a level offers: they add to the announced total from which
    // the target is worked out, not to the player's score.
    static void Announce(float score) {
        MTStadiumScoreEvent announcement(true, score);
        GameEventDispatcher::DispatchEvent(announcement);
    }
    // The flag false marks points won, which PLAY counts while it is running.
    static void Score(float score) {
        MTStadiumScoreEvent points(false, score);
        GameEventDispatcher::DispatchEvent(points);
    }
    /// Frames of the mode, as the scene view drives it.
    void Seconds(float seconds, float dt = 1.0f / 30.0f) {
        // Runs whole frames until the time is used up, so a length equal to dt gives exactly one
        // frame. The document turns the context's engine update off, so without the explicit
        // UpdateContext the states would stand still. It follows Frame because it passes on the
        // delta of the frame just run.
        for (float t = 0.0f; t < seconds; t += dt) {
            Frame(dt);
            m_Context->UpdateContext(Engine::Time::deltaTime());
        }
    }
    // Allows for a context with no current state, so tests can compare ids without a null check.
    std::string Current() const {
        const Tamsel::Racing::MachineState* state = m_Context->CurrentState();
        return state != nullptr ? state->StateID() : "";
    }
    RXN::MonsterTruckStadiumPlayState* Play() const {
        return dynamic_cast<RXN::MonsterTruckStadiumPlayState*>(m_Context->GetState("PLAY"));
    }

    std::unique_ptr<Engine::GameObject> m_Template;
    MonsterTruckStadiumContext* m_Context = nullptr;
};

// Takes two levels through the same context, one after the other: an ordinary level is played to
// its win, and the onboarding level must lead to the popup instead.
TEST_F(StadiumRunStatesTest, AVisitLoadsTheLevelUnderItsKeyAndPlaysItsCratesToTheTarget) {
    struct Case {
        const char* level;
        const char* after;  // the state once the level is up
    };
    for (const Case& c : {Case{"MTStadium-Lvl1", "PLAY"}, Case{"MTStadium-Ftux", "ONBOARDING_POPUP"}}) {
        SCOPED_TRACE(c.level);
        // Has to be set before INITIALIZE is entered, since the loader makes its choice during
        // that visit.
        RXN::MTLevelListDataAsset::SetDebugLevel(c.level);
        ASSERT_TRUE(m_Context->TrySetState("INITIALIZE"));
        // Loading may take several frames. The wait ends as soon as the level is there and gives
        // up after 60 frames, so a failed load becomes a failed assertion and not a hang.
        for (int i = 0; i < 60 && m_Context->LevelLoader()->Level() == nullptr; ++i) Seconds(1.0f / 30.0f);
        RXN::MTStadiumLevel* level = m_Context->LevelLoader()->Level();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(m_Context->LevelName(), c.level) << "the loader's key, whatever the object is called";
        if (std::string(c.after) == "PLAY") {
            Seconds(3.6f);  // no intro sequence; the countdown
            ASSERT_EQ(Current(), "PLAY");
            ASSERT_GT(m_Context->MaxScore(), 0.0f) << "the crates announced their scores";
            // Each crate hit scores through its own score behaviour, until the target.
            int hits = 0;
            // Stops at the first crate after PLAY has ended, so hits is the number of crates the
            // win took. A crate without a score behaviour on its States/Idle node fails the test,
            // because it could never add to the score.
            for (const auto& crate : level->WorldObjects()) {
                if (Current() != "PLAY" || crate.get() == nullptr) break;
                Engine::Transform* idle = crate->transform()->Find("States/Idle");
                auto* score =
                    idle != nullptr ? idle->gameObject()->GetComponent<RXN::StadiumScoreBehaviour>() : nullptr;
                ASSERT_NE(score, nullptr);
                score->TriggerBehavior();
                ++hits;
            }
            EXPECT_EQ(Current(), "SLOW_DOWN") << "won after " << hits << " of " << level->WorldObjects().size();
            EXPECT_LT(hits, static_cast<int>(level->WorldObjects().size()) + 1);
        } else {
            EXPECT_EQ(Current(), c.after);
        }
        // The wait above ends at once if a level is already present, so this one is released
        // before the next case begins.
        m_Context->LevelLoader()->CleanUp(false);
        Frame();
    }
}

TEST_F(StadiumRunStatesTest, TheTargetReachedInsideOneEventEndsPlayThatFrame) {
    // The announcements come first, because SetConfigLevelMaxScore turns the total gathered so far
    // into the target.
    Announce(10);
    Announce(10);
    m_Context->SetConfigLevelMaxScore("AnyLevel");
    const float target = m_Context->MaxScore();
    ASSERT_GT(target, 0.0f);
    ASSERT_TRUE(m_Context->TrySetState("PLAY"));
    // A quarter of the target keeps PLAY running. The next event adds the whole target, 1.25 times
    // it in all, so the sum passes the target without ever being equal to it.
    Score(target * 0.25f);
    EXPECT_EQ(Current(), "PLAY");
    Score(target);  // one big event passes the target
    EXPECT_EQ(Current(), "SLOW_DOWN") << "the target ends PLAY at once";
    // Read after PLAY has ended, so the comparison below shows whether the late event changed the
    // score.
    const float scored = Play()->Score();
    Score(5);
    EXPECT_FLOAT_EQ(Play()->Score(), scored) << "points after the end are not counted";
}

// Brackets the target from both sides. The total is 4 x 5 = 20; with a share of 0.7 the target is
// 14, so the score goes 5, 10, 15 and PLAY ends on the third event, as 15 reaches 14 and 10 does
// not.
TEST_F(StadiumRunStatesTest, ALevelIsWonByTheFirstEventReachingItsShareOfTheAnnouncedTotal) {
    for (int crate = 0; crate < 4; ++crate) Announce(5);
    m_Context->SetConfigLevelMaxScore("AnyLevel");
    const float multiplier = m_Context->ConfigLevelScoreMultiplier();  // the configuration's share (0.5 to 0.7)
    ASSERT_GT(multiplier, 0.0f);
    ASSERT_LT(multiplier, 1.0f);
    ASSERT_TRUE(m_Context->TrySetState("PLAY"));
    float scored = 0.0f;
    // The limit of 100 is five times the announced total, so a target that is never reached ends
    // the loop and fails below instead of running for ever.
    while (Current() == "PLAY" && scored < 100.0f) {
        Score(5);
        scored += 5.0f;
    }
    EXPECT_GE(scored, 20.0f * multiplier);
    EXPECT_LT(scored - 5.0f, 20.0f * multiplier) << "won by the first event that reaches the target";
}

TEST_F(StadiumRunStatesTest, PauseCancelsPlayAndResumesThroughTheCountdown) {
    // The total is large enough that the 10 points scored below stay under the target; with a
    // share of 0.5 that would be 50.
    Announce(100);
    m_Context->SetConfigLevelMaxScore("AnyLevel");
    ASSERT_TRUE(m_Context->TrySetState("PLAY"));
    Seconds(1.0f);
    Score(10);
    // Taken after a second of play, so the timer has already run down a little and a restart can
    // be told from a continuation.
    const float crowdLeft = Play()->CrowdTimer().TimeLeft();
    ASSERT_TRUE(m_Context->TrySetState("PAUSE"));
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Play()->CrowdTimer().TimeLeft(), crowdLeft) << "a cancelled PLAY is not advanced";

    auto* pause = dynamic_cast<RXN::MonsterTruckStadiumPauseState*>(m_Context->GetState("PAUSE"));
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->BackButtonFlowAction(), "CLOSE");
    EXPECT_EQ(pause->Context(), m_Context);
    pause->ResumePressed();
    EXPECT_EQ(Current(), "COUNTDOWN") << "play goes on only after the countdown";
    // Long enough for the countdown and START to pass and for PLAY to be entered again.
    Seconds(3.6f);
    EXPECT_EQ(Current(), "PLAY");
    EXPECT_FLOAT_EQ(Play()->Score(), 10.0f) << "the score survives a pause";
    // The timer had lost about a second when PLAY was cancelled. More time left than that, after
    // further play, is possible only if entering PLAY started it afresh, unlike the score, which
    // entry leaves alone.
    EXPECT_GT(Play()->CrowdTimer().TimeLeft(), crowdLeft + 0.2f) << "the crowd timer starts again";

    // PrepareRestart both clears the score and makes the pause state forget that it has something
    // to resume, which the second ResumePressed checks.
    m_Context->PrepareRestart();
    EXPECT_FLOAT_EQ(Play()->Score(), 0.0f) << "a restart empties the score";
    pause->ResumePressed();
    EXPECT_NE(Current(), "COUNTDOWN") << "after a restart a resume does nothing";
}

// Both entries end inside TrySetState, with no frame between: the first because the document gives
// INTRO no sequence, the second because the intro counts as played.
TEST_F(StadiumRunStatesTest, ASecondIntroEndsAtOnce) {
    auto* intro = dynamic_cast<RXN::MonsterTruckStadiumIntroState*>(m_Context->GetState("INTRO"));
    ASSERT_TRUE(m_Context->TrySetState("INTRO"));
    EXPECT_EQ(Current(), "COUNTDOWN") << "an intro without a sequence must not hold the visit";
    EXPECT_TRUE(intro->HasPlayedIntro());
    // Ending for want of a sequence marks the intro as played but not as skipped by the player.
    EXPECT_FALSE(m_Context->SkippedIntro());
    ASSERT_TRUE(m_Context->TrySetState("INTRO"));
    EXPECT_EQ(Current(), "COUNTDOWN") << "a second intro ends at once";
}

TEST_F(StadiumRunStatesTest, SlowDownLastsRealSecondsWithItsDefaultAndAWarning) {
    auto* slowDown = dynamic_cast<RXN::MonsterTruckStadiumSlowDownState*>(m_Context->GetState("SLOW_DOWN"));
    ASSERT_NE(slowDown, nullptr);
    // SlowDownFields sets no duration, so the state falls back on its constant.
    EXPECT_FLOAT_EQ(slowDown->StateDuration(), RXN::MonsterTruckStadiumSlowDownState::DEFAULT_STATE_DURATION)
        << "no duration in the scene must not end the state at once";
    Engine::Time::setTimeScale(0.5f);  // the slow motion
    ASSERT_TRUE(m_Context->TrySetState("SLOW_DOWN"));
    // The two steps put the end between 2.9 and 3.1 real seconds. Measured in scaled time only
    // about 1.55 s would have passed by then, and the state would still be current.
    Seconds(2.9f);
    EXPECT_EQ(Current(), "SLOW_DOWN");
    Seconds(0.2f);
    EXPECT_NE(Current(), "SLOW_DOWN") << "real seconds, not stretched by the time scale";
    EXPECT_FALSE(slowDown->HasStateTimer());
}

TEST_F(StadiumRunStatesTest, SlowDownShowsTheFlagThenDarkensTheScreenUnderTheFinishTextOnceTheBarHasGone) {
    Engine::Transform* pieces = m_Context->transform()->Find("SlowDown");
    ASSERT_NE(pieces, nullptr);
    // Dereferences the result of Find, so the name must be one of those in SlowDownNodes. Find
    // reaches inactive children as well, which the hidden pieces rely on.
    const auto piece = [pieces](const char* name) { return pieces->Find(name)->gameObject(); };
    Engine::Time::setTimeScale(0.5f);  // the slow motion stretches none of it
    ASSERT_TRUE(m_Context->TrySetState("SLOW_DOWN"));
    // These hold straight after entry, before a frame has run.
    EXPECT_TRUE(piece("BarParticles")->GetComponent<Engine::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(piece("CompletedFlag")->activeSelf());
    EXPECT_TRUE(piece("CompletedCounter")->activeSelf());
    EXPECT_FALSE(piece("ScreenFade")->activeSelf()) << "the fade waits for the bar to go";
    EXPECT_FALSE(piece("FinishText")->activeSelf());

    // The 2.3 s cover 2.0 + 0.2 s with a little to spare, and stay short of the state's end at
    // about 3 s. At the halved time scale they would be 1.15 s, too early for the fade to begin.
    Seconds(2.3f);  // the bar's 2 real seconds, then the fade's 0.2
    ASSERT_EQ(Current(), "SLOW_DOWN");
    EXPECT_TRUE(piece("ScreenFade")->activeSelf());
    // The raw pointer stays valid because the renderer keeps the material while it is read here.
    const Engine::Material* fade = piece("ScreenFade")->GetComponent<Engine::MeshRenderer>()->sharedMaterial().get();
    EXPECT_NEAR(fade->GetColor("_Color").a, RXN::MonsterTruckStadiumSlowDownState::SCREEN_FADE_ALPHA, 0.01f);
    EXPECT_TRUE(piece("FinishText")->activeSelf());
    EXPECT_NEAR(piece("FinishText")->transform()->localScale().x, 1.0f, 0.01f) << "scaled in";

    // Brings the total to 3.3 s, past the state's duration.
    Seconds(1.0f);
    EXPECT_NE(Current(), "SLOW_DOWN");
    EXPECT_FALSE(piece("ScreenFade")->activeSelf()) << "the state's end takes the fade and the text away";
    EXPECT_FALSE(piece("FinishText")->activeSelf());
}

}  // namespace
