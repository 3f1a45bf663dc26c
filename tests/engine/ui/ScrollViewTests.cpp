/*
 * Drives a ScrollRect with simulated touches and frames and checks where its content ends up. The
 * fixture builds a fresh view before each test. A test then picks a movement type where it
 * matters, plays finger drags and reads the content's anchored y, the velocity or the normalized
 * position. The two scales run opposite ways: y goes from 0 at the top to 400 at the bottom, while
 * the normalized position goes from 1 to 0. Gliding and the elastic return need further frames
 * after the finger is lifted.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UIEventTestUtil.h"

namespace {

using Engine::ScrollRect;
using Engine::Vector2;
using EngineTesting::DragFrames;

const Vector2 kViewCentre{400.0f, 300.0f};

class ScrollViewTest : public UITesting::UIEventTest {
protected:
    void SetUp() override {
        UIEventTest::SetUp();
        // A 200 x 200 view over a column 600 high, its top at the view's top.
        Engine::Image* view = AddImage(canvas->transform(), "Scroll View", {200.0f, 200.0f});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = UITesting::AddRect(view->transform(), "Content", {200.0f, 600.0f});
        // Anchors and pivot share the top edge, so the anchored y is how far the column has been
        // scrolled up: 0 at the top, 600 - 200 = 400 at the bottom.
        content->anchorMin = content->anchorMax = {0.5f, 1.0f};
        content->pivot = {0.5f, 1.0f};
        content->setAnchoredPosition({0.0f, 0.0f});
        AddImage(content->transform(), "Row", {200.0f, 600.0f});
        scroll->setContent(content);
        Frame();
    }
    float ContentY() const { return content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
};

TEST_F(ScrollViewTest, AClampedViewStopsAtItsEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // Pulled down at the top: it stays.
    Play(DragFrames(kViewCentre, kViewCentre + Vector2(0.0f, -90.0f)));
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    // Pushed up far past the bottom: it stops with its bottom at the view's.
    Play(DragFrames(kViewCentre + Vector2(0.0f, -90.0f), kViewCentre + Vector2(0.0f, 90.0f), 4));
    // Three drags of 180 ask for 540 units, more than the 400 there are, so the stop comes from
    // the clamp and not from a short drag.
    Play(DragFrames(kViewCentre + Vector2(0.0f, -90.0f), kViewCentre + Vector2(0.0f, 90.0f), 4));
    Play(DragFrames(kViewCentre + Vector2(0.0f, -90.0f), kViewCentre + Vector2(0.0f, 90.0f), 4));
    EXPECT_FLOAT_EQ(ContentY(), 400.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);
}

TEST_F(ScrollViewTest, AnElasticViewPulledPastItsEndComesBack) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    // No Ended phase yet: the finger stays down, so the stretched position can be read before the
    // view starts to return.
    Play({{EngineTesting::Finger(0, kViewCentre, Engine::TouchPhase::Began)},
          {EngineTesting::Finger(0, kViewCentre + Vector2(0.0f, -50.0f), Engine::TouchPhase::Moved)},
          {EngineTesting::Finger(0, kViewCentre + Vector2(0.0f, -90.0f), Engine::TouchPhase::Moved)}});
    // Past the top, by less than the finger moved (the pull meets resistance).
    EXPECT_LT(ContentY(), -10.0f);
    EXPECT_GT(ContentY(), -80.0f);
    Play({{EngineTesting::Finger(0, kViewCentre + Vector2(0.0f, -90.0f), Engine::TouchPhase::Ended)}});
    Frames(60);
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
    EXPECT_EQ(scroll->velocity(), Vector2::zero);
}

TEST_F(ScrollViewTest, LetGoItGlidesOnAndSlowsToAStop) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Play(DragFrames(kViewCentre + Vector2(0.0f, -60.0f), kViewCentre + Vector2(0.0f, 60.0f), 3));
    // The drag covers at most 120 of the 400 units, which leaves room to glide. Inertia keeps its
    // default here.
    const float released = ContentY();
    EXPECT_GT(scroll->velocity().y, 0.0f);
    Frames(5);
    EXPECT_GT(ContentY(), released) << "it glides on";
    Frames(300);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_LE(ContentY(), 400.0f);
}

TEST_F(ScrollViewTest, ALinkedScrollbarFollowsThePositionAndMovesIt) {
    Engine::Image* track = AddImage(canvas->transform(), "Scrollbar", {20.0f, 200.0f}, {120.0f, 0.0f});
    Engine::RectTransform* area = UITesting::AddRect(track->transform(), "Sliding Area");
    UITesting::Stretch(area);
    Engine::RectTransform* handle = UITesting::AddRect(area->transform(), "Handle", {0.0f, 0.0f});
    handle->gameObject()->AddComponent<Engine::Image>();
    auto* bar = track->gameObject()->AddComponent<Engine::Scrollbar>();
    bar->setDirection(Engine::Scrollbar::Direction::BottomToTop);
    bar->setHandleRect(handle);
    scroll->setVerticalScrollbar(bar);
    std::vector<Vector2> changes;
    scroll->onValueChanged.Add(
        Tamsel::Delegate<void(Vector2)>(&changes, [&changes](Vector2 p) { changes.push_back(p); }));
    Frame();
    EXPECT_NEAR(bar->size(), 1.0f / 3.0f, 1e-5f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    // The content must move at once, since it is read before the next frame: (1 - 0.5) * 400 =
    // 200.
    bar->setValue(0.5f);
    EXPECT_NEAR(ContentY(), 200.0f, 0.01f);
    Frame();
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0.5f, 1e-4f);
    scroll->setVerticalNormalizedPosition(0.0f);
    Frame();
    EXPECT_NEAR(bar->value(), 0.0f, 1e-5f);
    // The handle starts at value * (1 - size) = 0 and covers the visible share of the column, 200
    // / 600.
    EXPECT_NEAR(handle->anchorMin.y, 0.0f, 1e-5f);
    EXPECT_NEAR(handle->anchorMax.y, 1.0f / 3.0f, 1e-5f);
}

}  // namespace
