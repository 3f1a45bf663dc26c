// The car's stats: edge-adjusted slow-downs, the 10 % floor, boosts through
// their phases (held ones released by a removal), duration records that end
// off the track or by distance, one list entry per record removed, and the
// added and removed events.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/vehicles/VehicleStatConstants.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleGameEvents.h"
#include "game/vehicles/VehicleStatsHandler.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"

namespace {

using namespace VehicleTesting;
using Vehicles::eVehicleEdgeType;
using ModifierPtr = std::shared_ptr<StatsModifiers>;

// Builds a new modifier on every call, so two calls with the same numbers are still two different
// modifiers to the stats handler. A negative velocity slows the car; no duration is set here, so
// tests that want the modifier to end by itself add one.
ModifierPtr Slowdown(float velocity, std::vector<eVehicleEdgeType> edges = {}) {
    auto m = Engine::DataAsset::CreateInstance<StatsModifiers>();
    m->m_VelocityDifference = velocity;
    m->m_AffectedEdges = std::move(edges);
    return m;
}

// The multiplier applies to the car's maximum velocity, and the three times are the lengths of the
// phases in seconds. A negative top speed time makes a held boost.
ModifierPtr Boost(float multiplier, float acceleration, float top, float deceleration) {
    auto m = Engine::DataAsset::CreateInstance<StatsModifiers>();
    m->m_MaxVelocityMultiplier = multiplier;
    m->m_BoostAccelerationDuration = acceleration;
    m->m_BoostTopSpeedDuration = top;
    m->m_BoostDecelerationDuration = deceleration;
    return m;
}

class VehicleStatsTest : public VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        made = Register("car", false);
    }
    // Returns the car's own handler by reference, so modifiers added through it also reach that
    // car's simulation controller and data.
    VehicleStatsHandler& Stats() { return made.car->GetVehicleStatsHandler(); }
    MadeCar made;
};

struct EdgeCase {
    const char* name;
    std::vector<eVehicleEdgeType> carEdges;
    float expected;
};

// The base maximum is 7. A lightweight edge enlarges the slow-down by a tenth, -3 to -3.3, and a
// sturdy one shrinks it by a tenth, to -2.7, which leaves 3.7 and 4.3.
TEST_F(VehicleStatsTest, ASlowdownIsScaledByTheCarsEdges) {
    for (const EdgeCase& c : {EdgeCase{"lightweight", {eVehicleEdgeType::LIGHTWEIGHT}, -3.3f},
                              EdgeCase{"sturdy", {eVehicleEdgeType::STURDY}, -2.7f}, EdgeCase{"no edge", {}, -3.0f}}) {
        SCOPED_TRACE(c.name);
        made.car->GetVehicleDefinition()->m_VehicleStats.m_VehicleEdges = c.carEdges;
        // The modifier names both edge types in every case, so the difference between the results
        // comes from the car's edges alone.
        const ModifierPtr slow = Slowdown(-3.0f, {eVehicleEdgeType::LIGHTWEIGHT, eVehicleEdgeType::STURDY});
        EXPECT_NEAR(Stats().GetAdjustedVelocityDifference(*slow, slow->m_VelocityDifference), c.expected, 1e-5f);
        Stats().AddModifier(slow, false);
        EXPECT_NEAR(Stats().GetMaxVelocity(), 7.0f + c.expected, 1e-5f);
        // The handler also writes the new maximum into the simulation data, where the physics step
        // finds it without asking the stats.
        EXPECT_NEAR(made.car->GetVehicleSimulationData().m_MaxVelocity, 7.0f + c.expected, 1e-5f) << "pushed";
        // The car is shared by the three cases, so the slow-down has to go before the next one
        // starts from 7 again.
        Stats().RemoveModifier(slow, true);
    }
}

// Two separate slow-downs add up: 7 - 4 - 4 would be -1, and the floor holds the result at a tenth
// of 7.
TEST_F(VehicleStatsTest, SlowdownsNeverTakeTheMaximumVelocityBelowTenPercent) {
    Stats().AddModifier(Slowdown(-4.0f), false);
    Stats().AddModifier(Slowdown(-4.0f), false);
    EXPECT_FLOAT_EQ(Stats().GetMaxVelocity(), 0.7f);
}

TEST_F(VehicleStatsTest, AHeldBoostHoldsUntilReleasedThenDeceleratesAndASecondRemovalRemovesIt) {
    // The phases add up to 0.5 + 0 + 0.5 = 1 s, because the -1 marks the hold and is not
    // subtracted.
    const ModifierPtr held = Boost(2.0f, 0.5f, -1.0f, 0.5f);
    EXPECT_FLOAT_EQ(held->BoostDuration(), 1.0f) << "a negative top speed takes no time";
    EXPECT_TRUE(held->HoldBoost());
    Stats().AddModifier(held, false);
    // Four steps make 2 s, twice the boost's nominal duration, so a boost that was merely timed
    // would be over by now. This one stays at 7 x 2 = 14.
    for (int i = 0; i < 4; ++i) Stats().UpdateTime(0.5f);
    EXPECT_FLOAT_EQ(Stats().GetMaxVelocity(), 14.0f) << "held at the end of its acceleration";
    EXPECT_GT(Stats().GetBoostDuration(), 0.0f);

    // The first removal of a held boost only starts its deceleration, so the list still has its
    // entry afterwards.
    Stats().RemoveModifier(held, true);
    ASSERT_EQ(Stats().Modifiers().size(), 1u) << "released, not removed";
    // Half of the 0.5 s deceleration has passed, so the multiplier is half way from 2 back to 1: 7
    // x 1.5 = 10.5.
    Stats().UpdateTime(0.25f);
    EXPECT_NEAR(Stats().GetMaxVelocity(), 10.5f, 1e-4f) << "half way down its deceleration";
    // A removal during the deceleration does not wait for its end: the list entry and the timing
    // record go together, and the maximum is back at 7 at once.
    Stats().RemoveModifier(held, true);
    EXPECT_TRUE(Stats().Modifiers().empty());
    EXPECT_TRUE(Stats().TimedModifierDatas().empty());
    EXPECT_FLOAT_EQ(Stats().GetMaxVelocity(), 7.0f);
}

TEST_F(VehicleStatsTest, ATimedBoostRunsItsPhasesAndEndsByItself) {
    const ModifierPtr boost = Boost(1.5f, 0.5f, 1.0f, 0.5f);
    Stats().AddModifier(boost, false);
    // Half of the acceleration phase gives half of the gain, a multiplier of 1.25.
    Stats().UpdateTime(0.25f);
    EXPECT_NEAR(Stats().GetMaxVelocity(), 7.0f * 1.25f, 1e-4f);
    // Now 0.75 s have passed, inside the top speed phase that runs from 0.5 to 1.5 s. Of the 2 s
    // in all, 1.25 remain.
    Stats().UpdateTime(0.5f);
    EXPECT_NEAR(Stats().GetMaxVelocity(), 7.0f * 1.5f, 1e-4f);
    EXPECT_NEAR(Stats().GetBoostDuration(), 1.25f, 1e-4f);
    // This step overshoots the end, 2.25 s against 2, and the boost must still be cleared without
    // a call to RemoveModifier.
    Stats().UpdateTime(1.5f);
    EXPECT_TRUE(Stats().Modifiers().empty());
    EXPECT_FLOAT_EQ(Stats().GetMaxVelocity(), 7.0f);
}

// The velocity difference is 0, so the applied velocity and the invulnerability are the effects to
// watch. Two additions keep two records and add up to 3 + 3 = 6.
TEST_F(VehicleStatsTest, ATimedModifierAddedTwiceAndRemovedOnceLeavesNothingBehind) {
    auto shield = Slowdown(0.0f);
    shield->m_AutoHandleDuration = true;
    shield->m_Duration = 2.0f;
    shield->m_AppliedVelocity = 3.0f;
    shield->m_Invulnerable = true;
    Stats().AddModifier(shield, false);
    Stats().AddModifier(shield, false);
    EXPECT_EQ(Stats().TimedModifierDatas().size(), 2u);
    EXPECT_FLOAT_EQ(Stats().GetAppliedVelocity(), 6.0f);
    // One call takes out both records. Each must take its own list entry with it, since a leftover
    // entry would go on pushing the car and keep it invulnerable with no record left to end it.
    Stats().RemoveModifier(shield, true);
    EXPECT_TRUE(Stats().TimedModifierDatas().empty());
    EXPECT_TRUE(Stats().Modifiers().empty()) << "one list entry per record removed";
    EXPECT_FLOAT_EQ(Stats().GetAppliedVelocity(), 0.0f);
    EXPECT_FALSE(Stats().IsInvulnerable());
}

TEST_F(VehicleStatsTest, RecordsEndByDistanceOffTheTrackOrAtOnceAndEveryRemovalIsAnnounced) {
    std::vector<StatsModifiers*> removed;
    // The events are kept as plain pointers, which serve only for counting and for comparing
    // identity.
    auto hear = [&removed](VehicleStatsModifierRemovedGameEvent& e) { removed.push_back(e.StatsModifier); };
    // The handler refers to a local vector, so it is unregistered at the end of the test under the
    // same owner pointer. Left in the dispatcher, it would write to a vector that no longer
    // exists.
    Utilities::GameEventDispatcher::AddEventHandler<VehicleStatsModifierRemovedGameEvent>({&removed, hear});

    auto mud = Slowdown(-2.0f);
    mud->m_AutoHandleDuration = true;
    mud->m_Distance = 10.0f;
    // The curve is flat at 1, so the slow-down has its full strength from the start: 7 - 2 = 5.
    mud->m_DifferenceApplyMultiplierCurve = Engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 1.0f}});
    Stats().AddModifier(mud, false);
    EXPECT_FLOAT_EQ(Stats().GetMaxVelocity(), 5.0f);
    // Time passes but the car has not moved, and a record that is measured by distance must not
    // run out by time.
    Stats().UpdateTime(0.1f);
    EXPECT_EQ(Stats().Modifiers().size(), 1u) << "no distance travelled yet";
    // Leaving the track-based mode ends the record at the next time update, although none of its
    // 10 units have been travelled.
    made.car->GetVehicleSimulationController().ChangeSimulationMode(eSimulationMode::SIMULATION);
    Stats().UpdateTime(0.1f);
    EXPECT_TRUE(Stats().Modifiers().empty()) << "it ends when the car leaves the track";
    ASSERT_EQ(removed.size(), 1u);

    auto instant = Slowdown(-1.0f);
    instant->m_AutoHandleDuration = true;  // neither a time nor a distance
    // With nothing to wait for, the modifier is gone by the time AddModifier returns; no time
    // update is needed. Its removal is still announced.
    Stats().AddModifier(instant, false);
    EXPECT_TRUE(Stats().Modifiers().empty());
    EXPECT_EQ(removed.size(), 2u);

    const ModifierPtr absent = Slowdown(-1.0f);
    // Listeners can hear of a removal without a matching addition, so they must not count on the
    // two being paired.
    Stats().RemoveModifier(absent, true);
    ASSERT_EQ(removed.size(), 3u);
    EXPECT_EQ(removed.back(), absent.get()) << "announced although it was not there";
    Utilities::GameEventDispatcher::RemoveEventHandler<VehicleStatsModifierRemovedGameEvent>({&removed, hear});
}

TEST_F(VehicleStatsTest, LocksCrashesFrictionFloorsAndBoostLengths) {
    auto slick = Slowdown(-1.0f);
    slick->m_TrackFrictionOverride = 0.5f;
    slick->m_ClearOnVehicleCrash = true;
    slick->m_AbsoluteVelocity = 4.0f;
    // With true as the second argument, a modifier that is already in the list is not added again.
    // The tests above pass false, which allows duplicates.
    Stats().AddModifier(slick, true);
    Stats().AddModifier(slick, true);
    EXPECT_EQ(Stats().Modifiers().size(), 1u) << "added only once";
    // The override reaches the controller as soon as the modifier is added, and 0.5 lies between 0
    // and the shared 2, so the ground counts as slippery.
    EXPECT_FLOAT_EQ(made.car->GetVehicleSimulationController().TrackFriction(), 0.5f);
    EXPECT_TRUE(made.car->GetVehicleSimulationController().IsTerrainSlippery());
    EXPECT_FLOAT_EQ(Stats().GetAbsoluteVelocity(), 4.0f);
    // The crash clears this modifier because it carries the crash flag, and its friction override
    // is taken back from the controller in the same call.
    Stats().ClearOnCrashStats();
    EXPECT_TRUE(Stats().Modifiers().empty());
    EXPECT_FLOAT_EQ(made.car->GetVehicleSimulationController().TrackFriction(), 2.0f) << "the shared friction";
    // Without a modifier that sets one, the absolute velocity is a hugely negative number rather
    // than 0, so it must not be read as a real speed.
    EXPECT_LT(Stats().GetAbsoluteVelocity(), -1e30f);

    Stats().LockModifiers(true);
    // While the lock is on, an addition is dropped silently. Resetting the modifiers also opens
    // the lock.
    Stats().AddModifier(Slowdown(-1.0f), false);
    EXPECT_TRUE(Stats().Modifiers().empty());
    Stats().ResetAllModifiers();
    EXPECT_FALSE(Stats().AreModifiersLocked());

    const ModifierPtr nitro = Boost(1.5f, 0.5f, 1.0f, 0.5f);
    nitro->setName("NitroBoost");
    Stats().AddModifier(nitro, false);
    // The boost runs 0.5 + 1 + 0.5 = 2 s. The 2 s missing to 4 go into the acceleration phase, 0.5
    // + 2 = 2.5, and the other two phases keep their lengths. The change lands on the modifier
    // that the test holds, not on a copy.
    Stats().SetBoostDuration(4.0f, eVehiclePowerupPickupType::NITRO);
    EXPECT_FLOAT_EQ(nitro->BoostDuration(), 4.0f);
    EXPECT_FLOAT_EQ(nitro->m_BoostAccelerationDuration, 2.5f);
}

TEST_F(VehicleStatsTest, TheTuningLoadsFromTheResourcesAndEachCarCopiesItsParameters) {
    auto constants = Engine::Content::LoadAsset<VehicleStatConstants>("CarProgression/DataAssets/VehicleStatConstants");
    // These are ASSERTs because the lines below go through the pointers, and a missing asset
    // should stop the test instead of crashing it.
    ASSERT_NE(constants, nullptr);
    ASSERT_NE(constants->m_VehicleRaceParameters, nullptr);
    ASSERT_NE(constants->m_VehicleRaceInputData, nullptr);
    // The numbers here are those of the shipped assets, so retuning the assets means changing them
    // too.
    EXPECT_FLOAT_EQ(constants->m_VehicleRaceParameters->m_BaseMaxVelocity, 7.0f);
    EXPECT_FLOAT_EQ(constants->m_VehicleRaceInputData->m_RotationAcceleration, 270.0f);
    EXPECT_FLOAT_EQ(constants->m_TopSpeedMaxVelocityLimitIncreaseMultiplier, 0.75f);
    EXPECT_GT(constants->m_VehicleRaceInputData->m_VelocityByRotation.length(), 1);
    ASSERT_NE(constants->m_VehicleRaceInputData->m_GuardrailSlowdownModifier, nullptr);

    // The second car is made but not registered yet, so its constants can be put in place before
    // its stats are set up.
    MadeCar second = MakeCar("second");
    for (MadeCar* car : {&made, &second}) {
        car->car->GetVehicleDefinition()->m_VehicleStats.m_VehicleStatsConstants = constants;
        car->car->GetVehicleStatsHandler().CleanUp();
    }
    // The second car gets its stats through its registration, while the first, already registered
    // by SetUp, has its handler initialized again by hand after the CleanUp.
    manager->RegisterVehicle(second.gridObject, second.car, false);
    made.car->GetVehicleStatsHandler().Initialize(&made.car->GetVehicleDefinition()->m_VehicleStats,
                                                  &made.car->GetVehicleSimulationController(), made.car);
    VehicleRaceParameters* mine = made.car->GetVehicleStatsHandler().RuntimeVehicleRaceParameters();
    VehicleRaceParameters* theirs = second.car->GetVehicleStatsHandler().RuntimeVehicleRaceParameters();
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_NE(mine, theirs);
    EXPECT_NE(mine, constants->m_VehicleRaceParameters.get());
    // Writing 9 into one car's parameters must leave 7 in the other car's and in the loaded asset;
    // with a shared object, one car's change would retune them all.
    mine->m_BaseMaxVelocity = 9.0f;
    EXPECT_FLOAT_EQ(theirs->m_BaseMaxVelocity, 7.0f);
    EXPECT_FLOAT_EQ(constants->m_VehicleRaceParameters->m_BaseMaxVelocity, 7.0f);
    EXPECT_NE(made.car->GetVehicleStatsHandler().GuardrailSlowdownModifier(), nullptr);

    auto nitro = Engine::Content::LoadAsset<StatsModifiers>("DataAssets/StatsModifiers/NitroBoost");
    ASSERT_NE(nitro, nullptr);
    EXPECT_FLOAT_EQ(nitro->BoostDuration(), 1.8f);
}

TEST_F(VehicleStatsTest, TheShippedSpeedDropsOfACollisionAndAnOilSlickEndByThemselves) {
    // Read before any modifier is added, so both rounds of the loop are measured against the car's
    // own maximum.
    const float base = Stats().GetMaxVelocity();
    // As the collision handler fills its copy: a share of the raw speed, for the record's time.
    auto collision = Engine::Content::LoadAsset<StatsModifiers>("DataAssets/StatsModifiers/VehicleCollision");
    auto oil = Engine::Content::LoadAsset<StatsModifiers>("DataAssets/StatsModifiers/OilSlickSpinOut");
    ASSERT_NE(collision, nullptr);
    ASSERT_NE(oil, nullptr);
    // The values are changed on an instantiated copy, which leaves the loaded asset as it was
    // shipped.
    ModifierPtr drop = Engine::Instantiate(*collision);
    drop->m_VelocityDifference = -2.0f;
    drop->m_Duration = 1.0f;
    for (const ModifierPtr& modifier : {drop, oil}) {
        SCOPED_TRACE(modifier->name());
        Stats().AddModifier(modifier, true);
        EXPECT_LT(Stats().GetMaxVelocity(), base - 1.0f) << "the car slows down";
        // A hundred steps of 1/60 s make about 1.67 s, which outlasts the 1 s given to the
        // collision's drop. Small steps let the records run down as they would frame by frame.
        for (int step = 0; step < 100; ++step) Stats().UpdateTime(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(Stats().GetMaxVelocity(), base) << "and after its time races at its speed again";
        // The list has to be empty here for the second round as well, which starts on the same
        // car.
        EXPECT_TRUE(Stats().Modifiers().empty());
    }
}

}  // namespace
