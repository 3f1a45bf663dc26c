/*
 * Drives the interpolation animations frame by frame and checks where the target stands after each
 * step. The static easing and angle helpers are called directly; the other tests build an
 * animation, start it, and advance time through the Frame and Frames helpers. Completion callbacks
 * push the target into a list on the fixture, so a test can tell reaching the end from being
 * stopped or held. Nothing moves before StartAnimation, and the completion call comes one frame
 * after the ratio reaches 1, so frame counts here include that extra frame.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pausing/PauseManager.h"
#include "framework/flow_ui/animations/interpolation/InterpolationAnimation.h"
#include "framework/flow_ui/animations/interpolation/InterpolationAnimationPauseHandler.h"
#include "tests/framework/flow_ui/animations/AnimationTestSupport.h"

using namespace Tamsel::Animations::Interpolation;
using Engine::Vector3;

namespace {

class InterpolationTest : public AnimationTesting::AnimationTest {
protected:
    /// Moves the object to x = 1 over a second, linearly.
    InterpolationAnimation* MoveRight(Engine::GameObject* go, bool canPause = false) {
        // The callback captures the fixture, so it may only run while the test that made the
        // animation is alive. The rotation and scale targets are those of a fresh object, which
        // leaves x as the only value that changes.
        return InterpolationAnimation::InterpolateObject(
            go, Vector3(1, 0, 0), Vector3(0, 0, 0), Vector3(1, 1, 1), 1.0f, InterpolationEaseInOutType::Linear,
            [this](Engine::GameObject* target) { completed.push_back(target); }, canPause, false);
    }
    std::vector<Engine::GameObject*> completed;
};

}  // namespace

TEST_F(InterpolationTest, EasesShapeTheRatio) {
    struct Case {
        InterpolationEaseInOutType type;
        float expected;
    };
    // Time 1 in a span of 0 to 2 is a linear ratio of 0.5. Expo then gives 0.5 * 0.5 = 0.25,
    // Cubique 0.5 * 0.5 * 0.5 = 0.125, and QuadEaseOut 1 - 0.25 = 0.75. Quad meets Linear at the
    // midpoint, so this case alone cannot tell the two apart.
    for (const Case& c :
         {Case{InterpolationEaseInOutType::Linear, 0.5f}, Case{InterpolationEaseInOutType::Quad, 0.5f},
          Case{InterpolationEaseInOutType::Expo, 0.25f}, Case{InterpolationEaseInOutType::Cubique, 0.125f},
          Case{InterpolationEaseInOutType::QuadEaseOut, 0.75f}})
        EXPECT_NEAR(InterpolationAnimation::GetInterpolationRatio(0.0f, 2.0f, 1.0f, c.type), c.expected, 1e-6f)
            << static_cast<int>(c.type);
    // Times outside the span are clamped: 3 in a span of 0 to 1 gives 1, and -1 gives 0.
    EXPECT_FLOAT_EQ(InterpolationAnimation::GetInterpolationRatio(0.0f, 1.0f, 3.0f, InterpolationEaseInOutType::Expo),
                    1.0f);
    EXPECT_FLOAT_EQ(InterpolationAnimation::GetInterpolationRatio(0.0f, 1.0f, -1.0f, InterpolationEaseInOutType::Quad),
                    0.0f);
    // Start, end and time are all equal here, so a plain division would be 0 / 0 and yield NaN.
    EXPECT_FLOAT_EQ(InterpolationAnimation::GetInterpolationRatio(0.0f, 0.0f, 0.0f, InterpolationEaseInOutType::Linear),
                    1.0f)
        << "an empty span is covered";
    // The ratio is clamped for vectors too; without that, 1.5 would overshoot to (3, 6, 9).
    EXPECT_EQ(InterpolationAnimation::GetInterpolationVector3(Vector3(0, 0, 0), Vector3(2, 4, 6), 1.5f),
              Vector3(2, 4, 6));

    // The short way round: 350 towards 10 starts at -10, 10 towards 350 at 370.
    EXPECT_FLOAT_EQ(InterpolationAnimation::GetUniversalAngle(350.0f, 10.0f), -10.0f);
    // 350 lies 340 degrees ahead of 10 but only 20 behind it, so the start is lifted by a full
    // turn and the angle runs down from 370 to 350.
    EXPECT_FLOAT_EQ(InterpolationAnimation::GetUniversalAngle(10.0f, 350.0f), 370.0f);
    // With one argument the angle is brought into the range of a single turn: -90 + 360 = 270.
    EXPECT_FLOAT_EQ(InterpolationAnimation::GetUniversalAngle(-90.0f), 270.0f);
    // Whole turns are dropped, so an object at 720 heading for 0 does not spin.
    EXPECT_FLOAT_EQ(InterpolationAnimation::GetUniversalAngle(720.0f, 0.0f), 0.0f);
}

TEST_F(InterpolationTest, ALinearSecondAtQuarterFramesStepsByQuartersThenSnaps) {
    Engine::GameObject* go = Engine::GameObject::Create("Panel");
    InterpolationAnimation* animation = MoveRight(go);
    ASSERT_NE(animation, nullptr);
    // The animation lives on a child object of its own under the target, named after the target.
    Engine::GameObject* holder = animation->gameObject();
    EXPECT_EQ(holder->name(), "Panel_interpolation");
    EXPECT_EQ(holder->transform()->parent(), go->transform());
    // The pause handler is attached even though this animation was made with canPause false.
    EXPECT_NE(holder->GetComponent<InterpolationAnimationPauseHandler>(), nullptr);
    animation->StartAnimation();
    Frame(0.25f);  // the first step comes one frame after the start
    std::vector<float> xs;
    // Each pass reads x before advancing, so the first reading belongs to the frame above and the
    // last Frame call is the fifth in all. That fifth frame makes the snap and raises the
    // completion call.
    for (int frame = 0; frame < 4; ++frame) {
        xs.push_back(go->transform()->localPosition().x);
        Frame(0.25f);
    }
    EXPECT_EQ(xs, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(completed, (std::vector<Engine::GameObject*>{go})) << "the snap follows the frame that reached 1";
    // The holder is destroyed by the end of this frame, so neither animation nor holder may be
    // used after it.
    Frame(0.25f);
    EXPECT_EQ(go->transform()->childCount(), 0) << "the animation's object is gone";
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(InterpolationTest, RotationsTakeTheShortWayAndObjectsAtTheirTargetsFinishAtOnce) {
    Engine::GameObject* go = Engine::GameObject::Create("Dial");
    go->transform()->setLocalEulerAngles(Vector3(0, 0, 350));
    // Position and scale already match their targets, so only the rotation has a way to go.
    auto* turn = InterpolationAnimation::InterpolateObject(go, Vector3(), Vector3(0, 0, 10), Vector3(1, 1, 1), 1.0f,
                                                           InterpolationEaseInOutType::Linear, nullptr, false, false);
    turn->StartAnimation();
    std::vector<float> angles;
    for (int frame = 0; frame < 3; ++frame) {
        Frame(0.25f);
        angles.push_back(go->transform()->localEulerAngles().z);
    }
    // -10 + 20 * ratio: 0 at the half, through 0 and not 180.
    EXPECT_NEAR(angles[0], 355.0f, 1e-3f);
    // The half may be read back as 0 or as 360; adding a turn and taking the remainder folds both
    // to 0.
    EXPECT_NEAR(std::fmod(angles[1] + 360.0f, 360.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(angles[2], 5.0f, 1e-3f);

    Engine::GameObject* still = Engine::GameObject::Create("Still");
    // All three targets are met at the start, so the 5 second duration is not waited out and a
    // single short frame completes it.
    InterpolationAnimation::InterpolateObject(
        still, Vector3(), Vector3(), Vector3(1, 1, 1), 5.0f, InterpolationEaseInOutType::Quad,
        [this](Engine::GameObject* target) { completed.push_back(target); }, false, false)
        ->StartAnimation();
    Frame(0.1f);
    // The dial is not in the list because it was given no callback.
    EXPECT_EQ(completed, (std::vector<Engine::GameObject*>{still}));
}

TEST_F(InterpolationTest, APausedAnimationNeitherMovesNorEnds) {
    Engine::GameObject* go = Engine::GameObject::Create("Panel");
    InterpolationAnimation* animation = MoveRight(go, true);
    animation->StartAnimation();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0.25f);
    animation->Pause(true);
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0.25f);
    animation->Pause(false);
    // Held time does not count: 0.25 s had run before the pause, and these three frames supply the
    // other 0.75 s. Had the clock run on during the pause, the snap would already have come here
    // and the check for an empty list below would fail.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 1.0f);

    // With ratio 1 reached, the global pause still holds the snap.
    auto& pause = Tamsel::Pausing::PauseManager::Instance();
    pause.Pause();
    Frames(3, 0.25f);
    EXPECT_TRUE(completed.empty());
    pause.Resume();
    Frame(0.25f);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(InterpolationTest, AnAnimationThatCannotPauseIgnoresHoldsAndCanPauseOnceEnded) {
    Engine::GameObject* go = Engine::GameObject::Create("Panel");
    InterpolationAnimation* animation = MoveRight(go, false);
    animation->Pause(true);
    EXPECT_FALSE(animation->IsPaused());
    // A stop before the start raises no completion call and does not keep the later StartAnimation
    // from working.
    animation->StopAnimation(true);  // before the start: nothing
    EXPECT_TRUE(completed.empty());
    animation->StartAnimation();
    auto& pause = Tamsel::Pausing::PauseManager::Instance();
    pause.Pause();
    EXPECT_FALSE(animation->IsPaused());
    // The handler does take note of the global pause; it is the animation that refuses to be held
    // by it.
    EXPECT_TRUE(animation->gameObject()->GetComponent<InterpolationAnimationPauseHandler>()->IsPaused());
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0.5f) << "it goes on during the global pause";
    pause.Resume();

    animation->StopAnimation(false);
    EXPECT_TRUE(animation->IsStopped());
    // The animation was made with canPause false, yet reports true once it has ended.
    EXPECT_TRUE(animation->CanPause());
    EXPECT_TRUE(completed.empty()) << "stopped without its completion call";
    animation->StopAnimation(true);
    EXPECT_TRUE(completed.empty()) << "a second stop does nothing";
    Frame(0.25f);
    // Stopping without completion leaves the object where it was, at the half, and does not snap
    // it to the target.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0.5f);
}

TEST_F(InterpolationTest, CamerasMoveAndTakeTheTargetSizeForBothProjections) {
    Engine::GameObject* go = Engine::GameObject::Create("Camera");
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->orthographicSize = 5.0f;
    camera->fieldOfView = 60.0f;
    // The one size of 10 is the target for both projections. Halfway, orthographicSize is 5 + 5 /
    // 2 = 7.5 and fieldOfView is 60 - 50 / 2 = 35.
    auto* animation = InterpolationAnimation::InterpolateCamera(
        camera, Vector3(0, 0, -10), Vector3(), 10.0f, 1.0f, InterpolationEaseInOutType::Linear,
        [this](Engine::GameObject* target) { completed.push_back(target); }, true);
    animation->StartAnimation();
    Frames(2, 0.25f);  // two steps
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35.0f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().z, -5.0f);

    // A step already made stays; then it waits.
    animation->Pause(true);
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.5f);
    animation->Pause(false);
    // Two of these frames bring the ratio from 0.5 to 1, and the third makes the snap and the
    // completion call.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 10.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 10.0f);
    EXPECT_EQ(completed, (std::vector<Engine::GameObject*>{go}));
}

TEST_F(InterpolationTest, AnchoredAnimationsMoveTheRectanglesAnchoredPosition) {
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    auto* area = canvas->AddComponent<Engine::RectTransform>();
    area->sizeDelta = {200.0f, 100.0f};
    Engine::GameObject* panel = Engine::GameObject::Create("Panel", canvas->transform());
    auto* rect = panel->AddComponent<Engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {1.0f, 1.0f};  // the parent's top-right corner
    // The panel starts at the centre of a parent 200 wide, and its anchor is 100 to the right of
    // that, hence -100.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -100.0f);
    auto* slide = InterpolationAnimation::InterpolateObject(panel, Vector3(0, 0, 0), Vector3(), Vector3(1, 1, 1), 0.5f,
                                                            InterpolationEaseInOutType::Linear, nullptr, false, false);
    // Without this flag the target (0, 0, 0) would be taken as a local position, where the panel
    // already stands.
    slide->IsAnchored = true;
    slide->StartAnimation();
    // Half a second takes two frames, and the snap a third, so four leave one to spare.
    Frames(4, 0.25f);
    EXPECT_EQ(rect->anchoredPosition3D(), Vector3(0, 0, 0));
    EXPECT_EQ(panel->transform()->localPosition(), Vector3(100, 50, 0));
}
