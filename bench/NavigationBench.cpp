// Navigation: 200 path queries across a mesh of 5,000 polygons (a grid of
// unit squares with a pattern of holes to walk around), and one frame of ten
// agents steering across it.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/content/DataAsset.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshData.h"

namespace {

using namespace Engine;

// Builds a flat mesh from shared grid vertices, registers it, and draws start and end points from
// cells that have a polygon. The path benchmark draws its queries before timing and reuses one
// path object, while the agent benchmark times whole application frames and hands out new
// destinations with the clock stopped. The grid has 6,000 cells; 13 columns with 60 holes each
// take away 780, which leaves 5,220 polygons. Changing the size or the hole pattern must keep at
// least 5,000, or the path benchmark stops with an error.
constexpr int kGridX = 80;
constexpr int kGridZ = 75;
constexpr int kQueries = 200;
constexpr int kAgents = 10;

bool NavBenchIsHole(int x, int z) { return x % 6 == 3 && z % 5 != 0; }

/// Unit squares over the grid, with walls of holes every sixth column broken every fifth row.
std::shared_ptr<NavMeshData> NavBenchGrid() {
    auto data = DataAsset::CreateInstance<NavMeshData>();
    for (int z = 0; z <= kGridZ; ++z)
        for (int x = 0; x <= kGridX; ++x) data->m_Vertices.emplace_back(float(x), 0.0f, float(z));
    for (int z = 0; z < kGridZ; ++z)
        for (int x = 0; x < kGridX; ++x) {
            if (NavBenchIsHole(x, z)) continue;
            // Each row has kGridX + 1 = 81 vertices, so a is the corner at (x, z). The polygon
            // goes round through a + 1, a + 82 and a + 81, and neighbouring squares share vertex
            // indices.
            const int a = z * (kGridX + 1) + x;
            data->m_Polygons.push_back({{a, a + 1, a + kGridX + 2, a + kGridX + 1}, 0});
        }
    data->Validate();
    return data;
}

Vector3 NavBenchPoint(RandomGenerator& random) {
    // Draws again until the cell is not a hole, about 13 in 100 being holes, then returns its
    // centre: cell (4, 7) gives (4.5, 0, 7.5).
    for (;;) {
        const int x = random.Range(0, kGridX), z = random.Range(0, kGridZ);
        if (!NavBenchIsHole(x, z)) return {x + 0.5f, 0.0f, z + 0.5f};
    }
}

void BM_NavMeshPathQueries(benchmark::State& state) {
    Bench::StartApplication();
    auto data = NavBenchGrid();
    // The mesh is registered by raw pointer, so data is kept in a local that outlives the timed
    // loop.
    if (data->m_Polygons.size() < 5000 || !NavMesh::AddNavMeshData(data.get()).valid()) {
        state.SkipWithError("the grid did not load");
        return;
    }
    RandomGenerator random(5);
    std::vector<std::pair<Vector3, Vector3>> queries;
    for (int i = 0; i < kQueries; ++i) queries.push_back({NavBenchPoint(random), NavBenchPoint(random)});
    NavMeshPath path;
    std::size_t corners = 0;
    for (auto _ : state) {
        for (const auto& [from, to] : queries) {
            NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);
            corners += path.corners().size();
        }
    }
    benchmark::DoNotOptimize(corners);
    state.counters["polygons"] = static_cast<double>(data->m_Polygons.size());
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_NavMeshPathQueries)->Unit(benchmark::kMillisecond);

void BM_NavMeshAgentsFrame(benchmark::State& state) {
    Bench::StartApplication();
    auto data = NavBenchGrid();
    if (!NavMesh::AddNavMeshData(data.get()).valid()) {
        state.SkipWithError("the grid did not load");
        return;
    }
    RandomGenerator random(9);
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        GameObject* object = GameObject::Create("Agent");
        object->transform()->setPosition(NavBenchPoint(random));
        agents.push_back(object->AddComponent<NavMeshAgent>());
        agents.back()->SetDestination(NavBenchPoint(random));
    }
    // One frame runs untimed, so the first handling of the new destinations is not measured.
    Application::Tick(1.0f / 60.0f);
    for (auto _ : state) {
        Application::Tick(1.0f / 60.0f);
        state.PauseTiming();
        // An agent with neither a path nor a pending one gets a new target, so the agents keep
        // having work however many iterations run.
        for (NavMeshAgent* agent : agents)
            if (!agent->hasPath() && !agent->pathPending()) agent->SetDestination(NavBenchPoint(random));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kAgents);
}
BENCHMARK(BM_NavMeshAgentsFrame);

}  // namespace
