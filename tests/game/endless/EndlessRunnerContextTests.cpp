// The endless runner's run: its configuration and the checks made on it,
// the score and best score on screen, the red-wheel meter, the coin-fed
// boost meter, the play state's hits and close call, and the state sequence
// around the run (onboarding, countdown, intro skip and restart paths).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/motion/Director.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/TextMesh.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/audio/GameAudioEvents.h"
#include "game/endless/EndlessRunnerConfiguration.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerPlayState.h"
#include "game/endless/EndlessRunnerSequenceStates.h"
#include "game/endless/EndlessRunnerTrackSpawner.h"
#include "game/endless/EndlessTypes.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/ObstacleCollidedGameEvent.h"
#include "game/framework/events/PowerUpEvents.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/time/DebugTimeScaleOverride.h"
#include "game/rendering/RenderingTypes.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/RecordingModeStage.h"

namespace {

using namespace Tamsel::Racing;
using Sound = Audio::RacingAudioEvents::eEventType;
using Direction = GameEnums::eObstacleCollisionDirection;
using PlayerState = eEndlessRunnerPlayerState;

// Hands out the one save manager as a reference. SetUp also calls it for its side effect alone,
// because the context reads saved values such as the record and the onboarding flag through this
// same instance.
Tamsel::Saving::SaveManager& Saves() { return *Tamsel::Saving::SaveManager::Instance(); }

// --- The configuration -----------------------------------------------------------------------------

class EndlessConfigurationTest : public EngineTesting::EngineTest {};

// Two ways of filling the record are compared: Load() takes the built-in document,
// LoadFromJsonText() takes the text it is given. A field missing from the given text stays zero,
// so the reader of a field such as CloseCallDuration has to cope with 0.
TEST_F(EndlessConfigurationTest, TheBuiltInDocumentSetsEveryFieldAndAbsentFieldsStayZero) {
    auto configuration = Tamsel::Configurations::DynamicConfiguration::Create<EndlessRunnerConfiguration>();
    configuration->Load();
    EXPECT_GT(configuration->CharacterSpeed, 0.0f);
    EXPECT_GT(configuration->ScorePerUnit, 0.0f);
    EXPECT_GT(configuration->CoinsToBoost, 0);
    EXPECT_FALSE(configuration->ScoreNeededToRedWheel.empty());
    EXPECT_GT(configuration->CloseCallDuration, 0.0f);
    EXPECT_GT(configuration->BoostTopSpeedDuration, 0.0f);
    EXPECT_GT(configuration->VeryHardSegmentsCount, 0);

    // The text gives usable values for CharacterSpeed, CoinsToBoost and ScoreNeededToRedWheel, the
    // fields that the next test shows being replaced when they are unusable. No built-in value
    // steps in here, so the zeros below belong to fields the text left out.
    EndlessRunnerConfiguration partial;
    partial.LoadFromJsonText(R"({"CharacterSpeed": 3, "CoinsToBoost": 4, "ScoreNeededToRedWheel": [5]})");
    EXPECT_FLOAT_EQ(partial.CharacterSpeed, 3.0f);
    EXPECT_FLOAT_EQ(partial.CloseCallDuration, 0.0f) << "the record sets no defaults of its own";
    EXPECT_EQ(partial.EasySegmentsCount, 0);
}

// Each document spoils one field and gives the other two the usable values 3, 4 or [5]. The checks
// can then tell a repair of that field from a fallback to the whole built-in document.
TEST_F(EndlessConfigurationTest, ValuesTheRunWouldDivideByOrIndexWithAreReplacedByTheBuiltInOnes) {
    // The expected replacements are read from the built-in document itself, so retuning its
    // numbers does not break this test.
    EndlessRunnerConfiguration builtIn;
    builtIn.LoadFromJsonText(*Engine::Resources::LoadText(EndlessRunnerConfiguration::BUILT_IN_PATH));
    struct Case {
        const char* document;
        const char* field;
    };
    // Unusable means an empty list, an increment of 0 inside a list, a meter size of 0 or a
    // negative speed. The list [5, 0] is replaced as a whole: its good first entry is not kept.
    for (const Case& c :
         {Case{R"({"CharacterSpeed": 3, "CoinsToBoost": 4, "ScoreNeededToRedWheel": []})", "ScoreNeededToRedWheel"},
          Case{R"({"CharacterSpeed": 3, "CoinsToBoost": 4, "ScoreNeededToRedWheel": [5, 0]})", "ScoreNeededToRedWheel"},
          Case{R"({"CharacterSpeed": 3, "CoinsToBoost": 0, "ScoreNeededToRedWheel": [5]})", "CoinsToBoost"},
          Case{R"({"CharacterSpeed": -1, "CoinsToBoost": 4, "ScoreNeededToRedWheel": [5]})", "CharacterSpeed"}}) {
        SCOPED_TRACE(c.document);
        // A fresh capture for each case, opened before the load, so that an error logged for an
        // earlier document cannot satisfy the check of a later one.
        Engine::ScopedLogCapture log;
        EndlessRunnerConfiguration configuration;
        configuration.LoadFromJsonText(c.document);
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.field));
        const std::string field = c.field;
        if (field == "ScoreNeededToRedWheel")
            EXPECT_EQ(configuration.ScoreNeededToRedWheel, builtIn.ScoreNeededToRedWheel);
        else
            EXPECT_EQ(configuration.ScoreNeededToRedWheel, std::vector<int>{5}) << "a usable value is kept";
        // With CoinsToBoost 0 the built-in size is expected here; in the other three cases the
        // document's 4 must survive the repair of its neighbour.
        EXPECT_EQ(configuration.CoinsToBoost, field == "CoinsToBoost" ? builtIn.CoinsToBoost : 4);
        EXPECT_FLOAT_EQ(configuration.CharacterSpeed, field == "CharacterSpeed" ? builtIn.CharacterSpeed : 3.0f);
    }
}

// --- The context ------------------------------------------------------------------------------------

class EndlessRunTest : public EngineTesting::EngineTest {
protected:
    // Builds the context with its widgets but stops short of initialising it. Tests and derived
    // fixtures still have to save a record or add states first, and then call Initialize
    // themselves.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderingTypes();
        RegisterEndlessTypes();
        Saves();  // the game's save manager exists before any scene
        stage = std::make_shared<ModeStageTesting::RecordingModeStage>("Endless");
        RacingServices::Set<IModeStage>(stage);
        root = Engine::GameObject::Create("Endless");
        context = root->AddComponent<EndlessRunnerContext>();
        wrapper = root->AddComponent<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(context);
        RacingServices::Set<GameSceneContextWrapperService>(wrapper);
        context->m_ScoreCounter =
            Engine::GameObject::Create("Score", root->transform())->AddComponent<Engine::TextMesh>();
        context->m_HighScoreCounter =
            Engine::GameObject::Create("Best", root->transform())->AddComponent<Engine::TextMesh>();
        context->m_BoostCounter =
            Engine::GameObject::Create("Meter", root->transform())->AddComponent<Engine::MeshRenderer>();
        // The meter's level lives in the vertical texture offset, upside down: 1 is empty and 0 is
        // full. An offset of 0.7 therefore reads as a fill of 0.3 in MeterFill().
        auto meter = std::make_shared<Engine::Material>(std::string_view("Rallux/Unlit"));
        meter->setMainTextureOffset({0.0f, 1.0f});  // empty
        context->m_BoostCounter->setSharedMaterial(meter);
        context->m_LightningParticles =
            Engine::GameObject::Create("Lightning", root->transform())->AddComponent<Engine::ParticleSystem>();
        // Stopped by hand, so that isPlaying() turning true in the coin test can be put down to
        // the context.
        context->m_LightningParticles->Stop();
        // The handler is registered under `this` and appends to `sounds`, so it must be gone
        // before the fixture is. TearDown removes it with the same owner and an empty lambda; the
        // owner is what the two calls have in common.
        Utilities::GameEventDispatcher::AddEventHandler<Audio::RacingAudioEvents>(
            {this, [this](Audio::RacingAudioEvents& e) { sounds.push_back(e.EventType()); }});
    }
    // Undoes SetUp in an order that matters: the sound handler goes first, so the clean-up adds
    // nothing to `sounds`, then the context cleans up while its services are still registered, and
    // the engine goes last.
    void TearDown() override {
        Utilities::GameEventDispatcher::RemoveEventHandler<Audio::RacingAudioEvents>(
            {this, [](Audio::RacingAudioEvents&) {}});
        context->Cleanup();
        RacingServices::Remove<GameSceneContextWrapperService>();
        RacingServices::Remove<IModeStage>();
        EngineTest::TearDown();
    }
    /// The states of the sequence, added before the context initialises.
    template <typename S>
    S* AddState() {
        // The component belongs to `root`; the returned pointer is borrowed and serves the tests
        // for calling the state directly.
        S* state = root->AddComponent<S>();
        context->AddState(state);
        return state;
    }
    /// Initialises the context, then runs with the given configuration document (the built-in one without).
    void Initialize(const char* configuration = nullptr) {
        // The state machine is kept from starting by itself, so that a test can enter the state it
        // wants with SetState(), or work on the score and the meter with no state at all.
        context->SetStartMachineOnInitialize(false);
        context->Initialize();
        if (configuration == nullptr) return;
        // The custom document is applied after Initialize(), which makes it the configuration in
        // force whatever the context set up for itself. Its text goes through the same checks as
        // in the configuration tests, so an unusable field would come out as the built-in value.
        auto custom = std::make_shared<EndlessRunnerConfiguration>();
        custom->LoadFromJsonText(configuration);
        context->UseConfiguration(custom);
    }
    int Count(Sound sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }
    std::string ScoreText() const { return context->m_ScoreCounter->text(); }
    // Turns the offset back into a level from 0 (empty) to 1 (full). The level glides over several
    // frames, so tests let frames pass before comparing it with a coin count.
    float MeterFill() const { return 1.0f - context->m_BoostCounter->material()->mainTextureOffset().y; }

    std::shared_ptr<ModeStageTesting::RecordingModeStage> stage;
    Engine::GameObject* root = nullptr;
    EndlessRunnerContext* context = nullptr;
    GameSceneContextWrapperService* wrapper = nullptr;
    std::vector<Sound> sounds;
};

}  // namespace

namespace {

// Round numbers that the tests below rely on: the increments add up to wheels at 10, 30 and 60,
// one coin is a tenth of the meter, and a close call lasts 3 seconds, which the steps of 2.9 and
// 3.1 seconds straddle.
constexpr const char* kRun = R"({"CharacterSpeed": 10, "CloseCallDuration": 3, "ScorePerUnit": 1,
    "ScoreNeededToRedWheel": [10, 20, 30], "CoinsToBoost": 10, "BoostTopSpeedDuration": 1})";

TEST_F(EndlessRunTest, TheCounterShowsDashesThenTheScoreWithOneDecimal) {
    Initialize(kRun);
    EXPECT_EQ(ScoreText(), "--");
    EXPECT_EQ(context->m_HighScoreCounter->text(), "--") << "no record saved";
    // 4.25 is exact in binary, a true tie between 4.2 and 4.3, and the expected text takes the
    // even digit. 12.36 is no tie and goes up to 12.4. Rounding ties away from zero would show 4.3
    // and fail here.
    for (const auto& [score, text] :
         std::vector<std::pair<float, std::string>>{{0.0f, "0.0"}, {4.25f, "4.2"}, {12.36f, "12.4"}, {9.0f, "9.0"}}) {
        context->SetScore(score);
        EXPECT_EQ(ScoreText(), text);
    }
    EXPECT_EQ(Count(Sound::SHOW_HIGH_SCORE), 0) << "without a record there is no reveal";
}

TEST_F(EndlessRunTest, PassingARecordOf40At40Point1RevealsTheNewBestOnceAcrossRestarts) {
    // Saved ahead of Initialize(), because the best score is expected on screen right after it.
    // The record is a whole number and is shown without the decimal that the running score has.
    Saves().Save(EndlessRunnerContext::ENDLESS_NEW_RECORD_SAVE_KEY, 40);
    Initialize(kRun);
    EXPECT_EQ(context->m_HighScoreCounter->text(), "40");
    context->SetScore(40.0f);
    EXPECT_EQ(Count(Sound::SHOW_HIGH_SCORE), 0) << "equal is not above";
    context->SetScore(40.1f);
    context->SetScore(55.0f);
    // The restart takes the score back to 0, so 60 passes the record of 40 a second time. The
    // count staying at 1 shows that the reveal is remembered across the restart.
    context->PrepareRestart();
    context->SetScore(60.0f);
    EXPECT_EQ(Count(Sound::SHOW_HIGH_SCORE), 1);
}

// SetScore() stands for one frame and awards at most one wheel. The thresholds are running sums of
// the increments: 10, then 10 + 20 = 30, then 30 + 20 + 10 = 60.
TEST_F(EndlessRunTest, RedWheelsComeAtEachSumOfIncrementsOneAFrameAndNoneAfterTheLast) {
    Initialize(kRun);  // increments 10, 20, 30: wheels at 10, 30 and 60
    context->SetScore(9.9f);
    EXPECT_EQ(context->NumberOfRedWheelsWon(), 0);
    context->SetScore(35.0f);  // over two increments at once
    EXPECT_EQ(context->NumberOfRedWheelsWon(), 1);
    // The same score again, as on a frame without progress. 35 is still above the second threshold
    // of 30, so the wheel left over from the jump is awarded now.
    context->SetScore(35.0f);
    EXPECT_EQ(context->NumberOfRedWheelsWon(), 2) << "the surplus earns the second on the next frame";
    context->SetScore(59.0f);
    EXPECT_EQ(context->NumberOfRedWheelsWon(), 2);
    context->SetScore(60.0f);
    EXPECT_EQ(context->NumberOfRedWheelsWon(), 3);
    EXPECT_TRUE(context->WonAllRedWheels());
    // Called twice because awards can lag a call behind the score. A fourth wheel would show up at
    // the latest on the second call, and the list has no fourth increment to measure it by.
    context->SetScore(500.0f);
    context->SetScore(500.0f);
    EXPECT_EQ(context->NumberOfRedWheelsWon(), 3);
}

// The restart clears the score but keeps the wheels won. The second run thus begins with a count
// that already equals the size of the increment list, the point where one more award would reach
// past its end.
TEST_F(EndlessRunTest, ARestartAfterAllWheelsWereWonNeverCountsPastTheIncrements) {
    Initialize(kRun);
    for (float score : {10.0f, 30.0f, 60.0f}) context->SetScore(score);
    ASSERT_EQ(context->NumberOfRedWheelsWon(), 3);
    stage->paused = true;  // the pause menu's restart
    context->PrepareRestart();
    EXPECT_EQ(context->Score(), 0);
    EXPECT_EQ(ScoreText(), "0.0");
    EXPECT_FALSE(stage->paused);
    EXPECT_EQ(context->EntryPoint(), "restart");
    // Passes the three thresholds again and then goes far beyond them, giving the meter six
    // chances to count a fourth wheel.
    for (float score : {10.0f, 30.0f, 60.0f, 100.0f, 200.0f, 400.0f}) context->SetScore(score);
    EXPECT_EQ(context->NumberOfRedWheelsWon(), 3) << "kept by the restart, never beyond the list";
}

TEST_F(EndlessRunTest, AConfigurationWithoutIncrementsEarnsNoWheelAndDoesNotFail) {
    // Opened before Initialize(), since a document with an empty increment list makes the load log
    // an error.
    Engine::ScopedLogCapture log;
    Initialize(R"({"CharacterSpeed": 10, "CoinsToBoost": 10, "ScoreNeededToRedWheel": []})");
    context->ConfigHelper().ScoreNeededToRedWheel.clear();
    // A document cannot bring this state about, because loading replaces an empty list by the
    // built-in one. A record that was never loaded has an empty list and a meter size of 0, and it
    // is handed over directly.
    context->UseConfiguration(std::make_shared<EndlessRunnerConfiguration>());  // nothing at all, not even built-in
    for (float score : {10.0f, 1000.0f}) context->SetScore(score);
    EXPECT_EQ(context->NumberOfRedWheelsWon(), 0);
    // With a size of 0, a bare test of count against size would already hold at the first coin,
    // and a fill computed as coins over size would divide by zero. Neither may happen: the coins
    // have no effect on boosting.
    for (int i = 0; i < 20; ++i) context->CoinCollected();
    EXPECT_FALSE(context->IsBoosting()) << "no meter size, no boost";
}

TEST_F(EndlessRunTest, CoinsFillTheMeterWithLightningFrom80PercentAndTheTenthStartsABoost) {
    Initialize(kRun);
    Engine::ParticleSystem& lightning = *context->m_LightningParticles;
    for (int coin = 1; coin <= 9; ++coin) {
        context->CoinCollected();
        // Half a second at 60 frames a second, enough for the fill to glide to its new level. The
        // lightning follows the same fraction: seven coins give 0.7 and no lightning, the eighth
        // gives 0.8 and starts it.
        Frames(30);
        EXPECT_NEAR(MeterFill(), coin / 10.0f, 1e-4f) << coin;
        EXPECT_EQ(lightning.isPlaying(), coin >= 8) << coin;
    }
    EXPECT_EQ(Count(Sound::COLLECT_COIN), 9);
    // Kept out of the loop because the tenth coin is spent at once: the count is back to 0 and the
    // boost is on before a single frame has passed, so the fill never rests at 1.0.
    context->CoinCollected();
    EXPECT_TRUE(context->IsBoosting());
    EXPECT_EQ(context->BoostCount(), 0);
    EXPECT_FLOAT_EQ(lightning.emission().rateOverTimeMultiplier(), 20.0f);
}

// Coins collected during a boost are counted but not shown. The meter goes on draining, and the
// waiting count becomes visible when the boost ends.
TEST_F(EndlessRunTest, CoinsDuringABoostWaitAndFillTheMeterWhenItEnds) {
    Initialize(kRun);
    for (int coin = 0; coin < 10; ++coin) context->CoinCollected();
    ASSERT_TRUE(context->IsBoosting());
    Frames(2);
    const float draining = MeterFill();
    for (int coin = 0; coin < 3; ++coin) context->CoinCollected();
    EXPECT_EQ(context->BoostCount(), 3);
    EXPECT_LE(MeterFill(), draining) << "the meter only drains during a boost";
    // Called by hand in place of the animation that would report the end of the boost. Three coins
    // were waiting, so the fill settles at 3 / 10 = 0.3.
    context->OnBoostAnimationComplete();
    EXPECT_FALSE(context->IsBoosting());
    Frames(30);
    EXPECT_NEAR(MeterFill(), 0.3f, 1e-4f);

    // Three coins are already in the meter, so the seventh of these makes ten and starts the
    // boost, and the last three wait. The ten that follow bring the waiting count to 13, more than
    // a full meter when the boost completes.
    for (int coin = 0; coin < 10; ++coin) context->CoinCollected();
    ASSERT_TRUE(context->IsBoosting());
    for (int coin = 0; coin < 10; ++coin) context->CoinCollected();
    context->OnBoostAnimationComplete();
    EXPECT_TRUE(context->IsBoosting()) << "a full count waiting starts the next boost at once";
}

// Pause and resume must set a state, not flip one. If the second pause undid the first, the fill
// would reach 0.1 during the 30 frames; if the second resume undid the first, it would stay at 0.
TEST_F(EndlessRunTest, PausingTwiceTogglesTheMeterOnce) {
    Initialize(kRun);
    context->CoinCollected();
    context->OnGamePause();
    context->OnGamePause();
    Frames(30);
    EXPECT_NEAR(MeterFill(), 0.0f, 1e-4f) << "paused: the fill does not move";
    context->OnGameResume();
    context->OnGameResume();
    Frames(30);
    EXPECT_NEAR(MeterFill(), 0.1f, 1e-4f);
}

// --- The play state ---------------------------------------------------------------------------------

class EndlessPlayTest : public EndlessRunTest {
protected:
    // The states are added first, then the context is initialised, then PLAY is entered directly.
    // The lose and game over states serve the end of a run, the countdown and start states the way
    // back from a pause.
    void SetUp() override {
        EndlessRunTest::SetUp();
        play = AddState<EndlessRunnerPlayState>();
        pause = AddState<EndlessRunnerPauseState>();
        lose = AddState<EndlessRunnerLoseState>();
        AddState<EndlessRunnerGameOverState>();
        AddState<EndlessRunnerCountdownState>();
        AddState<EndlessRunnerStartState>();
        Initialize(kRun);
        context->SetState(eEndlessRunnerModeID::PLAY);
    }
    // Sends the collision through the event dispatcher and not to the play state, so that
    // whichever state is listening decides what it means. The name "Cone" is what the context
    // later reports as the obstacle that ended the run.
    static void Hit(Direction direction) { ObstacleCollidedGameEvent::SendEvent(direction, "Cone", nullptr); }
    std::string Current() const { return context->CurrentState()->StateID(); }
    // Advances the context by an exact time in a single step, which lets a test land just before
    // or just after a limit. Tests that measure played time use Frames() instead.
    void Update(float seconds) { context->UpdateContext(seconds); }

    EndlessRunnerPlayState* play = nullptr;
    EndlessRunnerPauseState* pause = nullptr;
    EndlessRunnerLoseState* lose = nullptr;
};

// The first side hit opens a close call of 3 seconds, and at 2.9 seconds it is still open. The
// second hit comes from the other side: either side ends the run.
TEST_F(EndlessPlayTest, ASecondSideHitWithinTheCloseCallEndsTheRunAndOneAfterItStartsANewOne) {
    Hit(Direction::LEFT);
    EXPECT_EQ(play->PlayerState(), PlayerState::CLOSE_CALL);
    Update(2.9f);
    Hit(Direction::RIGHT);
    EXPECT_EQ(play->PlayerState(), PlayerState::GAME_OVER);
    EXPECT_NE(Current(), eEndlessRunnerModeID::PLAY);
    EXPECT_EQ(context->TypeObstacleKilled(), "Cone");
}

// The steps mirror the test above with 3.1 seconds in place of 2.9. By then the close call has run
// out, so even a hit on the same side counts as a first one.
TEST_F(EndlessPlayTest, ASideHitAfterTheCloseCallRanOutOnlyStartsANewOne) {
    Hit(Direction::LEFT);
    Update(3.1f);
    EXPECT_EQ(play->PlayerState(), PlayerState::DEFAULT);
    Hit(Direction::LEFT);
    EXPECT_EQ(play->PlayerState(), PlayerState::CLOSE_CALL);
    EXPECT_EQ(Current(), eEndlessRunnerModeID::PLAY);
}

TEST_F(EndlessPlayTest, AHeadOnHitEndsTheRunEvenDuringACloseCallAndNothingCountsAfterIt) {
    Hit(Direction::RIGHT);
    Hit(Direction::FRONT);
    EXPECT_EQ(play->PlayerState(), PlayerState::GAME_OVER);
    // The state reached is noted, not named, because the run may pass through several states
    // within the hit. What matters here is that later hits do not move it on.
    const std::string after = Current();
    Hit(Direction::LEFT);
    Hit(Direction::FRONT);
    EXPECT_EQ(play->PlayerState(), PlayerState::GAME_OVER);
    EXPECT_EQ(Current(), after);
}

// Pausing leaves the play state and resuming enters it again, so the score and the close call must
// survive that round trip. The score of 12.5 reads back as 12, since Score() gives whole points.
TEST_F(EndlessPlayTest, PauseAndResumeKeepTheScoreAndARunningCloseCall) {
    context->SetScore(12.5f);
    Hit(Direction::LEFT);
    Update(1.0f);
    play->DeviceBackButtonPause();
    ASSERT_EQ(Current(), eEndlessRunnerModeID::PAUSE);
    EXPECT_TRUE(stage->paused);
    // One of the three seconds has passed, so this hit would end the run if the play state still
    // heard it.
    Hit(Direction::LEFT);  // nobody plays while paused
    pause->ResumePressed();
    EXPECT_EQ(Current(), eEndlessRunnerModeID::PLAY) << "a scene without a countdown starts at once";
    EXPECT_FALSE(stage->paused);
    EXPECT_EQ(play->PlayerState(), PlayerState::CLOSE_CALL);
    EXPECT_EQ(context->Score(), 12);
    Hit(Direction::RIGHT);
    EXPECT_EQ(play->PlayerState(), PlayerState::GAME_OVER) << "the close call went on";
}

// At 60 frames a second the stretches are 2.25 and 1.5 seconds, 3.75 in all, reported as 3 whole
// seconds. Counting the pause of 5 seconds would give 8, and keeping just the last stretch would
// give 1.
TEST_F(EndlessPlayTest, TheRunsPlayTimeCountsEveryStretchOfPlayAndNoPause) {
    Frames(135);  // 2.25 s
    play->DeviceBackButtonPause();
    ASSERT_EQ(Current(), eEndlessRunnerModeID::PAUSE);
    Frames(300);
    pause->ResumePressed();
    ASSERT_EQ(Current(), eEndlessRunnerModeID::PLAY);
    Frames(90);
    Hit(Direction::FRONT);
    EXPECT_EQ(context->PlayDuration(), 3) << "2.25 seconds before the pause, 1.5 after it";
}

TEST_F(EndlessPlayTest, LosingLeadsThroughTheGameOverToTheScoreScreen) {
    Hit(Direction::FRONT);
    EXPECT_EQ(Current(), eEndlessRunnerModeID::GAME_OVER) << "no fader: the fade is done at once";
    // The two steps bracket the wait on the game over state: after 1.9 seconds no exit reason is
    // set, after 2.1 it is "loss".
    Update(1.9f);
    EXPECT_EQ(context->ExitReason(), "");
    Update(0.2f);
    EXPECT_EQ(context->ExitReason(), "loss");
}

// --- The sequence around the run -----------------------------------------------------------------------

class EndlessSequenceTest : public EndlessRunTest {
protected:
    // Leaves out Initialize(), unlike the play fixture, because the tests must first save the
    // onboarding flag or add the initialising state. The countdown is given nothing to show, so it
    // passes straight on.
    void SetUp() override {
        EndlessRunTest::SetUp();
        intro = AddState<EndlessRunnerIntroState>();
        onboarding = AddState<EndlessRunnerOnboardingPopupState>();
        countdown = AddState<EndlessRunnerCountdownState>();
        AddState<EndlessRunnerStartState>();
        play = AddState<EndlessRunnerPlayState>();
        pause = AddState<EndlessRunnerPauseState>();
        skip = Engine::GameObject::Create("Skip")->AddComponent<Tamsel::UI::UIButton>();
        intro->m_SkipIntroButton = skip;
    }
    std::string Current() const { return context->CurrentState()->StateID(); }

    EndlessRunnerIntroState* intro = nullptr;
    EndlessRunnerOnboardingPopupState* onboarding = nullptr;
    EndlessRunnerCountdownState* countdown = nullptr;
    EndlessRunnerPlayState* play = nullptr;
    EndlessRunnerPauseState* pause = nullptr;
    Tamsel::UI::UIButton* skip = nullptr;
};

TEST_F(EndlessSequenceTest, WithOnboardingSavedTheIntroSkipsOnTheSecondPressToTheCountdownInOneFrame) {
    // The flag makes the onboarding state pass straight through. Without it the sequence would
    // stop at ONBOARDING_POPUP, as the time scale test further down shows.
    Saves().Save(EndlessRunnerOnboardingPopupState::ENDLESS_RUNNER_FTUX_COMPLETE, true);
    Initialize(kRun);
    auto* director = Engine::GameObject::Create("Intro")->AddComponent<Engine::Director>();
    intro->m_IntroTimeline = director;
    context->SetState(eEndlessRunnerModeID::INTRO);
    intro->OnSkipIntroButtonPressed();
    EXPECT_EQ(Current(), eEndlessRunnerModeID::INTRO) << "the first press only shows the skip panel";
    EXPECT_TRUE(intro->IsSkipPanelShown());
    // The back button counts as the second press although the first came through the skip button:
    // both ways in share the same panel state.
    intro->DeviceBackButtonSkip();
    EXPECT_TRUE(context->SkippedIntro());
    EXPECT_EQ(Current(), eEndlessRunnerModeID::PLAY)
        << "through ONBOARDING_POPUP and a countdown-less COUNTDOWN in the same frame";
}

// The skip surface covers the screen: it is live only while the intro plays,
// so the run's swipes reach the lane control.
TEST_F(EndlessSequenceTest, TheIntrosSkipSurfaceIsLiveOnlyWhileTheIntroPlays) {
    Saves().Save(EndlessRunnerOnboardingPopupState::ENDLESS_RUNNER_FTUX_COMPLETE, true);
    Initialize(kRun);
    auto* director = Engine::GameObject::Create("Intro")->AddComponent<Engine::Director>();
    intro->m_IntroTimeline = director;
    context->SetState(eEndlessRunnerModeID::INTRO);
    EXPECT_TRUE(skip->gameObject()->activeSelf());
    intro->OnSkipIntroButtonPressed();
    EXPECT_TRUE(skip->gameObject()->activeSelf()) << "the first press only shows the skip panel";
    intro->DeviceBackButtonSkip();
    // Asserted first, because the check of the surface means something only once the intro has
    // really been left.
    ASSERT_EQ(Current(), eEndlessRunnerModeID::PLAY);
    EXPECT_FALSE(skip->gameObject()->activeSelf()) << "the run's swipes are not the skip's";
}

// A countdown makes two sounds, one when it starts and one when it is done. The second is
// START_ENGINE each time; the first is START_ENGINE on the first countdown and ENGINE_IDLE on the
// one after a pause.
TEST_F(EndlessSequenceTest, TheFirstCountdownStartsTheEngineAndLaterOnesIdleIt) {
    Saves().Save(EndlessRunnerOnboardingPopupState::ENDLESS_RUNNER_FTUX_COMPLETE, true);
    Initialize(kRun);
    context->SetState(eEndlessRunnerModeID::COUNTDOWN);
    // Guards the two index accesses below. More sounds may follow, so the test asks for at least
    // two and not for exactly two.
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], Sound::START_ENGINE) << "at the start";
    EXPECT_EQ(sounds[1], Sound::START_ENGINE) << "when done";
    sounds.clear();
    // Pausing and resuming runs the countdown a second time. The list was cleared just before, so
    // the indices start again at 0.
    play->DeviceBackButtonPause();
    pause->ResumePressed();
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], Sound::ENGINE_IDLE);
    EXPECT_EQ(sounds[1], Sound::START_ENGINE);
}

TEST_F(EndlessSequenceTest, AnIntroLeftDuringItsSlowMotionPutsTheTimeScaleBack) {
    // The development builds' time controls, which would write their scale over the slow motion.
    struct TimeControls : DebugTimeScaleOverride {
        bool ShouldSetTimeScale() const override { return on; }
        void SetShouldSetTimeScale(bool value) override { on = value; }
        bool on = true;
    } controls;
    // The override is registered by address and lives on this test's stack, so it has to be
    // unregistered before the test returns.
    DebugTimeScaleOverride::SetCurrent(&controls);
    Initialize(kRun);
    auto* director = Engine::GameObject::Create("Intro")->AddComponent<Engine::Director>();
    intro->m_IntroTimeline = director;
    context->SetState(eEndlessRunnerModeID::INTRO);
    // The slow motion changes two things, the time scale and the override's switch, and both have
    // to be undone on whichever way the intro is left.
    intro->StartTimeSlow();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.5f);
    EXPECT_FALSE(controls.on) << "the override is off during the slow motion";
    // Leaves the intro without ending the slow motion first, so the clean-up has to come from
    // leaving the state. Onboarding is not saved in this test, which is why the restart ends at
    // ONBOARDING_POPUP and not in PLAY.
    context->PrepareRestart();  // the pause menu's restart leaves the intro
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(controls.on);
    EXPECT_EQ(Current(), eEndlessRunnerModeID::ONBOARDING_POPUP);
    DebugTimeScaleOverride::SetCurrent(nullptr);
}

TEST_F(EndlessSequenceTest, WithoutOnboardingTheFirstPopupOpensAfterTwoSecondsAndACoinCompletesIt) {
    Initialize(kRun);
    context->SetState(eEndlessRunnerModeID::ONBOARDING_POPUP);
    // 1.9 seconds and then 0.2 more: the step changes from 0 to 1 between them, at the two seconds
    // the popup waits.
    context->UpdateContext(1.9f);
    EXPECT_EQ(onboarding->FTUXStep(), 0);
    context->UpdateContext(0.2f);
    EXPECT_EQ(onboarding->FTUXStep(), 1);
    PowerUpCoinEvent coin(nullptr, 1);
    // Collecting the coin saves the onboarding as complete right away. Leaving the popup is a
    // separate step, made by TriggerNextStep() below, which then runs through the countdown to
    // PLAY.
    Utilities::GameEventDispatcher::DispatchEvent(coin);
    EXPECT_TRUE(Saves().Load(EndlessRunnerOnboardingPopupState::ENDLESS_RUNNER_FTUX_COMPLETE, false));
    onboarding->TriggerNextStep();
    EXPECT_EQ(Current(), eEndlessRunnerModeID::PLAY);
}

}  // namespace

namespace {

TEST_F(EndlessSequenceTest, ATrackThatFailsToLoadLeavesTheModeInsteadOfWaitingBehindTheLoadingScreen) {
    // Added before Initialize() like the fixture's own states. The loading state gets a real
    // spawner whose loader is replaced, so the failure takes the usual path.
    auto* initialize = AddState<EndlessRunnerInitializeState>();
    auto* spawner = Engine::GameObject::Create("Track")->AddComponent<EndlessRunnerTrackSpawner>();
    spawner->m_IntroSequencePieces = {"1x2_Straight_Endless", "1x2_Straight_Endless"};
    // Reports a null template from inside the call, which stands for a piece that could not be
    // loaded.
    spawner->m_TemplateLoader = [](const std::string&, const EndlessRunnerTrackSpawner::TemplateLoaded& loaded) {
        loaded(nullptr);
    };
    initialize->m_TrackSpawner = spawner;
    Initialize(kRun);
    Engine::ScopedLogCapture log;
    context->SetState(eEndlessRunnerModeID::INITIALIZE);
    // Gives the loading state two frames to notice the failure. It must log the error and stay
    // where it is, because going on to the intro would start a run without a track.
    Frames(2);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "leaving for the main menu"));
    EXPECT_EQ(Current(), eEndlessRunnerModeID::INITIALIZE) << "the intro never starts";
    // The fixture cleans up the context but knows nothing of this spawner, so the test does it.
    spawner->CleanUp();
}

}  // namespace
