// Entries pulled out of a list: the drag-out across the axis past the
// tolerance, the copy that takes the slot, the dragged container following
// the finger and going on release, and what refuses a drag-out.
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"

#include "framework/flow_ui/scrolling/draggable/DraggableItemContainer.h"
#include "tests/framework/flow_ui/scrolling/ScrollListFixture.h"

namespace {

using namespace ScrollTesting;
using Tamsel::UI::Scrollers::Draggable::DraggableItemContainer;
using Tamsel::UI::Scrollers::Draggable::DraggableItemContainerManager;
using Tamsel::UI::Scrollers::Draggable::DraggableScrollDataItem;
using Tamsel::UI::Scrollers::Draggable::DraggableScrollItemController;

// MakeTray builds a list with its data, clipping points and container manager under one root. The
// tests then call a container's touch methods directly with events from At, in the order began,
// moved, ended. A drag-out puts a copy into the list's slot and hands the pressed container to the
// manager until the finger lifts. Its destruction takes one more frame, so tests watch it through
// an Engine::Ref taken before the drag.
class DraggableListTest : public ScrollListTest {
protected:
    /// A list of 10 entries of 100 in 6 containers between two clipping points 600 apart.
    void MakeTray(bool vertical, bool entriesDraggable = true) {
        // Everything hangs under this root, so a test that builds several trays can remove one
        // completely through the tray's parent.
        Engine::GameObject* root = Engine::GameObject::Create("Tray");
        Engine::GameObject* dataObject = Engine::GameObject::Create("Data", root->transform());
        for (int i = 0; i < 10; ++i) {
            // The buffers fit single-digit indices with room to spare: "Piece09" takes 8 bytes and
            // "p9" takes 3, terminator included. A longer list needs these sizes checked again.
            char name[16];
            char key[8];
            std::snprintf(name, sizeof name, "Piece%02d", i);
            std::snprintf(key, sizeof key, "p%d", i);
            Engine::GameObject* go = Engine::GameObject::Create(name, dataObject->transform());
            auto* entry = go->AddComponent<DraggableScrollDataItem>();
            entry->IsDraggable = entriesDraggable;
            entry->SetItemID(key);
            Engine::GameObject* shown = Engine::GameObject::Create("Shown", go->transform());
            shown->AddComponent<Engine::BoxCollider>()->setSize({100, 100, 1});
            entry->ToBeDisplayed = shown;
        }
        auto* trayData = dataObject->AddComponent<ScrollData>();
        begin = Engine::GameObject::Create("Begin", root->transform())->transform();
        end = Engine::GameObject::Create("End", root->transform())->transform();
        // A vertical list runs from the top (y = 300) down to y = -300, a horizontal one from left
        // to right. Either way, six entries of 100 fill the window of 600.
        begin->setPosition(vertical ? Engine::Vector3{0, 300, 0} : Engine::Vector3{-300, 0, 0});
        end->setPosition(vertical ? Engine::Vector3{0, -300, 0} : Engine::Vector3{300, 0, 0});
        manager =
            Engine::GameObject::Create("Manager", root->transform())->AddComponent<DraggableItemContainerManager>();
        Engine::GameObject* controllerObject = Engine::GameObject::Create("Controller", root->transform());
        // Inactive until its fields are filled, so the controller does not wake with a missing
        // manager, data or clipping point.
        controllerObject->SetActive(false);
        tray = controllerObject->AddComponent<DraggableScrollItemController>();
        tray->NbItemContainer = 6;
        tray->IsVertical = vertical;
        tray->BeginClippingPoint = begin;
        tray->EndClippingPoint = end;
        tray->InitialScrollData = trayData;
        tray->ItemContainersManager = manager;
        controllerObject->SetActive(true);
        list = tray;
        AssignCameras();
        Frame();
    }
    // The cast gives null if the list holds a container of another type. The tests use the result
    // unchecked, so they rely on the tray making draggable ones.
    DraggableItemContainer* Container(int i) const {
        return dynamic_cast<DraggableItemContainer*>(tray->GetItemContainer(i));
    }
    // The position is converted to screen pixels and z is dropped. The phase defaults to Moved, so
    // a press or release has to name its own.
    static Tamsel::Input::TouchEvent At(Engine::Vector3 world, Engine::TouchPhase phase = Engine::TouchPhase::Moved) {
        Tamsel::Input::TouchEvent e;
        e.Position = Pixel(world.x, world.y);
        e.Phase = phase;
        return e;
    }

    // Both pointers are replaced by each MakeTray and dangle once a test has destroyed the root,
    // until the next tray is built.
    DraggableScrollItemController* tray = nullptr;
    DraggableItemContainerManager* manager = nullptr;
};

// The list is vertical, so sideways means x. Moves of 25 and 31 bracket the tolerance: the first
// must do nothing, the second must drag out.
TEST_F(DraggableListTest, AFingerAcrossTheAxisPastTheToleranceDragsTheEntryOut) {
    MakeTray(true);
    DraggableItemContainer* pressed = Container(1);
    Engine::GameObject* original = pressed->gameObject();
    // The reference reads null after destruction, which the raw pointer beside it cannot show.
    const Engine::Ref<Engine::GameObject> originalRef = original;
    const Engine::Vector3 at = original->transform()->position();
    int draggedOut = 0, cloned = 0, managerCloned = 0;
    // Three counters, because a single drag-out is announced by the container twice (dragged out
    // and cloned) and once by the manager, each exactly once.
    pressed->OnItemDraggedOut.Add(
        Tamsel::Event<DraggableItemContainer*>::Handler([&](DraggableItemContainer*) { ++draggedOut; }));
    pressed->ContainerCloned.Add(Tamsel::Event<Engine::GameObject*>::Handler([&](Engine::GameObject*) { ++cloned; }));
    manager->ItemCloned.Add(Tamsel::Event<Engine::GameObject*>::Handler([&](Engine::GameObject*) { ++managerCloned; }));

    // 25 sideways and back up: nothing.
    ASSERT_TRUE(pressed->OnTouchBegan(At(at, Engine::TouchPhase::Began)));
    pressed->OnTouchMoved(At(at + Engine::Vector3{25, 0, 0}));
    pressed->OnTouchEnded(At(at + Engine::Vector3{25, 0, 0}, Engine::TouchPhase::Ended));
    EXPECT_EQ(draggedOut, 0);
    EXPECT_FALSE(pressed->HasBeenCloned);

    // 31 sideways: out, and a copy takes the slot.
    ASSERT_TRUE(pressed->OnTouchBegan(At(at, Engine::TouchPhase::Began)));
    pressed->OnTouchMoved(At(at + Engine::Vector3{31, 0, 0}));
    EXPECT_EQ(draggedOut, 1);
    EXPECT_EQ(cloned, 1);
    EXPECT_EQ(managerCloned, 1);
    EXPECT_TRUE(pressed->HasBeenCloned);
    Engine::GameObject* copy = pressed->TrayPair();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), original->name());
    // The list now holds the copy at index 1, while the pressed container, no longer in the list,
    // belongs to the manager.
    EXPECT_EQ(tray->ItemContainers[1].get(), copy);
    EXPECT_TRUE(manager->IsManaged(original));
    auto* copied = copy->GetComponent<DraggableItemContainer>();
    const ScrollDataItem* entry = copied->GetScrollDataItem();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ToBeDisplayed.get(), copied->Item.get()) << "the entry owns the duplicate";
    EXPECT_NE(pressed->Item.get(), copied->Item.get());
    // The dragged container sits 0.01 lower in z than its copy, which puts it in front for a
    // camera looking down +z.
    EXPECT_NEAR(original->transform()->localPosition().z, copy->transform()->localPosition().z - 0.01f, 1e-6f);

    // It follows the finger at the grab point.
    pressed->OnTouchMoved(At(at + Engine::Vector3{200, -50, 0}));
    // The press was at the container's own position, so the grab offset is zero and it lands
    // exactly under the finger. Once out it follows on both axes, not only across the list.
    EXPECT_NEAR(original->transform()->position().x, at.x + 200.0f, 1e-3f);
    EXPECT_NEAR(original->transform()->position().y, at.y - 50.0f, 1e-3f);
    EXPECT_EQ(draggedOut, 1) << "once";

    // On release the manager lets go within the call, while the object lasts until the next frame.
    // The copy must survive and keep its slot.
    pressed->OnTouchEnded(At(at + Engine::Vector3{200, -50, 0}, Engine::TouchPhase::Ended));
    EXPECT_FALSE(manager->IsManaged(original));
    Frame();
    EXPECT_EQ(originalRef.get(), nullptr);
    EXPECT_TRUE(Engine::IsAlive(copy));
    EXPECT_EQ(tray->GetItemContainer(1), copied);
}

// Both passes move the finger 150 across, far past the 31 that drags an entry out, so only the
// condition under test can refuse it.
TEST_F(DraggableListTest, AListThatMovedOrAnEntryThatIsNotDraggableDragsNothingOut) {
    for (bool draggable : {true, false}) {
        SCOPED_TRACE(draggable ? "the list moved" : "not draggable");
        MakeTray(true, draggable);
        DraggableItemContainer* pressed = Container(2);
        const Engine::Vector3 at = pressed->transform()->position();
        ASSERT_TRUE(pressed->OnTouchBegan(At(at, Engine::TouchPhase::Began)));
        // The flag is set by hand in place of a real scroll. The other pass leaves it alone, so
        // there only IsDraggable = false stands in the way.
        if (draggable) tray->CurrentScrollBehaviour()->IsScrollControllerMoved = true;
        pressed->OnTouchMoved(At(at + Engine::Vector3{150, 0, 0}));
        EXPECT_FALSE(pressed->HasBeenCloned);
        EXPECT_TRUE(manager->CurrentDraggableItemContainers.empty());
        pressed->OnTouchEnded(At(at + Engine::Vector3{150, 0, 0}, Engine::TouchPhase::Ended));
        // Removed at once, so the old list is gone before the next pass builds its own.
        Engine::Object::DestroyImmediate(tray->transform()->parent()->gameObject());
    }
}

TEST_F(DraggableListTest, TouchesOutsideTheWindowAreRefusedWhenAsked) {
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        MakeTray(vertical);
        DraggableItemContainer* container = Container(0);
        // This switches the refusal on. The window is what lies between the clipping points, 300
        // either side of the centre.
        container->HandleTouchesOutOfBounds = false;
        // 20 past the beginning of the window; negated below, it is 20 past the end.
        const Engine::Vector3 beyond = vertical ? Engine::Vector3{0, 320, 0} : Engine::Vector3{-320, 0, 0};
        EXPECT_FALSE(container->OnTouchBegan(At(beyond, Engine::TouchPhase::Began)));
        EXPECT_FALSE(container->OnTouchBegan(At(-beyond, Engine::TouchPhase::Began)));
        EXPECT_TRUE(container->OnTouchBegan(At({0, 0, 0}, Engine::TouchPhase::Began)));
        // The accepted touch is released before its list is destroyed.
        container->OnTouchEnded(At({0, 0, 0}, Engine::TouchPhase::Ended));
        Engine::Object::DestroyImmediate(tray->transform()->parent()->gameObject());
    }
}

TEST_F(DraggableListTest, BackFromTheBackgroundTheDraggedContainerGoesAndTheListResets) {
    MakeTray(false);
    DraggableItemContainer* pressed = Container(3);
    const Engine::Ref<Engine::GameObject> original = pressed->gameObject();
    const Engine::Vector3 at = original->transform()->position();
    ASSERT_TRUE(pressed->OnTouchBegan(At(at, Engine::TouchPhase::Began)));
    // In a horizontal list the cross axis is y, and 40 is past the tolerance.
    pressed->OnTouchMoved(At(at + Engine::Vector3{0, 40, 0}));
    ASSERT_TRUE(pressed->HasBeenCloned);
    // The app goes to the background and comes back through the engine.
    Engine::Application::SetPaused(true);
    EXPECT_FALSE(pressed->IsReadyForDestruction) << "going to the background changes nothing";
    Frame();
    Engine::Application::SetPaused(false);
    // Coming back only marks the container; it is still alive here, and the next frame removes it.
    EXPECT_TRUE(pressed->IsReadyForDestruction);
    Frame();
    EXPECT_EQ(original.get(), nullptr);
    EXPECT_TRUE(manager->CurrentDraggableItemContainers.empty());
    // Six containers show entries 0 to 5, so entry 3, which was being dragged, is back in its
    // place.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5})) << "rebuilt from the first entry";
}

TEST_F(DraggableListTest, APositionThatIsNotANumberIsPutBack) {
    MakeTray(true);
    Engine::Transform* moved = Container(0)->transform();
    // Read before the bad value is written, as the position to be restored.
    const Engine::Vector3 good = moved->position();
    moved->setPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    Frame();
    // NaN equals nothing, itself included, so this check fails if it is still there. The y check
    // matters too: the bad write also set y to 0, and the whole position has to come back.
    EXPECT_FLOAT_EQ(moved->position().x, good.x);
    EXPECT_FLOAT_EQ(moved->position().y, good.y);
}

}  // namespace
