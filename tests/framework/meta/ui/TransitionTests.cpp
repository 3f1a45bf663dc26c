// Transitions: a relative and an absolute move of a UI rectangle, a subject
// that is no transform, a pulse that runs its cycles and one that is
// stopped, and a transition started again or completed early, which drives
// its subject with one animation and reports its completion once.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/RectTransform.h"
#include "framework/meta/ui/transitions/MoveTransitionAsset.h"
#include "framework/meta/ui/transitions/PulseTransitionAsset.h"
#include "framework/meta/ui/transitions/ScaleTransitionAsset.h"
#include "tests/framework/meta/ui/TUITestSupport.h"

namespace {

using Engine::Vector3;
using Tamsel::UI::ITransition;
using Tamsel::UI::MoveTransitionAsset;
using Tamsel::UI::PulseTransitionAsset;
using Tamsel::UI::ScaleTransitionAsset;
using Tamsel::UI::TransitionAsset;

/// Counts a transition's events.
struct EventCounts {
    int started = 0, stopped = 0, completed = 0;
    // The handlers keep a pointer to this object, so it must stay at its address while the
    // transition can raise events. Each handler is added under a different owner address: this,
    // &stopped and &completed.
    void Watch(TransitionAsset& transition) {
        transition.Started.Add(Tamsel::Delegate<void(ITransition*)>(this, [this](ITransition*) { ++started; }));
        transition.Stopped.Add(Tamsel::Delegate<void(ITransition*)>(&stopped, [this](ITransition*) { ++stopped; }));
        transition.Completed.Add(
            Tamsel::Delegate<void(ITransition*)>(&completed, [this](ITransition*) { ++completed; }));
    }
};

class TransitionTest : public TUITesting::TUITest {
protected:
    // Creates a rectangle without a parent, at the given anchored position.
    Engine::RectTransform* Rectangle(Vector3 anchoredPosition) {
        Engine::GameObject* go = Engine::GameObject::Create("Panel");
        auto* rect = go->AddComponent<Engine::RectTransform>();
        rect->setAnchoredPosition3D(anchoredPosition);
        return rect;
    }
    // Creates a transition with its duration in seconds; target and subject are left to the test.
    template <typename T>
    std::shared_ptr<T> Make(float duration) {
        auto transition = Engine::DataAsset::CreateInstance<T>();
        transition->SetDuration(duration);
        return transition;
    }
};

TEST_F(TransitionTest, AMoveEndsAtTheOffsetOrAtTheTarget) {
    struct Case {
        bool relative;
        Vector3 expected;
    };
    // Both cases start at (10, 20, 0) with the same target (0, 100, 0). Relative adds it to the
    // start and gives (10, 120, 0); absolute replaces the start and gives (0, 100, 0).
    for (const Case c : {Case{true, {10, 120, 0}}, Case{false, {0, 100, 0}}}) {
        Engine::RectTransform* rect = Rectangle({10, 20, 0});
        auto move = Make<MoveTransitionAsset>(0.5f);
        move->SetTarget({0, 100, 0}, c.relative);
        EventCounts events;
        events.Watch(*move);
        move->SetSubject(rect);
        move->StartTransition();
        Frames(15);  // a quarter second: on the way
        const Vector3 halfway = rect->anchoredPosition3D();
        EXPECT_NE(halfway, Vector3(10, 20, 0));
        EXPECT_NE(halfway, c.expected);
        // Together with the first 15 frames this is 0.75 s, well past the duration of 0.5 s.
        Frames(30);
        EXPECT_EQ(rect->anchoredPosition3D(), c.expected) << (c.relative ? "relative" : "absolute");
        EXPECT_EQ(events.started, 1);
        EXPECT_EQ(events.completed, 1);
    }
}

TEST_F(TransitionTest, ASubjectThatIsNoTransformIsNeverAnimated) {
    // A material is an engine object and so is accepted as a subject, but it has no position or
    // scale to animate.
    auto material = std::make_shared<Engine::Material>(std::shared_ptr<Engine::Shader>());
    auto scale = Make<ScaleTransitionAsset>(0.1f);
    auto pulse = Make<PulseTransitionAsset>(0.1f);
    auto move = Make<MoveTransitionAsset>(0.1f);
    EventCounts scaleEvents, pulseEvents, moveEvents;
    scaleEvents.Watch(*scale);
    pulseEvents.Watch(*pulse);
    moveEvents.Watch(*move);
    // The casts give the three pointers one common type, which the braced list needs.
    for (TransitionAsset* transition :
         {static_cast<TransitionAsset*>(scale.get()), static_cast<TransitionAsset*>(pulse.get()),
          static_cast<TransitionAsset*>(move.get())}) {
        transition->SetSubject(material.get());
        transition->StartTransition();
    }
    // Half a second is five times the duration, so a completion that is still missing will not
    // come later. The scale and the pulse report their start and nothing more.
    Frames(30);
    EXPECT_EQ(scaleEvents.started, 1);
    EXPECT_EQ(scaleEvents.completed, 0);
    EXPECT_EQ(pulseEvents.started, 1);
    EXPECT_EQ(pulseEvents.completed, 0);
    EXPECT_EQ(moveEvents.started, 1);
    EXPECT_EQ(moveEvents.completed, 1) << "the move runs its animation without moving anything";
}

TEST_F(TransitionTest, APulseRunsItsCyclesAndEndsAtItsFirstScale) {
    Engine::GameObject* go = Engine::GameObject::Create("Badge");
    // The first scale is 2 rather than the usual 1, so returning to it can be told from a reset to
    // 1.
    go->transform()->setLocalScale({2, 2, 2});
    auto pulse = Make<PulseTransitionAsset>(0.1f);
    // Growing, shrinking and pausing take 0.1 s each. Three cycles come to 0.9 s or about 54
    // frames, so the limit of 120 frames only ends the loop if no completion comes.
    pulse->SetPulse({3, 3, 3}, 3, 0.1f);  // one cycle: 0.3 s
    EventCounts events;
    events.Watch(*pulse);
    pulse->SetSubject(go->transform());
    pulse->StartTransition();
    float largest = 0.0f;
    int growths = 0;
    bool growing = false;
    for (int frame = 0; frame < 120 && events.completed == 0; ++frame) {
        Frame();
        const float x = go->transform()->localScale().x;
        largest = std::max(largest, x);
        // Counts a growth when the scale rises past 2.9, not for every frame spent above it. The
        // flag from the previous frame must fall back to false before the next growth counts. The
        // threshold is below 3 because a frame need not land exactly on the peak.
        if (x > 2.9f && !growing) ++growths;
        growing = x > 2.9f;
    }
    EXPECT_EQ(growths, 3) << "grow, shrink and pause three times";
    EXPECT_GT(largest, 2.9f);
    EXPECT_EQ(events.completed, 1);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(TransitionTest, AStoppedPulseLeavesItsSubjectAtItsFirstScale) {
    Engine::GameObject* go = Engine::GameObject::Create("Badge");
    auto pulse = Make<PulseTransitionAsset>(0.5f);
    // Two cycles of half a second up and half a second down, without a pause.
    pulse->SetPulse({2, 2, 2}, 2, 0.0f);
    EventCounts events;
    events.Watch(*pulse);
    pulse->SetSubject(go->transform());
    pulse->StartTransition();
    Frames(10);
    // Ten frames fall in the first growth. If the scale had not left 1 by now, the checks after
    // the stop would pass without proving anything.
    ASSERT_GT(go->transform()->localScale().x, 1.0f);
    pulse->StopTransition();
    // Read before another frame runs: the stop itself puts the first scale back.
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
    // A further second shows that no animation is left to move the scale again or report a
    // completion.
    Frames(60);
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(events.stopped, 1);
    EXPECT_EQ(events.completed, 0);
}

TEST_F(TransitionTest, StartingAgainDrivesTheSubjectWithOneAnimation) {
    Engine::RectTransform* rect = Rectangle({0, 0, 0});
    auto move = Make<MoveTransitionAsset>(0.5f);
    move->SetTarget({100, 0, 0}, true);
    EventCounts events;
    events.Watch(*move);
    move->SetSubject(rect);
    move->StartTransition();
    // Half of the 30 frames, so the first animation is still running when the second one starts.
    Frames(15);
    move->SetSubject(rect);
    move->StartTransition();  // from where it is now, 100 further
    // No frame has passed since the restart, so this is the second move's starting point.
    // Restarted at 50, for example, it has to end at 150. A first animation still running would
    // pull towards 100 and add a second completion.
    const float restart = rect->anchoredPosition3D().x;
    Frames(60);
    EXPECT_FLOAT_EQ(rect->anchoredPosition3D().x, restart + 100.0f);
    EXPECT_EQ(events.completed, 1) << "the first animation was killed, not completed";
}

TEST_F(TransitionTest, CompletingEarlyReportsTheCompletionOnce) {
    Engine::GameObject* go = Engine::GameObject::Create("Panel");
    auto scale = Make<ScaleTransitionAsset>(1.0f);
    scale->SetTarget({4, 4, 4});
    auto move = Make<MoveTransitionAsset>(1.0f);
    move->SetTarget({0, 50, 0}, false);
    EventCounts scaleEvents, moveEvents;
    scaleEvents.Watch(*scale);
    moveEvents.Watch(*move);
    // Both transitions drive the same plain transform, one its scale and the other its local
    // position, so they do not disturb each other.
    scale->SetSubject(go->transform());
    move->SetSubject(go->transform());
    scale->StartTransition();
    move->StartTransition();
    Frames(5);
    scale->CompleteTransition();
    move->CompleteTransition();
    // The 90 frames outlast the full second of both transitions, so an animation that went on
    // after the early completion would show up as a second report.
    Frames(90);
    EXPECT_EQ(scaleEvents.completed, 1);
    EXPECT_EQ(go->transform()->localScale(), Vector3(4, 4, 4)) << "a completed scale reaches its target";
    EXPECT_EQ(moveEvents.completed, 1);
    EXPECT_LT(go->transform()->localPosition().y, 50.0f) << "an early-completed move lets its subject go first";
}

TEST_F(TransitionTest, ACopyAnimatesItsOwnSubject) {
    const auto original = Engine::Content::LoadAsset<TransitionAsset>("UI/Transitions/SlideInFromBelow");
    ASSERT_NE(original, nullptr);
    auto copy = Engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    // The copy is made through the base type but must still be a move.
    EXPECT_NE(dynamic_cast<MoveTransitionAsset*>(copy.get()), nullptr);
    EXPECT_FLOAT_EQ(copy->Duration(), original->Duration());
    // Starts 120 below the position the slide ends at. The 60 frames further down have to cover
    // the duration stored in the asset.
    Engine::RectTransform* rect = Rectangle({0, -120, 0});
    copy->SetSubject(rect);
    copy->StartTransition();
    Frames(60);
    EXPECT_EQ(rect->anchoredPosition3D(), Vector3(0, 0, 0));
    // The loaded original stays without a subject, so several copies of it can each drive their
    // own.
    EXPECT_EQ(original->Subject(), nullptr);
}

}  // namespace
