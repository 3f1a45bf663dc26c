#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "framework/tracks/TrackTypes.h"
#include "game/animation/AnimationEventTriggers.h"
#include "game/animation/GameAnimationTypes.h"
#include "game/animation/StadiumAnimationBehaviours.h"
#include "game/audio/GameAudioTypes.h"
#include "game/framework/animation/AnimationEventUtilities.h"
#include "game/framework/animation/AnimationStateBehaviour.h"
#include "tests/game/framework/animation/AnimationStateTestSupport.h"

namespace {

class AnimationContentTest : public AnimationStateTesting::AnimationStateTest {
protected:
    void SetUp() override {
        AnimationStateTest::SetUp();
        Tamsel::Racing::RegisterGameAudioTypes();
        Tamsel::Racing::RegisterGameAnimationTypes();
        Tamsel::Gameplay::Tracks::RegisterTrackTypes();
    }
};

}  // namespace

TEST_F(AnimationContentTest, TheStadiumCharacterControllerCarriesItsStatesAndBehaviours) {
    Engine::GameObject* go = Engine::GameObject::Create("Character");
    go->SetActive(false);
    auto* animator = go->AddComponent<Engine::Animator>();
    auto controller = Engine::LoadRuntimeAnimatorController("Animation/Controllers/StadiumCharacter");
    ASSERT_TRUE(controller);
    animator->setRuntimeAnimatorController(controller);
    go->SetActive(true);
    Frame();

    std::vector<std::string> ids;
    for (auto* state : animator->GetBehaviours<KOVA::Animation::AnimationStateBehaviour>())
        ids.push_back(state->StateID());
    EXPECT_EQ(ids, (std::vector<std::string>{"Idle", "Wave", "DanceA", "DanceB"}));
    auto* sounds = animator->GetBehaviour<KOVA::Animation::AnimationPlaySFX>();
    ASSERT_NE(sounds, nullptr);
    ASSERT_EQ(sounds->TimedSFXs().size(), 2u);
    EXPECT_TRUE(sounds->TimedSFXs()[0].IsRepeatableEachAnimationLoop);
    EXPECT_FLOAT_EQ(Tamsel::Racing::AnimationUtility::GetAnimationLength(animator, "Wave"), 1.5f);

    // Entering the celebrations draws a dance for the whole machine.
    animator->SetTrigger("Celebrate");
    Frames(10, 0.05f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("DanceA") ||
                animator->GetCurrentAnimatorStateInfo(0).IsName("DanceB"));
    const int dance = animator->GetInteger("DanceIndex");
    EXPECT_TRUE(dance == 0 || dance == 1);
}

TEST_F(AnimationContentTest, TheLoopingFollowerTemplateMovesAlongItsPath) {
    Engine::GameObject* root =
        Engine::Instantiate(Engine::Content::LoadTemplate("Templates/Animation/LoopingPathFollower"));
    ASSERT_NE(root, nullptr);
    Engine::Transform* follower = root->transform()->Find("Follower");
    ASSERT_NE(follower, nullptr);
    auto* loop = follower->gameObject()->GetComponent<Tamsel::BezierPathObjectLoop>();
    ASSERT_NE(loop, nullptr);
    ASSERT_NE(loop->Path.get(), nullptr);
    Frames(20, 0.1f);
    const Engine::Vector3 position = follower->position();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.z));
    EXPECT_GT(loop->Distance(), 0.5f);
}
