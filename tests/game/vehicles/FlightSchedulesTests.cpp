// Playing a flight's schedules (rotation blends and stunts by time window,
// each stunt started once) and the power-up behaviours offered the flight.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/vehicles/IVehicleStuntController.h"
#include "game/vehicles/PowerUpSimulationBehavioursHandler.h"
#include "game/vehicles/SimulationTransformAnimationHandler.h"

namespace {

using namespace Tamsel::Racing;
using Engine::Quaternion;
using Engine::Vector3;

// Stands in for the car's stunt controller: it moves nothing, and keeps free spins and animated
// poses in separate lists so that a test can tell which call a schedule entry led to. It reports
// the car as upright throughout.
class RecordingStunts final : public IVehicleStuntController {
public:
    void DoStunt(Vector3 angles, float duration, Engine::Tweening::Ease) override {
        spins.push_back({angles, duration});
    }
    void AnimateToEulerAngle(Vector3 angles, float duration, Vector3, Engine::Tweening::Ease, bool capAngles) override {
        poses.push_back({angles, duration});
        // Holds the value of the latest pose call. It starts false, so true proves that the
        // handler asked for capping.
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

// Two windows are played in rising time: a quarter turn from 1 s to 3 s, then a window that starts
// and stops at 4 s.
TEST(FlightSchedules, BlendTheRotationAcrossEachWindowFromWhereItBegan) {
    SimulationTransformAnimationHandler handler;
    const Quaternion turned = Quaternion::AngleAxis(90.0f, Vector3::up);
    handler.VehicleTargetForwardDatas().emplace_back(1.0f, 3.0f, Vector3(1, 0, 0), turned);
    handler.VehicleTargetForwardDatas().emplace_back(4.0f, 4.0f, Vector3(0, 0, 1), Quaternion());

    // Outside the windows the result is an empty optional, which leaves the car's rotation alone.
    // The later calls dereference the result directly because their times lie inside a window.
    EXPECT_FALSE(handler.UpdateVehicleForwardInSimulationMode(0.5f, Vector3(0, 0, 1), Quaternion()));
    // Both ends of a window count as inside it. At the start the blend fraction is 0, so the
    // result is the rotation passed in, and this call is also the one that captures it.
    const Quaternion start = *handler.UpdateVehicleForwardInSimulationMode(1.0f, Vector3(0, 0, 1), Quaternion());
    EXPECT_NEAR(Quaternion::Angle(start, Quaternion()), 0.0f, 1e-3f);
    // The rotation captured at the window's start holds, whatever the car does meanwhile.
    const Quaternion halfway = *handler.UpdateVehicleForwardInSimulationMode(2.0f, Vector3(1, 0, 0), turned);
    // The fraction is (2 - 1) / (3 - 1) = 0.5, so 45 of the 90 degrees. Blending from the rotation
    // passed in now, which is already turned, would give 90.
    EXPECT_NEAR(Quaternion::Angle(halfway, Quaternion()), 45.0f, 0.5f);
    const Quaternion end = *handler.UpdateVehicleForwardInSimulationMode(3.0f, Vector3(1, 0, 0), turned);
    EXPECT_NEAR(Quaternion::Angle(end, turned), 0.0f, 1e-3f);

    // A window without length blends fully at once, never dividing by zero.
    const Quaternion instant = *handler.UpdateVehicleForwardInSimulationMode(4.0f, Vector3(1, 0, 0), turned);
    // A fraction computed as 0 / 0 would be NaN and spread into the rotation. The car is passed in
    // turned while the target is the identity, so the next check shows that the target was
    // reached.
    EXPECT_TRUE(std::isfinite(instant.w));
    EXPECT_NEAR(Quaternion::Angle(instant, Quaternion()), 0.0f, 1e-3f);

    handler.ResetData(false);
    EXPECT_TRUE(handler.VehicleTargetForwardDatas().empty());
}

// Entries are started by the first update whose time falls in their window. Three updates fall
// into the first window and three into the second, yet each may lead to one call.
TEST(FlightSchedules, StartEachStuntOnceWithinItsWindow) {
    SimulationTransformAnimationHandler handler;
    // The spins carry a vector with NaN in x where the pose entry has real turns.
    const Vector3 none(std::numeric_limits<float>::quiet_NaN(), 0, 0);
    handler.VehicleStuntsDatas().emplace_back(0.0f, 0.5f, eStuntDataType::DO_STUNT, Vector3(60, 45, 0), none,
                                              Engine::Tweening::Ease::Linear);
    handler.VehicleStuntsDatas().emplace_back(0.5f, 1.5f, eStuntDataType::ANIMATE_TO_POSITION, Vector3::zero,
                                              Vector3(1, 0, 0), Engine::Tweening::Ease::Linear);
    // This window lies wholly between the updates at 1.9 s and 2.1 s, so no update ever sees it
    // open.
    handler.VehicleStuntsDatas().emplace_back(2.0f, 2.001f, eStuntDataType::DO_STUNT, Vector3(1, 0, 0), none,
                                              Engine::Tweening::Ease::OutSine);
    RecordingStunts stunts;
    for (float t : {0.0f, 0.1f, 0.4f, 0.6f, 1.0f, 1.5f, 1.9f, 2.1f})
        handler.UpdateVehicleStuntsInSimulationMode(t, stunts);

    ASSERT_EQ(stunts.spins.size(), 1u);  // the window shorter than a frame was skipped
    EXPECT_FLOAT_EQ(stunts.spins[0].duration, 0.5f);
    ASSERT_EQ(stunts.poses.size(), 1u);
    // The pose starts at the 0.6 s update but is given the window's full length, 1.5 - 0.5 = 1 s,
    // and not the 0.9 s that remain.
    EXPECT_FLOAT_EQ(stunts.poses[0].duration, 1.0f);
    EXPECT_TRUE(stunts.capped);
}

// The baseline passes every condition, and each refused case spoils a single field of it. A
// refusal can therefore be traced to that one condition.
TEST(FlightSchedules, AJumpTrickNeedsSpeedTimeAndANewJumpPiece) {
    // Just the addresses of these two matter: they serve as the identities of two grid objects.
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
        // A new handler for each case, since a handler remembers the piece of its last trick and
        // could otherwise refuse for that reason instead of the one under test.
        SimulationTransformAnimationHandler handler;
        EXPECT_FALSE(handler.TryTriggerJumpTrick(c.check, random)) << c.name;
        EXPECT_TRUE(handler.VehicleStuntsDatas().empty()) << c.name;
    }

    SimulationTransformAnimationHandler handler;
    // The limit itself is accepted: 0.625 s is enough, while 0.62 s was refused above.
    ASSERT_TRUE(handler.TryTriggerJumpTrick(with([](sJumpTrickCheck& c) { c.landingTime = 0.625f; }), random));
    EXPECT_TRUE(handler.PerformedJumpTrick());
    // A reference into the handler's list, so it must not be used after ResetData below empties
    // that list.
    const VehicleSimulationStuntsData& trick = handler.VehicleStuntsDatas().front();
    EXPECT_FLOAT_EQ(trick.m_EndTime, 0.5f);
    const Vector3 axis = trick.m_StuntAdditionalInput;
    // The shares of x and z add up to one turn and y stays out of it. Checking the sum avoids
    // tying the test to what the random generator draws.
    EXPECT_FLOAT_EQ(std::fabs(axis.x) + std::fabs(axis.z), 1.0f);
    EXPECT_EQ(axis.y, 0.0f);
    // A second jump off the same piece gets none, the next piece does.
    handler.ResetData(false);
    // The reset cleared the schedules and the performed mark but not the memory of the piece, so
    // the otherwise good check is refused for pieceA.
    EXPECT_FALSE(handler.TryTriggerJumpTrick(good, random));
    EXPECT_FALSE(handler.PerformedJumpTrick());
    EXPECT_TRUE(
        handler.TryTriggerJumpTrick(with([&](sJumpTrickCheck& c) { c.lastAttachedGridObject = &pieceB; }), random));
}

/// A lane to land on straight along x, a trampoline lane, and the ramp the car left.
class TestLandingTrack final : public IFlightLandingTrack {
public:
    bool IsLandingOnBounceObject(const std::string& id) const override { return id == "trampoline"; }
    // Position and direction are ignored: the id alone decides whether there is a lane to aim at.
    std::optional<sFlightLandingAim> GetLandingAim(const std::string& id, Vector3, Vector3) const override {
        if (id != "landing") return std::nullopt;
        return sFlightLandingAim{Vector3(1, 0, 0), Vector3::up};
    }
    // Returns the same ramp for whatever id is asked, so a test shapes the take-off by setting
    // this one member.
    sFlightJumpPiece GetJumpPiece(const std::string&) const override { return ramp; }

    sFlightJumpPiece ramp;
};

/// A processed flight: its points' times and states, the first flying at `speed` along z.
class ProcessedFlight {
public:
    struct Point {
        float time;
        eSimulationPointState state = eSimulationPointState::NONE;
        const char* track = "";
    };
    // The points lie on a straight line at a height of 1, each at z = time * speed with the same
    // velocity. At 12 units per second the point for 0.5 s is at z = 6.
    ProcessedFlight(std::initializer_list<Point> points, float speed) {
        for (const Point& p : points) {
            VehicleSimulationDataPoint& point = m_Pool.GetFreeDataPoint();
            point.InitData(p.state, p.track, false, "", Vector3(0, 1, p.time * speed), p.time, Vector3(0, 0, speed),
                           Vector3::zero);
            path.push_back(&point);
        }
    }
    // Plain pointers to points owned by the pool below, valid for as long as this object lives.
    std::vector<VehicleSimulationDataPoint*> path;

private:
    SimulationDataPointsHandler m_Pool;
};

/// Counts the flip sounds sent while it lives.
class FlipSounds {
public:
    // The listener is registered under this object's address and removed with the same pair.
    // Without the removal the dispatcher would go on calling into a destroyed object. The member
    // function object already exists here, as members are initialized before the constructor's
    // body runs.
    FlipSounds() { Utilities::GameEventDispatcher::AddEventHandler<Audio::RacingAudioEvents>({this, m_Hear}); }
    ~FlipSounds() { Utilities::GameEventDispatcher::RemoveEventHandler<Audio::RacingAudioEvents>({this, m_Hear}); }
    int count = 0;

private:
    // The lambda holds this object's address, so a copy of the object would still count into the
    // original.
    std::function<void(Audio::RacingAudioEvents&)> m_Hear = [this](Audio::RacingAudioEvents& e) {
        if (e.EventType() == Audio::RacingAudioEvents::eEventType::CAR_FLIP) ++count;
    };
};

using Ends = eSimulationPointState;

// Each case flies for one second to a landing. The turn towards the lane is the same in all of
// them; what varies is whether the car also needs a stunt to come down on its wheels. A forced
// flip adds one even for an upright car.
TEST(FlightScheduleBuilding, AimsAtTheLandingLaneAndTurnsTheCarBackAsItNeeds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        bool upright, airBoost, forcedFlip;
        // Loops given by the piece replace the single turn about x.
        std::optional<Vector3> loops;
        int stunts;  // 0 or 1
        float end;   // of the stunt
        // NaN marks an axis where the stunt is expected to carry no number of turns.
        Vector3 turns;
    } const cases[] = {
        {"upright: no stunt", true, false, false, std::nullopt, 0, 0, {}},
        {"upside down: one turn back", false, false, false, std::nullopt, 1, 0.95f, {1, 0, 0}},
        {"air boost: a short turn back", false, true, false, std::nullopt, 1, 0.25f, {nan, nan, nan}},
        {"forced flip", true, false, true, std::nullopt, 1, 0.95f, {1, 0, 0}},
        {"forced flip with its own loops", true, false, true, Vector3(0, 2, 1), 1, 0.95f, {0, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProcessedFlight flight({{0.0f}, {0.5f}, {1.0f, Ends::ATTACH_TO_TRACK, "landing"}}, 12.0f);
        TestLandingTrack road;
        road.ramp.forcesFlip = c.forcedFlip;
        road.ramp.forceFlipExtraLoops = c.loops;
        sFlightScheduleContext context;
        context.road = &road;
        context.lastAttachedTrackPathID = "ramp";
        context.isUpright = c.upright;
        context.inAirBoost = c.airBoost;
        context.airBoostDeltaTimeMultiplier = 2.0f;
        SimulationTransformAnimationHandler handler;
        Engine::RandomGenerator random(3);
        // Has to be listening before the calculation, because the sound is sent while the
        // schedules are being built.
        FlipSounds sounds;
        handler.CalculateVehicleTargetForwardInSimulationMode(flight.path, context, random);

        ASSERT_EQ(handler.VehicleTargetForwardDatas().size(), 1u);
        const VehicleSimulationTargetForwardData& aim = handler.VehicleTargetForwardDatas()[0];
        EXPECT_FLOAT_EQ(aim.m_StartLerpTime, 0.0f);
        // The blend takes the first half of the flight, so the car already points along the lane
        // for the last 0.5 s.
        EXPECT_FLOAT_EQ(aim.m_StopLerpTime, 0.5f);
        // Turning the forward axis and comparing directions avoids comparing quaternions by
        // component, where q and -q stand for the same rotation.
        EXPECT_NEAR(Vector3::Dot(aim.m_TargetRotation * Vector3::forward, Vector3(1, 0, 0)), 1.0f, 1e-4f);
        EXPECT_EQ(sounds.count, 1) << "the flip sound plays with or without a stunt";
        ASSERT_EQ(static_cast<int>(handler.VehicleStuntsDatas().size()), c.stunts);
        if (c.stunts == 0) continue;
        const VehicleSimulationStuntsData& stunt = handler.VehicleStuntsDatas()[0];
        EXPECT_EQ(stunt.m_StuntDataType, eStuntDataType::ANIMATE_TO_POSITION);
        EXPECT_EQ(stunt.m_StuntInput, Vector3::zero);
        EXPECT_FLOAT_EQ(stunt.m_StartTime, 0.0f);
        // A turn back ends at 95% of the flight, 0.95 s of 1 s, so it is finished just before the
        // landing. In an air boost it is over at 0.25 s.
        EXPECT_NEAR(stunt.m_EndTime, c.end, 1e-5f);
        for (int axis = 0; axis < 3; ++axis) {
            // NaN compares unequal even to itself, so an equality check could not confirm it.
            if (std::isnan(c.turns[axis]))
                EXPECT_TRUE(std::isnan(stunt.m_StuntAdditionalInput[axis]));
            else
                EXPECT_FLOAT_EQ(stunt.m_StuntAdditionalInput[axis], c.turns[axis]);
        }
    }
}

// The first leg and the last leg each get a blend and a stunt; the leg between the two bounces
// gets neither.
TEST(FlightScheduleBuilding, ALongBounceLevelsTheCarOutAndTheLandingIsAimedFromTheLastBounce) {
    // Bounces off receivers at 0.6 s and 1.0 s, a landing a second later.
    ProcessedFlight flight({{0.0f},
                            {0.6f, Ends::HIT_COLLISION},
                            {1.0f, Ends::HIT_COLLISION},
                            {1.5f},
                            {2.0f, Ends::ATTACH_TO_TRACK, "landing"}},
                           12.0f);
    TestLandingTrack road;
    sFlightScheduleContext context;
    context.road = &road;
    context.lastAttachedTrackPathID = "ramp";
    // The forward points upwards, so a level result cannot come from simply copying it.
    context.currentForward = Vector3(0, 0.5f, 1);
    SimulationTransformAnimationHandler handler;
    Engine::RandomGenerator random(3);
    handler.CalculateVehicleTargetForwardInSimulationMode(flight.path, context, random);

    ASSERT_EQ(handler.VehicleTargetForwardDatas().size(), 2u);
    const VehicleSimulationTargetForwardData& level = handler.VehicleTargetForwardDatas()[0];
    // Half of the 0.6 s leg up to the first bounce. The landing blend follows the same rule: the
    // last leg runs from 1 s to 2 s, so its blend stops at 1.5 s.
    EXPECT_FLOAT_EQ(level.m_StopLerpTime, 0.3f);
    EXPECT_EQ(level.m_VehicleTargetForward, Vector3::forward) << "the car's forward made level";
    EXPECT_FLOAT_EQ(handler.VehicleTargetForwardDatas()[1].m_StartLerpTime, 1.0f);
    EXPECT_FLOAT_EQ(handler.VehicleTargetForwardDatas()[1].m_StopLerpTime, 1.5f);
    ASSERT_EQ(handler.VehicleStuntsDatas().size(), 2u);
    // Before the bounce the car is brought to a pose of 40 degrees about x, over 95% of the leg:
    // 0.57 s of 0.6 s.
    EXPECT_EQ(handler.VehicleStuntsDatas()[0].m_StuntInput, Vector3(40, 0, 0));
    EXPECT_FLOAT_EQ(handler.VehicleStuntsDatas()[0].m_EndTime, 0.6f * 0.95f);
    EXPECT_FLOAT_EQ(handler.VehicleStuntsDatas()[1].m_StartTime, 1.0f);
    EXPECT_FLOAT_EQ(handler.VehicleStuntsDatas()[1].m_EndTime, 1.0f + 0.95f);
    EXPECT_EQ(handler.VehicleStuntsDatas()[1].m_StuntAdditionalInput, Vector3(1, 0, 0)) << "a full turn back";

    // A landing soon after the bounce is aimed from the take-off, without levelling out.
    ProcessedFlight quick({{0.0f}, {0.6f, Ends::HIT_COLLISION}, {0.9f, Ends::ATTACH_TO_TRACK, "landing"}}, 12.0f);
    // The same handler is used again without a reset. One entry instead of three shows that a
    // calculation starts from empty lists.
    handler.CalculateVehicleTargetForwardInSimulationMode(quick.path, context, random);
    ASSERT_EQ(handler.VehicleTargetForwardDatas().size(), 1u);
    EXPECT_FLOAT_EQ(handler.VehicleTargetForwardDatas()[0].m_StartLerpTime, 0.0f);
    EXPECT_TRUE(handler.VehicleStuntsDatas().empty());
}

// The first spin lasts 5 / speed times the constant, so a faster car spins sooner. If the car is
// still in the air after that, a roll fills the time to the impact; with a crash at 0.1 s there is
// no room for it.
TEST(FlightScheduleBuilding, ACarFallingToTheGroundTumblesUntilTheImpact) {
    struct Case {
        float crash;
        std::size_t spins;
    } const cases[] = {{2.0f, 2u}, {0.1f, 1u}};
    const float speed = 10.0f;
    const float firstSpin = 5.0f / speed * SimulationTransformAnimationHandler::TUMBLE_FIRST_SPIN_TIME;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crash);
        ProcessedFlight flight({{0.0f}, {c.crash * 0.5f}, {c.crash, Ends::HIT_GROUND}}, speed);
        sFlightScheduleContext context;
        SimulationTransformAnimationHandler handler;
        Engine::RandomGenerator random(11);
        FlipSounds sounds;
        handler.CalculateVehicleTargetForwardInSimulationMode(flight.path, context, random);
        // Without a lane to land on there is nothing to aim at, and a tumble sends no flip sound.
        EXPECT_TRUE(handler.VehicleTargetForwardDatas().empty());
        EXPECT_EQ(sounds.count, 0);
        ASSERT_EQ(handler.VehicleStuntsDatas().size(), c.spins);
        const VehicleSimulationStuntsData& spin = handler.VehicleStuntsDatas()[0];
        EXPECT_EQ(spin.m_StuntDataType, eStuntDataType::DO_STUNT);
        EXPECT_FLOAT_EQ(spin.m_StartTime, 0.0f);
        // The impact cuts the spin short: the 0.1 s fall ends its spin at 0.1 s.
        EXPECT_FLOAT_EQ(spin.m_EndTime, std::min(c.crash, firstSpin));
        EXPECT_GE(spin.m_StuntInput.x, 45.0f);
        EXPECT_LE(spin.m_StuntInput.x, 90.0f);
        // The sideways part may go either way, so its size is checked without its sign.
        EXPECT_GE(std::fabs(spin.m_StuntInput.y), 45.0f);
        EXPECT_LE(std::fabs(spin.m_StuntInput.y), 90.0f);
        if (c.spins < 2) continue;
        const VehicleSimulationStuntsData& roll = handler.VehicleStuntsDatas()[1];
        // The roll begins exactly where the spin ends, so the car does not hang still between
        // them.
        EXPECT_FLOAT_EQ(roll.m_StartTime, firstSpin);
        EXPECT_FLOAT_EQ(roll.m_EndTime, c.crash);
        EXPECT_EQ(roll.m_EaseType, Engine::Tweening::Ease::OutSine);
        // The roll is 275 to 360 degrees for each 0.75 s at a speed of 5, and grows with both time
        // and speed. At speed 10 with 0.75 s left, h is 2 and the range 550 to 720 degrees. The
        // small margin below absorbs float rounding.
        const float h = speed / 5.0f * ((c.crash - firstSpin) / 0.75f);
        EXPECT_GE(roll.m_StuntInput.x, 275.0f * h - 1e-3f);
        EXPECT_LE(roll.m_StuntInput.x, 360.0f * h + 1e-3f);
    }
}

/// Behaviours that take the path when told to, recording what they were offered.
template <int Kind>
class TestBehaviour final : public PowerUpSimulationBehaviour {
public:
    // The counters belong to the test and are passed as pointers, because the handler takes
    // ownership of the behaviour and may destroy it before the counts are read. The template
    // number makes each kind a type of its own, which is what the handler tells behaviours apart
    // by.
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

// An empty handler answers false to all three questions, which tells the caller that no behaviour
// took the flight.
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
    // The refused duplicate would not handle a flight. Had it replaced the first, the path below
    // would have gone on to the second kind and raised its count.
    EXPECT_FALSE(handler.TryAddPowerUpSimulationBehaviour(std::make_unique<TestBehaviour<1>>(false)));
    EXPECT_TRUE(handler.TryAddPowerUpSimulationBehaviour(std::make_unique<TestBehaviour<2>>(true, &secondOffers)));
    EXPECT_EQ(handler.Count(), 2);

    EXPECT_TRUE(handler.TryProcessSimulationPath(path));
    EXPECT_EQ(firstOffers, 1);  // the first kept its place and took the flight
    EXPECT_EQ(secondOffers, 0);

    EXPECT_TRUE(handler.RemovePowerUpSimulationBehaviour<TestBehaviour<1>>());
    // Removing a kind that is no longer there returns false and does not clean up again, so the
    // count stays at 1.
    EXPECT_FALSE(handler.RemovePowerUpSimulationBehaviour<TestBehaviour<1>>());
    EXPECT_EQ(cleanUps, 1);
    // With the first kind gone, the offer reaches the second one.
    EXPECT_TRUE(handler.TryProcessSimulationPath(path));
    EXPECT_EQ(secondOffers, 1);
    handler.CleanUp();
    EXPECT_EQ(handler.Count(), 0);
}

}  // namespace
