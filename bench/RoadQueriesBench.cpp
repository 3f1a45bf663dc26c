// The road queries a car asks every step, on a closed loop of 100 pieces
// placed from the authored templates (straights on the sides of a 26 x 26
// square, curves at its corners): the ranged segmented nearest point on the
// car's lane, the road surface point under the car and its progress along
// the lap; the lap's piece chain itself; and the post-movement capsule sweep
// of six cars per frame against 500 colliders.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "bench/BenchGrid.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/framework/constants/GameConstants.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/stage/GameStageTypes.h"
#include "game/tracks/collision/CollisionCastReceiver.h"
#include "game/tracks/collision/CollisionCaster.h"
#include "game/tracks/collision/CollisionCasterData.h"
#include "game/tracks/collision/CollisionManager.h"
#include "game/tracks/road/TrackConnectionHelper.h"
#include "game/tracks/road/TrackPathHelper.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/tracks/road/TrackPieceTemplates.h"

namespace {

using Engine::Vector3;
using namespace Tamsel::Racing;
using TrackPath = Tamsel::Gameplay::Tracks::Track::TrackPath;

// The environment variable wins when it is set. Otherwise the folder is found from this source
// file's own path: up from the file to bench, up again to the root, then into resources.
std::filesystem::path RoadQueriesBenchResources() {
    if (const char* dir = std::getenv("RALLUX_RESOURCES_DIR")) return dir;
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "resources";
}

// Starts the application with its own data folder under the system's temporary directory. The
// physics settings are loaded last because they are a resource, which is looked up through the
// options given to Initialize.
void StartRoadQueriesBench() {
    Engine::Application::Reset();
    Engine::Application::Options options;
    options.resourcesDir = RoadQueriesBenchResources();
    options.dataDir = std::filesystem::temp_directory_path() / "rallux-road-queries-bench";
    Engine::Application::Initialize(options);
    RegisterGameStageTypes();
    Engine::Physics::LoadSettingsResource("Physics/PhysicsSettings");
}

/// The loop: its pieces in chain order from the start piece, with each piece's place in the lap.
struct RoadQueriesLoop {
    // Begins with the start piece and holds it once, even though the loop leads back to it.
    std::vector<TrackPieceComponent*> chain;
    // In the order of placement, which is not the chain's order. This list serves the clean-up.
    std::vector<GridObject*> objects;
    // Runs parallel to chain: entry i belongs to chain piece i, and the first is 0.
    std::vector<float> startDistance;  // the lap distance at each chain piece's entry

    // A linear search, up to 100 comparisons on the full loop. A piece that is not in the chain
    // gives chain.size(), which must not be used as an index.
    std::size_t IndexOf(const TrackPieceComponent* piece) const {
        return static_cast<std::size_t>(std::find(chain.begin(), chain.end(), piece) - chain.begin());
    }
};

// Lays the four sides first and the corners second, since a corner's heading is found by testing
// which one connects to the straights already there. The chain is then walked from the first
// straight, and the lap distances are summed along it.
RoadQueriesLoop MakeRoadQueriesLoop() {
    constexpr int side = 26;  // 4 × 26 − 4 = 100 pieces round the border
    GridHandler* handler = Bench::MakeBenchGrid(side, side);
    RoadQueriesLoop loop;
    const auto place = [&](const char* item, int column, int row, float yaw) {
        auto* gridObject = Engine::Instantiate(TrackPieceTemplates::LoadItem(item))->GetComponent<GridObject>();
        // The heading is set before the piece is attached, because the connections tested below
        // depend on which way it faces.
        gridObject->transform()->setEulerAngles({0.0f, yaw, 0.0f});
        gridObject->Initialize(nullptr, false);
        gridObject->AttachToTile(handler->GetTileFromWorldPosition({10.0f * float(column), 0.0f, 10.0f * float(row)}),
                                 false);
        loop.objects.push_back(gridObject);
        return gridObject;
    };
    // Leaves out both ends, so a side has 24 straights and the four sides 96; the corners bring
    // the total to 100. Sides along x are turned by 90 degrees, those along z are not.
    for (int i = 1; i < side - 1; ++i) {
        place("1x1_Straight", i, 0, 90.0f);
        place("1x1_Straight", i, side - 1, 90.0f);
        place("1x1_Straight", 0, i, 0.0f);
        place("1x1_Straight", side - 1, i, 0.0f);
    }
    // Each corner curve takes the heading that joins both of its neighbours.
    for (const auto& [column, row] : {std::pair{0, 0}, {side - 1, 0}, {side - 1, side - 1}, {0, side - 1}}) {
        // Holds the curve of the previous try. It has to leave the tile, be cleaned up and come
        // off the list before the next heading is placed on the same cell. The loop stops at the
        // first heading with a piece at both ends.
        GridObject* corner = nullptr;
        for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            if (corner != nullptr) corner->DetachFromGrid();
            if (corner != nullptr) corner->CleanUp();
            if (corner != nullptr) loop.objects.pop_back();
            corner = place("1x1_Curve", column, row, yaw);
            const auto* piece = corner->GetGridObjectComponent<TrackPieceComponent>();
            if (piece->GetTrackPieceConnection(true) != nullptr && piece->GetTrackPieceConnection(false) != nullptr)
                break;
        }
    }
    // The first piece placed is the straight at column 1, row 0, and the lap starts there.
    TrackPieceComponent* start = loop.objects.front()->GetGridObjectComponent<TrackPieceComponent>();
    loop.chain.push_back(start);
    TrackConnectionHelper::GetConnectedPathsFromAnchor(start, loop.chain, false, false);
    // A closed walk ends on the start piece again, which would count it twice. The size check
    // keeps a chain of one piece from becoming empty.
    if (loop.chain.size() > 1 && loop.chain.back() == start) loop.chain.pop_back();
    float distance = 0.0f;
    for (const TrackPieceComponent* piece : loop.chain) {
        // The distance is stored before the piece's own length is added, so it marks the entry. If
        // the lanes of a piece measure 12 and 18, the next one starts 15 further on.
        loop.startDistance.push_back(distance);
        // The race path counts a piece as the mean of its lanes A and B.
        distance +=
            0.5f * (piece->PathGenerator()->LeftPath()->Length() + piece->PathGenerator()->RightPath()->Length());
    }
    return loop;
}

/// Where the car is at one step: its lane, the ratio it drives at and its position beside the lane.
struct RoadQueriesCarStep {
    // Borrowed from the piece's path generator, so the loop's pieces must outlive the steps.
    const AutoGeneratedTrackPath* lane;
    float ratio;
    Vector3 position;
};

// Prepares 20 car positions on each chain piece, 2,000 for the full loop, and then takes one per
// iteration. The benchmark's argument picks which queries run, so their separate costs can be set
// against the cost of all three.
void BM_RoadQueriesPerCarStep(benchmark::State& state) {
    StartRoadQueriesBench();
    const RoadQueriesLoop loop = MakeRoadQueriesLoop();
    std::vector<RoadQueriesCarStep> steps;
    for (const TrackPieceComponent* piece : loop.chain) {
        const AutoGeneratedTrackPath* lane = piece->PathGenerator()->LeftPath();
        for (int i = 0; i < 20; ++i) {
            // Takes the middle of each twentieth, from 0.025 to 0.975, so no step falls exactly on
            // the end of a lane.
            const float ratio = (float(i) + 0.5f) / 20.0f;
            // Moved off the lane sideways and upwards, so the queries have to find the nearest
            // point and are not handed it.
            steps.push_back({lane, ratio, lane->GetPointOnPath(ratio) + Vector3(0.3f, 0.2f, -0.3f)});
        }
    }
    // 0: all three queries of a step; 1: the ranged nearest point; 2: the surface point; 3: the progress.
    const int which = static_cast<int>(state.range(0));
    std::size_t next = 0;
    for (auto _ : state) {
        const RoadQueriesCarStep& step = steps[next];
        // Wraps round to the first step. As the steps follow the chain, successive iterations move
        // along the lap as a car would.
        next = (next + 1) % steps.size();
        // The prepared ratio stands in when the nearest point is not asked for, so the progress
        // case can run alone.
        float ratio = step.ratio;
        // Searches a tenth of the lane to either side of the last known ratio, cut off at the
        // lane's ends: 0.025 gives 0 to 0.125, and 0.975 gives 0.875 to 1.
        if (which == 0 || which == 1)
            ratio = TrackPathHelper::GetNearestPoint(
                step.lane, {std::max(step.ratio - 0.1f, 0.0f), std::min(step.ratio + 0.1f, 1.0f)}, step.position,
                0.01f);
        if (which == 0 || which == 2)
            benchmark::DoNotOptimize(TrackPathHelper::GetClosestPositionOnTrackSurface(step.lane, step.position,
                                                                                       std::nullopt, 1.0f, nullptr));
        if (which == 0 || which == 3) {
            // The search through the chain is part of the progress cost, so pieces late in the lap
            // take longer than early ones.
            const std::size_t index = loop.IndexOf(step.lane->GetTrackPieceComponent());
            // The entry distance plus the part of the lane already driven: with an entry at 200, a
            // ratio of 0.5 and a lane of 10, the result is 205.
            benchmark::DoNotOptimize(loop.startDistance[index] + ratio * step.lane->Length());
        }
        benchmark::DoNotOptimize(ratio);
    }
    state.SetLabel(which == 0   ? "all"
                   : which == 1 ? "ranged nearest point"
                   : which == 2 ? "surface point"
                                : "lap progress");
    state.SetItemsProcessed(state.iterations());
    for (GridObject* gridObject : loop.objects) gridObject->CleanUp();
    Engine::Application::Reset();
}
// Registers four runs, one for each value of the argument from 0 to 3.
BENCHMARK(BM_RoadQueriesPerCarStep)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Times the walk round the whole lap from the start piece, with the direction flags collected as
// well. Items are pieces, so the rate is the cost per piece of chain.
void BM_RoadQueriesLapChain(benchmark::State& state) {
    StartRoadQueriesBench();
    const RoadQueriesLoop loop = MakeRoadQueriesLoop();
    // An open loop would give a shorter chain and a time that cannot be compared, so the run is
    // reported as an error.
    if (loop.chain.size() != 100) state.SkipWithError("the loop is not closed");
    std::vector<TrackPieceComponent*> chain;
    std::vector<bool> backwards;
    for (auto _ : state) {
        // Clearing keeps the capacity, so after the first walk the flags can be collected without
        // growing the vector again.
        backwards.clear();
        TrackConnectionHelper::GetConnectedPathsFromAnchor(loop.chain.front(), chain, false, true, &backwards);
        benchmark::DoNotOptimize(chain.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(loop.chain.size()));
    for (GridObject* gridObject : loop.objects) gridObject->CleanUp();
    Engine::Application::Reset();
}
BENCHMARK(BM_RoadQueriesLapChain)->Unit(benchmark::kMicrosecond);

// Obstacles and car bodies share one layer, and the sweeps are made against the manager that knows
// the receivers. Each iteration is one frame: all six cars move half a unit along z and sweep that
// movement.
void BM_RoadQueriesCapsuleSweepSixCars(benchmark::State& state) {
    StartRoadQueriesBench();
    const int layer = GameConstants::LayerInfo::Layers::COLLISION_DETECTION();
    auto manager = std::make_shared<CollisionManager>();
    // 500 boxes on a 25 x 20 lattice 4 units apart, every other one with a receiver.
    for (int i = 0; i < 500; ++i) {
        auto* go = Engine::GameObject::Create("Obstacle");
        go->setLayer(layer);
        // Obstacle 26, for example, stands at (4, 0, 4). The lattice covers 0 to 96 in x and 0 to
        // 76 in z.
        go->transform()->setPosition({4.0f * float(i % 25), 0.0f, 4.0f * float(i / 25)});
        auto* box = go->AddComponent<Engine::BoxCollider>();
        // Even indices get a receiver, 250 in all, and the rest are plain colliders.
        if (i % 2 == 0) {
            auto* receiver = go->AddComponent<CollisionCastReceiver>();
            receiver->SetAssociatedCollider(box);
            manager->RegisterCollisionCastReceiver(receiver);
        }
    }
    std::vector<CollisionCapsuleCaster*> casters;
    std::vector<GridObject*> cars;
    for (int car = 0; car < 6; ++car) {
        auto* root = Engine::GameObject::Create("Car");
        // The object stays inactive until its item ID is set, so the grid object is not activated
        // without one.
        root->SetActive(false);
        auto* gridObject = root->AddComponent<GridObject>();
        gridObject->SetItemIDValue("Car");
        root->SetActive(true);
        auto* body = Engine::GameObject::Create("Body", root->transform());
        body->setLayer(layer);
        auto* capsule = body->AddComponent<Engine::CapsuleCollider>();
        capsule->setRadius(0.5f);
        capsule->setHeight(2.0f);
        // Axis 2 is z, so the capsule lies along the direction of travel.
        capsule->setDirection(2);
        auto* caster = body->AddComponent<CollisionCapsuleCaster>();
        // The caster is given its collider before Initialize, and the caster data ties it to the
        // grid object of its own car.
        caster->SetCollider(capsule);
        caster->Initialize(std::make_shared<CollisionCasterData>(gridObject));
        // The cars start at x = 2, 18, 34 and so on to 82, each midway between two columns of
        // boxes.
        root->transform()->setPosition({2.0f + 16.0f * float(car), 0.0f, 2.0f});
        casters.push_back(caster);
        cars.push_back(gridObject);
    }
    const Vector3 step{0.0f, 0.0f, 0.5f};
    int frame = 0;
    for (auto _ : state) {
        for (std::size_t car = 0; car < casters.size(); ++car) {
            Engine::Transform* root = cars[car]->transform();
            Vector3 position = root->position() + step;
            // A car reaches 78 and is still accepted there; the next step would give 78.5 and puts
            // it back at 2. This keeps the cars within the lattice however long the benchmark
            // runs.
            if (position.z > 78.0f) position.z = 2.0f;  // round again
            root->setPosition(position);
            // The car has already been moved, and the step tells the caster how far it came.
            casters[car]->CastPostMovement(step, manager.get());
        }
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(casters.size()));
    benchmark::DoNotOptimize(frame);
    // The casters are cleaned up before the cars, since their data refers to the cars' grid
    // objects.
    for (CollisionCapsuleCaster* caster : casters) caster->CleanUp();
    for (GridObject* car : cars) car->CleanUp();
    Engine::Application::Reset();
}
BENCHMARK(BM_RoadQueriesCapsuleSweepSixCars)->Unit(benchmark::kMicrosecond);

}  // namespace
