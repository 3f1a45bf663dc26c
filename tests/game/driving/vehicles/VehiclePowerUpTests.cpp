// The power-ups and obstacles acting on cars: the oil slick's chain of
// puddles and who it catches, the shield and the time it outlasts its end,
// the quake's guards, and the endless runner's boost pads, static
// obstacles and ramps.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "game/audio/GameAudioEvents.h"
#include "game/driving/RampObstacleTrigger.h"
#include "game/driving/VehicleQuakeController.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/ObstacleCollidedGameEvent.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/vehicles/IEndlessRunner3LaneController.h"
#include "game/vehicles/BaseObstacleTrigger.h"
#include "game/vehicles/OilSlickTrigger.h"
#include "game/vehicles/PickupProperties.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleOilSlickController.h"
#include "game/vehicles/VehiclePickupHandler.h"
#include "game/vehicles/VehicleShieldController.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"
#include "tests/support/CarEffects.h"

namespace {

using namespace VehicleTesting;
using Engine::Vector3;
using Sound = Audio::RacingAudioEvents::eEventType;
using Side = GameEnums::eObstacleCollisionDirection;

// The fixture supplies registered racing cars and notes the type of every racing sound, whichever
// car made it. Time passes only when a test steps a controller or a puddle, so durations are
// checked by adding up the steps.
class PowerUpTest : public VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        Utilities::GameEventDispatcher::AddEventHandler<Audio::RacingAudioEvents>(
            {this, [this](Audio::RacingAudioEvents& e) { sounds.push_back(e.EventType()); }});
    }
    void TearDown() override {
        // The handler given here is an empty one with the same owner, so the owner is what
        // identifies the entry to remove. The recording handler captures the fixture and must not
        // outlive it.
        Utilities::GameEventDispatcher::RemoveEventHandler<Audio::RacingAudioEvents>(
            {this, [](Audio::RacingAudioEvents&) {}});
        VehicleSceneTest::TearDown();
    }
    /// A registered car racing at that position, with a shield.
    MadeCar Racer(const std::string& item, Vector3 position) {
        MadeCar made = MakeCar(item, GameEnums::eVehicleID::NONE, position);
        auto* shield = made.car->gameObject()->AddComponent<VehicleShieldController>();
        // The shield protects only through this modifier. Without it a started shield would leave
        // the car open to spin-outs and crashes.
        auto invulnerable = std::make_shared<StatsModifiers>();
        invulnerable->m_Invulnerable = true;
        shield->SetShieldStatsModifier(invulnerable);
        made.car->SetPowerUpControllers(nullptr, nullptr, shield, nullptr);
        // Puddles and obstacles are stepped without being told about any car, so a car has to be
        // registered with the manager for them to find it.
        manager->RegisterVehicle(made.gridObject, made.car, false);
        made.car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
        return made;
    }
    /// The owner of an oil slick, with its puddle template and pool anchor.
    VehicleOilSlickController* OilCar(MadeCar& made) {
        auto* oil = made.car->gameObject()->AddComponent<VehicleOilSlickController>();
        auto* puddle = Engine::GameObject::Create("OilPuddle");
        puddle->AddComponent<OilSlickTrigger>()->SetStatsModifier(std::make_shared<StatsModifiers>());
        oil->SetOilSlickTriggerAsset(puddle);
        oil->SetPoolAnchor(Engine::GameObject::Create("Pool")->transform());
        // This call sets all four slots at once. The existing shield is handed in again, or the
        // owner would lose it.
        made.car->SetPowerUpControllers(oil, nullptr, made.car->ShieldController(), nullptr);
        // The template and the pool anchor are set before initialising, so the controller has what
        // it needs to make puddles.
        oil->Initialize(made.car);
        return oil;
    }
    int Count(Sound sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }
    static void StepPuddles(VehicleOilSlickController* oil, float seconds) {
        // The list is copied first because a puddle can retire during its update, which would
        // change the controller's own list in the middle of the loop. The test on each entry skips
        // puddles that have gone.
        const std::vector<Engine::Ref<OilSlickTrigger>> active = oil->ActiveOilSlickTriggers();
        for (const auto& puddle : active)
            if (puddle) puddle->UpdateTrigger(seconds);
    }

    std::vector<Sound> sounds;
};

TEST_F(PowerUpTest, OilPuddlesLieHalfAUnitApartCatchCarsWithinAQuarterAndSpareTheOwner) {
    MadeCar owner = Racer("Owner", {0, 0, 0});
    VehicleOilSlickController* oil = OilCar(owner);
    oil->StartEffect(-1.0f);
    oil->UpdateController(0.1f);
    ASSERT_EQ(oil->ActiveOilSlickTriggers().size(), 1u);
    // The first puddle lies at 0. A jump of 1.6 passes 0.5, 1.0 and 1.5, so three more are laid in
    // one update, four in all.
    owner.gridObject->transform()->setPosition({0, 0, 1.6f});
    oil->UpdateController(0.1f);
    const auto& active = oil->ActiveOilSlickTriggers();
    ASSERT_EQ(active.size(), 4u) << "a fast car leaves an unbroken chain";
    for (std::size_t i = 0; i < active.size(); ++i)
        EXPECT_NEAR(active[i]->CurrentPosition().z, 0.5f * static_cast<float>(i), 1e-5f);
    // The radius is a quarter of a unit, kept squared: 0.25 * 0.25 = 0.0625.
    EXPECT_FLOAT_EQ(active[0]->RadiusSquared(), 0.0625f);

    // The owner stands at 1.6, only 0.1 from the puddle at 1.5, so it is well inside the radius
    // and only its immunity spares it.
    StepPuddles(oil, 0.1f);
    EXPECT_EQ(owner.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING)
        << "the owner is immune";
    // This car is level with the second puddle and 0.24 to the side: 0.0576 is below 0.0625, so it
    // is caught. The other stands 0.26 beside the first puddle, 0.0676, and is missed.
    MadeCar near = Racer("Near", {0.24f, 0, 0.5f});
    MadeCar far = Racer("Far", {0.26f, 0, 0.0f});
    StepPuddles(oil, 0.1f);
    EXPECT_EQ(near.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::SPIN_OUT);
    EXPECT_EQ(near.car->GetVehicleStatsHandler().Modifiers().size(), 1u);
    EXPECT_EQ(far.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING);
    EXPECT_EQ(Count(Sound::OIL_SKID_SPIN_OUT), 1);
    // The car has not moved and still lies within the radius, so only its spin-out state keeps it
    // from being caught and heard a second time.
    StepPuddles(oil, 0.1f);
    EXPECT_EQ(Count(Sound::OIL_SKID_SPIN_OUT), 1) << "a spinning car is not caught again";

    // With the two earlier steps the spill has now run 3.2 seconds, past its 3. Ending it also
    // clears the list of active puddles.
    oil->UpdateController(3.0f);
    EXPECT_FALSE(oil->HasEffectStarted()) << "the spill lasts 3 s";
    EXPECT_TRUE(oil->ActiveOilSlickTriggers().empty());
    EXPECT_EQ(Count(Sound::OIL_SPILL_STOP), 1);
}

TEST_F(PowerUpTest, APuddleLivesFiveSecondsThenGoesBackToThePool) {
    MadeCar owner = Racer("Owner", {0, 0, 0});
    VehicleOilSlickController* oil = OilCar(owner);
    oil->StartEffect(-1.0f);
    oil->UpdateController(0.1f);
    const Engine::Ref<OilSlickTrigger> puddle = oil->LastSpawnedTrigger();
    ASSERT_TRUE(puddle);
    // The steps total 4.9 and then 5.1 seconds, one on each side of the five-second life.
    puddle->UpdateTrigger(4.9f);
    EXPECT_TRUE(puddle->IsTriggerActive());
    puddle->UpdateTrigger(0.2f);
    EXPECT_FALSE(puddle->IsTriggerActive());
    // The puddle is kept for reuse rather than destroyed, so the reference stays valid and its
    // position can still be read. It is moved to the pooled position, away from the spot where it
    // lay.
    ASSERT_EQ(oil->OilSlickTriggersPool().size(), 1u);
    EXPECT_EQ(puddle->transform()->position(), OilSlickTrigger::POOLED_POSITION);
}

TEST_F(PowerUpTest, APuddleSizeOfZeroSpillsNothing) {
    MadeCar owner = Racer("Owner", {0, 0, 0});
    auto* pickups = owner.car->gameObject()->AddComponent<VehiclePickupHandler>();
    // The puddle size is read through the car's pickup handler, so the handler is placed on the
    // car before the oil controller is initialised.
    pickups->m_PickupProperties = std::make_shared<PickupProperties>();
    pickups->m_PickupProperties->m_OilSlickData.m_PuddleSize = 0.0f;
    owner.car->SetPickupHandler(pickups);
    VehicleOilSlickController* oil = OilCar(owner);
    oil->StartEffect(-1.0f);
    oil->UpdateController(0.1f);
    // The very first update ends the effect, so a size of zero cannot leave a spill running with
    // nothing to lay.
    EXPECT_FALSE(oil->HasEffectStarted());
    EXPECT_TRUE(oil->ActiveOilSlickTriggers().empty());
}

TEST_F(PowerUpTest, AnInvulnerableCarInAPuddleSpendsItsShieldAndStaysInvulnerableForTheDelay) {
    MadeCar owner = Racer("Owner", {0, 0, 0});
    VehicleOilSlickController* oil = OilCar(owner);
    // The car starts five units away, clear of the puddle, and is moved in after the spill begins.
    // That way the shield is known to be working before the hit.
    MadeCar shielded = Racer("Shielded", {0, 0, 5});
    VehicleShieldController* shield = shielded.car->ShieldController();
    shield->StartEffect(-1.0f);
    EXPECT_TRUE(shielded.car->GetVehicleStatsHandler().IsInvulnerable());
    oil->StartEffect(-1.0f);
    oil->UpdateController(0.1f);
    shielded.gridObject->transform()->setPosition({0, 0, 0.1f});
    StepPuddles(oil, 0.1f);
    EXPECT_EQ(shielded.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING);
    // The hit is paid for by the shield, which ends at once with its own sound, and the car keeps
    // racing.
    EXPECT_FALSE(shield->IsEffectActive());
    EXPECT_EQ(Count(Sound::SHIELD_HIT), 1);
    EXPECT_TRUE(shielded.car->GetVehicleStatsHandler().IsInvulnerable()) << "for the deactivation delay";
    // The invulnerability outlasts the shield so that the same puddle cannot catch the car on the
    // next step. After 1.01 seconds the delay is over and the modifier is gone.
    shield->UpdateController(1.01f);
    EXPECT_FALSE(shielded.car->GetVehicleStatsHandler().IsInvulnerable());
}

TEST_F(PowerUpTest, AShieldStartedWithMinusOneLastsTheShieldDuration) {
    MadeCar car = Racer("Car", {0, 0, 0});
    VehicleShieldController* shield = car.car->ShieldController();
    // Minus one means that the controller takes its own duration. The steps add up to 3.9 seconds,
    // still active, and then 4.1, ended.
    shield->StartEffect(-1.0f);
    shield->UpdateController(3.9f);
    EXPECT_TRUE(shield->IsEffectActive());
    shield->UpdateController(0.2f);
    EXPECT_FALSE(shield->IsEffectActive());
    EXPECT_EQ(Count(Sound::SHIELD_OFF), 1);
}

TEST_F(PowerUpTest, AQuakeWithoutASpeedOrWithoutRoadAheadEndsInsteadOfRunningForEver) {
    MadeCar car = Racer("Car", {0, 0, 0});
    auto* quake = car.car->gameObject()->AddComponent<VehicleQuakeController>();
    quake->Initialize(car.car);
    quake->StartEffect(-1.0f);
    EXPECT_TRUE(quake->DataPoints().empty()) << "no generated road ahead";
    // Without road points the wave has nothing to follow but still uses up its distance: it is
    // active after 0.5 seconds and over after 1.1.
    quake->UpdateController(0.5f);
    EXPECT_TRUE(quake->IsActive()) << "it runs its distance out";
    quake->UpdateController(0.6f);
    EXPECT_FALSE(quake->IsActive());

    auto* pickups = car.car->gameObject()->AddComponent<VehiclePickupHandler>();
    pickups->m_PickupProperties = std::make_shared<PickupProperties>();
    // At speed zero the wave would never cover its distance, so running out cannot end it. The
    // controller has to stop on the first update instead.
    pickups->m_PickupProperties->m_QuakeData.m_ShockwaveSpeed = 0.0f;
    car.car->SetPickupHandler(pickups);
    quake->StartEffect(-1.0f);
    quake->UpdateController(0.1f);
    EXPECT_FALSE(quake->IsActive());
    quake->CleanUp();
}

class ObstacleTest : public PowerUpTest {
protected:
    template <typename T>
    T* Obstacle(const std::string& name, Vector3 position) {
        auto* go = Engine::GameObject::Create(name);
        go->transform()->setPosition(position);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        // The box reaches one unit from its centre each way, so an obstacle at z = 10 spans z from
        // 9 to 11.
        box->setSize({2, 2, 2});
        auto* obstacle = go->AddComponent<T>();
        obstacle->SetBoxCollider(box);
        obstacle->SetStatsModifier(std::make_shared<StatsModifiers>());
        // The collider and the modifier are set first, since the obstacle is armed by this call.
        obstacle->Initialize();
        return obstacle;
    }
    /// A car whose visual stands at the position.
    MadeCar RacerAt(const std::string& item, Vector3 position) {
        MadeCar made = Racer(item, position);
        // The obstacles look at where the car's visual stands. Using the car's own object as the
        // visual makes the given position the one that is tested.
        made.car->SetVisual(made.car->gameObject());
        return made;
    }
};

TEST_F(ObstacleTest, AStaticObstacleCrashesAHeadOnCarMakesAGrazingOneWobbleAndFiresOnce) {
    std::vector<std::string> names;
    Utilities::GameEventDispatcher::AddEventHandler<ObstacleCollidedGameEvent>(
        {this, [&names](ObstacleCollidedGameEvent& e) { names.push_back(e.m_ObstacleName); }});
    // The name carries the suffix of an instantiated copy, and the event is expected to report
    // plain "Rock".
    auto* front = Obstacle<StaticObstacleTrigger>("Rock(Clone)", {0, 0, 10});
    auto* side = Obstacle<StaticObstacleTrigger>("Crate", {10, 0, 10});
    // The car touches the front face at z = 9 but is spinning out, which is not a state the
    // obstacle reacts to. The obstacle must stay unspent for the next car.
    MadeCar spinning = RacerAt("Spinning", {0, 0, 9});
    spinning.car->GetVehicleContext()->SetState(eVehicleStateID::SPIN_OUT);
    front->UpdateTrigger();
    EXPECT_FALSE(front->HasCollided()) << "a car outside the compatible states passes through";
    EXPECT_EQ(spinning.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::SPIN_OUT);

    // This car is 0.8 in front of the obstacle's centre and not off to the side, so it counts as
    // head-on. The next one is 0.9 to the side and only 0.1 along the road, which makes it a side
    // hit.
    MadeCar headOn = RacerAt("HeadOn", {0, 0, 9.2f});
    MadeCar grazing = RacerAt("Grazing", {10.9f, 0, 10.1f});
    // The grazing car faces +z with the crate towards -x, on its left, so the left sparks are the
    // ones given to it and checked.
    CarEffectsTesting::AddCarEffect(grazing.car, GameEnums::eVFXType::SPARKS_LEFT);
    front->UpdateTrigger();
    side->UpdateTrigger();
    EXPECT_EQ(headOn.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::CRASH);
    EXPECT_EQ(grazing.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::COLLISION_WOBBLE);
    EXPECT_TRUE(grazing.car->GetVehicleParticleSystemHandler().IsPlaying(GameEnums::eVFXType::SPARKS_LEFT));
    EXPECT_EQ(names, (std::vector<std::string>{"Rock", "Crate"}));

    // The car goes back to a state that can crash and still stands inside the box, so the
    // obstacle's being spent is the only thing left to protect it.
    headOn.car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
    front->UpdateTrigger();
    EXPECT_EQ(headOn.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING) << "spent";
    // The handler holds a reference to a local list, so it has to be removed before the test
    // returns.
    Utilities::GameEventDispatcher::RemoveEventHandler<ObstacleCollidedGameEvent>(
        {this, [](ObstacleCollidedGameEvent&) {}});
}

// The shipped endless obstacle met by a car at road height: from the front a crash, from the side a wobble.
TEST_F(ObstacleTest, TheShippedObstacleCrashesACarRunningIntoItsFrontAndWobblesOneGlidingIntoItsSide) {
    const Engine::GameObject* asset = Engine::Content::LoadTemplate("GameScene/Prefabs/Endless/StaticObstacle");
    ASSERT_NE(asset, nullptr);
    // The obstacle stands at z = 10 in each round. The first car is 0.45 in front of it and the
    // second 0.45 to its side, so the direction alone decides between crash and wobble.
    const std::pair<Vector3, eVehicleStateID> cases[] = {{{0.0f, 0.0f, 9.55f}, eVehicleStateID::CRASH},
                                                         {{0.45f, 0.0f, 10.0f}, eVehicleStateID::COLLISION_WOBBLE}};
    int index = 0;
    for (const auto& [offset, state] : cases) {
        SCOPED_TRACE(Engine::EnumName(state));
        // Each round is moved 20 units along x, so the first round's car and obstacle, which stay
        // in the scene, cannot meet the second's.
        const Vector3 at{20.0f * static_cast<float>(index), 0.0f, 0.0f};
        Engine::GameObject* copy = Engine::Instantiate(asset);
        // The copy is put in place before it is initialised, so nothing worked out in that call
        // can refer to the template's position.
        copy->transform()->setPosition(at + Vector3(0.0f, 0.0f, 10.0f));
        auto* obstacle = copy->GetComponent<StaticObstacleTrigger>();
        ASSERT_NE(obstacle, nullptr);
        obstacle->Initialize();
        MadeCar car = RacerAt("Car" + std::to_string(index++), at + offset);
        obstacle->UpdateTrigger();
        EXPECT_EQ(car.car->GetVehicleContext()->CurrentStateID(), state);
    }
}

TEST_F(ObstacleTest, AShieldedCarLosesItsShieldInsteadOfCrashingAndTheObstacleIsSpent) {
    auto* rock = Obstacle<StaticObstacleTrigger>("Rock", {0, 0, 10});
    MadeCar car = RacerAt("Car", {0, 0, 9.5f});
    car.car->ShieldController()->StartEffect(-1.0f);
    rock->UpdateTrigger();
    EXPECT_EQ(car.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING);
    EXPECT_FALSE(car.car->ShieldController()->IsEffectActive());
    // A hit absorbed by the shield uses up the obstacle as well. Otherwise the car, still inside
    // the box, would be hit again once its protection ends.
    EXPECT_TRUE(rock->HasCollided());
}

TEST_F(ObstacleTest, ABoostPadSendsTheCarIntoAZipperBoostWithItsModifier) {
    auto* pad = Obstacle<BoostPadObstacleTrigger>("Pad", {0, 0, 10});
    MadeCar car = RacerAt("Car", {0, 0, 10});
    pad->UpdateTrigger();
    EXPECT_EQ(car.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::ZIPPER_BOOST);
    const auto& modifiers = car.car->GetVehicleStatsHandler().Modifiers();
    // The search is for this very modifier object, because the boost state may add one of its own
    // and a count would not tell them apart.
    EXPECT_NE(std::find(modifiers.begin(), modifiers.end(), pad->StatsModifier()), modifiers.end())
        << "the pad's own modifier, beside the state's";
}

/// The scene's mode: the endless runner.
class TestRunnerContext final : public GameSceneContext {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::EndlessRunnerModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override {
        return eServiceCleanUpPriority::EndlessRunnerModeContext;
    }
    bool IsEndlessRunnerMode() const override { return true; }
};

/// A three-lane controller that puts its car on the path it is given and says so.
class TestThreeLaneController final : public IEndlessRunner3LaneController {
public:
    bool IsOnDynamicTrack() const override { return busy; }
    VehicleComponent* ActiveVehicle() const override { return active; }
    void AttachToDynamicTrack(VehicleComponent* vehicle, Tamsel::Gameplay::Tracks::Track::TrackPath* path,
                              float ratio) override {
        attached.push_back(vehicle);
        attachRatio = ratio;
        vehicle->VehicleBase()->InitPosition(path, vehicle->transform()->position());
    }
    void ReattachToMainPath() override { ++reattached; }

    bool busy = false;
    VehicleComponent* active = nullptr;
    std::vector<VehicleComponent*> attached;
    // Minus one lies outside a path's range, so a ratio near zero in a test can come only from an
    // actual attach.
    float attachRatio = -1.0f;
    int reattached = 0;
};

// The ramp needs an endless runner scene and a lane controller, and finds both through services.
// They are registered after the base set-up and removed before the base tear-down, so neither
// outlasts the objects behind it.
class RampTest : public ObstacleTest {
protected:
    void SetUp() override {
        ObstacleTest::SetUp();
        auto* scene = Engine::GameObject::Create("Runner");
        auto* wrapper = scene->AddComponent<GameSceneContextWrapperService>();
        wrapper->SetGameSceneContext(scene->AddComponent<TestRunnerContext>());
        RacingServices::Set(wrapper);
        lanes = std::make_shared<TestThreeLaneController>();
        RacingServices::Set<IEndlessRunner3LaneController>(lanes);
    }
    void TearDown() override {
        RacingServices::Remove<IEndlessRunner3LaneController>();
        RacingServices::Remove<GameSceneContextWrapperService>();
        ObstacleTest::TearDown();
    }
    /// A copy of the shipped ramp, at the origin facing +z, armed.
    RampObstacleTrigger* Ramp() {
        const Engine::GameObject* asset = Engine::Content::LoadTemplate("GameScene/Prefabs/Endless/RampObstacle");
        // A missing asset gives null, which the tests assert on, so the failure is reported
        // instead of crashing on the copy.
        if (asset == nullptr) return nullptr;
        auto* ramp = Engine::Instantiate(asset)->GetComponent<RampObstacleTrigger>();
        ramp->Initialize();
        return ramp;
    }
    std::shared_ptr<TestThreeLaneController> lanes;
};

TEST_F(RampTest, AHeadOnCarRidesTheRampOnceAndIsPutBackOnItsLaneWhenThePathIsDone) {
    RampObstacleTrigger* ramp = Ramp();
    ASSERT_NE(ramp, nullptr);
    // The car stands 0.45 before the ramp's centre and not off to the side, which is the head-on
    // case that attaches it straight away.
    MadeCar car = RacerAt("Car", {0, 0.5f, -0.45f});
    ramp->UpdateTrigger();
    ASSERT_EQ(lanes->attached, (std::vector<VehicleComponent*>{car.car}));
    EXPECT_TRUE(ramp->IsOnTrack());
    EXPECT_NEAR(lanes->attachRatio, 0.0f, 0.02f) << "the car joins the ramp's path at its foot";

    car.follower->MoveBy(100.0f);  // past the end of the ramp's path, which leads nowhere
    // The ramp notices the end of the path in its own update, not when the car moves. This step
    // spends it and asks for the return to the lane once.
    ramp->UpdateTrigger();
    EXPECT_TRUE(ramp->IsSpent());
    EXPECT_FALSE(ramp->IsOnTrack());
    EXPECT_EQ(lanes->reattached, 1);
    ramp->UpdateTrigger();
    EXPECT_EQ(lanes->attached.size(), 1u) << "a ramp is used once";
}

TEST_F(RampTest, ASideHitLiftsTheRunnersCarOnceTheControllerIsFree) {
    RampObstacleTrigger* ramp = Ramp();
    ASSERT_NE(ramp, nullptr);
    // This car touches the ramp from the side and is not the controller's active one. It must not
    // be attached itself, as the last checks show.
    RacerAt("Grazing", {0.45f, 0.5f, 0});
    // The runner's car is 20 units behind the ramp, far outside any contact, so it can be lifted
    // only because the controller names it as the active vehicle.
    MadeCar runner = RacerAt("Runner", {0, 0, -20});
    lanes->active = runner.car;
    lanes->busy = true;
    ramp->UpdateTrigger();
    EXPECT_TRUE(lanes->attached.empty()) << "the side hit is not taken by the collision, and the controller is busy";
    lanes->busy = false;
    // The request refused while the controller was busy is not lost: the next update, with nothing
    // changed but the flag, attaches the runner's car.
    ramp->UpdateTrigger();
    EXPECT_EQ(lanes->attached, (std::vector<VehicleComponent*>{runner.car}));
    EXPECT_EQ(ramp->Vehicle(), runner.car);
}

}  // namespace
