/*
 * Moves a car with a capsule caster between two obstacles and checks that a move along the track
 * sweeps for hits in the direction of travel. The fixture publishes the CollisionManager as a
 * service before the car exists, puts the caster on the car's visual, and initialises the car
 * before VehicleCollision::SetUp collects these parts. MoveOnTrack takes the move as a callback,
 * so the position from before it can be kept as the start of the sweep. Once the car is cleaned
 * up, a move casts nothing.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/driving/VehicleCollision.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/collision/CollisionCaster.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Vector3;
using namespace Tamsel::Racing;

/// A car whose visual holds a capsule caster, in a scene with a CollisionManager service.
class VehicleCollisionTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
        RacingServices::Set<CollisionManager>(manager);
        auto* root = Engine::GameObject::Create("Car");
        root->SetActive(false);  // wakes with its item id set
        gridObject = root->AddComponent<GridObject>();
        gridObject->SetItemIDValue("Car");
        root->SetActive(true);
        vehicle = root->AddComponent<VehicleComponent>();
        auto* visual = Engine::GameObject::Create("Visual", root->transform());
        auto* capsule = visual->AddComponent<Engine::CapsuleCollider>();
        capsule->setRadius(0.5f);
        capsule->setHeight(2.0f);
        capsule->setDirection(2);
        visual->AddComponent<CollisionCapsuleCaster>()->SetCollider(capsule);
        vehicle->SetVisual(visual);
        vehicle->Initialize(gridObject);
        VehicleCollision::SetUp(*vehicle);
    }
    void TearDown() override {
        // The test below cleans the car up itself and this runs afterwards, so both clean-up calls
        // have to bear being made twice.
        VehicleCollision::CleanUp(*vehicle);
        vehicle->CleanUp();
        gridObject->CleanUp();
        RacingServices::Remove<CollisionManager>();
        EngineTest::TearDown();
    }

    /// An obstacle with a receiver that counts its hits.
    void Obstacle(Vector3 position, int& hits) {
        auto* go = Engine::GameObject::Create("Obstacle");
        go->transform()->setPosition(position);
        go->setLayer(GameConstants::LayerInfo::Layers::COLLISION_DETECTION());
        auto* receiver = go->AddComponent<CollisionCastReceiver>();
        receiver->SetAssociatedCollider(go->AddComponent<Engine::BoxCollider>());
        receiver->Initialize();
        // The counter is held by reference, so the caller's variable must live as long as a cast
        // can still hit this obstacle.
        receiver->OnCollision.Add([&hits] { ++hits; });
    }

    std::shared_ptr<CollisionManager> manager = std::make_shared<CollisionManager>();
    GridObject* gridObject = nullptr;
    VehicleComponent* vehicle = nullptr;
};

TEST_F(VehicleCollisionTest, TheSetUpTakesTheVisualsCasterAndEachTrackStepSweepsOverTheMove) {
    ASSERT_NE(vehicle->GetCollisionCapsuleCaster(), nullptr);
    EXPECT_EQ(vehicle->GetCollisionManager(), manager.get());
    EXPECT_EQ(vehicle->GetCollisionCapsuleCaster()->GetCollider()->gameObject()->layer(),
              GameConstants::LayerInfo::Layers::COLLISION_DETECTION());
    EXPECT_TRUE(std::isnan(vehicle->PreviousGridAnchorPosition().x)) << "no step yet";
    int behind = 0, ahead = 0;
    // The obstacles stand at equal distances on either side. The move to z = 1 stops 2.2 short of
    // the centre of the one ahead, which is no hit; the move to z = -2 stops 1.2 short of the one
    // behind, which is.
    Obstacle({0, 0, -3.2f}, behind);
    Obstacle({0, 0, 3.2f}, ahead);
    Engine::Transform* car = gridObject->transform();
    VehicleCollision::MoveOnTrack(*vehicle, [car] { car->setPosition({0, 0, 1}); });
    EXPECT_EQ(ahead + behind, 0);
    VehicleCollision::MoveOnTrack(*vehicle, [car] { car->setPosition({0, 0, -2}); });
    EXPECT_EQ(behind, 1) << "a reversing car hits what is behind it";
    EXPECT_EQ(ahead, 0);
    EXPECT_FLOAT_EQ(vehicle->PreviousGridAnchorPosition().z, 1.0f);
    const CollisionCasterData data(gridObject);
    EXPECT_EQ(GetVehicleComponent(data), nullptr) << "not yet one of its grid object's components";
    // The caster data was made before this call and finds the car after it, so the lookup reads
    // the grid object's components when asked and not when the data is built.
    gridObject->AddGridObjectComponent(vehicle, false, false);
    EXPECT_EQ(GetVehicleComponent(data), vehicle);
    VehicleCollision::CleanUp(*vehicle);
    vehicle->CleanUp();
    EXPECT_EQ(vehicle->GetCollisionCapsuleCaster(), nullptr);
    VehicleCollision::MoveOnTrack(*vehicle, [car] { car->setPosition({0, 0, -2.5f}); });
    EXPECT_EQ(behind, 1) << "a cleaned-up car casts no more";
}

}  // namespace
