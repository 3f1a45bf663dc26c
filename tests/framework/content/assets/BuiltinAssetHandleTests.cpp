// Handles of the built-in resources: shared loads per key, the event order
// of load, unload and disposal, typed and component-typed assets, the error
// policy, reference counting per key, dependencies and instances.
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Memory.h"
#include "engine/PlayerPrefs.h"
#include "engine/content/Content.h"
#include "engine/render/Light.h"
#include "engine/render/Texture2D.h"
#include "framework/content/assets/builtin/BuiltinResourcesAsset.h"
#include "framework/content/assets/catalogs/CatalogSettingsAsset.h"
#include "framework/core/Exceptions.h"
#include "tests/framework/content/assets/AssetTestSupport.h"

namespace {

using Tamsel::Assets::AssetExceptions;
using Tamsel::Assets::AssetHandlePtr;
using Tamsel::Assets::IAssetHandle;
using Tamsel::Assets::Builtin::BuiltinResources;

// Takes handles of a built-in source from their first load to their disposal. Handles of one key
// share a load operation and a reference count, so the tests compare each handle's own state with
// the source's ReferenceCount(), KeyCount() and LoadOperations(). The frame loop completes
// requests, which is why a first load is followed by FramesUntil. Errors pass through
// AssetExceptions, and their outcome depends both on its throwing switch and on whether the error
// arises in the caller's own call or at a completion in the frame loop.
constexpr const char* kBuiltinTestLid = "Templates/Assets/CrateLid";
constexpr const char* kBuiltinTestRamp = "UI/Ramps/ThreeBandRamp";

class BuiltinAssetHandleTest : public AssetTesting::AssetTest {
protected:
    // A source for each test keeps key and reference counts from carrying over from one test to
    // the next.
    std::shared_ptr<BuiltinResources> resources = std::make_shared<BuiltinResources>("");
};

TEST_F(BuiltinAssetHandleTest, HandlesOfOneKeyShareOneRequestAndALaterLoadFinishesAtOnce) {
    auto first = resources->GetHandle<Engine::GameObject>(kBuiltinTestLid);
    auto second = resources->GetHandle<Engine::GameObject>(kBuiltinTestLid);
    ASSERT_NE(first, second) << "every call makes a new handle";
    first->Load();
    second->Load();
    EXPECT_EQ(Engine::AssetRequestQueue::PendingCount(), 1) << "one request for the key";
    EXPECT_EQ(resources->LoadOperations().size(), 1u);
    EXPECT_GE(first->Progress(), 0.0f);
    EXPECT_LT(first->Progress(), 1.0f);
    ASSERT_TRUE(FramesUntil([&] { return first->IsLoaded(); }));
    EXPECT_TRUE(second->IsLoaded()) << "the shared request completes both";
    EXPECT_EQ(first->Asset(), second->Asset());
    // The handle hands out the same object that the content system returns, not a copy, so changes
    // made to it reach everyone who uses the template.
    EXPECT_EQ(first->Asset(), Engine::Content::LoadTemplate(kBuiltinTestLid));

    auto third = resources->GetHandle<Engine::GameObject>(kBuiltinTestLid);
    third->Load();
    EXPECT_TRUE(third->IsLoaded()) << "the request is done: the load finishes in the call";
    // Three loaded handles give a count of 3. The count follows loaded handles, not existing ones:
    // unloading one of two brings it to 1 although both handles still exist.
    EXPECT_EQ(resources->ReferenceCount(kBuiltinTestLid), 3);
    EXPECT_EQ(resources->GetHandles(kBuiltinTestLid)->Count(), 3);
}

TEST_F(BuiltinAssetHandleTest, DisposingALoadedHandleUnloadsItFirstAndNothingIsHeardAfterwards) {
    auto handle = resources->GetHandle<Engine::GameObject>(kBuiltinTestLid);
    AssetTesting::EventLog events;
    events.Watch(*handle, "lid");
    handle->Load();
    ASSERT_TRUE(FramesUntil([&] { return handle->IsLoaded(); }));
    handle->Dispose();
    // Each step raises the untyped event before the typed one, and both Unloaded events come
    // before the first Disposed. A subscriber can therefore still release what it took from the
    // asset before the handle is gone.
    EXPECT_EQ(events.events(), (std::vector<std::string>{"lid Loaded", "lid typed Loaded", "lid Unloaded",
                                                         "lid typed Unloaded", "lid Disposed", "lid typed Disposed"}));
    EXPECT_TRUE(handle->IsDisposed());
    EXPECT_EQ(handle->Asset(), nullptr);
    EXPECT_EQ(resources->KeyCount(), 0) << "the source forgot the handle";

    // Load, Unload and Dispose all throw on a disposed handle, so disposal cannot simply be
    // repeated. An owner whose clean-up may run twice has to ask IsDisposed() first.
    EXPECT_THROW(handle->Load(), Tamsel::ObjectDisposedException);
    EXPECT_THROW(handle->Unload(), Tamsel::ObjectDisposedException);
    try {
        handle->Dispose();
        ADD_FAILURE() << "a second Dispose is an error";
    } catch (const Tamsel::ObjectDisposedException& e) {
        EXPECT_EQ(e.ObjectName(), "Handle has already been disposed (Key=\"Templates/Assets/CrateLid\").");
    }
    // Further frames give a late completion the chance to show up; the size staying at 6 rules it
    // out.
    Frames(2);
    EXPECT_EQ(events.events().size(), 6u) << "no load or unload subscriber is called after disposal";
}

TEST_F(BuiltinAssetHandleTest, AHandleDisposedWhileLoadingTakesNoPartInTheLoad) {
    auto early = resources->GetHandle<Engine::GameObject>(kBuiltinTestLid);
    auto other = resources->GetHandle<Engine::GameObject>(kBuiltinTestLid);
    early->Load();
    other->Load();
    // The request belongs to the key, not to this handle, so disposal must not stop it: the other
    // handle still waits for it. The disposed one has to be left out at the completion, or the
    // count would be 2 instead of 1.
    early->Dispose();
    ASSERT_TRUE(FramesUntil([&] { return other->IsLoaded(); }));
    EXPECT_FALSE(early->IsLoaded());
    EXPECT_EQ(resources->ReferenceCount(kBuiltinTestLid), 1) << "only the live handle counts";
}

TEST_F(BuiltinAssetHandleTest, AComponentTypedHandleYieldsTheTemplatesComponent) {
    auto light = resources->GetHandle<Engine::Light>("Templates/Assets/LightCrate");
    light->Load();
    ASSERT_TRUE(FramesUntil([&] { return light->IsLoaded(); }));
    // Loading the same template gives the shared root, so equal pointers show that the handle
    // yields the template's own component and makes no instance for it.
    Engine::GameObject* root = Engine::Content::LoadTemplate("Templates/Assets/LightCrate");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(light->Asset(), root->GetComponent<Engine::Light>());
}

TEST_F(BuiltinAssetHandleTest, AComponentTypedHandleOnATemplateWithoutTheComponentEndsDisposed) {
    auto light = resources->GetHandle<Engine::Light>(kBuiltinTestLid);
    AssetTesting::EventLog events;
    events.Watch(*light, "light");
    light->Load();
    // Throwing is on by default, yet an error found at a completion has no caller to receive it.
    // It is logged as an exception instead, and the remaining frames run.
    ASSERT_NO_THROW(Frames(3)) << "an error at a completion never leaves the frame loop";
    EXPECT_TRUE(light->IsDisposed());
    // There is no Loaded and no Unloaded in the list. The type check fails before the handle
    // counts as loaded, so disposal has nothing to unload first.
    EXPECT_EQ(events.events(), (std::vector<std::string>{"light Disposed", "light typed Disposed"}));
    EXPECT_TRUE(log().Contains(Engine::LogType::Exception, "Loaded asset type mismatch (Expected: \"Light\")."));
}

TEST_F(BuiltinAssetHandleTest, AMissingAssetEndsDisposedAndIsThrownOnlyWhereTheCallerWaits) {
    struct Case {
        bool throwing;
        bool expectThrowAtSecondLoad;
    };
    // The policy matters only for the second load. The first fails at a completion inside
    // Frames(2) and is logged under both policies; the second finds the request already finished
    // and fails within its own Load(), where it throws only if throwing is on.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.throwing ? "throwing" : "logging only");
        AssetExceptions::SetIsThrowEnabled(c.throwing);
        // Without this the second round could pass on the message left by the first.
        log().Clear();
        auto missing = resources->GetHandle<Engine::GameObject>("Templates/Assets/Nothing");
        missing->Load();
        ASSERT_NO_THROW(Frames(2));
        EXPECT_TRUE(missing->IsDisposed());
        EXPECT_TRUE(log().Contains(Engine::LogType::Exception,
                                   "Resources does not contain the requested key (\"Templates/Assets/Nothing\")."));
        // The failed request is done, so a second handle fails inside its own Load call.
        auto again = resources->GetHandle<Engine::GameObject>("Templates/Assets/Nothing");
        if (c.expectThrowAtSecondLoad)
            EXPECT_THROW(again->Load(), std::out_of_range);
        else
            EXPECT_NO_THROW(again->Load());
        // The handle ends disposed whether or not Load() threw, so a caller that catches the error
        // must not dispose it again.
        EXPECT_TRUE(again->IsDisposed());
        // The finished request stays with the source. If it were kept, the first load of the next
        // round would fail inside its own call and the completion path would go untested.
        resources->LoadOperations().clear();
    }
}

TEST_F(BuiltinAssetHandleTest, TheAssetIsUnloadedWithTheLastLoadedHandleOfItsKeyButNeverASceneObject) {
    auto first = resources->GetHandle<Engine::Texture2D>(kBuiltinTestRamp);
    auto second = resources->GetHandle<Engine::Texture2D>(kBuiltinTestRamp);
    first->Load();
    second->Load();
    ASSERT_TRUE(FramesUntil([&] { return first->IsLoaded() && second->IsLoaded(); }));
    // A Ref turns false once its object is destroyed and does not keep it alive, which makes it
    // the probe for the unloads below; a raw pointer would dangle.
    Engine::Ref<Engine::Texture2D> texture = first->Asset();
    first->Unload();
    EXPECT_TRUE(texture) << "the other handle still holds it";
    EXPECT_EQ(resources->ReferenceCount(kBuiltinTestRamp), 1);
    second->Unload();
    EXPECT_FALSE(texture) << "the last unload unloads the texture";
    EXPECT_EQ(resources->ReferenceCount(kBuiltinTestRamp), 0);
    // The texture of the first load has been destroyed, so this load must bring in a live one;
    // handing back the old result would not do.
    second->Load();
    ASSERT_TRUE(FramesUntil([&] { return second->IsLoaded(); })) << "a later load reads it again";
    EXPECT_NE(second->Asset(), nullptr);

    auto lid = resources->GetHandle<Engine::GameObject>(kBuiltinTestLid);
    lid->Load();
    ASSERT_TRUE(FramesUntil([&] { return lid->IsLoaded(); }));
    Engine::Ref<Engine::GameObject> root = lid->Asset();
    lid->Unload();
    EXPECT_TRUE(root) << "a template is never unloaded one by one";
}

TEST_F(BuiltinAssetHandleTest, AnUnloadOfAHandleThatIsNotLoadedOnlyWarnsWhileALoadRuns) {
    auto handle = resources->GetHandle<Engine::GameObject>(kBuiltinTestLid);
    AssetTesting::EventLog events;
    events.Watch(*handle, "lid");
    // An idle handle has no asset and no load to give up, so this call raises no event, neither
    // Unloaded nor its typed counterpart.
    handle->Unload();
    EXPECT_TRUE(events.events().empty()) << "nothing to unload: nothing raised";
    handle->Load();
    // Unload() does not cancel a load in progress; it warns, and the handle still ends loaded. To
    // drop out of a running load, a handle has to be disposed.
    handle->Unload();
    EXPECT_TRUE(
        log().Contains(Engine::LogType::Warning, "Handle is already unloaded (Key=\"Templates/Assets/CrateLid\")."));
    ASSERT_TRUE(FramesUntil([&] { return handle->IsLoaded(); })) << "the load goes on";
    handle->Load();
    EXPECT_TRUE(
        log().Contains(Engine::LogType::Warning, "Handle is already loaded (Key=\"Templates/Assets/CrateLid\")."));
}

TEST_F(BuiltinAssetHandleTest, BaseObjectHandlesTakeWhateverTheResourceIs) {
    struct Case {
        const char* key;
        // Asset() is seen here only as a base Object pointer, so each case brings a dynamic_cast
        // for the type its resource should really have. Lambdas without captures convert to this
        // plain function pointer.
        bool (*isExpected)(Engine::Object*);
    };
    const Case cases[] = {
        {kBuiltinTestLid, [](Engine::Object* o) { return dynamic_cast<Engine::GameObject*>(o) != nullptr; }},
        {kBuiltinTestRamp, [](Engine::Object* o) { return dynamic_cast<Engine::Texture2D*>(o) != nullptr; }},
        {"DataAssets/Assets/CatalogSettings",
         [](Engine::Object* o) { return dynamic_cast<Tamsel::Catalogs::CatalogSettingsAsset*>(o) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto handle = resources->GetHandle<Engine::Object>(c.key);
        handle->Load();
        ASSERT_TRUE(FramesUntil([&] { return handle->IsLoaded(); }));
        EXPECT_TRUE(c.isExpected(handle->Asset()));
    }
}

TEST_F(BuiltinAssetHandleTest, TheTemplatesDependenciesLoadUnloadAndGoWithIt) {
    // The counter belongs to the engine, not to this source, so the test compares the difference
    // instead of a fixed value.
    const int unloadsBefore = Engine::Memory::UnloadUnusedAssetsCount();
    auto crate = resources->GetHandle<Engine::GameObject>("Templates/Assets/DependentCrate");
    crate->Load();
    ASSERT_TRUE(FramesUntil([&] { return crate->IsLoaded(); }));
    // The concrete type is needed to reach Dependencies() from the pointer that the source
    // returns.
    auto* crateHandle = dynamic_cast<Tamsel::Assets::Builtin::BuiltinAssetHandle<Engine::GameObject>*>(crate.get());
    ASSERT_NE(crateHandle, nullptr);
    const auto dependencies = crateHandle->Dependencies();
    ASSERT_NE(dependencies, nullptr);
    ASSERT_EQ(dependencies->Count(), 2) << "the entry that is not handled is left out";
    ASSERT_NE(dependencies->GetHandle(kBuiltinTestLid), nullptr);
    ASSERT_NE(dependencies->GetHandle("DataAssets/Assets/CatalogSettings"), nullptr);
    // The dependencies have loads of their own, so they are waited for separately and not taken as
    // finished along with the crate.
    ASSERT_TRUE(FramesUntil([&] { return dependencies->IsLoaded(); }));
    EXPECT_NE(dynamic_cast<Tamsel::Catalogs::CatalogSettingsAsset*>(
                  dependencies->GetHandle("DataAssets/Assets/CatalogSettings")->Asset()),
              nullptr)
        << "loaded as the type the list names";
    // One key for the crate and two for its dependencies make 3. The count must fall to 0 after
    // the crate's disposal, which holds only if the dependencies are disposed with it.
    EXPECT_EQ(resources->KeyCount(), 3) << "the dependencies come from the same source";

    crate->Unload();
    EXPECT_TRUE(dependencies->IsUnloaded());
    crate->Dispose();
    EXPECT_EQ(dependencies->Count(), 0);
    EXPECT_EQ(resources->KeyCount(), 0);
    // Three handles are disposed but the counter rises by 1: the call is made when the source has
    // become empty, not for each handle that goes.
    EXPECT_EQ(Engine::Memory::UnloadUnusedAssetsCount(), unloadsBefore + 1)
        << "the last handle of the source lets the engine unload what nothing uses";
}

TEST_F(BuiltinAssetHandleTest, AConfiguredRootMapsDependencyPathsToItsKeys) {
    auto asset = Engine::Content::LoadAsset<Tamsel::Assets::Builtin::BuiltinResourcesAsset>(
        "DataAssets/Assets/BuiltinTemplates");
    ASSERT_NE(asset, nullptr);
    ASSERT_NE(asset->Resources(), nullptr) << "the data asset made its source when it was enabled";
    auto crate = asset->GetHandle<Engine::GameObject>("DependentCrate");
    crate->Load();
    ASSERT_TRUE(FramesUntil([&] { return crate->IsLoaded(); }));
    // A cast to a reference throws std::bad_cast on a wrong type, so no separate null check is
    // needed as with the pointer cast.
    const auto& dependencies =
        dynamic_cast<Tamsel::Assets::Builtin::BuiltinAssetHandle<Engine::GameObject>&>(*crate).Dependencies();
    ASSERT_NE(dependencies, nullptr);
    // Of the two paths seen in the test before, Templates/Assets/CrateLid becomes the key
    // CrateLid, while DataAssets/Assets/CatalogSettings lies outside the root and is dropped.
    ASSERT_EQ(dependencies->Count(), 1) << "a path outside the root gives no key";
    EXPECT_EQ(dependencies->handles()[0]->Key(), "CrateLid");
    crate->Dispose();
}

TEST_F(BuiltinAssetHandleTest, InstancesAreKeptDestroyedAndForgotten) {
    auto handle = resources->GetHandle<Engine::GameObject>(kBuiltinTestLid);
    auto* typed = dynamic_cast<Tamsel::Assets::Builtin::BuiltinAssetHandle<Engine::GameObject>*>(handle.get());
    int removals = 0;
    handle->InstanceRemoved += [&removals](IAssetHandle<Engine::GameObject>&) { ++removals; };
    handle->ClearNullInstances();
    EXPECT_EQ(removals, 0) << "nothing to clear: nothing raised";
    handle->Load();
    ASSERT_TRUE(FramesUntil([&] { return handle->IsLoaded(); }));
    // Instances are made from the loaded asset, so the load has to finish first. The handle
    // records each one, and the steps below take them out in three different ways.
    Engine::GameObject* a = handle->Instantiate();
    Engine::GameObject* b = handle->Instantiate();
    Engine::GameObject* c = handle->Instantiate();
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->name(), "CrateLid (Clone)");
    EXPECT_EQ(typed->InstanceCount(), 3);

    // The Ref is taken before the destruction because the raw pointer cannot be tested afterwards.
    // The Frame() below lets the destruction take effect before the check.
    Engine::Ref<Engine::GameObject> destroyed = a;
    handle->DestroyInstance(a);
    Frame();
    EXPECT_FALSE(destroyed);
    handle->RemoveInstance(b);
    // DestroyInstance and RemoveInstance each raise the event once, which gives 2; they differ
    // only in what becomes of the object.
    EXPECT_EQ(removals, 2);
    // This destroys c without telling the handle, which leaves a dead entry in its record.
    // ClearNullInstances() drops that entry, taking removals from 2 to 3 and the instance count to
    // 0.
    Engine::Object::DestroyImmediate(c);
    handle->ClearNullInstances();
    EXPECT_EQ(removals, 3);
    EXPECT_EQ(typed->InstanceCount(), 0);
    EXPECT_TRUE(Engine::IsAlive(b)) << "a removed instance is not destroyed";

    // Only instances still on record go with the unload; b, removed earlier, would not be among
    // them.
    Engine::Ref<Engine::GameObject> kept = handle->Instantiate();
    handle->Unload();
    Frame();
    EXPECT_FALSE(kept) << "built-in handles destroy their instances on unload";
}

TEST_F(BuiltinAssetHandleTest, ASubscriberThatThrowsAtACompletionIsLoggedAndTheFrameLoopGoesOn) {
    // The precondition matters: with throwing off, a quiet frame loop would prove little about how
    // completions treat errors.
    ASSERT_TRUE(AssetExceptions::IsThrowEnabled());
    auto handle = resources->GetHandle<Engine::GameObject>(kBuiltinTestLid);
    const std::string failure = "subscriber failed";
    handle->Loaded += [failure](IAssetHandle<Engine::GameObject>&) { throw std::runtime_error(failure); };
    handle->Load();
    ASSERT_NO_THROW(Frames(3));
    // A failing subscriber does not undo the load, unlike a type mismatch, which ends with the
    // handle disposed.
    EXPECT_TRUE(handle->IsLoaded());
    EXPECT_TRUE(log().Contains(Engine::LogType::Exception, "subscriber failed"));
}

TEST_F(BuiltinAssetHandleTest, TheErrorPolicyFollowsThePreference) {
    EXPECT_TRUE(AssetExceptions::IsThrowEnabled()) << "throwing is the default";
    // The stored number is compared with exactly 1 and not read as a yes-or-no value; 2 and -1
    // would otherwise switch throwing on.
    for (const int stored : {0, 2, -1}) {
        Engine::PlayerPrefs::SetInt(AssetExceptions::IS_THROW_ENABLED_KEY, stored);
        EXPECT_FALSE(AssetExceptions::IsThrowEnabled()) << "only 1 throws; stored " << stored;
        EXPECT_NO_THROW(AssetExceptions::Handle(std::runtime_error("only logged")));
    }
    AssetExceptions::SetIsThrowEnabled(true);
    // The setter writes to the same preference that the loop above changed directly, so either way
    // of setting it governs Handle().
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AssetExceptions::IS_THROW_ENABLED_KEY), 1);
    EXPECT_THROW(AssetExceptions::Handle(std::runtime_error("thrown")), std::runtime_error);
    // Throwing is switched off first, so that the exception below can come only from the null
    // check. A default-constructed exception_ptr holds no exception and counts as null.
    AssetExceptions::SetIsThrowEnabled(false);
    EXPECT_THROW(AssetExceptions::Handle(std::exception_ptr()), Tamsel::ArgumentNullException)
        << "a null error is always thrown";
}

TEST_F(BuiltinAssetHandleTest, AHandleNeedsASourceAndAKey) {
    using Handle = Tamsel::Assets::Builtin::BuiltinAssetHandle<Engine::GameObject>;
    // Both arguments are unusable here, so the reported name reveals which check runs first. The
    // next block supplies a source and so gets as far as the key.
    try {
        std::make_shared<Handle>(nullptr, "");
        ADD_FAILURE() << "no source is refused";
    } catch (const Tamsel::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "resources") << "the source is checked first";
    }
    try {
        std::make_shared<Handle>(resources, "");
        ADD_FAILURE() << "no key is refused";
    } catch (const Tamsel::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "key");
    }
    // With throwing off the constructor only logs and returns normally. The caller gets an object
    // without source or key, so a handle pointer that is not null does not by itself mean a usable
    // handle.
    AssetExceptions::SetIsThrowEnabled(false);
    auto handle = std::make_shared<Handle>(resources, "");
    EXPECT_EQ(handle->Resources(), nullptr) << "with throwing off the handle keeps no key or source";
    EXPECT_TRUE(handle->Key().empty());
}

}  // namespace
