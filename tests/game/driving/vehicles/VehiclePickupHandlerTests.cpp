// The pickup a car holds: one at a time, counted and announced once, the
// collect glow and camera shake, which pickups the may-use test allows, and
// what using each kind does (boost states by the simulation mode, the
// power-up controllers, the coin event).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Transform.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Director.h"
#include "engine/motion/SequenceAsset.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/PowerUpEvents.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/VehicleMagnetController.h"
#include "game/vehicles/VehicleOilSlickController.h"
#include "game/vehicles/VehiclePickupHandler.h"
#include "game/vehicles/VehicleShieldController.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"
#include "tests/support/CarEffects.h"
#include "tests/support/RaceCameraTestRig.h"

namespace {

using namespace VehicleTesting;
using ePickup = eVehiclePowerupPickupType;
using eVFXType = GameEnums::eVFXType;
using Log = std::vector<std::string>;

/// The effects started, written as "<name> <duration>".
template <typename Base>
class Recorder : public Base {
public:
    // The answer comes from a flag, so a test can refuse activation without building the real
    // conditions for it.
    bool CanActivate() const override { return canActivate; }
    // The base method is not called, so no real effect runs and only the request is noted. The
    // cast drops the fraction: 4.0 is written as "4" and -1.0 as "-1". The log pointer has to be
    // set first, which Add does.
    void StartEffect(float duration) override { log->push_back(name + " " + std::to_string(int(duration))); }
    Log* log = nullptr;
    std::string name;
    bool canActivate = true;
};

// Both completion answers are false, so the onboarding counts as still running and the step number
// alone decides what a test sees.
class Ftux final : public IFtuxProgress {
public:
    bool IsFtuxCompleted() const override { return false; }
    bool IsChallengeFTUXCompleted() const override { return false; }
    int CurrentFtuxStepNumber() const override { return step; }
    int step = 0;
};

// The fixture gives the car recording power-up controllers and keeps two logs: requests to the
// controllers go to one, game events to the other. A test compares whole logs, so an extra or
// misordered entry fails as well as a missing one.
class VehiclePickupHandlerTest : public VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        made = MakeCar("Car");
        car = made.car;
        // The handler counts pickups and boosts in this object, and the tests read it back through
        // Progress.
        car->GetVehicleLapDetector().m_RaceProgress = std::make_shared<RaceProgress>();
        oil = Add<VehicleOilSlickController>("oil");
        quake = Add<PickupPowerUpController>("quake");
        shield = Add<VehicleShieldController>("shield");
        magnet = Add<VehicleMagnetController>("magnet");
        // The order of the arguments is oil slick, quake, shield, magnet. The names given to the
        // recorders would show a swap, since a pickup would then log under the wrong name.
        car->SetPowerUpControllers(oil, quake, shield, magnet);
        handler = car->gameObject()->AddComponent<VehiclePickupHandler>();
        car->SetPickupHandler(handler);
        handler->Initialize(car);
        // The context is initialised once the controllers and the handler are in place, so the
        // boost states can be entered later.
        car->GetVehicleContext()->Initialize(car);
        Utilities::GameEventDispatcher::AddEventHandler<BoostEvent>(
            {this, [this](BoostEvent& e) {
                 events.push_back(e.Key() + " " + std::string(Engine::EnumName(e.m_PickupType)));
             }});
        Utilities::GameEventDispatcher::AddEventHandler<PowerUpCoinEvent>(
            {this, [this](PowerUpCoinEvent& e) { events.push_back("coin " + std::to_string(e.m_Value)); }});
        // Sounds are filtered to this car and three types. Other sounds the car makes are left
        // out, so the exact comparisons of the log depend only on the ones that pickups are about.
        Utilities::GameEventDispatcher::AddEventHandler<Audio::RacingAudioEvents>(
            {this, [this](Audio::RacingAudioEvents& e) {
                 using eAudio = Audio::RacingAudioEvents::eEventType;
                 for (auto [type, text] : {std::pair{eAudio::CAR_BOOST_READY, "audio CAR_BOOST_READY"},
                                           std::pair{eAudio::NITRO_BOOST, "audio NITRO_BOOST"},
                                           std::pair{eAudio::ROCKET_BOOST, "audio ROCKET_BOOST"}})
                     if (e.Vehicle() == car && e.EventType() == type) events.push_back(text);
             }});
    }
    void TearDown() override {
        made.gridObject->CleanUp();
        // The handlers capture the fixture, so they must be gone before it is destroyed. Otherwise
        // a later event would call into a dead object.
        Utilities::GameEventDispatcher::ClearAllHandlers();
        RacingServices::Remove<IFtuxProgress>();
        VehicleSceneTest::TearDown();
    }
    template <typename T>
    Recorder<T>* Add(const char* name) {
        // The recorder gets its log and name right after it is added, before it can be started. It
        // lives on the car's object, which owns it.
        auto* controller = car->gameObject()->AddComponent<Recorder<T>>();
        controller->log = &started;
        controller->name = name;
        return controller;
    }
    RaceProgress& Progress() const { return *car->GetVehicleLapDetector().m_RaceProgress; }

    MadeCar made;
    VehicleComponent* car = nullptr;
    VehiclePickupHandler* handler = nullptr;
    Recorder<VehicleOilSlickController>* oil = nullptr;
    Recorder<PickupPowerUpController>* quake = nullptr;
    Recorder<VehicleShieldController>* shield = nullptr;
    Recorder<VehicleMagnetController>* magnet = nullptr;
    Log started, events;
};

TEST_F(VehiclePickupHandlerTest, ASecondPickupWhileHoldingOneIsLostWithoutEffectOrCount) {
    auto ftux = std::make_shared<Ftux>();
    RacingServices::Set<IFtuxProgress>(ftux);
    // From step 53 on, a collected boost is also announced by sound. The test sits exactly on that
    // step, and later on 52, to pin both sides of the limit.
    ftux->step = 53;
    handler->OnPickupCollected(ePickup::NITRO, true, eVFXType::NONE);
    EXPECT_EQ(handler->CurrentPickup(), ePickup::NITRO);
    EXPECT_EQ(Progress().PowerUpsPickedUp, 1);
    // The order counts too: the enable event comes before the sound.
    EXPECT_EQ(events, (Log{"BoostEnable NITRO", "audio CAR_BOOST_READY"}));

    // A different kind is offered, so a replaced pickup would show in the held kind and not only
    // in the count.
    handler->OnPickupCollected(ePickup::ROCKET, true, eVFXType::NONE);
    EXPECT_EQ(handler->CurrentPickup(), ePickup::NITRO);
    EXPECT_EQ(Progress().PowerUpsPickedUp, 1);
    EXPECT_EQ(events.size(), 2u);

    // Before step 53 of the onboarding a boost pickup is not announced by sound.
    handler->OnRaceRestarted();
    EXPECT_EQ(handler->CurrentPickup(), ePickup::NONE);
    events.clear();
    ftux->step = 52;
    handler->OnPickupCollected(ePickup::ROCKET, false, eVFXType::NONE);
    EXPECT_EQ(events, (Log{"BoostEnable ROCKET"}));
    handler->OnRaceRestarted();
    events.clear();
    handler->OnPickupCollected(ePickup::SHIELD, false, eVFXType::NONE);
    EXPECT_TRUE(events.empty()) << "only boosts are announced";
}

TEST_F(VehiclePickupHandlerTest, TheMayUseTestAllowsTheFirstFiveKindsAndUsePickupAppliesEveryKind) {
    // Each row gives the held kind, what the may-use test answers, whether the car is in the air,
    // what must be logged, and the state entered, if any. An empty state means that using the kind
    // does not count as a boost.
    struct Case {
        ePickup held;
        bool mayUse;
        bool inFlight;
        Log started, events;
        std::optional<eVehicleStateID> state;
    };
    // The last three rows may not be used according to CanUsePickUp, yet UsePickup still applies
    // the magnet and the coin. It does not ask that question itself, so a caller has to. Oil and
    // quake are started with -1 whatever duration is passed in, while shield and magnet receive
    // the 4 seconds.
    const Case cases[] = {
        {ePickup::NITRO, true, false, {}, {"audio NITRO_BOOST"}, eVehicleStateID::SPEED_BOOST},
        {ePickup::NITRO, true, true, {}, {"audio NITRO_BOOST"}, eVehicleStateID::AIR_BOOST},
        {ePickup::ROCKET, true, false, {}, {"audio ROCKET_BOOST"}, eVehicleStateID::ROCKET_BOOST},
        {ePickup::ROCKET, true, true, {}, {"audio ROCKET_BOOST"}, eVehicleStateID::ROCKET_AIR_BOOST},
        {ePickup::OIL, true, false, {"oil -1"}, {}, {}},
        {ePickup::QUAKE, true, false, {"quake -1"}, {}, {}},
        {ePickup::SHIELD, true, false, {"shield 4"}, {}, {}},
        {ePickup::MAGNET, false, false, {"magnet 4"}, {}, {}},
        {ePickup::COIN, false, false, {}, {"coin 1"}, {}},
        {ePickup::ENDLESS_BOOST, false, false, {}, {}, {}},
    };
    auto* boost = car->gameObject()->AddComponent<SpeedBoostController>();
    // The boost rows also check the type held by this controller, so it has to be on the car
    // before the first pickup is used.
    car->SetBoostController(boost);
    for (const Case& c : cases) {
        const std::string name(Engine::EnumName(c.held));
        // Going back to normal racing keeps a boost state from one row from satisfying the next.
        car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
        // The simulation mode alone decides between the ground and air form of a boost: NITRO
        // gives SPEED_BOOST on the track and AIR_BOOST in free simulation.
        car->GetVehicleSimulationController().ChangeSimulationMode(c.inFlight ? eSimulationMode::SIMULATION
                                                                              : eSimulationMode::TRACK_BASED);
        handler->OnPickupCollected(c.held, false, eVFXType::NONE);
        // Collecting a boost posts an event of its own, so the logs are emptied between collecting
        // and using. What remains afterwards comes from the use alone.
        started.clear();
        events.clear();
        // The counter runs on over all rows, so each row compares the difference: 1 for a boost, 0
        // for the rest.
        const int boosts = Progress().BoostsUsed;
        EXPECT_EQ(handler->CanUsePickUp(), c.mayUse) << name;
        handler->UsePickup(4.0f);
        EXPECT_EQ(started, c.started) << name;
        EXPECT_EQ(events, c.events) << name;
        if (c.state) {
            EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), c.state) << name;
            EXPECT_EQ(boost->CurrentBoostType(), c.held) << name << ": the boost's look";
        }
        EXPECT_EQ(Progress().BoostsUsed - boosts, c.state ? 1 : 0) << name;
        // The slot is empty after every use, even for a kind with no effect. Otherwise the next
        // row's pickup would be refused.
        EXPECT_EQ(handler->CurrentPickup(), ePickup::NONE) << name;
    }

    // An oil slick or quake waits for its controller; nothing held may not be used.
    EXPECT_FALSE(handler->CanUsePickUp());
    // The same kind was allowed in the table above, so the refusal now comes from the controller's
    // answer.
    oil->canActivate = false;
    handler->OnPickupCollected(ePickup::OIL, false, eVFXType::NONE);
    EXPECT_FALSE(handler->CanUsePickUp());
}

TEST_F(VehiclePickupHandlerTest, ADebugDisabledHandlerKeepsItsPickup) {
    handler->OnPickupCollected(ePickup::SHIELD, false, eVFXType::NONE);
    // The switch is thrown after the pickup was taken, so the check concerns using it and not
    // collecting it.
    handler->SetDebugDisablePickup(true);
    handler->UsePickup();
    EXPECT_EQ(handler->CurrentPickup(), ePickup::SHIELD);
    EXPECT_TRUE(started.empty());
}

TEST_F(VehiclePickupHandlerTest, TheGlowCopiesTheEdgeMeshesAndACollectLightsThemAndShakesTheCamera) {
    RacingModeCameraController* camera = EngineTesting::MakeTestRaceCamera(car);
    // The count of impulses on the first shake source tells whether a collect shook the camera. It
    // is never reset, so the numbers below add up over the whole test.
    const Engine::Rig::ImpulseSource* shakes = camera->m_ShakeSources[0].get();
    CarEffectsTesting::AddCarEffect(car, eVFXType::ENDLESS_RUNNER_COIN_PARTICLES);
    car->GetVehicleParticleSystemHandler().Initialize(car);

    // Without edge meshes a collect plays nothing, not even the shake (coin particles aside).
    handler->OnPickupCollected(ePickup::SHIELD, false, eVFXType::NONE);
    EXPECT_EQ(shakes->ImpulseCount(), 0u);
    handler->OnRaceRestarted();
    // The coin particles are the exception: they play and shake the camera although there are no
    // edge meshes yet.
    handler->OnPickupCollected(ePickup::COIN, false, eVFXType::ENDLESS_RUNNER_COIN_PARTICLES);
    EXPECT_EQ(shakes->ImpulseCount(), 1u);
    EXPECT_TRUE(car->GetVehicleParticleSystemHandler().IsPlaying(eVFXType::ENDLESS_RUNNER_COIN_PARTICLES));
    handler->OnRaceRestarted();

    // The mesh gets a parent other than the car, so a glow copy placed beside its mesh can be told
    // from one hung on the car.
    auto* body = Engine::GameObject::Create("Body");
    body->transform()->SetParent(car->transform());
    auto* edge = Engine::GameObject::Create("EdgeMesh");
    edge->transform()->SetParent(body->transform());
    // The handler was already initialised in SetUp without meshes. This second call hands it one
    // and makes its glow copy.
    handler->Initialize(car, {edge});
    ASSERT_EQ(handler->PickupEffect().size(), 1u);
    Engine::GameObject* glow = handler->PickupEffect()[0].get();
    EXPECT_EQ(glow->name(), "EdgeMesh");
    EXPECT_EQ(glow->transform()->parent(), body->transform());
    EXPECT_FALSE(glow->activeSelf());
    // The copy is slightly larger than the mesh, 1.05 times, and stays inactive until something is
    // collected.
    EXPECT_FLOAT_EQ(glow->transform()->localScale().x, 1.05f);

    handler->OnPickupCollected(ePickup::OIL, false, eVFXType::NONE);
    EXPECT_TRUE(glow->activeSelf());
    // One impulse came from the coin above and one from this pickup.
    ASSERT_EQ(shakes->ImpulseCount(), 2u);
    EXPECT_FLOAT_EQ(shakes->Impulses().back().velocity.x, 2.0f);
    EXPECT_FLOAT_EQ(shakes->m_ImpulseDefinition.m_TimeEnvelope.m_SustainTime, 0.75f);
}

TEST_F(VehiclePickupHandlerTest, EveryGlowCopyDrawsOneMaterialCopyInTheCollectLookBoundToTheCollectSequence) {
    auto duplicator = std::make_shared<MaterialDuplicator>();
    RacingServices::Set<MaterialDuplicator>(duplicator);
    auto source = std::make_shared<Engine::Material>("Standard");
    // The source has a texture so that its absence on the glow means something, and so that the
    // check on the source can prove the shared material was not edited.
    source->setMainTexture(std::make_shared<Engine::Texture2D>(2, 2));
    std::vector<Engine::GameObject*> meshes;
    for (const char* name : {"EdgeA", "EdgeB"}) {
        auto* mesh = Engine::GameObject::Create(name, car->transform());
        mesh->AddComponent<Engine::MeshRenderer>()->setSharedMaterial(source);
        meshes.push_back(mesh);
    }
    auto* sequence = car->gameObject()->AddComponent<Engine::Director>();
    auto asset = std::make_shared<Engine::SequenceAsset>("Collect");
    // The handler looks for a track of this name in the collect sequence and binds the glow's
    // animation to it.
    asset->AddTrack<Engine::AnimationTrack>(VehiclePickupHandler::PICKUP_TRACK);
    sequence->setPlayableAsset(asset);
    handler->m_PickUpTimeline = sequence;
    handler->m_PickUpMeshColor = {0, 1, 0, 1};
    // The service, the sequence and the colour are all set before this call, since the copies,
    // their material and the binding are made in it.
    handler->Initialize(car, meshes);

    ASSERT_EQ(handler->PickupEffect().size(), 2u);
    const auto* first = handler->PickupEffect()[0]->GetComponent<Engine::MeshRenderer>();
    const auto glow = first->sharedMaterial();
    EXPECT_NE(glow, source);
    EXPECT_EQ(glow->color(), (Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(glow->mainTexture(), nullptr);
    EXPECT_NE(source->mainTexture(), nullptr) << "the shared material stays as it is";
    EXPECT_EQ(handler->PickupEffect()[1]->GetComponent<Engine::MeshRenderer>()->sharedMaterial(), glow);
    // A track holds one binding, and both copies were candidates. The one that remains is the
    // second copy's, the last in the list.
    EXPECT_EQ(sequence->GetGenericBinding(asset->FindTrack(VehiclePickupHandler::PICKUP_TRACK)),
              handler->PickupEffect()[1]->GetComponent<Engine::Animation>());
    // The group is named after the first glow copy's instance id with "PickUp" appended. The key
    // is built before the clean-up, while that copy still exists.
    const std::string group = std::to_string(first->GetInstanceID()).append("PickUp");
    EXPECT_EQ(duplicator->GetOriginalMaterial(group), source);
    handler->CleanUp();
    EXPECT_EQ(duplicator->GetOriginalMaterial(group), nullptr);
    RacingServices::Remove<MaterialDuplicator>();
}

TEST_F(VehiclePickupHandlerTest, TheWhiteFlashReachesTheRaceCameraOnlyForAHumansCar) {
    RacingModeCameraController* camera = EngineTesting::MakeTestRaceCameraWithScreenEffects(car);
    Engine::Director* additive = camera->m_WhiteFlashVignettesHandler->m_AdditiveSequenceDirector.get();
    // The second argument says whether a human drives the car. The computer's car comes first,
    // because a sequence already started by the human's flash would hide a wrong start.
    car->SetPlayer(GameEnums::ePlayerID::PLAYER_TWO, false);
    handler->TriggerWhiteFlash();
    EXPECT_FALSE(additive->isPlaying()) << "not for a computer's car";
    car->SetPlayer(GameEnums::ePlayerID::PLAYER_ONE, true);
    handler->TriggerWhiteFlash();
    EXPECT_TRUE(additive->isPlaying());
}

}  // namespace
