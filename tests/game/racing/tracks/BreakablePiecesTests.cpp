/*
 * Breaks an object made of two fragments and follows the pieces from the push, through landing and
 * shrinking, back to the whole object. Time advances only by the steps a test hands over, so the
 * results are repeatable. One test drives the controller, one starts fragments directly to check
 * the push arithmetic, and the last reaches the controller through a collider hit by a car.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/tracks/collision/CollisionReceiversComponent.h"
#include "game/tracks/hazards/BreakablePiece.h"
#include "game/tracks/hazards/BreakablePiecesCollider.h"
#include "game/tracks/hazards/BreakablePiecesController.h"
#include "game/tracks/hazards/BreakablePiecesData.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/game/tracks/GridCar.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace {

using namespace RoadTesting;

/// A breakable of two fragments standing 1 above its ground, the whole
/// object it replaces and the rubble it shows.
class BreakablePiecesTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        root = Engine::GameObject::Create("Breakable");
        ground = Engine::GameObject::Create("Ground", root->transform());
        whole = Engine::GameObject::Create("Whole", root->transform());
        rubble = Engine::GameObject::Create("Rubble", root->transform());
        controller = root->AddComponent<BreakablePiecesController>();
        for (const float x : {-0.5f, 0.5f}) {
            auto* fragment = Engine::GameObject::Create("Fragment", root->transform());
            fragment->transform()->setLocalPosition({x, 1.0f, 0.0f});
            controller->BreakablePieces().emplace_back(fragment->AddComponent<BreakablePiece>());
        }
        controller->HiddenOnBreak().emplace_back(whole);
        controller->ShowOnBreak().emplace_back(rubble);
        controller->SetGroundAnchor(ground->transform());
        data = std::make_shared<BreakablePiecesData>();
        // The push length is this maximum times the multiplier given at the start: 1.0 gives 20
        // and 0.5 gives 10, the lengths the tests expect.
        data->m_MaxImpactForceMagnitude = 20.0f;
        data->m_AccelerationDuration = 0.2f;
        data->m_RotationAccelerationDuration = 0.2f;
        data->m_WillScaleDown = true;
        data->m_ScalingDuration = 0.5f;
        controller->SetData(data);
    }

    BreakablePiece* Fragment(int i) const { return controller->BreakablePieces()[static_cast<std::size_t>(i)].get(); }
    void Run(float seconds, float step = 0.05f) {
        // The small margin absorbs rounding in the summed time. Run(0.2f) should take four steps
        // of 0.05; if the sum came out a hair under 0.2, a plain comparison would add a fifth.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) controller->ManualUpdate(step);
    }

    Engine::GameObject *root = nullptr, *ground = nullptr, *whole = nullptr, *rubble = nullptr;
    BreakablePiecesController* controller = nullptr;
    std::shared_ptr<BreakablePiecesData> data;
};

TEST_F(BreakablePiecesTest, FragmentsFlySpinLandAndShrinkOnTheTimeTheyAreGivenThenReset) {
    controller->Initialize();
    EXPECT_TRUE(whole->activeSelf());
    EXPECT_FALSE(rubble->activeSelf());
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    controller->SetReparentTransform(holder->transform());

    // The impact lies at the fragments' own height. From (-3, 1, 0) to fragment 0 at (-0.5, 1, 0)
    // is (2.5, 0, 0), so the push has no vertical part and the heading along x does not bend it.
    controller->StartAnimation({-3.0f, 1.0f, 0.0f}, {1, 0, 0}, 1.0f);
    EXPECT_TRUE(controller->IsBroken());
    EXPECT_FALSE(whole->activeSelf());
    EXPECT_TRUE(rubble->activeSelf());
    BreakablePiece* near = Fragment(0);
    EXPECT_EQ(near->transform()->parent(), holder->transform()) << "flies under the reparent anchor";
    ExpectNear(near->AccelerationVector(), {20, 0, 0});  // straight away from the impact
    EXPECT_NEAR(near->RotationAcceleration().magnitude(), 20.0f, 1e-3f);
    const Engine::Quaternion before = near->transform()->rotation();

    Run(0.25f);
    controller->ManualUpdate(0.0f);  // a paused stage gives no time: nothing moves
    const Vector3 paused = near->transform()->position();
    controller->ManualUpdate(0.0f);
    ExpectNear(near->transform()->position(), paused, 1e-6f);

    // 0.45 seconds will have passed. The state has to be read inside the 0.5 second shrink that
    // follows landing; a much longer run would find the piece already at rest.
    Run(0.2f);
    EXPECT_EQ(near->AnimationState(), BreakablePiece::eState::SCALING) << "landed";
    EXPECT_FLOAT_EQ(near->transform()->position().y, 0.0f) << "on the ground's height";
    EXPECT_GT(near->transform()->position().x, 0.5f) << "pushed away from the impact";
    // A quaternion and its negative stand for the same rotation, hence the absolute value. The
    // limit 0.99999 corresponds to a turn of about half a degree, so rounding alone does not count
    // as spin.
    EXPECT_LT(std::abs(Engine::Quaternion::Dot(before, near->transform()->rotation())), 0.99999f) << "spun";

    Run(1.0f);
    EXPECT_EQ(near->AnimationState(), BreakablePiece::eState::NONE);
    ExpectNear(near->transform()->localScale(), Vector3::zero);  // shrunk away, at rest

    // Reset has to undo the visibility swap, the move to the holder and the zero scale, or a
    // second break would start from invisible pieces.
    controller->ResetAnimation();
    EXPECT_FALSE(controller->IsBroken());
    EXPECT_TRUE(whole->activeSelf());
    EXPECT_EQ(near->transform()->parent(), root->transform());
    ExpectNear(near->transform()->localPosition(), {-0.5f, 1.0f, 0.0f});
    ExpectNear(near->transform()->localScale(), Vector3::one);
}

TEST_F(BreakablePiecesTest, TheAimPointAndTheDefaultsShapeThePush) {
    controller->Initialize();
    // The source exactly at the fragment's aim point: only the source's heading is left.
    const Vector3 aim = Fragment(1)->transform()->position();
    data->m_ImpactForceSourceForwardAdjustmentRatio = 0.5f;
    // The offset from source to fragment is zero, so the heading alone sets the direction. The
    // ratio of 0.5 does not shorten the push: its length stays 0.5 * 20 = 10.
    Fragment(1)->StartBreakingAnimation(aim, {0, 0, 1}, 0.5f, nullptr);
    ExpectNear(Fragment(1)->AccelerationVector(), {0, 0, 10});
    data->m_ImpactForceSourceForwardAdjustmentRatio = 0.0f;
    // With ratio 0 the heading part vanishes too. Bringing a zero vector to unit length has to
    // give zero here, not NaN.
    Fragment(1)->StartBreakingAnimation(aim, {0, 0, 1}, 0.5f, nullptr);
    ExpectNear(Fragment(1)->AccelerationVector(), Vector3::zero);
    // The controller itself was not started, yet its update moves the fragment started directly
    // above.
    Run(0.2f);
    EXPECT_LT(Fragment(1)->transform()->position().y, aim.y) << "it only falls";

    // Without data: multiplier, magnitude and adjustment 1, and the update holds still.
    auto* loose = Engine::GameObject::Create("Loose")->AddComponent<BreakablePiece>();
    loose->Initialize(nullptr, nullptr);
    // The loose piece stands at the origin, so the offset (1, 0, 0) plus the heading (0, 0, 1) at
    // ratio 1 gives (1, 0, 1), which is brought to length 1 and multiplied by 2.
    loose->StartBreakingAnimation({-1, 0, 0}, {0, 0, 1}, 2.0f, nullptr);
    ExpectNear(loose->AccelerationVector(), Vector3{1, 0, 1}.normalized() * 2.0f);
    loose->ManualUpdate(1.0f);
    ExpectNear(loose->transform()->position(), Vector3::zero);
}

TEST_F(BreakablePiecesTest, APieceComponentRegistersItsReceiversAndDrivesThemOnTheStagesTime) {
    auto manager = std::make_shared<CollisionManager>();
    // The manager has to be among the services before the receivers are initialised, since that is
    // when the collider is entered into it.
    RacingServices::Set<CollisionManager>(manager);
    MakeGrid(3, 1);
    TrackPieceComponent* road = Place("1x1_Straight", 1, 0, 90.0f);
    auto* breakable = root->AddComponent<BreakablePiecesCollider>();
    breakable->SetAssociatedCollider(root->AddComponent<Engine::BoxCollider>());
    breakable->SetController(controller);
    auto* receivers = root->AddComponent<CollisionReceiversComponent>();
    receivers->CollisionReceivers().emplace_back(breakable);
    receivers->Initialize(road->OwnerGridObject());
    EXPECT_EQ(manager->GetCollisionCastReceiver(breakable->AssociatedCollider()), breakable);
    EXPECT_EQ(breakable->AssociatedGridObject(), road->OwnerGridObject());

    const GridCar made = MakeGridCar();
    GridObject* carObject = made.gridObject;
    TRVehicleBase* follower = made.follower;
    CollisionCasterData cast(carObject);

    manager->TriggerCollisionCastHit(breakable->AssociatedCollider(), &cast);
    EXPECT_FALSE(controller->IsBroken()) << "a car off the road does not break it";
    // Joining a lane is the sole change between the two hits, so it is what lets the second one
    // break the object.
    follower->InitPosition(LaneA(road), LaneA(road)->StartAnchor->transform()->position());
    manager->TriggerCollisionCastHit(breakable->AssociatedCollider(), &cast);
    ASSERT_TRUE(controller->IsBroken());
    const Vector3 start = Fragment(0)->transform()->position();
    receivers->UpdateComponent(0.0f);
    ExpectNear(Fragment(0)->transform()->position(), start, 1e-6f);
    receivers->UpdateComponent(0.1f);
    EXPECT_GT(Vector3::Distance(Fragment(0)->transform()->position(), start), 1e-3f) << "driven by the given time";
    const Vector3 flying = Fragment(0)->transform()->position();
    manager->TriggerCollisionCastHit(breakable->AssociatedCollider(), &cast);
    ExpectNear(Fragment(0)->transform()->position(), flying, 1e-6f);  // broken once: a second hit restarts nothing

    breakable->RestoreBroken();
    EXPECT_FALSE(controller->IsBroken());
    // Clean-up takes the collider out of the manager and reaches down to the fragments, which let
    // go of the shared settings.
    receivers->CleanUp();
    EXPECT_EQ(manager->GetCollisionCastReceiver(breakable->AssociatedCollider()), nullptr);
    EXPECT_EQ(Fragment(0)->Data(), nullptr) << "the fragments dropped their data";
    carObject->CleanUp();
    RacingServices::Clear();
}

}  // namespace
