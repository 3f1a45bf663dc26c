// A road test whose cars sweep their capsules into the race's collision
// manager over each of their steps; the fixture owns the manager and the
// cars, and cleans both up.
#pragma once

#include <deque>
#include <memory>

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/services/RacingServices.h"
#include "game/tracks/collision/CollisionManager.h"
#include "tests/game/tracks/GridCar.h"
#include "tests/game/tracks/RoadPieceTestScene.h"

namespace RoadTesting {

class SweepingCarTest : public RoadPieceTest {
protected:
    void SetUp() override {
        RoadPieceTest::SetUp();
        ASSERT_TRUE(Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings"));
        manager = std::make_shared<CollisionManager>();
        RacingServices::Set<CollisionManager>(manager);
    }
    void TearDown() override {
        for (SweepingCar& c : cars) {
            c.caster->CleanUp();
            c.car->CleanUp();
            c.gridObject->CleanUp();
        }
        Utilities::GameEventDispatcher::ClearAllHandlers();
        RacingServices::Clear();
        RoadPieceTest::TearDown();
    }

    /// A sweeping car at the start of the lane, in the given state, kept by the fixture.
    SweepingCar& AddSweepingCar(TrackPath* lane, eVehicleStateID state) {
        cars.push_back(MakeSweepingCar(lane));
        cars.back().car->GetVehicleContext()->SetState(state);
        return cars.back();
    }

    std::shared_ptr<CollisionManager> manager;
    std::deque<SweepingCar> cars;  // stable references as cars are added
};

}  // namespace RoadTesting
