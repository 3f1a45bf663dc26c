/*
 * The tests sweep a car's capsule through the collision layer and check which obstacles it finds
 * and which receivers are told. A caster drops hits on colliders under its own car, and the
 * collision manager links the remaining colliders to the receivers registered for them. The jump
 * arc check uses the same manager but casts along a curve, where the kind of receiver decides
 * whether a collider blocks. Physics settings have to be loaded before any of this, because the
 * objects are placed on the collision layer.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/framework/constants/GameConstants.h"
#include "game/grid/GridObject.h"
#include "game/tracks/collision/BounceCastReceiver.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/collision/CollisionCaster.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Vector3;
using namespace Tamsel::Racing;

/// A car (grid object with a capsule caster lying along +z) and obstacles on the collision layer.
class CollisionCasterTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Loaded before the layer is looked up; the check below stops the set-up if no usable
        // layer is found, as everything after it depends on that number.
        ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
        layer = GameConstants::LayerInfo::Layers::COLLISION_DETECTION();
        ASSERT_GE(layer, 0);
        auto* carObject = Engine::GameObject::Create("Car");
        car = carObject->AddComponent<GridObject>();
        auto* body = Engine::GameObject::Create("Body");
        // The capsule sits on a child of the car, so tests move the parent, and the car's own
        // colliders are recognised by their place under the car's root.
        body->transform()->SetParent(carObject->transform(), false);
        body->setLayer(layer);
        capsule = body->AddComponent<Engine::CapsuleCollider>();
        capsule->setRadius(0.5f);
        // The height includes the round caps, so the capsule reaches one unit to each side along
        // its axis and half a unit across it.
        capsule->setHeight(2.0f);
        capsule->setDirection(2);
        caster = body->AddComponent<CollisionCapsuleCaster>();
        caster->SetCollider(capsule);
        caster->Initialize(std::make_shared<CollisionCasterData>(car));
    }

    // Unless resized, the box reaches 0.5 to each side of its position. It has no receiver yet, so
    // a cast can hit it but nobody is told.
    Engine::BoxCollider* Obstacle(const std::string& name, Vector3 position, Engine::Transform* parent = nullptr) {
        auto* go = Engine::GameObject::Create(name);
        if (parent != nullptr) go->transform()->SetParent(parent, false);
        go->transform()->setPosition(position);
        go->setLayer(layer);
        return go->AddComponent<Engine::BoxCollider>();
    }

    CollisionCastReceiver* Receiver(Engine::Collider* collider, int& hits) {
        auto* receiver = collider->gameObject()->AddComponent<CollisionCastReceiver>();
        receiver->SetAssociatedCollider(collider);
        receiver->Initialize();
        manager.RegisterCollisionCastReceiver(receiver);
        // The handler keeps a reference to the caller's counter, which must therefore outlive any
        // collision reported to this receiver.
        receiver->OnCollision.Add([&hits] { ++hits; });
        return receiver;
    }

    int layer = -1;
    GridObject* car = nullptr;
    Engine::CapsuleCollider* capsule = nullptr;
    CollisionCapsuleCaster* caster = nullptr;
    CollisionManager manager;
};

// The car is placed at the end of its step before the cast, and the argument is the step just
// made, so the sweep runs from position minus step up to position.
TEST_F(CollisionCasterTest, APostMovementSweepCoversTheStepInItsOwnDirection) {
    int ahead = 0, behind = 0, beside = 0;
    Receiver(Obstacle("Ahead", {0, 0, 3.2f}), ahead);
    Receiver(Obstacle("Behind", {0, 0, -3.2f}), behind);
    Receiver(Obstacle("Beside", {3.2f, 0, 0}), beside);

    // Driving forward 1 unit: from z -1 to z 0 the capsule (ends at ±1) does not reach 3.2 - 0.5.
    caster->transform()->parent()->setPosition({0, 0, 0});
    caster->CastPostMovement({0, 0, 1}, &manager);
    EXPECT_EQ(ahead + behind + beside, 0);

    // Reversing 2 units from z 0: the rear sweeps from -1 to -3, past the face of the box behind at -2.7.
    caster->transform()->parent()->setPosition({0, 0, -2.0f});
    caster->CastPostMovement({0, 0, -2.0f}, &manager);
    EXPECT_EQ(behind, 1) << "a reversing car hits what lies behind it";
    // In reverse the front only draws back, from z 1 to -1, so the box ahead must stay unhit.
    EXPECT_EQ(ahead, 0);

    // The side of the capsule sweeps from x 0.5 to 3.0, past the face of the box at 2.7.
    caster->transform()->parent()->setPosition({2.5f, 0, 0});
    caster->CastPostMovement({2.5f, 0, 0}, &manager);
    EXPECT_EQ(beside, 1) << "a car sliding sideways hits what lies beside it";
}

TEST_F(CollisionCasterTest, TheCarsOwnCollidersAreDroppedAndTheNearestHitComesFirst) {
    Engine::Transform* root = car->transform();
    Obstacle("Own1", {0, 0, 2}, root);
    Obstacle("Own2", {0, 0, 4}, root);
    Obstacle("Far", {0, 0, 6});
    // Made after Far although it is closer, so the order of creation cannot give the expected
    // first hit.
    Engine::BoxCollider* near = Obstacle("Near", {0, 0, 5});

    // The span owns no hits and only views storage held elsewhere, so it is read before the next
    // cast.
    std::span<Engine::RaycastHit> hits;
    ASSERT_TRUE(caster->Cast(hits, Vector3::forward, 10.0f));
    EXPECT_EQ(hits.size(), 2u) << "both of the car's own colliders are removed";
    for (const auto& hit : hits) EXPECT_FALSE(hit.collider->transform()->IsChildOf(root));

    Engine::RaycastHit first;
    ASSERT_TRUE(caster->Cast(first, Vector3::forward, 10.0f));
    EXPECT_EQ(first.collider.get(), near);

    // The front of the capsule starts at z 1 and reaches 4. That takes in the car's own boxes,
    // whose faces are at 1.5 and 3.5, but stops short of Near's face at 4.5.
    EXPECT_FALSE(caster->Cast(Vector3::forward, 3.0f)) << "only the car's own colliders in reach";
}

TEST_F(CollisionCasterTest, ATinyStepAndACleanedUpCasterHitNothingOutOfRange) {
    int far = 0;
    Receiver(Obstacle("Far", {0, 0, 3.2f}), far);
    // The face of the box is 1.7 ahead of the capsule, so even a step close to zero length must
    // not report it.
    caster->CastPostMovement({0, 0, 1e-6f}, &manager);
    EXPECT_EQ(far, 0);
    caster->CleanUp();
    // Cleaning up a second time must do no harm.
    caster->CleanUp();
    // The box is well within these 10 units, so the miss comes from the clean-up and not from the
    // distance.
    EXPECT_FALSE(caster->Cast(Vector3::forward, 10.0f)) << "a cleaned-up caster is not cast again";
}

TEST_F(CollisionCasterTest, AWallBlocksAJumpArcAndABounceReceiverDoesNot) {
    // From (0, 1, 0) to (8, 0, 0) with slope 0.5 the arc tops out near x 3.2, y 1.8; the wall stands at x 2.
    const auto blocked = [&] {
        // At z 30 the arc is far from the car at the origin, whose capsule is on the same layer.
        return TrackConnectionHelper::IsJumpPathBlocked({0, 1, 30}, 0.5f, {8, 0, 30}, -9.81f, &manager);
    };
    EXPECT_FALSE(blocked()) << "an open arc";
    Engine::BoxCollider* wall = Obstacle("Wall", {2, 1, 30});
    // The wall now spans y -1 to 3, and the arc passes x 2 at about y 1.69, so it runs into the
    // wall.
    wall->setSize({1, 4, 4});
    EXPECT_TRUE(blocked()) << "a collider without a receiver";

    auto* bounce = wall->gameObject()->AddComponent<BounceCastReceiver>();
    bounce->SetAssociatedCollider(wall);
    manager.RegisterCollisionCastReceiver(bounce);
    EXPECT_FALSE(blocked()) << "bounce receivers never block";
    // Taken out before the next receiver is registered for the same wall, so that only one of them
    // speaks for the collider.
    manager.UnRegisterCollsionCastReceiver(bounce);

    auto* obstacle = wall->gameObject()->AddComponent<CollisionCastReceiver>();
    obstacle->SetAssociatedCollider(wall);
    manager.RegisterCollisionCastReceiver(obstacle);
    EXPECT_TRUE(blocked()) << "an obstacle receiver";

    // With slope 0.5 the launch line is at y 5 when x is 8, and gravity only bends the arc below
    // it, so y 6 is out of reach. The wall is 30 units away in z and plays no part.
    EXPECT_TRUE(TrackConnectionHelper::IsJumpPathBlocked({0, 1, 60}, 0.5f, {8, 6, 60}, -9.81f, &manager))
        << "a landing above the launch line cannot be reached; nothing is cast";
}

}  // namespace
