// Pack sources: the pack opened on the first load and closed with the last
// handle, a pack open elsewhere adopted, one open request per path, a pack
// that cannot be opened failing its waiting handles, path variables, and
// what is done to every asset loaded from a pack.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Memory.h"
#include "engine/assets/AssetPackBuilder.h"
#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "framework/content/assets/bundles/AssetPackUtility.h"
#include "framework/content/assets/bundles/BundleAssetProcessor.h"
#include "framework/content/assets/bundles/BundleResourcesAsset.h"
#include "framework/core/Exceptions.h"
#include "tests/framework/content/assets/AssetTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Engine::AssetPack;
using Tamsel::Assets::Bundles::AssetPackUtility;
using Tamsel::Assets::Bundles::BundleAssetProcessor;
using Tamsel::Assets::Bundles::BundleResources;
using Tamsel::Assets::Bundles::BundleResourcesAsset;

// Builds a real pack file in the test's data folder before each test, points the streaming assets
// path at that folder, and drives the pack source, its asset form, the pack utility and the asset
// processor against it. The loading tests follow one path: a source is made for a file path,
// GetHandle gives a handle for a key, Load starts the work, and frames are run until the handle is
// loaded or disposed. Open packs are looked up by name across the whole process, so what one
// source opens is visible to the others and to the checks. The streaming assets path is shared in
// the same way and is emptied again after each test.
class BundleResourcesTest : public AssetTesting::AssetTest {
protected:
    // A failed ASSERT here makes gtest skip the test body, so no test runs against a pack that was
    // not built. TearDown still runs in that case.
    void SetUp() override {
        AssetTest::SetUp();
        m_Streaming = dataDir() / "streaming";
        // generic_string keeps forward slashes on all platforms, which matters because a later
        // test compares this text with the source's Path(). The file name without its extension,
        // "testassets", is the name the tests pass to AssetPack::GetLoaded.
        packPath = (m_Streaming / "Bundles/LinuxPlayer/testassets.engine3d").generic_string();
        std::string error;
        ASSERT_TRUE(Engine::AssetPackBuilder::BuildToFile(EngineTesting::SourceDir() / "resources/Packs/Test", packPath,
                                                          &error))
            << error;
        Engine::Application::setStreamingAssetsPath(m_Streaming);
    }
    void TearDown() override {
        Engine::Application::setStreamingAssetsPath({});
        AssetTest::TearDown();
    }

    std::string packPath;

private:
    fs::path m_Streaming;
};

TEST_F(BundleResourcesTest, AHandleOpensThePackLoadsItsEntryAndTheLastHandleClosesIt) {
    auto resources = std::make_shared<BundleResources>(packPath);
    auto crate = resources->GetHandle<Engine::GameObject>("Crate");
    crate->Load();
    EXPECT_TRUE(resources->IsLoading());
    // This holds only because no frame has run since Load: the pack is still being opened, so the
    // progress cannot have reached 1 yet.
    EXPECT_LT(crate->Progress(), 1.0f);
    ASSERT_TRUE(FramesUntil([&] { return crate->IsLoaded(); }));
    ASSERT_NE(resources->AssetPack(), nullptr);
    EXPECT_EQ(resources->AssetPack()->name(), "testassets");
    EXPECT_EQ(crate->Asset()->name(), "Crate");

    // A second handle for the same key shares the finished load. No frame is run between Load and
    // the check, so the handle has to be loaded when Load returns, and the key's count goes from 1
    // to 2.
    auto lid = resources->GetHandle<Engine::GameObject>("Crate");
    lid->Load();
    EXPECT_TRUE(lid->IsLoaded()) << "the pack is open and the key's load done";
    EXPECT_EQ(resources->ReferenceCount("Crate"), 2);

    // The counter is a running total, so it is read before the disposals. The two of them take the
    // key's count from 2 to 1 to 0, and together they may add just one unload of unused assets:
    // the one that goes with closing the pack.
    const int unloads = Engine::Memory::UnloadUnusedAssetsCount();
    crate->Dispose();
    EXPECT_NE(AssetPack::GetLoaded("testassets"), nullptr) << "a handle is left";
    lid->Dispose();
    EXPECT_EQ(AssetPack::GetLoaded("testassets"), nullptr) << "the last handle closes the pack";
    EXPECT_EQ(resources->AssetPack(), nullptr);
    EXPECT_EQ(Engine::Memory::UnloadUnusedAssetsCount(), unloads + 1);
}

TEST_F(BundleResourcesTest, APackOpenedElsewhereIsAdoptedWithoutASecondOpen) {
    AssetPack* open = AssetPack::LoadFromFile(packPath);
    ASSERT_NE(open, nullptr);
    auto resources = std::make_shared<BundleResources>(packPath);
    auto crate = resources->GetHandle<Engine::GameObject>("Crate");
    crate->Load();
    // The adoption happens inside Load, as no frame has run yet. Only the entry itself still needs
    // frames to arrive.
    EXPECT_EQ(resources->AssetPack(), open);
    EXPECT_EQ(resources->CreateOperation(), nullptr) << "no open request was made";
    ASSERT_TRUE(FramesUntil([&] { return crate->IsLoaded(); }));
    crate->Dispose();
}

TEST_F(BundleResourcesTest, SourcesOfOnePathShareOneOpenRequest) {
    auto first = std::make_shared<BundleResources>(packPath);
    auto second = std::make_shared<BundleResources>(packPath);
    auto a = first->GetHandle<Engine::GameObject>("Crate");
    auto b = second->GetHandle<Engine::GameObject>("Crate");
    // Both loads start before any frame runs, so the second source meets the first one's request
    // while it is still pending. With a frame in between, the pack might already be open and there
    // would be no request left to share.
    a->Load();
    b->Load();
    ASSERT_NE(first->CreateOperation(), nullptr);
    EXPECT_EQ(first->CreateOperation(), second->CreateOperation());
    ASSERT_TRUE(FramesUntil([&] { return a->IsLoaded() && b->IsLoaded(); }));
    EXPECT_EQ(first->AssetPack(), second->AssetPack());
}

TEST_F(BundleResourcesTest, APackThatCannotBeOpenedDisposesItsWaitingHandlesAndIsTriedAgainLater) {
    // Nothing has been built at this path yet, so the open has to fail. The same path gets a real
    // pack further down.
    const std::string missing = (dataDir() / "later/late.engine3d").generic_string();
    auto resources = std::make_shared<BundleResources>(missing);
    auto first = resources->GetHandle<Engine::GameObject>("Crate");
    auto second = resources->GetHandle<Engine::GameObject>("Crate");
    AssetTesting::EventLog events;
    events.Watch(*first, "first");
    first->Load();
    second->Load();
    ASSERT_TRUE(FramesUntil([&] { return first->IsDisposed() && second->IsDisposed(); }))
        << "the waiting handles hear of the failure";
    // The whole list is compared, so a handle that raised Disposed twice would fail here. The
    // untyped event comes before the typed one.
    EXPECT_EQ(events.events(), (std::vector<std::string>{"first Disposed", "first typed Disposed"}));
    EXPECT_TRUE(log().Contains(Engine::LogType::Error, missing));

    // The file now appears at the path that failed, and the same source object is used again. It
    // needs a new handle, since the first two are disposed, and it must not hold on to the failed
    // open request.
    ASSERT_TRUE(Engine::AssetPackBuilder::BuildToFile(EngineTesting::SourceDir() / "resources/Packs/Test", missing));
    auto third = resources->GetHandle<Engine::GameObject>("Crate");
    third->Load();
    ASSERT_TRUE(FramesUntil([&] { return third->IsLoaded(); })) << "a later load opens the file afresh";
}

TEST_F(BundleResourcesTest, AnEntryThePackLacksEndsTheHandleDisposed) {
    auto resources = std::make_shared<BundleResources>(packPath);
    auto nothing = resources->GetHandle<Engine::GameObject>("Folder/Nothing.json");
    nothing->Load();
    // The missing key shows up only in a later frame, once the pack is open. By then no caller of
    // Load is left to catch anything, so the error has to end up in the log and must not escape
    // from the frame loop.
    ASSERT_NO_THROW(Frames(3));
    EXPECT_TRUE(nothing->IsDisposed());
    EXPECT_TRUE(log().Contains(Engine::LogType::Exception,
                               "AssetPack (\"testassets\") does not contain key \"Folder/Nothing.json\"."));
    EXPECT_EQ(resources->AssetPack(), nullptr) << "its only handle is gone, so the pack was closed";
    // Once the pack is open the same error meets the caller of Load.
    auto crate = resources->GetHandle<Engine::GameObject>("Crate");
    // The failure above closed the pack, so a valid handle opens it again. It stays loaded to the
    // end of the test, which keeps the pack open for the failing Load below.
    crate->Load();
    ASSERT_TRUE(FramesUntil([&] { return crate->IsLoaded(); }));
    auto again = resources->GetHandle<Engine::GameObject>("Nothing");
    EXPECT_THROW(again->Load(), std::out_of_range);
}

TEST_F(BundleResourcesTest, PathVariablesStandForTheAppsFolders) {
    const std::string streaming = Engine::Application::streamingAssetsPath().generic_string();
    const std::string persistent = Engine::Application::persistentDataPath().generic_string();
    EXPECT_EQ(BundleResourcesAsset::EvaluatePath("[StreamingAssets]/a.engine3d"), streaming + "/a.engine3d");
    // The variable stands here twice: with a persistent folder P the result is P/x/P, so replacing
    // just the first occurrence would not be enough.
    EXPECT_EQ(BundleResourcesAsset::EvaluatePath("[PersistentData]/x/[PersistentData]"),
              persistent + "/x/" + persistent);
    EXPECT_EQ(BundleResourcesAsset::EvaluatePath("plain/path"), "plain/path");

    auto asset = Engine::Content::LoadAsset<BundleResourcesAsset>("DataAssets/Assets/TestPack");
    ASSERT_NE(asset, nullptr);
    auto* source = dynamic_cast<BundleResources*>(asset->Resources().get());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Path(), packPath);
    EXPECT_TRUE(source->DestroyAssetsOnUnload());
    auto crate = asset->GetHandle<Engine::GameObject>("Crate");
    crate->Load();
    ASSERT_TRUE(FramesUntil([&] { return crate->IsLoaded(); }));
    // A Ref turns false once its object is destroyed, so it can still be tested after the unload,
    // where a raw pointer would dangle.
    Engine::Ref<Engine::GameObject> loaded = crate->Asset();
    // The crate handle is still held and was not disposed; unloading through the asset closes the
    // pack all the same.
    asset->Unload();
    EXPECT_EQ(AssetPack::GetLoaded("testassets"), nullptr);
    EXPECT_FALSE(loaded) << "closed with the objects loaded from it";
}

TEST_F(BundleResourcesTest, TheUtilityRefusesEmptyPathsAndNames) {
    EXPECT_THROW(AssetPackUtility::GetLoadedByPath(""), Tamsel::ArgumentException);
    EXPECT_THROW(AssetPackUtility::GetLoadedByName(""), Tamsel::ArgumentException);
    EXPECT_THROW(AssetPackUtility::LoadFromFileAsync(""), Tamsel::ArgumentException);
    // The constructor itself throws, so no source with an empty path comes into being.
    EXPECT_THROW(std::make_shared<BundleResources>(""), Tamsel::ArgumentException);
    AssetPack* open = AssetPack::LoadFromFile(packPath);
    // The folder differs from the one in packPath and only the last part of the path agrees, which
    // is enough to find the open pack.
    EXPECT_EQ(AssetPackUtility::GetLoadedByPath("elsewhere/testassets.engine3d"), open) << "found by file name";
    EXPECT_EQ(AssetPackUtility::GetLoadedByName("testassets"), open);
}

TEST_F(BundleResourcesTest, LoadedAssetsFindTheirShadersAgainAndTheirSpritesAreLinked) {
    const std::vector<std::string> names = Engine::Shader::RegisteredNames();
    ASSERT_FALSE(names.empty());
    Engine::GameObject* root = Engine::GameObject::Create("Loaded");
    Engine::GameObject* child = Engine::GameObject::Create("Child", root->transform());
    // An inactive child catches a walk through the tree that visits active objects only.
    child->SetActive(false);
    // Makes a new shader object that merely carries the name. For names[0] it is a different
    // object from the registered one, so the check on the known material passes only if its shader
    // was really replaced.
    auto shaderNamed = [](const std::string& name) {
        Engine::Shader::Description description;
        description.name = name;
        return std::make_shared<Engine::Shader>(description);
    };
    auto known = std::make_shared<Engine::Material>(shaderNamed(names[0]));
    auto unknown = std::make_shared<Engine::Material>(shaderNamed("Test/NoSuchShader"));
    root->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(known);
    child->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(unknown);

    std::vector<std::string> linked;
    // The links are static and these lambdas hold a reference to the local list, so they are
    // cleared right after Process. No ASSERT stands in between that could leave the test early and
    // keep them set.
    BundleAssetProcessor::SetSpritePackLinks(
        {[&linked](Engine::GameObject& tree, AssetPack* pack) {
             linked.push_back("sprites " + tree.name() + (pack ? " pack" : ""));
         },
         [&linked](Engine::Object& asset, AssetPack*) { linked.push_back("atlas " + asset.name()); }});
    AssetPack* pack = AssetPack::LoadFromFile(packPath);
    BundleAssetProcessor().Process(root, pack);
    BundleAssetProcessor::SetSpritePackLinks({});

    EXPECT_EQ(known->shader(), Engine::Shader::Find(names[0])) << "the application's shader of that name";
    EXPECT_EQ(unknown->shader(), Engine::Shader::Find(BundleAssetProcessor::FALLBACK_SHADER_NAME))
        << "an unknown name falls back, inactive children included";
    // The tree has two objects but each link runs once, for the root, sprites before atlas. The
    // word "pack" shows that the pack was handed on; with a null pack the first entry would read
    // "sprites Loaded".
    EXPECT_EQ(linked, (std::vector<std::string>{"sprites Loaded pack", "atlas Loaded"}));
}

}  // namespace
