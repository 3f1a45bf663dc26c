// The countdown before the race: the player's taps and their decay, the
// launch ratio (a third before the challenge onboarding), the tap sound, the
// puzzle race that does not decay, and the computer cars' target and cranks.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "game/audio/GameAudioEvents.h"
#include "game/driving/VehicleCountdownState.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/racing/RacingModeContext.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"

namespace {

using namespace VehicleTesting;
using Id = eVehicleStateID;
using Countdown = VehicleCountdownState;

// Checks VehicleCountdownState through a fake race clock and a fake onboarding service, so a test
// decides both the time and the player's progress. The fixture registers the fakes first, then
// builds a car and puts it into its countdown state. Human tests tap through the vehicle context
// and read back the tap count and launch ratio; computer tests step the state and read its lever.
// Time moves in the state by the delta passed to UpdateState, while the race's elapsed time stays
// where SetCountdown left it, so a test that needs both must advance both.
class TestFtux final : public IFtuxProgress {
public:
    bool IsFtuxCompleted() const override { return challengeDone; }
    bool IsChallengeFTUXCompleted() const override { return challengeDone; }
    int CurrentFtuxStepNumber() const override { return challengeDone ? 70 : 10; }
    bool challengeDone = true;
};

/// A race whose countdown clock the test sets.
class CountdownRace final : public RacingModeContext {
public:
    void SetCountdown(float elapsed, float duration, bool enabledDuringRace) {
        m_Elapsed = elapsed;
        m_Duration = duration;
        m_EnabledDuringRace = enabledDuringRace;
    }
    float CountdownElapsedTime() const override { return m_Elapsed; }
    float CountdownDuration() const override { return m_Duration; }
    bool IsCountdownEnabledDuringRace() const override { return m_EnabledDuringRace; }
    void EndCountdown() override { ++m_EndedCountdowns; }
    int EndedCountdowns() const { return m_EndedCountdowns; }

private:
    float m_Elapsed = 0.0f;
    float m_Duration = 0.0f;
    bool m_EnabledDuringRace = false;
    int m_EndedCountdowns = 0;
};

class VehicleCountdownStateTest : public VehicleSceneTest {
protected:
    // The base scene comes up first, and the race and onboarding services are in place before a
    // test makes its car, because the countdown state depends on them.
    void SetUp() override {
        VehicleSceneTest::SetUp();
        wrapper = std::make_shared<GameSceneContextWrapperService>();
        RacingServices::Set<GameSceneContextWrapperService>(wrapper);
        race = Engine::GameObject::Create("Race")->AddComponent<CountdownRace>();
        wrapper->SetGameSceneContext(race);
        // The service and the fixture share this object, so a test can flip challengeDone after
        // SetUp and the state sees the change.
        RacingServices::Set<IFtuxProgress>(ftux);
    }
    // Undoes SetUp in reverse: the cars are cleaned up while the services still exist, and the
    // base scene goes last.
    void TearDown() override {
        for (MadeCar& made : cars) made.gridObject->CleanUp();
        RacingServices::Remove<IFtuxProgress>();
        RacingServices::Remove<GameSceneContextWrapperService>();
        VehicleSceneTest::TearDown();
    }
    /// A car carrying the countdown (and plain states), in its countdown.
    Countdown* CarInCountdown(bool human) {
        MadeCar made = MakeCar("Car");
        made.car->SetPlayer(GameEnums::ePlayerID::PLAYER_ONE, human);
        auto context = std::make_shared<VehicleContext>();
        // The context takes ownership of the state and the returned pointer is only borrowed. The
        // static_cast holds because the object just handed over is a Countdown.
        auto* countdown = static_cast<Countdown*>(context->AddVehicleState(std::make_unique<Countdown>()));
        context->AddVehicleState(std::make_unique<VehicleState>(Id::NORMAL_RACING));
        made.car->SetVehicleContext(context);
        made.car->Initialize(made.gridObject);
        // Entering the state comes last, once the player, the context and the grid object are set.
        context->SetState(Id::COUNTDOWN);
        // Recorded so that TearDown cleans the car up and tests can reach it as cars[0].
        cars.push_back(made);
        return countdown;
    }

    std::shared_ptr<GameSceneContextWrapperService> wrapper;
    CountdownRace* race = nullptr;
    std::shared_ptr<TestFtux> ftux = std::make_shared<TestFtux>();
    std::vector<MadeCar> cars;
};

TEST(VehicleCountdownLeverTest, TheLeverFormulas) {
    // Seven taps fill the linear lever: 3.5 / 7 = 0.5, and 12 / 7 is capped at 1.
    EXPECT_FLOAT_EQ(Countdown::LinearRatio(3.5f), 0.5f);
    EXPECT_FLOAT_EQ(Countdown::LinearRatio(12.0f), 1.0f);
    EXPECT_FLOAT_EQ(Countdown::DiminishingRatio(0.0f), 0.0f);
    EXPECT_NEAR(Countdown::DiminishingRatio(50.0f / 7.0f), 1.0f, 1e-5f);
    // TapsForRatio must stay the inverse of DiminishingRatio, so changing one formula means
    // changing the other.
    for (float r : {0.1f, 0.5f, 0.9f}) EXPECT_NEAR(Countdown::DiminishingRatio(Countdown::TapsForRatio(r)), r, 1e-5f);
    // The rate climbs from 1 to 5 taps a second as the linear lever fills, then stays at 5 however
    // many taps there are.
    EXPECT_FLOAT_EQ(Countdown::DecayRate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Countdown::DecayRate(7.0f), 5.0f);
    EXPECT_FLOAT_EQ(Countdown::DecayRate(20.0f), 5.0f);
}

TEST_F(VehicleCountdownStateTest, TapsFillTheLeverThatDecaysAndTheTapSoundStopsAfterTheSeventh) {
    Countdown* countdown = CarInCountdown(true);
    int tapSounds = 0;
    auto hear = [&](Audio::RacingAudioEvents& e) {
        if (e.EventType() == Audio::RacingAudioEvents::eEventType::LAUNCH_TAP) ++tapSounds;
    };
    // The counter's address identifies the handler, so the removal below must pass the same one.
    // The lambda captures a local by reference and must be gone before the test returns.
    Utilities::GameEventDispatcher::AddEventHandler<Audio::RacingAudioEvents>({&tapSounds, hear});
    EXPECT_EQ(countdown->LaunchBoostRatio(), 0.0f) << "no taps: no launch";
    for (int i = 0; i < 10; ++i) cars[0].car->GetVehicleContext()->TryAccelerate();
    Utilities::GameEventDispatcher::RemoveEventHandler<Audio::RacingAudioEvents>({&tapSounds, hear});
    EXPECT_EQ(tapSounds, 8) << "the sound plays while the count before the tap is at most 7";
    EXPECT_EQ(countdown->CurrentAccelerationTapCount(), 10.0f) << "the count itself is not capped";
    // Ten taps would give 10 / 7, but the ratio is capped at 1 although the count is not.
    EXPECT_EQ(countdown->LaunchBoostRatio(), 1.0f);
    EXPECT_EQ(race->InitialBoostPercentage(GameEnums::ePlayerID::PLAYER_ONE), 1.0f);

    countdown->UpdateState(0.2f);
    EXPECT_NEAR(countdown->CurrentAccelerationTapCount(), 9.0f, 1e-4f) << "5 a second at a full lever";
    // Ten seconds in all, enough to empty 9 taps even at the slowest rate of 1 a second.
    for (int i = 0; i < 40; ++i) countdown->UpdateState(0.25f);
    EXPECT_EQ(countdown->CurrentAccelerationTapCount(), 0.0f) << "never below 0";
    cars[0].car->GetVehicleContext()->TryAccelerate();
    countdown->UpdateState(0.1f);
    // One tap decays at 1 + 4 * (1 / 7), about 1.571 a second, so 0.1 s leaves about 0.843.
    EXPECT_NEAR(countdown->CurrentAccelerationTapCount(), 1.0f - 0.1f * (1.0f + 4.0f / 7.0f), 1e-4f);
}

TEST_F(VehicleCountdownStateTest, BeforeTheChallengeOnboardingTheLaunchIsAThirdAndAPuzzleRaceDoesNotDecay) {
    ftux->challengeDone = false;
    race->SetIsFromPuzzleMode(true);
    Countdown* countdown = CarInCountdown(true);
    // Seven taps make a full linear lever, so the ratio expected below is the reduction factor
    // itself.
    for (int i = 0; i < 7; ++i) cars[0].car->GetVehicleContext()->TryAccelerate();
    EXPECT_FLOAT_EQ(countdown->LaunchBoostRatio(), 0.33f);
    // With the normal decay these half-second steps would take 7 taps to 4.5, 2.71, 1.44, 0.53 and
    // then 0, so a count still at 7 shows that no decay ran.
    for (int i = 0; i < 10; ++i) countdown->UpdateState(0.5f);
    EXPECT_EQ(countdown->CurrentAccelerationTapCount(), 7.0f) << "every tap counts until the start";
}

TEST_F(VehicleCountdownStateTest, AComputerCarLaunchesAtItsTargetAndCranksTowardItWithTheCountdown) {
    // A fixed seed, set before the car enters its countdown, keeps the random draws repeatable
    // from run to run.
    Engine::Random::InitState(7);
    race->SetCountdown(0.0f, 3.0f, true);
    Countdown* countdown = CarInCountdown(false);
    EXPECT_GE(countdown->LaunchBoostRatio(), 0.5f);
    EXPECT_LE(countdown->LaunchBoostRatio(), 0.9f);
    // The launch uses the target, not the moving lever, so it is already known before the first
    // update.
    EXPECT_EQ(countdown->LaunchBoostRatio(), countdown->AITargetLaunchRatio());
    float highest = 0.0f;
    for (int frame = 0; frame < 70; ++frame) {  // 3.5 s, the countdown over after 3
        // The elapsed time stops at the duration from about frame 60, which leaves some ten
        // updates to run with the countdown over.
        race->SetCountdown(std::min(0.05f * static_cast<float>(frame), 3.0f), 3.0f, true);
        countdown->UpdateState(0.05f);
        // Keeps the peak, since the lever moves during the countdown and its last value need not
        // be near the target.
        highest = std::max(highest, countdown->AICurrentLaunchRatio());
    }
    EXPECT_NEAR(highest, countdown->AITargetLaunchRatio(), 0.1f) << "the lever rose to about the target";
    EXPECT_FALSE(countdown->AICrankTimer().IsStarted()) << "no cranks once the countdown ran out";
}

TEST_F(VehicleCountdownStateTest, WithACountdownOfNoDurationTheComputerLeverStaysDown) {
    // SetCountdown is not called here, so the race keeps its default duration of 0, a case where
    // progress cannot be taken as elapsed / duration.
    Countdown* countdown = CarInCountdown(false);
    for (int i = 0; i < 30; ++i) countdown->UpdateState(0.05f);
    EXPECT_EQ(countdown->AICurrentLaunchRatio(), 0.0f);
    EXPECT_GT(countdown->LaunchBoostRatio(), 0.0f) << "the launch is the target all the same";
}

}  // namespace
