// One seeded race of a human and two computer cars on the closed circuit,
// run twice from the same seed: the drivers' states, steering and speeds
// must match frame by frame, and the drivers must steer and regulate.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "game/racing/AIManager.h"
#include "game/racing/RacingTypes.h"
#include "game/racing/mode/ai/speed/AIGroupController.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/racing/tracks/TrackDrivingTestScene.h"

namespace {

using namespace DrivingTesting;
using namespace Tamsel::Racing;

// What one frame of a race leaves behind: one entry per computer driver in the first three lists
// and one per speed controller in the last. Two runs are compared record by record.
struct FrameRecord {
    std::vector<std::string> triggers;
    std::vector<float> velocities;
    std::vector<float> steering;
    std::vector<float> offsets;
    // Compares every list element by element and floats exactly, without a tolerance, so the
    // smallest drift between two runs shows up.
    bool operator==(const FrameRecord&) const = default;
};

class AIRaceReplayTest : public TrackDrivingTest {
protected:
    void SetUp() override {
        TrackDrivingTest::SetUp();
        RegisterRacingTypes();
        BuildClosedCircuit();
    }

    // Builds, runs and tears down a complete race. All it creates has to be gone at the end,
    // because the test calls it twice within one fixture.
    std::vector<FrameRecord> RunRace(std::uint32_t seed) {
        // Seeding comes before any car or manager exists, so random choices made during the set-up
        // repeat as well as those made while driving.
        Engine::Random::InitState(seed);
        auto vehicles = std::make_shared<VehicleManager>();
        RacingServices::Set<VehicleManager>(vehicles);
        std::vector<DrivenCar> racers;
        const GameEnums::ePlayerID seats[] = {GameEnums::ePlayerID::PLAYER_ONE, GameEnums::ePlayerID::PLAYER_TWO,
                                              GameEnums::ePlayerID::PLAYER_THREE};
        for (int i = 0; i < 3; ++i) {
            DrivenCar racer = MakeCar(seats[i]);
            racer.gridObject->SetItemIDValue(std::string("Racer").append(std::to_string(i)));
            racer.car->SetPlayer(seats[i], i == 0);
            racer.car->GetVehicleLapDetector().m_RaceProgress = std::make_shared<RaceProgress>();
            // The racers start on pieces 1, 2 and 3 at the same share of each, with the middle one
            // flagged differently from the other two, so both runs begin from the same spread
            // grid.
            PutOn(racer, road[static_cast<std::size_t>(1 + i)], 0.3f, i % 2 == 1);
            vehicles->RegisterVehicle(racer.gridObject, racer.car, i == 0);
            racers.push_back(racer);
        }
        auto ai = std::make_shared<AIManager>();
        RacingServices::Set<AIManager>(ai);
        ai->Initialize();
        ai->StartRace();
        std::vector<FrameRecord> frames;
        // An empty result makes the test's frame count check fail, instead of comparing two races
        // without the expected drivers.
        if (ai->ActiveStateMachines().size() != 2) return frames;
        for (int frame = 0; frame < 400; ++frame) {
            Steer(racers[0]);
            // The order is part of the replay: the human steers, all cars move, then the AI reacts
            // to the new positions. The record is taken last and holds the finished frame.
            for (const DrivenCar& racer : racers) Drive(racer);
            ai->UpdateManager(kFrame);
            FrameRecord record;
            for (const auto& driver : ai->ActiveStateMachines()) {
                record.triggers.push_back(driver->LastTrigger());
                record.velocities.push_back(driver->Vehicle()->CurrentVelocity());
                record.steering.push_back(driver->Vehicle()->VehicleBase()->RotationSpeedTarget());
            }
            for (const auto& controller : ai->GroupSpeedController()->SpeedControllers())
                record.offsets.push_back(controller->VelocityOffset());
            frames.push_back(std::move(record));
        }
        // The AI lets go of its cars while the vehicle manager is still registered; the services
        // go next and the cars last.
        ai->CleanUp();
        RacingServices::Remove<AIManager>();
        RacingServices::Remove<VehicleManager>();
        // The next run races fresh cars on an empty road.
        for (const DrivenCar& racer : racers) {
            racer.gridObject->CleanUp();
            // Destroyed at once and not at the end of a frame, since the second run starts
            // directly after this function returns.
            Engine::Object::DestroyImmediate(racer.gridObject->gameObject());
        }
        // The fixture's list would otherwise still hold the destroyed cars.
        cars.clear();
        return frames;
    }
};

TEST_F(AIRaceReplayTest, OneSeedReplaysTheRaceFrameByFrame) {
    const std::vector<FrameRecord> first = RunRace(42);
    ASSERT_EQ(first.size(), 400u) << "two computer drivers race";
    const std::vector<FrameRecord> second = RunRace(42);
    ASSERT_EQ(second.size(), first.size());
    // Stops at the first frame that differs, since everything after it follows from that
    // difference.
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;

    // Two races in which nothing happened would match too, so at least one driver must have
    // steered and one offset must have left zero.
    bool steered = false;
    bool regulated = false;
    for (const FrameRecord& frame : first) {
        for (float steering : frame.steering) steered = steered || steering != 0.0f;
        for (float offset : frame.offsets) regulated = regulated || offset != 0.0f;
    }
    EXPECT_TRUE(steered) << "the drivers steer";
    EXPECT_TRUE(regulated) << "the group controller ramps the speeds after its start delay";
}

}  // namespace
