// Playing a flight's schedules (rotation blends and stunts by time window,
// each stunt started once) and the power-up behaviours offered the flight.
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "game/vehicles/IVehicleStuntController.h"
#include "game/vehicles/PowerUpSimulationBehavioursHandler.h"
#include "game/vehicles/SimulationTransformAnimationHandler.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Quaternion;
using Engine::Vector3;

class RecordingStunts final : public IVehicleStuntController {
public:
    void DoStunt(Vector3 angles, float duration, Engine::Tweening::Ease) override {
        spins.push_back({angles, duration});
    }
    void AnimateToEulerAngle(Vector3 angles, float duration, Vector3, Engine::Tweening::Ease, bool capAngles) override {
        poses.push_back({angles, duration});
        capped = capAngles;
    }
    bool IsVehicleUpright() const override { return true; }

    struct Call {
        Vector3 angles;
        float duration;
    };
    std::vector<Call> spins;
    std::vector<Call> poses;
    bool capped = false;
};

TEST(FlightSchedules, BlendTheRotationAcrossEachWindowFromWhereItBegan) {
    SimulationTransformAnimationHandler handler;
    const Quaternion turned = Quaternion::AngleAxis(90.0f, Vector3::up);
    handler.VehicleTargetForwardDatas().emplace_back(1.0f, 3.0f, Vector3(1, 0, 0), turned);
    handler.VehicleTargetForwardDatas().emplace_back(4.0f, 4.0f, Vector3(0, 0, 1), Quaternion());

    EXPECT_FALSE(handler.UpdateVehicleForwardInSimulationMode(0.5f, Vector3(0, 0, 1), Quaternion()));
    const Quaternion start = *handler.UpdateVehicleForwardInSimulationMode(1.0f, Vector3(0, 0, 1), Quaternion());
    EXPECT_NEAR(Quaternion::Angle(start, Quaternion()), 0.0f, 1e-3f);
    // The rotation captured at the window's start holds, whatever the car does meanwhile.
    const Quaternion halfway = *handler.UpdateVehicleForwardInSimulationMode(2.0f, Vector3(1, 0, 0), turned);
    EXPECT_NEAR(Quaternion::Angle(halfway, Quaternion()), 45.0f, 0.5f);
    const Quaternion end = *handler.UpdateVehicleForwardInSimulationMode(3.0f, Vector3(1, 0, 0), turned);
    EXPECT_NEAR(Quaternion::Angle(end, turned), 0.0f, 1e-3f);

    // A window without length blends fully at once, never dividing by zero.
    const Quaternion instant = *handler.UpdateVehicleForwardInSimulationMode(4.0f, Vector3(1, 0, 0), turned);
    EXPECT_TRUE(std::isfinite(instant.w));
    EXPECT_NEAR(Quaternion::Angle(instant, Quaternion()), 0.0f, 1e-3f);

    handler.ResetData(false);
    EXPECT_TRUE(handler.VehicleTargetForwardDatas().empty());
}

TEST(FlightSchedules, StartEachStuntOnceWithinItsWindow) {
    SimulationTransformAnimationHandler handler;
    const Vector3 none(std::numeric_limits<float>::quiet_NaN(), 0, 0);
    handler.VehicleStuntsDatas().emplace_back(0.0f, 0.5f, eStuntDataType::DO_STUNT, Vector3(60, 45, 0), none,
                                              Engine::Tweening::Ease::Linear);
    handler.VehicleStuntsDatas().emplace_back(0.5f, 1.5f, eStuntDataType::ANIMATE_TO_POSITION, Vector3::zero,
                                              Vector3(1, 0, 0), Engine::Tweening::Ease::Linear);
    handler.VehicleStuntsDatas().emplace_back(2.0f, 2.001f, eStuntDataType::DO_STUNT, Vector3(1, 0, 0), none,
                                              Engine::Tweening::Ease::OutSine);
    RecordingStunts stunts;
    for (float t : {0.0f, 0.1f, 0.4f, 0.6f, 1.0f, 1.5f, 1.9f, 2.1f})
        handler.UpdateVehicleStuntsInSimulationMode(t, stunts);

    ASSERT_EQ(stunts.spins.size(), 1u);  // the window shorter than a frame was skipped
    EXPECT_FLOAT_EQ(stunts.spins[0].duration, 0.5f);
    ASSERT_EQ(stunts.poses.size(), 1u);
    EXPECT_FLOAT_EQ(stunts.poses[0].duration, 1.0f);
    EXPECT_TRUE(stunts.capped);
}

TEST(FlightSchedules, AJumpTrickNeedsSpeedTimeAndANewJumpPiece) {
    int pieceA = 0;
    int pieceB = 0;
    sJumpTrickCheck good;
    good.hasLandingPoint = true;
    good.landingTime = 1.0f;
    good.canDoTrick = true;
    good.lastAttachedGridObject = &pieceA;
    good.lastObjectIsJump = true;
    good.speed = 10.0f;
    struct Case {
        const char* name;
        sJumpTrickCheck check;
    };
    auto with = [&](auto change) {
        sJumpTrickCheck check = good;
        change(check);
        return check;
    };
    const Case refused[] = {
        {"speed 9.9", with([](sJumpTrickCheck& c) { c.speed = 9.9f; })},
        {"under 0.625 s to the landing", with([](sJumpTrickCheck& c) { c.landingTime = 0.62f; })},
        {"bounces", with([](sJumpTrickCheck& c) { c.willBounce = true; })},
        {"crashes", with([](sJumpTrickCheck& c) { c.willCrash = true; })},
        {"boosting", with([](sJumpTrickCheck& c) { c.inBoostState = true; })},
        {"forced flip", with([](sJumpTrickCheck& c) { c.forcedFlip = true; })},
        {"off a bounce receiver", with([](sJumpTrickCheck& c) { c.lastCollidedReceiverIsBounce = true; })},
        {"second bounce", with([](sJumpTrickCheck& c) { c.bounceCount = 1; })},
        {"not a jump", with([](sJumpTrickCheck& c) { c.lastObjectIsJump = false; })},
        {"no landing", with([](sJumpTrickCheck& c) { c.hasLandingPoint = false; })},
    };
    Engine::RandomGenerator random(7);
    for (const Case& c : refused) {
        SimulationTransformAnimationHandler handler;
        EXPECT_FALSE(handler.TryTriggerJumpTrick(c.check, random)) << c.name;
        EXPECT_TRUE(handler.VehicleStuntsDatas().empty()) << c.name;
    }

    SimulationTransformAnimationHandler handler;
    ASSERT_TRUE(handler.TryTriggerJumpTrick(with([](sJumpTrickCheck& c) { c.landingTime = 0.625f; }), random));
    EXPECT_TRUE(handler.PerformedJumpTrick());
    const VehicleSimulationStuntsData& trick = handler.VehicleStuntsDatas().front();
    EXPECT_FLOAT_EQ(trick.m_EndTime, 0.5f);
    const Vector3 axis = trick.m_StuntAdditionalInput;
    EXPECT_FLOAT_EQ(std::fabs(axis.x) + std::fabs(axis.z), 1.0f);
    EXPECT_EQ(axis.y, 0.0f);
    // A second jump off the same piece gets none, the next piece does.
    handler.ResetData(false);
    EXPECT_FALSE(handler.TryTriggerJumpTrick(good, random));
    EXPECT_FALSE(handler.PerformedJumpTrick());
    EXPECT_TRUE(
        handler.TryTriggerJumpTrick(with([&](sJumpTrickCheck& c) { c.lastAttachedGridObject = &pieceB; }), random));
}

/// Behaviours that take the path when told to, recording what they were offered.
template <int Kind>
class TestBehaviour final : public PowerUpSimulationBehaviour {
public:
    explicit TestBehaviour(bool handles, int* offers = nullptr, int* cleanUps = nullptr)
        : m_Handles(handles), m_Offers(offers), m_CleanUps(cleanUps) {}
    void CleanUp() override {
        if (m_CleanUps) ++*m_CleanUps;
        PowerUpSimulationBehaviour::CleanUp();
    }
    bool ProcessSimulationPath(std::vector<VehicleSimulationDataPoint*>&) override {
        if (m_Offers) ++*m_Offers;
        return m_Handles;
    }
    bool ProcessSimulationTargetForwardDatas(std::vector<VehicleSimulationTargetForwardData>&,
                                             const std::vector<VehicleSimulationDataPoint*>&) override {
        return m_Handles;
    }
    bool ProcessSimulationStuntsDatas(std::vector<VehicleSimulationStuntsData>&,
                                      const std::vector<VehicleSimulationDataPoint*>&) override {
        return m_Handles;
    }

private:
    bool m_Handles;
    int* m_Offers;
    int* m_CleanUps;
};

TEST(PowerUpSimulationBehaviours, OneOfEachKindOfferedInOrderUntilOneHandlesTheFlight) {
    PowerUpSimulationBehavioursHandler handler;
    std::vector<VehicleSimulationDataPoint*> path;
    std::vector<VehicleSimulationTargetForwardData> forwards;
    std::vector<VehicleSimulationStuntsData> stunts;
    EXPECT_FALSE(handler.TryProcessSimulationPath(path));
    EXPECT_FALSE(handler.TryProcessSimulationTargetForwardDatas(forwards, path));
    EXPECT_FALSE(handler.TryProcessSimulationStuntsDatas(stunts, path));

    int firstOffers = 0;
    int secondOffers = 0;
    int cleanUps = 0;
    EXPECT_TRUE(
        handler.TryAddPowerUpSimulationBehaviour(std::make_unique<TestBehaviour<1>>(true, &firstOffers, &cleanUps)));
    EXPECT_FALSE(handler.TryAddPowerUpSimulationBehaviour(std::make_unique<TestBehaviour<1>>(false)));
    EXPECT_TRUE(handler.TryAddPowerUpSimulationBehaviour(std::make_unique<TestBehaviour<2>>(true, &secondOffers)));
    EXPECT_EQ(handler.Count(), 2);

    EXPECT_TRUE(handler.TryProcessSimulationPath(path));
    EXPECT_EQ(firstOffers, 1);  // the first kept its place and took the flight
    EXPECT_EQ(secondOffers, 0);

    EXPECT_TRUE(handler.RemovePowerUpSimulationBehaviour<TestBehaviour<1>>());
    EXPECT_FALSE(handler.RemovePowerUpSimulationBehaviour<TestBehaviour<1>>());
    EXPECT_EQ(cleanUps, 1);
    EXPECT_TRUE(handler.TryProcessSimulationPath(path));
    EXPECT_EQ(secondOffers, 1);
    handler.CleanUp();
    EXPECT_EQ(handler.Count(), 0);
}

}  // namespace
