/*
 * Tests loading assets by key through a catalog: index documents map keys, reference ids and
 * labels to resource paths, and a load comes back as a handle that completes in a later frame. The
 * fixture writes a small resources folder and makes it the root; the tests ask Catalogs for
 * assets, step the engine with Frame() and look at the handle's status, result and callbacks.
 * Loads of one asset share a counted operation, so many tests release what they took and expect
 * LiveOperationCount() to be 0. The last test reads index documents of its own through a
 * ResourceLocator, without any handles.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Catalogs.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "tests/support/EngineTestFixture.h"

using namespace Engine;
using namespace Engine::AssetCatalog;

namespace {

// The default of 1 differs from the 5 in Data/Settings.json, so a test that sees 5 knows the field
// was read from the document and not left as constructed.
struct CatalogTestSettings : DataAsset {
    int m_Count = 1;
    static void DescribeFields(FieldTable<CatalogTestSettings>& f) {
        f.Field("m_Count", &CatalogTestSettings::m_Count);
    }
};

// Has to equal the "guid" of IdleClip in the index written by SetUp, or the loads by reference id
// find nothing.
constexpr const char* kIdleGuid = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

// A resources folder of its own: an index, two clips, a controller, a
// template and a data asset.
class CatalogTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TypeRegistry::Register<CatalogTestSettings, DataAsset>("CatalogTestSettings");
        // Three entries are odd on purpose: RunClip gives no type, Broken names a file that is
        // never written, and Escape leads out of the root. Escape is left out when the index is
        // read, so eight entries give seven locations.
        Write("Catalog/Index.json", R"({ "entries": [
            { "key": "IdleClip", "guid": "0f1e2d3c4b5a69788796a5b4c3d2e1f0", "path": "Clips/Idle", "type": "AnimationClip", "labels": [ "clips" ] },
            { "key": "RunClip", "path": "Clips/Run", "labels": [ "clips" ] },
            { "key": "Locomotion", "path": "Animators/Locomotion", "type": "AnimatorController" },
            { "key": "Crate", "path": "Templates/Crate", "type": "GameObject" },
            { "key": "Actor", "path": "Templates/Actor", "type": "GameObject" },
            { "key": "Settings", "path": "Data/Settings", "type": "CatalogTestSettings" },
            { "key": "Broken", "path": "Clips/Missing", "type": "AnimationClip" },
            { "key": "Escape", "path": "../outside", "type": "AnimationClip" } ] })");
        Write("Clips/Idle.json", R"({ "name": "Idle", "length": 2, "isLooping": true })");
        Write("Clips/Run.json", R"({ "name": "Run", "length": 0.5, "isLooping": true })");
        // The state names its clip by resource path, not by catalog key, and so does the Actor
        // template below with its controller.
        Write("Animators/Locomotion.json", R"({ "parameters": [ { "name": "Go", "type": "Trigger" } ],
            "layers": [ { "name": "Base Layer", "stateMachine": { "states": [ { "name": "Idle", "motion": "Clips/Idle" } ] } } ] })");
        Write("Templates/Crate.json", R"({ "name": "Crate", "children": [ { "name": "Lid" } ] })");
        Write("Templates/Actor.json", R"({ "name": "Actor", "components": [
            { "type": "Animator", "fields": { "m_Controller": "Animators/Locomotion", "m_Speed": 2 } } ] })");
        Write("Data/Settings.json", R"({ "type": "CatalogTestSettings", "fields": { "m_Count": 5 } })");
        // Set after the writes, so that whatever is read from the new root finds the folder whole.
        Resources::SetRoot(m_Resources.path());
    }

    // The path is relative to the resources root and includes the extension, which catalog paths
    // leave out. A failed ASSERT ends this method alone; SetUp would go on.
    void Write(const std::string& path, std::string_view text) {
        ASSERT_TRUE(FileUtil::WriteAllAtomic(m_Resources.path() / path, text));
    }

    EngineTesting::TempDir m_Resources;
};

}  // namespace

TEST_F(CatalogTest, LoadsCompleteInALaterFrameAndAtOnceWhenTheAssetIsLoaded) {
    auto handle = Catalogs::LoadAssetAsync<AnimationClip>("IdleClip");
    int calls = 0;
    handle.Completed() += [&](AsyncOperationHandle<AnimationClip> h) {
        ++calls;
        EXPECT_EQ(h.Status(), AsyncOperationStatus::Succeeded);
    };
    EXPECT_TRUE(handle.IsValid());
    EXPECT_FALSE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(calls, 0);

    // Delivered in the next frame, before any Update.
    struct Probe : Behaviour {
        AsyncOperationHandle<AnimationClip> handle;
        std::vector<bool> doneInUpdate;
        void Update() override { doneInUpdate.push_back(handle.IsDone()); }
    };
    auto* probe = GameObject::Create("Probe")->AddComponent<Probe>();
    probe->handle = handle;
    Frame();
    EXPECT_EQ(calls, 1);
    // One Update ran in that frame and already saw the handle done. Had the load been delivered
    // after the updates, the list would hold false.
    EXPECT_EQ(probe->doneInUpdate, (std::vector<bool>{true}));
    ASSERT_TRUE(handle.Result());
    EXPECT_EQ(handle.Result()->name(), "Idle");
    EXPECT_FLOAT_EQ(handle.Result()->length(), 2.0f);
    EXPECT_FLOAT_EQ(handle.PercentComplete(), 1.0f);

    // Loaded already: by key or by reference id, the same operation, done at once.
    auto again = Catalogs::LoadAssetAsync<AnimationClip>(kIdleGuid);
    EXPECT_TRUE(again.IsDone());
    EXPECT_EQ(again.Task(), handle.Task());
    EXPECT_EQ(again.Result(), handle.Result());
    // Two loads make 2. The copy stored in the probe is not counted, nor are those passed to
    // callbacks: copying a handle takes no hold, so each load needs exactly one Release.
    EXPECT_EQ(handle.ReferenceCount(), 2);
    bool calledAtOnce = false;
    // On a finished operation the handler runs inside the += itself, so whatever it uses must be
    // ready before this line.
    again.Completed() += [&](AsyncOperationHandle<AnimationClip>) { calledAtOnce = true; };
    EXPECT_TRUE(calledAtOnce);
    Frame();
    EXPECT_EQ(calls, 1);
    Catalogs::Release(again);
    Catalogs::Release(handle);
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
}

TEST_F(CatalogTest, ReferencesShareOneLoadAndReleasingToZeroLetsTheAssetGo) {
    AssetReferenceT<AnimationClip> reference(kIdleGuid);
    EXPECT_TRUE(reference.RuntimeKeyIsValid());
    auto first = reference.LoadAssetAsync();
    AssetReferenceT<AnimationClip> copy = reference;
    auto second = copy.LoadAssetAsync();
    EXPECT_EQ(first, second);
    // Asking through the copy gave back the load the reference already had. Going to Catalogs
    // directly, as below, adds a hold of its own and makes it 2.
    EXPECT_EQ(first.ReferenceCount(), 1) << "a reference holds one load";
    auto direct = Catalogs::LoadAssetAsync<AnimationClip>("IdleClip");
    EXPECT_EQ(direct.Task(), first.Task());
    EXPECT_EQ(direct.ReferenceCount(), 2);
    EXPECT_EQ(reference.Asset(), nullptr);
    Frame();
    ASSERT_TRUE(reference.IsDone());
    // A weak pointer watches the clip without keeping it, so it can show below that the last
    // release really lets the asset go.
    std::weak_ptr<AnimationClip> clip = reference.Asset();
    ASSERT_FALSE(clip.expired());

    Catalogs::Release(direct);
    EXPECT_TRUE(first.IsValid());
    EXPECT_FALSE(clip.expired());
    // Gives up the one load that both references share, so the original loses it too. With the
    // direct hold already released, the count goes from 1 to 0.
    copy.ReleaseAsset();
    EXPECT_FALSE(reference.IsValid()) << "copies of a reference share its load";
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_TRUE(clip.expired());
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);

    ScopedLogCapture capture;
    // Releasing a handle that is no longer valid is reported in the log and changes nothing else
    // here.
    Catalogs::Release(first);
    EXPECT_TRUE(capture->Contains(LogType::Error, "not valid"));
    // A new load after release starts afresh.
    auto fresh = reference.LoadAssetAsync();
    EXPECT_NE(fresh.Task(), first.Task());
    // The clip was let go, so it has to be read again; a clip still loaded would have made this
    // handle done at once.
    EXPECT_FALSE(fresh.IsDone());
}

TEST_F(CatalogTest, LoadsThatCannotSucceedFailCleanlyInALaterFrame) {
    struct Case {
        const char* key;
        const char* message;
    };
    // Five ways to fail: an unknown key, an indexed file that does not exist, an entry left out of
    // the index, a path that climbs out of the root although plain resource paths do work as keys,
    // and an asset that exists but is a controller, not a clip.
    const Case cases[] = {
        {"Nope", "no asset is known by the key 'Nope'"},
        {"Broken", "could not be read from 'Clips/Missing'"},
        {"Escape", "no asset is known by the key 'Escape'"},  // its entry points outside: left out
        {"../Clips/Idle", "no asset is known"},
        {"Locomotion", "is not of the type asked for"},
    };
    for (const Case& c : cases) {
        ScopedLogCapture capture;
        auto handle = Catalogs::LoadAssetAsync<AnimationClip>(c.key);
        bool completed = false;
        handle.Completed() += [&](AsyncOperationHandle<AnimationClip>) { completed = true; };
        // A bad key does not fail on the spot: the handler, attached after the call, still hears
        // of it in the next frame.
        EXPECT_FALSE(handle.IsDone()) << c.key;
        Frame();
        EXPECT_TRUE(completed) << c.key;
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed) << c.key;
        EXPECT_EQ(handle.Result(), nullptr) << c.key;
        EXPECT_NE(handle.OperationException().find(c.message), std::string::npos) << handle.OperationException();
        EXPECT_TRUE(capture->Contains(LogType::Error, c.message)) << c.key;
        // Failed operations are counted like the others and need their release, or the count at
        // the end would not be 0.
        Catalogs::Release(handle);
    }
    // A blocking wait on a bad key returns at once.
    auto waited = Catalogs::LoadAssetAsync<AnimationClip>("Nope");
    EXPECT_EQ(waited.WaitForCompletion(), nullptr);
    EXPECT_EQ(waited.Status(), AsyncOperationStatus::Failed);
    Catalogs::Release(waited);
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
}

TEST_F(CatalogTest, LocationsAreKnownAtOnceAndInitialisationCompletesLater) {
    EXPECT_TRUE(Catalogs::Exists("IdleClip"));
    EXPECT_TRUE(Catalogs::Exists(kIdleGuid));
    EXPECT_TRUE(Catalogs::Exists("Clips/Run")) << "a resource path locates its resource";
    EXPECT_FALSE(Catalogs::Exists("Nope"));
    EXPECT_FALSE(Catalogs::Exists("Escape"));
    const auto clips = Catalogs::LoadResourceLocations("clips");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].internalId, "Clips/Idle");
    EXPECT_EQ(clips[1].primaryKey, "RunClip");

    // Not ready, though the lookups above have already answered: finding a location does not
    // depend on the initialisation having completed.
    EXPECT_FALSE(Catalogs::IsReady());
    auto init = Catalogs::InitializeAsync();
    EXPECT_FALSE(init.IsDone());
    Frame();
    EXPECT_TRUE(Catalogs::IsReady());
    ASSERT_TRUE(init.Result());
    // The index has eight entries, less Escape. Broken counts, as its missing file shows when it
    // is loaded and not before.
    EXPECT_EQ(init.Result()->locations().size(), 7u);

    // Content added later is found after another initialisation.
    Write("Catalog/More.json",
          R"({ "entries": [ { "key": "Extra", "path": "Clips/Run", "type": "AnimationClip" } ] })");
    Catalogs::Release(init);
    // Reads the index documents again and so meets the new file beside Index.json. Extra leads to
    // the same path as RunClip: two keys may share one resource.
    Catalogs::InitializeAsync().WaitForCompletion();
    EXPECT_TRUE(Catalogs::Exists("Extra"));
}

TEST_F(CatalogTest, TypesComeFromTheIndexOrTheDocument) {
    // The index says AnimatorController and the load asks for its base type: a base of the asset's
    // type is accepted, while an unrelated one fails.
    auto controller = Catalogs::LoadAssetAsync<RuntimeAnimatorController>("Locomotion");
    auto settings = Catalogs::LoadAssetAsync<CatalogTestSettings>("Settings");
    auto untypedRun = Catalogs::LoadAssetAsync<Object>("RunClip");  // no type: told from the document
    auto byPath = Catalogs::LoadAssetAsync<AnimationClip>("Clips/Run");
    auto templateRoot = Catalogs::LoadAssetAsync<GameObject>("Crate");
    Frame();
    ASSERT_TRUE(controller.Result());
    EXPECT_EQ(controller.Result()->animationClips().at(0)->name(), "Idle");
    ASSERT_TRUE(settings.Result());
    EXPECT_EQ(settings.Result()->m_Count, 5);
    ASSERT_TRUE(dynamic_cast<AnimationClip*>(untypedRun.Result()));
    EXPECT_EQ(byPath.Result()->name(), "Run");
    ASSERT_TRUE(templateRoot.Result());
    EXPECT_EQ(templateRoot.Result()->name(), "Crate");
    EXPECT_FALSE(templateRoot.Result()->activeInHierarchy()) << "a template never wakes";
}

TEST_F(CatalogTest, InstantiatesTemplatesAndReleasesInstances) {
    GameObject* parent = GameObject::Create("Parent");
    auto handle = Catalogs::InstantiateAsync("Crate", parent->transform());
    EXPECT_FALSE(handle.IsDone());
    Frame();
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded);
    GameObject* crate = handle.Result();
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->name(), "Crate (Clone)");
    EXPECT_TRUE(crate->activeInHierarchy());
    EXPECT_EQ(crate->transform()->parent(), parent->transform());
    EXPECT_EQ(crate->transform()->childCount(), 1);
    EXPECT_EQ(Catalogs::LiveOperationCount(), 2) << "the instance and the template load";

    Ref<GameObject> instance(crate);
    // Takes the object, not the handle, yet the handle turns invalid at once. The object itself is
    // checked after a frame, and the template load is gone with it, taking the count from 2 to 0.
    EXPECT_TRUE(Catalogs::ReleaseInstance(crate));
    EXPECT_FALSE(handle.IsValid());
    Frame();
    EXPECT_FALSE(instance) << "released instances are destroyed";
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
    EXPECT_FALSE(Catalogs::ReleaseInstance(parent)) << "objects not made by the catalog are left alone";
    EXPECT_TRUE(IsAlive(parent));

    // A tracked instance destroyed by other means gives its operation back.
    auto second = Catalogs::InstantiateAsync("Crate");
    second.WaitForCompletion();
    ASSERT_TRUE(second.Result());
    Object::Destroy(second.Result());
    // Two frames pass before the check, so that the destruction can take effect and the catalog
    // can notice it.
    Frame();
    Frame();
    EXPECT_FALSE(second.IsValid());
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);

    // A parent destroyed before the copy is made fails the instantiation.
    GameObject* doomed = GameObject::Create("Doomed");
    ScopedLogCapture capture;
    auto orphan = Catalogs::InstantiateAsync("Crate", doomed->transform());
    // Destroyed at once, between the request and the frame that makes the copy, so the operation
    // finds its parent gone and fails instead of making an object without one.
    Object::DestroyImmediate(doomed);
    Frame();
    EXPECT_EQ(orphan.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(capture->Contains(LogType::Error, "parent given for an instance of 'Crate' was destroyed"));
    Catalogs::Release(orphan);
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
}

TEST_F(CatalogTest, GroupsCompleteWithTheirMembersAndReleaseThem) {
    auto idle = Catalogs::LoadAssetAsync<AnimationClip>("IdleClip");
    auto run = Catalogs::LoadAssetAsync<AnimationClip>("RunClip");
    auto group = Catalogs::CreateGroupOperation({idle, run});
    int calls = 0;
    group.Completed() += [&](GroupOperationHandle g) {
        ++calls;
        EXPECT_EQ(g.Result().size(), 2u);
    };
    EXPECT_FALSE(group.IsDone());
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(group.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_EQ(group.Result().size(), 2u);
    EXPECT_EQ(group.Result()[1].Task(), run.Task());

    // Over members that are all done: done at once.
    auto idleAgain = Catalogs::LoadAssetAsync<AnimationClip>("IdleClip");
    auto ready = Catalogs::CreateGroupOperation({idleAgain});
    EXPECT_TRUE(ready.IsDone());
    // Releasing a group releases one hold on each member. IdleClip had two, from idle and
    // idleAgain: this line takes it to 1, the next to 0 together with RunClip, and the members'
    // handles turn invalid without a Release of their own.
    Catalogs::Release(ready);
    Catalogs::Release(group);
    EXPECT_FALSE(idle.IsValid());
    EXPECT_FALSE(run.IsValid());
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);

    // One failure fails the group; the members can be released with it.
    ScopedLogCapture capture;
    auto good = Catalogs::LoadAssetAsync<AnimationClip>("IdleClip");
    auto bad = Catalogs::LoadAssetAsync<AnimationClip>("Nope");
    // With true the members are given up as soon as the group has completed: both are invalid
    // below before the group is released. The group keeps the failed member's message.
    auto failing = Catalogs::CreateGroupOperation({good, bad}, true);
    Frame();
    EXPECT_EQ(failing.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(failing.OperationException().find("no asset is known by the key 'Nope'"), std::string::npos);
    EXPECT_FALSE(good.IsValid());
    EXPECT_FALSE(bad.IsValid());
    Catalogs::Release(failing);
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
}

TEST_F(CatalogTest, WaitingCompletesAtOnceAndDelaysAreChosen) {
    auto handle = Catalogs::LoadAssetAsync<AnimationClip>("RunClip");
    int calls = 0;
    handle.Completed() += [&](AsyncOperationHandle<AnimationClip>) { ++calls; };
    // The plain pointer holds nothing; the clip lives through the operation, so it may be used up
    // to the Release below.
    AnimationClip* clip = handle.WaitForCompletion().get();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Run");
    EXPECT_EQ(calls, 1);
    Frame();
    EXPECT_EQ(calls, 1);
    Catalogs::Release(handle);

    Catalogs::SetCompletionDelayFrames(3);
    auto slow = Catalogs::LoadAssetAsync<AnimationClip>("IdleClip");
    Frame();
    Frame();
    EXPECT_FALSE(slow.IsDone());
    // Two of the three frames have passed, so progress lies strictly between 0 and 1; the third
    // frame completes the load.
    EXPECT_GT(slow.PercentComplete(), 0.0f);
    EXPECT_LT(slow.PercentComplete(), 1.0f);
    Frame();
    EXPECT_TRUE(slow.IsDone());

    // Released before it completed: it never completes.
    auto dropped = Catalogs::LoadAssetAsync<AnimationClip>("RunClip");
    bool completed = false;
    dropped.Completed() += [&](AsyncOperationHandle<AnimationClip>) { completed = true; };
    Catalogs::Release(dropped);
    // Four frames outlast the delay of three that is still set, so a completion that was merely
    // late would have shown. RunClip was released above, so this load could not finish at once
    // either.
    Frames(4);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(dropped.IsValid());
}

TEST_F(CatalogTest, InstantiatedTemplatesBringTheirAnimatorsAndSharedControllers) {
    auto first = Catalogs::InstantiateAsync("Actor");
    auto second = Catalogs::InstantiateAsync("Actor");
    Frame(0.25f);
    ASSERT_TRUE(first.Result());
    ASSERT_TRUE(second.Result());
    auto* a = first.Result()->GetComponent<Animator>();
    auto* b = second.Result()->GetComponent<Animator>();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->isInitialized());
    EXPECT_EQ(a->runtimeAnimatorController(), b->runtimeAnimatorController()) << "copies share the controller asset";
    EXPECT_EQ(a->runtimeAnimatorController()->resourcePath(), "Animators/Locomotion");
    EXPECT_FLOAT_EQ(a->speed(), 2.0f);
    Frame(0.25f);
    // The two-second Idle clip at speed 2 for 0.5 s (both frames: the copies
    // are made before the animators advance).
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Two frames of 0.25 s at speed 2 move the clip by 1 s; of its length of 2 s that is 0.5.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    Catalogs::Release(first);
    Catalogs::Release(second);
    Frame();
    EXPECT_EQ(Catalogs::LiveOperationCount(), 0);
}

// Index documents of the plain form stream by; any other is read as a
// document. Either way a later member of a name holds, a bad entry is logged
// and left out, and the locations are those the documents say.
TEST_F(CatalogTest, IndexDocumentsReadAsTheirDocumentsSayInPlainFormOrNot) {
    EngineTesting::TempDir folder;
    // The fixture's Write goes to its own folder, so this test needs one for the second root.
    // ASSERT_TRUE in a lambda needs it to return void.
    auto write = [&](const std::string& path, std::string_view text) {
        ASSERT_TRUE(FileUtil::WriteAllAtomic(folder.path() / path, text));
    };
    // Unknown members, nested ones too, are passed over. An entry with "pack" and "entries" is a
    // group: B takes pack and folder from it, its own "pack" and "folder" are ignored, and the
    // group's label "g" is not handed down. The last three entries are bad, and as counting starts
    // at 0 the log calls them 2, 3 and 4.
    write("Catalog/A.json", R"({ "comment": { "x": [1, { "y": 2 }] }, "entries": [
        { "key": "A", "path": "P/A", "labels": ["l1", "l2"], "extra": 3, "note": { "deep": [1] } },
        { "pack": "Packs/p.engine3d", "folder": "PersistentData", "labels": ["g"],
          "entries": [ { "key": "B", "path": "B", "pack": "elsewhere", "folder": "elsewhere" } ] },
        { "key": "NoPath" },
        { "key": "Out", "path": "../x" },
        { "pack": "../bad", "entries": [] } ] })");
    // The second "labels" replaces the first instead of adding to it, and the 7 in it is dropped
    // without an error. The bare 5 is logged as entry 1, and the entry after it still counts.
    write("Catalog/B.json", R"({ "entries": [
        { "key": "C", "path": "P/C", "labels": ["old"], "labels": ["new", 7] },
        5,
        { "key": "D", "key": "D2", "path": "P/D" } ] })");
    // The later "entries" is a number and holds over the list before it, so E is not located and
    // the document is logged as having no list.
    write("Catalog/C.json", R"({ "entries": [ { "key": "E", "path": "P/E" } ], "entries": 3 })");
    Resources::SetRoot(folder.path());
    ScopedLogCapture log;
    ResourceLocator locator;
    locator.Load();

    auto location = [](std::string key, std::string path, std::vector<std::string> labels, std::string index) {
        ResourceLocation l;
        l.primaryKey = std::move(key);
        l.internalId = std::move(path);
        l.labels = std::move(labels);
        l.indexPath = std::move(index);
        return l;
    };
    ResourceLocation packed = location("B", "B", {}, "Catalog/A");
    packed.pack = "Packs/p.engine3d";
    packed.packFolder = "PersistentData";
    // Order matters in this comparison: documents A then B, and within each the entries as
    // written, with B in the place of its group.
    const std::vector<ResourceLocation> expected = {location("A", "P/A", {"l1", "l2"}, "Catalog/A"), packed,
                                                    location("C", "P/C", {"new"}, "Catalog/B"),
                                                    location("D2", "P/D", {}, "Catalog/B")};
    EXPECT_EQ(locator.locations(), expected);
    EXPECT_TRUE(log->Contains(LogType::Error, "entry 2 of the index 'Catalog/A' needs a \"path\""));
    EXPECT_TRUE(log->Contains(LogType::Error, "entry 3 of the index 'Catalog/A' points outside"));
    EXPECT_TRUE(log->Contains(LogType::Error, "entry 4 of the index 'Catalog/A' needs a \"pack\""));
    EXPECT_TRUE(log->Contains(LogType::Error, "entry 1 of the index 'Catalog/B' needs a \"path\""));
    EXPECT_TRUE(log->Contains(LogType::Error, "the index 'Catalog/C' has no \"entries\" list"));
    // Three errors from A, one from B and one from C. The exact count shows that repeated names,
    // unknown members and the odd label are passed over silently.
    EXPECT_EQ(log->Count(LogType::Error), 5u);
}
