// The handler component: it takes its handle when created, loads and
// unloads it with enabling, hands the asset on, replaces a handle keeping
// it loaded, and disposes it when destroyed.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "framework/content/assets/AssetHandlerBehaviour.h"
#include "framework/content/assets/builtin/BuiltinResourcesAsset.h"
#include "tests/framework/content/assets/AssetTestSupport.h"

namespace {

using Tamsel::Assets::AssetHandlerBehaviour;
using Tamsel::Assets::Builtin::BuiltinResourcesAsset;

/// Records what it is handed.
class TestTemplateHandler : public AssetHandlerBehaviour<Engine::GameObject> {
public:
    // One entry is added for each hand-over, so the size tells how often the handler was called as
    // well as with what.
    std::vector<std::string> received;  // the asset's name, or "none"

protected:
    void HandleAsset(Engine::GameObject* asset) override { received.push_back(asset ? asset->name() : "none"); }
};

// Each test gets its own source rooted at the templates folder, so keys are relative to it:
// CrateLid stands for Templates/Assets/CrateLid.
class AssetHandlerBehaviourTest : public AssetTesting::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        source = Engine::DataAsset::CreateInstance<BuiltinResourcesAsset>();
        source->SetPath("Templates/Assets");
        // Enabling is what makes the asset's source, so it is called by hand once the path is set;
        // the handles then come from that root.
        source->OnEnable();
    }

    /// An inactive object with the handler, configured, then switched on.
    TestTemplateHandler* MakeHandler(const std::string& key, bool loadOnEnable = true) {
        Engine::GameObject* object = Engine::GameObject::Create("Handler");
        // Adding a component to an active object would start it at once, before it has a source or
        // key to take its handle from. Switching the object off first delays that until
        // SetActive(true).
        object->SetActive(false);
        auto* handler = object->AddComponent<TestTemplateHandler>();
        handler->SetResources(source);
        handler->SetKey(key);
        handler->SetLoadOnEnable(loadOnEnable);
        object->SetActive(true);
        return handler;
    }

    std::shared_ptr<BuiltinResourcesAsset> source;
};

TEST_F(AssetHandlerBehaviourTest, EnablingLoadsDisablingUnloadsAndTheAssetIsHandedOn) {
    TestTemplateHandler* handler = MakeHandler("CrateLid");
    ASSERT_NE(handler->GetAssetHandle(), nullptr) << "the handle is taken when the component is created";
    ASSERT_TRUE(FramesUntil([&] { return handler->GetAssetHandle()->IsLoaded(); }));
    EXPECT_EQ(handler->received, (std::vector<std::string>{"none", "CrateLid"}))
        << "handed the new handle's (missing) asset at once, then the loaded one";
    // The unload happens inside this call, as no frame runs before the checks. The handler keeps
    // its handle, ready for the next enabling.
    handler->gameObject()->SetActive(false);
    EXPECT_FALSE(handler->GetAssetHandle()->IsLoaded());
    EXPECT_EQ(handler->received.back(), "none");
}

TEST_F(AssetHandlerBehaviourTest, AReplacedHandleIsDisposedAndTheNewOneLoadedWhenTheOldWasLoaded) {
    TestTemplateHandler* handler = MakeHandler("CrateLid", false);
    // This local keeps the old handle within reach, so that its disposal can be checked after the
    // handler has swapped it.
    auto first = handler->GetAssetHandle();
    EXPECT_FALSE(first->IsLoaded()) << "load-on-enable is off";
    handler->Load();
    ASSERT_TRUE(FramesUntil([&] { return first->IsLoaded(); }));
    handler->SetKey("LightCrate");
    handler->RefreshHandle();
    auto second = handler->GetAssetHandle();
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->IsDisposed());
    // Load-on-enable is off for this handler, so the second load can only come from the state
    // carried over at the swap.
    ASSERT_TRUE(FramesUntil([&] { return second->IsLoaded(); })) << "the old one was loaded, so the new one loads";
    EXPECT_EQ(handler->received.back(), "LightCrate");

    // Immediate destruction runs the component's clean-up within the call. The key count of 0
    // shows that the source has forgotten both the replaced handle and the last one.
    Engine::Object::DestroyImmediate(handler->gameObject());
    EXPECT_TRUE(second->IsDisposed());
    EXPECT_EQ(source->Resources()->KeyCount(), 0);
}

TEST_F(AssetHandlerBehaviourTest, WithoutASourceOrKeyNothingHappens) {
    TestTemplateHandler* handler = MakeHandler("");
    EXPECT_EQ(handler->GetAssetHandle(), nullptr);
    handler->Load();
    handler->RefreshHandle();
    // Not even a null asset is handed over, unlike the "none" received when a new handle exists
    // but is not loaded yet.
    EXPECT_TRUE(handler->received.empty());
}

}  // namespace
