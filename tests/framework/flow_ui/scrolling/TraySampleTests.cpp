// The shipped tray sample: a draggable piece tray whose dropped pieces load
// by key, a momentum list, a one-slide pager, a scrollable view, a toggle
// group and an internet toggle, all built from the scene document.
#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "framework/flow_ui/scrolling/ScrollableView.h"
#include "framework/flow_ui/scrolling/behaviours/MomentumScrollBehaviour.h"
#include "framework/flow_ui/scrolling/behaviours/OneSlideScrollBehaviour.h"
#include "framework/flow_ui/scrolling/draggable/DraggableItemContainer.h"
#include "framework/flow_ui/scrolling/draggable/DroppedItem.h"
#include "framework/flow_ui/widgets/ToggleButtonGroup.h"
#include "tests/framework/flow_ui/scrolling/ScrollListFixture.h"

namespace {

using namespace ScrollTesting;
namespace Draggable = Tamsel::UI::Scrollers::Draggable;

// Fixture for the shipped tray sample. Its one test registers the UI types, loads the scene, then
// looks up each part by object name and checks the components found beneath it, so a renamed root
// object in the scene fails here first.
class TraySampleTest : public EngineTesting::EngineTest {};

TEST_F(TraySampleTest, TheSampleBuildsEveryPieceAndItsDropsLoadByKey) {
    // Registration and the physics settings come before the scene load, since the scene's
    // components are created while it loads.
    Tamsel::Flow::RegisterFlowUiTypes();
    ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
    Engine::SceneManager::LoadScene("TraySample");
    Frames(2);

    const Engine::GameObject* trayRoot = Engine::GameObject::Find("PieceTray");
    ASSERT_NE(trayRoot, nullptr);
    auto* tray = trayRoot->GetComponentInChildren<Draggable::DraggableScrollItemController>();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->EntryCount(), 6);
    // Guards the loop below: with no containers it would pass without checking anything.
    ASSERT_GT(tray->ItemContainerCount(), 0);
    for (int i = 0; i < tray->ItemContainerCount(); ++i) {
        auto* container = dynamic_cast<Draggable::DraggableItemContainer*>(tray->GetItemContainer(i));
        ASSERT_NE(container, nullptr);
        EXPECT_NE(container->ItemContainersManager.get(), nullptr);
    }

    // Returns null when the object or its list is missing. A dynamic_cast of null is null as well,
    // so a missing list fails the expectations below instead of crashing.
    auto behaviourOf = [](const char* name) {
        const Engine::GameObject* root = Engine::GameObject::Find(name);
        auto* list = root != nullptr ? root->GetComponentInChildren<ScrollItemController>() : nullptr;
        return list != nullptr ? list->CurrentScrollBehaviour() : nullptr;
    };
    EXPECT_NE(dynamic_cast<Tamsel::UI::Scrollers::Behaviours::MomentumScrollBehaviour*>(behaviourOf("MomentumList")),
              nullptr);
    EXPECT_NE(dynamic_cast<Tamsel::UI::Scrollers::Behaviours::OneSlideScrollBehaviour*>(behaviourOf("Pager")), nullptr);

    // The tray's entries carry the silent touch clips.
    const auto trayEntries = trayRoot->GetComponentsInChildren<ScrollDataItem>(true);
    // The same six entries the controller reported through EntryCount, this time collected from
    // the object tree.
    ASSERT_EQ(trayEntries.size(), 6u);
    for (const ScrollDataItem* entry : trayEntries) {
        // Walks pointers to the three clip fields, so the fields themselves are not copied. A clip
        // must be present and have a length above zero, even though it is silent.
        for (const auto* clip : {&entry->SfxTouchBegin, &entry->SfxTouchEnded, &entry->SfxTap}) {
            ASSERT_NE(*clip, nullptr) << entry->gameObject()->name();
            EXPECT_GT((*clip)->length(), 0.0f);
        }
    }

    const Engine::GameObject* view = Engine::GameObject::Find("ScrollView");
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GetComponent<Tamsel::UI::Components::ScrollableView>(), nullptr);
    // Its content draws with the clipping shaders registered at start-up.
    int clipped = 0;
    for (const Engine::Renderer* renderer : view->GetComponentsInChildren<Engine::Renderer>()) {
        // A renderer without a shared material yields a null shader and is passed over.
        const auto& shader = renderer->sharedMaterial() ? renderer->sharedMaterial()->shader() : nullptr;
        // The null test must come first: a null shader would otherwise equal a Find that returned
        // null and be counted as clipped.
        if (shader &&
            (shader == Engine::Shader::Find(Tamsel::UI::Components::ScrollableView::VERTICAL_CLIP_SHADER) ||
             shader == Engine::Shader::Find(Tamsel::UI::Components::ScrollableView::VERTICAL_TEXT_CLIP_SHADER)))
            ++clipped;
    }
    // One renderer with either shader is enough; the test does not ask that the whole content be
    // clipped.
    EXPECT_GT(clipped, 0);
    const Engine::GameObject* toggles = Engine::GameObject::Find("Toggles");
    ASSERT_NE(toggles, nullptr);
    EXPECT_EQ(toggles->GetComponent<Tamsel::UI::Components::ToggleButtonGroup>()->ToggleButtons.size(), 3u);

    // Dropped items need nothing from the tray: each is added to a fresh object and loaded by its
    // key. The key decides the collider placed on that same object, a 2D polygon for the ramp and
    // a box for the block.
    auto* ramp = Engine::GameObject::Create("DroppedRamp")->AddComponent<Draggable::DroppedItem>();
    ASSERT_TRUE(ramp->LoadDropItem("Ramp"));
    EXPECT_NE(ramp->GetComponent<Engine::PolygonCollider2D>(), nullptr);
    auto* block = Engine::GameObject::Create("DroppedBlock")->AddComponent<Draggable::DroppedItem>();
    ASSERT_TRUE(block->LoadDropItem("Block"));
    EXPECT_NE(block->GetComponent<Engine::BoxCollider>(), nullptr);
}

}  // namespace
