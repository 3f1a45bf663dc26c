// Track package tools: sweeping a road cross-section along a 100-unit path at
// the high ring density, a route search over a track with eight forks, and
// the track tools sample scene's road meshes and route search.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "framework/tracks/TrackTypes.h"
#include "framework/tracks/navigation/NavigationManager.h"
#include "framework/tracks/rendering/DynamicMeshTrackPath.h"
#include "framework/tracks/rendering/DynamicTrackMesh.h"
#include "framework/tracks/rendering/MeshExtrusionRenderer.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackController.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/vehicle/VehicleBase.h"

namespace {

using Engine::Vector3;
using Tamsel::Gameplay::Tracks::Track::TrackAnchor;
using Tamsel::Gameplay::Tracks::Track::TrackPath;

// Every benchmark here starts through this function, the sample scene ones by way of
// StartTrackToolsSampleBench, so the track types are registered before any component is added.
void StartTrackExtrusionBench() { Bench::StartApplication(Tamsel::Gameplay::Tracks::RegisterTrackTypes); }

TrackAnchor* TrackBenchAnchor(const std::string& name, Vector3 position, Vector3 forward) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    // Inactive while it is placed, so the anchor is activated at its final position and rotation.
    go->SetActive(false);
    go->transform()->SetPositionAndRotation(position, Engine::Quaternion::LookRotation(forward));
    auto* anchor = go->AddComponent<TrackAnchor>();
    go->SetActive(true);
    return anchor;
}

/// A straight path from a to b between two anchors facing outward.
TrackPath* TrackBenchPath(const std::string& id, Vector3 a, Vector3 b, std::vector<std::string> next) {
    // The two ends must differ: with a equal to b there is no direction for the anchors to face.
    const Vector3 dir = (b - a).normalized();
    Engine::GameObject* go = Engine::GameObject::Create(id);
    go->SetActive(false);
    auto* path = go->AddComponent<TrackPath>();
    path->ID = id;
    path->SetPoints({a, a + (b - a) / 3.0f, a + (b - a) * (2.0f / 3.0f), b});
    path->StartAnchor = TrackBenchAnchor(id + "_Start", a, -dir);
    path->EndAnchor = TrackBenchAnchor(id + "_End", b, dir);
    path->ConnectingPaths = std::move(next);
    go->SetActive(true);
    return path;
}

void BM_ExtrudeHundredUnitPathAtHigh(benchmark::State& state) {
    StartTrackExtrusionBench();
    using Tamsel::Gameplay::Tracks::Track::MeshExtrusionRenderer;
    auto silhouette = std::make_shared<Engine::Mesh>();
    // A road with kerbs: eight vertices, six triangles.
    silhouette->setVertices({{-1.5f, 0, 0},
                             {-1.2f, 0, 0},
                             {1.2f, 0, 0},
                             {1.5f, 0, 0},
                             {1.5f, 0.2f, 0},
                             {1.2f, 0.1f, 0},
                             {-1.2f, 0.1f, 0},
                             {-1.5f, 0.2f, 0}});
    // Normals and texture coordinates need one entry per vertex, so both counts must follow the
    // eight vertices above.
    silhouette->setNormals(std::vector<Vector3>(8, Vector3{0, 1, 0}));
    silhouette->setUv(std::vector<Engine::Vector2>(8, Engine::Vector2{0.5f, 0}));
    // Three quads of two triangles each: the left kerb (0, 1, 6, 7), the road (1, 2, 5, 6) and the
    // right kerb (2, 3, 4, 5). Reordering the vertices means rewriting these indices.
    silhouette->setTriangles({0, 1, 6, 0, 6, 7, 1, 2, 5, 1, 5, 6, 2, 3, 4, 2, 4, 5});
    Engine::GameObject* go = Engine::GameObject::Create("Road");
    go->SetActive(false);
    auto* renderer = go->AddComponent<MeshExtrusionRenderer>();
    renderer->SilhouetteShape = silhouette;
    renderer->SetTrackDefinition(0.5f);
    go->SetActive(true);
    // The path is handed over last, when the renderer is active and already has its shape and ring
    // density.
    renderer->SetPath(TrackBenchPath("Long", {0, 0, 0}, {0, 0, 100}, {}));
    for (auto _ : state) {
        // Nothing changes between iterations, so each one sweeps the same outline along the same
        // path again in full.
        renderer->UpdateMesh();
        benchmark::DoNotOptimize(renderer->Mesh()->vertexCount());
    }
    Engine::Application::Reset();
}
BENCHMARK(BM_ExtrudeHundredUnitPathAtHigh)->Unit(benchmark::kMicrosecond);

void BM_NavigationSearchEightForks(benchmark::State& state) {
    StartTrackExtrusionBench();
    using namespace Tamsel::Gameplay::Tracks;
    // Junctions lie 10 units apart along z, and a side point lies halfway to the next junction,
    // moved out by x. Each branch is thus a bent pair of paths from one junction to the next.
    const auto junction = [](int k) { return Vector3{0, 0, 10.0f * static_cast<float>(k)}; };
    const auto side = [](int k, float x) { return Vector3{x, 0, 10.0f * static_cast<float>(k) + 5.0f}; };
    TrackPath* start = TrackBenchPath("Start", junction(0), junction(1), {"A0", "B0"});
    for (int k = 0; k < 8; ++k) {
        const std::string n = std::to_string(k), m = std::to_string(k + 1);
        // Both branches of a fork end at the same junction and lead into both branches of the
        // next, so eight forks give 2 to the power 8, or 256, routes over 34 paths. The last fork
        // leads only to the goal.
        const std::vector<std::string> next =
            k + 1 < 8 ? std::vector<std::string>{"A" + m, "B" + m} : std::vector<std::string>{"Goal"};
        // The shorter branch changes sides at every fork. One bent out by 1 unit is about 10.2
        // long and one bent out by 4 about 12.8, so the shortest route is B0, A1, B2 and so on to
        // A7, and always taking the same letter does not find it.
        const float a = (k % 2 == 0) ? 4.0f : 1.0f, b = (k % 2 == 0) ? -1.0f : -4.0f;
        TrackBenchPath("A" + n, junction(k + 1), side(k + 1, a), {"A" + n + "b"});
        TrackBenchPath("A" + n + "b", side(k + 1, a), junction(k + 2), next);
        TrackBenchPath("B" + n, junction(k + 1), side(k + 1, b), {"B" + n + "b"});
        TrackBenchPath("B" + n + "b", side(k + 1, b), junction(k + 2), next);
    }
    TrackPath* goal = TrackBenchPath("Goal", junction(9), junction(10), {});
    // The object's name, "End", is the destination that the search below asks for, so the two must
    // stay the same.
    auto* point = Engine::GameObject::Create("End")->AddComponent<Navigation::PointOfInterest>();
    point->Path = goal;
    auto* manager = Engine::GameObject::Create("Navigation")->AddComponent<Navigation::NavigationManager>();
    // Filling the list by hand leaves the goal as the one entry put there by this benchmark.
    manager->AutoFillPointOfInterestList = false;
    manager->PointsOfInterest.emplace_back(point);
    // The loop uses each search's result at once and runs no frame in between, so the mode is set
    // before the first search.
    manager->SetIsOneFrameMode(true);
    auto* car = Engine::GameObject::Create("Car")->AddComponent<Vehicle::VehicleBase>();
    for (auto _ : state) {
        car->InitPosition(start, start->GetPointOnPath(0.0f));
        // The car is put back at the start and its destination list emptied before each search, so
        // no iteration begins from the previous route. Both resets are part of the measured time.
        car->SetDestinationPathIdList({});
        benchmark::DoNotOptimize(manager->SearchBestPath("End", car));
    }
    Engine::Application::Reset();
}
BENCHMARK(BM_NavigationSearchEightForks)->Unit(benchmark::kMicrosecond);

/// The track tools sample, loaded and run for a frame.
void StartTrackToolsSampleBench() {
    StartTrackExtrusionBench();
    Engine::SceneManager::LoadScene("TrackToolsSample");
    // One frame runs before the callers look up roads, the car or the navigation manager in the
    // scene.
    Engine::Application::Tick(1.0f / 60.0f);
}

void BM_TrackToolsSampleRoadMeshes(benchmark::State& state) {
    StartTrackToolsSampleBench();
    using namespace Tamsel::Gameplay::Tracks;
    std::vector<TrackRendering::DynamicTrackMesh*> roads;
    for (const char* id : {"P1", "P2a", "P2b", "P3", "P4"}) {
        auto* path =
            dynamic_cast<TrackRendering::DynamicMeshTrackPath*>(Track::TrackController::Instance()->GetTrackPath(id));
        // The cast gives null both for an unknown id and for a path of another type, so either
        // case is reported here instead of being dereferenced below.
        if (path == nullptr) {
            state.SkipWithError("the sample scene has no such road");
            return;
        }
        // Called by hand on each path before its renderer is fetched for the list.
        path->OnValidate();
        roads.push_back(dynamic_cast<TrackRendering::DynamicTrackMesh*>(path->PathRenderer()));
    }
    // One iteration rebuilds all five roads, so the reported time is for the whole set and not for
    // a single road.
    for (auto _ : state) {
        // Each rebuild sweeps every layer and welds it to the roads it meets.
        for (auto* road : roads) road->UpdateMesh();
        benchmark::DoNotOptimize(roads.front()->MeshExtrusionRenderers().front()->MeshExtrusionRenderer()->Mesh());
    }
    Engine::Application::Reset();
}
BENCHMARK(BM_TrackToolsSampleRoadMeshes)->Unit(benchmark::kMicrosecond);

void BM_TrackToolsSampleRouteSearch(benchmark::State& state) {
    StartTrackToolsSampleBench();
    using namespace Tamsel::Gameplay::Tracks;
    Engine::GameObject* car = Engine::GameObject::Find("Car");
    auto* manager = Navigation::NavigationManager::Instance();
    // The scene must supply both objects; if either is missing the benchmark reports an error and
    // times nothing.
    if (car == nullptr || manager == nullptr) {
        state.SkipWithError("the sample scene has no car or navigation manager");
        return;
    }
    auto* vehicle = car->GetComponent<Vehicle::VehicleBase>();
    // Unlike the fork benchmark, the car is not put back between searches; it stays where the
    // scene's first frame left it, and only the search is timed.
    for (auto _ : state) benchmark::DoNotOptimize(manager->SearchBestPath("Home", vehicle));
    Engine::Application::Reset();
}
BENCHMARK(BM_TrackToolsSampleRouteSearch)->Unit(benchmark::kMicrosecond);

}  // namespace
