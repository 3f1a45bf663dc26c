// The endless runner's pools: prewarming, random hand-outs and growth, pools
// per request with hand-outs from a key's first pool, the one-shot loaded
// callback, templates already loaded, restarts that keep the templates but
// destroy the old instances and release the handles they drop, and a key
// that fails to load.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "framework/content/assets/AssetExceptions.h"
#include "framework/content/assets/AssetTypes.h"
#include "game/endless/EndlessTypes.h"
#include "game/endless/ObjectData.h"
#include "game/endless/ObjectPoolLoader.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/RenderingTypes.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing;

constexpr const char* kBuilding = "EndlessCityBuilding1x1";
constexpr const char* kRock = "EndlessJungleRock";

// The loader, the parent its instances hang under and the counter of loaded reports are shared by
// the tests below. SetUp registers the types first, so that they are known by the time a test asks
// for a template.
class ObjectPoolTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterRenderingTypes();
        Tamsel::Assets::RegisterAssetTypes();
        RegisterEndlessTypes();
        parent = Engine::GameObject::Create("Pools")->transform();
    }
    void TearDown() override {
        // The loader lets go of its pools and handles before the base fixture takes the engine
        // down, while the objects they refer to still exist.
        loader.CleanUp();
        EngineTest::TearDown();
    }
    /// Handles the loader's pools hold in the asset loader, whoever files them.
    static std::size_t HandlesHeld() {
        std::size_t count = 0;
        // Sums over every caller's collection, so a handle filed under an unexpected caller still
        // shows up in the count.
        for (const auto& collection : AssetLoader::Instance().CallerHandles()) count += collection.Count();
        return count;
    }

    ObjectPoolLoader<ObjectData> loader;
    Engine::Transform* parent = nullptr;
    // Each callback given to Initialize adds to this one counter, so a test that initializes again
    // counts the reports of all its rounds together.
    int loaded = 0;
};

TEST_F(ObjectPoolTest, APoolPrewarmsItsBaseAmountGrowsOnDemandAndTakesEverythingBack) {
    loader.Initialize(
        parent, [this] { ++loaded; }, false);
    loader.TryLoadAsset(kBuilding, 3);
    // Requests for a template not yet loaded finish over later frames, so nothing about the pools'
    // contents is checked before these have run.
    Frames(3);
    ASSERT_EQ(loaded, 1);
    // A reference to the live pool, not a copy: the later checks on its two lists see each
    // hand-out and return made through the loader.
    const auto& pool = *loader.Pools().front();
    EXPECT_EQ(pool.AvailableObjects().size(), 3u);
    for (const auto& data : pool.AvailableObjects()) {
        EXPECT_FALSE(data->Object()->activeSelf()) << "made inactive, as asked";
        EXPECT_EQ(data->Object()->transform()->parent(), parent);
        EXPECT_EQ(data->Key(), kBuilding);
    }

    // A set drops duplicates, so a size of 3 after three requests means that no instance was
    // handed out twice.
    std::set<ObjectData*> handedOut;
    for (int i = 0; i < 3; ++i) handedOut.insert(loader.GetAssetFromPool(kBuilding));
    EXPECT_EQ(handedOut.size(), 3u) << "three distinct instances";
    ObjectData* fourth = loader.GetAssetFromPool(kBuilding);
    ASSERT_NE(fourth, nullptr);
    EXPECT_FALSE(handedOut.contains(fourth)) << "the fourth is made on demand";
    handedOut.insert(fourth);
    // The three prewarmed instances and the one made on demand: all four are out, so all four must
    // come back below.
    EXPECT_EQ(pool.UnavailableObjects().size(), 4u);

    for (ObjectData* data : handedOut) loader.ReturnAssetToPool(data);
    EXPECT_EQ(pool.AvailableObjects().size(), 4u);
    EXPECT_TRUE(pool.UnavailableObjects().empty());
    EXPECT_EQ(loader.GetAssetFromPool(""), nullptr);
    EXPECT_EQ(loader.GetAssetFromPool("NoSuchPool"), nullptr);
}

TEST_F(ObjectPoolTest, TheSameKeyTwiceMakesTwoPoolsAndTheFirstServes) {
    loader.Initialize(
        parent, [this] { ++loaded; }, true);
    loader.TryLoadAsset(kBuilding, 2);
    loader.TryLoadAsset(kBuilding, 2);
    Frames(3);
    ASSERT_EQ(loader.Pools().size(), 2u);
    const auto& first = *loader.Pools()[0];
    const auto& second = *loader.Pools()[1];
    // Three requests against a base amount of 2: the first pool grows to 3 rather than pass the
    // third request on, though the second pool has two instances waiting.
    for (int i = 0; i < 3; ++i) loader.GetAssetFromPool(kBuilding);
    EXPECT_EQ(first.UnavailableObjects().size(), 3u);
    EXPECT_EQ(second.AvailableObjects().size(), 2u) << "the second pool is never asked";
    EXPECT_TRUE(first.UnavailableObjects().front()->Object()->activeSelf());
}

TEST_F(ObjectPoolTest, TheLoadedCallbackFiresOnceAfterTheLastLoadAndALoadedTemplateFillsAtOnce) {
    loader.Initialize(
        parent, [this] { ++loaded; }, false);
    loader.TryLoadAsset(kBuilding, 1);
    loader.TryLoadAsset(kRock, 1);
    // Two requests, no frame run yet: both count as pending, and the callback waits for the count
    // to reach 0 rather than for the first load.
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(loader.PendingLoads(), 2);
    Frames(3);
    EXPECT_EQ(loaded, 1);
    for (const auto& pool : loader.Pools())
        EXPECT_EQ(pool->AvailableObjects().size(), 1u) << "filled before the report";

    loader.TryLoadAsset(kBuilding, 2);  // the template is loaded: its pool fills at once
    EXPECT_EQ(loader.Pools().back()->AvailableObjects().size(), 2u);
    Frames(3);
    EXPECT_EQ(loaded, 1) << "a one-shot callback";
}

TEST_F(ObjectPoolTest, ARestartDestroysTheOldInstancesKeepsTheTemplatesAndHoldsNoExtraHandles) {
    loader.Initialize(
        parent, [this] { ++loaded; }, false);
    loader.TryLoadAsset(kBuilding, 2);
    loader.TryLoadAsset(kRock, 1);
    Frames(3);
    // The level after a first, ordinary load: one handle for each of the two keys. No restart
    // below may go above it.
    const std::size_t handles = HandlesHeld();
    ASSERT_EQ(handles, 2u);
    for (int restart = 0; restart < 3; ++restart) {
        SCOPED_TRACE(restart);
        // Engine references read as null once their object is destroyed, which a raw pointer could
        // not tell. In the first round the rock is listed twice, once while it waits and again
        // when handed out, so both kinds of hold on an instance are covered.
        std::vector<Engine::Ref<Engine::GameObject>> old;
        for (const auto& pool : loader.Pools())
            for (const auto& data : pool->AvailableObjects()) old.emplace_back(data->Object());
        ObjectData* handedOut = loader.GetAssetFromPool(kRock);
        old.emplace_back(handedOut->Object());
        loader.PrepareRestart();
        EXPECT_TRUE(loader.Pools().empty());
        // A frame passes before the references are read, so that a destruction put off to the end
        // of the frame counts too.
        Frame();
        for (const auto& object : old) EXPECT_EQ(object.get(), nullptr) << "old instances are destroyed";

        // The restart is followed by a new Initialize, which hands over a fresh callback; the
        // earlier one was used up by its own load.
        loader.Initialize(
            parent, [this] { ++loaded; }, false);
        loader.TryLoadAsset(kBuilding, 2);
        ASSERT_EQ(loader.Pools().size(), 1u) << "only the pools requested since";
        EXPECT_EQ(loader.Pools().front()->AvailableObjects().size(), 2u) << "the kept template fills the pool at once";
        loader.TryLoadAsset(kRock, 1);
        EXPECT_LE(HandlesHeld(), handles) << "no load piles up";
    }
    // One report from the first load and one from each of three restarts. No frame runs after the
    // last round's requests, so that report has to come from within the calls themselves.
    EXPECT_EQ(loaded, 4) << "each reload reports to the callback given with it";
    loader.CleanUp();
    EXPECT_EQ(HandlesHeld(), 0u);
}

TEST_F(ObjectPoolTest, AKeyThatFailsToLoadIsReportedOnceAndTheLoadedCallbackNeverFires) {
    Engine::ScopedLogCapture log;
    // With throwing off, a failed load reaches the log and the failure handler instead of ending
    // the test. The setting is static, so the last line turns it on again for the tests that
    // follow.
    Tamsel::Assets::AssetExceptions::SetIsThrowEnabled(false);
    std::vector<std::string> failed;
    loader.Initialize(
        parent, [this] { ++loaded; }, false);
    loader.SetOnLoadFailed([&failed](const std::string& key) { failed.push_back(key); });
    loader.TryLoadAsset("EndlessNoSuchTemplate", 2);
    loader.TryLoadAsset("EndlessNoOtherTemplate", 2);
    loader.TryLoadAsset(kBuilding, 1);
    Frames(4);
    // Two keys fail but only the first is passed to the handler. The building's good load does not
    // bring the loaded callback back, and the failed requests still leave the pending count at 0.
    EXPECT_EQ(failed, std::vector<std::string>{"EndlessNoSuchTemplate"});
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(loader.PendingLoads(), 0);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "EndlessNoSuchTemplate"));
    EXPECT_EQ(loader.GetAssetFromPool("EndlessNoSuchTemplate"), nullptr) << "an empty pool gives none";
    Tamsel::Assets::AssetExceptions::SetIsThrowEnabled(true);
}

}  // namespace
