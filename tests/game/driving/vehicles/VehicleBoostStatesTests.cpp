// The boost family: each state's own copy of its modifier, its start sound,
// its end after the boost duration, which modifiers leave with it, the
// launch ratio from the countdown, the trick boost that announces itself
// only while it boosts, and the endless boost's invulnerability effect.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/audio/GameAudioEvents.h"
#include "game/driving/VehicleCountdownState.h"
#include "game/driving/VehicleRaceStartBoostState.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleContextChangeStateEvent.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleEndlessBoostState.h"
#include "game/vehicles/VehicleParticleSystemHandler.h"
#include "game/vehicles/VehicleShieldController.h"
#include "game/vehicles/VehicleSpeedBoostState.h"
#include "game/vehicles/VehicleTempInvincibleState.h"
#include "game/vehicles/VehicleTrickBoostState.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"
#include "tests/support/CarEffects.h"

namespace {

using namespace VehicleTesting;
using Id = eVehicleStateID;
using Sound = Audio::RacingAudioEvents::eEventType;

// Builds the three kinds of modifier the tests need. The modifier's own duration is 1 s when it
// handles its time itself and 0 otherwise; the boost's top speed time is set separately.
std::shared_ptr<StatsModifiers> Boost(float topSpeedSeconds, bool autoHandle = false, bool invulnerable = false) {
    auto modifier = Engine::DataAsset::CreateInstance<StatsModifiers>();
    modifier->m_Duration = autoHandle ? 1.0f : 0.0f;
    modifier->m_BoostTopSpeedDuration = topSpeedSeconds;
    modifier->m_AutoHandleDuration = autoHandle;
    modifier->m_Invulnerable = invulnerable;
    modifier->m_MaxVelocityMultiplier = 1.5f;
    return modifier;
}

class VehicleBoostStatesTest : public VehicleSceneTest {
protected:
    void TearDown() override {
        // Cleans up every car made so far, because tests that loop make more than one.
        for (MadeCar& made : cars) made.gridObject->CleanUp();
        VehicleSceneTest::TearDown();
    }
    // Puts a boost state into the context and returns it for later checks. The context owns the
    // state, so the pointer is valid as long as that context is. Carry states before calling Car,
    // which initialises the car with what the context holds by then.
    template <typename State>
    State* Carry(Id id, std::shared_ptr<StatsModifiers> modifier) {
        auto state = std::make_unique<State>(id);
        // Set before the state joins the context, since initialising replaces the given modifier
        // with the state's own copy.
        state->m_BoostModifier = std::move(modifier);
        return static_cast<State*>(context->AddVehicleState(std::move(state)));
    }
    /// The car with the states carried so far (and plain racing defaults), initialised.
    MadeCar& Car() {
        // Fills in just the missing states, so a real countdown state added by a test is not
        // replaced by a plain one.
        for (Id plain : {Id::NORMAL_RACING, Id::ENDLESS_NORMAL_RACING, Id::COUNTDOWN})
            if (context->GetVehicleState(plain) == nullptr)
                context->AddVehicleState(std::make_unique<VehicleState>(plain));
        MadeCar made = MakeCar("Car");
        // The context has to be in place before Initialize, which sets up the states it carries.
        made.car->SetVehicleContext(context);
        made.car->Initialize(made.gridObject);
        cars.push_back(made);
        // Refers to an element of the vector, so another call to Car may leave the earlier
        // reference dangling.
        return cars.back();
    }
    // Compares addresses on the newest car. The shared asset does not count as present when the
    // stats hold the state's copy of it.
    bool OnStats(const StatsModifiers* modifier) const {
        const auto& list = cars.back().car->GetVehicleStatsHandler().Modifiers();
        return std::any_of(list.begin(), list.end(), [modifier](const auto& m) { return m.get() == modifier; });
    }
    // Advances in steps of 0.05 s. Summing floats can add or drop a step at the end, so the tests
    // keep well clear of the exact boost durations.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            // Two clocks run here, the modifiers' time in the stats handler and the states' time
            // in the context. Both are needed for a boost to run out, and the modifiers are moved
            // on first.
            cars.back().car->GetVehicleStatsHandler().UpdateTime(0.05f);
            context->UpdateContext(0.05f);
        }
    }

    std::shared_ptr<VehicleContext> context = std::make_shared<VehicleContext>();
    std::vector<MadeCar> cars;
};

TEST_F(VehicleBoostStatesTest, EachBoostPlaysItsSoundOnAnOwnCopyOfItsModifierAndEndsAfterTheBoost) {
    const auto asset = Boost(0.5f);
    auto* speed = Carry<VehicleSpeedBoostState>(Id::SPEED_BOOST, asset);
    Carry<VehicleSpeedBoostState>(Id::ZIPPER_BOOST, Boost(0.5f));
    Carry<VehicleSpeedBoostState>(Id::ROCKET_BOOST, Boost(0.5f));
    MadeCar& made = Car();
    EXPECT_NE(speed->BoostModifier(), asset.get()) << "the asset stays shared and untouched";
    std::vector<Sound> sounds;
    auto hear = [&](Audio::RacingAudioEvents& e) {
        // Leaves out other cars and the recurring update event, so that the list holds start
        // sounds alone.
        if (e.Vehicle() == made.car && e.EventType() != Sound::VEHICLE_UPDATE) sounds.push_back(e.EventType());
    };
    // The address of the list is the key under which the handler is registered. The same key is
    // passed on removal, before the list goes out of scope and the captured references die.
    Utilities::GameEventDispatcher::AddEventHandler<Audio::RacingAudioEvents>({&sounds, hear});
    for (Id id : {Id::SPEED_BOOST, Id::ZIPPER_BOOST, Id::ROCKET_BOOST}) {
        context->SetState(id);
        EXPECT_TRUE(OnStats(static_cast<VehicleSpeedBoostState*>(context->CurrentVehicleState())->BoostModifier()));
        // At 0.3 s of a 0.5 s boost the state must still hold; after another 0.4 s the total of
        // 0.7 s is past its end.
        Run(0.3f);
        EXPECT_EQ(context->CurrentStateID(), id);
        Run(0.4f);
        EXPECT_EQ(context->CurrentStateID(), Id::NORMAL_RACING) << "ended after its boost";
    }
    Utilities::GameEventDispatcher::RemoveEventHandler<Audio::RacingAudioEvents>({&sounds, hear});
    // Three boosts give two entries: the rocket boost raises no event that passes the filter.
    EXPECT_EQ(sounds, (std::vector<Sound>{Sound::CAR_BOOST, Sound::CAR_ZIPPER_BOOST})) << "the rocket has its own";
}

TEST_F(VehicleBoostStatesTest, OnlyAModifierWithNoDurationOfItsOwnLeavesWithTheState) {
    struct Case {
        std::shared_ptr<StatsModifiers> modifier;
        bool stays;
    };
    // The first modifier runs on its own 1 s, the second on 0.5 s of top speed, so both outlast
    // the state. The third has neither time, and nothing but the state could ever take it off
    // again.
    const std::vector<Case> cases{{Boost(0.0f, true), true}, {Boost(0.5f), true}, {Boost(0.0f), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stays ? "stays" : "leaves");
        // A fresh context for each case, so that states and modifiers of the previous car play no
        // part.
        context = std::make_shared<VehicleContext>();
        auto* boost = Carry<VehicleSpeedBoostState>(Id::SPEED_BOOST, c.modifier);
        Car();
        context->SetState(Id::SPEED_BOOST);
        // Leaves with no time passed in between. A modifier that is gone afterwards was therefore
        // removed by the state's exit and did not run out.
        context->SetState(Id::NORMAL_RACING);
        EXPECT_EQ(OnStats(boost->BoostModifier()), c.stays);
    }
}

TEST_F(VehicleBoostStatesTest, TheLaunchBoostTakesTheCountdownRatioAndATrickBoostWithoutABoostStaysSilent) {
    // Added before Car, which would otherwise put a plain state without taps under the same id.
    auto* countdown =
        static_cast<VehicleCountdownState*>(context->AddVehicleState(std::make_unique<VehicleCountdownState>()));
    auto* launch = Carry<VehicleRaceStartBoostState>(Id::RACE_START_BOOST, Boost(1.0f));
    // A top speed time of 0 means there is nothing to boost, which is the case that must stay
    // silent.
    Carry<VehicleTrickBoostState>(Id::TRICK_BOOST, Boost(0.0f));
    MadeCar& made = Car();
    made.car->SetPlayer(GameEnums::ePlayerID::PLAYER_ONE, true);

    std::vector<std::string> announced;
    auto heard = [&](VehicleContextChangeStateEvent& e) { announced.push_back(e.m_NewStateID); };
    Utilities::GameEventDispatcher::AddEventHandler<VehicleContextChangeStateEvent>({&announced, heard});
    context->SetState(Id::TRICK_BOOST);
    Utilities::GameEventDispatcher::RemoveEventHandler<VehicleContextChangeStateEvent>({&announced, heard});
    // The state is entered all the same; what is missing is the announcement, not the change.
    EXPECT_EQ(context->CurrentStateID(), Id::TRICK_BOOST);
    EXPECT_TRUE(announced.empty()) << "no boost ran, so no announcement";

    context->SetState(Id::COUNTDOWN);
    for (int i = 0; i < 7; ++i) context->TryAccelerate();
    countdown->UpdateState(7.0f / 16.0f);  // from 7 taps at 5 a second down to about 3.5
    // Read while the countdown is still the current state, then compared after the change.
    const float ratio = countdown->LaunchBoostRatio();
    // A ratio of 0 would make the comparison below weak, since it could match a value that was
    // never set.
    EXPECT_GT(ratio, 0.0f);
    context->SetState(Id::RACE_START_BOOST);
    // The ratio belongs on the launch state's own copy of the modifier, which is what
    // BoostModifier returns.
    EXPECT_FLOAT_EQ(launch->BoostModifier()->m_MaxVelocityMultiplierRatio, ratio);
}

TEST_F(VehicleBoostStatesTest, TheEndlessBoostLeadsThroughTheInvincibilityWhoseEarlyEndStopsTheEffectToo) {
    for (bool replacedEarly : {false, true}) {
        SCOPED_TRACE(replacedEarly ? "replaced early" : "to its end");
        context = std::make_shared<VehicleContext>();
        // Invulnerable like the temporary invincibility that follows, but unlike the speed boost
        // below, so the pulse has to survive the first change and end with the second.
        Carry<VehicleEndlessBoostState>(Id::ENDLESS_BOOST, Boost(0.3f, false, true));
        Carry<VehicleTempInvincibleState>(Id::TEMP_INVINCIBLE, Boost(0.5f, false, true));
        Carry<VehicleSpeedBoostState>(Id::SPEED_BOOST, Boost(0.3f));
        MadeCar& made = Car();
        VehicleParticleSystemHandler& particles = made.car->GetVehicleParticleSystemHandler();
        // The effect is attached before the particle handler is initialised, so that the handler
        // finds it on the car.
        CarEffectsTesting::AddCarEffect(made.car, GameEnums::eVFXType::SHIELD_PULSE);
        particles.Initialize(made.car);
        // Sends the car back to the runner's racing state after its boosts instead of normal
        // racing.
        context->ChangeToEndlessRunnerMode();
        context->SetState(Id::ENDLESS_BOOST);
        EXPECT_TRUE(particles.IsPlaying(GameEnums::eVFXType::SHIELD_PULSE));
        // Past the endless boost's 0.3 s but only about 0.1 s into the invincibility's 0.5 s.
        Run(0.4f);
        ASSERT_EQ(context->CurrentStateID(), Id::TEMP_INVINCIBLE);
        EXPECT_TRUE(particles.IsPlaying(GameEnums::eVFXType::SHIELD_PULSE)) << "still invincible";
        if (replacedEarly) {
            // Cuts the invincibility short. The pulse must stop through the state's exit, because
            // its time has not run out.
            context->SetState(Id::SPEED_BOOST);
        } else {
            // Together with the time already spent this is past the 0.5 s, so the state ends by
            // itself.
            Run(0.6f);
            EXPECT_EQ(context->CurrentStateID(), Id::ENDLESS_NORMAL_RACING) << "the runner's racing follows";
        }
        EXPECT_FALSE(particles.IsPlaying(GameEnums::eVFXType::SHIELD_PULSE));
    }
}

}  // namespace
