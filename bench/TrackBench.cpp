// The track package's hot paths: the segmented nearest-point search on a
// lane-sized path (vehicles, respawn, landing and event triggering ask it),
// and one follower step along a closed chain of 200 paths, which must not
// allocate (path changes included).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/math/Quaternion.h"
#include "framework/tracks/TrackTypes.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/vehicle/VehicleBase.h"

namespace {

using Engine::Vector3;
using Tamsel::Curves::CurveDefinition;
using Tamsel::Gameplay::Tracks::Track::TrackAnchor;
using Tamsel::Gameplay::Tracks::Track::TrackPath;
using Tamsel::Gameplay::Tracks::Vehicle::VehicleBase;

/// A lane path as the game samples them: 250 samples a segment, 0.05 apart.
class BenchLanePath : public TrackPath {
public:
    // Set in the constructor, so the value already holds when BenchPath passes the points in and
    // activates the object.
    BenchLanePath() { Precision = 250; }
};

// Callers pass a direction that points out of the path: back along it for the start anchor, onward
// for the end anchor. Where two chords meet, the two anchors therefore face nearly opposite ways.
TrackAnchor* BenchAnchor(Vector3 position, Vector3 forward) {
    Engine::GameObject* go = Engine::GameObject::Create("Anchor");
    go->transform()->SetPositionAndRotation(position, Engine::Quaternion::LookRotation(forward));
    return go->AddComponent<TrackAnchor>();
}

template <typename T>
T* BenchPath(const std::string& id, std::vector<Vector3> points, TrackAnchor* start, TrackAnchor* end,
             std::vector<std::string> connecting, CurveDefinition definition, float spacing) {
    Engine::GameObject* go = Engine::GameObject::Create(id);
    // The object stays inactive until the id, points, anchors and links are all set, so anything
    // that runs on activation sees a finished path. Both anchors may be null, as they are for the
    // lane.
    go->SetActive(false);
    auto* path = go->AddComponent<T>();
    path->ID = id;
    path->SetPoints(std::move(points));
    path->StartAnchor = start;
    path->EndAnchor = end;
    path->ConnectingPaths = std::move(connecting);
    path->CurveDefinition = definition;
    path->PointDistance = spacing;
    go->SetActive(true);
    return path;
}

void BM_SegmentedNearestPointOnALanePath(benchmark::State& state) {
    Bench::StartApplication(Tamsel::Gameplay::Tracks::RegisterTrackTypes);
    // A curved lane across one tile (about 10 units), as a piece's lane path.
    auto* lane = BenchPath<BenchLanePath>("Lane", {{0, 0, 0}, {3, 0, 0}, {7, 0, 2}, {10, 0, 6}}, nullptr, nullptr, {},
                                          CurveDefinition::Distance, 0.05f);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> along(0.0f, 1.0f), aside(-1.5f, 1.5f);
    std::vector<Vector3> queries;
    // Each query is a random point of the lane shifted by up to 1.5 units along world x, not
    // square to the lane, so where the lane runs along x the shift slides the query along it. All
    // 256 are made before the loop, which keeps the random numbers out of the timing.
    for (int i = 0; i < 256; ++i) queries.push_back(lane->GetPointOnPath(along(random)) + Vector3(aside(random), 0, 0));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lane->GetNearestPoint(queries[next]));
        next = (next + 1) % queries.size();
    }
    state.counters["points"] = static_cast<double>(lane->PathPoints().size());
    state.counters["segments"] = static_cast<double>(lane->PathSegmentsHandler()->PathSegments().size());
    Engine::Application::Reset();
}
BENCHMARK(BM_SegmentedNearestPointOnALanePath);

void BM_MoveByStepAlongA200PathChain(benchmark::State& state) {
    Bench::StartApplication(Tamsel::Gameplay::Tracks::RegisterTrackTypes);
    // 200 straight paths on a circle, each leading into the next.
    constexpr int kPaths = 200;
    constexpr float kRadius = 200.0f;
    // The index wraps, so corner(200) is exactly corner(0) and the last chord closes the ring
    // without a rounding gap. Neighbouring corners are 1.8 degrees apart, which makes each chord
    // about 6.28 units long.
    const auto corner = [](int i) {
        const float a = 6.2831853f * static_cast<float>(i % kPaths) / static_cast<float>(kPaths);
        return Vector3(kRadius * std::cos(a), 0.0f, kRadius * std::sin(a));
    };
    for (int i = 0; i < kPaths; ++i) {
        const Vector3 a = corner(i), b = corner(i + 1), dir = (b - a).normalized();
        TrackAnchor* start = BenchAnchor(a, -dir);
        TrackAnchor* end = BenchAnchor(b, dir);
        // The two inner points sit at the thirds of the chord, which keeps the four points
        // straight and evenly spaced. The link is an id, so a chord can name one that is not
        // created yet; chord 199 names Chord0.
        BenchPath<TrackPath>("Chord" + std::to_string(i), {a, a + (b - a) / 3.0f, a + (b - a) * (2.0f / 3.0f), b},
                             start, end, {"Chord" + std::to_string((i + 1) % kPaths)}, CurveDefinition::Legacy, 1.0f);
    }
    Engine::GameObject* go = Engine::GameObject::Create("Car");
    go->transform()->SetPositionAndRotation(corner(0), Engine::Quaternion::LookRotation(corner(1) - corner(0)));
    auto* car = go->AddComponent<VehicleBase>();
    car->LookAtDistance = 0.5f;
    // The car needs its path and position before the first step. The warm-up is then 3000 steps of
    // 0.5, or 1500 units against a ring of about 1257, so every path has been visited before
    // allocations are counted.
    car->InitPosition(Engine::GameObject::Find("Chord0")->GetComponent<TrackPath>(), corner(0));
    // One lap first: each path fills its anchor cache on its first search.
    for (int i = 0; i < 3000; ++i) car->MoveBy(0.5f);
    // A chord takes about 12.6 steps, so the measured steps keep crossing from path to path.
    Bench::MeasureAllocations(
        state, [&] { benchmark::DoNotOptimize(car->MoveBy(0.5f)); }, "allocs_per_step");
    // Reads 0 if the car has lost its path by the end, in which case the step figures do not
    // describe a car following the ring.
    state.counters["on_track"] = car->CurrentTrackPath() != nullptr ? 1.0 : 0.0;
    state.SetItemsProcessed(state.iterations());
    Engine::Application::Reset();
}
BENCHMARK(BM_MoveByStepAlongA200PathChain);

}  // namespace
