// The race cameras: one frame of two players' camera controllers made from
// the racing mode's template (UpdateCamera, then LateUpdateCamera of each),
// and one full render of the race view at 1920 x 1080 (a loop of 100 road
// pieces, six shipped cars, the first player's main camera behind its car).
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/RaceBenchScene.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/rendering/eRacingCameraMode.h"
#include "game/vehicles/VehicleComponent.h"
#include "tests/game/rendering/TestRacingCameraTarget.h"

namespace {

using namespace Tamsel::Racing;

constexpr const char* kTemplate = "RacingMode/CameraController/Prefabs/RacingModeCameraController";
constexpr float kCameraFrame = 1.0f / 60.0f;

/// A controller from the template, following `car` (a car, or a camera target) as player `playerIndex`.
RacingModeCameraController* MakeController(std::any car, int playerIndex, int players) {
    auto* controller =
        Engine::Instantiate(Engine::Content::LoadTemplate(kTemplate))->GetComponent<RacingModeCameraController>();
    ParameterDictionary parameters;
    parameters["VehicleComponent"] = std::move(car);
    parameters["PlayerIndex"] = playerIndex;
    parameters["TotalPlayers"] = players;
    controller->Initialize(parameters);
    controller->ActivateCamera();
    return controller;
}

void BM_RaceCamerasUpdateTwoPlayers(benchmark::State& state) {
    Bench::RaceBenchScene scene;
    std::vector<std::unique_ptr<EngineTesting::TestRacingCameraTarget>> cars;
    std::vector<RacingModeCameraController*> controllers;
    for (int i = 0; i < 2; ++i) {
        cars.push_back(std::make_unique<EngineTesting::TestRacingCameraTarget>());
        cars.back()->ground->setPosition({5.0f * static_cast<float>(i), 0.0f, 0.0f});
        controllers.push_back(MakeController(static_cast<IRacingCameraTarget*>(cars.back().get()), i, 2));
    }
    float z = 0.0f;
    for (auto _ : state) {
        z += 0.2f;  // the cars drive on, so the ground planes keep coming
        for (const auto& car : cars) car->ground->setPosition({car->ground->position().x, 0.0f, z});
        for (RacingModeCameraController* controller : controllers) controller->UpdateCamera(kCameraFrame);
        for (RacingModeCameraController* controller : controllers) controller->LateUpdateCamera(kCameraFrame);
    }
    for (RacingModeCameraController* controller : controllers) controller->CleanUp();
}
BENCHMARK(BM_RaceCamerasUpdateTwoPlayers)->Unit(benchmark::kMicrosecond);

void BM_RaceViewRender1920x1080(benchmark::State& state) {
    Bench::RaceBenchScene scene(26, 26);
    scene.PlaceBorderLap(26, 26);  // 100 pieces
    std::vector<VehicleComponent*> cars;
    int row = 0;
    for (const char* id : {"Ambrak", "Corvane3", "Pelmaro", "PelmaroGildmark", "Quintrel", "Zantor"}) {
        Engine::GameObject* copy =
            Engine::Instantiate(Engine::Content::LoadTemplate(std::string("GameScene/Prefabs/Vehicles/") + id));
        copy->transform()->setPosition({(row % 2 == 0) ? -1.5f : 1.5f, 0.0f, 15.0f + 4.0f * static_cast<float>(row)});
        ++row;
        cars.push_back(copy->GetComponent<VehicleComponent>());
        scene.placed.emplace_back(copy->GetComponent<GridObject>());  // cleaned up with the scene
    }
    RacingModeCameraController* controller = MakeController(cars[0], 0, 1);
    Engine::Camera* camera = controller->MainCamera();
    camera->transform()->setPosition({0.0f, 4.0f, 8.0f});
    camera->transform()->LookAt(Engine::Vector3(0.0f, 0.5f, 25.0f));
    camera->targetTexture = std::make_shared<Engine::RenderTexture>(1920, 1080, 24);
    for (auto _ : state) camera->Render();
    controller->CleanUp();
}
BENCHMARK(BM_RaceViewRender1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace
