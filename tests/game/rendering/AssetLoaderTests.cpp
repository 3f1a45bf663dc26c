// The asset loader: handles filed per caller by identity, unload only by the
// owner, handover, list loads, instantiation, the upload allowance and the
// diagnostics, over the tree's own catalog and built-in resources.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/assets/Catalogs.h"
#include "engine/render/QualitySettings.h"
#include "framework/content/assets/AssetTypes.h"
#include "game/rendering/AssetLink.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/RenderingTypes.h"
#include "game/rendering/TierSetting.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing::Assets;
using Tamsel::Racing::Tiers::ProjectQuality;

// The key's text is repeated inside the log lines that the instantiation and sanity check tests
// expect, so a change here has to be made there too.
constexpr const char* kCrate = "AssetsLightCrate";

class AssetLoaderTest : public EngineTesting::EngineTest {
protected:
    // The base set-up goes first and both registrations follow, so a test body can load blueprints
    // as soon as it starts.
    void SetUp() override {
        EngineTest::SetUp();
        Tamsel::Racing::RegisterRenderingTypes();
        Tamsel::Assets::RegisterAssetTypes();
    }
    // Both project values are static and the upload test overwrites them. They go back to 0 here,
    // where an assertion that ends a test early cannot skip it.
    void TearDown() override {
        ProjectQuality::AsyncUploadTimeSlice = 0;
        ProjectQuality::AsyncUploadBufferSize = 0;
        EngineTest::TearDown();
    }
    static AssetLoader& Loader() { return AssetLoader::Instance(); }
    /// The callers that hold handles, in order.
    static std::vector<const void*> Callers() {
        // Each collection is reduced to its caller's address, so a comparison with {&ownerA}
        // checks who holds handles, in which order, and that no other caller does.
        std::vector<const void*> callers;
        for (const auto& collection : Loader().CallerHandles()) callers.push_back(collection.Caller().Key());
        return callers;
    }

    // These two stand in as callers by address alone; their values are never read. Separate
    // members give two distinct identities.
    int ownerA = 0;
    int ownerB = 0;
};

// The resource folder and the ending both go, while a key with neither passes unchanged. Load has
// to normalize in the same way, because the handle made from the long path reports the short key.
TEST_F(AssetLoaderTest, KeysLoseTheirResourceFolderAndBlueprintEnding) {
    EXPECT_EQ(AssetLoader::NormalizeKey("Assets/Resources/Cars/Car01.blueprint"), "Cars/Car01");
    EXPECT_EQ(AssetLoader::NormalizeKey("Cars/Car01"), "Cars/Car01");
    auto handle = AssetLoaderExtension::Load(&ownerA, "Assets/Resources/Cars/Car01.blueprint");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Key(), "Cars/Car01");
    AssetLoaderExtension::Unload(&ownerA, handle);
}

TEST_F(AssetLoaderTest, OnlyTheOwnerUnloadsAndTwoLoadsAreTwoHandles) {
    int loaded = 0;
    AssetLoader::HandleCallback onLoaded(&loaded,
                                         [&loaded](Tamsel::Assets::IAssetHandle<Engine::GameObject>&) { ++loaded; });
    // Both loads share one callback object, so the count of 2 below means one report per handle,
    // not one per key.
    auto first = AssetLoaderExtension::Load(&ownerA, kCrate, onLoaded);
    auto second = AssetLoaderExtension::Load(&ownerA, kCrate, onLoaded);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first, second);
    Frames(3);
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(first->IsLoaded());
    ASSERT_EQ(Loader().CallerHandles().size(), 1u);
    EXPECT_EQ(Loader().CallerHandles()[0].Count(), 2u);

    // A refused unload must leave the reference as it was, still set and still loaded; the
    // accepted one after it nulls the reference it was given.
    EXPECT_FALSE(AssetLoaderExtension::Unload(&ownerB, first)) << "another caller cannot dispose it";
    EXPECT_NE(first, nullptr);
    EXPECT_TRUE(first->IsLoaded());
    EXPECT_TRUE(AssetLoaderExtension::Unload(&ownerA, first));
    EXPECT_EQ(first, nullptr);
    EXPECT_TRUE(AssetLoaderExtension::Unload(&ownerA, first)) << "a cleared reference answers true";
    EXPECT_TRUE(second->IsLoaded());
    // A stays listed as long as one of its handles is left; unloading the second one takes the
    // caller away with it.
    EXPECT_EQ(Callers(), std::vector<const void*>{&ownerA});
    EXPECT_TRUE(AssetLoaderExtension::Unload(&ownerA, second));
    EXPECT_TRUE(Callers().empty());
}

TEST_F(AssetLoaderTest, ModifyHandleCallerMovesTheHandleEvenTwice) {
    auto handle = AssetLoaderExtension::Load(&ownerA, kCrate);
    // Unloading nulls the reference passed in, so this second pointer is what can still be asked
    // at the end whether the handle was disposed.
    AssetLoader::HandlePtr keep = handle;
    EXPECT_TRUE(Loader().ModifyHandleCaller(handle, &ownerB));
    EXPECT_EQ(Callers(), std::vector<const void*>{&ownerB}) << "A's last handle left, so A's collection went";
    // Moving a handle to the caller that already has it must succeed and leave B listed exactly
    // once, neither doubled nor dropped.
    EXPECT_TRUE(Loader().ModifyHandleCaller(handle, &ownerB));
    EXPECT_EQ(Callers(), std::vector<const void*>{&ownerB});
    EXPECT_FALSE(Loader().ModifyHandleCaller(nullptr, &ownerA));
    EXPECT_FALSE(AssetLoaderExtension::Unload(&ownerA, handle));
    EXPECT_TRUE(AssetLoaderExtension::Unload(&ownerB, handle));
    EXPECT_TRUE(keep->IsDisposed());
    Loader().SanityCheck(AssetLoader::SANITY_CHECK_TIME);  // drops the empty collection A left
}

TEST_F(AssetLoaderTest, ListLoadsReportOnceAllAreIn) {
    int allLoaded = 0;
    AssetLoader::CollectionCallback onAll(&allLoaded,
                                          [&allLoaded](Tamsel::Assets::AssetHandleCollection&) { ++allLoaded; });
    auto empty = AssetLoaderExtension::Load(&ownerB, std::vector<std::string>{}, onAll);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Count(), 0);
    EXPECT_TRUE(AssetLoaderExtension::Unload(&ownerB, empty)) << "nothing owned, nothing held";
    EXPECT_EQ(empty, nullptr);

    // The same key twice makes two entries, not one. The callback also went to the empty load, so
    // a total of 1 after the frames means a single call over both loads and none per handle.
    auto collection = AssetLoaderExtension::Load(&ownerA, {kCrate, kCrate}, onAll);
    ASSERT_EQ(collection->Count(), 2);
    Frames(3);
    EXPECT_EQ(allLoaded, 1);
    // The refused attempt gets a copy, so the original reference is sure to be intact for the
    // owner's unload that follows.
    auto other = collection;
    EXPECT_FALSE(AssetLoaderExtension::Unload(&ownerB, other)) << "B owns none of them";
    EXPECT_TRUE(AssetLoaderExtension::Unload(&ownerA, collection));
    EXPECT_TRUE(Callers().empty());
}

TEST_F(AssetLoaderTest, OutsideKeysFailTheirHandleCleanly) {
    // Keys from track files or servers are looked up, never joined into a free path.
    for (const char* key : {"../../../etc/passwd", "/etc/passwd", "NoSuchCatalogKey"}) {
        SCOPED_TRACE(key);
        Engine::ScopedLogCapture log;
        auto catalog = AssetLoaderExtension::Load(&ownerA, key);
        auto builtin = AssetLoaderExtension::LoadAtPath<Engine::GameObject>(&ownerA, key);
        Frames(3);
        // A failed load still yields a handle object; only its asset is null. Such a handle stays
        // filed under its caller, so it has to be unloaded like a good one.
        ASSERT_NE(catalog, nullptr);
        ASSERT_NE(builtin, nullptr);
        EXPECT_EQ(catalog->Asset(), nullptr);
        EXPECT_EQ(builtin->Asset(), nullptr);
        EXPECT_TRUE(AssetLoaderExtension::Unload(&ownerA, catalog));
        EXPECT_TRUE(AssetLoaderExtension::Unload(&ownerA, builtin));
    }
    EXPECT_TRUE(Callers().empty());
}

TEST_F(AssetLoaderTest, InstantiationNeedsALoadedCatalogHandle) {
    Engine::Application::setIsDevelopmentBuild(true);  // the messages read are a development build's
    auto handle = AssetLoaderExtension::Load(&ownerA, kCrate);
    std::vector<Engine::GameObject*> nodes;
    // Null nodes are recorded as well, so the length of the list counts the callbacks and each
    // element tells how that request ended.
    const auto collect = [&nodes](Engine::GameObject* node, const AssetLoader::HandlePtr&) { nodes.push_back(node); };
    {
        Engine::ScopedLogCapture log;
        // No frame has run since the load, so the handle cannot be ready. Both refused requests
        // must call back with null at once, as the list is compared before the next frame.
        AssetLoaderExtension::InstantiateAssetAsync(&ownerA, handle, collect);
        EXPECT_TRUE(log->Contains("Asset Handle with key AssetsLightCrate is not loaded before instantiation"));
        AssetLoaderExtension::InstantiateAssetAsync(&ownerA, nullptr, collect);
        EXPECT_TRUE(log->Contains("Asset Handle with key  is not loaded before instantiation"));
    }
    ASSERT_EQ(nodes, (std::vector<Engine::GameObject*>{nullptr, nullptr}));
    // The first three frames finish the load and the next three the instantiation, which is why
    // the request sits between them.
    Frames(3);
    AssetLoaderExtension::InstantiateAssetAsync(&ownerA, handle, collect);
    Frames(3);
    ASSERT_EQ(nodes.size(), 3u);
    ASSERT_NE(nodes[2], nullptr);
    Engine::GameObject* node = nodes[2];
    // DestroyAsset clears the variable it is given. The frame after it lets the node go before the
    // handle it was made from is unloaded.
    AssetLoader::DestroyAsset(node);
    EXPECT_EQ(node, nullptr);
    Frame();
    AssetLoaderExtension::Unload(&ownerA, handle);
}

TEST_F(AssetLoaderTest, TheUploadAllowanceNeverFallsBelowTheProject) {
    struct Case {
        // One number feeds both the time slice and the buffer size, so a single expected value can
        // check both settings.
        int projectSlice;
        AssetLoader::eAsyncPriority priority;
        int expected;
    };
    // The result is the larger of the project's value and the priority's own: 2 against 12 gives
    // 12, 2 against 33 gives 33, but 40 against 33 stays 40. DEFAULT leaves the project's 2 alone.
    const Case cases[] = {{2, AssetLoader::eAsyncPriority::AVERAGE, 12},
                          {2, AssetLoader::eAsyncPriority::HIGHEST, 33},
                          {40, AssetLoader::eAsyncPriority::HIGHEST, 40},
                          {2, AssetLoader::eAsyncPriority::DEFAULT, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ProjectQuality::AsyncUploadTimeSlice = c.projectSlice;
        ProjectQuality::AsyncUploadBufferSize = c.projectSlice;
        AssetLoader::SetAsyncLoading(c.priority);
        EXPECT_EQ(Engine::QualitySettings::asyncUploadTimeSlice(), c.expected);
        EXPECT_EQ(Engine::QualitySettings::asyncUploadBufferSize(), c.expected);
        // The reset must bring back the project's value, not an earlier priority's, so one case
        // cannot leak into the next.
        AssetLoader::ResetAsyncPriority();
        EXPECT_EQ(Engine::QualitySettings::asyncUploadTimeSlice(), c.projectSlice);
    }
}

TEST_F(AssetLoaderTest, TheSanityCheckCleansUpAfterVanishedCallers) {
    Engine::Application::setIsDevelopmentBuild(true);  // the messages read are a development build's
    Engine::GameObject* object = Engine::GameObject::Create("Owner");
    // A real component is the caller here, since it can be destroyed while its handle lives. Its
    // object's name, "Owner", opens the progress report expected below.
    auto* owner = object->AddComponent<Engine::Behaviour>();
    auto handle = AssetLoaderExtension::Load(owner, kCrate);
    AssetLoader::HandlePtr keep = handle;
    Frames(3);
    // The capture starts after the load has finished, so the count of one log message covers just
    // the two progress calls.
    Engine::ScopedLogCapture log;
    Loader().AssetHandleProgress();
    Loader().AssetHandleProgress();
    EXPECT_TRUE(log->Contains("Owner async load progress:\n   . 1.0000 : AssetsLightCrate is Done."));
    EXPECT_EQ(log->Count(Engine::LogType::Log), 1u) << "the done report comes once";

    Engine::Object::Destroy(object);
    Frame();
    // The times passed in add up: 1.0 stays below the 3 seconds and leaves the entry, and 2.0 more
    // reaches them and triggers the clean-up.
    Loader().SanityCheck(1.0f);
    EXPECT_EQ(Loader().CallerHandles().size(), 1u) << "checked every 3 s only";
    Loader().SanityCheck(2.0f);
    EXPECT_TRUE(Loader().CallerHandles().empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "Sanity Check: An object had 1 IAssetHandles that were not properly disposed!"));
    EXPECT_TRUE(keep->IsDisposed());
}

TEST(AssetLinkTest, NamesAndResourcesPathsComeFromTheAuthoredPath) {
    struct Case {
        const char* path;
        const char* name;
        const char* resources;
    };
    // The resources path starts after the last "Resources/" and loses just the final ending, so
    // the nested case gives "Props/Arch.prop". The name stops at the first dot, giving "Arch".
    // Without such a folder the whole path stays, less its ending.
    for (const Case& c : {Case{"Assets/Art/Resources/UI/Tray.blueprint", "Tray", "UI/Tray"},
                          Case{"Assets/Resources/Cars/Car01.blueprint", "Car01", "Cars/Car01"},
                          Case{"Assets/Resources/Packs/Resources/Props/Arch.prop.blueprint", "Arch", "Props/Arch.prop"},
                          Case{"Tray", "Tray", "Tray"}, Case{"Assets/Art/Tray.blueprint", "Tray", "Assets/Art/Tray"},
                          Case{"", "", ""}}) {
        SCOPED_TRACE(c.path);
        const Tamsel::Racing::Assets::AssetLink link(c.path, "guid");
        EXPECT_EQ(link.AssetName(), c.name);
        EXPECT_EQ(link.RessourcesPath(), c.resources);
        EXPECT_EQ(link.ToString(), c.path);
        EXPECT_EQ(link.AssetGUID(), "guid");
    }
}

}  // namespace
