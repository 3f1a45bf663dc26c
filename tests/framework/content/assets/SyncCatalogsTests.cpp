// Blocking catalog access: readiness, one remembered operation per key until
// Release, a second Instantiate of a remembered key refused before anything
// is made, loads from packs through the synchronous pack provider, and the
// cancelable operation wrapper.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/RuntimeInitialize.h"
#include "engine/assets/AssetPackBuilder.h"
#include "framework/content/assets/catalogs/CancelableAsyncOperationHandle.h"
#include "framework/content/assets/catalogs/SyncBundleProvider.h"
#include "framework/content/assets/catalogs/SyncCatalogs.h"
#include "framework/core/Exceptions.h"
#include "tests/framework/content/assets/AssetTestSupport.h"

namespace {

using Engine::AssetCatalog::Catalogs;
using Tamsel::Catalogs::SyncBundleProvider;
using Tamsel::Catalogs::SyncCatalogs;
using Tamsel::Catalogs::AsyncOperations::CancelableAsyncOperationHandle;

// Exercises catalog calls that return their result without a frame being run by the caller, the
// provider that opens packs within such a call, and the wrapper that makes a catalog operation
// cancelable. To load for real through the blocking calls, a test first runs MakeReady, which
// starts the initialisation and runs frames until it is done. A key then stays remembered until
// Release, and the tests compare the number of live catalog operations before and after to see
// whether a call started, reused or gave back work. The pack provider, the streaming assets path
// and the load hooks outlast a single test, so TearDown resets them.
class SyncCatalogsTest : public AssetTesting::AssetTest {
protected:
    void TearDown() override {
        Catalogs::SetAssetPackProvider(nullptr);
        Engine::Application::setStreamingAssetsPath({});
        Engine::RuntimeInitialize::Reset();
        AssetTest::TearDown();
    }

    void MakeReady() {
        SyncCatalogs::Initialize();
        ASSERT_TRUE(FramesUntil([] { return SyncCatalogs::Ready(); }));
    }
};

TEST_F(SyncCatalogsTest, CallsBeforeTheCatalogIsReadyOrWithoutAKeyAreRefused) {
    // Nothing has been initialised so far, which is the state these first checks need. The
    // exception is caught by hand so that its text can be compared.
    try {
        SyncCatalogs::LoadAsset<Engine::GameObject>("AssetsLightCrate");
        ADD_FAILURE() << "not ready yet";
    } catch (const Tamsel::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "SyncCatalogs is not yet initialized.");
    }
    EXPECT_THROW(SyncCatalogs::Instantiate("AssetsLightCrate"), Tamsel::InvalidOperationException);
    // The catalog is still not ready here, yet the empty key gives the argument error: the key is
    // checked before the readiness.
    EXPECT_THROW(SyncCatalogs::LoadAsset<Engine::GameObject>(""), Tamsel::ArgumentNullException);
    EXPECT_THROW(SyncCatalogs::Release(""), Tamsel::ArgumentNullException);

    // The load-time hook after the first scene load starts the initialisation.
    SyncCatalogs::RegisterLoadHook();
    // Runs the registered hooks by hand in place of a real scene load. No frame follows before the
    // next check, so the initialisation has been started but cannot have completed.
    Engine::RuntimeInitialize::Run(Engine::RuntimeInitializeLoadType::AfterSceneLoad);
    EXPECT_FALSE(SyncCatalogs::Ready()) << "ready only once the initialisation completes";
    EXPECT_TRUE(FramesUntil([] { return SyncCatalogs::Ready(); }));
}

TEST_F(SyncCatalogsTest, OneKeyIsLoadedOnceUntilReleasedAndFailuresAreRememberedToo) {
    MakeReady();
    // Counts below are taken relative to this value, as the initialisation keeps an operation of
    // its own. With n for idle, the count goes to n + 1 for both loads of the key, back to n on
    // Release, then to n + 1 and n once more.
    const int idle = Catalogs::LiveOperationCount();  // the initialisation's own operation
    Engine::GameObject* first = SyncCatalogs::LoadAsset<Engine::GameObject>("AssetsLightCrate");
    ASSERT_NE(first, nullptr) << "the call waits for the asset";
    EXPECT_EQ(first->name(), "LightCrate");
    EXPECT_EQ(SyncCatalogs::LoadAsset<Engine::GameObject>("AssetsLightCrate"), first);
    EXPECT_EQ(Catalogs::LiveOperationCount(), idle + 1) << "the second call used the remembered load";
    SyncCatalogs::Release("AssetsLightCrate");
    EXPECT_EQ(Catalogs::LiveOperationCount(), idle);
    EXPECT_NE(SyncCatalogs::LoadAsset<Engine::GameObject>("AssetsLightCrate"), nullptr);
    EXPECT_EQ(Catalogs::LiveOperationCount(), idle + 1) << "after Release a new load starts";
    SyncCatalogs::Release("AssetsLightCrate");

    // Releasing a key that was never loaded is allowed and must not throw.
    SyncCatalogs::Release("NeverLoaded");
    // A failed load gives null and logs the exception instead of throwing it at the caller.
    EXPECT_EQ(SyncCatalogs::LoadAsset<Engine::GameObject>("NoSuchSyncKey"), nullptr);
    EXPECT_TRUE(SyncCatalogs::IsRemembered("NoSuchSyncKey")) << "a failed load is remembered";
    EXPECT_GT(log().Count(Engine::LogType::Exception), 0u);
    // The remembered failure holds an operation as well, so it needs its own Release before the
    // count is back at idle.
    SyncCatalogs::Release("NoSuchSyncKey");
    EXPECT_EQ(Catalogs::LiveOperationCount(), idle);
}

TEST_F(SyncCatalogsTest, ASecondInstantiateOfARememberedKeyIsRefusedBeforeAnythingIsMade) {
    MakeReady();
    const int idle = Catalogs::LiveOperationCount();
    Engine::Ref<Engine::GameObject> instance = SyncCatalogs::Instantiate("AssetsLightCrate");
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->name(), "LightCrate (Clone)");
    // Read after the first Instantiate, so the test need not know how many operations one
    // instantiation takes; it only requires that the refused call adds none.
    const int operations = Catalogs::LiveOperationCount();
    EXPECT_THROW(SyncCatalogs::Instantiate("AssetsLightCrate"), Tamsel::ArgumentException);
    EXPECT_EQ(Catalogs::LiveOperationCount(), operations) << "nothing was instantiated, so nothing leaks";
    SyncCatalogs::Release("AssetsLightCrate");
    // The instance is destroyed at the end of a frame, so one has to pass before the Ref can turn
    // false.
    Frame();
    EXPECT_FALSE(instance) << "releasing the instantiation lets the instance go";
    EXPECT_EQ(Catalogs::LiveOperationCount(), idle);
}

TEST_F(SyncCatalogsTest, TheSynchronousPackProviderLetsABlockingLoadReachIntoAPack) {
    const auto streaming = dataDir() / "streaming";
    ASSERT_TRUE(Engine::AssetPackBuilder::BuildToFile(EngineTesting::SourceDir() / "resources/Packs/Test",
                                                      streaming / "Bundles/LinuxPlayer/testassets.engine3d"));
    // The path has to be set before the load, since the pack lies below this folder.
    Engine::Application::setStreamingAssetsPath(streaming);
    MakeReady();

    EXPECT_EQ(SyncCatalogs::LoadAsset<Engine::GameObject>("AssetsPackCrate"), nullptr)
        << "the default provider opens packs in a later frame, which a blocking wait cannot have";
    // The failed load is remembered under its key. Without this Release the later call would get
    // the old null back and never reach the new provider.
    SyncCatalogs::Release("AssetsPackCrate");
    // The default provider does its work in a later frame, so frames are run here before another
    // provider takes its place.
    Frames(2);

    Catalogs::SetAssetPackProvider(std::make_shared<SyncBundleProvider>());
    Engine::GameObject* crate = SyncCatalogs::LoadAsset<Engine::GameObject>("AssetsPackCrate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->name(), "Crate");
    EXPECT_NE(Engine::AssetPack::GetLoaded("testassets"), nullptr);
    SyncCatalogs::Release("AssetsPackCrate");
    EXPECT_EQ(Engine::AssetPack::GetLoaded("testassets"), nullptr) << "the provider closes what it opened";
}

TEST_F(SyncCatalogsTest, TheSynchronousPackProviderReportsWhatFails) {
    SyncBundleProvider provider;
    Engine::AssetCatalog::ResourceLocation location;
    location.internalId = (dataDir() / "missing.engine3d").string();
    // Starts as true, so a false afterwards can only have come from the callback. No frame is run
    // before the check, which means that the callback is called before Provide returns.
    bool success = true;
    std::shared_ptr<Engine::AssetCatalog::IAssetPackResource> given;
    provider.Provide(location, [&](std::shared_ptr<Engine::AssetCatalog::IAssetPackResource> resource, bool ok) {
        given = std::move(resource);
        success = ok;
    });
    EXPECT_FALSE(success);
    ASSERT_NE(given, nullptr) << "the resource is handed over even when the file failed";
    EXPECT_TRUE(log().Contains(Engine::LogType::Error, "the bundle failed " + location.internalId));
    provider.Release(location, given);
    // A null resource must be accepted with a warning that names the location, and without a
    // crash.
    provider.Release(location, nullptr);
    EXPECT_TRUE(
        log().Contains(Engine::LogType::Warning, "Releasing null asset bundle from location " + location.internalId +
                                                     ".  This is an indication that the bundle failed to load."));
}

TEST_F(SyncCatalogsTest, ACancelReleasesOnceAndRaisesCancelledOnce) {
    // Both counters live outside the two blocks. The cancelled operation must leave completed at
    // 0, so that the wait for 1 in the second block counts the second operation alone.
    int cancelled = 0;
    int completed = 0;
    {
        CancelableAsyncOperationHandle<Engine::GameObject> cancelable(
            Catalogs::LoadAssetAsync<Engine::GameObject>("AssetsLightCrate"));
        cancelable.Cancelled +=
            [&cancelled](Engine::AssetCatalog::AsyncOperationHandle<Engine::GameObject>) { ++cancelled; };
        cancelable.Completed +=
            [&completed](Engine::AssetCatalog::AsyncOperationHandle<Engine::GameObject>) { ++completed; };
        cancelable.Cancel(false);
        // The second call finds the operation already cancelled, so neither the event count nor
        // the number of live operations may change.
        cancelable.Cancel(true);
        EXPECT_EQ(cancelled, 1);
        EXPECT_EQ(Catalogs::LiveOperationCount(), 0) << "released once";
        // Gives the load, had it gone on in spite of the cancel, the frames it would need to
        // complete and raise Completed.
        Frames(3);
        EXPECT_EQ(completed, 0);
        EXPECT_TRUE(log().Entries().empty() || !log().Contains(Engine::LogType::Error, "released"))
            << "no second release of the operation";
    }
    {
        CancelableAsyncOperationHandle<Engine::GameObject> plain(
            Catalogs::LoadAssetAsync<Engine::GameObject>("AssetsLightCrate"));
        plain.Completed +=
            [&completed](Engine::AssetCatalog::AsyncOperationHandle<Engine::GameObject>) { ++completed; };
        ASSERT_TRUE(FramesUntil([&] { return completed == 1; }));
        // This operation ran to its end without a cancel, so the test has to release it; the
        // wrapper can be passed in place of the handle it was made from.
        Catalogs::Release(plain);
    }
    // A default-constructed handle refers to no operation, and the constructor refuses it, so a
    // wrapper starts out with an operation it can cancel.
    EXPECT_THROW(CancelableAsyncOperationHandle<Engine::GameObject>(
                     Engine::AssetCatalog::AsyncOperationHandle<Engine::GameObject>()),
                 Tamsel::ArgumentException);
}

}  // namespace
