// The car of the day: the current reward loaded onto the podium's anchor
// (a monster truck smaller, lower and on a lowered platform), VehicleLoaded
// raised once it is placed, and raised as well when there is no reward or
// its visual fails to load, so the menu never waits for ever.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/assets/Catalogs.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/content/assets/AssetTypes.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/RewardProgressionData.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/menus/MainMenuCarOfDayManager.h"
#include "game/menus/MenusTypes.h"
#include "game/menus/PodiumController.h"
#include "game/rendering/AssetVisual.h"
#include "game/rendering/RenderingTypes.h"
#include "game/vehicles/VehicleTypes.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Vector3;

// Tests the manager that puts the current reward on the podium, using real reward data with the
// onboarding reported as finished. SetUp brings up the flow and the progression, then builds a
// manager with bare anchors and counts its VehicleLoaded events. A test chooses the reward, starts
// the load, steps frames until the event comes, and checks where the car stands. Reward order and
// lock state are changed in place on the progression's own data, so TearDown puts them back. The
// failure test builds its own resource folder, where one catalog entry is missing.
class CarOfDayOnboarding : public IFtuxProgress {
public:
    bool IsFtuxCompleted() const override { return true; }
    bool IsChallengeFTUXCompleted() const override { return true; }
    int CurrentFtuxStepNumber() const override { return 99990; }
};

/// A copy of the built-in resources at `at` (every file hard-linked, so
/// nothing is copied) whose catalog indexes are written afresh without the
/// entry `key`.
void ResourcesWithoutCatalogEntry(const std::filesystem::path& at, const std::string& key) {
    namespace fs = std::filesystem;
    const fs::path source = EngineTesting::ResourcesDir();
    fs::create_directories(at / "Catalog");
    // The catalog folder is left out of the linking because its files are rewritten below. Writing
    // through a hard link would change the source file too.
    for (const auto& entry : fs::directory_iterator(source))
        if (entry.path().filename() != "Catalog")
            fs::copy(entry.path(), at / entry.path().filename(),
                     fs::copy_options::recursive | fs::copy_options::create_hard_links);
    for (const auto& entry : fs::directory_iterator(source / "Catalog")) {
        std::ifstream in(entry.path());
        nlohmann::json index = nlohmann::json::parse(in);
        auto& entries = index["entries"];
        // An entry without a key reads as an empty string and stays, so for a real key just the
        // matching entries go.
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&key](const nlohmann::json& e) { return e.value("key", "") == key; }),
                      entries.end());
        // The temporary stream closes at the end of this statement, so each index is fully on disk
        // before anything reads it.
        std::ofstream(at / "Catalog" / entry.path().filename()) << index.dump(2);
    }
}

class CarOfDayTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterChallengeTypes();
        RegisterVehicleTypes();
        RegisterRenderingTypes();
        Tamsel::Assets::RegisterAssetTypes();
        RegisterMenusTypes();
        // The interface is named explicitly, so the service is registered under it and not under
        // the concrete class that make_shared returns.
        RacingServices::Set<IFtuxProgress>(std::make_shared<CarOfDayOnboarding>());
        // The reward visuals wait under the flow manager's object between screens.
        Tamsel::Flow::FlowManager& flow = *Tamsel::Flow::FlowManager::Instance();
        flow.Initialize("XML/Flow", "", "RX_MAIN_MENU");
        flow.Launch();
        // A few frames let the launched flow run before the rewards are set up.
        Frames(3);
        rewards = std::make_shared<VehicleProgressionManager>();
        rewards->Initialize();
        RacingServices::Set(rewards);
        Engine::GameObject* root = Engine::GameObject::Create("CarOfDay");
        manager = root->AddComponent<MainMenuCarOfDayManager>();
        auto child = [root](const char* name) {
            return Engine::GameObject::Create(name, root->transform())->transform();
        };
        manager->m_VehicleAnchor = child("VehicleAnchor");
        // A distinctive layer, so the test can see that the visual took it from its anchor.
        manager->m_VehicleAnchor->gameObject()->setLayer(9);
        manager->m_TrackAnchor = child("TrackAnchor");
        manager->m_PodiumPlatform = child("Platform");
        manager->VehicleLoaded().Add({this, &CarOfDayTest::OnLoaded});
    }
    void TearDown() override {
        // An empty saved order means the test never changed it, so there is nothing to restore.
        // The restoring comes before the base tear-down.
        if (!savedOrder.empty()) rewards->RewardData()->m_OrderedRewardsProgression = savedOrder;
        if (madeCurrent != nullptr) madeCurrent->SetUnlocked(wasUnlocked);
        StatusTest::TearDown();
    }
    void OnLoaded() { ++loaded; }
    /// Puts the car first in the rewards' order (put back at the tear-down).
    void MakeCurrentReward(const char* carId) {
        auto car = rewards->GetVehicleDefinition(std::string_view(carId));
        ASSERT_NE(car, nullptr) << carId;
        auto& order = rewards->RewardData()->m_OrderedRewardsProgression;
        // Saved before the insert, so the tear-down gets the order without the added entry. The
        // car may then be listed twice during the test.
        savedOrder = order;
        order.insert(order.begin(), car);
        madeCurrent = car;
        wasUnlocked = car->Unlocked();
        // The car is locked as well as placed first, and the assertion below confirms that the
        // progression now picks it. The old lock state was kept just above.
        car->SetUnlocked(false);
        ASSERT_EQ(rewards->GetCurrentDayReward(), car);
    }
    void RunFrames() {
        // Stops at the first event. If none comes in 30 frames it just returns, and the caller's
        // check on the count reports the failure.
        for (int frame = 0; frame < 30 && loaded == 0; ++frame) Frame();
    }

    std::shared_ptr<VehicleProgressionManager> rewards;
    std::vector<std::shared_ptr<RewardDefinition>> savedOrder;
    std::shared_ptr<RewardDefinition> madeCurrent;
    bool wasUnlocked = false;
    MainMenuCarOfDayManager* manager = nullptr;
    int loaded = 0;
};

TEST_F(CarOfDayTest, TheCarOfTheDayStandsOnItsAnchorAndThePodiumWaitsForItsPresentation) {
    Engine::GameObject* podiumNode = Engine::GameObject::Create("Podium");
    auto* podium = podiumNode->AddComponent<PodiumController>();
    podium->m_VehiclePlatformTransform = Engine::GameObject::Create("Platform", podiumNode->transform())->transform();
    // A precondition: the platform is expected in its hidden position because this reward has not
    // been presented yet.
    ASSERT_FALSE(rewards->RewardPresented());
    manager->Initialize(podium);
    EXPECT_EQ(podium->VehiclePlatformTransform()->localPosition(),
              PodiumController::VEHICLE_PLATFORM_HIDE_LOCAL_POSITION);
    RunFrames();
    // Exactly one event, so a second one raised for the same car would fail here.
    ASSERT_EQ(loaded, 1);
    AssetVisual* visual = manager->RewardVisual();
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->transform()->parent(), manager->m_VehicleAnchor.get());
    EXPECT_TRUE(visual->gameObject()->activeSelf());
    EXPECT_EQ(visual->gameObject()->layer(), 9) << "the anchor's layer";
    // The reward that is current by default must be an ordinary car for this scale to hold; the
    // truck has its own test.
    EXPECT_EQ(manager->m_VehicleAnchor->localScale(), MainMenuCarOfDayManager::NORMAL_CAR_VEHICLE_ANCHOR_SCALE);
    EXPECT_EQ(visual->transform()->localPosition(), Vector3::zero);
    manager->CleanUp();
    EXPECT_EQ(manager->RewardVisual(), nullptr) << "handed back to the progression";
}

TEST_F(CarOfDayTest, AMonsterTruckStandsSmallerLowerAndOnALoweredPlatform) {
    // A monster truck is never locked: it is the car of the day as the re-won car once every reward is won.
    auto truck = rewards->GetVehicleDefinition(std::string_view("QuintrelMonsterTruck"));
    ASSERT_NE(truck, nullptr);
    auto& order = rewards->RewardData()->m_OrderedRewardsProgression;
    savedOrder = order;
    // The whole order is replaced, with the truck as its sole content, so no locked reward can
    // come before it. The truck's lock state is not touched, so madeCurrent stays null.
    order = {truck, truck};
    ASSERT_EQ(rewards->GetCurrentDayReward(), truck);
    manager->LoadNextVehicle(false);
    // Checked before any frame runs: the anchor's scale and the lowered platform are set at once,
    // while the visual's own offset can be checked only after the load.
    EXPECT_EQ(manager->m_VehicleAnchor->localScale(), MainMenuCarOfDayManager::MONSTER_TRUCK_VEHICLE_ANCHOR_SCALE);
    EXPECT_EQ(manager->m_PodiumPlatform->localPosition(), MainMenuCarOfDayManager::MONSTER_TRUCK_PODIUM_POSITION);
    RunFrames();
    ASSERT_EQ(loaded, 1);
    ASSERT_NE(manager->RewardVisual(), nullptr);
    EXPECT_EQ(manager->RewardVisual()->transform()->localPosition(),
              MainMenuCarOfDayManager::MONSTER_TRUCK_VEHICLE_ANCHOR_LOCAL_POSITION);
    manager->RaisePodium();
    // The platform rises over time; 40 frames are enough for it to reach its normal place at zero.
    Frames(40);
    EXPECT_EQ(manager->m_PodiumPlatform->localPosition(), Vector3::zero);
}

TEST_F(CarOfDayTest, AFailedLoadOrNoRewardStillEndsTheMenusWait) {
    MakeCurrentReward("Lumbrix");
    // This test's own catalog lacks the car's reward visual, so its load fails.
    ResourcesWithoutCatalogEntry(dataDir() / "resources", "LumbrixVisual");
    // The root is switched only now, after SetUp has used the full resources and the reward has
    // been chosen.
    Engine::Resources::SetRoot(dataDir() / "resources");
    // Confirms that the entry is really gone. Without this, a load that succeeded would look like
    // a fault in the manager.
    ASSERT_FALSE(Engine::AssetCatalog::Catalogs::Exists("LumbrixVisual"));
    manager->LoadNextVehicle(false);
    RunFrames();
    EXPECT_EQ(loaded, 1) << "raised with no car";
    EXPECT_EQ(manager->RewardVisual(), nullptr);

    // Reset so that the second half counts its own event.
    loaded = 0;
    RacingServices::Remove<VehicleProgressionManager>();
    manager->LoadNextVehicle(false);
    // No frame runs in between, so the event has to be raised inside LoadNextVehicle itself.
    EXPECT_EQ(loaded, 1) << "no reward at all: raised at once";
    // Puts the service back as SetUp left it before the tear-down runs.
    RacingServices::Set(rewards);
}

}  // namespace
