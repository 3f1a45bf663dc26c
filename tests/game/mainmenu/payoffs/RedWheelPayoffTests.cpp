// The red-wheel payoff: wheels needed per reward, wheels into sockets in
// batches, one reward per filled set (saved with the wheel that fills it),
// the display clamped to the scene's slots, and the way to the challenge zone.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/challenges/PlayerMaxWheelsProgression.h"
#include "game/challenges/ProgressionPlayerData.h"
#include "game/framework/definitions/RewardDefinition.h"
#include "game/framework/definitions/RewardProgressionData.h"
#include "game/menus/PodiumController.h"
#include "game/payoffs/EndlessRunnerPayoff.h"
#include "tests/game/mainmenu/payoffs/PayoffTestSupport.h"

namespace {

using namespace Tamsel::Racing;

// Runs the red-wheel payoff on a scene built in code, so that podiums, wheels and garage slots can
// be fewer than the wheels and rewards to be credited. The order is MakePayoff, Initialize with
// the wheels won, then a tap that starts the staging, which plays over frames until the payoff is
// closed. Results are read from the challenge and reward services set up by the fixture and from
// the saved data. The table of wheels needed per reward is tested without a scene.
class RedWheelPayoffTest : public PayoffTesting::PayoffTest {
protected:
    /// A payoff scene with that many podiums, wheels and garage slots.
    EndlessRunnerPayoff* MakePayoff(int podiums, int wheels, int slots) {
        Engine::GameObject* root = Engine::GameObject::Create("Payoff");
        auto* payoff = root->AddComponent<EndlessRunnerPayoff>();
        auto child = [](const char* name, Engine::Transform* parent) {
            return Engine::GameObject::Create(name, parent)->transform();
        };
        payoff->m_PodiumAnchor = child("Podiums", root->transform());
        for (int i = 0; i < podiums; ++i) {
            Engine::Transform* podium = child("Podium", payoff->m_PodiumAnchor.get());
            EndlessRunnerPayoff::PodiumsData data;
            data.m_PodiumController = podium->gameObject()->AddComponent<PodiumController>();
            data.m_CarAnchor = child("Car", podium);
            data.m_TrackAnchor = child("Track", podium);
            data.m_RedWheelAnchor = child("Socket", podium);
            payoff->m_PodiumsDatas.push_back(data);
        }
        payoff->m_RedWheelAnchor = child("Wheels", root->transform());
        for (int i = 0; i < wheels; ++i)
            payoff->m_RedWheels.emplace_back(child("Wheel", payoff->m_RedWheelAnchor.get()));
        payoff->m_Garage = child("Garage", root->transform());
        payoff->m_GarageFloorsAnchor = child("Floors", payoff->m_Garage.get());
        for (int i = 0; i < slots; ++i) {
            payoff->m_RewardAnchors.emplace_back(child("Slot", payoff->m_GarageFloorsAnchor.get()));
            payoff->m_PropCars.emplace_back(Engine::GameObject::Create("Prop", payoff->m_GarageFloorsAnchor.get()));
        }
        return payoff;
    }

    /// Taps and plays the staging to its end (a minute at most).
    static void TapAndRun(EndlessRunnerPayoff* payoff) {
        payoff->OnSceneButtonFired();
        // The limit is 1800 frames of 1/30 s. The ASSERT after the loop leaves only this helper,
        // so the calling test still goes on to its own checks.
        for (int frame = 0; frame < 60 * 30 && !payoff->IsClosed(); ++frame) Frame(1.0f / 30.0f);
        ASSERT_TRUE(payoff->IsClosed()) << "the staging ran to its end";
    }

    int UnlockedRewards() const {
        int count = 0;
        for (const auto& reward : rewards->RewardData()->OrderedRewardsProgression()) count += reward->Unlocked();
        return count;
    }
};

TEST_F(RedWheelPayoffTest, WheelsNeededFollowTheRankRowsAndAreTwoDuringTheOnboarding) {
    PlayerMaxWheelsProgression table;
    // Each row's second value is the last number of rewards won that it covers: 0 and 1 need 3
    // wheels, 2 to 4 need 5, 5 to 9 need 7. Beyond the last row its value still holds, so 10 and
    // 40 also give 7.
    for (auto [last, needed] : {std::pair{1, 3}, {4, 5}, {9, 7}}) table.m_RankTable.push_back({0, last, needed});
    const std::pair<int, int> cases[] = {{0, 3}, {1, 3}, {2, 5}, {4, 5}, {5, 7}, {9, 7}, {10, 7}, {40, 7}};
    for (auto [won, needed] : cases) EXPECT_EQ(table.GetMaxWheelsCount(won), needed) << won << " rewards won";
    // With the onboarding complete, 10 rewards won gave 7; only the step has changed, so it takes
    // precedence over the rows.
    onboarding->step = 50;
    EXPECT_EQ(table.GetMaxWheelsCount(10), 2) << "the challenge onboarding's rewards take two wheels";
}

TEST_F(RedWheelPayoffTest, OneWheelFillsOneSocketAndWinsNothing) {
    ASSERT_EQ(challenges->WheelsToNewCar(), 3);
    const int unlocked = UnlockedRewards();
    EndlessRunnerPayoff* payoff = MakePayoff(3, 5, 2);
    payoff->Initialize(1);
    TapAndRun(payoff);
    EXPECT_EQ(challenges->CollectedWheelCount(), 1);
    EXPECT_EQ(ProgressionPlayerData::Load().SocketsFilled, 1) << "saved";
    EXPECT_EQ(challenges->NewRewardsUnlocked(), 0);
    EXPECT_EQ(payoff->RewardsWon(), 0);
    EXPECT_EQ(UnlockedRewards(), unlocked);
    EXPECT_EQ(LastAction(), "GO_TO_CHALLENGE_ZONE");
}

TEST_F(RedWheelPayoffTest, FiveWheelsWithTwoSocketsFilledWinTwoRewardsAndLeaveOneWheel) {
    // Sets take 3 wheels here: 2 + 5 = 7 fills two sets and leaves 1. The first wheel completes
    // the set already begun, the next three fill the second podium, and the last goes to the third
    // podium, index 2.
    challenges->SetCollectedWheelCount(2);
    const int unlocked = UnlockedRewards();
    EndlessRunnerPayoff* payoff = MakePayoff(3, 5, 2);
    payoff->Initialize(5);
    TapAndRun(payoff);
    EXPECT_EQ(payoff->RewardsWon(), 2);
    EXPECT_EQ(challenges->NewRewardsUnlocked(), 2);
    EXPECT_EQ(challenges->CollectedWheelCount(), 1) << "1 wheel, then 3, then 1 into the third podium";
    EXPECT_EQ(payoff->CurrentPodiumIndex(), 2);
    EXPECT_EQ(UnlockedRewards(), unlocked + 2) << "one unlock per filled set";
    EXPECT_EQ(LastAction(), "GO_TO_CHALLENGE_ZONE");
}

TEST_F(RedWheelPayoffTest, TheRewardIsSavedWithTheWheelThatFillsTheSockets) {
    challenges->SetCollectedWheelCount(2);
    // Read before the payoff runs, since unlocking moves the next reward on.
    const std::string first = rewards->GetNextReward()->ID();
    EndlessRunnerPayoff* payoff = MakePayoff(2, 3, 1);
    payoff->Initialize(1);
    payoff->OnSceneButtonFired();
    // The count starts at 2 and drops to 0 when the third wheel lands, so the loop stops in the
    // middle of the staging, not at its end.
    for (int frame = 0; frame < 600 && challenges->CollectedWheelCount() != 0; ++frame) Frame(1.0f / 30.0f);
    ASSERT_EQ(challenges->CollectedWheelCount(), 0) << "the filling wheel landed";
    ASSERT_FALSE(payoff->IsClosed()) << "the app stops here, in the middle of the batch's staging";
    EXPECT_EQ(ProgressionPlayerData::Load().SocketsFilled, 0);
    EXPECT_EQ(ProgressionPlayerData::Load().NewRewardsUnlocked(), 1);
    EXPECT_EQ(VehicleProgressionSaveData::Load().LastUnlockedID, first) << "the reward was kept";
    Engine::Object::DestroyImmediate(payoff->gameObject());
    EXPECT_EQ(challenges->NewRewardsUnlocked(), 1) << "nothing is undone or won twice";
}

TEST_F(RedWheelPayoffTest, MoreWheelsAndRewardsThanTheSceneShowsAreAllCredited) {
    // One podium and two wheels stand for 7 wheels won, with no garage slot for the rewards: 3 + 3
    // + 1 still gives two rewards and one filled socket, so crediting doesn't depend on what can
    // be displayed.
    EndlessRunnerPayoff* payoff = MakePayoff(1, 2, 0);
    payoff->Initialize(7);
    TapAndRun(payoff);
    EXPECT_EQ(payoff->RewardsWon(), 2);
    EXPECT_EQ(challenges->NewRewardsUnlocked(), 2);
    EXPECT_EQ(challenges->CollectedWheelCount(), 1);
    EXPECT_EQ(payoff->CurrentPodiumIndex(), 0) << "the display stays on the last podium";
    EXPECT_EQ(LastAction(), "GO_TO_CHALLENGE_ZONE");
}

TEST_F(RedWheelPayoffTest, NoWheelGoesStraightToTheChallengeZone) {
    for (int wheels : {0, -3}) {
        SCOPED_TRACE(wheels);
        // Cleared so that the second pass can't succeed on the action key left by the first.
        Tamsel::Flow::FlowManager::Instance()->SetLastUsedActionKey("");
        EndlessRunnerPayoff* payoff = MakePayoff(1, 1, 0);
        payoff->Initialize(wheels);
        // Neither a tap nor a frame has happened since Initialize: with a count of zero or less it
        // closes the payoff and triggers the exit by itself.
        EXPECT_TRUE(payoff->IsClosed());
        EXPECT_EQ(LastAction(), "GO_TO_CHALLENGE_ZONE");
        EXPECT_EQ(challenges->CollectedWheelCount(), 0);
        Frames(3);
    }
}

}  // namespace
