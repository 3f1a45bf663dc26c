// The window of tray items whose pictures stay loaded around the selection,
// and what a picture starts once it is in the tray.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/builder/TrayItemVisual.h"
#include "game/builder/TrayItemVisualParticleRequest.h"
#include "game/framework/states/MachineContext.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/TierManager.h"
#include "game/rendering/VisualOptimizer.h"
#include "game/tracks/utility/ContextComponent.h"
#include "tests/support/EngineTestFixture.h"

namespace Tamsel::Racing {
namespace {

// All cases come down to one distance: how many steps an item lies from the selection, counted
// around the loop when the list is loopable and straight along it when it is not. An item exactly
// at the limit still counts as inside.
TEST(TrayItemVisualLoadWindow, ALoopableListWrapsAndAShortListKeepsEverything) {
    // 50 loopable items, the selection at 2: 0 to 22 and 32 to 49 stay loaded.
    for (int i = 0; i < 50; ++i) {
        // From 2, item 22 is 20 steps forward and item 32 is 2 + 50 - 32 = 20 steps back around
        // the loop, so both are the last ones kept; 23 and 31 are 21 steps away.
        const bool expected = i <= 22 || i >= 32;
        EXPECT_EQ(TrayItemVisual::IsInsideLoadWindow(2, 50, i, TrayItemVisual::VISUAL_LOAD_LIMIT, true), expected) << i;
    }
    // The same list without looping keeps only 0 to 22.
    EXPECT_TRUE(TrayItemVisual::IsInsideLoadWindow(2, 50, 22, 20, false));
    // Item 49 is only 3 steps from 2 around the loop, but 47 steps away in a straight line, which
    // is what counts here.
    EXPECT_FALSE(TrayItemVisual::IsInsideLoadWindow(2, 50, 49, 20, false));
    // Near the end of a loopable list the window wraps to its start.
    EXPECT_TRUE(TrayItemVisual::IsInsideLoadWindow(45, 50, 15, 20, true));
    // From 45 it takes 5 steps to reach index 0, so item 15 is 20 steps away and item 16 is 21.
    EXPECT_FALSE(TrayItemVisual::IsInsideLoadWindow(45, 50, 16, 20, true));
    // A non-loopable list of 8 keeps all of its pictures wherever the selection is.
    for (int selected : {0, 3, 7})
        for (int i = 0; i < 8; ++i) EXPECT_TRUE(TrayItemVisual::IsInsideLoadWindow(selected, 8, i, 20, false));
    // The low-memory limit narrows the window; an index outside the list is never inside.
    EXPECT_FALSE(TrayItemVisual::IsInsideLoadWindow(0, 50, 11, TrayItemVisual::LOWEND_VISUAL_LOAD_LIMIT, false));
    // In a loop of 8, index 8 would wrap onto the selected index 0, so distance alone would let it
    // in; the range of the list has to be tested as well.
    EXPECT_FALSE(TrayItemVisual::IsInsideLoadWindow(0, 8, 8, 20, true));
    // The index equals the selection, yet an empty list has no item 0 to keep.
    EXPECT_FALSE(TrayItemVisual::IsInsideLoadWindow(0, 0, 0, 20, true));
}

class TrayItemVisualUnloading : public EngineTesting::EngineTest {};

// The order matters: the first visual is asked before this test adds its TierManager, the second
// after that manager reports low memory.
TEST_F(TrayItemVisualUnloading, OnlyALowMemoryDeviceMayGiveAPictureBackAndNothingLoadsBeforeTheWindow) {
    // Each call makes a new object, so the low-memory check does not start from a visual that has
    // already refused to unload.
    const auto made = [] {
        auto* visual = Engine::GameObject::Create("Item")->AddComponent<TrayItemVisual>();
        visual->Initialize(
            "1x1_Straight", "{0}Visual", [] {}, true);
        return visual;
    };
    const TrayItemVisual* roomy = made();
    // The item's id takes the place of {0} in the key pattern.
    EXPECT_EQ(roomy->Key(), "1x1_StraightVisual");
    EXPECT_FALSE(roomy->UnloadVisual()) << "memory to spare: a loaded picture stays";
    EXPECT_FALSE(roomy->IsLoadingOrLoaded()) << "the load window loads it";

    Engine::GameObject::Create("Tiers")->AddComponent<Tiers::TierManager>()->SetHasLowMemory(true);
    // True comes back for a visual that was only initialised, so the answer does not depend on a
    // picture having been loaded.
    EXPECT_TRUE(made()->UnloadVisual());
}

class TrayItemVisualPreview : public EngineTesting::EngineTest {};

TEST_F(TrayItemVisualPreview, APictureShowsItsTrayMeshesPlaysItsEffectsAndRunsItsMachinesByThemselves) {
    // Set on the children so that the effect made later can be checked for taking over the layer
    // of its request.
    constexpr int kTrayLayer = 8;
    Engine::GameObject* picture = Engine::GameObject::Create("Picture");
    const auto child = [picture](const char* name) {
        Engine::GameObject* node = Engine::GameObject::Create(name);
        node->transform()->SetParent(picture->transform(), false);
        node->setLayer(kTrayLayer);
        return node;
    };
    Engine::GameObject* meshes = child("Meshes");
    auto* inTray = child("InTray")->AddComponent<Engine::MeshRenderer>();
    auto* notInTray = child("NotInTray")->AddComponent<Engine::MeshRenderer>();
    // Turned off beforehand, so finding it enabled later can only be the work of the preview.
    inTray->setEnabled(false);
    auto* optimizer = meshes->AddComponent<VisualOptimizer>();
    optimizer->Renderers().push_back(
        {VisualOptimizer::TrackDefinition::Mid, VisualOptimizer::NO_LOD_GROUP, true, inTray});
    optimizer->Renderers().push_back(
        {VisualOptimizer::TrackDefinition::Low, VisualOptimizer::NO_LOD_GROUP, false, notInTray});
    Engine::GameObject* effect = child("Effect");
    // The offset tells the two positions apart: an effect placed in the picture's space instead of
    // under its request would not end up at this node with a zero local position.
    effect->transform()->setLocalPosition({0.0f, 2.0f, 0.0f});
    auto* request = effect->AddComponent<TrayItemVisualParticleRequest>();
    request->SetParticleSystemAsset(
        Assets::AssetLink("Assets/Art/Resources/Templates/Effects/SparkleParticle.blueprint", ""));
    // The broken request sits beside the good one, so its failed load must leave the other effect
    // and the machine running.
    auto* broken = child("Broken")->AddComponent<TrayItemVisualParticleRequest>();
    broken->SetParticleSystemAsset(Assets::AssetLink("Assets/Art/Resources/Templates/Effects/NoSuchEffect", ""));
    auto* machines = picture->AddComponent<ContextComponent>();
    auto* machine = child("Machine")->AddComponent<MachineContext>();
    machines->Contexts().emplace_back(machine);
    auto* asset = picture->AddComponent<AssetVisual>();  // its map built from the hierarchy above

    Engine::ScopedLogCapture log;
    TrayItemVisual::StartTrayPreview(*asset);
    Frames(3);
    EXPECT_TRUE(inTray->enabled());
    EXPECT_FALSE(notInTray->enabled()) << "only what the tray shows";
    // The pointer is read again after CleanUp, so the test relies on CleanUp stopping the system
    // without destroying it at once.
    Engine::ParticleSystem* particles = request->ParticleSystem();
    ASSERT_NE(particles, nullptr) << "the effect is made";
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(particles->transform()->parent(), effect->transform());
    EXPECT_EQ(particles->transform()->localPosition(), Engine::Vector3::zero);
    EXPECT_EQ(particles->gameObject()->layer(), kTrayLayer) << "drawn by the tray's camera";
    EXPECT_EQ(broken->ParticleSystem(), nullptr) << "an effect that cannot load plays none";
    EXPECT_TRUE(machine->IsInitialized());
    EXPECT_TRUE(machine->UseEngineUpdate()) << "the tray's machines run on the engine's frames";

    request->CleanUp();
    EXPECT_FALSE(particles->isPlaying()) << "stopped when the picture goes";
}

}  // namespace
}  // namespace Tamsel::Racing
