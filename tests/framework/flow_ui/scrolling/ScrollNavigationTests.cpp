// Moving a list by code: stepping, scroll-to by index and key, the immediate
// jump, the endless loop, rebuilding, and the containers around a point.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "tests/framework/flow_ui/scrolling/ScrollListFixture.h"

namespace {

using namespace ScrollTesting;

// Drives the list through its navigation calls instead of touches, and checks which requests are
// accepted and where they lead. ListOn puts a chosen entry on the centre point; a test then makes
// a request and reads the target from the current behaviour or the new window from the containers.
// No frames are played, so a scroll is checked as requested, not as finished.
class ScrollNavigationTest : public ScrollListTest {
protected:
    /// A list of `entries` whose window is rebuilt with `selected` on the centre point
    /// (entries of 500 in a window of 600, so that even the end entries can be there).
    void ListOn(int entries, int selected, bool loop) {
        MakeList({.entries = entries, .containers = 3, .loop = loop, .entrySize = 500, .firstItemAtBegin = false});
        list->SnapToItem(selected);
        // SelectedIndex is a container index, so ReferenceOf is needed to get the entry. A failed
        // ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_EQ(list->ReferenceOf(list->SelectedIndex), selected);
    }
};

TEST_F(ScrollNavigationTest, SteppingPastAnEndIsRefusedUnlessTheListLoops) {
    struct Case {
        bool loop;
        bool next;
        bool scrolls;
        int target;
    };
    // Each case starts on entry 7, the last of 8. Next is refused without looping and wraps to 0
    // with it, while previous leads to 6. The target of the refused case is not checked.
    for (const Case& c : {Case{false, true, false, 0}, Case{false, false, true, 6}, Case{true, true, true, 0}}) {
        SCOPED_TRACE(std::string(c.loop ? "looping " : "") + (c.next ? "next" : "previous"));
        ListOn(8, 7, c.loop);
        if (c.next)
            list->ScrollToNext();
        else
            list->ScrollToPrevious();
        EXPECT_EQ(list->IsScrolling(), c.scrolls);
        if (c.scrolls) {
            EXPECT_EQ(Behaviour().ScrollToIndex(), c.target);
        }
    }
}

// Without looping, only indices from 0 to count - 1 are accepted. A looping list also takes the
// ones just outside, so 8 and -1 are valid for 8 entries.
TEST_F(ScrollNavigationTest, AScrollIsAcceptedOnlyWithMoreThanOneContainer) {
    MakeList({.entries = 2, .containers = 2, .window = 150});
    EXPECT_TRUE(list->CanScrollToIndex(1));
    EXPECT_FALSE(list->CanScrollToIndex(2));
    EXPECT_FALSE(list->CanScrollToIndex(-1));
    MakeList({.entries = 2, .containers = 1, .window = 150});
    EXPECT_FALSE(list->CanScrollToIndex(1)) << "a list shown in a single container never scrolls by request";
    MakeList({.entries = 8, .containers = 6, .loop = true});
    EXPECT_TRUE(list->CanScrollToIndex(8));
    EXPECT_TRUE(list->CanScrollToIndex(-1));
}

// Valid indices for 5 entries are 0 to 4. Snapping to 5 is ignored and leaves the window as it
// was; it is not clamped to the last entry.
TEST_F(ScrollNavigationTest, SnapRebuildsOnAnEntryInsideTheListOnly) {
    MakeList({.entries = 5, .containers = 3, .window = 300, .firstItemAtBegin = false});
    const std::vector<int> before = Shown();
    list->SnapToItem(5);
    EXPECT_EQ(Shown(), before);
    list->SnapToItem(4);
    EXPECT_EQ(list->ReferenceOf(list->SelectedIndex), 4);
    list->SnapToItem("e2");
    EXPECT_EQ(list->ReferenceOf(list->SelectedIndex), 2);
}

// The index lookup gives 0 for an unknown key, so these calls must detect the miss themselves, or
// a mistyped key would move the list to its first entry.
TEST_F(ScrollNavigationTest, UnknownKeysWarnAndChangeNothing) {
    ListOn(8, 3, false);
    // Starts after ListOn, so that only warnings from the calls below are counted.
    Engine::ScopedLogCapture capture;
    list->ScrollTo(1136.0f, "missing", true, false);
    EXPECT_FALSE(list->IsScrolling());
    list->SnapToItem("missing");
    EXPECT_EQ(list->ReferenceOf(list->SelectedIndex), 3);
    int scrollWarnings = 0;
    for (const auto& entry : capture.log().Entries()) scrollWarnings += entry.message == "Invalid index to scroll to";
    // One and not two, since SnapToItem reports the miss with its own message.
    EXPECT_EQ(scrollWarnings, 1);
    EXPECT_TRUE(capture.log().Contains(Engine::LogType::Warning,
                                       "SnapToItem: Invalid index to snap to, requested name was: missing"));
    list->ScrollTo(1136.0f, "e5", true, false);
    EXPECT_EQ(Behaviour().ScrollToIndex(), 5);
}

// A speed of 0 stands for the list's own speed, and the sign of any other value is dropped: -300
// is handed on as 300.
TEST_F(ScrollNavigationTest, ALoopRequestTakesTheAbsoluteSpeedOrTheListsOwn) {
    struct Case {
        float asked, handed;
    };
    for (const Case& c : {Case{0.0f, 1136.0f}, Case{-300.0f, 300.0f}, Case{250.0f, 250.0f}}) {
        MakeList({.entries = 8, .containers = 6, .loop = true});
        list->ScrollLoop(c.asked, true);
        EXPECT_TRUE(Behaviour().IsScrollLooping);
        EXPECT_FLOAT_EQ(Behaviour().CurrentVelocity, c.handed) << c.asked;
    }
    MakeList({.entries = 8, .containers = 6});
    list->ScrollLoop(300.0f, true);
    EXPECT_FALSE(list->IsScrolling()) << "a list that does not loop ignores it";
}

// The pool starts at min(6, 3) = 3 and has to grow to min(6, 8) = 6 once five entries are added.
TEST_F(ScrollNavigationTest, ARebuildFollowsTheChangedEntriesFromTheFirst) {
    MakeList({.entries = 3, .containers = 6, .window = 200});
    ASSERT_EQ(list->ItemContainerCount(), 3);
    for (int i = 3; i < 8; ++i) AddEntry(data->gameObject(), i, 100.0f);
    // The data must collect the new entries before the controller is reset, because the reset
    // sizes the pool from them.
    data->Initialization(true);
    list->ResetScrollController();
    // The reset creates containers that do not have the test camera yet.
    AssignCameras();
    EXPECT_EQ(list->ItemContainerCount(), 6);
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(ScrollNavigationTest, ContainersAroundAPointAndTheNearestNotShowingAKey) {
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        MakeList({.entries = 20, .containers = 6, .vertical = vertical});
        const int axis = list->Axis();
        auto point = [&](float along) {
            Engine::Vector3 p;
            p[axis] = along;
            return p;
        };
        const float first = ContainerAt(0);
        // The begin side is at the top of a vertical list, so moving beyond it means a larger y
        // there but a smaller x in a horizontal one.
        const float beyondBegin = vertical ? first + 500.0f : first - 500.0f;
        EXPECT_EQ(list->GetItemContainerBefore(point(beyondBegin), ""), nullptr);
        EXPECT_EQ(list->GetItemContainersAfter(point(beyondBegin)).size(), 6u);
        // Between containers 1 and 2: before are 0 and 1, the nearest before is 1 unless its key is excluded.
        const float between = (ContainerAt(1) + ContainerAt(2)) / 2.0f;
        EXPECT_EQ(list->GetItemContainersBefore(point(between)).size(), 2u);
        EXPECT_EQ(list->GetItemContainerBefore(point(between), ""), list->GetItemContainer(1));
        // Excluding the key of the nearest container makes the search go on to the next one
        // further out, here container 0.
        EXPECT_EQ(list->GetItemContainerBefore(point(between), list->GetItemContainer(1)->ItemID),
                  list->GetItemContainer(0));
        EXPECT_EQ(list->GetItemContainerAfter(point(between), ""), list->GetItemContainer(2));
    }
}

// The replacement takes over the position of the old object in the pool, and the neighbouring slot
// stays untouched.
TEST_F(ScrollNavigationTest, AReplacedContainerObjectTakesItsSlot) {
    MakeList({.entries = 8, .containers = 4});
    Engine::GameObject* old = list->ItemContainers[2].get();
    Engine::GameObject* replacement = Engine::GameObject::Create("Replacement", listRoot->transform());
    list->UpdateItemContainersList(replacement, old);
    EXPECT_EQ(list->ItemContainers[2].get(), replacement);
    EXPECT_NE(list->ItemContainers[1].get(), replacement);
}

}  // namespace
