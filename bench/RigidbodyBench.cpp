// The rigid-body simulation's fixed step: 500 boxes at rest in towers of two
// on a ground plane (the bottom ones on the ground, the top ones on boxes),
// and 200 boxes packed side by side while a kinematic capsule drives back
// and forth through them.
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace Engine;

constexpr float kStep = 0.02f;

void Ground() {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->setPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->setSize({200, 1, 200});
}

Rigidbody* Box(Vector3 position) {
    GameObject* box = GameObject::Create("Box");
    box->transform()->setPosition(position);
    box->AddComponent<BoxCollider>();
    return box->AddComponent<Rigidbody>();
}

void BM_RestingBodiesStep(benchmark::State& state) {
    Bench::StartApplication();
    Ground();
    // 250 towers of two, 2 units apart.
    for (int i = 0; i < 250; ++i) {
        const float x = static_cast<float>(i % 16) * 2.0f - 16.0f;
        const float z = static_cast<float>(i / 16) * 2.0f - 16.0f;
        Box({x, 0.5f, z});
        Box({x, 1.5f, z});
    }
    for (int i = 0; i < 100; ++i) Physics::Simulate(kStep);  // settled
    for (auto _ : state) Physics::Simulate(kStep);
    state.SetItemsProcessed(state.iterations() * 500);
    Application::Reset();
}
BENCHMARK(BM_RestingBodiesStep);

void BM_CapsuleThroughPackedBodiesStep(benchmark::State& state) {
    Bench::StartApplication();
    Ground();
    for (int i = 0; i < 200; ++i)
        Box({static_cast<float>(i % 20) * 1.02f - 10.0f, 0.5f, static_cast<float>(i / 20) * 1.02f - 5.0f});
    GameObject* driver = GameObject::Create("Capsule");
    driver->transform()->setPosition({-14, 1, 0});
    driver->AddComponent<CapsuleCollider>();
    auto* capsule = driver->AddComponent<Rigidbody>();
    capsule->setIsKinematic(true);
    for (int i = 0; i < 20; ++i) Physics::Simulate(kStep);
    int frame = 0;
    for (auto _ : state) {
        // 3 m/s across the pack and back, 10 seconds each way.
        const float direction = (frame++ / 500) % 2 == 0 ? 1.0f : -1.0f;
        capsule->MovePosition(capsule->position() + Vector3(3.0f * kStep * direction, 0, 0));
        Physics::Simulate(kStep);
    }
    state.SetItemsProcessed(state.iterations() * 200);
    Application::Reset();
}
BENCHMARK(BM_CapsuleThroughPackedBodiesStep);

}  // namespace
