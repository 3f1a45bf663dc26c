// The car's hub and what acts on cars each frame: one frame of six shipped
// cars through UpdateComponent, and six cars tested by 100 oil puddles and
// 50 endless-runner obstacles, both of which should allocate nothing.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/driving/VehicleRoad.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/stage/GameStageTypes.h"
#include "game/vehicles/BaseObstacleTrigger.h"
#include "game/vehicles/OilSlickTrigger.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/VehicleOilSlickController.h"
#include "tests/game/vehicles/VehicleTestStage.h"

namespace {

using namespace Tamsel::Racing;

/// Six shipped cars, registered and racing, a row apart.
std::vector<VehicleComponent*> SixCars(const std::shared_ptr<VehicleManager>& manager) {
    std::vector<VehicleComponent*> cars;
    int row = 0;
    for (const char* id : {"Ambrak", "Corvane3", "Pelmaro", "PelmaroGildmark", "Quintrel", "Zantor"}) {
        Engine::GameObject* copy =
            Engine::Instantiate(Engine::Content::LoadTemplate(std::string("GameScene/Prefabs/Vehicles/") + id));
        // `row` goes up after each use, so the cars stand on x = 0 at z = 0, 3, 6, 9, 12 and 15,
        // in the order of the names.
        copy->transform()->setPosition({0.0f, 0.0f, 3.0f * static_cast<float>(row++)});
        auto* car = copy->GetComponent<VehicleComponent>();
        manager->RegisterVehicle(copy->GetComponent<GridObject>(), car, false);
        car->GetVehicleContext()->SetState(eVehicleStateID::NORMAL_RACING);
        // The order follows the list of names, so `cars[0]` is Ambrak, whose oil controller the
        // puddle benchmark uses.
        cars.push_back(car);
    }
    return cars;
}

// The stage, the road and the manager are made by their member initialisers before the constructor
// body runs. `cars` is filled last, in the body, once those three are registered as services and
// the manager is initialised.
struct HubScene {
    HubScene() {
        Bench::StartApplication(RegisterGameStageTypes);
        Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");  // names the cars' collision layer
        // The explicit types register the stage and the road under their interfaces.
        // `Set(manager)` leaves the type to be deduced, so the manager is registered as its own
        // class.
        RacingServices::Set<Grids::IGridStage>(stage);
        RacingServices::Set<IVehicleRoad>(road);
        RacingServices::Set(manager);
        manager->Initialize();
        cars = SixCars(manager);
    }
    // The body runs before the members are released, so the manager is still there to destroy its
    // vehicles. The engine is reset last, after the manager's clean-up.
    ~HubScene() {
        manager->DestroyAllVehicles();
        manager->CleanUp();
        Engine::Application::Reset();
    }
    std::shared_ptr<VehicleTesting::VehicleTestStage> stage = std::make_shared<VehicleTesting::VehicleTestStage>();
    std::shared_ptr<VehicleRoad> road = std::make_shared<VehicleRoad>();
    std::shared_ptr<VehicleManager> manager = std::make_shared<VehicleManager>();
    // Plain pointers that own nothing: they must not be used once DestroyAllVehicles has run.
    std::vector<VehicleComponent*> cars;
};

void BM_SixCarsThroughUpdateComponent(benchmark::State& state) {
    HubScene scene;
    for (VehicleComponent* car : scene.cars) car->UpdateComponent(1.0f / 60.0f);  // buffers sized once
    Bench::MeasureAllocations(state, [&] {
        for (VehicleComponent* car : scene.cars) car->UpdateComponent(1.0f / 60.0f);
    });
}
BENCHMARK(BM_SixCarsThroughUpdateComponent)->Unit(benchmark::kMicrosecond);

void BM_SixCarsAgainstPuddlesAndObstacles(benchmark::State& state) {
    HubScene scene;
    // The puddles of one spill and the obstacles lie off the cars' way: every test runs, none fires.
    auto* oil = scene.cars[0]->OilSlickController();
    std::vector<OilSlickTrigger*> puddles;
    Engine::GameObject* puddleTemplate = Engine::Content::LoadTemplate("GameScene/Prefabs/PowerUps/OilSlickTrigger");
    for (int i = 0; i < 100; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(puddleTemplate);
        // The index spreads over a 10 by 10 grid, half a unit apart: puddle 37 has i % 10 = 7 and
        // i / 10 = 3, so it lies at x = 53.5, z = 1.5. The division must stay in integers, inside
        // the cast, or the rows would slant.
        copy->transform()->setPosition(
            {50.0f + 0.5f * static_cast<float>(i % 10), 0.0f, 0.5f * static_cast<float>(i / 10)});
        auto* puddle = copy->GetComponent<OilSlickTrigger>();
        puddle->Initialize(oil);
        puddle->ActivateEffect();
        puddles.push_back(puddle);
    }
    std::vector<BaseObstacleTrigger*> obstacles;
    Engine::GameObject* obstacleTemplate = Engine::Content::LoadTemplate("GameScene/Prefabs/Endless/StaticObstacle");
    for (int i = 0; i < 50; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(obstacleTemplate);
        // Five to a row, two units apart, on the other side of the cars: obstacle 23 gets x = -50
        // - 2 * 3 = -56 and z = 2 * 4 = 8.
        copy->transform()->setPosition(
            {-50.0f - 2.0f * static_cast<float>(i % 5), 0.0f, 2.0f * static_cast<float>(i / 5)});
        auto* obstacle = copy->GetComponent<BaseObstacleTrigger>();
        obstacle->Initialize();
        obstacles.push_back(obstacle);
    }
    // Only the triggers are updated: this neither steps the cars nor ticks the engine, so each
    // iteration repeats the same tests.
    auto frame = [&] {
        for (OilSlickTrigger* puddle : puddles) puddle->UpdateTrigger(0.0f);
        for (BaseObstacleTrigger* obstacle : obstacles) obstacle->UpdateTrigger();
    };
    frame();  // buffers sized once
    Bench::MeasureAllocations(state, frame);
}
BENCHMARK(BM_SixCarsAgainstPuddlesAndObstacles)->Unit(benchmark::kMicrosecond);

}  // namespace
