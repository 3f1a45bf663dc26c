// The car register: newest first, a pooled context for each car, at most
// six cars that no player drives, a second copy of a car replacing the
// first, the look-ups and their log texts, the lanes, and the builder's
// touches passed to the cars.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleRegisteredGameEvent.h"
#include "game/framework/events/VehicleUnregisteredGameEvent.h"
#include "game/rendering/VFXHandler.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"

namespace {

using namespace VehicleTesting;
using Tamsel::Racing::Utilities::GameEventDispatcher;
using eVehicleID = GameEnums::eVehicleID;

// Listens to the register's two events and keeps the cars they name, in the order they were
// raised, so tests can check who came and went as well as what the manager lists.
class VehicleManagerTest : public VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        GameEventDispatcher::AddEventHandler<VehicleRegisteredGameEvent>({this, &VehicleManagerTest::OnRegistered});
        GameEventDispatcher::AddEventHandler<VehicleUnregisteredGameEvent>({this, &VehicleManagerTest::OnUnregistered});
    }
    void TearDown() override {
        // The dispatcher is static and would otherwise go on calling a fixture that no longer
        // exists. Removal names the same object and method as the adding did, and comes before the
        // scene's teardown, so cars leaving then are not recorded.
        GameEventDispatcher::RemoveEventHandler<VehicleRegisteredGameEvent>({this, &VehicleManagerTest::OnRegistered});
        GameEventDispatcher::RemoveEventHandler<VehicleUnregisteredGameEvent>(
            {this, &VehicleManagerTest::OnUnregistered});
        VehicleSceneTest::TearDown();
    }
    void OnRegistered(VehicleRegisteredGameEvent& e) { registered.push_back(e.m_VehicleComponent); }
    void OnUnregistered(VehicleUnregisteredGameEvent& e) { unregistered.push_back(e.m_VehicleComponent); }

    // Plain pointers in the manager's own order, so one comparison checks both which cars are
    // listed and how they are sorted.
    std::vector<const VehicleComponent*> Listed() const {
        std::vector<const VehicleComponent*> cars;
        for (const auto& car : manager->Vehicles()) cars.push_back(car.get());
        return cars;
    }

    std::vector<VehicleComponent*> registered;
    // Compared as addresses only: a car may already be destroyed when a test looks at its entry.
    std::vector<VehicleComponent*> unregistered;
};

TEST_F(VehicleManagerTest, CarsAreListedNewestFirstEachWithItsOwnPooledContextAndRegisteringTwiceDoesNothing) {
    MadeCar tray = Register("Tray", false);
    MadeCar racer = Register("Racer", true);
    EXPECT_EQ(Listed(), (std::vector<const VehicleComponent*>{racer.car, tray.car}));
    EXPECT_EQ(manager->NumberOfPlayerVehicles(), 1);
    EXPECT_EQ(manager->NumberOfNonPlayerVehicles(), 1);
    EXPECT_EQ(registered, (std::vector<VehicleComponent*>{tray.car, racer.car}));
    ASSERT_EQ(manager->VehicleContextPool().size(), 2u);
    EXPECT_NE(tray.car->GetVehicleContext(), racer.car->GetVehicleContext());
    // The pool grows in order of registration, so the first car has entry 0 although the car list
    // puts it last.
    EXPECT_EQ(tray.car->GetVehicleContext(), manager->VehicleContextPool()[0].get());
    EXPECT_EQ(tray.car->GetVehicleContext()->Vehicle(), tray.car);
    EXPECT_TRUE(tray.gridObject->IsInitialized()) << "the stage initialised the car with its context in place";

    // The call asks for a player car this time. The car is already listed, so the flag is ignored
    // too and the player count stays at 1.
    manager->RegisterVehicle(tray.gridObject, tray.car, true);
    EXPECT_EQ(manager->TotalNumVehicles(), 2);
    EXPECT_EQ(manager->NumberOfPlayerVehicles(), 1) << "no second entry";
    EXPECT_EQ(manager->VehicleContextPool().size(), 2u) << "no second context";
    EXPECT_EQ(registered.size(), 2u);

    Engine::GameObject* anchor = manager->VehicleAnchor() ? manager->VehicleAnchor()->gameObject() : nullptr;
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->name(), "VehicleManager");
}

TEST_F(VehicleManagerTest, ASeventhNonPlayerCarDestroysTheOldestAndAPlayerCarTrimsNothing) {
    Register("Player", true);
    std::vector<MadeCar> cars;
    // Six cars reach the limit without passing it, so nothing has been unregistered yet.
    for (int i = 0; i < 6; ++i) cars.push_back(Register("Car" + std::to_string(i), false));
    EXPECT_EQ(manager->NumberOfNonPlayerVehicles(), 6);

    Register("SecondPlayer", true);
    EXPECT_EQ(manager->NumberOfNonPlayerVehicles(), 6) << "a player car trims nothing";
    EXPECT_TRUE(unregistered.empty());

    // Two player cars and six others hold 8 contexts. Had the new car taken its context before the
    // oldest gave its own back, the pool would have grown to 9.
    MadeCar seventh = Register("Car6", false);
    EXPECT_EQ(manager->NumberOfNonPlayerVehicles(), 6);
    EXPECT_EQ(manager->NumberOfPlayerVehicles(), 2) << "player cars are never trimmed";
    ASSERT_EQ(unregistered.size(), 1u);
    EXPECT_EQ(unregistered[0], cars[0].car) << "the oldest non-player car goes";
    // Index 5 is the last of six and holds the newest car, so this look-up counts from the oldest,
    // the other way round from the car list.
    EXPECT_EQ(manager->GetNonPlayerVehicle(5), seventh.car);
    EXPECT_EQ(manager->VehicleContextPool().size(), 8u)
        << "the trimmed car's context went back before the new car took one";
}

TEST_F(VehicleManagerTest, ASecondCopyOfACarReplacesTheFirstAndTheFreedContextIsReusedClean) {
    MadeCar first = Register("Quintrel", false);
    // Leaves a state behind in the context, so the check for a clean one at the end has something
    // to find.
    first.car->GetVehicleContext()->SetState(eVehicleStateID::CRASH);
    // The pool owns the context, so this pointer stays good after the first car is gone.
    VehicleContext* lent = first.car->GetVehicleContext();
    MadeCar copy = Register("Quintrel", false);
    EXPECT_EQ(unregistered, (std::vector<VehicleComponent*>{first.car}));
    EXPECT_EQ(Listed(), (std::vector<const VehicleComponent*>{copy.car}));
    EXPECT_EQ(manager->VehicleContextPool().size(), 1u) << "a new context only when all are in use";
    EXPECT_EQ(copy.car->GetVehicleContext(), lent);
    EXPECT_EQ(lent->Vehicle(), copy.car);
    EXPECT_FALSE(lent->CurrentStateID().has_value()) << "the context came back clean";

    // The earlier copy is no player's car and stays listed beside this one, which makes two cars
    // of the same name.
    Register("Quintrel", true);
    EXPECT_EQ(manager->TotalNumVehicles(), 2) << "a player car removes no duplicate";
}

TEST_F(VehicleManagerTest, DestroyingACarPlaysTheExplosionWhereItStood) {
    auto* effects = Engine::GameObject::Create("VFX")->AddComponent<VFXHandler>();
    RacingServices::Set<VFXHandler>(effects);
    MadeCar car = Register("Pelmaro", false, eVehicleID::Pelmaro);
    // Moved away from the origin, so an explosion played at a default position would not pass.
    car.gridObject->transform()->setPosition({3, 0, 4});
    EXPECT_EQ(manager->GetVehicle("Pelmaro", "AnySkin"), car.car) << "the skin id takes no part";
    manager->DestroyVehicle(eVehicleID::Pelmaro, true);
    EXPECT_EQ(manager->TotalNumVehicles(), 0);
    const auto& played = effects->GetParticleProvider()->PlayedParticles();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].m_Name, VehicleManager::DESTRUCTION_PARTICLE_SYSTEM_NAME);
    EXPECT_EQ(played[0].m_Position, Engine::Vector3(3, 0, 4));
    // The cast picks the overload that takes a car instead of an id. A null car is accepted and
    // adds no second explosion.
    manager->DestroyVehicle(static_cast<VehicleComponent*>(nullptr), true);
    EXPECT_EQ(played.size(), 1u);
    RacingServices::Remove<VFXHandler>();
}

TEST_F(VehicleManagerTest, IndexLookUpsOutOfRangeLogTheirTextsAndGiveNone) {
    Register("Racer", true);
    // Opened after the car is registered, so it holds just the look-ups' own messages.
    Engine::ScopedLogCapture log;
    EXPECT_EQ(manager->GetPlayerVehicle(1), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "Invalid player vehicle index: 1.  Num player vehicles = 1"));
    // The count in this text is that of the non-player cars, 0 here, although one car is
    // registered.
    EXPECT_EQ(manager->GetNonPlayerVehicle(-1), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Invalid vehicle index: -1.  Num total vehicles = 0"));
    EXPECT_EQ(manager->GetVehicle(3), nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Invalid vehicle index: 3.  Num total vehicles = 1"));
    // The look-up by id reports a missing car as -1, since 0 is a valid index.
    EXPECT_EQ(manager->GetVehicleIndex(eVehicleID::Zantor), -1);
}

// Cars to put on each lane and the lane then expected. The totals stay at three or fewer, below
// the six at which non-player cars are trimmed, so the counts hold.
struct LaneCase {
    int left;
    int right;
    eLaneType expected;
};

class AvailableLaneTest : public VehicleSceneTest, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(AvailableLaneTest, TheRightLaneWhenItHoldsFewerCarsElseTheLeft) {
    const LaneCase& c = GetParam();
    // Counts on across both lanes to give each car a name of its own; a repeated name would make
    // the manager replace the earlier car and spoil the counts.
    int made = 0;
    for (auto [lane, count] : {std::pair{eLaneType::LEFT, c.left}, std::pair{eLaneType::RIGHT, c.right}})
        for (int i = 0; i < count; ++i)
            Register("Car" + std::to_string(made++), false).car->SetLastUpdatedLaneType(static_cast<int>(lane));
    EXPECT_EQ(manager->GetAvailableLane(), c.expected);
    // The left list's size is checked before the right lane is searched, because that search
    // refills the same list. A caller who needs both lanes at once has to copy the first.
    const auto& onLeft = manager->GetVehiclesOnLane(eLaneType::LEFT);
    EXPECT_EQ(static_cast<int>(onLeft.size()), c.left);
    EXPECT_EQ(&manager->GetVehiclesOnLane(eLaneType::RIGHT), &onLeft) << "one list, refilled by every search";
}

// The right lane needs strictly fewer cars: 1 and 1 gives LEFT, as does an empty road, while 2 and
// 1 gives RIGHT.
INSTANTIATE_TEST_SUITE_P(Lanes, AvailableLaneTest,
                         ::testing::Values(LaneCase{0, 0, eLaneType::LEFT}, LaneCase{1, 1, eLaneType::LEFT},
                                           LaneCase{1, 0, eLaneType::RIGHT}, LaneCase{2, 1, eLaneType::RIGHT},
                                           LaneCase{0, 1, eLaneType::LEFT}));

}  // namespace
