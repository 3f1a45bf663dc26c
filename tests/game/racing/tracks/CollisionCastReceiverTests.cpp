/*
 * Checks the link between receivers, their colliders and the manager that maps one to the other. A
 * receiver enters its collider on initialisation and takes it out on clean-up; a hit reported for
 * a collider is looked up there and raises the receiver's event. The last test asks a receiver
 * directly whether a car may trigger it, judged by the piece the car is on and its position along
 * the lane.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "framework/tracks/vehicle/VehicleBase.h"
#include "game/framework/services/RacingServices.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionManager.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;
using Tamsel::Gameplay::Tracks::Vehicle::VehicleBase;

class CollisionCastReceiverTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        manager = std::make_shared<CollisionManager>();
        RacingServices::Set<CollisionManager>(manager);
        manager->Initialize();
    }
    void TearDown() override {
        RacingServices::Remove<CollisionManager>();
        RoadPieceTest::TearDown();
    }

    // The receiver comes back uninitialised, so each test decides when registration happens. A
    // null collider is accepted, and one test relies on that.
    CollisionCastReceiver* MakeReceiver(Engine::Collider* collider) {
        auto* receiver = Engine::GameObject::Create("Receiver")->AddComponent<CollisionCastReceiver>();
        receiver->SetAssociatedCollider(collider);
        return receiver;
    }
    static Engine::Collider* MakeCollider() {
        return Engine::GameObject::Create("Obstacle")->AddComponent<Engine::BoxCollider>();
    }

    std::shared_ptr<CollisionManager> manager;
};

TEST_F(CollisionCastReceiverTest, RegisteredFromInitializeToTheFirstCleanUp) {
    Engine::Collider* collider = MakeCollider();
    CollisionCastReceiver* receiver = MakeReceiver(collider);
    receiver->Initialize();
    EXPECT_EQ(manager->GetCollisionCastReceiver(collider), receiver);

    // A second receiver on the same collider: the first keeps it, and the second's clean-up leaves it there.
    CollisionCastReceiver* other = MakeReceiver(collider);
    other->Initialize();
    EXPECT_EQ(manager->GetCollisionCastReceiver(collider), receiver);
    other->CleanUp();
    EXPECT_EQ(manager->GetCollisionCastReceiver(collider), receiver);

    receiver->CleanUp();
    EXPECT_EQ(manager->GetCollisionCastReceiver(collider), nullptr);
    // The slot is free now, so the receiver turned away before can take it. The next clean-up of
    // the first receiver must not remove this entry, although both name the same collider.
    other->Initialize();
    receiver->CleanUp();  // a second clean-up does nothing
    EXPECT_EQ(manager->GetCollisionCastReceiver(collider), other);

    receiver->Initialize();  // re-armed: a later clean-up unregisters once more (here: nothing of its own)
    receiver->CleanUp();
    EXPECT_EQ(manager->GetCollisionCastReceiver(collider), other);

    CollisionCastReceiver* withoutCollider = MakeReceiver(nullptr);
    // Null must not become a key, or a receiver without a collider would be found by a lookup with
    // null.
    withoutCollider->Initialize();
    EXPECT_EQ(manager->GetCollisionCastReceiver(nullptr), nullptr);
}

TEST_F(CollisionCastReceiverTest, AHitRaisesOnCollisionOnlyForRegisteredColliders) {
    Engine::Collider* collider = MakeCollider();
    CollisionCastReceiver* receiver = MakeReceiver(collider);
    receiver->Initialize();
    int collisions = 0;
    receiver->OnCollision.Add([&] { ++collisions; });
    CollisionCasterData data(nullptr);
    manager->TriggerCollisionCastHit(collider, &data);
    // This collider is new and has no receiver, so the hit must pass without raising the event;
    // the count stays at 1.
    manager->TriggerCollisionCastHit(MakeCollider(), &data);
    EXPECT_EQ(collisions, 1);
    manager->CleanUp();
    manager->TriggerCollisionCastHit(collider, &data);
    EXPECT_EQ(collisions, 1) << "the service's clean-up empties the map";
}

TEST_F(CollisionCastReceiverTest, TheTriggerPieceAndItsRatioWindowBothEndsIncluded) {
    MakeGrid(3, 3);
    TrackPieceComponent* piece = Place("1x1_Straight", 1, 1);
    TrackPieceComponent* elsewhere = Place("1x1_Straight", 1, 2);
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(elsewhere, nullptr);
    CollisionCastReceiver* receiver = MakeReceiver(MakeCollider());
    auto* car = Engine::GameObject::Create("Car")->AddComponent<VehicleBase>();
    TrackPath* lane = LaneA(piece);
    // Read from the end anchor, the ratio is 1 - distance / length: the full length gives 0,
    // distance 0 gives 1, and a tenth of the length gives 0.9.
    ASSERT_FALSE(car->IsTowardEnd()) << "the ratios below are read from the end anchor";

    EXPECT_TRUE(receiver->CanTrigger(car)) << "no trigger piece: every car triggers";
    receiver->SetTrigger(piece, {0.0f, 0.5f});
    EXPECT_FALSE(receiver->CanTrigger(car)) << "on no path";
    EXPECT_FALSE(receiver->CanTrigger(nullptr));

    const struct {
        TrackPath* path;
        float distance;
        Tamsel::Types::MinMaxFloat window;
        bool triggers;
    } cases[] = {
        {lane, lane->Length(), {0.0f, 0.5f}, true},          // ratio 0, the window's Min
        {lane, 0.0f, {0.5f, 1.0f}, true},                    // ratio 1, the window's Max
        {lane, 0.1f * lane->Length(), {0.0f, 0.5f}, false},  // ratio 0.9, outside
        {LaneA(elsewhere), lane->Length(), {0.0f, 0.5f}, false},
    };
    for (const auto& c : cases) {
        // The window changes from row to row while the piece stays the same. The last row has
        // ratio 0, inside its window, so the wrong piece alone is what refuses the car.
        receiver->SetTrigger(piece, c.window);
        car->SetCurrentTrackPath(c.path);
        car->SetCurrentDistance(c.distance);
        EXPECT_EQ(receiver->CanTrigger(car), c.triggers) << c.distance << " on " << c.path->ID;
    }
}

}  // namespace
