// What the payoff tests share: the shipped challenge and reward services,
// an onboarding at the step the test sets, and a flow launched on the main
// menu whose payoff exits lead back to it (the test follows the action).
#pragma once

#include <memory>

#include "framework/flow_ui/flow/ActionNode.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/mainmenu/MainMenuTypes.h"
#include "game/payoffs/ChallengePayoffTypes.h"
#include "tests/game/challenges/ChallengeServiceTestSupport.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace PayoffTesting {

/// The onboarding at the step the test sets (completed by default).
class TestPayoffOnboarding : public Tamsel::Racing::IFtuxProgress {
public:
    int step = 99990;
    bool IsFtuxCompleted() const override { return step == 99990; }
    bool IsChallengeFTUXCompleted() const override { return step > 69; }
    int CurrentFtuxStepNumber() const override { return step; }
    void SetCurrentFtuxStepNumber(int value) override { step = value; }
};

class PayoffTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        using namespace Tamsel::Racing;
        StatusTest::SetUp();
        RegisterChallengePayoffTypes();
        Tamsel::Racing::RegisterMainMenuTypes();  // the home screen the flow opens
        onboarding = std::make_shared<TestPayoffOnboarding>();
        RacingServices::Set<IFtuxProgress>(onboarding);
        challenges = ChallengeTesting::MakeShippedService();
        rewards = std::make_shared<VehicleProgressionManager>();
        rewards->Initialize();
        RacingServices::Set(rewards);
        Tamsel::Flow::FlowManager& flow = *Tamsel::Flow::FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
        for (const char* key : {"GO_TO_CHALLENGE_ZONE", "GO_TO_GARAGE"}) {
            auto action = std::make_shared<Tamsel::Flow::ActionNode>(key, "RX_MAIN_MENU");
            if (auto* found = flow.FlowActions.Find(key))
                *found = action;
            else
                flow.FlowActions.Add(key, action);
        }
        flow.Launch();
        Frames(3);
    }

    static const std::string& LastAction() { return Tamsel::Flow::FlowManager::Instance()->LastUsedActionKey(); }

    std::shared_ptr<TestPayoffOnboarding> onboarding;
    std::shared_ptr<Tamsel::Racing::ChallengeProgressionManager> challenges;
    std::shared_ptr<Tamsel::Racing::VehicleProgressionManager> rewards;
};

}  // namespace PayoffTesting
