// The track-deletion explosion: no touch is handled from its start until the
// explosion's first default clip has played, then touches come back and the
// explosion object hides.

#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "framework/flow_ui/animations/TamselAnimator.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/menus/MainMenuDeleteTrackAnimationHandler.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Input::TouchManager;

// Builds a small explosion by hand, starts the deletion animation and steps frames across the end
// of the first clip, checking the touch flag, the explosion object and the debris particles on
// both sides of that moment.
class DeleteTrackAnimationTest : public StatusTesting::StatusTest {};

TEST_F(DeleteTrackAnimationTest, TouchesStayOffForTheFirstClipsLength) {
    Engine::GameObject* root = Engine::GameObject::Create("Deletion");
    auto* handler = root->AddComponent<MainMenuDeleteTrackAnimationHandler>();
    Engine::GameObject* explosionNode = Engine::GameObject::Create("Explosion", root->transform());
    auto* explosion = explosionNode->AddComponent<Tamsel::Animations::TamselAnimator>();
    // The two lengths differ so that the test can tell which one sets the wait: 0.5 s ends between
    // the checks at 0.45 s and 0.55 s, while 3 s would still leave touches off at the second
    // check.
    explosion->SetDefaultAnimations({std::make_shared<Engine::AnimationClip>("Explode", 0.5f),
                                     std::make_shared<Engine::AnimationClip>("Smoke", 3.0f)});
    explosionNode->SetActive(false);
    auto* particles = Engine::GameObject::Create("Debris", root->transform())->AddComponent<Engine::ParticleSystem>();
    handler->m_ExplosionAnimation = explosion;
    handler->m_Particles = {particles};
    TouchManager& touches = *TouchManager::Instance();
    // The touch manager is a shared instance, so the flag is set to true first; otherwise the
    // EXPECT_FALSE after the call could pass on a value left from elsewhere.
    touches.SetIsHandlingTouches(true);

    handler->PlayDeleteAnimation();
    EXPECT_FALSE(touches.IsHandlingTouches());
    EXPECT_TRUE(explosionNode->activeSelf());
    EXPECT_TRUE(particles->isPlaying());
    Frames(27);  // 0.45 s
    EXPECT_FALSE(touches.IsHandlingTouches()) << "the first clip still plays";
    // 33 frames in all, 0.55 s, just past the 0.5 s clip.
    Frames(6);
    EXPECT_TRUE(touches.IsHandlingTouches()) << "back after the first clip's length, not the longest";
    EXPECT_FALSE(explosionNode->activeSelf());
    EXPECT_FALSE(particles->isPlaying());
}

}  // namespace
