// The momentum behaviour (release glide, spin, swallowed taps) and the
// one-slide pager (flicks, slow drags past the threshold, centred ends).
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "framework/flow_ui/scrolling/behaviours/MomentumScrollBehaviour.h"
#include "framework/flow_ui/scrolling/behaviours/OneSlideScrollBehaviour.h"
#include "tests/framework/flow_ui/scrolling/ScrollListFixture.h"

namespace {

using namespace ScrollTesting;
using Tamsel::UI::Scrollers::ScrollItemBehaviour;
using Tamsel::UI::Scrollers::ScrollTouchStates;
using Tamsel::UI::Scrollers::Behaviours::MomentumScrollBehaviour;

// The fixed time step in seconds. A speed times this value is the travel in one frame, so 1500
// units a second makes 25 units.
constexpr float kFrame = 1.0f / 60.0f;

// Adds a complete gesture, from press to release, to the list fixture. The glide tests and the
// pager tests share it, and each test builds its own list before the first gesture.
class GestureTest : public ScrollListTest {
protected:
    /// A drag from the surface's point by `travel` over `seconds`, then the release.
    void Gesture(Engine::Vector3 travel, float seconds) {
        // The order sets the speed: the clock advances between the press and the move, so the
        // release sees `travel` covered in `seconds`. With 0 seconds there is travel but no time.
        StartDrag();
        Frame(seconds);
        DragTo(surface->transform()->position() + travel);
        // The surface must already carry the end state when the list is told of the release, since
        // the list is handed the surface itself.
        surface->TouchState = ScrollTouchStates::TouchEnd;
        list->OnTouchEnd(surface);
    }
    // The cast to a reference throws when the list was built with another behaviour, so a wrong
    // set-up fails the test instead of reading a foreign object.
    MomentumScrollBehaviour& Momentum() { return dynamic_cast<MomentumScrollBehaviour&>(Behaviour()); }
    ScrollItemController* MomentumList(ListShape shape) {
        return MakeList(shape, [](ScrollItemController& c) { c.ScrollBehaviourType = ScrollItemBehaviour::Momentum; });
    }
    // SelectedIndex counts containers, and ReferenceOf turns it into the entry that container
    // shows. The two differ once containers have been recycled.
    int Selected() const { return list->ReferenceOf(list->SelectedIndex); }
};

// At a deceleration of 5000 a start of 2000 units a second lasts 0.4 seconds, about 24 frames, and
// covers 400 units.
TEST_F(GestureTest, AFlickGlidesAboutVSquaredOverTwiceTheDeceleration) {
    MomentumList({.entries = 200, .containers = 10, .loop = true});
    // 2000 units a second: 2000 / 60 in one frame, towards -x.
    Gesture({-2000.0f * kFrame, 0, 0}, kFrame);
    ASSERT_TRUE(Momentum().IsScrollingMomentum);
    EXPECT_NEAR(Momentum().StartVelocity, 2000.0f, 1.0f);
    EXPECT_EQ(Momentum().ScrollDirectionModifier, -1.0f);
    // Read after the release, so the 33 units of the drag itself do not count as glide.
    const float released = Behaviour().PreviousPosition.x;
    // Clearing the log here leaves the notifications of the glide alone to be counted.
    log = {};
    int frames = 0;
    // The limit of 600 frames, ten seconds, turns a glide that never stops into a failed check
    // instead of an endless loop.
    for (; frames < 600 && Momentum().IsScrollingMomentum; ++frames) Frame(kFrame);
    EXPECT_FALSE(list->IsScrolling());
    // 2000^2 / (2 * 5000) = 400, plus at most one frame's travel from stepping.
    EXPECT_NEAR(released - Behaviour().PreviousPosition.x, 400.0f, 2000.0f * kFrame);
    EXPECT_EQ(log.Count(ScrollItemNotifyState::ScrollFinished), 1);
}

// Each half takes away one part of the speed: 30 units in no time has no finite speed, and no
// travel in one frame has a speed of zero. Neither may start a glide.
TEST_F(GestureTest, NoGlideFromAReleaseWithoutTravelOrTime) {
    MomentumList({.entries = 50, .containers = 8});
    Gesture({-30, 0, 0}, 0.0f);
    EXPECT_FALSE(Momentum().IsScrollingMomentum) << "zero time";
    Gesture({0, 0, 0}, kFrame);
    EXPECT_FALSE(Momentum().IsScrollingMomentum) << "zero travel";
}

// The start speed is the stopping formula solved for speed: v squared over 2 * 5000 must equal the
// length, so a length of 1000 needs about 3162 units a second. The final tolerance is 0.01, not a
// frame's travel as for the flick, so the last step has to land on the length.
TEST_F(GestureTest, ASpinTravelsExactlyTheListLength) {
    MomentumList({.entries = 12, .containers = 8, .loop = true});
    const float length = list->CalculateScrollerDistance();
    // A length of zero would make the checks on speed and travel hold without any movement.
    ASSERT_GT(length, 0.0f);
    const float start = Behaviour().PreviousPosition.x;
    list->Scroll360Momentum();
    EXPECT_TRUE(Momentum().IsScrolling360);
    EXPECT_FLOAT_EQ(Behaviour().CurrentVelocity, std::sqrt(2.0f * length * 5000.0f));
    for (int frames = 0; frames < 600 && list->IsScrolling(); ++frames) Frame(kFrame);
    EXPECT_FALSE(Momentum().IsScrolling360);
    EXPECT_NEAR(std::fabs(Behaviour().PreviousPosition.x - start), length, 1e-2f);
}

// The three cases in turn: a tap after a move notifies nobody and the glide goes on; a swallowed
// tap stops the glide silently; an ordinary tap stops it and reaches the listeners once.
TEST_F(GestureTest, ATapDuringAGlideIsSwallowedAsConfigured) {
    struct Case {
        bool moved, ignoreTap;
        int notified;
        bool stillGliding;
    };
    for (const Case& c : {Case{true, false, 0, true}, Case{false, true, 0, false}, Case{false, false, 1, false}}) {
        SCOPED_TRACE(std::string(c.moved ? "moved" : "still") + (c.ignoreTap ? ", swallowing" : ""));
        // A new list for each case keeps the glide and the flags of the previous one out.
        MomentumList({.entries = 50, .containers = 8, .loop = true});
        Momentum().IgnoreTapOnScrollingMomentum = c.ignoreTap;
        Momentum().ScrollAtMomemtumVelocity(-1500.0f);
        // Set after the glide has begun, so that starting it cannot change the value under test.
        Momentum().IsScrollControllerMoved = c.moved;
        log = {};
        Behaviour().OnItemContainerTouchEnd(list->GetItemContainer(0));
        EXPECT_EQ(log.Containers, c.notified);
        EXPECT_EQ(Momentum().IsScrollingMomentum, c.stillGliding);
    }
}

// Tests of the pager, which moves by one entry per gesture. They reuse Gesture and Selected and
// build their lists through Pager.
class OneSlideTest : public GestureTest {
protected:
    /// Pages of 500 in a window of 600: even the end entries can rest on the centre point.
    void Pager(int entries, int selected, bool vertical) {
        MakeList(
            {.entries = entries, .containers = 3, .vertical = vertical, .entrySize = 500, .firstItemAtBegin = false},
            [](ScrollItemController& c) { c.ScrollBehaviourType = ScrollItemBehaviour::Oneslide; });
        list->SnapToItem(selected);
        // A fatal assertion leaves just this helper, not the calling test, so after a failure here
        // the caller's later checks run on a wrong start and fail too.
        ASSERT_EQ(Selected(), selected);
    }
};

// The axes run opposite ways: a finger towards +x brings the previous entry, 3 to 2, while a
// finger towards +y brings the next, 0 to 1. At an end without a neighbour on that side no scroll
// starts.
TEST_F(OneSlideTest, AFlickMovesOneEntryTowardsTheNeighbourOnItsSide) {
    struct Case {
        bool vertical;
        int entries, from;
        float towards;  // the finger's direction on the axis
        bool scrolls;
        int to;
    };
    for (const Case& c :
         {Case{false, 10, 3, +1, true, 2}, Case{false, 10, 3, -1, true, 4}, Case{false, 10, 0, +1, false, 0},
          Case{true, 10, 0, +1, true, 1}, Case{true, 10, 9, +1, false, 9}}) {
        SCOPED_TRACE(std::string(c.vertical ? "vertical" : "horizontal") + " from " + std::to_string(c.from));
        Pager(c.entries, c.from, c.vertical);
        Engine::Vector3 travel;
        // This is 25 units, a twentieth of a page of 500, so it is the speed and not the distance
        // that turns the page.
        travel[list->Axis()] = c.towards * 1500.0f * kFrame;
        Gesture(travel, kFrame);
        EXPECT_EQ(list->IsScrolling(), c.scrolls);
        // Without a scroll there is no target to compare; the selection checked after the frames
        // covers those cases.
        if (c.scrolls) {
            EXPECT_EQ(Behaviour().ScrollToIndex(), c.to);
        }
        for (int frames = 0; frames < 300 && list->IsScrolling(); ++frames) Frame(kFrame);
        EXPECT_EQ(Selected(), c.to);
    }
}

// The cases put the threshold between 0.2 and 0.3 of a step. A shorter drag returns to its own
// entry, and so does a long one from entry 0 towards the missing entry before it.
TEST_F(OneSlideTest, ASlowDragMovesOnlyPastTheThresholdAndOnlyToAnEntryThatExists) {
    struct Case {
        int from;
        float fraction;  // of the selected entry's step
        int to;
    };
    for (const Case& c : {Case{3, 0.3f, 2}, Case{3, -0.3f, 4}, Case{3, 0.2f, 3}, Case{0, 0.3f, 0}}) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.fraction));
        Pager(10, c.from, false);
        const float step = list->GetSelectedItemSpace();
        // Half a second keeps this from being a flick: 0.3 of a step of 500 would be 150 units, or
        // 300 a second against the 1500 of the flick test.
        Gesture({c.fraction * step, 0, 0}, 0.5f);
        EXPECT_EQ(Behaviour().ScrollToIndex(), c.to);
        for (int frames = 0; frames < 300 && list->IsScrolling(); ++frames) Frame(kFrame);
        EXPECT_EQ(Selected(), c.to);
    }
}

// The list starts with its first entry at the begin side, so that entry has to travel inwards to
// reach the centre. Both drags go far beyond the limits, and the limits alone decide where the
// entries rest.
TEST_F(OneSlideTest, CentredLimitsStopTheEndEntriesOnTheCentrePoint) {
    MakeList({.entries = 10, .containers = 6, .firstItemAtBegin = true}, [](ScrollItemController& c) {
        c.ScrollBehaviourType = ScrollItemBehaviour::Oneslide;
        c.AreLimitItemsCentered = true;
    });
    const float centre = list->CenterPoint()->position().x;
    StartDrag();
    DragTo({400, 0, -1});
    // The entry is first mapped to the container that shows it now. Entry 9 can only be in a
    // reused container, as there are six for ten entries.
    EXPECT_NEAR(ContainerAt(list->GetItemContainerIndex(0)), centre, 1e-3f) << "the first entry";
    DragTo({-3000, 0, -1});
    EXPECT_NEAR(ContainerAt(list->GetItemContainerIndex(9)), centre, 1e-3f) << "the last entry";
}

}  // namespace
