// The press effects beside a button: scaling by a factor, following the
// finger on and off the button, the three moments the scale-and-offset
// effect takes its starting position, and effects that go away while the
// button keeps working.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/buttons/UIButtonScaleAndOffsetEffect.h"
#include "framework/flow_ui/buttons/UIButtonScaleEffect.h"
#include "tests/framework/flow_ui/buttons/ButtonTestScreen.h"

namespace {

using namespace ButtonTesting;
using Engine::TouchPhase;
using Engine::Vector3;
using Tamsel::UI::SetupTiming;
using Tamsel::UI::UIButtonScaleAndOffsetEffect;
using Tamsel::UI::UIButtonScaleEffect;

/// Layout code that moves its node once, in its first frame.
class ButtonEffectTestLayout : public Engine::Behaviour {
public:
    // A local position, to be set before the node's first frame; after that frame a change has no
    // effect.
    Vector3 MoveTo;
    void Update() override {
        // Without this guard the layout would put the node back each frame and undo the offset a
        // press gives it.
        if (m_Done) return;
        m_Done = true;
        transform()->setLocalPosition(MoveTo);
    }

private:
    bool m_Done = false;
};

// Puts press effects on buttons from the button screen. The effects are not called directly:
// fingers press the button, and the tests read the transform the effect changes.
class UIButtonEffectTest : public ButtonScreenTest {
protected:
    /// Adds an effect to the button's (woken) node; the effect wakes as it is added.
    template <typename T>
    T* AddEffect(UIButton* button, const std::type_identity_t<std::function<void(T&)>>& configure = {}) {
        Engine::GameObject* go = button->gameObject();
        // The node sleeps while the effect is added and configured, so the effect reads its
        // settings when it wakes. The button on the same node goes to sleep and wakes along with
        // it.
        go->SetActive(false);
        T* effect = go->template AddComponent<T>();
        if (configure) configure(*effect);
        go->SetActive(true);
        return effect;
    }
};

TEST_F(UIButtonEffectTest, AScaleByFactorPressesToTheFactorAndFollowsTheFinger) {
    UIButton* button = MakeButton("Play", {0, 0, 0});
    // Scaled before the effect is added, so 2 is the resting scale that the factor is applied to.
    button->transform()->setLocalScale({2, 2, 2});
    AddEffect<UIButtonScaleEffect>(button, [](UIButtonScaleEffect& e) {
        e._useScaleByFactor = true;
        e._scaleByFactor = 0.9f;
    });
    std::vector<float> scales;
    auto scale = [&] { scales.push_back(button->transform()->localScale().x); };
    // Box collider of 1 at scale 2: the button spans world x in [-1, 1].
    Play({{Finger(0, Pixel(0, 0))}});
    scale();
    Play({{Finger(0, Pixel(3, 0))}});
    scale();
    // The finger returns to 0.2, which lies inside the button at its full scale (up to 1) and at
    // the pressed one (up to 0.9).
    Play({{Finger(0, Pixel(0.2f, 0))}});
    scale();
    Play({{Finger(0, Pixel(0.2f, 0), TouchPhase::Ended)}});
    scale();
    // Pressed is 2 * 0.9 = 1.8. Exact comparison works here, as doubling a float loses no digits.
    EXPECT_EQ(scales, (std::vector<float>{1.8f, 2.0f, 1.8f, 2.0f})) << "pressed, off, back on, fired";
    EXPECT_EQ(button->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(UIButtonEffectTest, TheStartingPositionIsTakenAtTheChosenMoment) {
    struct Case {
        SetupTiming timing;
        Vector3 released;  // where a press and release leave the node
    };
    // The node starts at (0, 0, 0); the layout moves it to (0.5, 0, 0) in its first frame.
    const Case cases[] = {
        {SetupTiming::OnAwake, {0, 0, 0}},
        {SetupTiming::OnStart, {0, 0, 0}},
        {SetupTiming::OneFrameAfterStart, {0.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EnumToString(c.timing));
        // The framework calls SetUp once per test, so each case resets the engine and calls it
        // again to start from a fresh screen.
        Engine::Application::Reset();
        SetUp();
        UIButton* button = MakeButton("Play", {0, 0, 0});
        // No frame runs before the effect is added, so the layout's move comes after the effect
        // has woken.
        button->gameObject()->AddComponent<ButtonEffectTestLayout>()->MoveTo = {0.5f, 0, 0};
        auto* effect = AddEffect<UIButtonScaleAndOffsetEffect>(button, [&](UIButtonScaleAndOffsetEffect& e) {
            e._setupTiming = c.timing;
            e._offset = {0, -0.2f, 0};
        });
        // Enough frames for the start, the layout's move and the capture one frame after the
        // start.
        Frames(3);
        // Awake and start both come before the first Update, so they capture (0, 0, 0); a frame
        // later the layout's 0.5 is in place.
        EXPECT_EQ(effect->_initialPosition, c.released);
        // By now the layout has put the button at x = 0.5 in each case, spanning 0 to 1. The
        // effect may pull it back to 0, spanning -0.5 to 0.5, and 0.25 lies in both.
        Play({{Finger(0, Pixel(0.25f, 0))}});
        EXPECT_EQ(button->transform()->localPosition(), c.released + Vector3(0, -0.2f, 0)) << "pressed";
        Play({{Finger(0, Pixel(0.25f, 0), TouchPhase::Ended)}});
        EXPECT_EQ(button->transform()->localPosition(), c.released) << "released";
    }
}

TEST_F(UIButtonEffectTest, ADelayedCaptureOfATargetGoneMeanwhileChangesNothing) {
    UIButton* button = MakeButton("Play", {0, 0, 0});
    Engine::GameObject* target = Engine::GameObject::Create("Target");
    // Away from the origin, so a capture that did happen would differ from the zero expected
    // below.
    target->transform()->setLocalPosition({1, 1, 0});
    auto* effect = AddEffect<UIButtonScaleAndOffsetEffect>(button, [&](UIButtonScaleAndOffsetEffect& e) {
        e._setupTiming = SetupTiming::OneFrameAfterStart;
        e.SceneNodeToEffect = target;
    });
    Frame();
    // One frame has passed, so the effect has started and its delayed capture is still waiting
    // when the target goes.
    Engine::Object::DestroyImmediate(target);
    Frames(2);
    EXPECT_EQ(effect->_initialPosition, Vector3(0, 0, 0));
    Play({{Finger(0, Pixel(0, 0))}, {Finger(0, Pixel(0, 0), TouchPhase::Ended)}});
    EXPECT_EQ(log, (Log{"Play:down", "Play:fire"})) << "the button works without the effect's target";
}

TEST_F(UIButtonEffectTest, AnEffectGoneStopsReactingWhileTheButtonWorks) {
    struct Case {
        const char* name;
        bool duringThePress;  // destroyed by an earlier handler of the press's own response walk
    };
    for (const Case c : {Case{"destroyed before the press", false}, Case{"destroyed during the press", true}}) {
        SCOPED_TRACE(c.name);
        Engine::Application::Reset();
        SetUp();
        // The log belongs to the fixture and is not emptied by the engine's reset, so the first
        // case's entries would carry over.
        log.clear();
        // A node of its own lets the scale be read after the effect is gone.
        Engine::GameObject* target = Engine::GameObject::Create("Target");
        UIButton* button = MakeButton("Play", {0, 0, 0});
        if (c.duringThePress) {
            // Added before the effect exists, so it stands ahead of the effect's own subscription
            // and destroys the effect before its turn in the same walk.
            button->ButtonDownResponse.Add([button] {
                if (auto* effect = button->GetComponent<UIButtonScaleEffect>())
                    Engine::Object::DestroyImmediate(effect);
            });
        }
        auto* effect = AddEffect<UIButtonScaleEffect>(button, [&](UIButtonScaleEffect& e) {
            e._downScale = {0.5f, 0.5f, 0.5f};
            e.SceneNodeToEffect = target;
        });
        if (!c.duringThePress) Engine::Object::DestroyImmediate(effect);
        Play({{Finger(0, Pixel(0, 0))}, {Finger(0, Pixel(0, 0), TouchPhase::Ended)}});
        // A reaction by the destroyed effect would have left 0.5 here.
        EXPECT_EQ(target->transform()->localScale(), Vector3(1, 1, 1));
        EXPECT_EQ(log, (Log{"Play:down", "Play:fire"}));
        // One entry is the log's, and the second case adds the destroying handler; a subscription
        // left by the effect would make it one more.
        EXPECT_EQ(button->ButtonDownResponse.Count(), c.duringThePress ? 2u : 1u)
            << "the effect took its subscriptions back";
    }
}

}  // namespace
