// The endless pickups: the rise and hover, the magnet's 5-unit reach and its
// catch, the effect durations from the run's configuration, collection and
// reuse of the shipped coin and shield through a pool, and the shipped
// pickups met by a car's collision sweep.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/content/assets/AssetTypes.h"
#include "game/audio/GameAudioEvents.h"
#include "game/driving/VehicleRoad.h"
#include "game/endless/EndlessPickupCollider.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessTypes.h"
#include "game/endless/InteractableObjectData.h"
#include "game/endless/ObjectPoolLoader.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/PowerUpEvents.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/rendering/RenderingTypes.h"
#include "game/tracks/collision/CollisionCaster.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/vehicles/VehicleMagnetController.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"

namespace {

using namespace VehicleTesting;
using Engine::Vector3;
using Sound = Audio::RacingAudioEvents::eEventType;
using Kind = eVehiclePowerupPickupType;

// Takes pickups from creation to collection with a registered player car standing at the origin.
// Pickup builds a bare one of a given kind, while FromPool fetches a shipped one through the
// object pool; both initialise it. Tests then step UpdateCollisionCastReceiver for hover and
// magnet, or send a hit, directly or through the car's own sweep. Results are read from the
// pickup, from the run's context and from the sounds gathered by an event handler. The context
// must sit in its wrapper service before pickups are used, and SetUp sees to that.
class EndlessPickupTest : public VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        RegisterRenderingTypes();
        Tamsel::Assets::RegisterAssetTypes();
        RegisterEndlessTypes();
        wrapper = std::make_shared<GameSceneContextWrapperService>();
        RacingServices::Set<GameSceneContextWrapperService>(wrapper);
        context = Engine::GameObject::Create("Endless")->AddComponent<EndlessRunnerContext>();
        wrapper->SetGameSceneContext(context);
        runner = Register("Runner", true);
        runner.car->SetPlayer(GameEnums::ePlayerID::PLAYER_ONE, true);
        // Collects the type of each racing sound, so tests can count the collecting sound.
        Utilities::GameEventDispatcher::AddEventHandler<Audio::RacingAudioEvents>(
            {this, [this](Audio::RacingAudioEvents& e) { sounds.push_back(e.EventType()); }});
    }
    void TearDown() override {
        // The lambda here is not the one that was added, so the removal goes by the owner pointer.
        Utilities::GameEventDispatcher::RemoveEventHandler<Audio::RacingAudioEvents>(
            {this, [](Audio::RacingAudioEvents&) {}});
        // The pools are emptied while the services and the scene are still there.
        pools.CleanUp();
        RacingServices::Remove<GameSceneContextWrapperService>();
        VehicleSceneTest::TearDown();
    }
    /// A pickup of the kind at the position, with a visual container, initialised.
    EndlessPickupCollider* Pickup(Kind kind, Vector3 position) {
        auto* root = Engine::GameObject::Create("Pickup");
        root->transform()->setPosition(position);
        auto* pickup = root->AddComponent<EndlessPickupCollider>();
        pickup->m_PickupType = kind;
        // The rise, hover and spin are read from this child, while the magnet moves the pickup's
        // root.
        pickup->m_VisualContainer = Engine::GameObject::Create("Visual", root->transform())->transform();
        pickup->Initialize();
        return pickup;
    }
    /// A shipped pickup from a pool, initialised.
    InteractableObjectData* FromPool(const char* key) {
        InteractableObjectData* data = pools.GetAssetFromPool(key);
        // A missing asset or record is passed back as it is, so that the test's own ASSERT can
        // report it.
        if (data != nullptr && data->Pickup() != nullptr) data->Pickup()->Initialize();
        return data;
    }

    std::shared_ptr<GameSceneContextWrapperService> wrapper;
    EndlessRunnerContext* context = nullptr;
    MadeCar runner;
    ObjectPoolLoader<InteractableObjectData> pools;
    std::vector<Sound> sounds;
};

TEST_F(EndlessPickupTest, APickupRisesTurningOnceThenHoversAndSpins) {
    EndlessPickupCollider* coin = Pickup(Kind::COIN, {0, 0, 10});
    Engine::Transform* container = coin->m_VisualContainer.get();
    // Thirty frames are about half of the rise; with the next 32 the total is just over a second
    // at 60 frames a second.
    Frames(30);
    EXPECT_FALSE(coin->IsFloating());
    Frames(32);
    ASSERT_TRUE(coin->IsFloating()) << "the rise takes 1 s";
    EXPECT_NEAR(container->position().y, 1.0f, 0.02f);
    float highest = 0.0f;
    // 130 frames are a little over two seconds, long enough to see the top of the hover.
    for (int frame = 0; frame < 130; ++frame) {
        Frame();
        coin->UpdateCollisionCastReceiver(1.0f / 60.0f);
        highest = std::max(highest, container->position().y);
    }
    EXPECT_NEAR(highest, 1.25f, 0.02f) << "a hover of 0.25 up and back";
    EXPECT_GT(container->position().y, 0.99f);
    const float yaw = container->eulerAngles().y;
    coin->UpdateCollisionCastReceiver(0.5f);
    // Adding 360 before the remainder keeps the difference positive when the yaw wraps: from 350
    // to 30 gives 30 - 350 + 360 = 40. Half a second at 80 degrees a second is 40.
    EXPECT_NEAR(std::fmod(container->eulerAngles().y - yaw + 360.0f, 360.0f), 40.0f, 0.1f) << "80 degrees a second";
    coin->CleanUp();
}

TEST_F(EndlessPickupTest, TheMagnetPullsACoinFromUnderFiveUnitsAndKeepsAFlyingCoinComing) {
    auto* magnet = runner.car->gameObject()->AddComponent<VehicleMagnetController>();
    magnet->Initialize(runner.car);
    runner.car->SetPowerUpControllers(nullptr, nullptr, nullptr, magnet);
    EndlessPickupCollider* near = Pickup(Kind::COIN, {0, 0, 4.9f});
    // Exactly five units away is already out of reach, so the limit itself does not count.
    EndlessPickupCollider* far = Pickup(Kind::COIN, {0, 0, 5.0f});
    // Well inside the reach, so only its kind can keep the shield where it is.
    EndlessPickupCollider* shield = Pickup(Kind::SHIELD, {0, 0, 2.0f});
    near->UpdateCollisionCastReceiver(0.1f);
    EXPECT_FALSE(near->IsBeingCollected()) << "no magnet yet";
    magnet->StartEffect(10.0f);
    for (EndlessPickupCollider* pickup : {near, far, shield}) pickup->UpdateCollisionCastReceiver(0.1f);
    EXPECT_TRUE(near->IsBeingCollected());
    // One step of 0.1 s at 7.5 units a second is 0.75.
    EXPECT_NEAR(near->transform()->position().z, 4.9f - 0.75f, 1e-4f) << "7.5 units a second toward the car";
    EXPECT_FALSE(far->IsBeingCollected());
    EXPECT_FLOAT_EQ(far->transform()->position().z, 5.0f);
    EXPECT_FALSE(shield->IsBeingCollected()) << "the magnet pulls only coins";

    // With the magnet off, the second step can only come from the coin having been caught before;
    // the two steps together make 1.5.
    magnet->StopEffect();
    near->UpdateCollisionCastReceiver(0.1f);
    EXPECT_NEAR(near->transform()->position().z, 4.9f - 1.5f, 1e-4f) << "a caught coin keeps coming";
}

TEST_F(EndlessPickupTest, EffectsLastTheConfiguredShieldAndMagnetTimesAndSevenSecondsOtherwise) {
    // The two configured times differ from each other and from 7, so neither a swap nor the
    // fallback could pass for them.
    context->ConfigHelper().ShieldDuration = 12.0f;
    context->ConfigHelper().MagnetDuration = 8.0f;
    const std::pair<Kind, float> cases[] = {
        {Kind::SHIELD, 12.0f}, {Kind::MAGNET, 8.0f}, {Kind::NITRO, 7.0f}, {Kind::COIN, 7.0f}, {Kind::OIL, 7.0f}};
    for (const auto& [kind, seconds] : cases) {
        SCOPED_TRACE(Engine::EnumToString(kind));
        EXPECT_FLOAT_EQ(Pickup(kind, {})->EffectDuration(), seconds);
    }
}

TEST_F(EndlessPickupTest, TheShippedCoinAndShieldAreCollectedOnceAndComeBackFromThePool) {
    pools.Initialize(
        Engine::GameObject::Create("Pools")->transform(), [] {}, true);
    pools.TryLoadAsset("EndlessCoin", 1);
    pools.TryLoadAsset("EndlessShield", 1);
    // The pools load over several frames, so a pickup can be fetched only after these.
    Frames(3);
    InteractableObjectData* coin = FromPool("EndlessCoin");
    InteractableObjectData* shield = FromPool("EndlessShield");
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->Pickup(), nullptr) << "the pool's record knows the collider";
    ASSERT_NE(shield->Pickup(), nullptr);

    // The hit carries the runner's grid object, which is how the pickup knows who collected it.
    CollisionCasterData hit(runner.gridObject);
    for (InteractableObjectData* data : {coin, shield}) data->Pickup()->ProcessCollsionCastReceived(&hit);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::COLLECT_PICK_UP), 2);
    EXPECT_EQ(context->TotalPowerUps, 1) << "the shield counts, the coin does not";
    EndlessPickupCollider* collected = coin->Pickup();
    EXPECT_FALSE(collected->m_VisualContainer->gameObject()->activeSelf());
    EXPECT_FALSE(collected->AssociatedCollider()->enabled());
    // Checked first because front() on an empty vector is undefined.
    ASSERT_FALSE(collected->m_EnableOnPickup.empty());
    EXPECT_TRUE(collected->m_EnableOnPickup.front()->activeSelf());

    // The pool keeps the record, so the pointer can still be used after the return. Reset then
    // undoes the collection: the visual and the collider come back on.
    pools.ReturnAssetToPool(coin);
    coin->Reset();
    EXPECT_TRUE(collected->m_VisualContainer->gameObject()->activeSelf());
    EXPECT_TRUE(collected->AssociatedCollider()->enabled());
    EXPECT_FALSE(collected->IsBeingCollected());
    // The pool was loaded with a single coin, so the record that was returned is the one to
    // expect.
    EXPECT_EQ(pools.GetAssetFromPool("EndlessCoin"), coin) << "the same coin again";
}

// The shipped car meets the shipped pickups as in a run: its sweep casts
// against the collision layer only, so a pickup on another layer is driven
// through; and the car holds what it collects with its pickup handler, without
// which no coin reaches the run.
TEST_F(EndlessPickupTest, TheShippedCarSweepingThroughEachShippedPickupCollectsItAndCountsTheCoin) {
    // The sweep depends on the project's layers, so the shipped physics settings are loaded before
    // the car and the pickups are made.
    ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
    auto collisions = std::make_shared<CollisionManager>();
    RacingServices::Set<CollisionManager>(collisions);
    RacingServices::Set<IVehicleRoad>(std::make_shared<VehicleRoad>());
    int coins = 0;
    Utilities::GameEventDispatcher::AddEventHandler<PowerUpCoinEvent>(
        {this, [&coins](PowerUpCoinEvent& coin) { coins += coin.m_Value; }});
    Engine::GameObject* copy =
        Engine::Instantiate(Engine::Content::LoadTemplate("GameScene/Prefabs/Vehicles/Quintrel"));
    auto* car = copy->GetComponent<VehicleComponent>();
    manager->RegisterVehicle(copy->GetComponent<GridObject>(), car, true);
    // The fixture's runner is already player one, so this car takes the second seat.
    car->SetPlayer(GameEnums::ePlayerID::PLAYER_TWO, true);
    CollisionCapsuleCaster* caster = car->GetCollisionCapsuleCaster();
    ASSERT_NE(caster, nullptr);

    pools.Initialize(
        Engine::GameObject::Create("Pools")->transform(), [] {}, true);
    const char* keys[] = {"EndlessCoin", "EndlessShield", "EndlessMagnet", "EndlessNitro"};
    for (const char* key : keys) pools.TryLoadAsset(key, 1);
    Frames(3);
    const Vector3 ahead = copy->transform()->forward();
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        InteractableObjectData* data = FromPool(key);
        ASSERT_TRUE(data != nullptr && data->Pickup() != nullptr);
        EndlessPickupCollider* pickup = data->Pickup();
        pickup->transform()->setPosition(ahead * 2.0f);
        // Cleared for each key, so that the count of one below belongs to this pickup alone.
        sounds.clear();
        // The car is put at the end of its step before the cast, which then covers the movement
        // just made. The pickup at 2 lies halfway between 0 and 4.
        copy->transform()->setPosition(ahead * 4.0f);  // a step of 4 units through it
        caster->CastPostMovement(ahead * 4.0f, collisions.get());
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Sound::COLLECT_PICK_UP), 1);
        EXPECT_FALSE(pickup->m_VisualContainer->gameObject()->activeSelf()) << "collected";
        copy->transform()->setPosition({});
        // Cleaned up before the next key is placed at the same spot.
        pickup->CleanUp();
    }
    // Four pickups were collected, but only the coin sends this event, with a value of 1.
    EXPECT_EQ(coins, 1) << "the coin reaches the run";
    // The handler added above refers to the local counter, so it must be gone before the test
    // returns or a later coin would write to a dead variable.
    Utilities::GameEventDispatcher::RemoveEventHandler<PowerUpCoinEvent>({this, [](PowerUpCoinEvent&) {}});
    RacingServices::Remove<IVehicleRoad>();
    RacingServices::Remove<CollisionManager>();
}

}  // namespace
