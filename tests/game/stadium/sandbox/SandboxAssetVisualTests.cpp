// The sandbox's asset visuals (look-ups over the authored map) and the asset
// anchors that load them by catalog key, over the shipped crate template.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/Instantiate.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium/sandbox/assets/AssetVisual.h"
#include "game/stadium/sandbox/assets/GenericAssetAnchor.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::GameObject;
using KOVA::AssetVisual;
using KOVA::BaseAssetAnchor;
using KOVA::GenericAssetAnchor;

// The catalog key under which the tests load the crate.
constexpr const char* kCrate = "SandboxCrate";

// Gives each test a fresh call record, so the order of an anchor's callbacks can be compared as
// one list.
class SandboxAssetVisualTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        KOVA::RegisterSandboxTypes();
    }

    /// An initialised anchor that records its callbacks as "instantiated",
    /// "initialized" and "pre-unload <instance name>".
    GenericAssetAnchor* RecordingAnchor() {
        // Initialised before the callbacks are added, and returned without a key: a test still has
        // to call SetKey and then DoLoad. The callbacks write into the fixture's record.
        auto* anchor = GameObject::Create("Anchor")->AddComponent<GenericAssetAnchor>();
        anchor->Initialize();
        anchor->AddOnAssetInstantiated({this, [this](BaseAssetAnchor*) { m_Calls.push_back("instantiated"); }});
        anchor->AddOnAssetInitialized({this, [this](BaseAssetAnchor*) { m_Calls.push_back("initialized"); }});
        anchor->AddOnAssetPreUnload({this, [this](BaseAssetAnchor* a) {
                                         // Asks for the instance during the callback. Were the
                                         // visual let go before the callback, the entry would read
                                         // "nothing" instead of the name.
                                         m_Calls.push_back("pre-unload " + (a->AssetVisual() != nullptr
                                                                                ? a->AssetVisual()->name()
                                                                                : std::string("nothing")));
                                     }});
        return anchor;
    }

    std::vector<std::string> m_Calls;
};

TEST_F(SandboxAssetVisualTest, AnAnchorLoadsTheVisualUnderItselfAndItsMapAnswersByNameAndType) {
    GenericAssetAnchor* anchor = RecordingAnchor();
    EXPECT_TRUE(anchor->SetKey(kCrate));
    anchor->DoLoad();
    // DoLoad only begins the work; the instance and its callbacks come with the next frame.
    EXPECT_TRUE(anchor->IsLoading());
    Frame();
    ASSERT_TRUE(anchor->HasLoaded());
    EXPECT_FALSE(anchor->IsLoading());
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"instantiated", "initialized"}));
    EXPECT_EQ(anchor->AssetVisual()->transform()->parent(), anchor->transform());

    AssetVisual* visual = anchor->LoadedAssetVisual();
    ASSERT_NE(visual, nullptr);
    // The script's hashes are the ones the look-ups compute.
    auto* body = visual->GetAsset<Engine::MeshRenderer>("Body");
    // Stops the test here on a failed look-up, before the pointer is used.
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gameObject()->name(), "Body");
    EXPECT_EQ(visual->GetAsset<Engine::MeshFilter>("Lid")->gameObject()->name(), "Lid");
    EXPECT_EQ(visual->GetAsset<Engine::MeshFilter>("Nowhere"), nullptr);
    // Body's record is the first of its type, so the look-up by name and the one by type meet at
    // the same component.
    EXPECT_EQ(visual->GetAsset<Engine::MeshRenderer>("Body"), visual->GetFirstAsset<Engine::MeshRenderer>());
    EXPECT_EQ(visual->GetAllAssetsOfType<Engine::MeshRenderer>().size(), 2u);
    // The crate holds mesh renderers, not plain renderers, so this look-up has to match derived
    // types too.
    EXPECT_EQ(visual->GetAllAssetsOfBaseType<Engine::Renderer>().size(), 2u);
    EXPECT_EQ(visual->GetFirstAssetOfBaseType<Engine::Renderer>(), body);
    EXPECT_TRUE(visual->HasAssetsOfType<Engine::MeshFilter>());
    // A valid component type that the map has no record of answers false.
    EXPECT_FALSE(visual->HasAssetsOfType<GenericAssetAnchor>());
    EXPECT_EQ(visual->GetAllAssetsOnSceneNode("Lid").size(), 3u);  // its transform, filter and renderer

    const auto datas = visual->GetAllMeshRendererDatas();
    ASSERT_EQ(datas.size(), 2u);
    for (const KOVA::MeshRendererData* data : datas) {
        EXPECT_NE(data->MeshFilter.get(), nullptr);
        // Filter and renderer are paired by object, so Body's mesh cannot end up with Lid's
        // material.
        EXPECT_EQ(data->MeshFilter->gameObject(), data->MeshRenderer->gameObject());
        EXPECT_EQ(data->OriginalMaterial, data->MeshRenderer->sharedMaterial());
        EXPECT_TRUE(data->IncludeInBounds);
    }
    EXPECT_FLOAT_EQ(visual->LocalMax().y, 1.2f);
}

// Setting a key returns whether it was accepted as a change. A repeated or empty key is refused
// and leaves the loaded visual alone; a new key unloads the visual but does not load the next one,
// which would take another DoLoad.
TEST_F(SandboxAssetVisualTest, TheSameKeyKeepsTheVisualAndANewKeyUnloadsItFirst) {
    GenericAssetAnchor* anchor = RecordingAnchor();
    ASSERT_TRUE(anchor->SetKey(kCrate));
    anchor->DoLoad();
    Frame();
    // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
    Engine::Ref<GameObject> first = anchor->AssetVisual();
    ASSERT_TRUE(first);

    EXPECT_FALSE(anchor->SetKey(kCrate));
    EXPECT_FALSE(anchor->SetKey(""));
    EXPECT_EQ(anchor->AssetVisual(), first.get());
    // Still the two calls of the first load: refusing a key triggers no callback.
    EXPECT_EQ(m_Calls.size(), 2u);

    EXPECT_TRUE(anchor->SetKey("SandboxCrateElsewhere"));
    EXPECT_EQ(m_Calls.back(), "pre-unload " + first->name()) << "told while the instance still exists";
    EXPECT_FALSE(anchor->HasLoaded());
    EXPECT_FALSE(anchor->LoadHandle().IsValid()) << "the load went back to the catalog";
    EXPECT_EQ(anchor->LoadedAssetVisual(), nullptr);
    // The instance is destroyed with the frame, which is why its name could still be read just
    // above.
    Frame();
    EXPECT_FALSE(first) << "the old instance is destroyed";
    EXPECT_EQ(anchor->CatalogKey(), "SandboxCrateElsewhere");
}

TEST_F(SandboxAssetVisualTest, ALoadThatFindsNothingLeavesTheAnchorEmptyAndSilent) {
    GenericAssetAnchor* anchor = RecordingAnchor();
    ASSERT_TRUE(anchor->SetKey("NoSuchSandboxVisual"));
    // Opened before the load, so whatever the failed look-up logs is captured.
    Engine::ScopedLogCapture log;
    anchor->DoLoad();
    // One frame more than a successful load takes, so a late callback would show up too.
    Frames(2);
    EXPECT_FALSE(anchor->HasLoaded());
    EXPECT_TRUE(m_Calls.empty());
}

// Unloading can be asked for three times here, by two clean-ups and the destruction, yet the
// record must hold a single pre-unload.
TEST_F(SandboxAssetVisualTest, CleanUpUnloadsOnceAndDestroyingAfterItDoesNothingMore) {
    GenericAssetAnchor* anchor = RecordingAnchor();
    ASSERT_TRUE(anchor->SetKey(kCrate));
    anchor->DoLoad();
    Frame();
    Engine::Ref<GameObject> instance = anchor->AssetVisual();
    // Copied while the instance exists, because the final comparison comes after its destruction.
    const std::string name = instance->name();
    anchor->CleanUp();
    anchor->CleanUp();
    EXPECT_TRUE(anchor->HasCleanedUp());
    Engine::Object::Destroy(anchor->gameObject());
    Frame();
    EXPECT_FALSE(instance);
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"instantiated", "initialized", "pre-unload " + name}));
}

// The anchor is destroyed without CleanUp, so its destruction alone has to release the catalog
// operation.
TEST_F(SandboxAssetVisualTest, DestroyingALoadedAnchorGivesItsLoadBack) {
    GenericAssetAnchor* anchor = RecordingAnchor();
    ASSERT_TRUE(anchor->SetKey(kCrate));
    anchor->DoLoad();
    Frame();
    // Exactly one open operation, so the zero below can be put down to this anchor.
    ASSERT_EQ(Engine::AssetCatalog::Catalogs::LiveOperationCount(), 1);
    Engine::Object::Destroy(anchor->gameObject());
    Frame();
    EXPECT_EQ(Engine::AssetCatalog::Catalogs::LiveOperationCount(), 0);
}

// Two records share the type MeshRenderer and the first one's component is deleted, which leaves a
// stale record ahead of a live one. The look-ups differ in how they treat it.
TEST_F(SandboxAssetVisualTest, ADeletedComponentIsReportedOnceAndOnlyTheFirstRecordOfATypeCountsForTheFirstAsset) {
    GameObject* root = GameObject::Create("Crate");
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->SetParent(root->transform(), false);
    b->transform()->SetParent(root->transform(), false);
    auto* rendererA = a->AddComponent<Engine::MeshRenderer>();
    auto* rendererB = b->AddComponent<Engine::MeshRenderer>();
    auto* visual = root->AddComponent<AssetVisual>();
    visual->AddAsset(rendererA);
    visual->AddAsset(rendererB);
    visual->AddAsset(root->transform());
    // Destroyed at once rather than with the next frame, so the checks below already meet the dead
    // component.
    Engine::Object::DestroyImmediate(rendererA);

    EXPECT_EQ(visual->GetFirstAsset<Engine::MeshRenderer>(), nullptr) << "the later record is not tried";
    // Answered from the records rather than from live components, so true does not promise that
    // GetFirstAsset returns something.
    EXPECT_TRUE(visual->HasAssetsOfType<Engine::MeshRenderer>());
    EXPECT_EQ(visual->GetAllAssetsOfType<Engine::MeshRenderer>(), (std::vector<Engine::MeshRenderer*>{rendererB}));
    // Unlike GetFirstAsset, the base-type look-up passes over the deleted renderer and goes on to
    // B's.
    EXPECT_EQ(visual->GetFirstAssetOfBaseType<Engine::Renderer>(), rendererB);
    EXPECT_EQ(visual->GetAsset<Engine::MeshRenderer>("A"), nullptr);
    EXPECT_EQ(visual->GetAllMeshRendererDatas().size(), 2u) << "the records keep their data";
    // Swapping the arguments flips the sign, as a sort by this comparison needs.
    EXPECT_TRUE(AssetVisual::CompareAssetHashes(visual->AssetMap()[0], visual->AssetMap()[1]) < 0);
    EXPECT_TRUE(AssetVisual::CompareAssetHashes(visual->AssetMap()[1], visual->AssetMap()[0]) > 0);

    // A copy of the stale visual reports its missing record once when it wakes.
    Engine::ScopedLogCapture log;
    // The copy takes over the stale record and checks its map on waking. The capture is opened
    // just before, so the one error counted is the copy's.
    GameObject* copy = Engine::Instantiate(root);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "[Asset Visual] Name " + copy->name() + ", contains null entries, fix Offline!"));
}

}  // namespace
