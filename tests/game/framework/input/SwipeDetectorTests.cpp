// The swipe detector driven by scripted fingers through the touch manager:
// a step past the threshold, a tap that is no swipe, the release momentum,
// and a cut-short swipe that must not leak into the next tap.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/Exceptions.h"
#include "game/framework/input/SwipeDetector.h"
#include "tests/framework/flow_ui/input/TouchTestScreen.h"

using Engine::TouchPhase;
using Engine::Vector2;
using Tamsel::Input::TouchEvent;
using Tamsel::Racing::VehicleSelection::SwipeDetector;

namespace {

// Plays finger movements to a swipe detector and compares the order of the events it raises. The
// fixture subscribes to the detector's four events and writes a short word for each into a log,
// keeping the reported steps and the release momentum beside it. Most tests script frames that
// travel through the touch screen to the detector; one calls the finger methods directly to fit a
// move and a cancel together. A swipe ends before its touch does, so the log closes with swipe and
// then ended.
class SwipeDetectorTest : public TouchTesting::TouchScreenTest {
protected:
    void SetUp() override {
        TouchScreenTest::SetUp();
        Engine::GameObject* go = Engine::GameObject::Create("Swipe Area");
        go->transform()->setLocalScale({10, 10, 1});
        go->AddComponent<Engine::BoxCollider>();
        detector = go->AddComponent<SwipeDetector>();
        // The log words differ from the event names: "swipe" stands for the end of a swipe and
        // "ended" for the end of the touch.
        detector->SwipeBegan.Add([this](const TouchEvent&) { log.push_back("began"); });
        detector->SwipeMoved.Add([this](const TouchEvent&, Vector2 s) {
            log.push_back("moved");
            moves.push_back(s);
        });
        detector->SwipeEnded.Add([this](const TouchEvent&, Vector2 m) {
            log.push_back("swipe");
            momentum = m;
        });
        detector->TouchEnded.Add([this](const TouchEvent&) { log.push_back("ended"); });
    }

    /// One finger: down at the centre, then one frame per x offset (in pixels), then lifted.
    void Swipe(const std::vector<float>& xs, int restFrames = 0) {
        const Vector2 start = Pixel(0, 0);
        std::vector<Fingers> frames{{Finger(0, start, TouchPhase::Began)}};
        float x = 0;
        // Steps add up, so {8, 8} puts the finger at 8 and then 16 pixels from the start.
        for (float step : xs) {
            x += step;
            frames.push_back({Finger(0, start + Vector2{x, 0}, TouchPhase::Moved)});
        }
        // Resting frames repeat the last position, so time passes between the last step and the
        // release without any movement.
        for (int i = 0; i < restFrames; ++i)
            frames.push_back({Finger(0, start + Vector2{x, 0}, TouchPhase::Stationary)});
        frames.push_back({Finger(0, start + Vector2{x, 0}, TouchPhase::Ended)});
        frames.push_back({});
        Play(frames);
    }

    SwipeDetector* detector = nullptr;
    std::vector<std::string> log;
    std::vector<Vector2> moves;
    Vector2 momentum;
};

using Log = std::vector<std::string>;

TEST_F(SwipeDetectorTest, StepIsReportedInScreenFractions) {
    Swipe({80});
    EXPECT_EQ(log, (Log{"began", "moved", "swipe", "ended"}));
    ASSERT_EQ(moves.size(), 1u);
    // The screen is 800 pixels wide, so a step of 80 pixels is reported as 0.1.
    EXPECT_NEAR(moves[0].x, 80.0f / 800.0f, 1e-5f);
    EXPECT_FLOAT_EQ(moves[0].y, 0.0f);
    EXPECT_GT(momentum.x, 0.0f);
    EXPECT_FALSE(detector->IsTouching());
}

TEST_F(SwipeDetectorTest, TapIsNoSwipe) {
    Swipe({});
    // Neither "moved" nor "swipe" may appear, since the finger lifts where it came down.
    EXPECT_EQ(log, (Log{"began", "ended"}));
}

TEST_F(SwipeDetectorTest, ReleaseCarriesSmoothedVelocityOfLastStep) {
    // 8 px per frame at 60 frames a second: 0.01 screen widths a frame, 0.6 a second.
    Swipe({8, 8, 8, 8, 8, 8}, /*restFrames=*/6);
    EXPECT_EQ(log.back(), "ended");
    ASSERT_EQ(log[log.size() - 2], "swipe");
    // Smoothing may leave the velocity short of the true 0.6, so the check allows a range starting
    // at three quarters of it. The six resting frames before the release must not pull it down
    // towards zero.
    EXPECT_GT(momentum.x, 0.45f);
    EXPECT_LE(momentum.x, 0.6f + 1e-4f);
    EXPECT_FLOAT_EQ(momentum.y, 0.0f);
}

TEST_F(SwipeDetectorTest, SmallStepsBelowThresholdStillCountThroughRatio) {
    // Each 0.5 px step stays under the 1 px/frame threshold, yet the ratio is not zero.
    Swipe({0.5f});
    // The step is only 0.5 / 800 = 0.000625 of the width, yet it must produce the same events as a
    // long one.
    EXPECT_EQ(log, (Log{"began", "moved", "swipe", "ended"}));
}

TEST_F(SwipeDetectorTest, CancelInFrameOfStepEndsSwipe) {
    // Direct calls put the move and the cancel into one frame, with no update between them. The
    // step has not been followed by a rest, so the cancel still closes it as a swipe.
    TouchEvent evt;
    ASSERT_TRUE(detector->FingerBegin(evt));
    evt.DeltaPosition = {40, 0};
    evt.DeltaTime = 1.0f / 60.0f;
    detector->FingerMove(evt);
    detector->FingerCancel(evt);
    EXPECT_EQ(log, (Log{"began", "moved", "swipe", "ended"}));
}

TEST_F(SwipeDetectorTest, CancelledSwipeDoesNotLeakIntoNextTap) {
    const Vector2 start = Pixel(0, 0);
    // The script stops with the finger resting on the screen, so the touch is still held when the
    // detector is disabled.
    Play({{Finger(0, start, TouchPhase::Began)},
          {Finger(0, start + Vector2{60, 0}, TouchPhase::Moved)},
          {Finger(0, start + Vector2{60, 0}, TouchPhase::Stationary)}});
    ASSERT_TRUE(detector->IsTouching());
    detector->setEnabled(false);  // cancels the held finger while it rests
    // There is no "swipe" here, unlike a cancel in the frame of the step: the finger was already
    // at rest, and just the touch is ended.
    EXPECT_EQ(log, (Log{"began", "moved", "ended"}));
    EXPECT_FALSE(detector->IsTouching());

    detector->setEnabled(true);
    log.clear();
    Swipe({});
    // A step or swipe state kept from the cancelled touch would show up here as an extra "moved"
    // or "swipe".
    EXPECT_EQ(log, (Log{"began", "ended"}));
}

// The active flag is looked at when a finger comes down. Turning it off later lets the accepted
// finger finish with its full set of events.
TEST_F(SwipeDetectorTest, InactiveRefusesNewFingersButNotHeldOnes) {
    detector->SetIsActive(false);
    Swipe({80});
    EXPECT_TRUE(log.empty());

    detector->SetIsActive(true);
    const Vector2 start = Pixel(0, 0);
    Play({{Finger(0, start, TouchPhase::Began)}});
    detector->SetIsActive(false);
    Play({{Finger(0, start + Vector2{80, 0}, TouchPhase::Moved)},
          {Finger(0, start + Vector2{80, 0}, TouchPhase::Ended)},
          {}});
    EXPECT_EQ(log, (Log{"began", "moved", "swipe", "ended"}));
}

TEST(SwipeDetectorSum, SumsAndEmptiesBufferAndRefusesNone) {
    SwipeDetector::StepBuffer buffer(SwipeDetector::FRAMES_BUFFER_SIZE);
    // Seven steps go in and five remain, 3 to 7, with a sum of 25. Every y is 1, so the y sum
    // doubles as a count of the steps kept.
    for (int i = 1; i <= 7; ++i) buffer.Enqueue({static_cast<float>(i), 1});
    const Vector2 sum = SwipeDetector::GetSwipeDeltaSum(&buffer);
    EXPECT_FLOAT_EQ(sum.x, 3 + 4 + 5 + 6 + 7);  // the oldest two were dropped
    EXPECT_FLOAT_EQ(sum.y, 5);
    // Summing consumes the buffer, so the same steps cannot be counted again by a later call.
    EXPECT_EQ(buffer.Count(), 0);
    EXPECT_THROW(SwipeDetector::GetSwipeDeltaSum(nullptr), Tamsel::ArgumentNullException);
}

}  // namespace
