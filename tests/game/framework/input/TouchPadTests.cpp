// The touch pad's value from finger steps over its collider's world size
// (axes, sensitivity, clamping, an axis of no size) and the hold canceller
// that fires a held button once, with a tap, the global pause and CleanUp.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/core/pausing/PauseManager.h"
#include "game/framework/input/TouchPad.h"
#include "game/framework/input/UIButtonHoldCanceller.h"
#include "tests/framework/flow_ui/buttons/ButtonTestScreen.h"

namespace {

using ButtonTesting::Log;
using Engine::TouchPhase;
using Engine::Vector2;
using Tamsel::Racing::TouchPad;
using Tamsel::Racing::UIButtonHoldCanceller;
using Tamsel::UI::UIButton;
using Axis = Tamsel::UI::RepositiontoResizeCamAxis;

/// Exposes the editor's settings of the pad and the canceller to the tests.
class SettablePad : public TouchPad {
public:
    using TouchPad::m_Axis;
    using TouchPad::m_Clamp;
    using TouchPad::m_Collider;
    using TouchPad::m_Sensitivity;
    using TouchPad::m_StartValue;
};

// The pad is fed in two ways here: hand-made move events passed straight to OnTouchMoved, which
// isolate the arithmetic, and scripted fingers through Play, which also cover the route from the
// screen to the pad.
class TouchPadTest : public ButtonTesting::ButtonScreenTest {
protected:
    /// A pad on a box of the given world size at the origin.
    SettablePad* MakePad(Vector2 size, Axis axis, bool clamp, float sensitivity = 1, float start = 0) {
        // Initialize comes last because it takes up the start value. Called before the settings
        // are assigned, it would leave the pad at something other than `start`.
        Engine::GameObject* go = Engine::GameObject::Create("Pad");
        auto* box = go->AddComponent<Engine::BoxCollider2D>();
        box->setSize(size);
        auto* pad = go->AddComponent<SettablePad>();
        pad->m_Collider = box;
        pad->m_Axis = axis;
        pad->m_Clamp = clamp;
        pad->m_Sensitivity = sensitivity;
        pad->m_StartValue = start;
        pad->Initialize();
        return pad;
    }

    // Only the step and the phase are filled in. The event has no set position, so the tests built
    // on it depend on the distance moved alone.
    static Tamsel::Input::TouchEvent Step(float dx, float dy) {
        Tamsel::Input::TouchEvent e;
        e.DeltaPosition = {dx, dy};
        e.Phase = TouchPhase::Moved;
        return e;
    }
};

TEST_F(TouchPadTest, StepsCountOverTheWorldSizeOfTheUsedAxes) {
    struct Case {
        const char* name;
        Vector2 size;
        Axis axis;
        bool clamp;
        float sensitivity;
        Vector2 step;
        float value;  // from a start of 0.2
    };
    // Each used axis adds step / size * sensitivity to the start value. A step of 100 over a width
    // of 2 gives 0.2 + 50 = 50.2, which the clamp cuts to 1, and -2 over a height of 4 gives -0.3,
    // cut to 0. With both axes and sensitivity 2, the parts are 2 * 1/2 and 2 * 2/4. In the last
    // case the height of 0 would mean a division by zero, so y must add nothing and only 1/2 from
    // x counts.
    const Case cases[] = {
        {"x only, clamped", {2, 1}, Axis::XOnly, true, 1, {100, 0}, 1.0f},
        {"x only, free", {2, 1}, Axis::XOnly, false, 1, {100, 0}, 50.2f},
        {"the unused axis", {2, 1}, Axis::XOnly, false, 1, {0, 100}, 0.2f},
        {"y only, free", {2, 4}, Axis::YOnly, false, 1, {7, -2}, 0.2f - 0.5f},
        {"clamped at 0", {2, 4}, Axis::YOnly, true, 1, {7, -2}, 0.0f},
        {"both, with sensitivity", {2, 4}, Axis::XAndY, false, 2, {1, 2}, 0.2f + 1 + 1},
        {"an axis of no size", {2, 0}, Axis::XAndY, false, 1, {1, 100}, 0.2f + 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettablePad* pad = MakePad(c.size, c.axis, c.clamp, c.sensitivity, 0.2f);
        EXPECT_FLOAT_EQ(pad->CurrentValue(), 0.2f);
        pad->OnTouchMoved(Step(c.step.x, c.step.y));
        // A tolerance is used because the largest expected value, 50.2, lies where neighbouring
        // floats are already about 4e-6 apart.
        EXPECT_NEAR(pad->CurrentValue(), c.value, 1e-5f);
        // The pad is removed at once, so the next case does not run beside the pads of earlier
        // ones.
        Engine::Object::DestroyImmediate(pad->gameObject());
    }
}

TEST_F(TouchPadTest, ADragOnThePadMovesTheValueWhichLastsUntilInitialize) {
    SettablePad* pad = MakePad({2, 2}, Axis::XOnly, true, 1, 0.5f);
    Frame();
    // Half a unit to the left over a width of 2 takes a quarter off the start value: 0.5 - 0.5 / 2
    // = 0.25.
    Play({{Finger(0, Pixel(0, 0))}, {Finger(0, Pixel(0, 0) + Vector2{-0.5f, 0}, TouchPhase::Moved)}});
    EXPECT_FLOAT_EQ(pad->CurrentValue(), 0.25f);
    // The finger lifts where it last was, so the lift itself brings no further step, and the empty
    // frame after it leaves the screen untouched.
    Play({{Finger(0, Pixel(0, 0) + Vector2{-0.5f, 0}, TouchPhase::Ended)}, {}});
    EXPECT_FLOAT_EQ(pad->CurrentValue(), 0.25f) << "lifting keeps the value";
    pad->Initialize();
    EXPECT_FLOAT_EQ(pad->CurrentValue(), 0.5f);
}

TEST_F(TouchPadTest, APadWithoutItsColliderIsLoggedAndCountsNothing) {
    Engine::GameObject* go = Engine::GameObject::Create("Pad");
    // The collider is deliberately left unset, so there is no size to divide a step by.
    auto* pad = go->AddComponent<SettablePad>();
    Engine::ScopedLogCapture capture;
    pad->Initialize();
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "has no collider"));
    // The step is large on both axes, so if any part of it were counted the value would leave 0.
    pad->OnTouchMoved(Step(100, 100));
    EXPECT_EQ(pad->CurrentValue(), 0.0f);
}

/// Exposes the canceller's settings to the tests.
class SettableCanceller : public UIButtonHoldCanceller {
public:
    using UIButtonHoldCanceller::m_UIButton;
};

class HoldCancellerTest : public ButtonTesting::ButtonScreenTest {
protected:
    // The button must be assigned before Initialize, which is where the canceller starts to watch
    // it. The last test shows that without a button Initialize logs an error instead.
    void SetUp() override {
        ButtonScreenTest::SetUp();
        button = MakeButton("Gas", {0, 0, 0});
        Engine::GameObject* go = Engine::GameObject::Create("Canceller");
        canceller = go->AddComponent<SettableCanceller>();
        canceller->m_UIButton = button;
        canceller->Initialize();
        Frame();
    }

    /// The finger lands on the button, moves a little over it for `frames` frames, and lifts.
    void Hold(int frames) {
        // Each entry of the script is one frame. Hold(5) therefore plays 8: the landing, five
        // moves at offsets 0, 1, 0, 1, 0, the lift, and an empty frame.
        std::vector<Fingers> script{{Finger(0, Pixel(0, 0))}};
        for (int i = 0; i < frames; ++i)
            script.push_back({Finger(0, Pixel(0, 0) + Vector2{static_cast<float>(i % 2), 0}, TouchPhase::Moved)});
        script.push_back({Finger(0, Pixel(0, 0), TouchPhase::Ended)});
        script.push_back({});
        Play(script);
    }

    static int Count(const Log& log, const std::string& entry) {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    UIButton* button = nullptr;
    SettableCanceller* canceller = nullptr;
};

TEST_F(HoldCancellerTest, AHeldButtonFiresOnceByItselfAndItsPressEnds) {
    // If the second call subscribed to the button again, the fire or cancel counts below could
    // come to 2.
    canceller->Initialize();  // a second set-up adds nothing
    Hold(30);
    EXPECT_EQ(Count(log, "Gas:fire"), 1);
    // A fatal check, because calling back() on an empty log would be undefined behaviour.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.back(), "Gas:cancel") << "the press ends after the fire, so the lift fires nothing";
    EXPECT_EQ(Count(log, "Gas:cancel"), 1);
    EXPECT_FALSE(canceller->HoldTimer().IsStarted());
}

TEST_F(HoldCancellerTest, AShortPressFiresByItsTapAndStopsTheTimer) {
    Hold(5);  // released after a tenth of a second
    // The finger is already up, and these frames are as many as the hold that fires in the test
    // above. A timer left running would add a second fire here.
    Frames(30);
    EXPECT_EQ(Count(log, "Gas:fire"), 1);
    // The absent cancel tells the tap from a timed fire, which ends the press with one.
    EXPECT_EQ(Count(log, "Gas:cancel"), 0);
    EXPECT_FALSE(canceller->HoldTimer().IsStarted());
}

TEST_F(HoldCancellerTest, TheHoldWaitsOutTheGlobalPause) {
    auto& pause = Tamsel::Pausing::PauseManager::Instance();
    Play({{Finger(0, Pixel(0, 0))}});
    // Six frames of the wait pass before the pause. Stationary fingers keep the press alive
    // without moving it.
    Play(std::vector<Fingers>(6, Fingers{Finger(0, Pixel(0, 0), TouchPhase::Stationary)}));
    pause.Pause();
    Play(std::vector<Fingers>(30, Fingers{Finger(0, Pixel(0, 0), TouchPhase::Stationary)}));
    EXPECT_EQ(Count(log, "Gas:fire"), 0) << "no fire while paused";
    pause.Resume();
    // Four more frames bring the unpaused wait to ten after the landing, which is still too short
    // to fire.
    Play(std::vector<Fingers>(4, Fingers{Finger(0, Pixel(0, 0), TouchPhase::Stationary)}));
    EXPECT_EQ(Count(log, "Gas:fire"), 0) << "the rest of the wait still runs";
    // Only eight frames have passed since the resume by the end of this. As ten were not enough
    // before, the fire shows that the frames before the pause were kept and the wait did not start
    // over.
    Play(std::vector<Fingers>(4, Fingers{Finger(0, Pixel(0, 0), TouchPhase::Stationary)}));
    EXPECT_EQ(Count(log, "Gas:fire"), 1);
}

TEST_F(HoldCancellerTest, AfterCleanUpOnlyTheButtonsOwnTapRemains) {
    canceller->CleanUp();
    // The same hold that fires by itself while the canceller is active, so the difference in the
    // log comes from CleanUp.
    Hold(30);
    EXPECT_EQ(Count(log, "Gas:fire"), 1) << "only the lift fires it";
    EXPECT_EQ(Count(log, "Gas:cancel"), 0);

    Engine::GameObject* go = Engine::GameObject::Create("Unwatched");
    auto* unwatched = go->AddComponent<SettableCanceller>();
    Engine::ScopedLogCapture capture;
    unwatched->Initialize();
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "watches no button"));
    // Nothing is checked after this. The frames show that a canceller without a button can be left
    // running.
    Frames(30);
}

}  // namespace
