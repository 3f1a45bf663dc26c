// The shipped list sample scene: a horizontal list of 20 entries and a
// looping vertical list of 5, built from the entry template, on the layer
// table the app loads at start-up.
#include <gtest/gtest.h>

#include "engine/LayerMask.h"
#include "engine/SceneManager.h"
#include "engine/physics/Physics.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "tests/framework/flow_ui/scrolling/ScrollListFixture.h"

namespace {

using namespace ScrollTesting;

// Loads the sample scene as the app would and checks the two lists that come out of it. It derives
// from the plain engine fixture, so it has to register the UI types and load the layer table
// itself before the scene is loaded.
class ScrollListSampleTest : public EngineTesting::EngineTest {};

TEST_F(ScrollListSampleTest, TheSampleSceneBuildsBothListsOnTheGuiLayer) {
    Tamsel::Flow::RegisterFlowUiTypes();
    ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
    const int gui = Engine::LayerMask::NameToLayer("GUI");
    // The layer must exist before the containers are compared with it.
    ASSERT_GE(gui, 0);
    Engine::SceneManager::LoadScene("ScrollListSample");
    // Gives the lists time to wake and build their containers.
    Frames(2);

    struct Case {
        const char* name;
        int entries, containers;
        bool loops;
    };
    // The vertical list has 5 containers for 5 entries, so each entry is on show at once, yet it
    // must still count as scrollable.
    for (const Case& c : {Case{"HorizontalList", 20, 8, false}, Case{"VerticalList", 5, 5, true}}) {
        SCOPED_TRACE(c.name);
        const Engine::GameObject* root = Engine::GameObject::Find(c.name);
        ASSERT_NE(root, nullptr);
        auto* list = root->GetComponentInChildren<ScrollItemController>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->EntryCount(), c.entries);
        EXPECT_EQ(list->ItemContainerCount(), c.containers);
        EXPECT_EQ(list->IsLoopable, c.loops);
        EXPECT_TRUE(list->IsScrollable());
        for (int i = 0; i < list->ItemContainerCount(); ++i) {
            const ItemContainer* container = list->GetItemContainer(i);
            EXPECT_EQ(container->gameObject()->layer(), gui);
            // Fatal, because the next line dereferences the item.
            ASSERT_NE(container->Item.get(), nullptr);
            EXPECT_NE(container->Item->GetComponent<Tamsel::UI::UIButton>(), nullptr);
            EXPECT_NE(container->SfxTap, nullptr);
        }
        EXPECT_FALSE(list->SFXSelectionItems.empty());
    }
}

}  // namespace
