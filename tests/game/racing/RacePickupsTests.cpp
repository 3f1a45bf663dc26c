// The race's pickups and breakables on a race path of plain 10-unit pieces:
// where the anchors fall, the "AcrossHalf" pattern spawned on them and told
// to the AI drivers, a car taking a pickup, the weighted draw by race
// position and AI level, and breakables rolled, loaded, broken, respawned
// and dropped when their load completes after a restart.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/assets/Catalogs.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/components/PickupComponent.h"
#include "game/grid/components/TrackBreakables.h"
#include "game/grid/components/TrackPickups.h"
#include "game/racing/BreakableManager.h"
#include "game/racing/PickupManager.h"
#include "game/racing/PickupWeightDataAsset.h"
#include "game/racing/RacingTypes.h"
#include "game/racing/mode/BreakableCollider.h"
#include "game/racing/mode/PickupCollider.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehiclePickupHandler.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using Tamsel::Rallux::GameModes::RaceMode::Breakables::TrackBreakables;
using Tamsel::Rallux::GameModes::RaceMode::Pickups::PickupComponent;
using Tamsel::Rallux::GameModes::RaceMode::Pickups::TrackPickups;
using Type = eVehiclePowerupPickupType;

// The curve holds one value across 0 to 1, so a weight built from it is the same wherever in that
// range it is read, and a test can fix the draw by hand.
Engine::AnimationCurve Flat(float value) { return Engine::AnimationCurve::Constant(0.0f, 1.0f, value); }

// Shared scene for the race tests. A test first lays a road with Path, then makes the manager it
// needs; the manager pointers stay null until then. A test that cleans a manager itself and makes
// no new one sets its pointer back to null, or TearDown would clean it a second time.
class RacePickupsTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        RegisterRacingTypes();
        // A fixed seed gives the same random sequence in every run, so a failing draw can be
        // repeated.
        Engine::Random::InitState(7);
    }
    // Managers and cars are cleaned up while the scene still stands, and the base fixture comes
    // last. The race configuration slot is emptied too, so that a later test doesn't find this
    // test's path.
    void TearDown() override {
        if (pickups != nullptr) pickups->CleanUp();
        if (breakables != nullptr) breakables->CleanUp();
        for (GridObject* car : cars) car->CleanUp();
        RacingServices::Set<RaceConfigurationManager>(nullptr);
        RoadPieceTest::TearDown();
    }

    /// `count` straight pieces of 10 units in race order, all pickup-capable.
    RaceConfigurationManager* Path(int count) {
        // A test may call this several times, so the old pieces leave the list first. Index i then
        // covers the units from 10 * i to 10 * i + 10: piece 4 is 40 to 50. The returned manager
        // lets a test alter the path before anchors are placed.
        road.clear();
        for (int i = 0; i < count; ++i) {
            road.push_back(MakeRoadPiece("1x1_Straight"));
            road.back()->SetCanSpawnPickups(true);
        }
        return SetValidRacePath(road);
    }
    /// A manager over a hand-made pickup template and the shipped default patterns.
    void MakePickups() {
        auto* templ = Engine::GameObject::Create("Pickup");
        auto* pickup = templ->AddComponent<PickupCollider>();
        // The collider and the visual are held as separate fields, since a taken pickup switches
        // off both. The visual sits on a child object, so hiding it leaves the pickup's own object
        // active.
        pickup->SetAssociatedCollider(templ->AddComponent<Engine::BoxCollider>());
        pickup->m_VisualContainer = Engine::GameObject::Create("Visual", templ->transform())->transform();
        pickup->m_PickupWeightData = Engine::DataAsset::CreateInstance<PickupWeightDataAsset>();
        // With a single entry of weight 1 the draw can give nothing but a rocket, whatever the
        // car's place or level. The tests below count on that.
        pickup->m_PickupWeightData->m_WeightByPickup = {{Type::ROCKET, Flat(1.0f), Flat(1.0f)}};
        pickups = Engine::GameObject::Create("Pickups")->AddComponent<PickupManager>();
        pickups->m_Pickup = pickup;
        // The number of pickups per anchor comes from this asset, not from the test. A change to
        // the shipped pattern changes the expected 3 per anchor and 6 in total.
        pickups->m_TrackPickups = Engine::Content::LoadAsset<TrackPickups>("DataAssets/Pickups/TrackPickups");
        // The template and the patterns are assigned before this call, so the manager starts with
        // both in place.
        pickups->Initialize();
    }
    // Gives the indices of the road pieces that hold an anchor, in race order. A piece whose
    // component has no pickup data is not counted.
    std::vector<int> Anchors() const {
        std::vector<int> found;
        for (std::size_t i = 0; i < road.size(); ++i)
            if (const auto* anchor = road[i]->OwnerGridObject()->GetGridObjectComponent<PickupComponent>())
                if (anchor->PickupData()) found.push_back(static_cast<int>(i));
        return found;
    }
    /// A car with a pickup handler.
    VehicleComponent* Car(bool human) {
        auto* root = Engine::GameObject::Create("Car");
        auto* gridObject = root->AddComponent<GridObject>();
        auto* car = root->AddComponent<VehicleComponent>();
        car->SetVehicleDefinition(Engine::DataAsset::CreateInstance<VehicleDefinition>());
        root->AddComponent<TRVehicleBase>()->SetVehicleComponent(car);
        // A cast made by Hit carries just the GridObject, so the car is registered on it to be
        // reachable from the receiver's side.
        gridObject->AddGridObjectComponent(car, false, false);
        // A human drives as player one and a computer car as player three. The flag passed last is
        // what separates the two in the onboarding test.
        car->SetPlayer(human ? GameEnums::ePlayerID::PLAYER_ONE : GameEnums::ePlayerID::PLAYER_THREE, human);
        auto* handler = root->AddComponent<VehiclePickupHandler>();
        car->SetPickupHandler(handler);
        handler->Initialize(car);
        // TearDown cleans the cars through this list, so a test needn't keep them.
        cars.push_back(gridObject);
        return car;
    }
    // Delivers the hit by calling the receiver directly, with no physics step. A disabled collider
    // therefore doesn't stop it, and tests check the collider themselves. The cast data lives on
    // the stack and is gone once the call returns.
    static void Hit(CollisionCastReceiver* receiver, VehicleComponent* car) {
        CollisionCasterData cast(car->gameObject()->GetComponent<GridObject>());
        receiver->ProcessCollsionCastReceived(&cast);
    }

    // Pieces in race order; the tests use the index as the distance along the path in steps of 10
    // units.
    std::vector<TrackPieceComponent*> road;
    std::vector<GridObject*> cars;
    PickupManager* pickups = nullptr;
    BreakableManager* breakables = nullptr;
};

// Each row builds its own path and manager, places the anchors and compares the piece indices. The
// rows cover the spacing, the free stretch at the end, a path that is too short, and the two
// reasons for passing over a piece.
TEST_F(RacePickupsTest, AnchorsFallEveryNinetyUnitsFromFortyFiveOnCapablePiecesAndNeverAtTheEnd) {
    struct Case {
        const char* what;
        int pieces;
        std::vector<int> incapable;  // pieces that may carry none (they add no distance)
        int landing;                 // a piece a jump of the path lands on; -1: none
        std::vector<int> anchors;
    };
    // The piece index is the distance divided by 10, rounded down: 45 gives 4 and 135 gives 13.
    // With 16 pieces the path is 160 units long, so 135 falls in the last 30 and is dropped. If
    // piece 1 can carry none, its 10 units don't count, and both anchors move one piece on, to 5
    // and 14. A landing on piece 4 has the same effect.
    const Case cases[] = {
        {"200 units: 45 and 135 (225 lies past the path)", 20, {}, -1, {4, 13}},
        {"the last 30 units carry none", 16, {}, -1, {4}},
        {"shorter than 25 units", 2, {}, -1, {}},
        {"a piece that may carry none shifts the count", 20, {1}, -1, {5, 14}},
        {"no anchor where a jump lands", 20, {}, 4, {5, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaceConfigurationManager* race = Path(c.pieces);
        for (int i : c.incapable) road[static_cast<std::size_t>(i)]->SetCanSpawnPickups(false);
        // A connection from the first piece to the chosen one makes that piece a landing. It has
        // to be in the path's cached connections before PlaceAnchors reads them.
        if (c.landing >= 0)
            race->ValidRacePath()->CachedConnections().push_back(
                std::make_shared<BranchConnection>(road[0], road[static_cast<std::size_t>(c.landing)], nullptr, 1));
        MakePickups();
        pickups->PlaceAnchors();
        EXPECT_EQ(Anchors(), c.anchors);
        // The next row makes a new manager, and after the last row the null pointer keeps TearDown
        // from cleaning this one again.
        pickups->CleanUp();
        pickups = nullptr;
    }
}

// Twenty pieces give anchors on 4 and 13, and three pickups on each make 6. If the second spawn
// added to the first instead of replacing it, there would be 12.
TEST_F(RacePickupsTest, EveryAnchorSpawnsTheAcrossHalfPatternOnceAndTellsTheDrivers) {
    Path(20);
    MakePickups();
    pickups->PlaceAnchors();
    pickups->SpawnPickups();
    pickups->SpawnPickups();  // a restart spawns everything again, not twice
    ASSERT_EQ(pickups->SpawnedPickups().size(), 6u);
    // The drivers look the manager up through this service slot, so it must hold this very
    // instance.
    EXPECT_EQ(RacingServices::Get<Tamsel::Rallux::GameScene::AI::IAIPickupTargets>(), pickups);
    const auto spots = pickups->PickupsOnPiece(road[4]);
    ASSERT_EQ(spots.size(), 3u);
    EXPECT_TRUE(pickups->PickupsOnPiece(road[5]).empty());
    for (const auto& spot : spots) {
        const auto* pickup = dynamic_cast<const PickupCollider*>(spot.Pickup);
        ASSERT_NE(pickup, nullptr);
        EXPECT_EQ(pickup->TrackPiece.get(), road[4]);
        // Half of a 10-unit piece is 5 units in, which puts the row at 45 units, exactly where the
        // anchor falls.
        EXPECT_FLOAT_EQ(spot.TrackRatio, 0.5f);
        Engine::Vector3 position, up, forward;
        // The expected place is worked out again from the ratios told to the drivers. This shows
        // that they steer for the point where the pickup really stands, within a thousandth of a
        // unit.
        road[4]->GetTrackPlacement(0.5f, spot.WidthRatio, position, up, forward, true);
        EXPECT_LT((pickup->transform()->position() - position).magnitude(), 1e-3f);
        EXPECT_EQ(pickup->transform()->parent(), road[4]->transform());
    }
    EXPECT_EQ(road[4]->OwnerGridObject()->GetGridObjectComponent<PickupComponent>()->SpawnedPickups().size(), 3u);
    // Clearing has to empty the manager's list and the lookup by piece together, or drivers would
    // still be sent to pickups that are gone.
    pickups->ClearPickups();
    EXPECT_TRUE(pickups->SpawnedPickups().empty());
    EXPECT_TRUE(pickups->PickupsOnPiece(road[4]).empty());
}

TEST_F(RacePickupsTest, ACarTakingAPickupGetsItsPowerUpAndThePickupIsBackAfterHalfASecond) {
    Path(20);
    MakePickups();
    pickups->PlaceAnchors();
    pickups->SpawnPickups();
    // The same object is watched through the whole test: a taken pickup is switched off and on
    // again, not destroyed and made anew.
    PickupCollider* pickup = pickups->SpawnedPickups().front().get();
    VehicleComponent* first = Car(false);
    Hit(pickup, first);
    EXPECT_EQ(first->PickupHandler()->CurrentPickup(), Type::ROCKET);
    EXPECT_FALSE(pickup->AssociatedCollider()->enabled());
    EXPECT_FALSE(pickup->m_VisualContainer->gameObject()->activeSelf());
    // From here a draw would give a shield. If the car still has its rocket after the second hit,
    // it kept the old power-up and did not draw the same one again.
    pickup->m_PickupWeightData->m_WeightByPickup = {{Type::SHIELD, Flat(1.0f), Flat(1.0f)}};
    // The two steps enclose the delay: 0.49 s is still too early, and 0.49 + 0.02 = 0.51 s is past
    // it. Neither lands on 0.5 exactly, where float rounding could decide the result.
    pickups->UpdatePickupManager(0.49f);
    EXPECT_FALSE(pickup->AssociatedCollider()->enabled());
    pickups->UpdatePickupManager(0.02f);
    EXPECT_TRUE(pickup->AssociatedCollider()->enabled()) << "back after 0.5 s";
    Hit(pickup, first);
    EXPECT_EQ(first->PickupHandler()->CurrentPickup(), Type::ROCKET) << "a car holding a power-up keeps it";
    EXPECT_FALSE(pickup->AssociatedCollider()->enabled()) << "and the pickup still goes";
}

TEST_F(RacePickupsTest, TheOnboardingsPickupLessonMovesOnOnceAHumanTakesAPickup) {
    // Keeps the step in a plain field and reports both onboardings as unfinished, so the pickup
    // lesson counts as running. The test reads the field to see whether a hit moved it on.
    struct Onboarding final : IFtuxProgress {
        int step = PickupCollider::FIRST_CHALLENGE_RACE_PICKUPS_FTUX;
        bool IsFtuxCompleted() const override { return false; }
        bool IsChallengeFTUXCompleted() const override { return false; }
        int CurrentFtuxStepNumber() const override { return step; }
        void SetCurrentFtuxStepNumber(int value) override { step = value; }
    };
    auto onboarding = std::make_shared<Onboarding>();
    RacingServices::Set<IFtuxProgress>(onboarding);
    Path(20);
    MakePickups();
    pickups->PlaceAnchors();
    pickups->SpawnPickups();
    Hit(pickups->SpawnedPickups()[0].get(), Car(false));
    EXPECT_EQ(onboarding->step, PickupCollider::FIRST_CHALLENGE_RACE_PICKUPS_FTUX) << "not for a computer car";
    // The human takes the second pickup because the first was just taken and no update has run to
    // bring it back.
    Hit(pickups->SpawnedPickups()[1].get(), Car(true));
    EXPECT_EQ(onboarding->step, PickupCollider::FIRST_CHALLENGE_RACE_PAYOFF);
    // The fixture's TearDown doesn't empty this slot, so the test does it, or later tests would
    // run with this onboarding.
    RacingServices::Set<IFtuxProgress>(nullptr);
}

// The arguments of the draw are the race position, whether a computer drives, and the level. An
// entry's first curve gives its weight by position, and its second a factor by level that applies
// to computer cars alone.
TEST(PickupWeightsTest, TheDrawWalksTheWeightsInOrderAndScalesOnlyComputerCars) {
    Engine::Random::InitState(11);
    auto weights = Engine::DataAsset::CreateInstance<PickupWeightDataAsset>();
    EXPECT_EQ(weights->GetRandomWeightedEdge(1, false, 0), Type::NONE) << "no entries";
    weights->m_WeightByPickup = {{Type::OIL, Flat(0.0f), Flat(1.0f)}, {Type::NITRO, Flat(0.0f), Flat(1.0f)}};
    EXPECT_EQ(weights->GetRandomWeightedEdge(1, false, 0), Type::OIL) << "all weights 0: the first entry";
    // Leader: nitro 3, oil 1; a computer car's nitro is scaled to 0 from level 10 on.
    weights->m_WeightByPickup = {{Type::NITRO, Engine::AnimationCurve::Linear(1.0f, 3.0f, 6.0f, 0.0f),
                                  Engine::AnimationCurve::Linear(0.0f, 1.0f, 10.0f, 0.0f)},
                                 {Type::OIL, Flat(1.0f), Flat(1.0f)}};
    int nitros = 0, aiNitros = 0;
    constexpr int kDraws = 4000;
    // Both kinds of car draw at position 1 and level 10, so the computer flag is the one
    // difference between them. For the human nitro weighs 3 against 1, a chance of 0.75. For the
    // computer it weighs 3 * 0 = 0 and can't be drawn beside oil.
    for (int i = 0; i < kDraws; ++i) {
        nitros += weights->GetRandomWeightedEdge(1, false, 10) == Type::NITRO;
        aiNitros += weights->GetRandomWeightedEdge(1, true, 10) == Type::NITRO;
    }
    // Chi-square of the human's draws against 3 : 1 (one degree of freedom, 99.9 %: 10.83).
    const double expected = kDraws * 0.75, other = kDraws * 0.25;
    // Of 4000 draws, 3000 nitros and 1000 oils are expected. A miss by 60 gives 3600 / 3000 + 3600
    // / 1000 = 4.8 and passes; the limit allows a miss of up to 90 either way.
    const double chi = std::pow(nitros - expected, 2) / expected + std::pow((kDraws - nitros) - other, 2) / other;
    EXPECT_LT(chi, 10.83) << nitros << " nitros of " << kDraws;
    EXPECT_EQ(aiNitros, 0) << "the same position curve, scaled by the level's factor";
}

// Adds breakables to the same road, cars and hits. Pickups are never made here, so that manager
// stays null.
class RaceBreakablesTest : public RacePickupsTest {
protected:
    /// Pieces with one spot of that chance; the prop loads from `key`.
    void Spots(int count, float chance, const std::string& key) {
        Path(count);
        auto spots = Engine::DataAsset::CreateInstance<TrackBreakables>();
        // A single spot per piece makes the number of props equal to the number of pieces when the
        // chance is 1. All pieces share this one asset.
        spots->_breakableDatas = {{0.5f, 0.0f, false, chance}};
        spots->_breakableAssetReferences = {key};
        for (TrackPieceComponent* piece : road) {
            piece->SetCanSpawnBreakables(true);
            piece->SetTrackBreakables(spots);
        }
        // Every call makes a new manager and overwrites the pointer, so a caller that used the old
        // one must clean it up first.
        breakables = Engine::GameObject::Create("Breakables")->AddComponent<BreakableManager>();
        breakables->Initialize();
    }
    static constexpr const char* kPieces = "BreakableCrates";
    static constexpr const char* kAnimated = "BreakableBarrel";
};

// The chances 1 and 0 leave nothing to luck: four pieces give four props or none. The list is read
// once right after the spawn and again three frames later, since props join it when their loads
// complete.
TEST_F(RaceBreakablesTest, EachSpotIsRolledByItsChanceAndLoadedInALaterFrame) {
    struct Case {
        float chance;
        std::size_t spawned;
    };
    for (const Case c : {Case{1.0f, 4u}, Case{0.0f, 0u}}) {
        SCOPED_TRACE(c.chance);
        Spots(4, c.chance, kPieces);
        breakables->SpawnBreakables();
        EXPECT_TRUE(breakables->SpawnedBreakables().empty()) << "the loads complete later";
        Frames(3);
        ASSERT_EQ(breakables->SpawnedBreakables().size(), c.spawned);
        for (const auto& breakable : breakables->SpawnedBreakables())
            EXPECT_NE(breakable->transform()->parent(), nullptr);
        breakables->CleanUp();
        breakables = nullptr;
    }
}

// A load can outlive the roll that asked for it. The test covers a second roll, a clean-up and a
// load that fails, and in each case no stale or empty prop may reach the list.
TEST_F(RaceBreakablesTest, LoadsStillRunningAtARestartOrTheCleanUpLandNowhere) {
    Spots(3, 1.0f, kPieces);
    breakables->SpawnBreakables();
    // Both rolls ask for 3 props before any load is done. If the first roll's loads were still
    // accepted, 6 would arrive.
    breakables->SpawnBreakables();  // a restart before the first loads are done
    Frames(3);
    EXPECT_EQ(breakables->SpawnedBreakables().size(), 3u) << "only the second roll's";
    breakables->SpawnBreakables();
    breakables->CleanUp();
    Frames(3);
    EXPECT_TRUE(breakables->SpawnedBreakables().empty());
    Spots(2, 1.0f, "NoSuchBreakable");
    // The capture must be in place before the spawn so that it sees the load errors; two spots
    // give at least two.
    Engine::ScopedLogCapture log;
    breakables->SpawnBreakables();
    Frames(3);
    EXPECT_TRUE(breakables->SpawnedBreakables().empty()) << "a failed load spawns nothing";
    EXPECT_GE(log->Count(Engine::LogType::Error), 2u);
}

// Both props go through the same steps. Swapping the whole model for loose pieces is checked just
// for those with `_usePhysics`, while the collider must go off and come back for either kind.
TEST_F(RaceBreakablesTest, AHitBreaksThePropUntilItsRespawnTime) {
    for (const char* key : {kPieces, kAnimated}) {
        SCOPED_TRACE(key);
        Spots(1, 1.0f, key);
        breakables->SpawnBreakables();
        Frames(3);
        ASSERT_EQ(breakables->SpawnedBreakables().size(), 1u);
        BreakableCollider* prop = breakables->SpawnedBreakables().front().get();
        Hit(prop, Car(false));
        EXPECT_FALSE(prop->AssociatedCollider()->enabled());
        if (prop->_usePhysics) {
            EXPECT_FALSE(prop->_baseVisualContainer->activeSelf());
            EXPECT_TRUE(prop->_breakableVisualContainer->activeSelf());
        }
        // The step is slightly longer than the prop's own respawn time, so the result doesn't hang
        // on an exact float comparison.
        breakables->UpdateBreakableManager(prop->_respawnTime + 0.01f);
        EXPECT_TRUE(prop->AssociatedCollider()->enabled());
        if (prop->_usePhysics) {
            EXPECT_TRUE(prop->_baseVisualContainer->activeSelf());
            EXPECT_FALSE(prop->_breakableVisualContainer->activeSelf());
            // Physics may have scattered the pieces. They must be back at their origin, or the
            // next break would start from where they last lay.
            for (const auto& piece : prop->_breakablesPieces) EXPECT_EQ(piece->localPosition(), Engine::Vector3::zero);
        }
        breakables->CleanUp();
        breakables = nullptr;
    }
}

}  // namespace
