// The AI manager: the persona window by difficulty, the difficulty's level
// and its move after a race, the first race at the lowest level, drivers for
// the AI cars, and the player evaluation with its configuration.
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/content/Content.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/saving/SaveManager.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IBuilderModeQueries.h"
#include "game/racing/AIManager.h"
#include "game/racing/PlayerEvaluationConfiguration.h"
#include "game/racing/PlayerEvaluationHandler.h"
#include "game/racing/mode/AIManagerSettings.h"
#include "game/racing/mode/ai/AIDifficultyProgression.h"
#include "game/racing/mode/ai/speed/AIGroupController.h"
#include "tests/game/racing/RaceTestScene.h"

namespace {

using namespace Tamsel::Racing;
using RaceTesting::ePlayerID;
using Tamsel::Rallux::GameScene::AI::AIDifficultyProgression;
using Tamsel::Rallux::GameScene::AI::ePersonaType;
using Tamsel::Saving::SaveManager;

// Runs the AI manager and its helpers against the race fixture's cars and the save manager. Levels
// and adjustments travel through saved keys, so several tests save a value first, build the object
// that loads it, and then read the key back to see what was written.
class AIManagerTest : public RaceTesting::RaceTest {
protected:
    void TearDown() override {
        // The evaluation settings are static and the configuration test overwrites them; without
        // this reset its values would carry over into later tests.
        PlayerEvaluationConfiguration::ResetToDefaults();
        RaceTest::TearDown();
    }
    /// Three personas, four slots each: the settings of the examples.
    static std::shared_ptr<AIManagerSettings> ThreePersonas() {
        auto settings = Engine::DataAsset::CreateInstance<AIManagerSettings>();
        // The order matters: it forms the row from mild to aggressive along which the difficulty
        // moves, and the expected indexes 0, 1 and 2 refer to it.
        for (ePersonaType type : {ePersonaType::DEFENSIVE, ePersonaType::OPPORTUNIST, ePersonaType::AGGRESSIVE}) {
            AIPersonaTemplate persona;
            persona.m_PersonaType = type;
            settings->m_AIPersonas.push_back(persona);
        }
        return settings;
    }
    static std::vector<int> Indexes(AIManagerSettings& settings, int slots, float difficulty) {
        std::vector<int> indexes;
        // The returned personas point into the settings' own vector, so subtracting its start
        // gives the index. This holds only while the vector is neither resized nor replaced.
        for (const AIPersonaTemplate* persona : settings.GetAIPersonas(slots, difficulty))
            indexes.push_back(static_cast<int>(persona - settings.m_AIPersonas.data()));
        return indexes;
    }
};

TEST_F(AIManagerTest, PersonaWindowMovesAlongTheRowWithTheDifficulty) {
    // Three personas of four slots make a row of 12. Five cars leave 12 - 5 = 7 steps for the
    // window's start: difficulty 0.5 gives 3.5, rounded to 4, and slots 4 to 8 hold personas 1, 1,
    // 1, 1, 2.
    auto settings = ThreePersonas();
    const struct {
        float difficulty;
        std::vector<int> personas;
    } cases[] = {
        {0.0f, {0, 0, 0, 0, 1}},
        {0.2f, {0, 0, 0, 1, 1}},  // the first launch: level 4 of 20
        {0.5f, {1, 1, 1, 1, 2}},
        {1.0f, {1, 2, 2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        EXPECT_EQ(Indexes(*settings, 5, c.difficulty), c.personas);
    }
    // More cars than the row holds: each persona takes ceil(13 / 3) = 5 slots.
    EXPECT_EQ(Indexes(*settings, 13, 1.0f).size(), 13u);
    // The row has grown to 15 slots, leaving two steps. At full difficulty the window covers slots
    // 2 to 14 and so ends on the last persona.
    EXPECT_EQ(Indexes(*settings, 13, 1.0f).back(), 2);
    // A negative difficulty stands for none, the value the manager reports after its clean-up. The
    // choice is random, so only the count can be checked.
    EXPECT_EQ(settings->GetAIPersonas(3, -1.0f).size(), 3u) << "no difficulty: random personas";
}

TEST_F(AIManagerTest, LevelMovesByTheCurveRoundedAwayFromZeroWithinItsBounds) {
    AIDifficultyProgression progression;
    progression.Initialize();
    EXPECT_EQ(progression.CurrentDifficulty(), 4) << "nothing saved: the starting level";
    EXPECT_FLOAT_EQ(progression.NormalizedDifficulty(), 0.2f);
    // Any change, however small, moves at least one level: 0.01 becomes 1 and -1.5 becomes -2. The
    // sum is then held within 0 and 20, so 1 - 3 ends at 0 and 19 + 2 at 20, while a change that
    // is no number leaves the level alone.
    const struct {
        float change;
        int from, to;
    } cases[] = {{0.0f, 4, 4},
                 {0.01f, 4, 5},
                 {0.2f, 4, 5},
                 {-1.5f, 4, 2},
                 {-3.0f, 1, 0},
                 {2.0f, 19, 20},
                 {std::numeric_limits<float>::quiet_NaN(), 7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        progression.m_CurrentDifficulty = c.from;
        // Both keys hold the same value, so the change is the same wherever the race result falls
        // on the curve.
        progression.OnRaceCompleted(0.0f, Engine::AnimationCurve({{-1.0f, c.change}, {1.0f, c.change}}));
        EXPECT_EQ(progression.CurrentDifficulty(), c.to);
        // The fallback of -1 lies outside the level's range, so a level that was never written
        // cannot pass for a saved one.
        EXPECT_EQ(SaveManager::Instance()->Load(AIDifficultyProgression::SAVE_KEY, -1), c.to);
    }
}

TEST_F(AIManagerTest, ASavedLevelOutsideItsBoundsIsClampedAndLoggedWithoutRewritingIt) {
    const struct { int saved, used; } cases[] = {{99, 20}, {-5, 0}, {20, 20}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        SaveManager::Instance()->Save(AIDifficultyProgression::SAVE_KEY, c.saved);
        // A new capture for each case, opened before the level is loaded, keeps one case's warning
        // from counting for the next.
        Engine::ScopedLogCapture log;
        AIDifficultyProgression progression;
        progression.Initialize();
        EXPECT_EQ(progression.SavedDifficulty(), c.used);
        EXPECT_GE(progression.NormalizedDifficulty(), 0.0f);
        EXPECT_LE(progression.NormalizedDifficulty(), 1.0f);
        // The warning must appear exactly when the value was changed, so the bounds 0 and 20
        // themselves load silently.
        EXPECT_EQ(log->Contains(Engine::LogType::Warning, "AI_CURRENT_DIFFICULTY"), c.saved != c.used);
        EXPECT_EQ(SaveManager::Instance()->Load(AIDifficultyProgression::SAVE_KEY, -1), c.saved) << "kept as saved";
    }
}

TEST_F(AIManagerTest, PersonaCurvesAreSampledAtTheLevelAndCached) {
    AIDifficultyProgression progression;
    // The curves are keyed by field name and put in place before Initialize samples them. The
    // aggressive curve rises in a straight line, as its tangents of 2 match its slope of 4 / 2;
    // level 4 of 20 reads it at time 0.2 * 2 = 0.4 and gets 0.8.
    progression.m_PersonaProgression.m_Curves = {
        {"m_AggressiveDifficulty", Engine::AnimationCurve({{0.0f, 0.0f, 2.0f, 2.0f}, {2.0f, 4.0f, 2.0f, 2.0f}})},
        {"m_SteeringAccuracy", Engine::AnimationCurve({{0.0f, 0.5f}, {2.0f, 0.5f}})}};
    progression.m_RubberBandProgression.m_Curves = {
        {"m_RubberBandPeriod", Engine::AnimationCurve({{0.0f, 10.0f}, {1.0f, 10.0f}})}};
    progression.Initialize();
    // Level 4 of 20: the curves' time is 0.2 of their length.
    EXPECT_NEAR(progression.GetPersonaDifficulty(ePersonaType::AGGRESSIVE), 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(progression.SteeringAccuracy(), 0.5f);
    EXPECT_FLOAT_EQ(progression.GetPersonaDifficulty(ePersonaType::DEFENSIVE), 0.0f) << "not animated: its default";
    EXPECT_FLOAT_EQ(progression.RubberBandPeriod(), 10.0f);
    // This field has no curve in the rubber band set either and so keeps its default.
    EXPECT_FLOAT_EQ(progression.GroupDistanceMin(), -3.0f);
    // Changing the level must refresh the cached values: level 20 reads the curve at its end,
    // where it holds 4.
    progression.SetDifficultyOverride(20);
    EXPECT_NEAR(progression.GetPersonaDifficulty(ePersonaType::AGGRESSIVE), 4.0f, 1e-4f);
    // A persona type outside the enum falls back to 0.
    EXPECT_FLOAT_EQ(progression.GetPersonaDifficulty(static_cast<ePersonaType>(7)), 0.0f);
}

// Reports an unfinished onboarding whose shortened form is switched on, the condition under which
// the first race is to run at level zero.
class TestFtux final : public IFtuxProgress {
public:
    bool IsFtuxCompleted() const override { return false; }
    bool IsChallengeFTUXCompleted() const override { return false; }
    int CurrentFtuxStepNumber() const override { return 0; }
    bool SkipFtuxConfigActive() const override { return skip; }
    bool skip = true;
};

TEST_F(AIManagerTest, StartRaceDrivesEveryComputerCarAndTheFirstShortenedRaceRunsAtLevelZero) {
    // Saved before Initialize, which loads it. 12 differs from both the starting level 4 and the
    // override 0, so each check below can tell which level it sees.
    SaveManager::Instance()->Save(AIDifficultyProgression::SAVE_KEY, 12);
    auto ftux = std::make_shared<TestFtux>();
    RacingServices::Set<IFtuxProgress>(ftux);
    SixCars();
    ai->Initialize();
    ASSERT_NE(ai->Settings(), nullptr) << "the shipped settings load";
    EXPECT_EQ(ai->CurrentDifficulty(), 12);
    ai->StartRace();
    EXPECT_EQ(ai->CurrentDifficulty(), 0) << "the first race of a shortened onboarding";
    EXPECT_EQ(ai->DifficultyProgression()->SavedDifficulty(), 12) << "the override is never saved";
    // Six cars with one human leave five computer cars, each with one driver and, further down,
    // one speed controller in the group.
    ASSERT_EQ(ai->ActiveStateMachines().size(), 5u);
    for (int i = 0; i < vehicles->NumberOfNonPlayerVehicles(); ++i)
        EXPECT_TRUE(ai->HasAIController(vehicles->GetNonPlayerVehicle(i)));
    EXPECT_FALSE(ai->HasAIController(vehicles->GetVehicle(ePlayerID::PLAYER_ONE)));
    ASSERT_NE(ai->GroupSpeedController(), nullptr);
    EXPECT_EQ(ai->GroupSpeedController()->SpeedControllers().size(), 5u);

    ai->OnRaceCompleted(30.0f);
    EXPECT_TRUE(SaveManager::Instance()->Load(AIManager::DID_FIRST_RACE_KEY, false));
    // The result moves the saved 12 and not the 0 the race was driven at; otherwise the first race
    // would wipe out the stored level.
    EXPECT_EQ(SaveManager::Instance()->Load(AIDifficultyProgression::SAVE_KEY, -1), 14) << "a big win: two up";

    ai->ResetRace();
    EXPECT_TRUE(ai->ActiveStateMachines().empty());
    EXPECT_EQ(ai->GroupSpeedController(), nullptr);
    // Without a group controller there is nothing to measure with, so the distance reads 0 instead
    // of failing.
    EXPECT_FLOAT_EQ(ai->GetRaceDistanceFromHumanPlayer(vehicles->GetNonPlayerVehicle(0)), 0.0f);
    ai->CleanUp();
    EXPECT_EQ(ai->CurrentDifficulty(), -1) << "no difficulty after the clean-up";
    RacingServices::Remove<IFtuxProgress>();
}

// A scene context that offers no builder queries, which stands for a plain race.
class DropTestRaceContext : public GameSceneContext {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::RacingModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::RacingModeContext; }
};

// Adds only the builder queries to the race context, so any difference in the outcome comes from
// them. Free play is the one mode it answers with yes.
class DropTestBuilderContext : public DropTestRaceContext, public IBuilderModeQueries {
public:
    bool IsFreePlayBuilder() const override { return true; }
    bool IsPuzzle() const override { return false; }
    bool IsPainting() const override { return false; }
    void AddRendererToDisconnectedTrackEffectIgnore(Engine::Renderer*) override {}
    void RemoveRendererFromDisconnectedTrackEffectIgnore(const Engine::Renderer*) override {}
};

TEST_F(AIManagerTest, ACarDroppedOnTheRoadGetsADriverInABuilderSceneOnly) {
    SixCars();
    ai->Initialize();
    VehicleComponent* car = vehicles->GetNonPlayerVehicle(0);
    // The call goes through the interface, which takes only the car, where the manager's own
    // overload also takes a persona.
    IVehicleAIControllers& drops = *ai;
    // StartRace is never called here, so no car has a driver yet and each check sees the effect of
    // the call before it alone.
    drops.CreateAIController(car);
    EXPECT_FALSE(ai->HasAIController(car)) << "no scene context";

    auto* node = Engine::GameObject::Create("Services");
    auto* wrapper = node->AddComponent<GameSceneContextWrapperService>();
    RacingServices::Set(wrapper);
    wrapper->SetGameSceneContext(node->AddComponent<DropTestRaceContext>());
    drops.CreateAIController(car);
    EXPECT_FALSE(ai->HasAIController(car)) << "a race";

    // Swaps the context inside the same wrapper; car, manager and services stay as they were.
    wrapper->SetGameSceneContext(node->AddComponent<DropTestBuilderContext>());
    drops.CreateAIController(car);
    EXPECT_TRUE(ai->HasAIController(car)) << "the builder";
    RacingServices::Remove<GameSceneContextWrapperService>();
}

TEST_F(AIManagerTest, WithoutComputerCarsNothingIsCreatedAndTheResultMovesNothing) {
    Car(ePlayerID::PLAYER_ONE, true);
    Car(ePlayerID::PLAYER_TWO, true);
    ai->Initialize();
    ai->StartRace();
    EXPECT_TRUE(ai->ActiveStateMachines().empty());
    EXPECT_EQ(ai->GroupSpeedController(), nullptr);
    // With two humans the same result that counts as a big win elsewhere changes neither the level
    // nor the first race flag, so a later race against the computer still counts as the first.
    ai->OnRaceCompleted(30.0f);
    EXPECT_EQ(ai->CurrentDifficulty(), 4);
    EXPECT_FALSE(SaveManager::Instance()->Load(AIManager::DID_FIRST_RACE_KEY, false));
}

TEST_F(AIManagerTest, StoppingACarHaltsItAndDropsItsDriver) {
    SixCars();
    ai->Initialize();
    ai->StartRace();
    VehicleComponent* car = vehicles->GetNonPlayerVehicle(0);
    // Gives the car thrust and speed first, since a car already at rest would pass the zero checks
    // below without being halted.
    car->GetVehicleSimulationData().m_EngineAcceleration = 5.0f;
    car->GetVehicleSimulationData().m_CurrentVelocityVector = {1.0f, 0.0f, 2.0f};
    ai->StopAIVehicle(car);
    EXPECT_FALSE(ai->HasAIController(car));
    EXPECT_EQ(ai->ActiveStateMachines().size(), 4u);
    EXPECT_FLOAT_EQ(car->GetVehicleSimulationData().m_EngineAcceleration, 0.0f);
    EXPECT_FLOAT_EQ(car->GetVehicleSimulationData().m_CurrentVelocityVector.magnitude(), 0.0f);
    // A null persona asks the manager to pick one. The repeated call below finds the driver
    // already there and must not add a second, which would leave two drivers steering one car.
    ai->CreateAIController(car, nullptr);
    EXPECT_TRUE(ai->HasAIController(car)) << "a random persona";
    ai->CreateAIController(car, nullptr);
    EXPECT_EQ(ai->ActiveStateMachines().size(), 5u) << "a car keeps the driver it has";
}

// --- The player evaluation

TEST_F(AIManagerTest, AdjustmentMovesByWinsAndLossesWithinItsBounds) {
    PlayerEvaluationHandler evaluation(true);
    EXPECT_FLOAT_EQ(evaluation.CurrentPlayerEvaluationData()->m_DifficultyAdjustment, 0.85f);
    evaluation.OnEvaluationOver(true);
    // One win adds 0.02 to the starting 0.85, and the new value is saved at once.
    EXPECT_NEAR(SaveManager::Instance()->Load(PlayerEvaluationHandler::DIFFICULTY_ADJUSTMENT_KEY, 0.0f), 0.87f, 1e-5f);
    // A new handler picks up the saved 0.87. Each loss takes 0.1, down to 0.57; the next would
    // give 0.47, and the floor of 0.5 holds it there.
    PlayerEvaluationHandler fresh(true);
    const float expected[] = {0.77f, 0.67f, 0.57f, 0.5f, 0.5f};
    for (float value : expected) {
        fresh.OnEvaluationOver(false);
        EXPECT_NEAR(fresh.CurrentPlayerEvaluationData()->m_DifficultyAdjustment, value, 1e-5f);
    }
    PlayerEvaluationHandler twoHumans(false);
    twoHumans.OnEvaluationOver(false);
    EXPECT_NEAR(twoHumans.CurrentPlayerEvaluationData()->m_DifficultyAdjustment, 0.5f, 1e-5f)
        << "a race of two humans moves nothing";
}

TEST_F(AIManagerTest, TapsAreSampledPerPeriodOnlyInAOneHumanRace) {
    PlayerEvaluationHandler evaluation(true);
    int updates = 0;
    evaluation.OnPlayerEvaluationDataUpdated().Add({this, [&](PlayerEvaluationData*) { ++updates; }});
    // Sampling has to be resumed before the taps arrive: the timer and the count belong to the
    // same period.
    evaluation.ResumeTapSampling();
    for (int i = 0; i < 9; ++i) evaluation.NotifyPlayerTap();
    // 31 steps make 3.1 s, just past the 3 s period, so rounding cannot leave it open, and too
    // short for a second one. 9 taps / 3 s give the rate of 3.
    for (int i = 0; i < 31; ++i) evaluation.UpdateHandler(0.1f);
    EXPECT_EQ(updates, 1);
    EXPECT_FLOAT_EQ(evaluation.CurrentPlayerEvaluationData()->m_AverageTapRatePerSecond, 3.0f);
    EXPECT_TRUE(evaluation.TapSampleTimer().IsStarted()) << "the next period runs";
    EXPECT_NEAR(evaluation.CurrentPlayerEvaluationData()->GetAITapInterval(), 1.0f / 3.0f, 1e-5f);
    // A player who never taps would give an endless interval. The rate used for the AI therefore
    // never falls below 1.5 taps a second, or one tap every 0.67 s.
    evaluation.CurrentPlayerEvaluationData()->m_AverageTapRatePerSecond = 0.0f;
    EXPECT_NEAR(evaluation.CurrentPlayerEvaluationData()->GetAITapInterval(), 1.0f / 1.5f, 1e-5f) << "the AI's floor";

    PlayerEvaluationHandler twoHumans(false);
    twoHumans.ResumeTapSampling();
    twoHumans.NotifyPlayerTap();
    EXPECT_EQ(twoHumans.TapCount(), 0);
    EXPECT_FALSE(twoHumans.TapSampleTimer().IsStarted());

    evaluation.NotifyPlayerInitialBoost(0.5f);
    // The launch value may differ from call to call, so it is drawn repeatedly and each draw must
    // stay within 0.05 of the player's 0.5.
    for (int i = 0; i < 20; ++i) {
        const float launch = evaluation.CurrentPlayerEvaluationData()->GetAIInitialBoostPercentage();
        EXPECT_GE(launch, 0.45f);
        EXPECT_LE(launch, 0.55f);
    }
}

TEST_F(AIManagerTest, ConfigurationReadsItsTenKeysAndKeepsASampleTimeThatCannotDivide) {
    auto reader = Engine::DataAsset::CreateInstance<PlayerEvaluationDynamicConfiguration>();
    // Each call parses a text into a new file object but loads it into the same static settings,
    // so every read starts from what the one before left.
    auto read = [&](const char* text) {
        Tamsel::Json::JsonFile file;
        file.ParseFromString(text);
        reader->LoadFromJsonFile(file);
    };
    read(R"({"PlayerEvaluationConfiguration": [1]})");
    EXPECT_FLOAT_EQ(PlayerEvaluationConfiguration::WINS_DIFFICULTY_ADJUSTMENT, 0.02f) << "no object: nothing read";
    // An object replaces the whole set: keys it leaves out become 0 instead of keeping their
    // former value.
    read(R"({"PlayerEvaluationConfiguration": {"TapsPerSecondSampleTime": 4}})");
    EXPECT_FLOAT_EQ(PlayerEvaluationConfiguration::TAPS_PER_SECOND_SAMPLE_TIME, 4.0f);
    EXPECT_FLOAT_EQ(PlayerEvaluationConfiguration::WINS_DIFFICULTY_ADJUSTMENT, 0.0f) << "a missing key reads 0";
    EXPECT_FLOAT_EQ(PlayerEvaluationConfiguration::AI_MINIMUM_SPEED, 0.0f);
    // Only the sample time is protected, because the tap count is divided by it. It keeps the 4
    // from the read before, while the other key of the same object is taken over.
    read(R"({"PlayerEvaluationConfiguration": {"TapsPerSecondSampleTime": 0, "AIMinimumSpeed": 0.7}})");
    EXPECT_FLOAT_EQ(PlayerEvaluationConfiguration::TAPS_PER_SECOND_SAMPLE_TIME, 4.0f) << "0 would divide by zero";
    EXPECT_FLOAT_EQ(PlayerEvaluationConfiguration::AI_MINIMUM_SPEED, 0.7f);

    SaveManager::Instance()->Save(PlayerEvaluationHandler::PLAYER_TAP_RATE_KEY, std::numeric_limits<float>::infinity());
    // The reads above left zeros in the static settings; the handler is built on the defaults, so
    // that only the saved rate is on trial.
    PlayerEvaluationConfiguration::ResetToDefaults();
    PlayerEvaluationHandler evaluation(true);
    EXPECT_FLOAT_EQ(evaluation.CurrentPlayerEvaluationData()->m_AverageTapRatePerSecond, 0.0f)
        << "a saved rate that is no number reads as its default";
}

}  // namespace
