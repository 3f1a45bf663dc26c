/*
 * Checks how a set of track markers gives a car its target velocity and sets off stunts as the car
 * moves along a path. Small builders make markers and cars from plain numbers, and a counting
 * performer records which stunt calls arrive. Velocity queries depend on the car's ratio,
 * direction and maximum velocity, while stunts also depend on which vehicle ids a marker has
 * already recorded. The last test reads a marker set from its asset and puts it through the same
 * queries.
 */
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "game/tracks/GameTrackTypes.h"
#include "game/tracks/markers/TrackMarkers.h"
#include "game/tracks/markers/TrackMarkersData.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Racing::Vehicles::Track;
using Engine::Tweening::Ease;

// With absolute set, the velocities are used as given; otherwise they are fractions of the car's
// maximum. Markers are stored in the order listed, and the lists here run in ascending ratio.
TrackMarkers VelocityMarkers(bool absolute, std::initializer_list<std::pair<float, float>> markers) {
    TrackMarkers set;
    set.m_IsAbsoluteVelocity = absolute;
    for (auto [ratio, velocity] : markers) {
        TrackVelocityMarker marker;
        marker.TrackRatio = ratio;
        marker.TargetVelocity = velocity;
        set.m_TrackVelocities.push_back(marker);
    }
    return set;
}

// The performer is left for the caller to set, as velocity queries do without one. Stunt markers
// remember cars by id, so two cars in one test need different ids.
TrackMarkerCar Car(float ratio, bool towardEnd, int id = 1, float maxVelocity = 40.0f) {
    TrackMarkerCar car;
    car.m_VehicleId = id;
    car.m_TrackRatio = ratio;
    car.m_IsTowardEndOfPath = towardEnd;
    car.m_MaxVelocity = maxVelocity;
    return car;
}

TEST(TrackMarkersTest, TargetVelocityForwardAndMirroredInReverse) {
    TrackMarkers set = VelocityMarkers(true, {{0.2f, 10.0f}, {0.5f, 20.0f}, {0.8f, 30.0f}});
    struct Case {
        float ratio;
        bool towardEnd;
        float expected;
    };
    // Forwards, 0.35 lies halfway between 0.2 and 0.5 and gives 15; before the first marker and
    // past the last the nearest value holds. Toward the start, 0.35 gives 25, the forward value at
    // 0.65, while 0.65 gives the first marker's 10 and not the 15 that 0.35 gives forwards.
    for (const Case& c :
         {Case{0.1f, true, 10.0f}, Case{0.35f, true, 15.0f}, Case{0.5f, true, 20.0f}, Case{0.9f, true, 30.0f},
          Case{0.65f, false, 10.0f}, Case{0.35f, false, 25.0f}, Case{0.1f, false, 30.0f}, Case{1.0f, false, 10.0f}}) {
        auto value = set.GetTargetVelocity(Car(c.ratio, c.towardEnd));
        ASSERT_TRUE(value.has_value());
        EXPECT_NEAR(*value, c.expected, 1e-4f) << "ratio " << c.ratio << " toward end " << c.towardEnd;
    }
}

TEST(TrackMarkersTest, ZeroMarkersAreSkippedAndRelativeVelocitiesScale) {
    TrackMarkers zeros = VelocityMarkers(true, {{0.2f, 0.0f}, {0.6f, 0.0f}});
    // HasVelocities counts zero markers too, so a true answer does not promise a value; callers
    // still have to check the optional.
    EXPECT_TRUE(zeros.HasVelocities());
    EXPECT_FALSE(zeros.GetTargetVelocity(Car(0.5f, true)).has_value());

    TrackMarkers relative = VelocityMarkers(false, {{0.2f, 0.5f}, {0.4f, 0.0f}, {0.8f, 1.0f}});
    EXPECT_NEAR(*relative.GetTargetVelocity(Car(0.1f, true, 1, 40.0f)), 20.0f, 1e-4f);
    // The zero marker at 0.4 takes no part: 0.5 blends between 0.2 and 0.8.
    EXPECT_NEAR(*relative.GetTargetVelocity(Car(0.5f, true, 1, 40.0f)), 30.0f, 1e-4f);

    // Markers at one ratio do not divide by zero.
    TrackMarkers stacked = VelocityMarkers(true, {{0.5f, 10.0f}, {0.5f, 20.0f}, {0.9f, 30.0f}});
    // Of two markers at one ratio, the later in the list wins forwards and the earlier in reverse.
    EXPECT_NEAR(stacked.GetTargetVelocityForwards(0.5f), 20.0f, 1e-4f);
    EXPECT_NEAR(stacked.GetTargetVelocityReverse(0.5f), 10.0f, 1e-4f);
}

TEST(TrackMarkersTest, ValidVelocitiesAreFixedAtTheFirstQuery) {
    TrackMarkers set = VelocityMarkers(true, {{0.2f, 10.0f}});
    EXPECT_NEAR(*set.GetTargetVelocity(Car(0.9f, true)), 10.0f, 1e-4f);
    // Growing the vector this far normally moves its storage, so the result of the first query
    // must not rest on pointers into it. The 99 would show up at ratio 0.9 if the valid markers
    // were gathered again.
    for (int i = 0; i < 20; ++i) set.m_TrackVelocities.push_back(set.m_TrackVelocities.front());
    set.m_TrackVelocities.back().TargetVelocity = 99.0f;
    EXPECT_NEAR(*set.GetTargetVelocity(Car(0.9f, true)), 10.0f, 1e-4f);
}

// Counts the two kinds of call separately, so a test can tell a plain stunt from one with an angle
// target. Setting busy makes the car look as if a stunt were still running.
class RecordingStunts : public ITrackStuntPerformer {
public:
    bool IsInStunt() const override { return busy; }
    void DoStunt(const Engine::Vector3&, float, Ease) override { ++stunts; }
    void AnimateToEulerAngle(const Engine::Vector3&, const Engine::Vector3&, float, Ease) override { ++animations; }
    bool busy = false;
    int stunts = 0;
    int animations = 0;
};

// A directional value of 1 acts toward the path's end, -1 toward its start and 0 both ways.
TrackStuntMarker Stunt(float ratio, float duration, int directional = 1, bool angleTarget = false) {
    TrackStuntMarker marker;
    marker.TrackRatio = ratio;
    marker.m_StuntDuration = duration;
    marker.m_Directional = directional;
    marker.m_IsAngleTarget = angleTarget;
    marker.m_TargetAngle = {0.0f, 0.0f, 360.0f};
    return marker;
}

TEST(TrackMarkersTest, StuntsFireOncePerCarInTheirDirection) {
    TrackMarkers set;
    set.m_TrackStunts = {Stunt(0.2f, 1.0f, 0), Stunt(0.5f, 0.0f), Stunt(0.6f, 1.0f, 1, true), Stunt(0.8f, 1.0f, -1)};
    RecordingStunts stunts;
    // At 0.7 the car has passed the markers at 0.2, 0.5 and 0.6. The first is a plain stunt, the
    // second has no duration, and the third has an angle target and so counts as an animation.
    TrackMarkerCar car = Car(0.7f, true);
    car.m_Stunts = &stunts;

    set.DoDirectionalEffects(car);
    set.DoDirectionalEffects(car);
    EXPECT_EQ(stunts.stunts, 1) << "the both-ways marker once; the zero-length one never";
    EXPECT_EQ(stunts.animations, 1);
    EXPECT_FALSE(set.m_TrackStunts[1].HasAffected(1));

    // Toward the start at ratio 1 every marker is in reach; only those allowing that direction act.
    TrackMarkerCar back = Car(1.0f, false, 2);
    back.m_Stunts = &stunts;
    set.DoDirectionalEffects(back);
    EXPECT_TRUE(set.m_TrackStunts[3].HasAffected(2));
    EXPECT_TRUE(set.m_TrackStunts[0].HasAffected(2));
    EXPECT_FALSE(set.m_TrackStunts[2].HasAffected(2));
    // One from the first car plus two from this one, for the markers at 0.2 and 0.8; the counter
    // is shared.
    EXPECT_EQ(stunts.stunts, 3);
}

TEST(TrackMarkersTest, BusyCarsRetryAndClearedCarsAreRearmed) {
    TrackMarkers set;
    set.m_TrackStunts = {Stunt(0.2f, 1.0f)};
    RecordingStunts stunts;
    stunts.busy = true;
    TrackMarkerCar car = Car(0.3f, true, 7);
    car.m_Stunts = &stunts;

    // A busy car is not recorded as affected, which is why the same marker can still fire on the
    // next call.
    set.DoDirectionalEffects(car);
    EXPECT_EQ(stunts.stunts, 0);
    stunts.busy = false;
    set.DoDirectionalEffects(car);
    EXPECT_EQ(stunts.stunts, 1);

    set.RemoveVehicleEffects(8);
    set.DoDirectionalEffects(car);
    EXPECT_EQ(stunts.stunts, 1) << "another car's removal leaves this one recorded";
    set.RemoveVehicleEffects(7);
    set.DoDirectionalEffects(car);
    EXPECT_EQ(stunts.stunts, 2);
    // Clears the record for every car, where RemoveVehicleEffects forgets a single id.
    set.ClearVehicleEffects();
    set.DoDirectionalEffects(car);
    EXPECT_EQ(stunts.stunts, 3);
}

class TrackMarkersDataTest : public EngineTesting::EngineTest {};

TEST_F(TrackMarkersDataTest, TheShowcaseCarsMarkersReadFromTheirAsset) {
    Tamsel::Racing::RegisterGameTrackTypes();
    auto data = Engine::Content::LoadAsset<TrackMarkersData>("DataAssets/Vehicles/ShowcaseTrackMarkers");
    ASSERT_NE(data, nullptr);
    TrackMarkers& markers = data->m_TrackMarkers;
    ASSERT_EQ(markers.m_TrackVelocities.size(), 4u);
    ASSERT_EQ(markers.m_TrackStunts.size(), 2u);
    EXPECT_FALSE(markers.m_IsAbsoluteVelocity);
    EXPECT_TRUE(markers.m_TrackVelocities[1].m_TriggerBoostVFX);
    EXPECT_TRUE(markers.m_TrackStunts[1].m_IsAngleTarget);
    // The forwards query returns the stored fraction; only GetTargetVelocity scales it, here 0.6 *
    // 50 = 30.
    EXPECT_NEAR(markers.GetTargetVelocityForwards(0.15f), 0.6f, 1e-5f);
    // Filled by position, so the order of the fields in TrackMarkerCar matters: id, ratio,
    // direction, maximum velocity, performer.
    TrackMarkerCar car{7, 0.15f, true, 50.0f, nullptr};
    EXPECT_NEAR(*markers.GetTargetVelocity(car), 30.0f, 1e-4f) << "a fraction of the car's maximum";
}

}  // namespace
