// A car dropped on a built road, as the builder drops one from its car tray:
// on the start piece it faces the start piece's forward and attaches; on a
// piece of the race path it faces the next piece and attaches to its nearest
// lane; beside the road it crashes. A touch on the piece the car is attached
// to destroys the car, or crashes an indestructible one; the car register
// passes such a touch to every car. A car warped back onto the road races
// again from where it stands, unless it boosts.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/driving/VehicleRoad.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/tracks/racestart/RaceStartTrackPieceComponent.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;

class CarDropTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        RacingServices::Set<IVehicleRoad>(std::make_shared<VehicleRoad>());
        MakeGrid(4, 1);
        // The road runs along +x: the start piece, then two straights.
        road = {Place("RaceStartX1_5", 0, 0, 90), Place("1x1_Straight", 1, 0, 90), Place("1x1_Straight", 2, 0, 90)};
        for (TrackPieceComponent* piece : road) ASSERT_NE(piece, nullptr);
        SetValidRacePath(road);
    }
    void TearDown() override {
        for (const Engine::Ref<GridObject>& car : cars)
            if (car) car->CleanUp();
        RacingServices::Remove<IVehicleRoad>();
        RoadPieceTest::TearDown();
    }

    /// A car held over the point, facing -z, released there.
    VehicleComponent* Drop(Vector3 at) {
        auto* root = Engine::GameObject::Create("Car");
        root->transform()->setPosition(at);
        root->transform()->setForward({0, 0, -1});
        root->SetActive(false);
        auto* gridObject = root->AddComponent<GridObject>();
        gridObject->SetItemIDValue("Car");
        root->SetActive(true);
        auto* car = root->AddComponent<VehicleComponent>();
        root->AddComponent<TRVehicleBase>()->SetVehicleComponent(car);
        gridObject->AddGridObjectComponent(car, false, false);
        gridObject->Initialize(nullptr, false);
        cars.emplace_back(gridObject);
        car->OnObjectMoved();
        car->OnObjectPlacedOnGrid();
        return car;
    }
    static void ExpectFacing(const VehicleComponent* car, Vector3 direction) {
        const Vector3 forward = car->VehicleBase()->transform()->forward();
        EXPECT_NEAR(forward.x, direction.x, 1e-3f);
        EXPECT_NEAR(forward.y, 0.0f, 1e-3f);
        EXPECT_NEAR(forward.z, direction.z, 1e-3f);
    }

    std::vector<TrackPieceComponent*> road;
    std::vector<Engine::Ref<GridObject>> cars;
};

TEST_F(CarDropTest, OnTheStartPieceTheCarFacesItsForwardAndAttaches) {
    const auto* start = dynamic_cast<RaceStartTrackPieceComponent*>(road[0]);
    ASSERT_NE(start, nullptr);
    VehicleComponent* car = Drop(TileAtCell(0, 0) + Vector3{0, 0, 1.5f});
    ExpectFacing(car, start->Forward());
    EXPECT_TRUE(car->IsAttachedToTrack());
    EXPECT_TRUE(car->IsAttachedToTrackPieceComponent(start));
    EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING);
    EXPECT_FALSE(car->HasSetInvalidHighlight());
}

TEST_F(CarDropTest, OnTheRacePathTheCarFacesTheNextPieceAndBesideTheRoadItCrashes) {
    const Vector3 at = TileAtCell(1, 0) + Vector3{0, 0, 2.0f};
    VehicleComponent* onRoad = Drop(at);
    // Attached, the car runs along its lane; dragged over the piece again, it faces the next piece.
    onRoad->OnObjectMoved();
    Vector3 toNext =
        road[2]->OwnerGridObject()->GridAnchor()->position() - onRoad->VehicleBase()->transform()->position();
    toNext.y = 0.0f;
    ExpectFacing(onRoad, toNext.normalized());
    EXPECT_TRUE(onRoad->IsAttachedToTrackPieceComponent(road[1]));

    VehicleComponent* beside = Drop(TileAtCell(3, 0));
    EXPECT_FALSE(beside->IsAttachedToTrack());
    EXPECT_EQ(beside->GetVehicleContext()->CurrentStateID(), eVehicleStateID::CRASH);
}

TEST_F(CarDropTest, TouchingThePieceACarIsAttachedToDestroysTheCarOrCrashesAnIndestructibleOne) {
    VehicleComponent* car = Drop(TileAtCell(1, 0));
    car->OwnerGridObject()->Attributes().SetIsDestructible(false);
    car->ProcessOnGridObjectDragBegan(road[2]->OwnerGridObject());
    EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING) << "not its piece";
    car->ProcessOnGridObjectDragBegan(road[1]->OwnerGridObject());
    EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::CRASH);
    EXPECT_FALSE(car->OwnerGridObject()->HasCleanedUp());

    VehicleComponent* destructible = Drop(TileAtCell(1, 0) + Vector3{0, 0, -1.0f});
    GridObject* owner = destructible->OwnerGridObject();
    destructible->ProcessOnGridObjectDragBegan(road[1]->OwnerGridObject());
    EXPECT_TRUE(owner->HasCleanedUp()) << "destroyed: cleaned up now, gone at the end of the frame";
}

TEST_F(CarDropTest, AWarpedCarRacesOnThePieceFromWhereItStandsAndABoostingOneKeepsItsBoost) {
    for (const eVehicleStateID state : {eVehicleStateID::CRASH, eVehicleStateID::SPEED_BOOST}) {
        SCOPED_TRACE(Engine::EnumToString(state));
        VehicleComponent* car = Drop(TileAtCell(3, 0));
        car->GetVehicleContext()->SetState(state);
        car->VehicleBase()->transform()->setPosition(TileAtCell(2, 0) + Vector3{0, 0, 1.0f});
        car->WarpToTrack(road[2]);
        EXPECT_TRUE(car->IsAttachedToTrackPieceComponent(road[2]));
        ASSERT_FALSE(car->AttachRequests().empty());
        EXPECT_FALSE(car->AttachRequests().back().m_SnapToTrackPath);
        EXPECT_EQ(car->GetVehicleContext()->CurrentStateID(),
                  state == eVehicleStateID::SPEED_BOOST ? state : eVehicleStateID::NORMAL_RACING);
    }
}

TEST_F(CarDropTest, TheCarSaysSoOnceEachTimeItsFollowerTakesAPath) {
    VehicleComponent* car = Drop(TileAtCell(0, 0));
    int attached = 0;
    car->OnAttachedToTrack().Add({&attached, [&attached](VehicleComponent*) { ++attached; }});
    car->VehicleBase()->SetCurrentTrackPath(LaneA(road[1]));
    car->VehicleBase()->SetCurrentTrackPath(nullptr);
    EXPECT_EQ(attached, 1) << "a path taken, not the track left";
    car->OnObjectPlacedOnGrid();
    EXPECT_EQ(attached, 2) << "a drop that attaches tells it once";
}

TEST_F(CarDropTest, TheRegisterPassesATouchToEveryCarAndTwoCarsDestroyedByItLeaveItEmpty) {
    auto* gridObjects = MakeObjectManager();
    auto register_ = std::make_shared<VehicleManager>();
    RacingServices::Set(register_);
    register_->Initialize();
    for (float z : {-1.0f, 1.0f}) {
        VehicleComponent* car = Drop(TileAtCell(1, 0) + Vector3{0, 0, z});
        register_->RegisterVehicle(car->OwnerGridObject(), car, true);  // player cars: no same-item removal
    }
    ASSERT_EQ(register_->TotalNumVehicles(), 2);
    gridObjects->FireOnGridObjectTouchBeganCallback(road[1]->OwnerGridObject());
    EXPECT_EQ(register_->TotalNumVehicles(), 0) << "each car was destroyed, and unregistered itself";
    register_->CleanUp();
    RacingServices::Remove<VehicleManager>();
    RacingServices::Set<GridObjectManager>(nullptr);
}

}  // namespace
