// Handles of the asset catalog: each owns and releases its own load, an
// unload asked for while work runs waits for it, instances come from
// InstantiateAsync and go back to the catalog on disposal.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Light.h"
#include "framework/core/Exceptions.h"
#include "tests/framework/content/assets/AssetTestSupport.h"

namespace {

using Engine::AssetCatalog::Catalogs;
using Tamsel::Assets::Catalog::CatalogAssetHandle;
using Tamsel::Assets::Catalog::CatalogResources;

// Takes typed handles from a catalog source through loading, unloading, instantiating and
// disposal, and counts the catalog's live operations to see that everything started is given back.
// A test gets its handle through the Handle helper, starts the work and runs frames until the
// result or callback arrives. The count belongs to the catalog as a whole and not to one handle,
// so the exact numbers hold only while nothing else keeps an operation alive. Objects are watched
// through Ref, which turns false when they are destroyed.
class CatalogAssetHandleTest : public AssetTesting::AssetTest {
protected:
    // gtest builds the fixture anew for each test, so no keys are carried over; the last test
    // relies on this when it expects a key count of 0.
    std::shared_ptr<CatalogResources> resources = std::make_shared<CatalogResources>();

    // GetHandle returns a more general handle type, and the cast gives null if the source made
    // some other kind. The first test asserts that it does not; the others use the result
    // directly.
    template <typename T>
    std::shared_ptr<CatalogAssetHandle<T>> Handle(const char* key) {
        return std::dynamic_pointer_cast<CatalogAssetHandle<T>>(resources->GetHandle<T>(key));
    }
};

TEST_F(CatalogAssetHandleTest, AHandleUnloadedWhileLoadingIsReleasedAtCompletionAndLoadsAfreshLater) {
    auto handle = Handle<Engine::GameObject>("AssetsLightCrate");
    ASSERT_NE(handle, nullptr);
    AssetTesting::EventLog events;
    events.Watch(*handle, "crate");
    handle->Load();
    // No frame runs between Load and Unload, so the unload meets a load in progress and can only
    // be noted for later.
    handle->Unload();
    EXPECT_TRUE(handle->AsyncProcessInProgress());
    // Besides checking that the handle is not seen loaded, these four frames give the load time to
    // complete and the noted unload time to be carried out.
    EXPECT_FALSE(FramesUntil([&] { return handle->IsLoaded(); }, 4));
    EXPECT_EQ(events.events(), (std::vector<std::string>{"crate Unloaded", "crate typed Unloaded"}))
        << "no Loaded; the pending unload is carried out when the load completes";
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0) << "the load was given back";

    // An unload, unlike a disposal, leaves the handle usable, so the same object can load again.
    handle->Load();
    ASSERT_TRUE(FramesUntil([&] { return handle->IsLoaded(); }));
    EXPECT_EQ(handle->Asset()->name(), "LightCrate");
    EXPECT_EQ(handle->Progress(), 1.0f);
    handle->Dispose();
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
}

// The key names a game object, while the handle is typed for a component on it. The name of the
// component's owner shows that it came from the loaded object.
TEST_F(CatalogAssetHandleTest, AComponentTypedHandleYieldsTheComponent) {
    auto light = Handle<Engine::Light>("AssetsLightCrate");
    light->Load();
    ASSERT_TRUE(FramesUntil([&] { return light->IsLoaded(); }));
    ASSERT_NE(light->Asset(), nullptr);
    EXPECT_EQ(light->Asset()->gameObject()->name(), "LightCrate");
    light->Dispose();
}

TEST_F(CatalogAssetHandleTest, InstancesComeFromInstantiateAsyncStayOverAnUnloadAndGoBackOnDispose) {
    auto handle = Handle<Engine::GameObject>("AssetsLightCrate");
    handle->Load();
    ASSERT_TRUE(FramesUntil([&] { return handle->IsLoaded(); }));
    EXPECT_EQ(handle->Instantiate(), nullptr) << "only InstantiateAsync makes instances";
    std::vector<Engine::Ref<Engine::GameObject>> made;
    // The callbacks run in later frames and write to the list by reference, so the test waits for
    // both before it goes on.
    for (int i = 0; i < 2; ++i)
        handle->InstantiateAsync([&made](Engine::GameObject* instance) { made.emplace_back(instance); });
    ASSERT_TRUE(FramesUntil([&] { return made.size() == 2; }));
    EXPECT_TRUE(made[0] && made[1]);
    EXPECT_EQ(handle->InstanceCount(), 2);

    handle->Unload();
    // Destroyed objects go at the end of a frame. Without this frame the instances would still
    // look alive even if the unload had wrongly destroyed them.
    Frame();
    EXPECT_TRUE(made[0] && made[1]) << "an unload keeps the instances";
    handle->Dispose();
    Frame();
    EXPECT_FALSE(made[0] || made[1]) << "disposal gives them back to the catalog";
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);

    bool called = false;
    // On a disposed handle the callback runs inside the call, with null, and the returned
    // operation is invalid. The flag becomes true only if the argument really was null.
    auto none = handle->InstantiateAsync([&called](Engine::GameObject* instance) { called = instance == nullptr; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(none.IsValid());
    EXPECT_TRUE(
        log().Contains(Engine::LogType::Warning, "Attempted to InstantiateAsync while the Handle has been disposed."));
}

TEST_F(CatalogAssetHandleTest, AnInstanceMadeAfterDisposalIsGivenBackAtOnce) {
    auto handle = Handle<Engine::GameObject>("AssetsLightCrate");
    handle->Load();
    Engine::Ref<Engine::GameObject> late;
    bool called = false;
    handle->InstantiateAsync([&](Engine::GameObject* instance) {
        called = true;
        late = instance;
    });
    // No frame has run yet, so both the load and the instantiation are still under way when the
    // handle is disposed. The callback must be called nevertheless, so that whoever waits for it
    // is not left hanging.
    handle->Dispose();
    ASSERT_TRUE(FramesUntil([&] { return called; }));
    Frame();
    EXPECT_FALSE(late);
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0) << "the load and the instantiation were both given back";
}

// An instance destroyed by other means (with its scene) is no leak: the
// catalog gives its operation back, and the handle's disposal warns of nothing.
TEST_F(CatalogAssetHandleTest, AnInstanceDestroyedElsewhereGoesBackToTheCatalogWithoutAWarning) {
    auto handle = Handle<Engine::GameObject>("AssetsLightCrate");
    handle->Load();
    ASSERT_TRUE(FramesUntil([&] { return handle->IsLoaded(); }));
    Engine::Ref<Engine::GameObject> made;
    handle->InstantiateAsync([&made](Engine::GameObject* instance) { made = instance; });
    ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(made); }));
    // Two operations are live at this point, the load and the instantiation. Destroying the object
    // directly, and not through the handle, has to bring the count from 2 to 1.
    Engine::Object::Destroy(made.get());
    // The object goes at the end of this frame; the catalog sees it gone in the next.
    EXPECT_TRUE(FramesUntil([] { return Catalogs::LiveOperationCount() == 1; }, 3))
        << "only the handle's load is left, not " << Catalogs::LiveOperationCount();
    handle->Dispose();
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
    EXPECT_FALSE(log().Contains(Engine::LogType::Warning, "memory leak"));
}

TEST_F(CatalogAssetHandleTest, AKeyTheCatalogLacksEndsTheHandleDisposed) {
    auto handle = Handle<Engine::GameObject>("NoSuchCatalogKey");
    handle->Load();
    ASSERT_NO_THROW(Frames(3));
    EXPECT_TRUE(handle->IsDisposed());
    EXPECT_TRUE(log().Contains(Engine::LogType::Exception,
                               "Catalogs does not contain the requested key (\"NoSuchCatalogKey\")."));
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
}

// The exception is caught by hand because its ParamName is checked too, and that holds the whole
// sentence. The refused call must also leave no entry for the key in the source.
TEST_F(CatalogAssetHandleTest, TheCatalogSourceMakesNoUntypedHandle) {
    try {
        resources->GetHandle("AssetsLightCrate", Tamsel::Assets::AssetType::Of<Engine::GameObject>());
        ADD_FAILURE() << "the untyped form is refused";
    } catch (const Tamsel::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "handle is null.");
    }
    EXPECT_EQ(resources->KeyCount(), 0);
}

}  // namespace
