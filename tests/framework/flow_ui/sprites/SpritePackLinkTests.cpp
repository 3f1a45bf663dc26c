// What the pack sources do for sprites once the sprite package has
// registered: a tree loaded from a pack links its sprites (inactive ones
// too) to the pack and refreshes them, and a loaded atlas is linked.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackBuilder.h"
#include "engine/content/Content.h"
#include "framework/content/assets/bundles/BundleAssetProcessor.h"
#include "framework/flow_ui/sprites/SpriteTypes.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "tests/support/EngineTestFixture.h"

namespace {

class SpritePackLinkTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Sprites::RegisterSpriteTypes();
    }
    void TearDown() override {
        Engine::AssetPack::UnloadAllAssetPacks(true);
        EngineTest::TearDown();
    }
};

TEST_F(SpritePackLinkTest, APackAssetsSpritesAndAtlasAreLinkedToThePack) {
    const auto file = dataDir() / "sprites.engine3d";
    ASSERT_TRUE(Engine::AssetPackBuilder::BuildToFile(EngineTesting::SourceDir() / "resources/Packs/Test", file));
    Engine::AssetPack* pack = Engine::AssetPack::LoadFromFile(file);
    ASSERT_NE(pack, nullptr);

    Engine::GameObject* root = Engine::GameObject::Create("Loaded");
    Engine::GameObject* hidden = Engine::GameObject::Create("Hidden", root->transform());
    hidden->SetActive(false);
    auto* shown = root->AddComponent<Tamsel::Sprites::TamselSprite>();
    auto* inactive = hidden->AddComponent<Tamsel::Sprites::TamselSprite>();
    Tamsel::Assets::Bundles::BundleAssetProcessor().Process(root, pack);
    EXPECT_EQ(shown->SourceBundle(), pack);
    EXPECT_EQ(inactive->SourceBundle(), pack);

    auto atlas = Engine::Content::LoadAsset<Tamsel::Sprites::TamselSpriteAtlasData>("UI/Atlases/HudIcons");
    ASSERT_NE(atlas, nullptr);
    Tamsel::Assets::Bundles::BundleAssetProcessor().Process(atlas.get(), pack);
    EXPECT_EQ(atlas->SourceBundle(), pack);
    atlas->SetSourceBundle(nullptr);
}

}  // namespace
