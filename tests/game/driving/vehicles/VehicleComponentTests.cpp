// The car's hub: the order in which it wires and tears down its parts, the
// frame's two passes (the sweep only when the mode read at the start of the
// frame is TRACK_BASED), and the builder's hooks (drop, drag, pick-up of an
// attached piece).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleRacingEvents.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceLapRules.h"
#include "game/vehicles/IVehicleRoad.h"
#include "game/vehicles/PickupPowerUpController.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleMagnetController.h"
#include "game/vehicles/VehicleOilSlickController.h"
#include "game/vehicles/VehicleShieldController.h"
#include "game/vehicles/VehicleStatsHandler.h"
#include "tests/game/driving/vehicles/VehicleTestScene.h"

namespace {

using namespace VehicleTesting;
using Engine::Vector3;
using Log = std::vector<std::string>;

/// A road that answers as told and writes what it was asked.
class TestVehicleRoad final : public IVehicleRoad {
public:
    // Keeps a reference to the fixture's log, which the power-ups write to as well, so one list
    // shows the order across the road and the controllers.
    explicit TestVehicleRoad(Log& log) : m_Log(log) {}
    void SetUpCollision(VehicleComponent&) const override { m_Log.push_back("collision set up"); }
    void CleanUpCollision(VehicleComponent&) const override { m_Log.push_back("collision cleaned up"); }
    void CastPostMovement(VehicleComponent&, Vector3) const override { m_Log.push_back("sweep"); }
    bool TryUpdatingVehicleOrientation(VehicleComponent&) const override {
        m_Log.push_back("orientation");
        return faces;
    }
    // The only answer here that acts on the car: it starts the engine, because no real track is
    // there to do so.
    bool TryAttachToTrack(VehicleComponent& car) const override {
        m_Log.push_back("attach");
        car.TryStartEngine(true);
        return true;
    }
    // Answers that there is no start to place the car at.
    bool PlaceVehicleAtStart(VehicleComponent&) const override {
        m_Log.push_back("place at start");
        return false;
    }
    bool faces = true;

private:
    Log& m_Log;
};

/// A power-up controller that writes its life-cycle under its name.
class TestPowerUp final : public PickupPowerUpController {
public:
    // The log and the name are filled in by PowerUp(), which has to happen before the car is
    // registered, since registering calls this.
    void Initialize(VehicleComponent* car) override {
        PickupPowerUpController::Initialize(car);
        log->push_back(name + " initialised");
    }
    // Leaves the base class out, so a frame records the call and runs no power-up logic.
    void UpdateController(float) override { log->push_back(name + " updated"); }
    void CleanUp() override {
        PickupPowerUpController::CleanUp();
        log->push_back(name + " cleaned up");
    }
    Log* log = nullptr;
    std::string name;
};

class VehicleComponentTest : public VehicleSceneTest {
protected:
    void SetUp() override {
        VehicleSceneTest::SetUp();
        road = std::make_shared<TestVehicleRoad>(log);
        RacingServices::Set<IVehicleRoad>(road);
    }
    // The base goes first, with the road still registered, so that a car cleaned up in there can
    // still reach it.
    void TearDown() override {
        VehicleSceneTest::TearDown();
        RacingServices::Remove<IVehicleRoad>();
    }
    TestPowerUp* PowerUp(MadeCar& made, const std::string& name) {
        auto* controller = made.car->gameObject()->AddComponent<TestPowerUp>();
        controller->log = &log;
        controller->name = name;
        return controller;
    }
    // The car comes back unregistered, so the log is still empty and a test can watch the whole
    // wiring from its first entry.
    MadeCar CarWithPowerUps() {
        MadeCar made = MakeCar("Car");
        TestPowerUp* oil = PowerUp(made, "oil");
        TestPowerUp* quake = PowerUp(made, "quake");
        TestPowerUp* shield = PowerUp(made, "shield");
        TestPowerUp* magnet = PowerUp(made, "magnet");
        // The hub drives them through their base; the concrete types are only the slots' names.
        made.car->SetPowerUpControllers(
            reinterpret_cast<VehicleOilSlickController*>(static_cast<PickupPowerUpController*>(oil)), quake,
            reinterpret_cast<VehicleShieldController*>(static_cast<PickupPowerUpController*>(shield)),
            reinterpret_cast<VehicleMagnetController*>(static_cast<PickupPowerUpController*>(magnet)));
        return made;
    }

    // Declared before the road, which holds a reference to it: members are destroyed in reverse
    // order, so the log outlasts the fixture's hold on the road.
    Log log;
    std::shared_ptr<TestVehicleRoad> road;
};

// Registering sets up the collision first and then the power-ups in slot order. The teardown keeps
// that same order and does not reverse it, so a change to either sequence shows up here.
TEST_F(VehicleComponentTest, TheCarWiresItsPartsInOrderAndTearsThemDownInItsOrder) {
    MadeCar made = CarWithPowerUps();
    manager->RegisterVehicle(made.gridObject, made.car, false);
    EXPECT_EQ(log, (Log{"collision set up", "oil initialised", "quake initialised", "shield initialised",
                        "magnet initialised"}));
    // The pointer is kept past the car's destruction, which works because the context belongs to a
    // pool: the car only borrows it, and IsInUse tells whether it was returned.
    VehicleContext* lent = made.car->GetVehicleContext();
    EXPECT_TRUE(lent->IsInUse());
    log.clear();
    manager->DestroyVehicle(made.car, false);
    EXPECT_EQ(log, (Log{"collision cleaned up", "oil cleaned up", "quake cleaned up", "shield cleaned up",
                        "magnet cleaned up"}));
    EXPECT_FALSE(lent->IsInUse()) << "the context went back to the pool";
    EXPECT_EQ(manager->TotalNumVehicles(), 0);
}

TEST_F(VehicleComponentTest, TheSweepRunsOnlyWhenTheModeReadAtTheStartOfTheFrameIsTrackBased) {
    MadeCar made = CarWithPowerUps();
    manager->RegisterVehicle(made.gridObject, made.car, false);
    VehicleSimulationController& simulation = made.car->GetVehicleSimulationController();
    // The first frame has to begin off the track. The handler below changes the mode in the middle
    // of that frame, which separates the mode read at the start from the mode in force at the end.
    simulation.ChangeSimulationMode(eSimulationMode::SIMULATION);
    // The simulation step lands the car: it drives from the next frame on.
    simulation.OnSimulationStep().Add(
        {&simulation, [&simulation](float) { simulation.ChangeSimulationMode(eSimulationMode::TRACK_BASED); }});
    int updates = 0;
    float updateTime = 0.0f;
    auto hear = [&](Audio::RacingAudioEvents& e) {
        // The dispatcher hands over other audio events and other cars' events too, so only this
        // car's frame update may count.
        if (e.EventType() == Audio::RacingAudioEvents::eEventType::VEHICLE_UPDATE && e.Vehicle() == made.car) {
            ++updates;
            updateTime = e.FloatValue();
        }
    };
    // The address of updates serves as the key under which the handler is removed again at the
    // end. The removal is needed because the handler captures locals of this test by reference.
    Utilities::GameEventDispatcher::AddEventHandler<Audio::RacingAudioEvents>({&updates, hear});
    log.clear();
    made.car->UpdateComponent(0.5f);
    EXPECT_EQ(log, (Log{"oil updated", "quake updated", "shield updated", "magnet updated"}))
        << "no sweep: the frame began off the track";
    log.clear();
    // This frame begins in TRACK_BASED, so the sweep runs, and it runs before the power-ups are
    // updated. The simulation step still takes place, which makes two steps over the two frames.
    made.car->UpdateComponent(0.5f);
    EXPECT_EQ(log, (Log{"sweep", "oil updated", "quake updated", "shield updated", "magnet updated"}));
    EXPECT_EQ(simulation.SimulationSteps(), 2);
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(updateTime, 0.5f);
    Utilities::GameEventDispatcher::RemoveEventHandler<Audio::RacingAudioEvents>({&updates, hear});
}

TEST_F(VehicleComponentTest, ADroppedCarAttachesWhereItFacesTheTrackAndCrashesBesideIt) {
    MadeCar made = MakeCar("Car");
    manager->RegisterVehicle(made.gridObject, made.car, false);
    log.clear();
    // The road still answers that the car faces the track, so the drop goes on from the
    // orientation check to the attach.
    made.car->OnObjectPlacedOnGrid();
    EXPECT_EQ(log, (Log{"orientation", "attach"}));
    EXPECT_EQ(made.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::NORMAL_RACING);

    road->faces = false;
    // Dragging the car over a spot where it does not face the track marks it invalid. The drop
    // that follows must both remove the mark and crash the car without trying to attach.
    made.car->OnObjectMoved();
    EXPECT_TRUE(made.car->HasSetInvalidHighlight());
    log.clear();
    made.car->OnObjectPlacedOnGrid();
    EXPECT_EQ(log, (Log{"orientation"}));
    EXPECT_FALSE(made.car->HasSetInvalidHighlight()) << "the drop withdraws the invalid highlight";
    EXPECT_EQ(made.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::CRASH);

    // The road still refuses the orientation here, so an attach can only come from the forced
    // setting.
    manager->SetForceAttachVehicleOnDrop(true);
    log.clear();
    made.car->OnObjectPlacedOnGrid();
    EXPECT_EQ(log, (Log{"attach"})) << "forced: no orientation check";

    made.car->OnObjectRemovedFromGrid();
    EXPECT_EQ(made.car->GetVehicleContext()->CurrentStateID(), eVehicleStateID::DRAG);
}

// Judges the first state requested after the dead end and not the current state, so a follow-up
// request cannot hide the take-off. The table pairs the driving states with the exceptions:
// NORMAL_RACING takes off in a race and stays down in endless mode.
TEST_F(VehicleComponentTest, ADeadEndSendsTheCarAirborneUnlessItFliesWarpsFollowsAnAutopilotOrRunsEndless) {
    struct Case {
        eVehicleStateID state;
        bool endless;
        bool airborne;
    } const cases[] = {
        {eVehicleStateID::NORMAL_RACING, false, true},
        {eVehicleStateID::SPEED_BOOST, false, true},
        {eVehicleStateID::NORMAL_RACING, true, false},
        {eVehicleStateID::PHYSICS_SIMULATION, false, false},
        {eVehicleStateID::KNOCK_OUT, false, false},
        {eVehicleStateID::WARP_TO_VORTEX, false, false},
        {eVehicleStateID::TRACK_SPECIFIC_AUTOPILOT, false, false},
    };
    MadeCar made = MakeCar("Car");
    manager->RegisterVehicle(made.gridObject, made.car, false);
    VehicleContext& context = *made.car->GetVehicleContext();
    for (const Case& c : cases) {
        // One car serves the whole table, so the mode is set in both directions for each row;
        // otherwise the endless row would leak into those after it. The state comes last, so that
        // the mode change cannot replace it.
        SCOPED_TRACE(Engine::EnumToString(c.state));
        if (c.endless)
            context.ChangeToEndlessRunnerMode();
        else
            context.ChangeToRacingMode();
        context.SetState(c.state);
        // This count is also the index of the first new request. The size is compared before the
        // list is indexed, because a row that asks for nothing leaves no element there.
        const std::size_t asked = context.RequestedStates().size();
        made.car->OnCurrentTrackReachedDeadEnd();
        const bool tookOff =
            context.RequestedStates().size() > asked && context.RequestedStates()[asked] == eVehicleStateID::AIRBORN;
        EXPECT_EQ(tookOff, c.airborne);
    }
}

// Reports one switch for both onboarding questions, which the rows flip through done.
class DoneFtux final : public IFtuxProgress {
public:
    bool IsFtuxCompleted() const override { return done; }
    bool IsChallengeFTUXCompleted() const override { return done; }
    int CurrentFtuxStepNumber() const override { return 0; }
    bool done = true;
};

// The boost needs all three conditions at once: the first row meets them, and each of the others
// takes away exactly one.
TEST_F(VehicleComponentTest, ALongDriftEndsInTheDriftBoostOnlyForADriftTrickCarAfterTheOnboarding) {
    struct Case {
        const char* name;
        bool longDrift;
        bool traction;
        bool ftuxDone;
        bool boost;
    } const cases[] = {
        {"a long drift of a traction car", true, true, true, true},
        {"a short drift", false, true, true, false},
        {"no traction edge", true, false, true, false},
        {"the onboarding not done", true, true, false, false},
    };
    auto ftux = std::make_shared<DoneFtux>();
    RacingServices::Set<IFtuxProgress>(ftux);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ftux->done = c.ftuxDone;
        MadeCar made = MakeCar("Car");
        // The edge is written before the car is registered, so the stats set up there already see
        // it.
        if (c.traction)
            made.car->GetVehicleDefinition()->m_VehicleStats.m_VehicleEdges = {Vehicles::eVehicleEdgeType::TRACTION};
        manager->RegisterVehicle(made.gridObject, made.car, true);
        const float boostAfter = made.car->GetVehicleStatsHandler().VehicleStats()->DriftTimeInSecondsBeforeBoost();
        // Guards the numbers below: with a limit of 0.6 s or less, the short drift would count as
        // a long one and its row would test nothing.
        ASSERT_GT(boostAfter, 0.6f);
        TRVehicleBase* follower = made.follower;
        follower->HandleDriftTimer(85.0f, false);
        follower->UpdateTime(0.6f);
        follower->HandleDriftTimer(85.0f, false);
        follower->UpdateTime(0.6f);  // the drift has lasted 0.6 s
        // The short drift stays at 0.6 s, under the limit asserted above. The long one adds the
        // whole limit and ends 0.6 s past it.
        if (c.longDrift) follower->UpdateTime(boostAfter);
        // A copy and not a reference, because the context's own list grows with the next requests
        // and would then equal itself.
        const std::vector<eVehicleStateID> before = made.car->GetVehicleContext()->RequestedStates();
        follower->OnDriftingStateChanged().Invoke(true);
        EXPECT_EQ(made.car->GetVehicleContext()->RequestedStates(), before) << "a drift starting asks for nothing";
        follower->OnDriftingStateChanged().Invoke(false);
        const auto& asked = made.car->GetVehicleContext()->RequestedStates();
        EXPECT_EQ(asked.size() > before.size() && asked.back() == eVehicleStateID::END_DRIFT_BOOST, c.boost);
        // Every row makes its own car of the same name, so the old one goes before the next is
        // registered.
        manager->DestroyVehicle(made.car, false);
    }
    RacingServices::Remove<IFtuxProgress>();
}

TEST_F(VehicleComponentTest, LeavingADriftZoneTakesItsSlowDownOffThatPlayersCarOnly) {
    MadeCar made = MakeCar("Car");
    manager->RegisterVehicle(made.gridObject, made.car, true);
    made.car->SetPlayer(GameEnums::ePlayerID::PLAYER_ONE, true);
    VehicleStatsHandler& stats = made.car->GetVehicleStatsHandler();
    // The drift-zone modifier is built from this asset, so it has to be in place before
    // AddDriftZoneModifier is called.
    stats.m_NoDriftStatsModifier = Engine::DataAsset::CreateInstance<StatsModifiers>();
    stats.AddDriftZoneModifier();
    using Drift = VehicleDriftEvent;
    const auto send = [](GameEnums::ePlayerID player, Drift::eVehicleDriftEvent kind) {
        Drift e(player, kind, Drift::eMaxDriftAngle::NONE, false);
        Utilities::GameEventDispatcher::DispatchEvent(e);
    };
    // Each of these two events differs from the right one in a single respect, first the player
    // and then the kind, so both filters are tested apart.
    send(GameEnums::ePlayerID::PLAYER_TWO, Drift::eVehicleDriftEvent::EXITED);
    send(GameEnums::ePlayerID::PLAYER_ONE, Drift::eVehicleDriftEvent::ENTERED);
    EXPECT_EQ(stats.Modifiers().size(), 1u) << "another player's exit, or an entry, leaves it";
    send(GameEnums::ePlayerID::PLAYER_ONE, Drift::eVehicleDriftEvent::EXITED);
    EXPECT_TRUE(stats.Modifiers().empty());
    manager->DestroyVehicle(made.car, false);
    // The modifier is put back by hand after the car is gone from the manager. If the clean-up had
    // left the handler registered, the next exit would take it off again.
    stats.AddDriftZoneModifier();
    send(GameEnums::ePlayerID::PLAYER_ONE, Drift::eVehicleDriftEvent::EXITED);
    EXPECT_EQ(stats.Modifiers().size(), 1u) << "a cleaned-up car no longer listens";
}

// The shared definition is given an edge first, so there is something to lose. The copy must drop
// it and keep the vehicle id, while the shared one stays as it was.
TEST_F(VehicleComponentTest, AnAIRacerRacesOnAnEdgelessCopyAndTheCleanUpGivesTheSharedDefinitionBack) {
    MadeCar made = MakeCar("Car", GameEnums::eVehicleID::Pelmaro);
    const std::shared_ptr<VehicleDefinition> shared = made.car->GetVehicleDefinition();
    shared->m_VehicleStats.m_VehicleEdges = {Vehicles::eVehicleEdgeType::TRACTION};
    manager->RegisterVehicle(made.gridObject, made.car, false);
    made.car->AIRemoveEdges();
    // The second call must not lose track of the original: if it stored the copy as the definition
    // to restore, the clean-up would give the wrong one back.
    made.car->AIRemoveEdges();
    ASSERT_NE(made.car->GetVehicleDefinition(), shared);
    EXPECT_TRUE(made.car->HasClonedAIDefinition());
    EXPECT_TRUE(made.car->GetVehicleDefinition()->m_VehicleStats.VehicleEdges().empty());
    EXPECT_EQ(shared->m_VehicleStats.VehicleEdges().size(), 1u) << "the shared definition keeps its edges";
    EXPECT_EQ(made.car->VehicleID(), GameEnums::eVehicleID::Pelmaro);
    made.car->CleanUp();
    EXPECT_EQ(made.car->GetVehicleDefinition(), shared);
    EXPECT_FALSE(made.car->HasClonedAIDefinition());
}

/// A scene context that says it is a race.
class VortexTestRaceContext final : public GameSceneContext {
public:
    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::RacingModeContext;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::RacingModeContext; }
    // This is the answer the race rows depend on; the builder row puts no context into the wrapper
    // at all.
    bool IsRacingMode() const override { return true; }
};

/// Lap rules as the test sets them: a looping path and three laps.
class VortexTestLapRules final : public IRaceLapRules {
public:
    bool IsTrackLooping() const override { return looping; }
    // With two laps completed, 3 - 2 leaves 1 and the car is on its last lap; with none completed,
    // 3 are left and it is not. A car without a race record is never on its last lap.
    bool IsVehicleAtLastLap(const RaceProgress* progress) const override {
        return progress != nullptr && 3 - progress->LapsCompleted == 1;
    }
    int RaceMaxLaps() const override { return 3; }
    bool looping = true;
};

// Only a looping race path with lap rules, and a car not known to be on its last lap, leaves the
// flight alone. Each of the other rows breaks one of these conditions, and one is enough for the
// adjustment.
TEST_F(VehicleComponentTest, AFlightIsBentOntoTheFinishOutsideARaceOnAnOpenPathOrOnTheLastLap) {
    struct Case {
        const char* name;
        bool race;
        bool rules;
        bool looping;
        int lapsCompleted;  // -1: the car has no race record
        bool adjusts;
    };
    const Case cases[] = {
        {"the builder", false, true, true, 0, true},
        {"a race without lap rules", true, false, true, 0, true},
        {"an open race path", true, true, false, 0, true},
        {"a looping path, first lap", true, true, true, 0, false},
        {"a looping path, last lap", true, true, true, 2, true},
        {"a looping path, no race record", true, true, true, -1, false},
    };
    MadeCar made = MakeCar("Car");
    auto rules = std::make_shared<VortexTestLapRules>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* scene = Engine::GameObject::Create("Race");
        auto* wrapper = scene->AddComponent<GameSceneContextWrapperService>();
        if (c.race) wrapper->SetGameSceneContext(scene->AddComponent<VortexTestRaceContext>());
        RacingServices::Set(wrapper);
        if (c.rules) RacingServices::Set<IRaceLapRules>(rules);
        rules->looping = c.looping;
        // The car is shared by all rows, so the record of the row before has to go; the row with
        // -1 relies on finding none.
        made.car->GetVehicleLapDetector().m_RaceProgress.reset();
        if (c.lapsCompleted >= 0) {
            made.car->GetVehicleLapDetector().m_RaceProgress = std::make_shared<RaceProgress>();
            made.car->GetVehicleLapDetector().m_RaceProgress->LapsCompleted = c.lapsCompleted;
        }
        EXPECT_EQ(made.car->ShouldAdjustVelocityForVortex(), c.adjusts);
        // The services are withdrawn before the scene object is destroyed, so that none of them
        // still points to the wrapper on it. It also lets the next row start without lap rules.
        RacingServices::Remove<IRaceLapRules>();
        RacingServices::Remove<GameSceneContextWrapperService>();
        Engine::Object::DestroyImmediate(scene);
    }
}

}  // namespace
