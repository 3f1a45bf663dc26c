// The package's neighbour search and the groups that write it as explicit
// navigation.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/meta/ui/layout/CanvasElementEvents.h"
#include "framework/meta/ui/navigation/InitializeFirstSelected.h"
#include "framework/meta/ui/navigation/NavigationExtensions.h"
#include "framework/meta/ui/navigation/NavigationGroup.h"
#include "framework/meta/ui/navigation/NavigationLayout.h"
#include "framework/meta/ui/navigation/SelectableExtensions.h"
#include "tests/framework/meta/ui/ControlTestSupport.h"

namespace {

using Tamsel::UI::SelectableExtensions;

/// Counts its re-linkings.
class CountingNavigationLayout : public Tamsel::UI::NavigationLayout {
public:
    // Replaces the real linking with a counter, so the test sees how often the base class asks for
    // new links without needing any selectables.
    void UpdateNavigationLinks() override { ++Updates; }
    int Updates = 0;
};

class NavigationTest : public TUITesting::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        Engine::GameObject* object = AddImageObject("Group", {10.0f, 10.0f});
        // The group's own image should not take pointer hits meant for the buttons.
        object->GetComponent<Engine::Image>()->raycastTarget = false;
        group = object->AddComponent<Tamsel::UI::NavigationGroup>();
    }
    /// A 100 x 50 button in the group, centred `at`.
    Engine::Button* Add(const std::string& name, Engine::Vector2 at) {
        // Parented to the group because the group gathers its selectables from its children; the
        // order of the Add calls is therefore also the order that decides ties.
        return AddImageObject(name, {100.0f, 50.0f}, at, group->transform())->AddComponent<Engine::Button>();
    }

    Tamsel::UI::NavigationGroup* group = nullptr;
};

TEST_F(NavigationTest, SignedAnglesArePositiveClockwise) {
    // Turning from up to right is +90, the reverse of the usual mathematical sense, where
    // counterclockwise is positive.
    EXPECT_FLOAT_EQ(SelectableExtensions::GetSignedAngle({0, 1}, {1, 0}), 90.0f);
    EXPECT_FLOAT_EQ(SelectableExtensions::GetSignedAngle({0, 1}, {-1, 0}), -90.0f);
    EXPECT_NEAR(SelectableExtensions::GetSignedAngle({0, 1}, {1, 1}), 45.0f, 1e-3f);
    // A zero vector has no direction; the angle is 0 instead of the NaN that dividing by its
    // length would give.
    EXPECT_EQ(SelectableExtensions::GetSignedAngle({0, 0}, {1, 0}), 0.0f);
}

TEST_F(NavigationTest, TwoButtonsSideBySideAreEachOthersLeftAndRight) {
    Engine::Button* left = Add("Left", {-100.0f, 0.0f});
    Engine::Button* right = Add("Right", {100.0f, 0.0f});
    group->UpdateNavigationLinks();
    // Directions without a neighbour are written as null, and in explicit mode that means the
    // selection stays where it is instead of a search being made.
    const Engine::Navigation& l = left->navigation();
    EXPECT_EQ(l.mode, Engine::Navigation::Mode::Explicit);
    EXPECT_FALSE(l.wrapAround);
    EXPECT_EQ(l.selectOnRight.get(), right);
    EXPECT_EQ(l.selectOnLeft.get(), nullptr);
    EXPECT_EQ(l.selectOnUp.get(), nullptr);
    EXPECT_EQ(l.selectOnDown.get(), nullptr);
    EXPECT_EQ(right->navigation().selectOnLeft.get(), left);
}

TEST_F(NavigationTest, TheArrowKeysFollowTheWrittenLinks) {
    Engine::Button* left = Add("Left", {-100.0f, 0.0f});
    Engine::Button* right = Add("Right", {100.0f, 0.0f});
    group->UpdateNavigationLinks();
    eventSystem->SetSelectedGameObject(left->gameObject());
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    source->setDesktop(false);
    // One frame with the key down and one with it up, so the press moves the selection a single
    // step.
    for (const bool held : {true, false}) {
        Engine::InputFrame frame;
        if (held) frame.keys = {Engine::KeyCode::RightArrow};
        source->AddFrame(frame);
    }
    // The scripted source must be in place before the frames run, as they read their keys from it.
    Engine::Input::SetSource(source);
    Frames(2);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), right->gameObject());
}

TEST_F(NavigationTest, TheCornerConesNearestDistanceAndTies) {
    // The button is 100 by 50, so its top-left corner lies at (-50, -175). From there the centre
    // of FarLeft is 350 to the left and 175 up, about 63 degrees away from straight up.
    Engine::Button* from = Add("From", {0.0f, -200.0f});
    // Far to the upper left: above, but 50 degrees and more outside the top-left corner's cone.
    Add("FarLeft", {-400.0f, 0.0f});
    // Selectables() returns what was gathered by the last call of this, so it has to be repeated
    // after each button added below.
    group->UpdateChildSelectables();
    EXPECT_EQ(SelectableExtensions::FindSelectableOnUp(*from, group->Selectables()), nullptr);
    // Two at the same distance above: the first in the group wins; a nearer one beats both.
    Engine::Button* first = Add("First", {-30.0f, 0.0f});
    // Mirrors First about the vertical line through From, so both are equally far away and only
    // their order can decide.
    Add("Second", {30.0f, 0.0f});
    group->UpdateChildSelectables();
    EXPECT_EQ(SelectableExtensions::FindSelectableOnUp(*from, group->Selectables()), first);
    // 100 units away against about 202 for the other two, so distance outweighs the order in the
    // group.
    Engine::Button* near = Add("Near", {0.0f, -100.0f});
    group->UpdateChildSelectables();
    EXPECT_EQ(SelectableExtensions::FindSelectableOnUp(*from, group->Selectables()), near);
    // The value 7 names no direction, and the search answers with null rather than falling back to
    // one.
    EXPECT_EQ(SelectableExtensions::FindNearestSelectable(*from, group->Selectables(),
                                                          static_cast<Tamsel::UI::SelectableDirection>(7)),
              nullptr);
}

TEST_F(NavigationTest, ModeNoneAndInactiveMembers) {
    Engine::Button* from = Add("From", {0.0f, -200.0f});
    Engine::Button* none = Add("None", {0.0f, -100.0f});
    Engine::Navigation off;
    // Mode None takes a button out of navigation in both directions: it is not offered as a
    // neighbour, and the group does not overwrite its settings.
    off.mode = Engine::Navigation::Mode::None;
    none->setNavigation(off);
    Engine::Button* hidden = Add("Hidden", {0.0f, 0.0f});
    hidden->gameObject()->SetActive(false);
    // The four buttons stand in one column, so going up from From the search has to pass over two
    // nearer ones, at -100 and 0, to reach this one at 100.
    Engine::Button* top = Add("Top", {0.0f, 100.0f});
    group->UpdateNavigationLinks();
    EXPECT_EQ(from->navigation().selectOnUp.get(), top) << "neither the mode-none one nor the inactive one";
    EXPECT_EQ(none->navigation().mode, Engine::Navigation::Mode::None) << "keeps its own navigation";
    EXPECT_EQ(hidden->navigation().mode, Engine::Navigation::Mode::Explicit) << "an inactive member is still linked";
    EXPECT_EQ(hidden->navigation().selectOnUp.get(), top);
}

TEST_F(NavigationTest, ALayoutRelinksAfterEachLayoutPassAndRebuildUntilDestroyed) {
    Engine::GameObject* object = AddImageObject("Screen", {10.0f, 10.0f});
    auto* events = object->AddComponent<Tamsel::UI::CanvasElementEvents>();
    auto* layout = object->AddComponent<CountingNavigationLayout>();
    // Links once straight away and subscribes to both events, so one call of each below brings the
    // count from 1 to 3.
    layout->Initialize(events);
    EXPECT_EQ(layout->Updates, 1);
    events->LayoutCompleted.Invoke();
    events->Rebuilt.Invoke();
    EXPECT_EQ(layout->Updates, 3);
    // Destroys only the layout; the events component on the same object lives on. The handlers
    // must be gone from it, or the next layout pass would call into a destroyed component.
    Engine::Object::DestroyImmediate(layout);
    EXPECT_TRUE(events->LayoutCompleted.Empty());
    EXPECT_TRUE(events->Rebuilt.Empty());
}

TEST_F(NavigationTest, CloneDropsWrapAroundAndInitializeFirstSelectedClearsTheSelection) {
    Engine::Button* button = Add("Button", {0.0f, 0.0f});
    Engine::Navigation navigation;
    navigation.mode = Engine::Navigation::Mode::Vertical;
    navigation.wrapAround = true;
    navigation.selectOnUp = button;
    // The mode and the links are carried over, but wrapAround is false in the copy even though it
    // is set in the source.
    const Engine::Navigation copy = Tamsel::UI::NavigationExtensions::Clone(navigation);
    EXPECT_EQ(copy.mode, Engine::Navigation::Mode::Vertical);
    EXPECT_FALSE(copy.wrapAround);
    EXPECT_EQ(copy.selectOnUp.get(), button);

    eventSystem->setFirstSelectedGameObject(button->gameObject());
    // Both the first and the current selection are filled beforehand, so that finding them null
    // shows that adding the component cleared each of them.
    eventSystem->SetSelectedGameObject(button->gameObject());
    eventSystem->gameObject()->AddComponent<Tamsel::UI::InitializeFirstSelected>();
    EXPECT_EQ(eventSystem->firstSelectedGameObject(), nullptr);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
}

}  // namespace
