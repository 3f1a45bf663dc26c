// The stadium's own world-object behaviours: the score announced once per
// level load and scored per trigger, the sounds drawn at random with their
// cooldown and their tagged loop, the shake without a service and the
// running tracing arrow.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/stadium/effects/StadiumCameraShakeService.h"
#include "game/stadium/sandbox/services/Locator.h"
#include "game/stadium_mode/FtuxArrowsBehaviour.h"
#include "game/stadium_mode/MTStadiumScoreEvent.h"
#include "game/stadium_mode/SFXBehaviour.h"
#include "game/stadium_mode/StadiumModeTypes.h"
#include "game/stadium_mode/StadiumScoreBehaviour.h"
#include "game/stadium_mode/StadiumScreenShakeBehaviour.h"
#include "tests/game/audio/GameAudioTestSupport.h"

namespace {

using RXN::MTStadiumScoreEvent;
using Tamsel::Racing::Utilities::GameEventDispatcher;

/// Notes the image an arrow is switched to (the test has no atlas).
class RecordingSprite : public Tamsel::Sprites::TamselSprite {
public:
    // Assigning the view copies its characters, so Shown stays valid after the caller's name is
    // gone. It is empty until the first switch.
    void SwitchSprite(std::string_view name) override { Shown = name; }
    std::string Shown;
};

// Builds behaviours from JSON fields and watches what they send out. Score events arrive through
// the dispatcher in OnScore, which sums announced and scored points apart, while sounds are read
// through the audio fixture beneath. Behaviour makes the object under test, and m_Templates keeps
// each template it came from.
class StadiumBehaviourTest : public GameAudioTesting::GameAudioTest {
protected:
    void SetUp() override {
        GameAudioTest::SetUp();
        // Behaviour names its types as strings, so they have to be registered before a test builds
        // a template.
        RXN::RegisterStadiumModeTypes();
        // Registered with TamselSprite as its base, so that the arrows' sprite fields can refer to
        // it.
        Engine::TypeRegistry::Register<RecordingSprite, Tamsel::Sprites::TamselSprite>(
            "StadiumBehaviourTest.RecordingSprite");
        GameEventDispatcher::AddEventHandler<MTStadiumScoreEvent>({this, &StadiumBehaviourTest::OnScore});
    }
    void TearDown() override {
        // The handler holds this fixture's address and must go before the fixture does, or a later
        // score event would call a destroyed object. It is removed with the same object and method
        // pair that added it.
        GameEventDispatcher::RemoveEventHandler<MTStadiumScoreEvent>({this, &StadiumBehaviourTest::OnScore});
        GameAudioTest::TearDown();
    }
    // Adding up, instead of keeping the last value, makes a doubled announcement visible: 7 sent
    // twice would read 14.
    void OnScore(MTStadiumScoreEvent& event) {
        (event.IsInitializeScore() ? m_Announced : m_Scored) += event.ScoreChange();
    }
    /// A behaviour read from its fields, as the scene gives it.
    template <typename T>
    T* Behaviour(const std::string& type, const nlohmann::json& fields) {
        // The extra pair of braces around the component makes a list with one entry. Without it
        // nlohmann would read the type and fields pairs as a single object.
        const nlohmann::json document = {{"name", "Object"}, {"components", {{{"type", type}, {"fields", fields}}}}};
        // The vector owns the template for the whole test. Growing it moves only the pointers, so
        // earlier templates stay where they are.
        m_Templates.push_back(Engine::Content::BuildTemplate(document, "StadiumBehaviourTest"));
        return Engine::Instantiate(m_Templates.back().get())->GetComponent<T>();
    }

    float m_Announced = 0.0f;
    float m_Scored = 0.0f;
    std::vector<std::unique_ptr<Engine::GameObject>> m_Templates;
};

TEST_F(StadiumBehaviourTest, AScoreIsAnnouncedOncePerLoadAndScoredOnEveryTrigger) {
    auto* score = Behaviour<RXN::StadiumScoreBehaviour>("RXN.StadiumScoreBehaviour", {{"m_Score", 7}});
    ASSERT_NE(score, nullptr);
    score->Initialize(nullptr);
    score->Initialize(nullptr);  // the object lists it in two of its states
    EXPECT_FLOAT_EQ(m_Announced, 7.0f) << "a behaviour in two states must not double its share of the target";
    score->TriggerBehavior();
    // Triggers have no once-only rule: two of them at 7 points give 14.
    score->TriggerBehavior();
    EXPECT_FLOAT_EQ(m_Scored, 14.0f);
    // Clean-up sends no event, but it does let the next Initialize announce again, which brings
    // the sum from 7 to 14.
    score->CleanUp();
    EXPECT_FLOAT_EQ(m_Announced, 7.0f) << "the clean-up takes nothing back";
    score->Initialize(nullptr);  // the level is loaded again
    EXPECT_FLOAT_EQ(m_Announced, 14.0f);

    // With no fields given, the score falls back to its default of 5.
    auto* fallback = Behaviour<RXN::StadiumScoreBehaviour>("RXN.StadiumScoreBehaviour", nlohmann::json::object());
    EXPECT_FLOAT_EQ(fallback->Score(), 5.0f);
}

TEST_F(StadiumBehaviourTest, ARandomSoundPlaysOnArmingAndThroughTheCooldownOnlyWithATag) {
    struct Case {
        const char* what;
        nlohmann::json fields;
        // Counts both chances to play: the arming and the one trigger after it.
        std::size_t heardAfterTwoTriggers;
    };
    // Each list holds at most one sound, so the random draw has a known result. With a tag, the 5
    // second cooldown from arming swallows the trigger, leaving 1. With an empty tag the switch
    // has no effect and both are heard.
    const std::vector<Case> cases = {
        {"without a cooldown", {{"m_RandomSFXs", {"RXNA_Race_BoostReady"}}}, 2},
        {"through the cooldown",
         {{"m_RandomSFXs", {"RXNA_Race_BoostReady"}},
          {"m_UseCooldown", true},
          {"m_CooldownTag", "Crash"},
          {"m_CooldownTime", 5}},
         1},
        {"the cooldown switch with an empty tag",
         {{"m_RandomSFXs", {"RXNA_Race_BoostReady"}}, {"m_UseCooldown", true}, {"m_CooldownTime", 5}},
         2},
        {"no sounds listed", nlohmann::json::object(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* sfx = Behaviour<RXN::SFXBehaviour>("RXN.SFXBehaviour", c.fields);
        Frame();
        // The result is dropped on purpose: it clears out sounds from before this case, so the
        // next call counts only its own.
        Heard();
        sfx->ActivateBehavior();  // plays on arming by default
        sfx->TriggerBehavior();
        const GameAudioTesting::Keys heard = Heard();
        EXPECT_EQ(heard.size(), c.heardAfterTwoTriggers);
        for (const std::string& key : heard) EXPECT_EQ(key, "RXNA_Race_BoostReady");
    }
}

TEST_F(StadiumBehaviourTest, ATaggedLoopIsNotRestartedWhilePlayingAndStopsOnDisarming) {
    // Playing on arming is switched off here, so the loop can only come from a trigger.
    auto* sfx = Behaviour<RXN::SFXBehaviour>("RXN.SFXBehaviour", {{"m_LoopSFX", true},
                                                                  {"m_PlaySFXOnActivate", false},
                                                                  {"m_SFXTag", "MudLoop"},
                                                                  {"m_SFXLoopStart", "KOVA_Car_Mud_START"},
                                                                  {"m_SFXLoop", "KOVA_Car_Mud_LOOP"},
                                                                  {"m_SFXLoopEnd", "KOVA_Car_Mud_END"}});
    sfx->ActivateBehavior();
    EXPECT_FALSE(audio->IsLoopingSFXPlaying("MudLoop")) << "arming alone plays nothing here";
    sfx->TriggerBehavior();
    ASSERT_TRUE(audio->IsLoopingSFXPlaying("MudLoop"));
    // The loop's address is kept as its identity; a restart would show as a different object under
    // the tag.
    const Tamsel::Audio::LoopingSFX* first = audio->FindLoopingSFX("MudLoop");
    // Lets the loop get well under way before it is triggered a second time.
    for (int frame = 0; frame < 10; ++frame) Frame();
    sfx->TriggerBehavior();
    EXPECT_EQ(audio->FindLoopingSFX("MudLoop"), first) << "a playing loop is not started again";
    EXPECT_TRUE(audio->IsLoopingSFXPlaying("MudLoop"));
    sfx->DeactivateBehavior();
    for (int frame = 0; frame < 120; ++frame) Frame();  // the loop's end part plays out
    EXPECT_FALSE(audio->IsLoopingSFXPlaying("MudLoop"));
}

TEST_F(StadiumBehaviourTest, AShakeWithoutTheServiceDoesNothing) {
    auto* shake =
        Behaviour<RXN::StadiumScreenShakeBehaviour>("RXN.StadiumScreenShakeBehaviour", {{"m_ShakeStrength", "HIGH"}});
    // The test only means something while no shake service is registered, so that is checked
    // first.
    ASSERT_EQ(KOVA::Services::Locator::Get<KOVA::Services::StadiumCameraShakeService>(), nullptr);
    shake->ActivateBehavior();
    shake->DeactivateBehavior();
    // Triggering comes after disarming, so the check below also shows that a trigger does not arm
    // the behaviour again.
    shake->TriggerBehavior();
    EXPECT_FALSE(shake->IsBehaviourActive());
}

TEST_F(StadiumBehaviourTest, OneLitArrowRunsAlongTheArrowsAStepPerDelay) {
    // The order of m_ArrowSprites sets the indexes: A is 0, B is 1 and C is 2. The refs name the
    // children declared further down in the same document.
    const nlohmann::json document = {
        {"name", "Arrows"},
        {"components",
         {{{"type", "RXN.FtuxArrowsBehaviour"},
           {"fields",
            {{"m_ArrowSprites",
              {{{"ref", "A"}, {"component", "StadiumBehaviourTest.RecordingSprite"}},
               {{"ref", "B"}, {"component", "StadiumBehaviourTest.RecordingSprite"}},
               {{"ref", "C"}, {"component", "StadiumBehaviourTest.RecordingSprite"}}}}}}}}},
        {"children",
         {{{"name", "A"}, {"components", {{{"type", "StadiumBehaviourTest.RecordingSprite"}}}}},
          {{"name", "B"}, {"components", {{{"type", "StadiumBehaviourTest.RecordingSprite"}}}}},
          {{"name", "C"}, {"components", {{{"type", "StadiumBehaviourTest.RecordingSprite"}}}}}}}};
    m_Templates.push_back(Engine::Content::BuildTemplate(document, "StadiumBehaviourTest"));
    Engine::GameObject* object = Engine::Instantiate(m_Templates.back().get());
    auto* arrows = object->GetComponent<RXN::FtuxArrowsBehaviour>();
    ASSERT_NE(arrows, nullptr);
    // Reads the last image name given to the child's sprite, which stands for what the player
    // would see.
    const auto lit = [&](const char* name) {
        return object->transform()->Find(name)->gameObject()->GetComponent<RecordingSprite>()->Shown;
    };
    // Exactly 0.1 does not yet step, as the waited time has to exceed the delay.
    arrows->UpdateBehaviour(0.1f);
    EXPECT_EQ(arrows->LitArrowIndex(), 0) << "a step needs more than the delay";
    // Time adds up across updates. The first 0.05 joins the 0.1 already waited and steps to 1; the
    // next 0.05 is too little; 0.06 more steps to 2. Then 0.11 is enough by itself and wraps from
    // 2 to 0, and the last one steps to 1.
    const std::vector<std::pair<float, int>> steps = {{0.05f, 1}, {0.05f, 1}, {0.06f, 2}, {0.11f, 0}, {0.11f, 1}};
    for (const auto& [dt, index] : steps) {
        arrows->UpdateBehaviour(dt);
        EXPECT_EQ(arrows->LitArrowIndex(), index);
    }
    EXPECT_EQ(lit("B"), RXN::FtuxArrowsBehaviour::ARROW_FULL);
    // A and C were both lit earlier in the run, so this shows that moving on puts the previous
    // arrow out.
    EXPECT_EQ(lit("A"), RXN::FtuxArrowsBehaviour::ARROW_EMPTY);
    EXPECT_EQ(lit("C"), RXN::FtuxArrowsBehaviour::ARROW_EMPTY);
}

}  // namespace
