// Typed loads: the built-in resources by type, synchronously and in a later
// frame, the unload of one asset, a type registered by its layer; and the
// catalog's keys inside a pack, through a replaced pack provider and the
// default one.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/AssetLoaders.h"
#include "engine/AssetRequestQueue.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackBuilder.h"
#include "engine/assets/Catalogs.h"
#include "engine/assets/TextAsset.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/assets/AssetPackTestSupport.h"
#include "tests/support/EngineTestFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace Engine;

// Fills a temporary folder with small templates, data, textures, materials and texts, points
// Resources at it and checks what typed loads hand back. Resource paths are relative to that
// folder and carry no extension, so Templates/Cone.json loads as "Templates/Cone". The fixture
// lays down the same files before each test, and a test adds its own sound, pack sources or
// catalog file. The pack tests build a pack on disk first, then reach its entries through
// AssetPack or through catalog keys, whose packs an AssetPackProvider opens and closes.
struct ResourceLoadTestSettings : DataAsset {
    // The default of 1 differs from the 3 in Data/Race.json, so a field that was never read from
    // the file shows up in the test.
    int m_Laps = 1;
    static void DescribeFields(FieldTable<ResourceLoadTestSettings>& f) {
        // This string is the key looked up under "fields" in the JSON; it has to match the file,
        // whatever the member is called.
        f.Field("m_Laps", &ResourceLoadTestSettings::m_Laps);
    }
};

/// A test-only asset type that a layer of its own would register.
struct ResourceLoadTestClip : Object {
    // The count is whatever the loader passes; the loader in the test below passes the number of
    // bytes, which lets the test compare it with the file's size.
    explicit ResourceLoadTestClip(std::string name, std::size_t samples)
        : Object(std::move(name)), m_Samples(samples) {}
    std::size_t m_Samples;
};

class ResourceLoadTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered before any load, because Data/Race.json names its type by this string. Naming
        // DataAsset as the base is what lets the same file be asked for as either type.
        TypeRegistry::Register<ResourceLoadTestSettings, DataAsset>("ResourceLoadTestSettings");
        const fs::path root = m_Resources.path();
        EngineTesting::WriteFile(root / "Templates/Cone.json",
                                 R"({ "name": "Cone", "children": [ { "name": "Tip" } ] })");
        EngineTesting::WriteFile(root / "Data/Race.json",
                                 R"({ "type": "ResourceLoadTestSettings", "fields": { "m_Laps": 3 } })");
        EngineTesting::WriteFile(root / "Textures/Flags.png", EngineTesting::TestPng(4, 2));
        // The sheet shares its stem with Flags.png and cuts a 2 by 2 sprite out of the 4 by 2
        // picture. Plain.png gets no sheet, so that the whole-texture case is covered too.
        EngineTesting::WriteFile(root / "Textures/Flags.sprites.json",
                                 R"({ "sprites": [ { "name": "Red", "rect": [0, 0, 2, 2] } ] })");
        EngineTesting::WriteFile(root / "Textures/Plain.png", EngineTesting::TestPng(2, 2));
        // The texture is named by its resource path, so loading the material also has to go
        // through the shared texture of that path.
        EngineTesting::WriteFile(
            root / "Materials/Flags.json",
            R"({ "shader": "Sprites/Default", "textures": { "_MainTex": { "resource": "Textures/Flags" } } })");
        EngineTesting::WriteFile(root / "Texts/Notes.txt", "lap notes");
        // The root is set once the files exist, so no load can look into a half-filled folder.
        Resources::SetRoot(root);
    }
    // Cleanup sits here rather than in the test bodies because a failed ASSERT leaves a body
    // early, while gtest still runs TearDown. It runs after each test, including those that
    // registered no clip loader and set no path.
    void TearDown() override {
        AssetLoaders::Unregister("ResourceLoadTestClip");
        Application::setStreamingAssetsPath({});
        EngineTest::TearDown();
    }

    // As a member it is created before SetUp and removed after TearDown, so the files last as long
    // as anything in the test can read them.
    EngineTesting::TempDir m_Resources;
};

TEST_F(ResourceLoadTest, BuiltInResourcesLoadByTypeOnePerPathAndType) {
    GameObject* cone = Resources::Load<GameObject>("Templates/Cone");
    ASSERT_NE(cone, nullptr);
    EXPECT_EQ(cone->name(), "Cone");
    // The overload that takes the type as a string has to reach the same object as the template
    // call.
    EXPECT_EQ(Resources::Load("Templates/Cone", "GameObject"), cone);

    auto settings = Resources::Load<ResourceLoadTestSettings>("Data/Race");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->m_Laps, 3);
    // Asking through the base type gives the same instance, not a second copy read from the file.
    EXPECT_EQ(Resources::Load<DataAsset>("Data/Race"), settings);

    auto material = Resources::Load<Material>("Materials/Flags");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material, RenderAssets::LoadMaterial("Materials/Flags")) << "the engine's per-path cache is shared";
    auto texture = Resources::Load<Texture2D>("Textures/Flags");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(material->mainTexture(), texture);

    // The same path was loaded as a Texture2D just above: the type asked for is part of what
    // identifies an asset, so both live side by side.
    auto red = Resources::Load<Sprite>("Textures/Flags");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->name(), "Red") << "the sprites of its sprite sheet";
    EXPECT_EQ(red->texture(), texture);
    auto plain = Resources::Load<Sprite>("Textures/Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name(), "Plain") << "without a sheet, one sprite over the whole texture";
    EXPECT_EQ(plain->rect().width, 2.0f);

    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Notes")->text(), "lap notes");

    // The capture starts after the successful loads, so the messages checked below come from the
    // four failing ones.
    ScopedLogCapture capture;
    EXPECT_EQ(Resources::Load<Texture2D>("Texts/Notes"), nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("Templates/Missing"), nullptr);
    EXPECT_EQ(Resources::Load("Texts/Notes", "NoSuchType"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("../outside"), nullptr);
    for (const char* error :
         {"'Texts/Notes' is not a readable picture", "there is no resource 'Templates/Missing'",
          "no loader is registered for the type 'NoSuchType'", "'../outside' is not a resource path"})
        EXPECT_TRUE(capture->Contains(LogType::Error, error)) << error;
}

TEST_F(ResourceLoadTest, AnAsynchronousLoadReportsProgressAndCompletesInALaterFrame) {
    // With a delay of 2, one frame brings the progress to 1/2 = 0.5 and the second completes the
    // request.
    AssetRequestQueue::SetCompletionDelayFrames(2);
    auto request = Resources::LoadAsync<Texture2D>("Textures/Flags");
    int completed = 0;
    // A counter instead of a flag, so that a completion raised twice would be noticed. The handler
    // refers to a local, which outlives the frames run here.
    request->completed.Add({&completed, [&](AsyncOperation&) { ++completed; }});
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->asset(), nullptr);
    EXPECT_FLOAT_EQ(request->progress(), 0.0f);
    Frame();
    EXPECT_FALSE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 0.5f);
    EXPECT_EQ(completed, 0);
    Frame();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(request->progress(), 1.0f);
    // The asynchronous load ends in the same shared instance that a synchronous load returns.
    EXPECT_EQ(request->GetAsset<Texture2D>(), Resources::Load<Texture2D>("Textures/Flags"));
    EXPECT_EQ(request->asset()->name(), "Flags");

    auto missing = Resources::LoadAsync<GameObject>("Templates/Missing");
    ScopedLogCapture capture;
    // Two frames match the delay set above. A failed load still counts as done, so callers have to
    // test the asset and not just isDone(); it also leaves the queue, as the pending count shows.
    Frames(2);
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
    EXPECT_EQ(AssetRequestQueue::PendingCount(), 0);
}

TEST_F(ResourceLoadTest, UnloadingOneAssetLetsItsPixelsGoAndTheNextLoadReadsItAgain) {
    auto texture = Resources::Load<Texture2D>("Textures/Plain");
    ASSERT_NE(texture, nullptr);
    // A Ref compares equal to null once its object is destroyed, even though the shared pointer
    // still keeps the memory. Both are held here to see the two effects apart.
    Ref<Texture2D> handle(texture.get());
    EXPECT_TRUE(Resources::UnloadAsset(texture.get()));
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(texture->width(), 1) << "a holder keeps an object whose pixels are gone";
    auto again = Resources::Load<Texture2D>("Textures/Plain");
    ASSERT_NE(again, nullptr);
    // The comparison means something because the old texture is still held: its address cannot
    // have been reused for the new one. The width of 2 shows that the file was read again.
    EXPECT_NE(again, texture);
    EXPECT_EQ(again->width(), 2);

    ScopedLogCapture capture;
    GameObject* cone = Resources::Load<GameObject>("Templates/Cone");
    // A template instance is refused: the call returns false, logs an error and leaves the object
    // alive.
    EXPECT_FALSE(Resources::UnloadAsset(cone));
    EXPECT_TRUE(IsAlive(cone));
    EXPECT_TRUE(capture->Contains(LogType::Error, "unloads single assets"));
}

TEST_F(ResourceLoadTest, ATypeRegisteredByItsLayerLoadsFromTheResourcesAndFromPacks) {
    // The loader receives the entry's name and raw bytes and returns the finished asset. It has to
    // be registered before the first load, since the type is found through its registered name.
    AssetLoaders::Register<ResourceLoadTestClip>("ResourceLoadTestClip", [](const AssetData& data) {
        return AssetLoadResult{std::make_shared<ResourceLoadTestClip>(data.name, data.bytes.size()), {}};
    });
    EngineTesting::WriteFile(m_Resources.path() / "Audio/Beep.wav", EngineTesting::TestClipBytes());
    auto clip = Resources::Load<ResourceLoadTestClip>("Audio/Beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->m_Samples, EngineTesting::TestClipBytes().size());
    EXPECT_EQ(AssetLoaders::NameOf<ResourceLoadTestClip>(), "ResourceLoadTestClip");

    // A pack's entry of that type name.
    EngineTesting::WriteFile(m_Resources.path() / "Pack/Beep.json", R"({ "assetType": "ResourceLoadTestClip" })");
    // The "assetType" in Beep.json selects the loader registered above, so one registration serves
    // loose resources and pack entries alike. The entry is then found by its name without the
    // extension.
    ASSERT_TRUE(AssetPackBuilder::BuildToFile(m_Resources.path() / "Pack", m_Resources.path() / "beeps.engine3d"));
    AssetPack* pack = AssetPack::LoadFromFile(m_Resources.path() / "beeps.engine3d");
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(pack->LoadAsset<ResourceLoadTestClip>("Beep"), nullptr);
    EXPECT_EQ(pack->LoadAsset<ResourceLoadTestClip>("Beep")->name(), "Beep");
}

// Opens packs at once and closes them with their objects, as a caller that
// must not wait does.
class ResourceLoadTestSyncProvider final : public AssetCatalog::AssetPackProvider {
public:
    // Carries the opened pack through the interface the catalog hands back on release. The pack is
    // held by a Ref, and Release tests it for null before unloading.
    struct Opened final : AssetCatalog::IAssetPackResource {
        explicit Opened(AssetPack* pack) : pack(pack) {}
        AssetPack* GetAssetPack() override { return pack.get(); }
        Ref<AssetPack> pack;
    };
    // Calls done before returning, so a load can finish without a frame passing. A pack that does
    // not open is reported as a null resource with false, and the attempt is still counted.
    void Provide(const AssetCatalog::ResourceLocation& location, ProvideCallback done) override {
        ++provided;
        AssetPack* pack = AssetPack::LoadFromFile(location.internalId);
        done(pack ? std::make_shared<Opened>(pack) : nullptr, pack != nullptr);
    }
    void Release(const AssetCatalog::ResourceLocation&,
                 const std::shared_ptr<AssetCatalog::IAssetPackResource>& resource) override {
        ++released;
        // Passing true destroys the objects loaded from the pack along with it, so a caller must
        // not use them after its release.
        if (resource && resource->GetAssetPack()) resource->GetAssetPack()->Unload(true);
    }
    int provided = 0;
    int released = 0;
};

TEST_F(ResourceLoadTest, ACatalogKeyInsideAPackLoadsThroughTheReplacedSynchronousProvider) {
    const fs::path streaming = m_Resources.path() / "Streaming";
    Application::setStreamingAssetsPath(streaming);
    EngineTesting::WritePackSources(m_Resources.path() / "PackSources");
    // The output lies under the streaming folder set above, at the same relative path the
    // catalog's "pack" value gives.
    ASSERT_TRUE(
        AssetPackBuilder::BuildToFile(m_Resources.path() / "PackSources", streaming / "Bundles/props.engine3d"));
    // PackMaterial leaves out its type, which the typed load supplies. The second pack's path
    // climbs out of its folder, to show that its key never becomes known.
    EngineTesting::WriteFile(m_Resources.path() / "Catalog/Packs.json", R"({ "entries": [
        { "pack": "Bundles/props.engine3d", "folder": "StreamingAssets", "entries": [
            { "key": "PackCrate", "path": "Templates/Crate", "type": "GameObject" },
            { "key": "PackIcon", "path": "Icons", "type": "Sprite" },
            { "key": "PackMaterial", "path": "IconsMaterial" } ] },
        { "pack": "../escape.engine3d", "entries": [ { "key": "Escaped", "path": "Crate" } ] } ] })");
    auto provider = std::make_shared<ResourceLoadTestSyncProvider>();
    AssetCatalog::Catalogs::SetAssetPackProvider(provider);
    ScopedLogCapture capture;
    EXPECT_FALSE(AssetCatalog::Catalogs::Exists("Escaped")) << "a pack outside its folder is refused";

    // All three loads start before any is waited for, so the count of 1 shows them sharing an
    // opening.
    auto crate = AssetCatalog::Catalogs::LoadAssetAsync<GameObject>("PackCrate");
    auto icon = AssetCatalog::Catalogs::LoadAssetAsync<Sprite>("PackIcon");
    auto material = AssetCatalog::Catalogs::LoadAssetAsync<Material>("PackMaterial");
    EXPECT_EQ(provider->provided, 1) << "one opening for every load from the pack";
    EXPECT_EQ(AssetCatalog::Catalogs::OpenPackCount(), 1);
    // No frame is run in this test: waiting succeeds because the provider has already delivered
    // the pack.
    ASSERT_NE(crate.WaitForCompletion(), nullptr);
    EXPECT_EQ(crate.Result()->name(), "Crate");
    ASSERT_NE(icon.WaitForCompletion(), nullptr);
    EXPECT_EQ(icon.Result()->name(), "Left");
    ASSERT_NE(material.WaitForCompletion(), nullptr);
    EXPECT_EQ(material.Result()->mainTexture(), icon.Result()->texture());
    // Taken before the release, as the handle may not be asked for its result afterwards.
    Ref<GameObject> crateRef(crate.Result());

    // Three loads hold the pack. After two releases it stays open; the third brings the provider's
    // Release.
    AssetCatalog::Catalogs::Release(crate);
    AssetCatalog::Catalogs::Release(icon);
    EXPECT_EQ(provider->released, 0) << "the pack stays while a load from it is held";
    AssetCatalog::Catalogs::Release(material);
    EXPECT_EQ(provider->released, 1);
    EXPECT_EQ(AssetCatalog::Catalogs::OpenPackCount(), 0);
    EXPECT_EQ(AssetPack::GetLoaded("props"), nullptr);
    EXPECT_EQ(crateRef, nullptr) << "the provider closed the pack with its objects";
}

TEST_F(ResourceLoadTest, TheDefaultProviderOpensThePackInALaterFrame) {
    const fs::path data = dataDir();
    EngineTesting::WritePackSources(m_Resources.path() / "PackSources");
    // Built under the data directory, which is where the "PersistentData" folder in the catalog
    // below leads.
    ASSERT_TRUE(AssetPackBuilder::BuildToFile(m_Resources.path() / "PackSources", data / "Packs/props.engine3d"));
    EngineTesting::WriteFile(m_Resources.path() / "Catalog/Packs.json", R"({ "entries": [
        { "pack": "Packs/props.engine3d", "folder": "PersistentData", "entries": [
            { "key": "Readme", "path": "Readme", "type": "TextAsset" },
            { "key": "Gone", "path": "NoSuchEntry", "type": "TextAsset" } ] },
        { "pack": "Packs/absent.engine3d", "folder": "PersistentData", "entries": [
            { "key": "Absent", "path": "Readme", "type": "TextAsset" } ] } ] })");
    auto readme = AssetCatalog::Catalogs::LoadAssetAsync<TextAsset>("Readme");
    auto gone = AssetCatalog::Catalogs::LoadAssetAsync<TextAsset>("Gone");
    auto absent = AssetCatalog::Catalogs::LoadAssetAsync<TextAsset>("Absent");
    // Checked before any frame runs: an opening done inside the load call would fail here.
    EXPECT_EQ(AssetPack::GetLoaded("props"), nullptr);
    ScopedLogCapture capture;
    Frames(3);
    ASSERT_TRUE(readme.IsDone());
    ASSERT_NE(readme.Result(), nullptr);
    EXPECT_EQ(readme.Result()->text(), "hello pack");
    EXPECT_NE(AssetPack::GetLoaded("props"), nullptr);
    // Two different failures: for Gone the pack opens but lacks the entry, for Absent the pack
    // file itself does not exist.
    EXPECT_EQ(gone.Status(), AssetCatalog::AsyncOperationStatus::Failed);
    EXPECT_EQ(absent.Status(), AssetCatalog::AsyncOperationStatus::Failed);
    EXPECT_NE(absent.OperationException().find("could not be opened"), std::string::npos);
    // Holds the text beyond the release of its handle, so that its state can still be asked once
    // the pack is closed.
    std::shared_ptr<TextAsset> kept = readme.Result();
    // Failed loads are released like successful ones.
    for (auto* handle : {&readme, &gone, &absent}) AssetCatalog::Catalogs::Release(*handle);
    EXPECT_EQ(AssetPack::GetLoaded("props"), nullptr) << "the default provider closes what it opened";
    EXPECT_FALSE(kept->IsDestroyed()) << "and keeps what was loaded from it";
}

}  // namespace
