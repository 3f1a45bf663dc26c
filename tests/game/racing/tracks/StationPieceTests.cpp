// The drive-through and machine pieces: the bank vault's door window and its
// money loop over the set of cars inside, the police station's swinging and
// jail doors and its endless form, the water jets' hits and sweeps, the fuel
// stop's and the loop-sound piece's loops, the volcano's cycle and shakes,
// and the arrows of the wheel booster.
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/motion/Director.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingModeStates.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/stations/BankVaultTrackPiece.h"
#include "game/tracks/stations/PoliceStationTrackPiece.h"
#include "game/tracks/stations/VolcanoTrackPiece.h"
#include "game/tracks/stations/WaterJetTrackPiece.h"
#include "game/tracks/stations/WheelBoosterTrackPiece.h"
#include "game/vehicles/BaseObstacleTrigger.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/racing/tracks/RaceStatesTestScene.h"
#include "tests/game/tracks/GridCar.h"
#include "tests/support/CarEffects.h"
#include "tests/support/RaceCameraTestRig.h"

namespace {

using namespace RoadTesting;
using Tamsel::Racing::Audio::RacingAudioEvents;
using Tamsel::Racing::Audio::StadiumAudioEvents;
using Tamsel::Racing::Utilities::GameEventDispatcher;
using Stadium = StadiumAudioEvents::eEventType;
using Vignette = RacingModeCameraController::eTrackEffectVignette;
using VFX = GameEnums::eVFXType;

using StationCar = RoadTesting::GridCar;

// Drives track pieces directly, without a running game: a test builds a piece, hands it cars,
// attach and detach calls or frame times, then reads the piece and the audio events it raised.
// SetUp installs new services and two event handlers that write into the vectors below. Pieces are
// initialized by the tests themselves, because what is set up before Initialize, such as a race
// context, cameras or door sequences, is part of what is being tested. A test's own clean-up of
// its piece comes before the base TearDown clears the services.
class StationPieceTest : public RoadPieceTest {
protected:
    // The base set-up goes first, then the scene wrapper that Race() needs, then the services.
    // Both handlers capture this, so they must not outlive the fixture; TearDown clears them.
    void SetUp() override {
        RoadPieceTest::SetUp();
        wrapper = InstallSceneWrapper();
        RacingServices::Set<MaterialDuplicator>(std::make_shared<MaterialDuplicator>());
        vehicles = std::make_shared<VehicleManager>();
        RacingServices::Set<VehicleManager>(vehicles);
        // Type and sender are pushed together, so the two vectors match index for index until a
        // test clears stadium alone. After that only senders.back() can still be paired with the
        // latest event.
        GameEventDispatcher::AddEventHandler<StadiumAudioEvents>([this](StadiumAudioEvents& e) {
            stadium.push_back(e.EventType());
            senders.push_back(e.EventSenderSceneNode());
        });
        GameEventDispatcher::AddEventHandler<RacingAudioEvents>(
            [this](RacingAudioEvents& e) { racing.push_back(e.EventType()); });
    }
    // Cars are cleaned up while the handlers and services still exist, since both are global and
    // are cleared just after. Running tweens are global too and would otherwise carry over into
    // the next test.
    void TearDown() override {
        for (StationCar& c : cars) {
            // A test that destroys a car itself sets the pointer to null, which keeps this loop
            // from touching the destroyed objects again.
            if (c.car == nullptr) continue;
            c.car->CleanUp();
            c.gridObject->CleanUp();
        }
        Engine::Tweening::Tweens::KillAll();
        GameEventDispatcher::ClearAllHandlers();
        RacingServices::Clear();
        RoadPieceTest::TearDown();
    }

    // Puts the test inside a race. Tests that leave this out run as if outside one, where for
    // instance the jail door makes no crash sound. Call it before the piece's Initialize, as the
    // tests here do.
    RacingModeContext* Race() { return MakeSceneContext<RacingModeContext>(*wrapper, "Race"); }
    template <typename T>
    T* Piece(const char* name = "Piece") {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }
    // Returns a reference into the deque, so a test may hold one car while it makes the next:
    // push_back on a deque leaves references to its elements valid, where a vector could move
    // them. The water trail is added to each car because the jet tests ask whether it is playing,
    // and the human flag goes to both the car and the vehicle manager.
    StationCar& Car(bool human = true, Vector3 position = {}) {
        StationCar made = RoadTesting::MakeGridCar({.human = human, .position = position});
        CarEffectsTesting::AddCarEffect(made.car, Tamsel::Racing::GameEnums::eVFXType::WATER_TRAIL);
        vehicles->RegisterVehicle(made.car->OwnerGridObject(), made.car, human);
        cars.push_back(made);
        return cars.back();
    }
    static void Hit(Tamsel::Racing::CollisionCastReceiver* receiver, const StationCar& car) {
        RoadTesting::HitWithCar(receiver, car);
    }
    // Builds a sequence that has a length but no content. Play on awake is off and the update mode
    // is manual, so it starts when the piece plays it and its time moves when someone advances it,
    // which lets tests check exact times.
    static Engine::Director* Sequence(const char* name, double duration) {
        auto* director = Engine::GameObject::Create(name)->AddComponent<Engine::Director>();
        director->setPlayOnAwake(false);
        director->setTimeUpdateMode(Engine::DirectorUpdateMode::Manual);
        auto asset = std::make_shared<Engine::SequenceAsset>(name);
        asset->setFixedDuration(duration);
        director->setPlayableAsset(asset);
        return director;
    }
    static Engine::ParticleSystem* Particles(const char* name) {
        auto* go = Engine::GameObject::Create(name);
        // The play-on-awake flag can be set only once the component exists, so the object stays
        // inactive until the flag is off; activating it afterwards then starts nothing.
        go->SetActive(false);  // wakes resting
        auto* system = go->AddComponent<Engine::ParticleSystem>();
        system->main().playOnAwake = false;
        go->SetActive(true);
        return system;
    }
    // Counts since the last stadium.clear(), or since the start of the test if it never clears.
    int Count(Stadium type) const { return static_cast<int>(std::count(stadium.begin(), stadium.end(), type)); }
    int Count(RacingAudioEvents::eEventType type) const {
        return static_cast<int>(std::count(racing.begin(), racing.end(), type));
    }

    std::shared_ptr<GameSceneContextWrapperService> wrapper;
    std::shared_ptr<VehicleManager> vehicles;
    // A deque rather than a vector, because Car() hands out references that must survive later
    // additions.
    std::deque<StationCar> cars;
    std::vector<Stadium> stadium;
    std::vector<Engine::GameObject*> senders;
    std::vector<RacingAudioEvents::eEventType> racing;
};

// --- Bank vault

class BankVaultTest : public StationPieceTest {
protected:
    // Gives the vault two half-second door sequences and its particle templates but does not
    // initialize it, so a test can still add effects, direction doors or a race first.
    void SetUp() override {
        StationPieceTest::SetUp();
        vault = Piece<BankVaultTrackPiece>("BankVault");
        left = Sequence("LeftDoor", 0.5);
        right = Sequence("RightDoor", 0.5);
        vault->SetDoorSequences(left, right);
        cashFlow = Particles("CashFlow");
        wheelCash = Particles("WheelCash");
        vault->SetMoneyParticles(cashFlow, Particles("CoinFlow"), wheelCash);
        vault->SetAudioSourceLocation(vault->gameObject());
    }
    // The vault goes before the base TearDown, while the vehicle manager and event handlers it
    // works with are still in place.
    void TearDown() override {
        vault->CleanUp();
        StationPieceTest::TearDown();
    }

    BankVaultTrackPiece* vault = nullptr;
    Engine::Director* left = nullptr;
    Engine::Director* right = nullptr;
    Engine::ParticleSystem* cashFlow = nullptr;
    Engine::ParticleSystem* wheelCash = nullptr;
};

// Checks both edges of each window. Forwards the doors open from 0.05 to 0.15 inclusive; backwards
// the window is mirrored to 0.85 to 0.95, so 0.16 opens nothing in either direction. A NaN ratio
// has to fail the range check and leave the doors shut.
TEST_F(BankVaultTest, TheDoorsOpenOnlyInsideTheWindowOfThePiecesDirection) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        bool backwards;
        float ratio;
        bool opens;
    } cases[] = {{false, 0.04f, false}, {false, 0.05f, true}, {false, 0.15f, true}, {false, 0.16f, false},
                 {true, 0.16f, false},  {true, 0.84f, false}, {true, 0.85f, true},  {true, 0.95f, true},
                 {true, 0.96f, false},  {false, nan, false}};
    vault->Initialize(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.backwards ? "backwards " : "forwards ") << c.ratio);
        vault->SetIsConnectedBackwards(c.backwards);
        // Resets the vault between rows. Without clearing the played marks, the row at 0.15 would
        // be refused because the row at 0.05 had already opened the doors; stopping the directors
        // makes the isPlaying check speak for this row alone.
        vault->OnDoorSequenceStopped(nullptr);
        left->Stop();
        right->Stop();
        stadium.clear();
        vault->TryTriggerBankDoorOpening(c.ratio);
        EXPECT_EQ(vault->LeftSideDoorOpenPlayed(), c.opens);
        EXPECT_EQ(vault->RightSideDoorOpenPlayed(), c.opens);
        EXPECT_EQ(left->isPlaying(), c.opens);
        EXPECT_EQ(Count(Stadium::BANK_DOOR_OPEN), c.opens ? 2 : 0) << "one per side";
    }
}

// The played marks block a second opening until the sequence ends. With 0.5 s doors, two steps of
// 0.3 s reach 0.6 s, past the end: the director stops, its time returns to 0 and the marks clear,
// so the next car in the window opens both sides again.
TEST_F(BankVaultTest, OpenDoorsReplayOnlyAfterTheirSequenceRanItsLength) {
    vault->Initialize(nullptr);
    vault->TryTriggerBankDoorOpening(0.1f);
    stadium.clear();
    vault->TryTriggerBankDoorOpening(0.12f);
    EXPECT_EQ(Count(Stadium::BANK_DOOR_OPEN), 0) << "a second car in the window";

    vault->UpdateComponent(0.3f);
    EXPECT_NEAR(left->time(), 0.3, 1e-6) << "advanced by the piece's own frame time";
    EXPECT_TRUE(vault->LeftSideDoorOpenPlayed());
    vault->UpdateComponent(0.3f);
    EXPECT_FALSE(left->isPlaying());
    EXPECT_EQ(left->time(), 0.0);
    EXPECT_FALSE(vault->LeftSideDoorOpenPlayed()) << "a stopped door sequence clears the marks";
    vault->TryTriggerBankDoorOpening(0.12f);
    EXPECT_EQ(Count(Stadium::BANK_DOOR_OPEN), 2);
}

// Start events are sent per car, but the stop event waits until the set of cars inside is empty.
// Two cars therefore give two starts and one stop. Because it is a set and not a counter,
// detaching the first car twice must not use up the second car's place.
TEST_F(BankVaultTest, TheMoneyLoopRunsWhileAnyCarIsInsideAndStopsWhenTheLastLeaves) {
    vault->Initialize(nullptr);
    StationCar& first = Car();
    StationCar& second = Car(false);
    vault->TriggerVehicleAttachedEvents(first.car);
    EXPECT_TRUE(cashFlow->isPlaying()) << "with the first car";
    auto& wheels = first.car->GetVehicleTrackPieceAnimationController();
    ASSERT_TRUE(wheels.IsWheelCashVFXAttached());
    EXPECT_NE(wheels.LeftBackWheelCashVFX(), wheelCash) << "copies of the template";
    EXPECT_FALSE(wheelCash->gameObject()->activeSelf());
    vault->TriggerVehicleAttachedEvents(second.car);
    EXPECT_EQ(Count(Stadium::START_LOOP_BANK_MONEY), 2) << "one per car";
    EXPECT_EQ(vault->VehiclesInside(), 2u);

    // The wheel cash begins at a ratio of 0.1, that value included; 0.09 is still too early.
    vault->TryTriggerVehicleEnteringVault(0.09f, first.car);
    EXPECT_FALSE(wheels.IsPlayingWheelCashVFX());
    vault->TryTriggerVehicleEnteringVault(0.1f, first.car);
    EXPECT_TRUE(wheels.IsPlayingWheelCashVFX());

    // Leaving stops this car's own wheel effect at once, though the shared loop goes on for the
    // other car.
    vault->TriggerVehicleDetachedEvents(first.car);
    EXPECT_FALSE(wheels.IsPlayingWheelCashVFX());
    EXPECT_EQ(Count(Stadium::STOP_LOOP_BANK_MONEY), 0) << "one car still inside";
    vault->TriggerVehicleDetachedEvents(first.car);
    EXPECT_EQ(Count(Stadium::STOP_LOOP_BANK_MONEY), 0) << "an unmatched detach changes nothing";
    vault->TriggerVehicleDetachedEvents(second.car);
    EXPECT_EQ(Count(Stadium::STOP_LOOP_BANK_MONEY), 1);
    EXPECT_FALSE(cashFlow->isEmitting());
    EXPECT_EQ(senders.back(), vault->gameObject());
}

// Covers two ways a car can vanish without a detach call. Either one left in the set would keep
// the money loop running for good.
TEST_F(BankVaultTest, ACarUnregisteredOrDestroyedInsideStillLetsTheLoopStop) {
    vault->Initialize(nullptr);
    StationCar& unregistered = Car();
    vault->TriggerVehicleAttachedEvents(unregistered.car);
    vehicles->UnRegisterVehicle(unregistered.car);
    // No update runs in between, so the vault must react to the unregistering itself rather than
    // find out on a later frame.
    EXPECT_EQ(vault->VehiclesInside(), 0u);
    EXPECT_EQ(Count(Stadium::STOP_LOOP_BANK_MONEY), 1);

    StationCar& destroyed = Car();
    vault->TriggerVehicleAttachedEvents(destroyed.car);
    // This car is destroyed without being unregistered by the test, so the vault gets an update in
    // which to notice that the object is gone. The stop count of 2 below includes the one from the
    // first car.
    destroyed.car->CleanUp();
    destroyed.gridObject->CleanUp();
    Engine::Object::DestroyImmediate(destroyed.gridObject->gameObject());
    // Tells TearDown to skip this entry, as its car and grid object have already been cleaned up.
    destroyed.car = nullptr;
    vault->UpdateComponent(0.02f);
    EXPECT_EQ(vault->VehiclesInside(), 0u);
    EXPECT_EQ(Count(Stadium::STOP_LOOP_BANK_MONEY), 2);
}

// The delay and the sequence add up: nothing at 19.9 s, the 20 s delay passes at 20.1 s, and a
// further 1.0 s finishes the effects sequence, which is when the coins play. In a race neither
// timer is created, so 26 s in total bring no coins.
TEST_F(BankVaultTest, TheBuilderEffectsReplayEveryDelayButNotInARace) {
    auto* coins = Particles("Coins");
    vault->SetEffects(Sequence("Effects", 1.0), {coins}, 20.0f);
    vault->Initialize(nullptr);
    vault->OnObjectPlacedOnGrid();
    vault->UpdateComponent(19.9f);
    EXPECT_FALSE(coins->isPlaying());
    vault->UpdateComponent(0.2f);
    vault->UpdateComponent(1.0f);
    EXPECT_TRUE(coins->isPlaying()) << "when the effects sequence has run its length";
    // The fixture's TearDown cleans the vault up once more, so CleanUp has to bear a second call.
    vault->CleanUp();
    EXPECT_EQ(vault->EffectsDelayTimer(), nullptr);

    // The race has to exist before the second piece is initialized, since its timers are checked
    // right after Initialize.
    Race();
    auto* raced = Piece<BankVaultTrackPiece>();
    auto* racedCoins = Particles("RacedCoins");
    raced->SetEffects(Sequence("RacedEffects", 1.0), {racedCoins}, 20.0f);
    raced->Initialize(nullptr);
    EXPECT_EQ(raced->EffectsDelayTimer(), nullptr);
    EXPECT_EQ(raced->ExtraEffectsTimer(), nullptr);
    raced->OnObjectPlacedOnGrid();
    raced->UpdateComponent(25.0f);
    raced->UpdateComponent(1.0f);
    EXPECT_FALSE(racedCoins->isPlaying());
    raced->CleanUp();
}

// Setting the direction alone is not what this checks; the doors are read after OnRaceValidated,
// which switches the set for the other direction off.
TEST_F(BankVaultTest, OnlyTheDoorsOfTheDrivingDirectionStay) {
    auto* forward = Engine::GameObject::Create("ForwardDoors");
    auto* backward = Engine::GameObject::Create("BackwardDoors");
    vault->SetDirectionDoors({forward}, {backward});
    vault->Initialize(nullptr);
    vault->SetIsConnectedBackwards(true);
    vault->OnRaceValidated();
    EXPECT_FALSE(forward->activeSelf());
    EXPECT_TRUE(backward->activeSelf());
}

// --- Police station

TEST_F(StationPieceTest, ASwingingDoorOpensToItsSideAndClosesTwoSecondsLater) {
    // The sign of the yaw comes from the door's side times the driving direction: right is +90
    // forwards and -90 backwards, and left is the reverse of both. Driving backwards flips the
    // sign, so the door swings away from the oncoming car either way round.
    const struct {
        ePoliceDoorPosition position;
        bool backwards;
        float yaw;
    } cases[] = {{ePoliceDoorPosition::RIGHT, false, 90.0f},
                 {ePoliceDoorPosition::RIGHT, true, -90.0f},
                 {ePoliceDoorPosition::LEFT, false, -90.0f},
                 {ePoliceDoorPosition::LEFT, true, 90.0f}};
    StationCar& car = Car();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.backwards ? "backwards " : "forwards ") << c.yaw);
        // The door reads the driving direction from the road handed to SetTrigger, so each row
        // builds its own road and sets its direction before the door is initialized.
        auto* road = Piece<TrackPieceComponent>();
        road->SetIsConnectedBackwards(c.backwards);
        auto* go = Engine::GameObject::Create("Door");
        auto* collider = go->AddComponent<Engine::BoxCollider>();
        auto* door = go->AddComponent<PoliceStationDoorCollider>();
        door->SetAssociatedCollider(collider);
        door->SetTrigger(road, {0.0f, 1.0f});
        door->SetDoor(go->transform(), c.position);
        door->Initialize(nullptr);

        Hit(door, car);
        EXPECT_EQ(door->RotationToApply().y, c.yaw);
        EXPECT_FALSE(collider->enabled()) << "cars pass the open door";
        // The swing is a tween and advances with the tween clock, while the closing delay advances
        // with the receiver's own update. This step finishes the swing without using up any of the
        // two seconds.
        Engine::Tweening::Tweens::Update(Engine::Tweening::UpdateType::Normal, 0.3f, 0.3f);
        // Compares where the door's forward axis points instead of the quaternions themselves,
        // since q and -q stand for the same rotation.
        ExpectNear(go->transform()->localRotation() * Vector3{0, 0, 1},
                   Engine::Quaternion::Euler({0, c.yaw, 0}) * Vector3{0, 0, 1});
        door->UpdateCollisionCastReceiver(1.0f);
        Hit(door, car);
        door->UpdateCollisionCastReceiver(0.9f);
        EXPECT_FALSE(collider->enabled()) << "a hit while open restarted nothing";
        // Brings the time to 1.0 + 0.9 + 0.2 = 2.1 s after the first hit but just 1.1 s after the
        // second. A door whose delay was restarted by the second hit would still be open here.
        door->UpdateCollisionCastReceiver(0.2f);
        EXPECT_TRUE(collider->enabled());
        // No tween update has run since the door closed, so the closed rotation must be in place
        // already.
        ExpectNear(go->transform()->localRotation() * Vector3{0, 0, 1}, {0, 0, 1});
        door->CleanUp();
    }
}

// Sets up a lone jail door with a sliding sequence and two break sequences, one for each driving
// direction. The modifier is kept so that a test can look for this very object among a car's
// modifiers.
class JailDoorTest : public StationPieceTest {
protected:
    void SetUp() override {
        StationPieceTest::SetUp();
        auto* go = Engine::GameObject::Create("JailDoor");
        collider = go->AddComponent<Engine::BoxCollider>();
        jail = go->AddComponent<PoliceStationJailDoorCollider>();
        jail->SetAssociatedCollider(collider);
        sliding = Sequence("Sliding", 2.0);
        breakForward = Sequence("BreakForward", 1.0);
        jail->SetSequences(sliding, breakForward, Sequence("BreakReverse", 1.0));
        modifier = std::make_shared<StatsModifiers>();
        jail->SetStatsModifier(modifier);
    }
    void TearDown() override {
        jail->CleanUp();
        StationPieceTest::TearDown();
    }
    // Gives the car a definition of its own before adding the edge, so no other car becomes sturdy
    // with it.
    static void MakeSturdy(VehicleComponent* car) {
        car->SetVehicleDefinition(std::make_shared<VehicleDefinition>());
        car->GetVehicleDefinition()->m_VehicleStats.m_VehicleEdges.push_back(Vehicles::eVehicleEdgeType::STURDY);
    }
    static void MakeInvulnerable(VehicleComponent* car) {
        auto shield = std::make_shared<StatsModifiers>();
        shield->m_Invulnerable = true;
        car->GetVehicleStatsHandler().AddModifier(shield, true);
    }

    Engine::BoxCollider* collider = nullptr;
    PoliceStationJailDoorCollider* jail = nullptr;
    Engine::Director* sliding = nullptr;
    Engine::Director* breakForward = nullptr;
    std::shared_ptr<StatsModifiers> modifier;
};

// The rows fix the order of the checks. Sturdy comes first, so a car that is both sturdy and
// invulnerable is boosted and keeps its shield unused. Next an invulnerable car spends one use of
// its shield, and a car with neither receives the penalty modifier. The door itself breaks in each
// case.
TEST_F(JailDoorTest, SturdyCarsAreBoostedInvulnerableOnesUseTheirShieldOthersTakeThePenalty) {
    const struct {
        bool sturdy, invulnerable;
        bool boosted, shieldUsed, penalised;
    } cases[] = {{true, true, true, false, false},
                 {true, false, true, false, false},
                 {false, true, false, true, false},
                 {false, false, false, false, true}};
    jail->Initialize(nullptr);
    // No road has been set on the door, and the forward break sequence is the one chosen.
    EXPECT_EQ(jail->BreakDirector(), breakForward);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sturdy " << c.sturdy << " invulnerable " << c.invulnerable);
        breakForward->Stop();  // each hit starts the break anew
        StationCar& car = Car();
        if (c.sturdy) MakeSturdy(car.car);
        if (c.invulnerable) MakeInvulnerable(car.car);
        Hit(jail, car);
        EXPECT_EQ(sliding->state(), Engine::PlayState::Paused) << "the slide holds while the door is smashed";
        const auto& pieceEffects = car.car->GetVehicleTrackPieceAnimationController();
        EXPECT_EQ(pieceEffects.IsPlayingTrackBoost(), c.boosted);
        if (c.boosted) {
            EXPECT_FLOAT_EQ(pieceEffects.BoostTimer().StartTime(), 1.0f);
        }
        EXPECT_EQ(car.car->GetVehicleStatsHandler().InvulnerabilitiesUsed(), c.shieldUsed ? 1 : 0);
        const auto& held = car.car->GetVehicleStatsHandler().Modifiers();
        // Compares shared pointers, so it finds the jail door's own modifier and not merely one
        // with equal values.
        EXPECT_EQ(std::count(held.begin(), held.end(), modifier), c.penalised ? 1 : 0);
        EXPECT_FALSE(collider->enabled()) << "smashed by every car";
        EXPECT_TRUE(breakForward->isPlaying());
        // One step of exactly 2 s is enough, so the end of the delay is inclusive. The same moment
        // brings the collider back and resumes the slide that the hit had paused.
        jail->UpdateCollisionCastReceiver(2.0f);
        EXPECT_TRUE(collider->enabled()) << "back after 2 seconds";
        EXPECT_TRUE(sliding->isPlaying()) << "and slides on";
    }
    // Four cars have smashed the door by now without a sound, because this test never calls
    // Race().
    EXPECT_EQ(Count(RacingAudioEvents::eEventType::PRISON_CELL_CRASH), 0) << "race sounds only in a race";
}

// Breaking is followed by a pause of the race, which must hold the break sequence where it is and
// not stop it; returning to the play state lets it carry on.
TEST_F(JailDoorTest, InARaceTheDoorSoundsAndItsSequencesFreezeWhilePaused) {
    auto* race = Race();
    const auto [play, pause] = AddPlayAndPauseStates(race);
    auto* road = Piece<TrackPieceComponent>();
    jail->SetTrigger(road, {0.0f, 1.0f});
    jail->Initialize(nullptr);
    StationCar& car = Car();
    Hit(jail, car);
    EXPECT_EQ(Count(RacingAudioEvents::eEventType::PRISON_CELL_CRASH), 1);
    race->SetState(pause);
    EXPECT_EQ(breakForward->state(), Engine::PlayState::Paused);
    race->SetState(play);
    EXPECT_TRUE(breakForward->isPlaying());

    // The car hit the door but was never placed on a lane of the road, so the start of the slide
    // finds no car to play the sound for.
    jail->ProcessJailDoorStartMoving();
    EXPECT_EQ(Count(Stadium::PRISON_CELL_SLIDE), 0) << "no car on the piece's tracks";
}

// Makes twelve stations and checks each door for exactly one of two outcomes: opened, with its
// obstacle object switched off, or armed, with the obstacle initialized. Open counts must lie
// between 1 and 3, both included. The empty rear list cannot satisfy its own range of 1 to 3,
// which has to be logged as an error.
TEST_F(StationPieceTest, TheEndlessStationOpensARandomShareOfItsDoorsAndArmsTheRest) {
    Engine::Application::setIsDevelopmentBuild(true);
    // A fixed seed gives the same draws on each run, so the check for varying counts at the end
    // cannot fail by chance.
    Engine::Random::InitState(7);
    std::vector<int> openCounts;
    for (int draw = 0; draw < 12; ++draw) {
        std::vector<PoliceStationDoor> doors(3);
        std::vector<BaseObstacleTrigger*> obstacles;
        for (PoliceStationDoor& door : doors) {
            auto* go = Engine::GameObject::Create("Door");
            door.m_DoorObstacle = go->AddComponent<BaseObstacleTrigger>();
            // The door list is moved into the station below, so the obstacles are remembered
            // separately for the checks.
            obstacles.push_back(door.m_DoorObstacle.get());
        }
        auto* station = Piece<PoliceStationEndlessTrackPieceComponent>();
        station->SetDoors({1, 3}, std::move(doors), {1, 3}, {});
        // Made anew for each station and before Initialize, so the error found belongs to this
        // draw.
        Engine::ScopedLogCapture capture;
        station->Initialize(nullptr);
        int open = 0;
        for (BaseObstacleTrigger* obstacle : obstacles) {
            const bool opened = !obstacle->gameObject()->activeSelf();
            EXPECT_NE(opened, obstacle->IsInitialized()) << "each door is either open or armed";
            open += opened ? 1 : 0;
        }
        EXPECT_GE(open, 1);
        EXPECT_LE(open, 3);
        openCounts.push_back(open);
        EXPECT_TRUE(capture.log().Contains(Engine::LogType::Error, "Invalid number of doors to open!"))
            << "no rear doors to open";
    }
    // The count of the first value would be 12 only if each draw had opened the same number of
    // doors.
    EXPECT_NE(std::count(openCounts.begin(), openCounts.end(), openCounts.front()), 12) << "drawn at random";
}

// --- Water jets

class WaterJetTest : public StationPieceTest {
protected:
    // The jet stands alone, outside a piece. It is given one vignette and one vehicle effect, with
    // NONE in the remaining effect slot, and is left uninitialized so that tests can still change
    // the hit.
    void SetUp() override {
        StationPieceTest::SetUp();
        auto* go = Engine::GameObject::Create("Jet");
        jet = go->AddComponent<FireStationWaterJetCollider>();
        jet->SetAssociatedCollider(go->AddComponent<Engine::BoxCollider>());
        jet->SetEffects(Vignette::WATER, VFX::WATER_TRAIL, VFX::NONE);
        modifier = std::make_shared<StatsModifiers>();
        jet->SetStatsModifier(modifier);
    }
    void TearDown() override {
        jet->CleanUp();
        StationPieceTest::TearDown();
    }

    FireStationWaterJetCollider* jet = nullptr;
    std::shared_ptr<StatsModifiers> modifier;
};

// Separates the look of a hit from its consequences. Both cars get the vignette and the water
// trail; the unprotected one also gets the spin-out, one modifier and the sound. The shielded car
// pays with one use of its invulnerability, and the sound count stays at 1.
TEST_F(WaterJetTest, AHitSpinsTheCarOutButAnInvulnerableCarKeepsOnlyTheLook) {
    Race();
    jet->Initialize(nullptr);
    StationCar& plain = Car();
    Hit(jet, plain);
    EXPECT_TRUE(plain.car->IsCameraVignetteShown(Vignette::WATER));
    EXPECT_TRUE(plain.car->GetVehicleParticleSystemHandler().IsPlaying(VFX::WATER_TRAIL));
    EXPECT_EQ(plain.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::SPIN_OUT);
    EXPECT_EQ(plain.car->GetVehicleStatsHandler().Modifiers().size(), 1u);
    EXPECT_EQ(Count(RacingAudioEvents::eEventType::FIRE_HOSE_HIT), 1);

    StationCar& shielded = Car();
    auto shield = std::make_shared<StatsModifiers>();
    shield->m_Invulnerable = true;
    shielded.car->GetVehicleStatsHandler().AddModifier(shield, true);
    Hit(jet, shielded);
    EXPECT_TRUE(shielded.car->IsCameraVignetteShown(Vignette::WATER));
    EXPECT_TRUE(shielded.car->GetVehicleParticleSystemHandler().IsPlaying(VFX::WATER_TRAIL));
    EXPECT_NE(shielded.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::SPIN_OUT);
    EXPECT_EQ(shielded.car->GetVehicleStatsHandler().InvulnerabilitiesUsed(), 1);
    EXPECT_EQ(Count(RacingAudioEvents::eEventType::FIRE_HOSE_HIT), 1);
}

// The jet remembers each hit and compares the car's state on its own Update. While the car is
// still in the hit state the effects stay; once it has left, the next Update stops them and drops
// the entries.
TEST_F(WaterJetTest, EffectsStopTheFrameAfterTheCarLeavesTheHitStateForEveryHit) {
    jet->SetHit(eVehicleStateID::SPIN_OUT, RacingAudioEvents::eEventType::NONE, true);
    jet->Initialize(nullptr);
    StationCar& car = Car();
    Hit(jet, car);
    Hit(jet, car);
    EXPECT_EQ(jet->RememberedHits(), 2u) << "hit twice before leaving the state";
    jet->Update();
    EXPECT_TRUE(car.car->IsCameraVignetteShown(Vignette::WATER)) << "still spinning";
    car.car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
    jet->Update();
    // The same car holds two neighbouring entries. A loop that removed one and stepped on without
    // care would skip the second, leaving 1 here.
    EXPECT_EQ(jet->RememberedHits(), 0u) << "both entries in one frame";
    EXPECT_FALSE(car.car->IsCameraVignetteShown(Vignette::WATER));
    EXPECT_FALSE(car.car->GetVehicleParticleSystemHandler().IsPlaying(VFX::WATER_TRAIL));

    StationCar& gone = Car();
    Hit(jet, gone);
    vehicles->UnRegisterVehicle(gone.car);
    // Read without an Update in between: unregistering has to drop the entry itself, or the jet
    // would hold on to a car the game no longer knows.
    EXPECT_EQ(jet->RememberedHits(), 0u) << "an unregistered car is let go";
}

// The jets swap sides after 3 s: nothing at 2.9 s, swapped at 3.1 s, and swapped back 3.0 s later.
// Front and back always face opposite ways. The fuel stop shares the class and its starting
// triggers but must never swap.
TEST_F(StationPieceTest, TheJetsSweepEveryThreeSecondsExceptAtTheFuelStop) {
    // The controller has a single state and no transitions, so nothing uses up a trigger once it
    // is set and GetBool can still read it after Initialize.
    const auto controller = Engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "name": "Jet", "parameters": [ { "name": "GoingLeft", "type": "Trigger" }, { "name": "GoingRight", "type": "Trigger" } ],
      "clips": [ { "name": "Idle", "length": 1, "isLooping": true } ],
      "layers": [ { "name": "Base Layer", "stateMachine": { "defaultState": "Idle",
                    "states": [ { "name": "Idle", "motion": "Idle" } ] } } ] })"),
                                                                 "test");
    for (bool fuelStop : {false, true}) {
        SCOPED_TRACE(fuelStop ? "fuel stop" : "water jet");
        WaterJetTrackPiece* piece = fuelStop ? static_cast<WaterJetTrackPiece*>(Piece<FuelStopTrackPieceComponent>())
                                             : Piece<WaterJetTrackPiece>();
        auto* front = Engine::GameObject::Create("Front")->AddComponent<Engine::Animator>();
        auto* back = Engine::GameObject::Create("Back")->AddComponent<Engine::Animator>();
        front->setRuntimeAnimatorController(controller);
        back->setRuntimeAnimatorController(controller);
        // The second jet on each side is left out, so the piece has to cope with null animators.
        piece->SetJets(front, nullptr, back, nullptr);
        piece->Initialize(nullptr);
        EXPECT_TRUE(front->GetBool("GoingLeft"));
        EXPECT_TRUE(back->GetBool("GoingRight"));
        piece->UpdateComponent(2.9f);
        EXPECT_EQ(piece->FrontTrigger(), "GoingLeft");
        piece->UpdateComponent(0.2f);
        EXPECT_EQ(piece->FrontTrigger(), fuelStop ? "GoingLeft" : "GoingRight");
        EXPECT_EQ(piece->BackTrigger(), fuelStop ? "GoingRight" : "GoingLeft");
        piece->UpdateComponent(3.0f);
        EXPECT_EQ(piece->FrontTrigger(), "GoingLeft") << "back again, or never moved";
        piece->CleanUp();
    }
}

// Before placement 25 s go by, more than the 20 s delay, and the bell stays silent. Once the
// station is on the grid, one step of 20 s rings it.
TEST_F(StationPieceTest, TheFireStationRingsItsBellWithEachGridEffect) {
    auto* station = Piece<FireStationTrackPiece>();
    auto* bell = Sequence("Bell", 1.0);
    station->SetBell(bell);
    station->SetGridEffectsDelay(20.0f);
    station->Initialize(nullptr);
    station->UpdateComponent(25.0f);
    EXPECT_FALSE(bell->isPlaying()) << "not placed yet";
    station->OnObjectPlacedOnGrid();
    station->UpdateComponent(20.0f);
    EXPECT_TRUE(bell->isPlaying());
    station->CleanUp();
}

// Runs the vault's set rule on two other pieces: one start per car, and one stop when the set
// empties. Here the last car leaves by being unregistered. Each piece has its own event types, so
// the counts need no clearing between the cases.
TEST_F(StationPieceTest, CountedLoopsStartPerCarAndStopWhenTheSetEmpties) {
    auto* fuel = Piece<FuelStopTrackPieceComponent>();
    auto* loop = Piece<LoopAudioTrackPieceComponent>();
    loop->SetEvents(Stadium::START_LOOP_AQUARIUM, Stadium::STOP_LOOP_AQUARIUM);
    fuel->Initialize(nullptr);
    loop->Initialize(nullptr);
    const struct {
        TrackPieceComponent* piece;
        Stadium start, stop;
    } cases[] = {{fuel, Stadium::START_LOOP_FUEL, Stadium::STOP_LOOP_FUEL},
                 {loop, Stadium::START_LOOP_AQUARIUM, Stadium::STOP_LOOP_AQUARIUM}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece == fuel ? "fuel stop" : "loop sound");
        StationCar& first = Car();
        StationCar& second = Car(false);
        c.piece->TriggerVehicleAttachedEvents(first.car);
        c.piece->TriggerVehicleAttachedEvents(second.car);
        EXPECT_EQ(Count(c.start), 2);
        c.piece->TriggerVehicleDetachedEvents(first.car);
        c.piece->TriggerVehicleDetachedEvents(first.car);
        EXPECT_EQ(Count(c.stop), 0) << "an unmatched detach changes nothing";
        vehicles->UnRegisterVehicle(second.car);
        EXPECT_EQ(Count(c.stop), 1) << "the car unregistered on the piece left it";
        EXPECT_EQ(senders.back(), c.piece->gameObject());
    }
    fuel->CleanUp();
    loop->CleanUp();
}

// --- Volcano and wheel booster

TEST_F(StationPieceTest, TheVolcanoRipplesShakesAndErruptsInItsTenSecondCycle) {
    auto* volcano = Piece<VolcanoTrackPiece>();
    auto* burst = Particles("Burst");
    auto* ripple = Particles("Ripple");
    volcano->SetParts(nullptr, burst, ripple);
    volcano->Initialize(nullptr);
    // Frames of 0.02 s: the eruption restarts the timers inside a frame, so
    // each later moment may come one frame early.
    const auto run = [volcano](float seconds) {
        for (int frame = 0; frame < static_cast<int>(std::lround(seconds / 0.02f)); ++frame)
            volcano->UpdateComponent(0.02f);
    };
    // One pass is 247 + 5 + 95 + 5 + 145 + 3 = 500 frames, exactly 10 s, so the second pass starts
    // in step with the volcano's next cycle and proves that the eruption restarts the timers.
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        // The burst from the previous pass may still be playing, which would spoil the checks that
        // nothing has started yet.
        burst->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        ripple->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        stadium.clear();
        run(4.94f);
        EXPECT_FALSE(ripple->isPlaying());
        run(0.1f);
        EXPECT_TRUE(ripple->isPlaying()) << "ripple at +5";
        run(1.9f);
        EXPECT_EQ(Count(Stadium::VOLCANO_ERUPT), 0);
        run(0.1f);
        EXPECT_EQ(Count(Stadium::VOLCANO_ERUPT), 1) << "shake and stadium sound at +7";
        run(2.9f);
        EXPECT_FALSE(burst->isPlaying());
        run(0.06f);
        EXPECT_TRUE(burst->isPlaying()) << "eruption at +10";
    }
    volcano->CleanUp();
}

// Past the minimum distance the strength falls as 10 divided by the distance: 10 / 25 = 0.4, and
// 10 / 49 just before the end. At 50 it does not fade to a small value but sends no impulse. With
// a full strength of 2.0, the car at 25 must get an impulse of 0.8.
TEST_F(StationPieceTest, TheShakeIsFullUpToTheMinimumDistanceAndGoneFromTheMaximum) {
    Race();
    auto* volcano = Piece<VolcanoTrackPiece>();
    volcano->SetShake(2.0f, VolcanoTrackPiece::MIN_DISTANCE, VolcanoTrackPiece::MAX_DISTANCE);
    const struct {
        float distance;
        float strength;  // of the full strength; negative: no shake
    } cases[] = {{0.0f, 1.0f}, {5.0f, 1.0f}, {10.0f, 1.0f}, {25.0f, 0.4f}, {49.0f, 10.0f / 49.0f}, {50.0f, -1.0f}};
    std::vector<RacingModeCameraController*> cameras;
    for (const auto& c : cases) {
        StationCar& car = Car(true, {c.distance, 0.0f, 0.0f});
        // The cameras are made before the volcano is initialized, because the number of player
        // cameras is checked straight after Initialize.
        cameras.push_back(EngineTesting::MakeTestRaceCamera(car.car));
    }
    // A computer car's camera is no player's: it is never shaken.
    RacingModeCameraController* computerCamera = EngineTesting::MakeTestRaceCamera(Car(false, {1.0f, 0.0f, 0.0f}).car);
    volcano->Initialize(nullptr);
    EXPECT_EQ(volcano->PlayerCameraCount(), std::size(cases));
    // Called directly, which spares the test from stepping through the cycle up to the shake.
    volcano->OnCameraShakeCooldownDone();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].distance);
        // Each camera belongs to the car in the same row, so the index links the distance to the
        // impulse it should have received.
        const Engine::Rig::ImpulseSource* source = cameras[i]->m_ShakeSources[0].get();
        if (cases[i].strength < 0.0f) {
            EXPECT_EQ(source->ImpulseCount(), 0u);
            continue;
        }
        ASSERT_EQ(source->ImpulseCount(), 1u);
        EXPECT_NEAR(source->Impulses()[0].velocity.x, 2.0f * cases[i].strength, 1e-5f);
        EXPECT_FLOAT_EQ(source->m_ImpulseDefinition.m_TimeEnvelope.m_SustainTime,
                        VolcanoTrackPiece::CAMERA_SHAKE_DURATION);
    }
    EXPECT_EQ(computerCamera->m_ShakeSources[0].get()->ImpulseCount(), 0u);
    volcano->SetShake(0.0f, VolcanoTrackPiece::MIN_DISTANCE, VolcanoTrackPiece::MAX_DISTANCE);
    EXPECT_EQ(volcano->ShakeStrengthAt(0.0f), 0.0f) << "no strength at the volcano itself is no NaN";
    volcano->CleanUp();
}

// The arrows turn by a texture scale of -1 in x. That would turn the arrows on each renderer
// sharing the material, so the piece first swaps in a duplicate from MaterialDuplicator, and the
// shared original must still read (1, 1) afterwards.
TEST_F(StationPieceTest, ArrowsTurnWithTheDrivingDirectionOnAMaterialOfTheirOwn) {
    auto shared = std::make_shared<Engine::Material>("Standard");
    shared->setName("Arrows");
    for (bool volcanoPiece : {false, true}) {
        SCOPED_TRACE(volcanoPiece ? "volcano" : "wheel booster");
        TrackPieceComponent* piece = nullptr;
        auto* arrows = Engine::GameObject::Create(std::string(WheelBoosterTrackPiece::WHEEL_BOOSTER_ARROWS))
                           ->AddComponent<Engine::MeshRenderer>();
        arrows->setSharedMaterial(shared);
        if (volcanoPiece) {
            auto* volcano = Piece<VolcanoTrackPiece>();
            volcano->SetParts(arrows, nullptr, nullptr);
            piece = volcano;
        } else {
            piece = Piece<WheelBoosterTrackPiece>();
            // The wheel booster is not handed its renderer as the volcano is, so the arrows
            // object, created under the name the class defines, has to be its child before
            // Initialize runs.
            arrows->transform()->SetParent(piece->transform(), false);
        }
        piece->Initialize(nullptr);
        ASSERT_NE(arrows->sharedMaterial(), shared) << "duplicated";
        piece->SetIsConnectedBackwards(true);
        piece->OnRaceValidated();
        EXPECT_EQ(arrows->sharedMaterial()->GetTextureScale("_MainTex"), (Engine::Vector2{-1.0f, 1.0f}));
        EXPECT_EQ(shared->GetTextureScale("_MainTex"), (Engine::Vector2{1.0f, 1.0f}));
        // Turning back must restore +1, so the scale has to be set from the direction each time.
        piece->SetIsConnectedBackwards(false);
        piece->OnRaceValidated();
        EXPECT_EQ(arrows->sharedMaterial()->GetTextureScale("_MainTex"), (Engine::Vector2{1.0f, 1.0f}));
        // Read before CleanUp, as the same group is looked up again afterwards to see that its
        // entry is gone.
        const std::string group = volcanoPiece ? static_cast<VolcanoTrackPiece*>(piece)->MaterialGroupID()
                                               : static_cast<WheelBoosterTrackPiece*>(piece)->GroupID();
        EXPECT_EQ(RacingServices::Get<MaterialDuplicator>()->GetOriginalMaterial(group), shared);
        piece->CleanUp();
        EXPECT_EQ(RacingServices::Get<MaterialDuplicator>()->GetOriginalMaterial(group), nullptr)
            << "the group is deleted at clean-up";
    }
}

// --- Templates

TEST_F(StationPieceTest, EveryMachinePieceLoadsWholeFromItsTemplate) {
    const struct {
        const char* item;
        // A plain function pointer is enough, because none of the lambdas captures anything.
        bool (*hasPiece)(const Engine::GameObject*);
    } cases[] = {
        {"1x1_BankVault",
         [](const Engine::GameObject* o) { return o->GetComponent<BankVaultTrackPiece>() != nullptr; }},
        {"1x1_PoliceStation",
         [](const Engine::GameObject* o) { return o->GetComponent<PoliceStationTrackPiece>() != nullptr; }},
        {"1x1_PoliceStationEndless",
         [](const Engine::GameObject* o) {
             const auto* station = o->GetComponent<PoliceStationEndlessTrackPieceComponent>();
             return station != nullptr && station->FrontDoors().size() == 3 && station->RearDoors().size() == 3;
         }},
        {"1x1_WaterJet", [](const Engine::GameObject* o) { return o->GetComponent<WaterJetTrackPiece>() != nullptr; }},
        {"1x1_FireStation",
         [](const Engine::GameObject* o) { return o->GetComponent<FireStationTrackPiece>() != nullptr; }},
        {"1x1_FuelStop",
         [](const Engine::GameObject* o) { return o->GetComponent<FuelStopTrackPieceComponent>() != nullptr; }},
        {"1x1_Volcano", [](const Engine::GameObject* o) { return o->GetComponent<VolcanoTrackPiece>() != nullptr; }},
        {"1x1_WheelBooster",
         [](const Engine::GameObject* o) {
             const auto* booster = o->GetComponent<WheelBoosterTrackPiece>();
             return booster != nullptr && booster->ArrowsRenderer() != nullptr && !booster->GroupID().empty();
         }},
        {"1x1_Aquarium",
         [](const Engine::GameObject* o) { return o->GetComponent<LoopAudioTrackPieceComponent>() != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Begins a fresh log for each template, so an error counts against the one that caused it.
        Engine::ScopedLogCapture capture;
        TrackPieceComponent* piece = MakeRoadPiece(c.item);
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(c.hasPiece(piece->gameObject()));
        EXPECT_NE(piece->PathGenerator(), nullptr) << "its lanes come with the straight";
        EXPECT_EQ(capture.log().Count(Engine::LogType::Error), 0u);
        EXPECT_EQ(capture.log().Count(Engine::LogType::Warning), 0u);
    }
}

// Follows the slide through the real template: advancing the directors fires the signal, the
// signal calls the jail door's entry point, and the sound follows because a car is on the piece.
// It is the counterpart of the jail door test above, where no car was on the tracks.
TEST_F(StationPieceTest, TheJailDoorsSlideCallsItsEntryPointForTheCarsOnThePiece) {
    Race();
    TrackPieceComponent* piece = MakeRoadPiece("1x1_PoliceStation");
    ASSERT_NE(piece, nullptr);
    StationCar& car = Car();
    TrackPath* lane = LaneA(piece);
    // Puts the car on the lane's start, which is what makes it a car on this piece; the second car
    // is never given a lane, and the count of 1 shows it was passed over.
    car.follower->InitPosition(lane, lane->StartAnchor->transform()->position());
    Car(false);  // a car elsewhere hears nothing
    std::vector<CollisionCastReceiver*> receivers =
        piece->gameObject()->GetComponentsInChildren<CollisionCastReceiver>();
    ASSERT_EQ(receivers.size(), 5u);
    // These sequences run on the directors' own update and not on the piece's, so one frame is
    // given to all of them.
    Engine::Director::UpdateAll(0.02f, 0.02f);
    EXPECT_EQ(Count(Stadium::PRISON_CELL_SLIDE), 1) << "the slide's signal at its start";

    auto* door = piece->gameObject()->GetComponentInChildren<PoliceStationDoorCollider>();
    Hit(door, car);
    EXPECT_FALSE(door->AssociatedCollider()->enabled());
    // The time is given to the station and not to the door, so the collider comes back only if the
    // piece passes its updates on to its receivers.
    piece->UpdateComponent(2.0f);
    EXPECT_TRUE(door->AssociatedCollider()->enabled()) << "the station advances its doors";
}

// Checks that the template wires the jets up completely: the animator took its first trigger when
// the piece loaded, and the collider carries a hit state, a vignette and a modifier without the
// test setting them.
TEST_F(StationPieceTest, TheJetsOfTheTemplateTakeTheirTriggersAndHitCars) {
    Race();
    TrackPieceComponent* piece = MakeRoadPiece("1x1_FireStation");
    ASSERT_NE(piece, nullptr);
    auto* front = piece->gameObject()->transform()->Find("Jets/Front");
    ASSERT_NE(front, nullptr);
    auto* animator = front->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool("GoingLeft"));
    StationCar& car = Car();
    Hit(front->GetComponent<FireStationWaterJetCollider>(), car);
    EXPECT_EQ(car.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::SPIN_OUT);
    EXPECT_TRUE(car.car->IsCameraVignetteShown(Vignette::WATER));
    EXPECT_EQ(car.car->GetVehicleStatsHandler().Modifiers().size(), 1u) << "the jet's modifier";
    // No jet Update runs before the next check, so the detach itself must stop the effects without
    // waiting for the car to leave the hit state.
    piece->TriggerVehicleDetachedEvents(car.car);
    EXPECT_FALSE(car.car->IsCameraVignetteShown(Vignette::WATER)) << "stopped as the car leaves";
}

}  // namespace
