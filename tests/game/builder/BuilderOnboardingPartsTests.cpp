// The onboarding's small parts on their own: the finish arch's arrow shown on
// the frame after it is asked for (a hide in between cancels it) and the
// one-shot onboarding steps.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/builder/FinishArchArrow.h"
#include "game/framework/services/ShortFtuxManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;

// The arrow test runs two arrow helpers one after the other over the same pair of scene objects.
// The steps test works on static state, so it must clear the session itself at its end.
class BuilderOnboardingPartsTest : public EngineTesting::EngineTest {};

TEST_F(BuilderOnboardingPartsTest, TheArchArrowShowsOnTheNextFrameUnlessHiddenFirst) {
    Engine::GameObject* arrow = Engine::GameObject::Create("Arrow");
    Engine::GameObject* bounce = Engine::GameObject::Create("Bounce");
    bounce->transform()->SetParent(arrow->transform(), false);
    // Starts switched off, so that being active later can only come from the helper.
    arrow->SetActive(false);

    FinishArchArrow shown;
    shown.ShowNextFrame(arrow, bounce->transform());
    EXPECT_FALSE(arrow->activeSelf()) << "not in the frame it was asked for";
    Frames(2);
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_TRUE(shown.IsShowing());
    // Taken once the arrow shows; five frames later the bounce must have moved to a smaller x.
    const float x = bounce->transform()->localPosition().x;
    Frames(5);
    EXPECT_LT(bounce->transform()->localPosition().x, x) << "it bounces towards x = -25";
    shown.Hide(arrow, bounce->transform());
    EXPECT_FALSE(arrow->activeSelf());

    // A fresh helper over the same arrow. The wait is the two frames that were enough to show it
    // above, so an arrow still hidden afterwards means the request was dropped, not late.
    FinishArchArrow cancelled;
    cancelled.ShowNextFrame(arrow, bounce->transform());
    cancelled.Hide(arrow, bounce->transform());
    Frames(2);
    EXPECT_FALSE(arrow->activeSelf()) << "a hide before the next frame cancels the show";
    EXPECT_FALSE(cancelled.IsShowing());
}

TEST_F(BuilderOnboardingPartsTest, OneShotStepsStayDoneAndTheControlsFlagIsNotSaved) {
    EXPECT_FALSE(ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::CAR_TAB_SEEN_KEY));
    ShortFtuxManager::SaveShortFtuxStepDone(ShortFtuxManager::CAR_TAB_SEEN_KEY);
    EXPECT_TRUE(ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::CAR_TAB_SEEN_KEY));
    // Steps are kept per key: one being done says nothing of another.
    EXPECT_FALSE(ShortFtuxManager::ShortFtuxStepDone(ShortFtuxManager::PROPS_TAB_SEEN_KEY));
    EXPECT_FALSE(ShortFtuxManager::SawFirstControls());
    ShortFtuxManager::SaveSawFirstControls();
    EXPECT_TRUE(ShortFtuxManager::SawFirstControls());
    ShortFtuxManager::ResetSession();
}

}  // namespace
