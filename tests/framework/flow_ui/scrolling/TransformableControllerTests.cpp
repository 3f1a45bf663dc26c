// The two-finger transform: the finger pool, dragging at the grab offset,
// pinching within the ratio bounds, twisting, a third finger, the one
// dragging controller at a time and the forwarded touchable.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "framework/core/Exceptions.h"
#include "framework/flow_ui/scrolling/draggable/FingerController.h"
#include "framework/flow_ui/scrolling/draggable/TransformableController.h"
#include "tests/framework/flow_ui/scrolling/ScrollListFixture.h"

namespace {

using namespace ScrollTesting;
using Engine::TouchPhase;
using Tamsel::UI::Scrollers::Draggable::FingerController;
using Tamsel::UI::Scrollers::Draggable::TransformableController;
using Tamsel::UI::Scrollers::Draggable::TransformableTouchStates;
using Tamsel::UI::Scrollers::Draggable::TransformType;

/// A touchable that answers touch begins as told and counts the calls.
class TestForwardedTouchable : public Engine::Behaviour, public Tamsel::Input::ITouchable {
public:
    // The answer to the next touch begin. Moves and ends return nothing and are only counted.
    bool Accept = true;
    // One counter for begins, moves and ends together.
    int Calls = 0;
    bool OnTouchBegan(const Tamsel::Input::TouchEvent&) override {
        ++Calls;
        return Accept;
    }
    void OnTouchMoved(const Tamsel::Input::TouchEvent&) override { ++Calls; }
    void OnTouchEnded(const Tamsel::Input::TouchEvent&) override { ++Calls; }
};

class TransformStateLog : public Tamsel::Patterns::Observer::IObserver {
public:
    std::vector<TransformableTouchStates> States;
    void OnNotify(Tamsel::Patterns::Observer::ISubject*, const std::any& args) override {
        // Notifications that carry another type give a null pointer here and are left out of the
        // log.
        if (const auto* s = std::any_cast<TransformableTouchStates>(&args)) States.push_back(*s);
    }
};

// MakeToy builds an object with a running controller, Pinch puts two fingers on it, and further
// frames then move them. The controllers share a static dragging flag and one finger pool, so
// tests check that both are given back.
class TwoFingerTest : public ScrollListTest {
protected:
    void SetUp() override {
        ScrollListTest::SetUp();
        camera->gameObject()->setTag("MainCamera");
    }

    /// A 200 x 200 object at the world point, its controller set up by `configure`.
    TransformableController* MakeToy(Engine::Vector3 at,
                                     const std::function<void(TransformableController&)>& configure = {}) {
        Engine::GameObject* go = Engine::GameObject::Create("Toy");
        go->transform()->setPosition(at);
        go->AddComponent<Engine::BoxCollider>()->setSize({200, 200, 1});
        auto* controller = go->AddComponent<TransformableController>();
        controller->Camera = camera;
        // Runs before the first frame, so that a test can choose the type or set DraggableObject
        // before the controller starts.
        if (configure) configure(*controller);
        controller->RegisterObserver(&states);
        Frame();  // starts it, and makes the finger pool
        return controller;
    }

    /// Puts finger 0 down at `first` and finger 1 at `second` a frame later, then settles.
    void Pinch(Engine::Vector2 first, Engine::Vector2 second) {
        // The second finger joins a frame after the first, which fixes which one is the first. The
        // third frame repeats the positions, so the starting distance and angle are settled before
        // a test moves anything.
        Play({{Finger(0, first)}, {Finger(0, first), Finger(1, second)}, {Finger(0, first), Finger(1, second)}});
    }

    // Degrees run counter-clockwise from the positive x axis: a radius of 100 at 0 degrees is 100
    // to the right of the centre, and at 190 it lies to the left and slightly below.
    static Engine::Vector2 Around(Engine::Vector2 centre, float radius, float degrees) {
        const float r = degrees * 3.14159265f / 180.0f;
        return {centre.x + radius * std::cos(r), centre.y + radius * std::sin(r)};
    }

    // Shared by all toys of a test, since MakeToy registers it with each controller it makes.
    TransformStateLog states;
};

TEST_F(TwoFingerTest, OneFingerDragsAtTheGrabOffsetAndKeepsTheDepth) {
    TransformableController* toy = MakeToy({0, 0, 5});
    // Grabbed 30 units right of the centre, moved 100 right and 50 up.
    Play({{Finger(0, Pixel(30, 0))}, {Finger(0, Pixel(130, 50))}, {Finger(0, Pixel(130, 50))}});
    // The finger ends at x = 130 but the object at 100, because the grab offset of 30 is kept.
    // Without it the centre would jump under the finger.
    const Engine::Vector3 at = toy->transform()->position();
    EXPECT_NEAR(at.x, 100.0f, 1e-3f);
    EXPECT_NEAR(at.y, 50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(at.z, 5.0f);
    EXPECT_TRUE(TransformableController::IsDraggingTaken());
    // The empty frame after the release gives the controller time to let go of its finger before
    // the flag and the pool are checked.
    Play({{Finger(0, Pixel(130, 50), TouchPhase::Ended)}, {}});
    EXPECT_FALSE(TransformableController::IsDraggingTaken());
    EXPECT_EQ(toy->FirstFinger, nullptr);
    // Guards the dereference on the next line.
    ASSERT_NE(TransformableController::SharedFingerController(), nullptr);
    EXPECT_EQ(TransformableController::SharedFingerController()->InactiveFingers.size(), 5u)
        << "every tracker is back in the queue";
}

TEST_F(TwoFingerTest, APinchScalesByTheDistanceRatioWithinTheBounds) {
    TransformableController* toy = MakeToy({0, 0, 0});
    Pinch(Pixel(0, 0), Pixel(100, 0));
    ASSERT_TRUE(toy->IsTryingToScale());
    // The distance grows from 100 to 300, a ratio of 3. UnclampedScaleRatio keeps that value,
    // while CurrentScaleRatio and the object stop at the upper bound of 2.
    Play({{Finger(0, Pixel(0, 0)), Finger(1, Pixel(300, 0))}, {Finger(0, Pixel(0, 0)), Finger(1, Pixel(300, 0))}});
    EXPECT_NEAR(toy->UnclampedScaleRatio, 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(toy->CurrentScaleRatio, 2.0f);
    EXPECT_NEAR(toy->transform()->localScale().x, 2.0f, 1e-4f);
}

TEST_F(TwoFingerTest, ASecondFingerOnTheFirstGivesNoScale) {
    TransformableController* toy = MakeToy({0, 0, 0});
    // Both fingers on one point make the starting distance 0, so the later 80 would have to be
    // divided by zero. The ratio has to stay at 1 instead.
    Pinch(Pixel(0, 0), Pixel(0, 0));
    Play({{Finger(0, Pixel(0, 0)), Finger(1, Pixel(80, 0))}, {Finger(0, Pixel(0, 0)), Finger(1, Pixel(80, 0))}});
    EXPECT_FLOAT_EQ(toy->CurrentScaleRatio, 1.0f);
    EXPECT_TRUE(std::isfinite(toy->transform()->localScale().x));
    EXPECT_FLOAT_EQ(toy->transform()->localScale().x, 1.0f);
}

TEST_F(TwoFingerTest, ATwistPast180TurnsTheShortWayRound) {
    TransformableController* toy = MakeToy({0, 0, 0});
    // A starting angle other than zero shows that the twist is added to the rotation the object
    // already had.
    toy->transform()->setLocalEulerAngles({0, 0, 20});
    Pinch(Pixel(0, 0), Around(Pixel(0, 0), 100, 0));
    // From 0 to 190 degrees is more than half a turn, so it is taken as 190 - 360 = -170.
    const Engine::Vector2 twisted = Around(Pixel(0, 0), 100, 190);
    Play({{Finger(0, Pixel(0, 0)), Finger(1, twisted)}, {Finger(0, Pixel(0, 0)), Finger(1, twisted)}});
    // 20 - 170 = -150, that is 210.
    EXPECT_NEAR(Engine::Quaternion::Angle(toy->transform()->localRotation(), Engine::Quaternion::Euler({0, 0, -150})),
                0.0f, 0.1f);
    EXPECT_NEAR(toy->UnclampedScaleRatio, 1.0f, 1e-3f) << "the distance did not change";
}

TEST_F(TwoFingerTest, AThirdFingerRestartsThePinchWithoutAJump) {
    TransformableController* toy = MakeToy({0, 0, 0});
    Pinch(Pixel(0, 0), Pixel(100, 0));
    Play({{Finger(0, Pixel(0, 0)), Finger(1, Pixel(150, 0))}});
    // 150 / 100 = 1.5. It stays below the bound of 2, as does the 1.8 reached later, so no
    // clamping hides a jump.
    ASSERT_NEAR(toy->CurrentScaleRatio, 1.5f, 1e-4f);
    // A third finger lands 50 units from the first: the pinch goes on from 1.5.
    Play({{Finger(0, Pixel(0, 0)), Finger(1, Pixel(150, 0)), Finger(2, Pixel(0, 50))},
          {Finger(0, Pixel(0, 0)), Finger(1, Pixel(150, 0)), Finger(2, Pixel(0, 50))}});
    EXPECT_NEAR(toy->CurrentScaleRatio, 1.5f, 1e-4f);
    Play({{Finger(0, Pixel(0, 0)), Finger(1, Pixel(150, 0)), Finger(2, Pixel(0, 60))}});
    // The new pair is finger 0 and finger 2, with 50 as its starting distance. The ratio reached
    // before is multiplied by the new one: 1.5 * 60 / 50 = 1.8.
    EXPECT_NEAR(toy->CurrentScaleRatio, 1.5f * 60.0f / 50.0f, 1e-3f);
    // The replaced finger lifting leaves the new pinch alone.
    Play({{Finger(0, Pixel(0, 0)), Finger(1, Pixel(150, 0), TouchPhase::Ended), Finger(2, Pixel(0, 60))},
          {Finger(0, Pixel(0, 0)), Finger(2, Pixel(0, 60))}});
    // Finger 1 left the pair when the third finger landed, so its release must not end the pinch
    // between fingers 0 and 2.
    EXPECT_TRUE(toy->IsTryingToScale());
}

TEST_F(TwoFingerTest, TheTypeChoosesWhatFingersMayDo) {
    TransformableController* scalable = MakeToy({0, 0, 0}, [](auto& c) { c.Type = TransformType::Scalable; });
    Play({{Finger(0, Pixel(0, 0))}, {Finger(0, Pixel(60, 0))}, {Finger(0, Pixel(60, 0), TouchPhase::Ended)}, {}});
    EXPECT_FLOAT_EQ(scalable->transform()->position().x, 0.0f) << "scalable only: one finger does not drag";
    // Removed before the next toy is made at the same place, so the touches that follow can only
    // meet the new one.
    Engine::Object::DestroyImmediate(scalable->gameObject());

    TransformableController* none = MakeToy({0, 0, 0}, [](auto& c) { c.Type = TransformType::None; });
    Pinch(Pixel(0, 0), Pixel(100, 0));
    // The second finger goes from 100 on the right to 200 above. With scaling and turning allowed
    // this would mean twice the size and a quarter turn, so both checks below have something to
    // catch.
    Play({{Finger(0, Pixel(0, 0)), Finger(1, Pixel(0, 200))}, {Finger(0, Pixel(0, 0)), Finger(1, Pixel(0, 200))}});
    EXPECT_FLOAT_EQ(none->transform()->localScale().x, 1.0f);
    EXPECT_NEAR(Engine::Quaternion::Angle(none->transform()->localRotation(), Engine::Quaternion{}), 0.0f, 1e-3f);
}

TEST_F(TwoFingerTest, OneControllerDragsAtATimeAndGivesTheFlagBackWhenSwitchedOff) {
    TransformableController* a = MakeToy({-200, 0, 0});
    TransformableController* b = MakeToy({200, 0, 0});
    Play({{Finger(0, Pixel(-200, 0))}});
    ASSERT_TRUE(TransformableController::IsDraggingTaken());
    // This touch is handed straight to the second controller, so the refusal is its own answer and
    // does not depend on which object the finger would hit.
    Tamsel::Input::TouchEvent onB;
    onB.FingerId = 1;
    onB.Position = Pixel(200, 0);
    EXPECT_FALSE(b->OnTouchBegan(onB)) << "a touch on a second controller while one drags";
    // No finger has been lifted at this point; disabling the controller alone has to free the
    // flag, or no other controller could drag again.
    a->setEnabled(false);
    EXPECT_FALSE(TransformableController::IsDraggingTaken()) << "the disabled controller freed the flag";
    EXPECT_TRUE(b->OnTouchBegan(onB));
    // The second controller holds the flag now, so this checks the same for being destroyed in the
    // middle of a drag.
    Engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_FALSE(TransformableController::IsDraggingTaken()) << "the destroyed controller freed the flag";
}

TEST_F(TwoFingerTest, AForwardedTouchableThatRefusesMakesTheControllerRefuse) {
    TestForwardedTouchable* forwarded = nullptr;
    // The forwarded touchable is added in the configure step, so it is in place before the
    // controller's first frame.
    TransformableController* toy = MakeToy({0, 0, 0}, [&](TransformableController& c) {
        forwarded = c.gameObject()->AddComponent<TestForwardedTouchable>();
        forwarded->Accept = false;
        c.DraggableObject = forwarded;
    });
    Tamsel::Input::TouchEvent touch;
    touch.Position = Pixel(0, 0);
    EXPECT_FALSE(toy->OnTouchBegan(touch));
    // The controller asked the touchable once, and its refusal became the controller's own answer,
    // leaving the dragging flag untouched.
    EXPECT_EQ(forwarded->Calls, 1);
    EXPECT_FALSE(TransformableController::IsDraggingTaken());
    // back() on an empty vector is undefined, so the test stops here if no state was sent.
    ASSERT_FALSE(states.States.empty());
    EXPECT_EQ(states.States.back(), TransformableTouchStates::TouchStart) << "sent whatever the answer";
}

TEST_F(TwoFingerTest, LocalScaleForAWorldScaleNeedsATransform) {
    EXPECT_THROW(TransformableController::GetLocalScale(nullptr, Engine::Vector3::one, true),
                 Tamsel::ArgumentNullException);
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->transform()->setLocalScale({2, 2, 2});
    Engine::GameObject* child = Engine::GameObject::Create("Child", parent->transform());
    // Under a parent scaled by 2, a world scale of 4 needs a local scale of 4 / 2 = 2. With the
    // last argument false, z is not divided and stays at 4.
    const Engine::Vector3 local = TransformableController::GetLocalScale(child->transform(), {4, 4, 4}, false);
    EXPECT_FLOAT_EQ(local.x, 2.0f);
    EXPECT_FLOAT_EQ(local.z, 4.0f) << "z kept as asked";
}

}  // namespace
