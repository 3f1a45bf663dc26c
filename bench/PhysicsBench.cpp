// The physics queries of a race frame: 6 cars move and sweep their capsules
// over the step, and 20 rays are cast (ground probes and camera rays), in a
// world of 2,000 colliders (track boxes, props, posts).
#include <array>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace Engine;

// Fills a world with random colliders, cars and rays once, then repeats the same set of queries
// each iteration while only the cars move. Hits go into fixed arrays owned by the benchmark, and
// their counts are summed so that the work has a used result. One iteration counts as 26 items, 6
// sweeps and 20 rays.
constexpr int kColliders = 2000;
constexpr int kCars = 6;
constexpr int kRays = 20;

struct RaceWorld {
    std::vector<CapsuleCollider*> cars;
    std::vector<Vector3> velocities;
    std::vector<Ray> rays;

    RaceWorld() {
        // The seed is fixed and all draws come from this one generator, so adding or reordering a
        // draw changes everything placed after it.
        RandomGenerator random(11);
        for (int i = 0; i < kColliders; ++i) {
            GameObject* go = GameObject::Create("Piece");
            go->transform()->setPosition(
                {random.Range(-100.0f, 100.0f), random.Range(0.0f, 2.0f), random.Range(-100.0f, 100.0f)});
            go->transform()->setEulerAngles({0, random.Range(0.0f, 360.0f), 0});
            // Two cases in four are boxes, giving 1,000 boxes, 500 spheres and 500 capsules.
            switch (i % 4) {
                case 0:
                case 1:
                    go->AddComponent<BoxCollider>()->setSize(
                        {random.Range(1.0f, 6.0f), random.Range(0.2f, 2.0f), random.Range(1.0f, 6.0f)});
                    break;
                case 2:
                    go->AddComponent<SphereCollider>()->setRadius(random.Range(0.3f, 1.5f));
                    break;
                default:
                    go->AddComponent<CapsuleCollider>()->setHeight(random.Range(1.0f, 4.0f));
                    break;
            }
        }
        for (int i = 0; i < kCars; ++i) {
            GameObject* car = GameObject::Create("Car");
            car->transform()->setPosition({random.Range(-80.0f, 80.0f), 0.5f, random.Range(-80.0f, 80.0f)});
            auto* capsule = car->AddComponent<CapsuleCollider>();
            capsule->setDirection(2);
            capsule->setRadius(0.5f);
            capsule->setHeight(2.0f);
            cars.push_back(capsule);
            // Normalizing first gives every car the same step length of 0.3 per iteration,
            // whatever was drawn.
            velocities.push_back(Vector3(random.Range(-1.0f, 1.0f), 0, random.Range(-1.0f, 1.0f)).normalized() * 0.3f);
        }
        for (int i = 0; i < kRays; ++i) {
            // For a camera ray this point is the target, not the start: the ray leaves (0, 40,
            // -150) towards it, so a target of (10, 30, 50) gives the direction (10, -10, 200).
            const Vector3 origin(random.Range(-100.0f, 100.0f), 30.0f, random.Range(-100.0f, 100.0f));
            if (i % 2 == 0)
                rays.emplace_back(origin, Vector3::down);  // ground probes
            else
                rays.emplace_back(Vector3(0, 40, -150), origin - Vector3(0, 40, -150));  // camera rays
        }
    }
};

void BM_RaceFrameQueries(benchmark::State& state) {
    Bench::StartApplication();
    RaceWorld world;
    std::array<RaycastHit, 50> sweepHits;
    std::array<RaycastHit, 20> rayHits;
    long hits = 0;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The direction flips every 300 iterations: 1 to 299 go forward, 300 to 599 back. A car
        // thus swings over about 90 units instead of drifting away.
        for (int i = 0; i < kCars; ++i) {
            // Drive back and forth so the cars stay inside the world.
            const Vector3 step =
                world.velocities[static_cast<std::size_t>(i)] * ((frame / 300) % 2 == 0 ? 1.0f : -1.0f);
            Transform* t = world.cars[static_cast<std::size_t>(i)]->transform();
            t->setPosition(t->position() + step);
            Vector3 p0, p1;
            world.cars[static_cast<std::size_t>(i)]->GetWorldPoints(p0, p1);
            // The car has already moved, so subtracting the step puts the capsule back at its old
            // place and the cast covers the path just driven. The 0.5 must match the radius set in
            // RaceWorld.
            hits += Physics::CapsuleCastNonAlloc(p0 - step, p1 - step, 0.5f, step, sweepHits, step.magnitude());
        }
        // The farthest camera target is about 270 units away, well within the 1,000 limit.
        for (const Ray& ray : world.rays) hits += Physics::RaycastNonAlloc(ray, rayHits, 1000.0f);
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * (kCars + kRays));
    Application::Reset();
}
BENCHMARK(BM_RaceFrameQueries);

}  // namespace
