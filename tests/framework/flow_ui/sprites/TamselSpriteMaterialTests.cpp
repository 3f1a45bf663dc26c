// The sprite's materials over the authored atlas "UI/Atlases/HudIcons": its
// Arrow (1x only) also has a material in the asset catalog
// ("UI/Atlases/Materials/HudIconsCatalog_1x"), which arrives a frame after
// the request; every other image draws with built-in materials. A pack made
// by the test holds materials named like the atlas's, for the pack link.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackBuilder.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "framework/flow_ui/sprites/SpriteTypes.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Sprites;
using Engine::AssetCatalog::Catalogs;
using MaterialPtr = std::shared_ptr<Engine::Material>;

// A material's path tells the tests where it came from, built in or from the catalog, because
// RenderAssets::PathOf is compared with these constants. Materials from a pack are recognised by
// pointer instead.
constexpr const char* kHudAtlasPath = "UI/Atlases/HudIcons";
constexpr const char* kHudMaterial1x = "UI/Atlases/Materials/HudIcons_1x";
constexpr const char* kHudMaterial2x = "UI/Atlases/Materials/HudIcons_2x";
constexpr const char* kHudCatalogMaterial = "UI/Atlases/Materials/HudIconsCatalog_1x";

// A sprite whose protected parts the tests reach.
class MaterialProbeSprite : public TamselSprite {
public:
    using TamselSprite::SpriteMesh;
};

// The screen density decides which resolution of the atlas a sprite uses. At the 132 set here the
// tests expect the HudIcons_1x material and read the image data from Resolutions()[1]; one test
// raises the density to 300 and expects HudIcons_2x. Changing the value in SetUp would break both
// the path checks and the UV checks.
class TamselSpriteMaterialTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterSpriteTypes();
        Engine::Screen::setDpi(132.0f);
        atlas = Engine::Content::LoadAsset<TamselSpriteAtlasData>(kHudAtlasPath);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // atlas without checking it again.
        ASSERT_TRUE(atlas);
    }

    // Makes an object with a sprite that is ready on return: its mesh and built-in material are
    // there without a frame having run. A catalog load, if the image has one, has only been
    // started by then, and it finishes in the next Frame().
    TamselSprite* MakeSprite(const std::string& name, const std::string& image,
                             std::shared_ptr<TamselSpriteAtlasData> from = nullptr) {
        auto* sprite = Engine::GameObject::Create(name)->AddComponent<TamselSprite>();
        // The image name goes in first, so the sprite already knows which image to show when the
        // atlas arrives.
        sprite->SetCurrentSprite(image);
        sprite->SetAtlasData(from ? from : atlas);
        return sprite;
    }

    // Reads the renderer rather than the sprite's own record, so it gives what is really drawn. It
    // is null while the object has no renderer.
    static MaterialPtr ShownMaterial(TamselSprite* sprite) {
        auto* renderer = sprite->gameObject()->GetComponent<Engine::MeshRenderer>();
        return renderer ? renderer->sharedMaterial() : nullptr;
    }
    // Keeps three outcomes apart in a failed comparison: a path for a loaded asset, "?" for a
    // material that has no path, and an empty text when nothing is shown.
    static std::string Shown(TamselSprite* sprite) {
        const MaterialPtr material = ShownMaterial(sprite);
        return material ? Engine::RenderAssets::PathOf(material.get()).value_or("?") : std::string();
    }

    std::shared_ptr<TamselSpriteAtlasData> atlas;
};

TEST_F(TamselSpriteMaterialTest, SwitchingBetweenImagesSharingAMaterialRebuildsAtOnceWithoutALoad) {
    TamselSprite* sprite = MakeSprite("Icon", "Star");
    const MaterialPtr material = sprite->CurrentLoadedMaterial();
    ASSERT_NE(material, nullptr);
    // The version is taken before the switch and compared right after it with no frame in between,
    // so the rebuild has to happen inside SwitchSprite itself.
    const auto version = sprite->Mesh()->version();

    sprite->SwitchSprite("Heart");
    EXPECT_NE(sprite->Mesh()->version(), version) << "rebuilt at once";
    // Comparing with the atlas's own UVs shows that the new mesh is Heart's, which a changed
    // version alone would not.
    EXPECT_EQ(sprite->Mesh()->uv(), atlas->Resolutions()[1].SpriteDataList().Find("Heart")->Uvs);
    EXPECT_EQ(sprite->CurrentLoadedMaterial(), material);
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0) << "no catalog load for images without a catalog material";
    EXPECT_EQ(sprite->CurrentMaterialAssetReference(), nullptr);
}

TEST_F(TamselSpriteMaterialTest, ACatalogMaterialFollowsTheBuiltInOneAndIsReleasedWithTheSprite) {
    TamselSprite* sprite = MakeSprite("Pointer", "Arrow");
    EXPECT_EQ(Shown(sprite), kHudMaterial1x) << "the built-in material at once";
    // The record is kept in a local because its status is read again after the sprite has been
    // destroyed.
    const auto record = sprite->CurrentMaterialAssetReference();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Status(), TamselSpriteCatalogStatus::Loading);
    EXPECT_EQ(sprite->MaterialReferences().size(), 1u);

    Frame();
    EXPECT_EQ(record->Status(), TamselSpriteCatalogStatus::Loaded);
    EXPECT_EQ(Shown(sprite), kHudCatalogMaterial);
    EXPECT_EQ(sprite->CurrentLoadedMaterial(), ShownMaterial(sprite));
    // The operation stays live after the load has finished, because the sprite holds the loaded
    // material until it is released.
    EXPECT_EQ(Catalogs::LiveOperationCount(), 1);

    Engine::Object::DestroyImmediate(sprite->gameObject());
    // No frame runs between the destruction and these checks, so the release must happen during
    // the destruction.
    EXPECT_EQ(record->Status(), TamselSpriteCatalogStatus::Unloading);
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0) << "the destroyed sprite gave its load back";
}

TEST_F(TamselSpriteMaterialTest, AnUnloadWhileLoadingWaitsForTheLoadAndNeverTakesItsMaterial) {
    TamselSprite* sprite = MakeSprite("Pointer", "Arrow");
    const auto record = sprite->CurrentMaterialAssetReference();
    ASSERT_NE(record, nullptr);
    // No frame has run yet, so the load is still going on. The call can only mark the record, and
    // the operation count stays at 1 until the load is done.
    sprite->Unload(true, nullptr, false);
    EXPECT_TRUE(record->UnloadRequested());
    EXPECT_EQ(Catalogs::LiveOperationCount(), 1) << "not released before its load is done";

    Frame();
    // When the load completes, the pending request is carried out: the operation is released, the
    // mark is cleared and the record leaves the sprite's list.
    EXPECT_FALSE(record->UnloadRequested());
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
    EXPECT_TRUE(sprite->MaterialReferences().empty());
    EXPECT_EQ(Shown(sprite), kHudMaterial1x) << "the catalog material never reached the sprite";
    EXPECT_EQ(Engine::RenderAssets::PathOf(sprite->CurrentLoadedMaterial().get()), kHudMaterial1x);
}

// Each sprite has its own record, but the records point to the same asset reference, and the
// operation belongs to that reference. That is why three sprites count as one live operation.
TEST_F(TamselSpriteMaterialTest, SpritesOnOneReferenceShareOneLoadAndTheReleaseByOneFreesIt) {
    TamselSprite* first = MakeSprite("First", "Arrow");
    TamselSprite* second = MakeSprite("Second", "Arrow");
    // The reference itself is kept, since it is checked after the first sprite and its record
    // holder are gone.
    const auto reference = first->CurrentMaterialAssetReference()->AssetReference();
    EXPECT_EQ(second->CurrentMaterialAssetReference()->AssetReference(), reference);
    EXPECT_EQ(Catalogs::LiveOperationCount(), 1) << "one load for both";

    Frame();
    ASSERT_EQ(Shown(first), kHudCatalogMaterial);
    EXPECT_EQ(ShownMaterial(second), ShownMaterial(first));

    // A third sprite joins the finished load: it completes at once.
    TamselSprite* third = MakeSprite("Third", "Arrow");
    // No frame runs after the third sprite is made, so it must have taken the material during
    // MakeSprite.
    EXPECT_EQ(third->CurrentMaterialAssetReference()->Status(), TamselSpriteCatalogStatus::Loaded);
    EXPECT_EQ(ShownMaterial(third), ShownMaterial(first));

    // Releases are not counted per sprite: destroying the first one takes the live count from 1 to
    // 0 although two others still show the material.
    Engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(reference->IsValid()) << "the shared load is released";
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
    EXPECT_EQ(Shown(second), kHudCatalogMaterial) << "what the others show stays";
    // The remaining sprites go after the shared load was released, and the count must stay at 0
    // when they do.
    Engine::Object::DestroyImmediate(second->gameObject());
    Engine::Object::DestroyImmediate(third->gameObject());
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
}

TEST_F(TamselSpriteMaterialTest, ACompletionAfterTheSpritesDestructionChangesNothing) {
    TamselSprite* sprite = MakeSprite("Pointer", "Arrow");
    const auto record = sprite->CurrentMaterialAssetReference();
    int calls = 0;
    // The handler is there to catch a late call: the sprite is destroyed before the load
    // completes, so the counter must still be 0 after the frame.
    sprite->AddCatalogMaterialLoaded([&calls](const MaterialPtr&) { ++calls; });
    Engine::Object::DestroyImmediate(sprite->gameObject());
    // Destruction during a load takes the same path as an early Unload: the record is marked, and
    // the release waits for the completion.
    EXPECT_TRUE(record->UnloadRequested());

    Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0) << "released once its load finished";
}

TEST_F(TamselSpriteMaterialTest, CatalogMaterialLoadedHandlersRunOnceInOrderAtTheNextCompletion) {
    TamselSprite* sprite = MakeSprite("Pointer", "Arrow");
    std::vector<std::string> calls;
    sprite->AddCatalogMaterialLoaded([&calls](const MaterialPtr& m) {
        calls.push_back("a:" + Engine::RenderAssets::PathOf(m.get()).value_or("?"));
    });
    // Lambdas cannot be compared with each other, so a handler that is to be removed is kept as a
    // named delegate with an owner pointer, and the same object is given to both Add and Remove.
    const TamselSprite::MaterialDelegate removed(&calls, [&calls](const MaterialPtr&) { calls.push_back("x"); });
    sprite->AddCatalogMaterialLoaded(removed);
    sprite->AddCatalogMaterialLoaded([&calls](const MaterialPtr&) { calls.push_back("b"); });
    sprite->RemoveCatalogMaterialLoaded(removed);

    Frame();
    // One comparison covers the order (a before b), the removed handler (no "x") and the argument,
    // which is the catalog material and not the built-in one.
    EXPECT_EQ(calls, (std::vector<std::string>{std::string("a:") + kHudCatalogMaterial, "b"}));
    // Another sprite now takes the same material and two more frames pass. Neither may call the
    // first sprite's handlers again, so the list keeps its two entries.
    MakeSprite("Another", "Arrow");
    Frames(2);
    EXPECT_EQ(calls.size(), 2u) << "one-shot";
}

TEST_F(TamselSpriteMaterialTest, AForeignMaterialTakesOnlyABuiltInTextureButACatalogMaterialReplacesIt) {
    const auto texture2x = Engine::RenderAssets::LoadMaterial(kHudMaterial2x)->mainTexture();
    const auto texture1x = Engine::RenderAssets::LoadMaterial(kHudMaterial1x)->mainTexture();

    // One built-in material in the resolution: the ramp stays and gets the texture.
    TamselSprite* star = MakeSprite("Star", "Star");
    auto ramp = std::make_shared<Engine::Material>("Unlit/Transparent");
    // The ramp starts with the 2x material's texture, so finding the 1x texture on it later shows
    // that the sprite wrote it.
    ramp->setMainTexture(texture2x);
    star->gameObject()->GetComponent<Engine::MeshRenderer>()->setSharedMaterial(ramp);
    // The flag tells the sprite that the renderer's material is not its own. It is set by hand
    // after the material has been swapped directly on the renderer.
    star->UsingOriginalMaterial = false;
    star->SwitchSprite("Heart");
    // The same material object stays on the renderer and is changed in place, so whoever else
    // holds the ramp sees the new texture too.
    EXPECT_EQ(ShownMaterial(star), ramp);
    EXPECT_EQ(ramp->mainTexture(), texture1x);
    EXPECT_EQ(ramp->shader()->name(), "Unlit/Transparent") << "it keeps its shader";

    // A sprite with a catalog load: the catalog material replaces the ramp.
    TamselSprite* arrow = MakeSprite("Arrow", "Arrow");
    auto otherRamp = std::make_shared<Engine::Material>("Unlit/Transparent");
    otherRamp->setMainTexture(texture2x);
    // The ramp has to be in place before Frame(), because it is the completion of the load started
    // in MakeSprite that is expected to replace it.
    arrow->gameObject()->GetComponent<Engine::MeshRenderer>()->setSharedMaterial(otherRamp);
    arrow->UsingOriginalMaterial = false;
    Frame();
    EXPECT_EQ(Shown(arrow), kHudCatalogMaterial);
}

TEST_F(TamselSpriteMaterialTest, ALinkedPackGivesMaterialsByFileNameAndTheAtlasSwitchTakesItsLink) {
    EngineTesting::TempDir folder;
    // The file names equal the last part of the atlas's built-in material paths. The pack is asked
    // by that name alone, so "UI/Atlases/Materials/HudIcons_1x" is found as "HudIcons_1x".
    for (const char* name : {"HudIcons_1x", "HudIcons_2x"})
        ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(
            folder.path() / "Materials" / (std::string(name) + ".json"),
            R"({"shader": "Sprites/Default", "textures": {"_MainTex": {"resource": "UI/Atlases/Textures/HudIcons_1x"}}})"));
    // The pack file lies beside the Materials folder that is being packed, not inside it, so it
    // does not become part of its own input.
    const auto packFile = folder.path() / "hud.engine3d";
    ASSERT_TRUE(Engine::AssetPackBuilder::BuildToFile(folder.path() / "Materials", packFile));
    Engine::AssetPack* pack = Engine::AssetPack::LoadFromFile(packFile);
    ASSERT_NE(pack, nullptr);
    // Loaded here for its pointer: the sprite must end up with this very object, and a built-in
    // material with the same name would fail the comparison.
    const MaterialPtr packed = pack->LoadAsset<Engine::Material>("HudIcons_1x");
    ASSERT_NE(packed, nullptr);

    // A second atlas is built from the same document so that the pack link is set on it alone. The
    // fixture's atlas keeps no link, which the switch further down relies on.
    auto linked = std::dynamic_pointer_cast<TamselSpriteAtlasData>(
        Engine::Content::BuildAsset(*Engine::Resources::LoadJson(kHudAtlasPath), "Linked", nullptr));
    // The link is set before the sprite is made, because the sprite takes it over together with
    // the atlas.
    linked->SetSourceBundle(pack);
    TamselSprite* sprite = MakeSprite("Packed", "Star", linked);
    EXPECT_EQ(sprite->SourceBundle(), pack) << "the sprite takes its atlas's pack";
    EXPECT_EQ(ShownMaterial(sprite), packed);
    // The path stays the atlas's resource path even though the material came from the pack, so it
    // cannot be used to tell the two sources apart.
    EXPECT_EQ(sprite->CurrentMaterialPath(), kHudMaterial1x);
    sprite->SwitchSprite("Heart");
    EXPECT_EQ(ShownMaterial(sprite), packed) << "the same path loads nothing again";

    // Another atlas brings its own link (none).
    sprite->SwitchCollectionAndSprite(atlas, "Star");
    EXPECT_EQ(sprite->SourceBundle(), nullptr);
    sprite->SwitchCollection(linked);
    EXPECT_EQ(sprite->SourceBundle(), pack);
    // The pack is unloaded last, since the checks above still compare with its pointer and with
    // materials loaded from it.
    pack->Unload(true);
}

TEST_F(TamselSpriteMaterialTest, TheShippedSpriteMaterialPackHoldsTheHudIconMaterialsByName) {
    const auto packFile = EngineTesting::StreamingAssetsDir() / "Bundles/LinuxPlayer/spritematerials.engine3d";
    // The pack is a build product and may be absent from a working tree, so a missing file skips
    // the test instead of failing it.
    if (!std::filesystem::exists(packFile)) GTEST_SKIP() << "the packs are not built yet (the rallux_packs target)";
    Engine::AssetPack* pack = Engine::AssetPack::LoadFromFile(packFile);
    ASSERT_NE(pack, nullptr);
    auto linked = std::dynamic_pointer_cast<TamselSpriteAtlasData>(
        Engine::Content::BuildAsset(*Engine::Resources::LoadJson(kHudAtlasPath), "Shipped", nullptr));
    linked->SetSourceBundle(pack);
    // The density is raised before the sprite is made, so the sprite picks the 2x resolution.
    // SetUp puts it back to 132 for the next test.
    Engine::Screen::setDpi(300.0f);
    TamselSprite* sprite = MakeSprite("Shipped", "Heart", linked);
    // A pointer comparison again: the pack must hand out the same object for the same name, to the
    // sprite and to the test.
    EXPECT_EQ(ShownMaterial(sprite), pack->LoadAsset<Engine::Material>("HudIcons_2x"));
    EXPECT_EQ(ShownMaterial(sprite)->mainTexture(), Engine::RenderAssets::LoadMaterial(kHudMaterial2x)->mainTexture())
        << "its texture is the built-in atlas texture";
    pack->Unload(true);
}

TEST_F(TamselSpriteMaterialTest, ShadersAreFoundOnceByNameAndUnknownNamesAreNotRemembered) {
    // The map is static and may already hold names from earlier tests, so only the difference is
    // checked and not an absolute count.
    const std::size_t before = TamselSprite::ShaderMapCount();
    EXPECT_EQ(TamselSprite::FindShader("TamselSpriteTest/NotYet"), nullptr);
    // A remembered miss would hide a shader registered later under that name, which is what the
    // next lines try.
    EXPECT_EQ(TamselSprite::ShaderMapCount(), before);
    Engine::Shader::Description description;
    description.name = "TamselSpriteTest/NotYet";
    const auto registered = Engine::Shader::Register(description);
    EXPECT_EQ(TamselSprite::FindShader("TamselSpriteTest/NotYet"), registered);
    EXPECT_EQ(TamselSprite::FindShader("TamselSpriteTest/NotYet"), registered);
    // Two successful searches add a single entry.
    EXPECT_EQ(TamselSprite::ShaderMapCount(), before + 1);
}

TEST_F(TamselSpriteMaterialTest, ACatalogStartThatFailsIsWarnedAboutAndLeavesTheSpriteAsItWas) {
    // This is a copy of the parsed document, so the edits below do not reach the atlas the other
    // tests load.
    auto document = *Engine::Resources::LoadJson(kHudAtlasPath);
    auto& resolution = document["fields"]["_resolutions"][1];
    // The unknown reference goes both into the resolution's list and into Arrow's entry. The two
    // agree with each other, so it is the start of the load that fails and not the lookup of the
    // reference.
    resolution["_materialAssetReferences"] = {"00000000000000000000000000000bad"};
    for (auto& value : resolution["_spriteDataList"]["_values"])
        if (value["Name"] == "Arrow") value["MaterialAssetReferenceGuid"] = "00000000000000000000000000000bad";
    auto broken =
        std::dynamic_pointer_cast<TamselSpriteAtlasData>(Engine::Content::BuildAsset(document, "Broken", nullptr));
    ASSERT_TRUE(broken);

    // The capture opens before the sprite is made, because the warning is written while the atlas
    // is being set.
    Engine::ScopedLogCapture capture;
    TamselSprite* sprite = MakeSprite("Lost", "Arrow", broken);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Warning, "Could not load material on SceneNode Lost error: "));
    // The failed start leaves no record behind, neither as the current one nor in the list, so
    // there is nothing to release later.
    EXPECT_EQ(sprite->CurrentMaterialAssetReference(), nullptr);
    EXPECT_TRUE(sprite->MaterialReferences().empty());
    EXPECT_EQ(Shown(sprite), kHudMaterial1x) << "the built-in material still shows";
}

TEST_F(TamselSpriteMaterialTest, TheMeshGetterBuildsAMissingMesh) {
    // The probe type is needed because SpriteMesh is protected in the sprite.
    auto* sprite = Engine::GameObject::Create("Lazy")->AddComponent<MaterialProbeSprite>();
    sprite->SetCurrentSprite("Heart");
    sprite->SetAtlasData(atlas);
    sprite->Clean();
    // Mesh() only reports what is there and stays null after Clean(), while SpriteMesh() builds
    // the mesh on demand. Asserting the null first shows that the getter did the building.
    ASSERT_EQ(sprite->Mesh(), nullptr);
    Engine::Mesh* mesh = sprite->SpriteMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->uv(), atlas->Resolutions()[1].SpriteDataList().Find("Heart")->Uvs);
}

}  // namespace
