// The scroll behaviour: drag steps within the angle, the limits at the list's
// ends, recycling, scroll-to with its direction rule, looping, snapping, the
// global pause and the notifications it sends through the controller.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/pausing/PauseManager.h"
#include "tests/framework/flow_ui/scrolling/ScrollListFixture.h"

namespace {

using namespace ScrollTesting;
using Ints = std::vector<int>;

// Tests of the basic behaviour, driven by finger positions or by direct ScrollTo calls.
// Consecutive is the shared check that recycling has neither skipped nor repeated an entry.
class ScrollBehaviourTest : public ScrollListTest {
protected:
    /// The shown entries, from the begin side, are consecutive (wrapping on a looping list).
    ::testing::AssertionResult Consecutive() const {
        const Ints shown = ShownInOrder();
        // Each entry is compared with the one before it, so a window of one entry or none passes.
        for (std::size_t i = 1; i < shown.size(); ++i) {
            // On a looping list of 10, entry 9 must be followed by (9 + 1) % 10 = 0; without
            // looping, the same sum gives 10, which no container can show.
            const int expected = list->IsLoopable ? (shown[i - 1] + 1) % list->EntryCount() : shown[i - 1] + 1;
            if (shown[i] != expected) {
                std::string text;
                for (int d : shown) text += std::to_string(d) + " ";
                return ::testing::AssertionFailure() << "the window shows " << text;
            }
        }
        return ::testing::AssertionSuccess();
    }
};

// A step is judged by its own direction. A refused step is dropped for good, but it still moves
// the point from which the next one is measured.
TEST_F(ScrollBehaviourTest, AStepOutsideTheDragAngleDoesNotMoveAndTheNextStartsFromTheFinger) {
    MakeList({.entries = 20, .containers = 6});
    const float before = ContainerAt(0);
    StartDrag();
    const float angle = 40.0f * 3.14159265f / 180.0f;
    // 100 units long at 40 degrees: about -76.6 along the axis and 64.3 across it.
    const Engine::Vector3 steep{-100.0f * std::cos(angle), 100.0f * std::sin(angle), -1};
    DragTo(steep);
    EXPECT_FLOAT_EQ(ContainerAt(0), before) << "40 degrees from the axis";
    EXPECT_FALSE(Behaviour().IsWinthinDragAngle());
    // This step runs purely along the axis. The list moves by its 30 units, not by the 106.6 that
    // both steps make together.
    DragTo(steep + Engine::Vector3{-30, 0, 0});
    EXPECT_FLOAT_EQ(ContainerAt(0), before - 30.0f) << "measured from the last finger point, no catching up";
    EXPECT_TRUE(Behaviour().IsWinthinDragAngle());
    EXPECT_TRUE(list->IsItemControllerMoved());
}

// On the vertical list the begin side is the top, so the padding is subtracted and a finger moving
// down pulls the first entry away from it.
TEST_F(ScrollBehaviourTest, TheFirstEntryStopsOnePaddingInsideAndMovingBackMovesAtOnce) {
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        MakeList({.entries = 20, .containers = 6, .vertical = vertical});
        const float padding = list->PaddingPerItem;
        const float inside = vertical ? begin->position().y - padding : begin->position().x + padding;
        StartDrag();
        const Engine::Vector3 away = vertical ? Engine::Vector3{0, -200, -1} : Engine::Vector3{200, 0, -1};
        // 200 units is far more than the limit lets through, so most of the drag is lost.
        DragTo(away);
        EXPECT_FLOAT_EQ(LeadingEdge(0), inside);
        const Engine::Vector3 back = vertical ? Engine::Vector3{0, 30, 0} : Engine::Vector3{-30, 0, 0};
        DragTo(away + back);
        // The full 30 units show at once: the finger need not first make up the distance it went
        // past the limit.
        EXPECT_FLOAT_EQ(LeadingEdge(0), vertical ? inside + 30.0f : inside - 30.0f);
    }
}

// The hundred steps add up to 4000 units, more than the list can scroll, so the later ones press
// against the end limit and must not disturb the order.
TEST_F(ScrollBehaviourTest, RecyclingKeepsTheWindowConsecutiveUpToTheLastEntry) {
    MakeList({.entries = 20, .containers = 6});
    StartDrag();
    for (int step = 1; step <= 100; ++step) {
        // DragTo takes the finger's position, not a distance, hence the growing product.
        DragTo({-40.0f * static_cast<float>(step), 0, -1});
        ASSERT_TRUE(Consecutive()) << "step " << step;
    }
    // The six containers hold the last six of the 20 entries.
    EXPECT_EQ(ShownInOrder(), (Ints{14, 15, 16, 17, 18, 19}));
    const int last = list->GetBottomIndex();
    EXPECT_FLOAT_EQ(TrailingEdge(last), end->position().x - list->PaddingPerItem);
    // And back again, in one long step that recycles several containers at once.
    DragTo({-4000 + 600, 0, -1});
    EXPECT_TRUE(Consecutive());
    // The front goes from 14 to 11, so three containers changed sides within the one step.
    EXPECT_EQ(ShownInOrder().front(), 11) << "the containers past the end come round to the front";
}

// 60 steps of 45 units go 2700 one way, passing the join between entry 9 and entry 0; the way back
// starts from that same finger position, so there is no jump between the two loops.
TEST_F(ScrollBehaviourTest, ALoopingListWrapsRoundBothWays) {
    MakeList({.entries = 10, .containers = 6, .loop = true});
    StartDrag();
    for (int step = 1; step <= 60; ++step) {
        DragTo({-45.0f * static_cast<float>(step), 0, -1});
        ASSERT_TRUE(Consecutive()) << "step " << step;
    }
    for (int step = 1; step <= 60; ++step) {
        DragTo({-2700.0f + 45.0f * static_cast<float>(step), 0, -1});
        ASSERT_TRUE(Consecutive()) << "back, step " << step;
    }
}

// With six entries, a looping list turns -1 into 5 and 6 into 0, while a plain one holds -3 at 0
// and 8 at 5.
TEST_F(ScrollBehaviourTest, ScrollToWrapsOrClampsItsIndex) {
    struct Case {
        bool loop;
        int index, expected;
    };
    for (const Case& c : {Case{false, -3, 0}, Case{false, 8, 5}, Case{true, -1, 5}, Case{true, 6, 0}}) {
        MakeList({.entries = 6, .containers = 4, .loop = c.loop, .window = 300});
        // Checked first, so a layout in which everything fits shows up here and not as a puzzling
        // index.
        ASSERT_TRUE(list->IsScrollable());
        Behaviour().ScrollTo(500.0f, c.index, false, false);
        EXPECT_EQ(Behaviour().ScrollToIndex(), c.expected) << (c.loop ? "looping " : "") << c.index;
    }
}

// On 10 entries, 8 to 1 is 3 forwards and 7 back, so it goes forwards. A tie of 5 each way goes
// forwards from 2 to 7 but keeps the earlier direction from 7 to 2. On 9 entries, 7 to 2 is 4
// forwards against 5 back, so there is no tie.
TEST_F(ScrollBehaviourTest, TheClosestWayRoundALoopFollowsTheFloorAndCeilRule) {
    struct Case {
        int entries, from, to;
        float expected;  // the modifier of a horizontal list: -1 towards later entries, 0 keeps it
    };
    for (const Case& c :
         {Case{10, 8, 1, -1}, Case{10, 2, 7, -1}, Case{10, 7, 2, 0}, Case{9, 7, 2, -1}, Case{10, 3, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.entries) + ": " + std::to_string(c.from) + " to " + std::to_string(c.to));
        MakeList({.entries = c.entries, .containers = 6, .loop = true, .firstItemAtBegin = false});
        list->InitContainers(c.from, false);
        ASSERT_EQ(list->ReferenceOf(list->SelectedIndex), c.from);
        // Both earlier directions are tried, since that alone separates a rule that keeps the
        // direction from one that happens to set the same value.
        for (float previous : {1.0f, -1.0f}) {
            Behaviour().ScrollDirectionModifier = previous;
            Behaviour().ScrollTo(500.0f, c.to, true, false);
            EXPECT_EQ(Behaviour().ScrollDirectionModifier, c.expected == 0 ? previous : c.expected);
        }
    }
}

// Follows one scroll through its notifications: one start, one snap and one finish, with the
// target on the centre point.
TEST_F(ScrollBehaviourTest, AScrollToRunsOverFramesAndEndsOnTheTarget) {
    MakeList({.entries = 20, .containers = 6}, [](ScrollItemController& c) { c.SnapItems = true; });
    log = {};
    Behaviour().ScrollTo(1136.0f, 8, false, false);
    EXPECT_EQ(log.Count(ScrollItemNotifyState::ScrollStarted), 1);
    // The frame limit ends the wait if the scroll never does; the next check then reports it.
    for (int frame = 0; frame < 300 && list->IsScrolling(); ++frame) Frame();
    EXPECT_FALSE(list->IsScrolling());
    EXPECT_EQ(list->ReferenceOf(list->SelectedIndex), 8);
    EXPECT_NEAR(ContainerAt(list->SelectedIndex), list->CenterPoint()->position().x, 1e-3f) << "snapped";
    EXPECT_EQ(log.Count(ScrollItemNotifyState::ItemSnapped), 1);
    EXPECT_EQ(log.Count(ScrollItemNotifyState::ScrollFinished), 1);
    EXPECT_TRUE(Consecutive());
}

// Entry 5 is placed on the centre beforehand, so the scroll has no distance to cover and must not
// announce a start.
TEST_F(ScrollBehaviourTest, AScrollToTheEntryOnTheCentreStopsAtOnceWithoutStarting) {
    MakeList({.entries = 20, .containers = 6, .firstItemAtBegin = false});
    list->InitContainers(5, false);
    log = {};
    Behaviour().ScrollTo(1136.0f, 5, false, false);
    EXPECT_FALSE(list->IsScrolling());
    EXPECT_EQ(log.Count(ScrollItemNotifyState::ScrollStarted), 0);
}

TEST_F(ScrollBehaviourTest, AReleasedDragSnapsAtOnceWithSnapSpeedZero) {
    MakeList({.entries = 20, .containers = 6}, [](ScrollItemController& c) { c.SnapItems = true; });
    StartDrag();
    DragTo({-170, 0, -1});
    // Cleared between the drag and the release, so the counts below belong to the release.
    log = {};
    surface->TouchState = Tamsel::UI::Scrollers::ScrollTouchStates::TouchEnd;
    list->OnTouchEnd(surface);
    // No frame has run since the release, so the snap must have finished inside OnTouchEnd.
    EXPECT_FLOAT_EQ(ContainerAt(list->SelectedIndex), list->CenterPoint()->position().x);
    EXPECT_EQ(log.Count(ScrollItemNotifyState::ItemSnapped), 1);
    EXPECT_EQ(log.Count(ScrollItemNotifyState::ScrollFinished), 1);
    EXPECT_EQ(log.Surface, 1) << "the touch end reaches the listeners";
}

// A looping scroll is used because it does not stop at a list end, so a standstill can only come
// from the pause.
TEST_F(ScrollBehaviourTest, TimedMotionHaltsDuringTheGlobalPauseWhenAsked) {
    MakeList({.entries = 10, .containers = 6, .loop = true});
    Behaviour().IsHandlingPauseManager = true;
    Behaviour().ScrollLoop(300.0f, true);
    auto& pause = Tamsel::Pausing::PauseManager::Instance();
    pause.Pause();
    const float before = ContainerAt(0);
    Frames(10);
    EXPECT_FLOAT_EQ(ContainerAt(0), before);
    // A failed expectation does not end the test, so this line is still reached and the shared
    // manager is not left paused.
    pause.Resume();
    Frame(0.1f);
    // 300 units a second for 0.1 seconds is 30. The ten paused frames are not made up for.
    EXPECT_NEAR(ContainerAt(0), before - 30.0f, 1e-3f) << "upwards moves a horizontal list towards -x";
    log = {};
    // Stopping by hand ends the scroll like a natural stop, with one finish notification.
    Behaviour().StopScroll();
    EXPECT_FALSE(list->IsScrolling());
    EXPECT_EQ(log.Count(ScrollItemNotifyState::ScrollFinished), 1);
}

}  // namespace
