// Collections of handles: AllLoaded and AllUnloaded counted from the
// members' events, once each; members added, removed and cleared; the
// collection's bulk load, unload and disposal.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/content/assets/AssetHandleCollection.h"
#include "framework/content/assets/debug/DebugResources.h"
#include "framework/core/Exceptions.h"
#include "tests/framework/content/assets/AssetTestSupport.h"

namespace {

using Tamsel::Assets::AssetHandleCollection;
using Tamsel::Assets::AssetHandlePtr;
using Tamsel::Assets::Builtin::BuiltinResources;

// Drives a collection over real built-in handles and counts its AllLoaded and AllUnloaded events.
// The fixture subscribes both counters before any member is added, and the tests compare them with
// the IsLoaded() and IsUnloaded() queries, which can give a different answer from the events.
// Loads finish in later frames, so the tests run the frame loop until a count is reached; unloads
// are checked straight after the call.
constexpr const char* kCollectionTestLid = "Templates/Assets/CrateLid";

class AssetHandleCollectionTest : public AssetTesting::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        collection.AllLoaded += [this](AssetHandleCollection&) { ++allLoaded; };
        collection.AllUnloaded += [this](AssetHandleCollection&) { ++allUnloaded; };
    }

    AssetHandlePtr NewHandle(const char* key = kCollectionTestLid) {
        return resources->GetHandle<Engine::GameObject>(key);
    }

    // Member initializers run before SetUp(), so the source exists before the asset types are
    // registered. Handles are made only in the test bodies, after registration.
    std::shared_ptr<BuiltinResources> resources = std::make_shared<BuiltinResources>("");
    AssetHandleCollection collection;
    int allLoaded = 0;
    int allUnloaded = 0;
};

TEST_F(AssetHandleCollectionTest, ThreeMembersRaiseAllLoadedOnceAfterTheLastAndAllUnloadedOnceAfterTheLast) {
    std::vector<AssetHandlePtr> members = {NewHandle(), NewHandle(), NewHandle("Templates/Assets/LightCrate")};
    for (const auto& member : members) collection.Add(member);
    collection.Add(members[0]);
    EXPECT_EQ(collection.Count(), 3) << "no duplicates";
    int loaded = 0;
    collection.Loaded += [&loaded](Tamsel::Assets::IAssetHandle<>&) { ++loaded; };

    members[0]->Load();
    members[1]->Load();
    // Two frames give the load shared by the first two members time to finish, so a count of 0
    // means that the third is missing, not that nothing has happened yet.
    Frames(2);
    EXPECT_EQ(allLoaded, 0) << "one member is not loaded yet";
    members[2]->Load();
    ASSERT_TRUE(FramesUntil([&] { return allLoaded == 1; }));
    EXPECT_EQ(loaded, 3);
    EXPECT_TRUE(collection.IsLoaded());

    // A repeated Loaded of a member counts once.
    static_cast<Tamsel::Assets::IAssetHandle<>&>(*members[1]).Loaded.Invoke(*members[1]);
    // The member is already recorded as loaded, so its repeated event neither completes the set
    // again nor is passed on through the collection's own Loaded.
    EXPECT_EQ(allLoaded, 1);
    EXPECT_EQ(loaded, 3);

    members[0]->Unload();
    members[2]->Unload();
    EXPECT_EQ(allUnloaded, 0);
    // Only members[1] is still loaded here. The two unloads above leave the count at 0, and the
    // bulk call brings the third one and raises the event once.
    collection.Unload();
    EXPECT_EQ(allUnloaded, 1);
    EXPECT_TRUE(collection.IsUnloaded());
}

TEST_F(AssetHandleCollectionTest, AfterClearTheNewMembersAloneDecide) {
    auto old = NewHandle();
    collection.Add(old);
    collection.Clear();
    EXPECT_EQ(collection.Count(), 0);
    // Loading the old handle after the clear shows that its events no longer reach the collection;
    // the two frames leave time for a late one to appear.
    old->Load();
    Frames(2);
    EXPECT_EQ(allLoaded, 0) << "a cleared member is no longer heard";
    EXPECT_TRUE(old->IsLoaded()) << "clearing leaves the handles as they are";

    collection.Add(NewHandle());
    collection.Add(NewHandle());
    collection.Load();
    ASSERT_TRUE(FramesUntil([&] { return allLoaded == 1; }));
}

// IsLoaded() reflects the present state of the members, while AllLoaded depends on the Loaded
// events heard since they were added. The early handle therefore gives a true IsLoaded() with
// allLoaded at 0, its unload does not count either, and only the second load, heard by the
// collection, brings allLoaded to 1.
TEST_F(AssetHandleCollectionTest, AHandleLoadedBeforeItWasAddedCountsFromItsNextLoaded) {
    auto early = NewHandle();
    early->Load();
    ASSERT_TRUE(FramesUntil([&] { return early->IsLoaded(); }));
    collection.Add(early);
    EXPECT_TRUE(collection.IsLoaded());
    Frames(2);
    EXPECT_EQ(allLoaded, 0);
    early->Unload();
    EXPECT_EQ(allUnloaded, 0) << "it never counted as loaded";
    early->Load();
    EXPECT_TRUE(FramesUntil([&] { return allLoaded == 1; }));
}

// With no members both queries hold at once, but no event is raised. Code that polls IsLoaded()
// passes straight through an empty collection, while code that waits for AllLoaded hears nothing
// from it.
TEST_F(AssetHandleCollectionTest, AnEmptyCollectionIsBothLoadedAndUnloaded) {
    EXPECT_TRUE(collection.IsLoaded());
    EXPECT_TRUE(collection.IsUnloaded());
    EXPECT_EQ(allLoaded + allUnloaded, 0);
}

TEST_F(AssetHandleCollectionTest, MembersAreFoundRemovedCopiedAndDisposedTogether) {
    auto a = NewHandle();
    auto b = NewHandle("Templates/Assets/LightCrate");
    collection.Add(a);
    collection.Add(b);
    EXPECT_EQ(collection.GetHandle("Templates/Assets/LightCrate"), b);
    EXPECT_EQ(collection.GetHandle("Nope"), nullptr);
    // The vector has one slot and the copy starts at index 1, so CopyTo must grow it to 3. Slot 0
    // keeps its null and the members follow in the order they were added.
    std::vector<AssetHandlePtr> copy(1);
    collection.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<AssetHandlePtr>{nullptr, a, b}));

    a->Load();
    ASSERT_TRUE(FramesUntil([&] { return a->IsLoaded(); }));
    // The handle is removed while loaded, so its part in the tally must go with it; b's load then
    // completes a set of one.
    EXPECT_TRUE(collection.Remove(a));
    EXPECT_FALSE(collection.Remove(a));
    EXPECT_FALSE(collection.Contains(a));
    b->Load();
    ASSERT_TRUE(FramesUntil([&] { return allLoaded == 1; })) << "the removed member no longer counts";

    collection.Add(a);
    collection.Dispose();
    EXPECT_TRUE(a->IsDisposed() && b->IsDisposed());
    EXPECT_EQ(collection.Count(), 0);
}

TEST_F(AssetHandleCollectionTest, ASourceAndKeysMakeOneHandleForEachKeyThatIsNotEmpty) {
    AssetHandleCollection made(resources, {kCollectionTestLid, "", "Templates/Assets/LightCrate"});
    EXPECT_EQ(made.Count(), 2);
    // The source agrees with the collection: two handles were asked of it, under two different
    // keys.
    EXPECT_EQ(resources->KeyCount(), 2);
    EXPECT_THROW(AssetHandleCollection(nullptr, {kCollectionTestLid}), Tamsel::ArgumentNullException)
        << "thrown directly, whatever the policy";
    AssetHandleCollection fromHandles({nullptr, NewHandle()});
    EXPECT_EQ(fromHandles.Count(), 1);
    made.Dispose();
}

}  // namespace
