/*
 * Checks how cars are put on the start line. The start piece picks a lane for a car that has none
 * and then asks its visuals handler for the launcher of the car's player; the handler keeps one
 * launch data per player and a queue for cars whose launcher is taken. Launch data exists only
 * after a setup group is filled and SetupLaunchDatas is called, so tests do both before placing a
 * car. The last test covers the swap of players one and two, which is kept in the save data
 * between races.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "framework/core/saving/SaveManager.h"
#include "game/grid/GridObject.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/tracks/racestart/RaceStartVisualsHandler.h"
#include "game/tracks/validation/RaceConfigurationManager.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Vector3;
using namespace Tamsel::Racing;
using ePlayerID = GameEnums::ePlayerID;
using LaunchSetup = RaceStartVisualsHandler::LaunchDataSetup;

/// A start piece with launch visuals, and cars as grid objects.
class RaceStartPieceTest : public EngineTesting::EngineTest {
protected:
    // Piece and handler share one object but are joined only by SetVisualsHandler, which lets a
    // test take the handler away again.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::GameObject* go = Engine::GameObject::Create("Start");
        piece = go->AddComponent<RaceStartTrackPieceComponent>();
        visuals = go->AddComponent<RaceStartVisualsHandler>();
        piece->SetVisualsHandler(visuals);
    }

    Engine::Transform* Anchor(const std::string& name, Vector3 position, Vector3 forward) {
        Engine::Transform* anchor = Engine::GameObject::Create(name)->transform();
        anchor->setPosition(position);
        anchor->setForward(forward);
        return anchor;
    }

    /// The two-lane layout: player one's launcher at x = -2, player two's at x = 2, both facing +z.
    void TwoLaunchers() {
        // The last transform of each setup stands 1 behind the player's anchor, which gives the
        // launch data a start offset of -1 in z.
        visuals->m_TwoLaneSetupGroup.m_LaunchDataSetups = {
            LaunchSetup{ePlayerID::PLAYER_ONE, Anchor("P1", {-2, 0, 0}, Vector3::forward), nullptr,
                        Anchor("B1", {-2, 0, -1}, Vector3::forward)},
            LaunchSetup{ePlayerID::PLAYER_TWO, Anchor("P2", {2, 0, 0}, Vector3::forward), nullptr,
                        Anchor("B2", {2, 0, -1}, Vector3::forward)},
        };
        visuals->SetupLaunchDatas(false, nullptr);
    }

    // Makes a car that is registered with the fixture's manager but not listed among its grid
    // object's components. A test that starts from the grid object has to list the car itself.
    VehicleComponent* Car(const std::string& name, ePlayerID player, bool human = true) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        auto* gridObject = go->AddComponent<GridObject>();
        auto* car = go->AddComponent<VehicleComponent>();
        car->SetPlayer(player, human);
        // The qualified name picks the base class's Initialize. It is given the grid object before
        // OwnerGridObject is used to register the car.
        car->GridObjectComponent::Initialize(gridObject);
        vehicles.RegisterVehicle(car->OwnerGridObject(), car, human);
        return car;
    }

    RaceStartTrackPieceComponent* piece = nullptr;
    RaceStartVisualsHandler* visuals = nullptr;
    VehicleManager vehicles;
};

TEST_F(RaceStartPieceTest, ACarWithoutALaneTakesLeftOnATieAndRightWhenLeftHasMore) {
    struct Case {
        std::vector<eLaneType> others;
        eLaneType expected;
    };
    // The lane with fewer cars wins and a tie goes left. With two cars left and one right, for
    // example, the answer is RIGHT.
    const std::vector<Case> cases = {
        {{}, eLaneType::LEFT},
        {{eLaneType::LEFT, eLaneType::RIGHT}, eLaneType::LEFT},
        {{eLaneType::LEFT}, eLaneType::RIGHT},
        {{eLaneType::LEFT, eLaneType::LEFT, eLaneType::RIGHT}, eLaneType::RIGHT},
        {{eLaneType::RIGHT}, eLaneType::LEFT},
    };
    for (const Case& c : cases) {
        // Each case needs a manager of its own: Car also registers every car with the fixture's
        // manager, where the cars of earlier cases would add to the counts.
        VehicleManager manager;
        std::vector<VehicleComponent*> made;
        for (eLaneType lane : c.others) {
            VehicleComponent* other = Car("Other", ePlayerID::PLAYER_TWO, false);
            other->SetLastUpdatedLaneType(static_cast<int>(lane));
            manager.RegisterVehicle(other->OwnerGridObject(), other, false);
        }
        EXPECT_EQ(RaceStartTrackPieceComponent::GetAvailableLane(&manager), c.expected) << c.others.size();
    }
}

TEST_F(RaceStartPieceTest, ACarThatHasALaneKeepsItAndStandsOnItsPlayersAnchor) {
    TwoLaunchers();
    VehicleComponent* car = Car("Car", ePlayerID::PLAYER_TWO);
    car->SetLastUpdatedLaneType(static_cast<int>(eLaneType::RIGHT));
    // With this car registered there is one on each side, and a fresh choice would be a tie that
    // gives LEFT. The RIGHT expected below therefore shows that the lane was kept.
    Car("Left", ePlayerID::PLAYER_ONE)->SetLastUpdatedLaneType(static_cast<int>(eLaneType::LEFT));
    EXPECT_TRUE(piece->PlaceVehicleAtStartLine(car, false, &vehicles));
    EXPECT_EQ(car->LastUpdatedLaneType(), static_cast<int>(eLaneType::RIGHT));
    const Vector3 at = car->OwnerGridObject()->GridAnchor()->position();
    EXPECT_NEAR(at.x, 2.0f, 1e-4f);
    EXPECT_EQ(visuals->GetLaunchData(ePlayerID::PLAYER_TWO)->Vehicle.get(), car);
    // The rear transform is at z = -1 and the anchor at z = 0, so the offset is -1.
    EXPECT_NEAR(visuals->GetLaunchData(ePlayerID::PLAYER_TWO)->InitialDelta.z, -1.0f, 1e-4f);
}

TEST_F(RaceStartPieceTest, ASpawnedCarGoesOnItsPlayersLauncherAndAnObjectWithoutACarIsRefused) {
    TwoLaunchers();
    VehicleComponent* car = Car("Car", ePlayerID::PLAYER_TWO);
    GridObject* carObject = car->OwnerGridObject();
    carObject->AddGridObjectComponent(car, false, false);  // listed, as a car's template lists its hub
    IVehicleStartLine* line = piece;                       // as the track loader finds it on the start piece
    EXPECT_TRUE(line->PlaceGridObjectAtStartLine(carObject));
    EXPECT_NEAR(carObject->GridAnchor()->position().x, 2.0f, 1e-4f);
    EXPECT_EQ(visuals->GetLaunchData(ePlayerID::PLAYER_TWO)->Vehicle.get(), car);
    // Counted after placing, so that requests made up to then do not blur the single one the
    // launch sequence must add.
    const std::size_t requests = car->GetVehicleContext()->RequestedStates().size();
    line->StartGridObjectStartLineSequence(carObject);
    ASSERT_EQ(car->GetVehicleContext()->RequestedStates().size(), requests + 1);
    EXPECT_EQ(car->GetVehicleContext()->RequestedStates().back(), eVehicleStateID::STOP)
        << "held while its lever pulls";

    GridObject* tree = Engine::GameObject::Create("Tree")->AddComponent<GridObject>();
    EXPECT_FALSE(line->PlaceGridObjectAtStartLine(tree));
    EXPECT_FALSE(line->PlaceGridObjectAtStartLine(nullptr));
    line->StartGridObjectStartLineSequence(tree);  // no car: nothing to launch
    line->StartGridObjectStartLineSequence(nullptr);
    // The calls with the tree and with null added no request to the car that is already on its
    // launcher.
    EXPECT_EQ(car->GetVehicleContext()->RequestedStates().size(), requests + 1);
}

TEST_F(RaceStartPieceTest, ASecondCarOfATakenLauncherWaitsHiddenAndIsQueuedOnce) {
    TwoLaunchers();
    VehicleComponent* first = Car("First", ePlayerID::PLAYER_ONE);
    VehicleComponent* second = Car("Second", ePlayerID::PLAYER_ONE);
    EXPECT_TRUE(piece->PlaceVehicleAtStartLine(first, false, &vehicles));
    EXPECT_FALSE(piece->PlaceVehicleAtStartLine(second, false, &vehicles));
    // The same car asks twice on purpose: it is refused both times, yet must stand in the queue
    // once.
    EXPECT_FALSE(piece->PlaceVehicleAtStartLine(second, false, &vehicles));
    ASSERT_EQ(visuals->QueuedVehicles().size(), 1u);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_EQ(second->GetVehicleContext()->RequestedStates().back(), eVehicleStateID::STOP);
    // The queued car was moved onto the launcher's anchor all the same.
    EXPECT_NEAR(second->OwnerGridObject()->GridAnchor()->position().x, -2.0f, 1e-4f);
    // The waiting car shares the anchor but does not displace the launcher's holder.
    EXPECT_EQ(visuals->GetLaunchData(ePlayerID::PLAYER_ONE)->Vehicle.get(), first);
}

TEST_F(RaceStartPieceTest, APlayerWithoutLaunchDataIsRefusedAndForwardFallsBack) {
    // No launchers at all: the start direction falls back to the road's own.
    EXPECT_EQ(piece->GetVehicleStartAnchor(ePlayerID::PLAYER_ONE), nullptr);
    // With no setup filled in, both ways of asking for the start direction must agree; once a
    // launcher exists, both follow its anchor instead.
    EXPECT_EQ(piece->Forward(), RaceConfigurationManager::StartForward(piece));
    visuals->m_TwoLaneSetupGroup.m_LaunchDataSetups = {
        LaunchSetup{ePlayerID::PLAYER_ONE, Anchor("P1", {0, 0, 0}, Vector3::right), nullptr, nullptr}};
    visuals->SetupLaunchDatas(false, nullptr);
    const Vector3 forward = piece->Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(RaceConfigurationManager::StartForward(piece).x, 1.0f, 1e-4f);
    VehicleComponent* stranger = Car("Stranger", ePlayerID::PLAYER_THREE);
    const Vector3 before = stranger->OwnerGridObject()->GridAnchor()->position();
    // A player without a launcher is refused outright: the car is neither moved nor queued, unlike
    // a car whose launcher is merely taken.
    EXPECT_FALSE(piece->PlaceVehicleAtStartLine(stranger, false, &vehicles));
    EXPECT_EQ(stranger->OwnerGridObject()->GridAnchor()->position(), before);
    EXPECT_TRUE(visuals->QueuedVehicles().empty());
    EXPECT_EQ(piece->GetNewLapSequenceData(ePlayerID::PLAYER_ONE), nullptr);
}

TEST_F(RaceStartPieceTest, WithoutLaunchVisualsNoCarIsTaken) {
    piece->SetVisualsHandler(nullptr);
    VehicleComponent* car = Car("Car", ePlayerID::PLAYER_ONE);
    EXPECT_FALSE(piece->PlaceVehicleAtStartLine(car, true, &vehicles));
    // The lane is settled even though the car is refused. No other car is registered, so the tie
    // rule gives LEFT.
    EXPECT_EQ(car->LastUpdatedLaneType(), static_cast<int>(eLaneType::LEFT));
}

TEST_F(RaceStartPieceTest, SingleRacesSwapPlayersOneAndTwoEveryOtherTime) {
    Tamsel::Saving::SaveManager& saves = *Tamsel::Saving::SaveManager::Instance();
    Engine::GameObject* shown = Engine::GameObject::Create("SixLaneScenery");
    Engine::GameObject* hidden = Engine::GameObject::Create("TwoLaneScenery");
    // Each group gets one scenery object, so the test can see that setting up six lanes shows its
    // own group's objects and hides the other's.
    visuals->m_SixLaneSetupGroup.m_AssociateObjects = {shown};
    visuals->m_TwoLaneSetupGroup.m_AssociateObjects = {hidden};
    visuals->m_SixLaneSetupGroup.m_LaunchDataSetups = {
        LaunchSetup{ePlayerID::PLAYER_ONE, Anchor("A", {-4, 0, 0}, Vector3::forward), nullptr, nullptr},
        LaunchSetup{ePlayerID::PLAYER_TWO, Anchor("B", {-2, 0, 0}, Vector3::forward), nullptr, nullptr},
        LaunchSetup{ePlayerID::PLAYER_THREE, Anchor("C", {0, 0, 0}, Vector3::forward), nullptr, nullptr},
    };
    std::vector<float> playerOneX;
    // Every setup call counts as one race and turns the swap over. Player one stands at x = -4,
    // then at player two's -2, then at -4 again, while player three stays at 0 throughout.
    for (int race = 0; race < 3; ++race) {
        visuals->SetupLaunchDatas(true, &saves);
        playerOneX.push_back(piece->GetVehicleStartAnchor(ePlayerID::PLAYER_ONE)->position().x);
        EXPECT_NEAR(piece->GetVehicleStartAnchor(ePlayerID::PLAYER_THREE)->position().x, 0.0f, 1e-4f);
    }
    EXPECT_EQ(playerOneX, (std::vector<float>{-4.0f, -2.0f, -4.0f}));
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
    // The third race is unswapped, so the stored flag is false. The default passed here is true,
    // which makes a missing entry fail the check.
    EXPECT_FALSE(saves.Load(RaceStartVisualsHandler::SAVE_PREVIOUS_SIX_LANE_FLIP_PLAYER_ONE_TWO, true));
    // The save manager and the preferences outlive the fixture's own objects, so both are cleared
    // here; otherwise the stored swap could change where a later test finds player one.
    Engine::Object::DestroyImmediate(saves.gameObject());
    Engine::PlayerPrefs::Reset();
}

}  // namespace
