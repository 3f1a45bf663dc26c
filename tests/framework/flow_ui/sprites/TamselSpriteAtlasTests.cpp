// The atlas sprite over the authored atlas "UI/Atlases/HudIcons" (Star and
// Heart at 2x; Star, Heart and a triangular Arrow at 1x): image choice by
// name, resolution from the screen, tint on rebuilt meshes, legacy indices
// and what does and does not rebuild.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/SystemInfo.h"
#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "framework/flow_ui/sprites/SpriteTypes.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color;
using namespace Tamsel::Sprites;

constexpr const char* kAtlas = "UI/Atlases/HudIcons";
constexpr const char* kMaterial1x = "UI/Atlases/Materials/HudIcons_1x";
constexpr const char* kMaterial2x = "UI/Atlases/Materials/HudIcons_2x";

// At the density set here the screen scale is 1, so tests that do not change it expect the 1x
// data, which is resolution index 1.
class TamselSpriteAtlasTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterSpriteTypes();
        Engine::Screen::setDpi(132.0f);
        atlas = Engine::Content::LoadAsset<TamselSpriteAtlasData>(kAtlas);
        ASSERT_TRUE(atlas);
    }

    // The image name is set before the atlas, so the sprite already knows which image to show when
    // the atlas arrives.
    TamselSprite* MakeSprite(const std::string& name = "Icon", const std::string& image = "Star") {
        auto* sprite = Engine::GameObject::Create(name)->AddComponent<TamselSprite>();
        sprite->SetCurrentSprite(image);
        sprite->SetAtlasData(atlas);
        return sprite;
    }

    /// The material path the renderer shows ("" for none).
    static std::string Shown(TamselSprite* sprite) {
        // A material that is present but has no asset path gives "?", which keeps a material made
        // in code apart from no material at all.
        auto* renderer = sprite->gameObject()->GetComponent<Engine::MeshRenderer>();
        if (renderer == nullptr || renderer->sharedMaterial() == nullptr) return {};
        return Engine::RenderAssets::PathOf(renderer->sharedMaterial().get()).value_or("?");
    }

    /// The atlas's data of an image in resolution 0 (2x) or 1 (1x).
    const SpriteData& Data(int resolution, const std::string& image) const {
        // The result is dereferenced unchecked, so the image must exist in that resolution. Arrow
        // may only be asked for with resolution 1.
        return *atlas->Resolutions()[static_cast<std::size_t>(resolution)].SpriteDataList().Find(image);
    }

    std::shared_ptr<TamselSpriteAtlasData> atlas;
};

// One mesh is refilled on each switch, so a pointer to it stays good while vertex and index counts
// change. Arrow has 3 vertices and Star has 4.
TEST_F(TamselSpriteAtlasTest, SwitchingByNameDrawsThatImagesStoredMesh) {
    TamselSprite* sprite = MakeSprite();
    Engine::Mesh* mesh = sprite->Mesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(sprite->gameObject()->GetComponent<Engine::MeshFilter>()->sharedMesh().get(), mesh);
    EXPECT_EQ(mesh->uv(), Data(1, "Star").Uvs);
    EXPECT_EQ(Shown(sprite), kMaterial1x);

    sprite->SwitchSprite("Heart");
    EXPECT_EQ(sprite->CurrentSprite(), "Heart");
    EXPECT_EQ(sprite->SpriteId(), 1);
    EXPECT_EQ(sprite->Mesh(), mesh) << "the mesh is reused";
    EXPECT_EQ(mesh->uv(), Data(1, "Heart").Uvs);

    sprite->SwitchSprite("Arrow");
    EXPECT_EQ(mesh->vertices(), Data(1, "Arrow").Vertices);
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
    // Going from the triangle back to a quad makes the mesh grow again. The index list uses vertex
    // 3, which the triangle did not have, and the bounds must follow the new vertices.
    sprite->SwitchSprite("Star");
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 3, 1, 2, 3, 0}));
    EXPECT_EQ(mesh->bounds().size(), Engine::Vector3(16, 16, 0));
}

TEST_F(TamselSpriteAtlasTest, AnUnknownNameShowsTheFirstImage) {
    // The test starts on Heart so that falling back to Star is a visible change and not simply the
    // image already shown.
    TamselSprite* sprite = MakeSprite("Icon", "Heart");
    sprite->SwitchSprite("NoSuchImage");
    EXPECT_EQ(sprite->CurrentSprite(), "Star");
    EXPECT_EQ(sprite->Mesh()->uv(), Data(1, "Star").Uvs);

    sprite->SwitchSprite("Heart");
    sprite->SetCurrentSprite("AlsoMissing");
    EXPECT_EQ(sprite->CurrentSprite(), "Star") << "corrected at the next build";

    // The atlas has three names, so 0 to 2 are valid. An index outside them leaves the image
    // alone, whereas an unknown name falls back to the first image.
    sprite->SetSpriteId(7);
    EXPECT_EQ(sprite->CurrentSprite(), "Star") << "an index past the names is ignored";
}

// The scale is the density divided by 132. The sprite takes the largest resolution that does not
// exceed it and contains the image: 440 gives 3.33 and picks 2x, 200 gives 1.52 and picks 1x. If
// no resolution is small enough, the lowest one is used.
TEST_F(TamselSpriteAtlasTest, TheResolutionFollowsTheScreenDensity) {
    const struct {
        float dpi;
        const char* image;
        int resolution;
    } cases[] = {
        {440.0f, "Star", 0},   // 3.33: the 2x images
        {264.0f, "Heart", 0},  // exactly 2
        {200.0f, "Star", 1},   // 1.5
        {100.0f, "Star", 1},   // 0.76: below every scale, the lowest
        {0.0f, "Star", 1},     // unknown density
        {440.0f, "Arrow", 1},  // 2x lacks the arrow: skipped although it fits
    };
    for (const auto& c : cases) {
        Engine::Screen::setDpi(c.dpi);
        // Each case makes a new sprite after the density is set, so its first build already sees
        // that density.
        TamselSprite* sprite = MakeSprite(std::string("At") + std::to_string(c.dpi), c.image);
        EXPECT_EQ(sprite->Mesh()->uv(), Data(c.resolution, c.image).Uvs) << c.dpi << " " << c.image;
        EXPECT_EQ(Shown(sprite), c.resolution == 0 ? kMaterial2x : kMaterial1x) << c.dpi << " " << c.image;
    }

    Engine::Screen::setDpi(440.0f);
    // The density alone would give 3.33 here; the device model overrides it.
    Engine::SystemInfo::setDeviceModel("iphone4,1");
    EXPECT_FLOAT_EQ(TamselSprite::ScreenScale(), 1.0f) << "the oldest small phone draws at 1x";
}

// The scale is shared by all sprites, and setting it refreshes them within the call; no frame is
// run here. Inactive sprites are included, as they would otherwise show the old resolution when
// switched on.
TEST_F(TamselSpriteAtlasTest, ANewScreenScaleRefreshesEverySpriteInactiveOnesToo) {
    TamselSprite* active = MakeSprite("Active");
    TamselSprite* hidden = MakeSprite("Hidden");
    hidden->gameObject()->SetActive(false);

    // The density puts the scale at 1, so the 1x data is still expected after the ignored value.
    TamselSprite::SetScreenScale(0.0f);
    EXPECT_EQ(hidden->Mesh()->uv(), Data(1, "Star").Uvs) << "a scale of 0 is ignored";

    TamselSprite::SetScreenScale(2.0f);
    EXPECT_FLOAT_EQ(TamselSprite::ScreenScale(), 2.0f);
    EXPECT_EQ(active->Mesh()->uv(), Data(0, "Star").Uvs);
    EXPECT_EQ(hidden->Mesh()->uv(), Data(0, "Star").Uvs);
    EXPECT_EQ(Shown(hidden), kMaterial2x);
}

// The tint belongs to the sprite and is written again into each rebuilt mesh. The colour list
// needs one entry per vertex, so it goes from 4 entries to 3 when Arrow replaces Star.
TEST_F(TamselSpriteAtlasTest, TintAndAlphaReachEveryVertexOfEveryRebuiltMesh) {
    TamselSprite* sprite = MakeSprite();
    sprite->SetColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
    // Only the alpha changes; red, green and blue keep the values set just before.
    sprite->SetAlpha(0.25f);
    EXPECT_EQ(sprite->Mesh()->colors(), std::vector<Color>(4, Color(1.0f, 0.5f, 0.0f, 0.25f)));

    sprite->SwitchSprite("Arrow");
    EXPECT_EQ(sprite->Mesh()->colors(), std::vector<Color>(3, Color(1.0f, 0.5f, 0.0f, 0.25f)))
        << "a mesh with another vertex count gets the tint too";

    sprite->SetUseVertexColor(false);
    ASSERT_NE(sprite->Mesh(), nullptr) << "rebuilt from the atlas";
    EXPECT_EQ(sprite->Mesh()->vertexCount(), 3);
    EXPECT_TRUE(sprite->Mesh()->colors().empty());
    // With vertex colours off the new tint is only remembered. Switching them on again writes blue
    // to all three vertices, not the earlier orange.
    sprite->SetColor(Color(0, 0, 1, 1));
    EXPECT_TRUE(sprite->Mesh()->colors().empty());
    sprite->SetUseVertexColor(true);
    EXPECT_EQ(sprite->Mesh()->colors(), std::vector<Color>(3, Color(0, 0, 1, 1)));
}

TEST_F(TamselSpriteAtlasTest, OnlyAChangeRebuilds) {
    TamselSprite* sprite = MakeSprite();
    Engine::Mesh* mesh = sprite->Mesh();
    // The version number stands for writes to the mesh, so comparing it finds even a rebuild that
    // would produce the same content.
    const auto version = mesh->version();

    sprite->SetAtlasData(atlas);
    sprite->SwitchSprite("Star");
    sprite->SwitchCollectionAndSprite(atlas, "Star");
    sprite->SwitchCollectionAndSprite(atlas, 0);
    EXPECT_EQ(mesh->version(), version) << "the same atlas and image change nothing";

    // This atlas has the same content but is a separate object, so the sprite must treat it as a
    // change.
    auto other = std::dynamic_pointer_cast<TamselSpriteAtlasData>(
        Engine::Content::BuildAsset(*Engine::Resources::LoadJson(kAtlas), "Copy", nullptr));
    ASSERT_TRUE(other);
    sprite->SwitchCollection(other);
    EXPECT_EQ(sprite->CurrentSprite(), "") << "the name is forgotten";
    // Until an image is chosen from the new atlas, the sprite has no name but still carries the
    // old geometry.
    EXPECT_EQ(mesh->version(), version) << "switching the atlas alone does not build";
    sprite->SwitchCollectionAndSprite(other, "Heart");
    EXPECT_EQ(sprite->AtlasData(), other);
    EXPECT_EQ(mesh->uv(), Data(1, "Heart").Uvs);

    // Clean drops the mesh from the sprite and the filter and takes the material off the renderer,
    // but keeps the atlas and the image name. Rebuild can therefore bring Heart back without being
    // told again.
    sprite->Clean();
    EXPECT_EQ(sprite->Mesh(), nullptr);
    EXPECT_EQ(sprite->gameObject()->GetComponent<Engine::MeshFilter>()->sharedMesh(), nullptr);
    EXPECT_EQ(Shown(sprite), "");
    sprite->Rebuild();
    // The mesh is fetched from the sprite again, as the pointer taken at the start belongs to the
    // mesh that Clean dropped.
    ASSERT_NE(sprite->Mesh(), nullptr);
    EXPECT_EQ(sprite->Mesh()->uv(), Data(1, "Heart").Uvs);
    EXPECT_EQ(Shown(sprite), kMaterial1x);
}

// Without an atlas there are no names to check against, so an index is refused and the name stays
// empty. A name lookup answers 0 here and not -1, so its result alone does not show that the image
// exists.
TEST_F(TamselSpriteAtlasTest, WithoutAnAtlasTheIndexIsUnsetAndIgnored) {
    auto* sprite = Engine::GameObject::Create("Loose")->AddComponent<TamselSprite>();
    EXPECT_EQ(sprite->SpriteId(), -1);
    sprite->SetSpriteId(1);
    EXPECT_EQ(sprite->CurrentSprite(), "");
    EXPECT_EQ(sprite->GetSpriteIdFromName("Heart"), 0);
    EXPECT_EQ(sprite->Mesh(), nullptr);
}

// Older data stores an image index and no name. Such a sprite gets default geometry on creation,
// and a refresh leaves it without a material until the index has been turned into a name.
TEST_F(TamselSpriteAtlasTest, ALegacyIndexGetsGeometryButNoMaterialUntilItIsConverted) {
    const auto document = nlohmann::json::parse(R"({"roots": [{"name": "Old", "components": [
        {"type": "Tamsel.Sprites.TamselSprite", "fields": {
            "_atlasData": {"resource": "UI/Atlases/HudIcons"}, "_spriteId": 2}}]}]})");
    std::vector<Engine::ContentIssue> issues;
    ASSERT_TRUE(Engine::Content::BuildScene(document, Engine::SceneManager::GetActiveScene(), "Legacy", &issues));
    EXPECT_TRUE(issues.empty());
    auto* sprite = Engine::GameObject::Find("Old")->GetComponent<TamselSprite>();
    ASSERT_NE(sprite->Mesh(), nullptr) << "the creation step builds the default geometry";
    EXPECT_EQ(sprite->CurrentMaterialPath(), "");
    EXPECT_EQ(Shown(sprite), "");
    sprite->Refresh(true, false);
    EXPECT_EQ(Shown(sprite), "") << "legacy data is not built";

    // Writing the scene is called for its side effect and the result is not used: it turns index 2
    // into the third name, Arrow. The same refresh that did nothing before now builds the image.
    Engine::Content::WriteScene(Engine::SceneManager::GetActiveScene());
    EXPECT_EQ(sprite->CurrentSprite(), "Arrow") << "the index became the name";
    sprite->Refresh(true, false);
    EXPECT_EQ(sprite->Mesh()->vertices(), Data(1, "Arrow").Vertices);
    EXPECT_EQ(Shown(sprite), kMaterial1x);
}

// A material set from outside survives a refresh, but its main texture is replaced, because the
// new texture coordinates belong to the other resolution's image.
TEST_F(TamselSpriteAtlasTest, AForeignMaterialIsKeptAndOnlyGetsTheNewTexture) {
    TamselSprite* sprite = MakeSprite();
    auto* renderer = sprite->gameObject()->GetComponent<Engine::MeshRenderer>();
    auto ramp = std::make_shared<Engine::Material>("Unlit/Texture");
    renderer->setSharedMaterial(ramp);
    EXPECT_FALSE(sprite->IsUsingOriginalMaterial());

    // Changing the density does not touch existing sprites by itself; the refresh makes this one
    // move from 1x to 2x.
    Engine::Screen::setDpi(440.0f);
    sprite->Refresh(false, false);
    EXPECT_EQ(renderer->sharedMaterial(), ramp);
    EXPECT_EQ(ramp->mainTexture(), Engine::RenderAssets::LoadMaterial(kMaterial2x)->mainTexture());

    // Unlike a refresh, a rebuild replaces the foreign material, so code that wants to keep its
    // own has to set it again afterwards.
    sprite->Rebuild();
    EXPECT_EQ(Shown(sprite), kMaterial2x) << "a rebuild takes the sprite's own material again";
    EXPECT_TRUE(sprite->IsUsingOriginalMaterial());
}

}  // namespace
