// The island around the grid: shores and border quads fitted to the grid,
// the shore props loaded (not on low-memory devices) with their renderers
// collected, water glows off only in races without high-end transparent
// renderers, and a prop that arrives after the clean-up destroyed.
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "framework/content/assets/AssetTypes.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/Island.h"
#include "game/racing/RacingModeContext.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/TextureTilingRandomizer.h"
#include "game/rendering/TierManager.h"
#include "tests/game/grid/GridTestScene.h"

namespace {

using namespace Tamsel::Racing;
using namespace GridTesting;

// The grid is generated in SetUp, but the island is only added there: each island test calls Wire
// to hand over the scene nodes and then Initialize, which fits the shores and starts loading the
// props. The loading takes some frames, so a test that looks at the props has to step frames
// first.
class IslandTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        Tamsel::Assets::RegisterAssetTypes();
        // Twelve by eight cells of size 1 put the borders 6 from the centre in x and 4 in z, the
        // offsets the shore test expects.
        MakeGrid(12, 8, 1.0f);
        grid->GenerateGrid();
        root = Engine::GameObject::Create("Island");
        // The parts start at height 3, so a shore that keeps y = 3 shows that the fitting moves it
        // in x and z only.
        for (const char* name : {"Left", "Right", "Top", "Bottom", "Quad", "LeftAnchor", "RightAnchor", "Glow"})
            Engine::GameObject::Create(name, root->transform())->transform()->setPosition({0, 3, 0});
        island = root->AddComponent<Island>();
    }
    void TearDown() override {
        // This runs after every test, including those that cleaned up already and the tiling test
        // that never initialized the island, so CleanUp has to cope with both.
        island->CleanUp();
        RacingServices::Clear();
        // The setting is static and would outlive the test; nullopt takes the override away again.
        Tiers::TierManager::SetEnableHighEndTransparentRenderers(std::nullopt);
        GridTest::TearDown();
    }
    // Looks a part up by its name, which must be one of those created in SetUp.
    Engine::Transform* Part(const char* name) const { return root->transform()->Find(name); }
    /// Fills the island's scene fields as the scene does.
    void Wire() {
        island->SetSides(Part("Left"), Part("Right"), Part("Top"), Part("Bottom"));
        island->SetScaleQuads({Part("Quad")});
        island->SetExtraPropsAnchors(Part("LeftAnchor"), Part("RightAnchor"));
        island->SetWaterEdgeGlows({Part("Glow")->gameObject()});
    }
    // Registers a wrapper service holding a racing context, which is how the island learns that it
    // is in a race. It must run before Initialize, where the glows are decided.
    void EnterRace() {
        auto wrapper = std::make_shared<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(Engine::GameObject::Create("Race")->AddComponent<RacingModeContext>());
        RacingServices::Set<GameSceneContextWrapperService>(wrapper);
    }

    Engine::GameObject* root = nullptr;
    Island* island = nullptr;
};

TEST_F(IslandTest, TheShoresSitOnTheGridsBordersAndTheQuadsSpanItsWidth) {
    Wire();
    // Three different values show which axis is fitted: x goes from 1 to the grid's width of 12,
    // while 2 and 3 stay.
    Part("Quad")->setLocalScale({1, 2, 3});
    island->Initialize();
    const Engine::Vector3 centre = grid->GetGridCenter();
    EXPECT_EQ(Part("Left")->position(), (Engine::Vector3{centre.x - 6, 3, centre.z}));
    EXPECT_EQ(Part("Right")->position(), (Engine::Vector3{centre.x + 6, 3, centre.z}));
    EXPECT_EQ(Part("Bottom")->position(), (Engine::Vector3{centre.x, 3, centre.z - 4}));
    EXPECT_EQ(Part("Top")->position(), (Engine::Vector3{centre.x, 3, centre.z + 4}));
    EXPECT_EQ(Part("Quad")->localScale(), (Engine::Vector3{12, 2, 3}));
}

TEST_F(IslandTest, TheShorePropsComeUnderTheirAnchorsWithTheirRenderers) {
    Wire();
    island->Initialize();
    Frames(4);
    ASSERT_NE(island->LeftSideExtraProps(), nullptr);
    ASSERT_NE(island->RightSideExtraProps(), nullptr);
    EXPECT_EQ(island->LeftSideExtraProps()->transform()->parent(), Part("LeftAnchor"));
    EXPECT_EQ(island->RightSideExtraProps()->transform()->parent(), Part("RightAnchor"));
    // The list is shared by both sides, so the count covers the left and the right prop together.
    EXPECT_EQ(island->AboveGroundRenderers().size(), 6u);
    EXPECT_TRUE(Part("Glow")->gameObject()->activeSelf()) << "outside a race the glows stay";

    island->CleanUp();
    // One frame passes before the children are counted, so that the destroyed props have left
    // their anchors.
    Frame();
    EXPECT_TRUE(island->AboveGroundRenderers().empty());
    EXPECT_EQ(Part("LeftAnchor")->childCount(), 0);
}

TEST_F(IslandTest, PropsArrivingAfterTheCleanUpAreDestroyedAndLowMemoryLoadsNone) {
    Wire();
    // Cleaned up after 0, 1, 2 ... frames: whenever the props arrive late, nothing of them stays.
    for (int frames = 0; frames < 4; ++frames) {
        SCOPED_TRACE(frames);
        // The same island is initialized again on every pass, so CleanUp must leave it ready for
        // another Initialize.
        island->Initialize();
        Frames(frames);
        island->CleanUp();
        // Four more frames give a load that was still running at the clean-up the time to deliver
        // its prop.
        Frames(4);
        EXPECT_EQ(Part("LeftAnchor")->childCount(), 0);
        EXPECT_EQ(Part("RightAnchor")->childCount(), 0);
        EXPECT_TRUE(island->AboveGroundRenderers().empty());
        // This searches the scene and not just the anchors, so a prop left behind without a parent
        // is found too.
        EXPECT_TRUE(Engine::FindObjectsOfType<AssetVisual>(true).empty());
    }

    // The tier manager is created only now, so the passes above ran without one and loaded their
    // props.
    auto* tiers = Engine::GameObject::Create("Tiers")->AddComponent<Tiers::TierManager>();
    tiers->SetHasLowMemory(true);
    island->Initialize();
    Frames(4);
    EXPECT_EQ(island->LeftSideExtraProps(), nullptr);
    EXPECT_TRUE(island->AboveGroundRenderers().empty());
}

TEST_F(IslandTest, ARaceWithoutHighEndTransparentRenderersSwitchesTheWaterGlowsOff) {
    Wire();
    Tiers::TierManager::SetEnableHighEndTransparentRenderers(true);
    EnterRace();
    island->Initialize();
    EXPECT_TRUE(Part("Glow")->gameObject()->activeSelf());
    Tiers::TierManager::SetEnableHighEndTransparentRenderers(false);
    // The setting is read during Initialize, so changing it takes effect only with this second
    // call. The glow was still on after the first one, so this call is what switches it off.
    island->Initialize();
    EXPECT_FALSE(Part("Glow")->gameObject()->activeSelf());
}

TEST_F(IslandTest, TheTilingRandomizerGivesEveryRendererOneOfTheVariantsAndWithoutVariantsNothing) {
    auto* node = Engine::GameObject::Create("Scenery");
    auto* renderer = node->AddComponent<Engine::MeshRenderer>();
    auto own = std::make_shared<Engine::Material>("Rallux/Decoration");
    renderer->setSharedMaterial(own);
    auto* randomizer = node->AddComponent<TextureTilingRandomizer>();
    randomizer->m_Renderers.emplace_back(renderer);
    randomizer->RandomizeTextureOffset();
    EXPECT_EQ(renderer->sharedMaterial(), own);
    auto a = std::make_shared<Engine::Material>("Rallux/Decoration");
    auto b = std::make_shared<Engine::Material>("Rallux/Decoration");
    randomizer->m_RandomizedMaterials = {a, b};
    bool sawA = false, sawB = false;
    // If both variants are equally likely, 64 draws miss one of them with a chance of 2 × 0.5^64,
    // about 1 in 9 × 10^18, so the check below does not fail by bad luck.
    for (int i = 0; i < 64; ++i) {
        randomizer->RandomizeTextureOffset();
        sawA |= renderer->sharedMaterial() == a;
        sawB |= renderer->sharedMaterial() == b;
        ASSERT_TRUE(renderer->sharedMaterial() == a || renderer->sharedMaterial() == b);
    }
    EXPECT_TRUE(sawA && sawB);
}

}  // namespace
