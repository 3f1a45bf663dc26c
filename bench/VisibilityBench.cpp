// The cost of deciding what the cameras see each frame: a culling group of
// 2,000 spheres in three distance bands tested against a moving camera, and
// the levels of 1,000 level-of-detail groups selected for two cameras. Both
// report their heap allocations per frame (none once warm).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/LODGroup.h"

namespace {

Engine::Camera* MakeCamera(const char* name, Engine::Vector3 position) {
    auto* go = Engine::GameObject::Create(name);
    go->transform()->setPosition(position);
    auto* camera = go->AddComponent<Engine::Camera>();
    camera->fieldOfView = 60.0f;
    camera->farClipPlane = 300.0f;
    camera->setAspect(16.0f / 9.0f);
    return camera;
}

void BM_CullingGroup2000SpheresThreeBands(benchmark::State& state) {
    Bench::StartApplication();
    Engine::Camera* camera = MakeCamera("GameplayCamera", {0, 2, 0});
    std::mt19937 random(3);
    std::uniform_real_distribution<float> coordinate(-150.0f, 150.0f);
    std::vector<Engine::BoundingSphere> spheres;
    for (int i = 0; i < 2000; ++i) spheres.push_back({{coordinate(random), 0, coordinate(random)}, 1.5f});
    Engine::CullingGroup group;
    group.setTargetCamera(camera);
    group.SetBoundingSpheres(std::move(spheres));
    const float bands[] = {20, 60, 120};
    group.SetBoundingDistances(bands);
    group.SetDistanceReferencePoint(camera->transform());
    int changes = 0;
    group.setOnStateChanged([&changes](const Engine::CullingGroupEvent&) { ++changes; });
    float angle = 0.0f;
    Engine::CullingGroup::EvaluateAll();  // warm: the first round reports everything
    changes = 0;
    Bench::MeasureAllocations(state, [&] {
        // The camera turns a degree a frame, so spheres keep entering and leaving.
        angle += 1.0f;
        camera->transform()->setEulerAngles({0, angle, 0});
        Engine::CullingGroup::EvaluateAll();
    });
    state.counters["changes_per_frame"] =
        benchmark::Counter(static_cast<double>(changes), benchmark::Counter::kAvgIterations);
    group.Dispose();
    Engine::Application::Reset();
}
BENCHMARK(BM_CullingGroup2000SpheresThreeBands);

void BM_LODSelection1000GroupsTwoCameras(benchmark::State& state) {
    Bench::StartApplication();
    Engine::Camera* near = MakeCamera("Near", {0, 2, -10});
    MakeCamera("Far", {0, 40, -120});
    std::mt19937 random(5);
    std::uniform_real_distribution<float> coordinate(-100.0f, 100.0f);
    for (int i = 0; i < 1000; ++i) {
        auto* go = Engine::GameObject::Create("Group");
        go->transform()->setPosition({coordinate(random), 0, coordinate(random)});
        auto* group = go->AddComponent<Engine::LODGroup>();
        group->size = 2.0f;
        group->SetLODs({Engine::LOD(0.6f, {}), Engine::LOD(0.3f, {}), Engine::LOD(0.1f, {})});
    }
    Engine::LODGroup::RecordSelections();  // warm: every camera seen once
    float z = -10.0f;
    Bench::MeasureAllocations(state, [&] {
        z = z > 50.0f ? -10.0f : z + 0.5f;
        near->transform()->setPosition({0, 2, z});
        Engine::LODGroup::RecordSelections();
    });
    Engine::Application::Reset();
}
BENCHMARK(BM_LODSelection1000GroupsTwoCameras);

}  // namespace
