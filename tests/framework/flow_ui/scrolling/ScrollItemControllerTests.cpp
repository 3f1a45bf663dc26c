// The list controller and its container pool: the pool's size and its
// containers, binding and sizing, layout between the clipping points, the
// start placement, the selection and the behaviour it creates.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioManager.h"
#include "framework/flow_ui/scrolling/behaviours/MomentumScrollBehaviour.h"
#include "framework/flow_ui/scrolling/behaviours/OneSlideScrollBehaviour.h"
#include "tests/framework/flow_ui/scrolling/ScrollListFixture.h"

namespace {

using namespace ScrollTesting;
using Tamsel::UI::Scrollers::ScrollDataItemAlignment;
using Tamsel::UI::Scrollers::ScrollItemBehaviour;
using Ints = std::vector<int>;

// Checks what the list controller has built once it wakes, is rebuilt through InitContainers or is
// handed other data. MakeList activates the controller last, so the configure callback runs before
// waking, and the log is already registered when the first notifications go out. A container index
// and a data index are different things: Shown and ReferenceOf map the first to the second, while
// the edge helpers give world coordinates. With the default shape the clipping points lie at -300
// and 300, and entries of 100 with a padding of 50 put the container centres 150 apart, starting
// at -200.
class ScrollItemControllerTest : public ScrollListTest {};

// The pool size is the smaller of NbItemContainer and the entry count: min(10, 3) = 3 at first,
// then min(10, 8) = 8 and min(10, 20) = 10. The requested 10 has to survive the short list, or the
// pool could not grow again when longer data arrives.
TEST_F(ScrollItemControllerTest, ThePoolNeverHoldsMoreContainersThanEntries) {
    MakeList({.entries = 3, .containers = 10});
    EXPECT_EQ(list->ItemContainerCount(), 3);
    Engine::Transform* parent = list->ItemContainersParent();
    EXPECT_EQ(parent->gameObject()->name(), "ItemContainer");
    EXPECT_EQ(parent->parent(), list->transform());
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* go = list->ItemContainers[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(go->name(), "ItemContainer" + std::to_string(i));
        EXPECT_EQ(go->transform()->parent(), parent);
        EXPECT_EQ(go->layer(), Engine::LayerMask::NameToLayer("GUI"));
        EXPECT_NE(go->GetComponent<Engine::BoxCollider>(), nullptr);
    }

    // A list of 8 and then of 20: the pool grows back to 8, then to its 10.
    for (auto [count, expected] : {std::pair{8, 8}, std::pair{20, 10}}) {
        Engine::GameObject* other = Engine::GameObject::Create("Other" + std::to_string(count));
        for (int i = 0; i < count; ++i) AddEntry(other, i, 100);
        // ScrollData is added after its entries, in the same order as MakeList. Entries added
        // later need an explicit Initialization(true) before the list sees them.
        list->SetScrollData(other->AddComponent<ScrollData>());
        EXPECT_EQ(list->ItemContainerCount(), expected) << count << " entries";
        // Only a lower bound: the index table needs a slot for each container, but it may keep
        // more slots than the pool uses.
        EXPECT_GE(list->ScrollItemReferenceIndex.size(), static_cast<std::size_t>(expected));
    }
}

// The count passed in wins only if the size the list works out for itself, min(entries,
// NbItemContainer), equals the current pool of 6. For 12 entries and 6 wanted that is 6, so the
// passed 4 is taken and also stored in NbItemContainer. For 3 entries it is 3, and for 10 wanted
// it is 10; both differ from 6, so the 4 is ignored and NbItemContainer keeps its value.
TEST_F(ScrollItemControllerTest, AnExplicitContainerCountIsUsedOnlyWhenTheListNeedsNoOther) {
    struct Case {
        int entries, nb, count, containers, nbAfter;
    };
    // Each starts from a pool of 6 over a list of 12; the list then has `entries` entries.
    for (const Case& c : {Case{12, 6, 4, 4, 4}, Case{3, 6, 4, 3, 6}, Case{12, 10, 4, 10, 10}}) {
        SCOPED_TRACE(std::to_string(c.entries) + " entries, NbItemContainer " + std::to_string(c.nb));
        MakeList({.entries = 12, .containers = 6});
        list->NbItemContainer = c.nb;
        // Shortens the component list directly, without a rebuild, so that the pool still has its
        // 6 containers when AdjustNbItemContainer compares sizes.
        data->ComponentList.resize(static_cast<std::size_t>(c.entries));
        list->AdjustNbItemContainer(c.count);
        EXPECT_EQ(list->ItemContainerCount(), c.containers);
        EXPECT_EQ(list->NbItemContainer, c.nbAfter);
    }
}

// Covers the three sources of a container's size: the displayed object's box times its scale, the
// entry's own collider if it has one, and zero for an entry kept out of the tray.
TEST_F(ScrollItemControllerTest, ContainersTakeTheirEntrysSizeAndAHiddenEntryTakesNone) {
    Engine::GameObject* root = Engine::GameObject::Create("Sized");
    ScrollDataItem* byBox = AddEntry(root, 0, 100);
    // The scale has to count: a box of 100 x 100 at scale (2, 1, 1) must give a container of 200 x
    // 100.
    byBox->ToBeDisplayed->transform()->setLocalScale({2, 1, 1});
    ScrollDataItem* byCollider = AddEntry(root, 1, 100);
    auto* own = byCollider->gameObject()->AddComponent<Engine::BoxCollider>();
    own->setSize({30, 40, 1});
    // The displayed object still has its 100 x 100 box, so a container of 30 x 40 proves that
    // ItemCollider takes precedence.
    byCollider->ItemCollider = own;
    ScrollDataItem* hidden = AddEntry(root, 2, 100);
    hidden->ShowInTray = false;
    // Starts with no entries, so the containers checked below are sized by SetScrollData and not
    // by the first build.
    MakeList({.entries = 0, .containers = 3});
    list->SetScrollData(root->AddComponent<ScrollData>());

    struct Case {
        int container;
        Engine::Vector3 size;
    };
    // The hidden entry still occupies container 2 but has no width or height, so it takes no room
    // along the axis; its depth stays 1.
    for (const Case& c : {Case{0, {200, 100, 1}}, Case{1, {30, 40, 1}}, Case{2, {0, 0, 1}}}) {
        const auto* box =
            list->ItemContainers[static_cast<std::size_t>(c.container)]->GetComponent<Engine::BoxCollider>();
        EXPECT_EQ(box->size(), c.size) << "container " << c.container;
    }
    EXPECT_FALSE(hidden->ToBeDisplayed->activeSelf()) << "an entry kept out of the tray stays hidden";
    EXPECT_TRUE(byBox->ToBeDisplayed->activeSelf());
    // The displayed object is moved under its container, so it travels with the container when the
    // list scrolls.
    EXPECT_EQ(byBox->ToBeDisplayed->transform()->parent(), list->ItemContainers[0]->transform());
}

TEST_F(ScrollItemControllerTest, TheWindowIsPulledBackNearTheEndAndMovedTowardsTheBegin) {
    MakeList({.entries = 20, .containers = 6});
    const float padding = list->PaddingPerItem;
    ASSERT_EQ(padding, 50.0f);
    ASSERT_TRUE(list->IsScrollable());

    // Six containers starting at 12 end at 17, which is still inside the 20 entries, so the
    // requested start is kept.
    list->InitContainers(12, false);
    EXPECT_EQ(Shown(), (Ints{12, 13, 14, 15, 16, 17}));
    EXPECT_FLOAT_EQ(LeadingEdge(0), begin->position().x + padding) << "a start far from the end is not moved";

    // Starting at 17 would run past entry 19, so the window starts at 20 - 6 = 14 and the
    // requested entry lands in container 17 - 14 = 3.
    list->InitContainers(17, false);
    EXPECT_EQ(Shown(), (Ints{14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(list->GetItemContainerIndex(17), 3);
    // Container 5 ends at 300 - 50 = 250, so its centre is at 200. Container 0 is five steps of
    // 150 before that, at -550, with its leading edge at -600, well outside the begin point at
    // -300.
    EXPECT_LT(LeadingEdge(0), begin->position().x) << "moved towards the begin side";
    EXPECT_FLOAT_EQ(TrailingEdge(5), end->position().x - padding) << "the move stops at the list's end";
}

// A looping list has no end to be pulled back from: container i shows entry (3 + i) % 5, so the
// indices wrap to 0 after 4.
TEST_F(ScrollItemControllerTest, ALoopingListWrapsItsWindow) {
    MakeList({.entries = 5, .containers = 5, .loop = true});
    list->InitContainers(3, false);
    EXPECT_EQ(Shown(), (Ints{3, 4, 0, 1, 2}));
}

// When the entries fit the window, the free space is split into equal gaps, one more than there
// are entries, so the space before the first and after the last matches the space between them.
// The centres come to -175, 0 and 175.
TEST_F(ScrollItemControllerTest, AShortListIsNotScrollableAndSpreadsEvenly) {
    MakeList({.entries = 3, .containers = 10, .entrySize = 100, .window = 600});
    EXPECT_FALSE(list->IsScrollable());
    EXPECT_FLOAT_EQ(list->PaddingPerItem, 75.0f) << "(600 - 300) / 4";
    EXPECT_FLOAT_EQ(LeadingEdge(0) - begin->position().x, 75.0f);
    EXPECT_FLOAT_EQ(LeadingEdge(1) - TrailingEdge(0), 75.0f);
    EXPECT_FLOAT_EQ(end->position().x - TrailingEdge(2), 75.0f);
}

// With no visible entry there is no size or count to derive spacing from, so the padding falls
// back to the fixed value even though fixed spacing is switched off. The scroller distance must
// stay finite, because a NaN or infinity would spread into later position arithmetic.
TEST_F(ScrollItemControllerTest, AListWithNoEntryInTheTrayHasTheFixedPaddingAndDoesNotScroll) {
    MakeList({.entries = 4, .containers = 4}, [](ScrollItemController& c) {
        c.UseFixedSpacing = false;
        c.EvenlySpaceNonScrollable = false;
    });
    // The entries are hidden after the list was built, so the rebuild on the next line is what
    // makes the change count.
    for (ScrollDataItem* entry : entries) entry->ShowInTray = false;
    list->InitContainers(0, false);
    EXPECT_EQ(list->GetVisibleCount(), 0);
    EXPECT_EQ(list->PaddingPerItem, list->FixedPadding());
    EXPECT_FALSE(list->IsScrollable());
    EXPECT_TRUE(std::isfinite(list->CalculateScrollerDistance()));
}

// The list is horizontal, so alignment acts on y. The padding separates the aligned edge from the
// axis: for LeftOrBottom the centre at 55 puts the bottom edge at 5, and for RightOrTop the centre
// at -55 puts the top edge at -5. Center ignores the padding.
TEST_F(ScrollItemControllerTest, AlignmentPlacesTheContainerAcrossTheAxis) {
    struct Case {
        ScrollDataItemAlignment alignment;
        float expected;  // local y of the collider centre
    };
    MakeList({.entries = 3, .containers = 3});
    for (const Case& c :
         {Case{ScrollDataItemAlignment::LeftOrBottom, 55.0f}, Case{ScrollDataItemAlignment::RightOrTop, -55.0f},
          Case{ScrollDataItemAlignment::Center, 0}}) {
        entries[1]->Alignment = c.alignment;
        entries[1]->AlignmentPadding = 5.0f;
        // Alignment is applied while containers are laid out, so each case needs a rebuild.
        list->InitContainers(0, false);
        EXPECT_FLOAT_EQ(list->ItemContainers[1]->transform()->localPosition().y, c.expected)
            << Engine::EnumToString(c.alignment) << ": padding 5 + half height 50";
    }
}

TEST_F(ScrollItemControllerTest, SelectionIsTheContainerNearestTheCentreAndAnnouncedOnChange) {
    auto clip = std::make_shared<Engine::AudioClip>("Select");
    // The clip has to be set before the controller wakes, because the selection that plays it is
    // made during the first build.
    MakeList({.entries = 20, .containers = 6}, [&](ScrollItemController& c) { c.SFXSelectionItems = {clip}; });
    // From the begin point: containers at -200, -50, 100 ...; -50 is nearest the centre (0).
    EXPECT_EQ(list->SelectedIndex, 1);
    EXPECT_EQ(list->CurrentDataItemIndex, 1);
    EXPECT_EQ(list->PreviousDataItemIndex, 0);
    // Exactly one notification: building the list moves the selection from 0 to 1 once and must
    // not announce the containers passed over on the way.
    EXPECT_EQ(log.Count(ScrollItemNotifyState::ItemSelected), 1);
    ASSERT_FALSE(Tamsel::Audio::AudioManager::Instance()->PlayedSounds().empty());
    EXPECT_EQ(Tamsel::Audio::AudioManager::Instance()->PlayedSounds().back().Clip, clip);
    EXPECT_EQ(list->GetSelectedComponent(), entries[1]);
}

// The selection is announced only when the selected container changes. Since it starts at 0, a
// build that ends on container 0 sends nothing.
TEST_F(ScrollItemControllerTest, ATieKeepsTheEarlierSelectionAndARebuildOnContainerZeroIsSilent) {
    // Two entries spread evenly sit at the same distance from the centre.
    MakeList({.entries = 2, .containers = 2, .window = 500});
    // The free 300 is split into three gaps of 100, so the centres are at -100 and 100. Neither is
    // strictly nearer, and the earlier one stays selected.
    ASSERT_EQ(ContainerAt(0), -ContainerAt(1));
    EXPECT_EQ(list->SelectedIndex, 0);
    list->InitContainers(0, false);
    EXPECT_EQ(log.Count(ScrollItemNotifyState::ItemSelected), 0);

    // A centred start puts the starting entry on the centre point: container 0 again, silently.
    MakeList({.entries = 20, .containers = 6, .firstItemAtBegin = false});
    // Drops whatever the new list reported while it was built, so that the count below covers only
    // the rebuild on entry 10.
    log = {};
    list->InitContainers(10, false);
    EXPECT_EQ(list->ReferenceOf(0), 10);
    EXPECT_FLOAT_EQ(ContainerAt(0), list->CenterPoint()->position().x);
    EXPECT_EQ(list->SelectedIndex, 0);
    EXPECT_EQ(log.Count(ScrollItemNotifyState::ItemSelected), 0);
}

// The clipping points are at y 200 and -200, which makes the midpoint the origin. The second call
// must return the same object, not create another.
TEST_F(ScrollItemControllerTest, TheCentrePointIsMadeAtTheClippingPointsMidpoint) {
    MakeList({.entries = 4, .containers = 4, .vertical = true, .window = 400});
    Engine::Transform* centre = list->CenterPoint();
    EXPECT_EQ(centre->gameObject()->name(), "CenterPoint");
    EXPECT_EQ(centre->parent(), list->BeginClippingPoint->parent());
    EXPECT_EQ(centre->position(), Engine::Vector3::zero);
    EXPECT_EQ(list->CenterPoint(), centre) << "made once";
}

// Settings reach a behaviour in two ways: they are copied when it is created, and later setter
// calls are passed on to the current one. The threshold is held between 0.01 and 0.5.
TEST_F(ScrollItemControllerTest, TheBehaviourFollowsTheTypeAndTakesTheClampedSettings) {
    MakeList({.entries = 10, .containers = 4}, [](ScrollItemController& c) {
        c.ScrollBehaviourType = ScrollItemBehaviour::Oneslide;
        c.SetScrollThreshold(0.0f);
    });
    using Tamsel::UI::Scrollers::Behaviours::MomentumScrollBehaviour;
    using Tamsel::UI::Scrollers::Behaviours::OneSlideScrollBehaviour;
    auto* oneSlide = dynamic_cast<OneSlideScrollBehaviour*>(list->CurrentScrollBehaviour());
    ASSERT_NE(oneSlide, nullptr);
    EXPECT_FLOAT_EQ(oneSlide->ScrollThreshold(), 0.01f);
    list->SetScrollThreshold(0.7f);
    EXPECT_FLOAT_EQ(list->ScrollThreshold(), 0.5f);
    EXPECT_FLOAT_EQ(oneSlide->ScrollThreshold(), 0.5f);
    // Negative values are treated differently: the snap speed is cut off at 0, while the velocity,
    // like the deceleration below, keeps its magnitude.
    list->SetSnapSpeed(-3.0f);
    list->SetScrollVelocity(-200.0f);
    EXPECT_EQ(list->SnapSpeed(), 0.0f);
    EXPECT_EQ(list->ScrollVelocity(), 200.0f);
    EXPECT_EQ(oneSlide->ScrollVelocity, 200.0f);
    EXPECT_NEAR(list->MaxScrollableAngleRatio, std::tan(30.0f * 3.14159265f / 180.0f), 1e-5f);

    list->ScrollBehaviourType = ScrollItemBehaviour::Momentum;
    list->SetDecceleration(-300.0f);
    // Changing the type alone does not swap the behaviour; InitBehaviour creates the new one. It
    // takes over the stored velocity of 200, and oneSlide is not read after this point.
    list->InitBehaviour();
    auto* momentum = dynamic_cast<MomentumScrollBehaviour*>(list->CurrentScrollBehaviour());
    ASSERT_NE(momentum, nullptr);
    EXPECT_EQ(momentum->Decceleration, 300.0f);
    EXPECT_EQ(momentum->CurrentVelocity, 200.0f);

    auto custom = std::make_shared<ScrollBehaviour>();
    // Handing over a behaviour also switches the type to Custom, so that the type and the
    // behaviour in use agree.
    list->SetCurrentScrollBehaviour(custom);
    EXPECT_EQ(list->ScrollBehaviourType, ScrollItemBehaviour::Custom);
    EXPECT_EQ(list->CurrentScrollBehaviour(), custom.get());
    EXPECT_EQ(custom->ScrollItemController.get(), list) << "a custom behaviour is initialised with the list";
}

// Unknown keys and null give 0, which is also the index of the first entry, so the result alone
// does not tell a miss from a hit on entry 0.
TEST_F(ScrollItemControllerTest, KeysAndEntriesFindTheirIndexWithZeroForUnknownOnes) {
    MakeList({.entries = 5, .containers = 3});
    EXPECT_EQ(list->GetItemIndexByItemId("e3"), 3);
    EXPECT_EQ(list->GetItemIndexByItemId("nope"), 0);
    EXPECT_EQ(list->GetItemIndexByScrollDataItem(entries[4]), 4);
    EXPECT_EQ(list->GetItemIndexByScrollDataItem(nullptr), 0);
}

// Covers two kinds of loss: entry 2 goes completely, while entry 3 keeps its data item and loses
// only the object it displays. The containers must report null for what is gone instead of keeping
// a stale pointer.
TEST_F(ScrollItemControllerTest, AnEntryDestroyedWhileShownIsSkippedNotReached) {
    MakeList({.entries = 20, .containers = 6});
    Engine::Object::DestroyImmediate(entries[2]->gameObject());  // its displayed object goes with it
    Engine::Object::DestroyImmediate(entries[3]->ToBeDisplayed.get());
    list->InitContainers(0, false);
    EXPECT_EQ(list->GetItemContainer(2)->GetScrollDataItem(), nullptr);
    EXPECT_EQ(list->GetItemContainer(3)->Item.get(), nullptr);
    // Dragging across them recycles without reaching the destroyed objects.
    StartDrag();
    // The drag reaches -4000, more than the whole length of 20 entries at 150 each, so the list
    // runs to its end and entry 19 is the last one shown.
    for (int step = 1; step <= 100; ++step) DragTo({-40.0f * static_cast<float>(step), 0, -1});
    EXPECT_EQ(ShownInOrder().back(), 19);
}

}  // namespace
