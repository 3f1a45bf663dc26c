// The wheels, the drift swing, the wheelie and the invincibility blink of a car's body.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "game/framework/vehicles/VehicleStatConstants.h"
#include "game/framework/vehicles/VehicleStats.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleAnimationController.h"
#include "game/vehicles/VehicleBodyControllers.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleStuntController.h"
#include "tests/support/CarEffects.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Vector3;
using namespace Tamsel::Racing;

// Steps the controllers that animate a car's body and checks the angles, scales and effects they
// leave behind. The fixture builds a car with its own stats and a visual of bare nodes, so the
// expected angles follow from the curves, ranges and speeds set there. The controllers write to
// the transforms held by the accessor, and small helpers read them back as signed angles. Frame
// and Frames advance engine time, while some controllers take their own time step, so a few loops
// advance both together. Steering starts at minus half the maximum, which is where the -15 degree
// wheel and -20 degree drift targets come from.
constexpr float kFrame = 1.0f / 60.0f;

/// A car steering at half its maximum rotation speed, with a visual of four wheels, a drift
/// anchor, a wheelie anchor and a shell under a body node.
class VehicleBodyTest : public EngineTesting::EngineTest {
protected:
    // The car, its follower and its stats come first, then the visual nodes, and the wheel and
    // drift controllers last, because they are initialized against an accessor that must already
    // hold its transforms.
    void SetUp() override {
        EngineTest::SetUp();
        root = Engine::GameObject::Create("Car");
        car = root->AddComponent<VehicleComponent>();
        CarEffectsTesting::AddCarEffect(car, GameEnums::eVFXType::DRIFTING);
        CarEffectsTesting::AddCarEffect(car, GameEnums::eVFXType::JUMP_LANDING);
        follower = root->AddComponent<TRVehicleBase>();
        follower->SetVehicleComponent(car);
        car->SetVehicleBase(follower);
        controller = root->AddComponent<VehicleController>();
        controller->Initialize(car);
        auto input = Engine::DataAsset::CreateInstance<VehicleRaceInputData>();
        // A straight line from 0 to 1 passes the steering ratio through unchanged, so half
        // steering stays 0.5.
        input->m_RotationSpeedToWheelRotation = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        // Full steering swings the drift to 40 degrees, so the half steering used here aims at 20.
        input->m_RotationSpeedToDriftAngle = Engine::AnimationCurve::Linear(0, 0, 1, 40);
        input->m_RotationSpeedToCarShellAnimation = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        input->m_RotationSpeedToCameraTilt = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        // The two limits differ so that a mix-up of the sides shows: half of the left limit is -15
        // degrees, half of the right one would be 10.
        input->m_WheelYRotationRange = {-30.0f, 20.0f};
        // In the 0.1 s steps of the drift tests this is 6 degrees a step outwards, and the reset
        // speed below is 12 degrees a step back.
        input->m_DriftMaxAngularSpeed = 60.0f;
        input->m_DriftResetMaxAngularSpeed = 120.0f;
        stats.m_VehicleStatsConstants = Engine::DataAsset::CreateInstance<VehicleStatConstants>();
        stats.m_VehicleStatsConstants->m_VehicleRaceInputData = input;
        car->GetVehicleStatsHandler().RefreshVehicleStats(&stats);
        // Negative is left. Half the maximum keeps the expected angles clear of the limits, so a
        // clamped value cannot pass for a correct one.
        follower->SetCurrentRotationSpeed(-follower->MaxRotationSpeedABS() * 0.5f);

        visual = Engine::GameObject::Create("Visual", root->transform());
        accessor = visual->AddComponent<VehicleVisualElementsAccessor>();
        // A null parent hangs the node directly under the visual.
        const auto node = [&](const char* name, Engine::GameObject* parent) {
            return Engine::GameObject::Create(name, (parent ? parent : visual)->transform())->transform();
        };
        // Steering turns the pivot and rolling turns the innermost node, so yaw and spin can be
        // read apart without mixing Euler angles.
        const auto wheel = [&](CarWheelsData::CarWheelTransforms& w, const char* name) {
            w.m_WheelRoot = node(name, nullptr);
            w.m_WheelPivot = node("Pivot", w.m_WheelRoot->gameObject());
            w.m_WheelRotation = node("Spin", w.m_WheelPivot->gameObject());
        };
        wheel(accessor->m_CarWheels.m_FrontRightWheel, "FR");
        wheel(accessor->m_CarWheels.m_FrontLeftWheel, "FL");
        wheel(accessor->m_CarWheels.m_RearRightWheel, "RR");
        wheel(accessor->m_CarWheels.m_RearLeftWheel, "RL");
        accessor->m_FrontWheelsRadius = accessor->m_RearWheelsRadius = 0.5f;
        // Must follow the radii: a radius of 0.5 gives a circumference of 2π × 0.5 = π, the figure
        // the spin test divides by.
        accessor->ValidateCircumferences();
        accessor->m_RootTransform = node("Root", nullptr);
        accessor->m_DriftAnchor = node("Drift", nullptr);
        accessor->m_WheelieAnchor = node("Wheelie", nullptr);
        // The shell hangs under this node, so hiding the body hides the shell too. The blink test
        // watches this node's active flag.
        body = Engine::GameObject::Create("Body", visual->transform());
        accessor->m_ShellTransformInfo.m_ShellTransform = node("Shell", body);
        accessor->m_ShellTransformInfo.m_MinLocalEulerAngles = Vector3(-10, 0, -8);
        accessor->m_ShellTransformInfo.m_MaxLocaleulerAngles = Vector3(10, 0, 8);

        wheels = visual->AddComponent<VehicleWheelsController>();
        wheels->SetVehicleVisualElementsAccessor(accessor);
        wheels->Initialize(controller);
        drift = visual->AddComponent<VehicleDriftController>();
        drift->SetVehicleVisualElementsAccessor(accessor);
        drift->Initialize(car);
    }
    void TearDown() override {
        // The animator is cleaned up while the transforms it moves still exist; destroying the
        // root first would leave it holding dead ones.
        car->GetVehicleTransformAnimator().CleanUp();
        Engine::Object::DestroyImmediate(root);
        EngineTest::TearDown();
    }
    static float Spin(const CarWheelsData::CarWheelTransforms& w) {
        // DeltaAngle from 0 folds the angle into half a turn either way, so 345 reads as -15. A
        // spin of more than half a turn therefore reads wrapped.
        return Engine::Mathf::DeltaAngle(0.0f, w.m_WheelRotation->localEulerAngles().x);
    }
    static float Yaw(const CarWheelsData::CarWheelTransforms& w) {
        return Engine::Mathf::DeltaAngle(0.0f, w.m_WheelPivot->localEulerAngles().y);
    }
    float DriftAngle() const { return Engine::Mathf::DeltaAngle(0.0f, accessor->DriftAnchor()->localEulerAngles().y); }

    Engine::GameObject* root = nullptr;
    Engine::GameObject* visual = nullptr;
    Engine::GameObject* body = nullptr;
    VehicleComponent* car = nullptr;
    TRVehicleBase* follower = nullptr;
    VehicleController* controller = nullptr;
    // Handed to the car by address, so it has to stay alive as long as the car uses it; a local in
    // SetUp would not.
    Vehicles::VehicleStats stats;
    VehicleVisualElementsAccessor* accessor = nullptr;
    VehicleWheelsController* wheels = nullptr;
    VehicleDriftController* drift = nullptr;
};

TEST_F(VehicleBodyTest, WheelsSpinByTheDistanceDrivenAndTheFrontOnesSteerFromTheSecondFrame) {
    // UpdateWheelRotation takes no time step, so one engine frame has to pass first to give it a
    // frame time of 1/60 s.
    Frame(kFrame);
    // 2π × 0.5 around: at π units a second a wheel turns half a circle a second.
    const float velocity = Engine::Mathf::PI;
    wheels->UpdateWheelRotation(velocity, true);
    // π / π × 1/60 × 360 = 6 degrees for one frame.
    const float expected = velocity / accessor->FrontWheelsCircumference() * kFrame * 360.0f;
    EXPECT_NEAR(Spin(accessor->m_CarWheels.m_FrontLeftWheel), expected, 1e-3f);
    EXPECT_NEAR(Spin(accessor->m_CarWheels.m_RearRightWheel), expected, 1e-3f);
    EXPECT_EQ(Yaw(accessor->m_CarWheels.m_FrontRightWheel), 0.0f);  // no previous point yet
    // No engine frame passes between these calls; each one reuses the last frame time, so together
    // they stand for one second, five times the smoothing time.
    for (int i = 0; i < 60; ++i) wheels->UpdateWheelRotation(velocity, true);
    // Steering left at half speed: half the left limit, smoothed in over 0.2 s.
    EXPECT_NEAR(wheels->CurrentSignedFrontWheelsRotationRatio(), -0.5f, 0.02f);
    // -30 × 0.5 = -15. The tolerance of 0.6 is the ratio's 0.02 times the 30 degree limit.
    EXPECT_NEAR(Yaw(accessor->m_CarWheels.m_FrontRightWheel), -15.0f, 0.6f);
    EXPECT_NEAR(Yaw(accessor->m_CarWheels.m_FrontLeftWheel), -15.0f, 0.6f);
}

TEST_F(VehicleBodyTest, AStandingOrPivotLockedCarKeepsItsFrontWheelsStraight) {
    Frame(kFrame);
    // Called twice because steering starts only with the second call; a single one would prove
    // nothing about a standing car.
    wheels->UpdateWheelRotation(0.0f, true);
    wheels->UpdateWheelRotation(0.0f, true);
    EXPECT_EQ(Spin(accessor->m_CarWheels.m_FrontLeftWheel), 0.0f);
    // False locks the pivots. The car now moves and still steers left, so the lock alone must hold
    // the front wheels straight.
    for (int i = 0; i < 30; ++i) wheels->UpdateWheelRotation(2.0f, false);
    EXPECT_EQ(Yaw(accessor->m_CarWheels.m_FrontRightWheel), 0.0f);
    // 2 / π × 1/60 × 360 is about 3.8 degrees a call, some 115 after 30 calls, well away from a
    // full turn that would read as 0.
    EXPECT_NE(Spin(accessor->m_CarWheels.m_FrontLeftWheel), 0.0f);
}

TEST_F(VehicleBodyTest, MiddleWheelsSpinOnlyWithBothRotationTransforms) {
    Frame(kFrame);
    auto& cars = accessor->m_CarWheels;
    // Only the right wheel gets its rotation node. The middle pair is optional and is turned as a
    // pair or not at all.
    cars.m_MiddleRightWheel.m_WheelRotation = Engine::GameObject::Create("MR", visual->transform())->transform();
    wheels->UpdateWheelRotation(1.0f, true);
    EXPECT_EQ(Spin(cars.m_MiddleRightWheel), 0.0f);
    cars.m_MiddleLeftWheel.m_WheelRotation = Engine::GameObject::Create("ML", visual->transform())->transform();
    wheels->UpdateWheelRotation(1.0f, true);
    // Equal angles also show that the first call, made with half a pair, left no spin on the right
    // wheel.
    EXPECT_NEAR(Spin(cars.m_MiddleRightWheel), Spin(cars.m_MiddleLeftWheel), 1e-4f);
    EXPECT_NE(Spin(cars.m_MiddleLeftWheel), 0.0f);
}

TEST_F(VehicleBodyTest, TheDriftSwingsOutAtTheDriftSpeedAndBackAtTheResetSpeed) {
    Frame(kFrame);
    // Steering of -0.5 gives a target of -20 degrees, and one step of 0.1 s covers 6 of them.
    drift->UpdateDriftPosition(0.0f, 0.1f);
    EXPECT_NEAR(DriftAngle(), -6.0f, 1e-3f);  // 60 °/s toward -20
    EXPECT_TRUE(car->GetVehicleParticleSystemHandler().IsPlaying(GameEnums::eVFXType::DRIFTING));
    // The effect's strength is the signed angle over the curve's largest value: -6 / 40 = -0.15.
    EXPECT_NEAR(CarEffectsTesting::CarEffectIntensity(car, GameEnums::eVFXType::DRIFTING), -6.0f / 40.0f, 1e-4f);
    // Ten more steps could cover 60 degrees, far more than the 14 that are left, so the swing has
    // to stop at its target: -12, -18, -20, then no further.
    for (int i = 0; i < 10; ++i) drift->UpdateDriftPosition(0.0f, 0.1f);
    EXPECT_NEAR(DriftAngle(), -20.0f, 1e-3f);  // lands exactly on the target
    follower->SetCurrentRotationSpeed(0.0f);
    // With no steering the target is 0 and the faster reset speed applies: -20 + 12 = -8.
    drift->UpdateDriftPosition(0.0f, 0.1f);
    EXPECT_NEAR(DriftAngle(), -8.0f, 1e-3f);  // 120 °/s back toward 0
    // Only 8 of the possible 12 degrees remain, so the angle stops at exactly 0 rather than
    // swinging to the other side. The effect ends with it.
    drift->UpdateDriftPosition(0.0f, 0.1f);
    EXPECT_EQ(DriftAngle(), 0.0f);
    EXPECT_FALSE(car->GetVehicleParticleSystemHandler().IsPlaying(GameEnums::eVFXType::DRIFTING));
}

TEST_F(VehicleBodyTest, AManualDriftAcrossTheSeamTakesTheShorterWay) {
    accessor->DriftAnchor()->setLocalEulerAngles(Vector3(0, 170, 0));
    // The manual angle takes the place of the target from steering, which would be -20.
    drift->SetManualDrift(true, -170.0f);  // 20 degrees on through 180, not 340 back
    drift->UpdateDriftPosition(0.0f, 0.1f);
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.0f, accessor->DriftAnchor()->localEulerAngles().y), 176.0f, 1e-3f);
    // 176, 182, 188, then the last 2 degrees to 190, which is the same angle as -170.
    for (int i = 0; i < 3; ++i) drift->UpdateDriftPosition(0.0f, 0.1f);
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(-170.0f, accessor->DriftAnchor()->localEulerAngles().y), 0.0f, 1e-3f);
    drift->ResetDriftPosition();
    EXPECT_NEAR(DriftAngle(), 0.0f, 1e-3f);
}

TEST_F(VehicleBodyTest, AWheelieLiftsTheNoseAndANewOneReplacesIt) {
    auto* wheelie = visual->AddComponent<VehicleWheelieController>();
    wheelie->SetVehicleVisualElementsAccessor(accessor);
    const auto pitch = [&] { return Engine::Mathf::DeltaAngle(0.0f, accessor->WheelieAnchor()->localEulerAngles().x); };
    wheelie->DoWheelie(1.0f);
    // 30 frames are half of the one second wheelie, where the nose is highest. A negative pitch
    // lifts it.
    Frames(30, kFrame);
    EXPECT_NEAR(pitch(), -40.0f, 1.0f);
    wheelie->DoWheelie(2.0f);  // from the raised nose, up again over a second
    Frames(60, kFrame);
    EXPECT_NEAR(pitch(), -40.0f, 1.0f);
    // The second wheelie has one second left and 70 frames are about 1.17 s, so the nose is back
    // down with time to spare.
    Frames(70, kFrame);
    EXPECT_NEAR(pitch(), 0.0f, 1e-3f);
    wheelie->DoWheelie(1.0f);
    Frames(10, kFrame);
    // Stopped during the lift; the pitch is read with no frame in between, so the stop itself must
    // level the car.
    wheelie->StopWheelie();
    EXPECT_EQ(pitch(), 0.0f);
    EXPECT_FALSE(wheelie->IsDoingWheelie());
}

TEST_F(VehicleBodyTest, TheInvincibilityBlinkEndsWithTheBodyShown) {
    auto* blink = visual->AddComponent<VehicleInvincibleFXController>();
    blink->Initialize(accessor);
    blink->PlayInvincibilityFX(0.5f);
    // The blink begins hidden, before any update. The switch count below starts from this state,
    // so hiding the body here is not counted.
    EXPECT_FALSE(body->activeSelf());
    int switches = 0;
    bool shown = body->activeSelf();
    // 33 frames are 0.55 s, just past the half second the blink lasts, so its end is covered too.
    for (int i = 0; i < 33; ++i) {
        Frame(kFrame);
        blink->UpdateAnimation(kFrame);
        if (body->activeSelf() != shown) ++switches;
        shown = body->activeSelf();
    }
    EXPECT_GE(switches, 3);  // shown, hidden, shown, hidden over half a second
    EXPECT_TRUE(body->activeSelf());
    EXPECT_FALSE(blink->IsPlaying());
    blink->PlayInvincibilityFX(5.0f);
    // Playing hides the body at once, so it is the reset that must show it again, with almost all
    // of the 5 s still to run.
    blink->ResetFX();
    EXPECT_TRUE(body->activeSelf());
    blink->CleanUp();
}

TEST_F(VehicleBodyTest, SpeedBumpsRockTheBodyAtTheCarsSpeed) {
    VehicleTransformAnimator& animator = car->GetVehicleTransformAnimator();
    animator.Initialize(car, accessor, drift);
    car->SetCurrentVelocity(5.0f);
    animator.StartSpeedBumpSequence();
    EXPECT_TRUE(animator.IsSpeedBumpSequencePlaying());
    // The sequence takes its speed from the car as it starts, with no update needed: 5 units a
    // second play it at 0.5.
    EXPECT_NEAR(animator.SpeedBumpTimeScale(), 0.5f, 1e-6f);
    car->SetCurrentVelocity(0.0f);
    // A later change of velocity reaches the running sequence only through this update.
    animator.UpdateTransformAnimator(kFrame);
    EXPECT_EQ(animator.SpeedBumpTimeScale(), 0.0f);
    const Vector3 still = accessor->RootTransform()->localEulerAngles();
    // Time passes but a standing car has a time scale of 0, so the rocking must freeze where it
    // is, not return to level.
    Frames(20, kFrame);
    EXPECT_EQ(accessor->RootTransform()->localEulerAngles(), still);
    car->SetCurrentVelocity(20.0f);
    animator.UpdateTransformAnimator(kFrame);
    Frames(3, kFrame);
    EXPECT_NE(accessor->RootTransform()->localEulerAngles(), still);
    animator.StopSpeedBumpSequence();
    // Stopping eases the body back to level, so the result is read a few frames later.
    Frames(10, kFrame);
    EXPECT_FALSE(animator.IsSpeedBumpSequencePlaying());
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.0f, accessor->RootTransform()->localEulerAngles().x), 0.0f, 1e-3f);
}

TEST_F(VehicleBodyTest, ThreeLandingsUseEachLandingOnce) {
    using eLanding = VehicleTransformAnimator::eLandingAnimationType;
    VehicleTransformAnimator& animator = car->GetVehicleTransformAnimator();
    animator.Initialize(car, accessor, drift);
    // The second round shows that the set of three is refilled once it is used up, not just that
    // the first three landings differ.
    for (int round = 0; round < 2; ++round) {
        std::vector<eLanding> seen;
        for (int i = 0; i < 3; ++i) {
            // The animator plays a landing in answer to this event of the car's simulation
            // controller, so it must be initialized before the first one is raised.
            car->GetVehicleSimulationController().RaiseSimulationAttachToTrack(nullptr, Vector3());
            EXPECT_TRUE(car->GetVehicleParticleSystemHandler().IsPlaying(GameEnums::eVFXType::JUMP_LANDING));
            seen.push_back(animator.LastLandingType());
            // Either landing ends well within 1.5 s.
            for (int f = 0; f < 90; ++f) {
                // Engine time and the animator's own step move together. Without the full wait the
                // next landing would start during this one and the effect would still be playing.
                Frame(kFrame);
                animator.UpdateTransformAnimator(kFrame);
            }
            EXPECT_FALSE(car->GetVehicleParticleSystemHandler().IsPlaying(GameEnums::eVFXType::JUMP_LANDING));
        }
        // The order within a round is free, so it is sorted away. The expected list has to follow
        // the numeric order of the enumerators.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, (std::vector<eLanding>{eLanding::UP_DOWN, eLanding::DRIFT_LEFT, eLanding::DRIFT_RIGHT}));
    }
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(0.0f, accessor->m_ShellTransformInfo.m_ShellTransform->localEulerAngles().x),
                0.0f, 1e-3f);
}

TEST_F(VehicleBodyTest, ACrushSquashesTheBodyAndTheResetRestoresIt) {
    VehicleTransformAnimator& animator = car->GetVehicleTransformAnimator();
    animator.Initialize(car, accessor, drift);
    animator.PlayCrushedAnimation(0.2f, true);
    // 20 frames are about 0.33 s, past the end of the 0.2 s squash to half height.
    Frames(20, kFrame);
    EXPECT_NEAR(accessor->RootTransform()->localScale().y, 0.5f, 1e-3f);
    animator.PlayCrushRestoredAnimation(0.2f);
    Frames(20, kFrame);
    EXPECT_NEAR(accessor->RootTransform()->localScale().y, 1.0f, 1e-3f);
    animator.PlayCrushedAnimation(1.0f, false);
    // Only about a twelfth of the one second squash has run when the reset cuts it off.
    Frames(5, kFrame);
    animator.ResetToInitialState();
    // Frames after the reset would expose a leftover squash that still writes the scale.
    Frames(5, kFrame);
    EXPECT_EQ(accessor->RootTransform()->localScale(), Vector3(1, 1, 1));
}

}  // namespace

namespace {

// The owner passes each update on to the wheels, the drift and the stunt, and holds the drift at 0
// while the stunt turns the car.
TEST_F(VehicleBodyTest, TheOwnerHoldsTheDriftDuringAStuntAndResetsEveryAnimation) {
    auto* stunts = visual->AddComponent<VehicleStuntController>();
    auto* owner = visual->AddComponent<VehicleAnimationController>();
    owner->SetVehicleVisualElementsAccessor(accessor);
    owner->m_WheelsController = wheels;
    owner->m_DriftController = drift;
    owner->m_StuntController = stunts;
    owner->m_IsPivotLocked = true;
    owner->Initialize(controller, car);
    // Supplies the frame time for the wheels; the updates below pass their own step but advance no
    // engine frame.
    Frame(kFrame);
    stunts->DoStunt(Vector3(0, 360, 0), 1.0f, Engine::Tweening::Ease::Linear);
    // Half of the one second stunt. The car is steering all along, so a drift of 0 here means it
    // is being held.
    for (int i = 0; i < 30; ++i) owner->UpdateAnimations(3.0f, kFrame);
    EXPECT_EQ(DriftAngle(), 0.0f);
    EXPECT_EQ(Yaw(accessor->m_CarWheels.m_FrontRightWheel), 0.0f);
    // About 5.7 degrees a call at this speed, some 172 in all: the locked pivots stop the
    // steering, not the rolling.
    EXPECT_NE(Spin(accessor->m_CarWheels.m_RearLeftWheel), 0.0f);
    // 70 calls in all are about 1.17 s, which leaves roughly ten for the drift to swing out at one
    // degree each.
    for (int i = 0; i < 40; ++i) owner->UpdateAnimations(3.0f, kFrame);
    EXPECT_FALSE(stunts->InStunt());
    EXPECT_LT(DriftAngle(), 0.0f);  // swinging out again once the stunt is over
    owner->ResetCurrentState();
    EXPECT_EQ(DriftAngle(), 0.0f);
    EXPECT_TRUE(stunts->IsVehicleUpright());
    owner->CleanUp();
}

}  // namespace
