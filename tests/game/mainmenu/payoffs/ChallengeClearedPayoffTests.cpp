// The challenge-cleared payoff, played in the shipped scene through the
// flow: the bar before and after the wheel, the cleared or unlock sequence,
// when skipping is allowed, and where the scene goes at its end.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/motion/Director.h"
#include "game/framework/definitions/RewardDefinition.h"
#include "game/menus/PodiumController.h"
#include "game/payoffs/ChallengeClearedPayoff.h"
#include "game/payoffs/ChallengeClearedPayoffView.h"
#include "tests/game/mainmenu/payoffs/PayoffTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

// Drives the challenge-cleared payoff through the flow manager. Each test sets the wheel count,
// and where needed the rewards and the onboarding step, before Open(), which triggers the scene's
// action and pumps frames until a sequence is playing. From there the tests step time by hand and
// read the payoff's state between frames. A change of the last used action key is the sign that
// the scene has been left.
class ChallengeClearedPayoffTest : public PayoffTesting::PayoffTest {
protected:
    /// Opens the payoff scene and returns its payoff once it is loaded.
    ChallengeClearedPayoff* Open() {
        EXPECT_TRUE(FlowManager::Instance()->TriggerAction("GO_TO_CHALLENGE_CLEARED_SCENE"));
        // Loading spreads over frames, so the view, its payoff and the sequence are polled; the
        // limit of 300 turns a scene that never opens into a failure instead of a hang.
        for (int frame = 0; frame < 300; ++frame) {
            Frame();
            auto* view = dynamic_cast<ChallengeClearedPayoffView*>(FlowManager::Instance()->CurrentView());
            if (view != nullptr && view->Payoff() != nullptr && view->Payoff()->PlayingSequence() != nullptr)
                return view->Payoff();
        }
        ADD_FAILURE() << "the payoff scene did not open";
        return nullptr;
    }
    /// Plays until the scene has left by an action other than its own.
    static void RunToEnd() {
        // Open() made the scene's own action the last one used, so another key means the payoff
        // has closed. The cap is 1200 frames of 1/30 s, 40 s of game time; reaching it reports
        // nothing, so callers check LastAction() afterwards.
        for (int frame = 0; frame < 60 * 20 && LastAction() == "GO_TO_CHALLENGE_CLEARED_SCENE"; ++frame)
            Frame(1.0f / 30.0f);
    }
    static float BarOf(const ChallengeClearedPayoff* payoff) { return payoff->m_Podium->BarRatio(); }
};

TEST_F(ChallengeClearedPayoffTest, APartlyFilledSetShowsTheBarBeforeAndAfterTheWheel) {
    // The count already includes the wheel being shown: 2 of 3 gives a bar that starts at (2 - 1)
    // / 3 and ends at 2 / 3.
    challenges->SetCollectedWheelCount(2);
    ASSERT_EQ(challenges->WheelsToNewCar(), 3);
    ChallengeClearedPayoff* payoff = Open();
    ASSERT_NE(payoff, nullptr);
    EXPECT_NEAR(BarOf(payoff), 1.0f / 3.0f, 1e-4f) << "the bar as it was before this wheel";
    EXPECT_FALSE(payoff->IsRewardJustWon());
    ASSERT_NE(payoff->ShownReward(), nullptr);
    EXPECT_EQ(payoff->ShownReward()->ID(), rewards->GetNextReward()->ID());
    EXPECT_EQ(payoff->PlayingSequence(), payoff->m_CarClearedSequence.get()) << "the next reward is a car";
    EXPECT_FALSE(payoff->AllowSkipPayoff()) << "not before the wheel landed";
    for (int frame = 0; frame < 120 && !payoff->AllowSkipPayoff(); ++frame) Frame(1.0f / 30.0f);
    EXPECT_TRUE(payoff->AllowSkipPayoff());
    for (int frame = 0; frame < 30; ++frame) Frame(1.0f / 30.0f);
    EXPECT_NEAR(BarOf(payoff), 2.0f / 3.0f, 1e-4f) << "the wheel moved the bar on";
    RunToEnd();
    EXPECT_EQ(LastAction(), "GO_TO_CHALLENGE_ZONE");
    EXPECT_EQ(challenges->CollectedWheelCount(), 2) << "the payoff changes no counter";
}

TEST_F(ChallengeClearedPayoffTest, EmptySocketsShowTheRewardWonLastAndWhereTheSceneGoes) {
    struct Case {
        int step;
        const char* action;
    };
    for (const Case& c : {Case{99990, "CLOSE"}, Case{52, "GO_TO_GARAGE"}}) {
        SCOPED_TRACE(c.step);
        // gtest sets the fixture up once per test, so each case rebuilds it by hand; the calls
        // stay paired with the framework's own SetUp and TearDown around the body.
        TearDown();
        SetUp();
        // The set has already been turned into a reward and the count is back at 0, so the payoff
        // has to show the last unlocked reward, not the next one.
        rewards->UnlockCurrentReward();
        const std::string won = rewards->LastUnlockedID();
        challenges->SetCollectedWheelCount(0);
        onboarding->step = c.step;
        ChallengeClearedPayoff* payoff = Open();
        ASSERT_NE(payoff, nullptr);
        EXPECT_TRUE(payoff->IsRewardJustWon());
        ASSERT_NE(payoff->ShownReward(), nullptr);
        EXPECT_EQ(payoff->ShownReward()->ID(), won);
        EXPECT_EQ(payoff->PlayingSequence(), payoff->m_CarUnlockSequence.get());
        // With the count at 0 the bar starts one wheel short of a full set: 2/3 when three are
        // needed, 1/2 when two are.
        const float needed = c.step == 99990 ? 3.0f : 2.0f;  // two wheels a reward during the onboarding
        EXPECT_NEAR(BarOf(payoff), (needed - 1.0f) / needed, 1e-4f) << "the set before its last wheel";
        if (c.step != 99990) {
            for (int frame = 0; frame < 90; ++frame) Frame(1.0f / 30.0f);
            EXPECT_FALSE(payoff->AllowSkipPayoff()) << "no skipping during the onboarding";
        }
        RunToEnd();
        EXPECT_EQ(LastAction(), c.action);
    }
}

TEST_F(ChallengeClearedPayoffTest, ASkipAfterTheWheelLandedEndsThePayoffAndHidesThePodium) {
    challenges->SetCollectedWheelCount(1);
    ChallengeClearedPayoff* payoff = Open();
    ASSERT_NE(payoff, nullptr);
    payoff->SkipPayoff();
    EXPECT_FALSE(payoff->WasSkipped()) << "too early: ignored";
    EXPECT_TRUE(payoff->PlayingSequence()->isPlaying());
    for (int frame = 0; frame < 120 && !payoff->AllowSkipPayoff(); ++frame) Frame(1.0f / 30.0f);
    // No frame runs between this call and the checks below, so the skip has to hide the podium and
    // trigger the exit action within the call itself.
    payoff->SkipPayoff();
    EXPECT_TRUE(payoff->WasSkipped());
    EXPECT_FALSE(payoff->m_Podium->gameObject()->activeSelf());
    EXPECT_FALSE(payoff->m_ChallengeClearedText->activeSelf());
    EXPECT_EQ(LastAction(), "GO_TO_CHALLENGE_ZONE") << "the stopped sequence closed the payoff";
}

}  // namespace
