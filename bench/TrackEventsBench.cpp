// The track-attached events a follower asks for after each step: the query
// over 500 registered anchors on a chain of 200 paths, alone and inside a
// car's step (which triggers what it passed and must not allocate).
#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/math/Quaternion.h"
#include "framework/tracks/TrackTypes.h"
#include "framework/tracks/events/TrackAttachedEvent.h"
#include "framework/tracks/events/TrackAttachedEventController.h"
#include "framework/tracks/track/TrackAnchor.h"
#include "framework/tracks/track/TrackPath.h"
#include "framework/tracks/vehicle/VehicleBase.h"

namespace {

using Engine::Vector3;
using Tamsel::Gameplay::Tracks::Track::TrackAnchor;
using Tamsel::Gameplay::Tracks::Track::TrackPath;
using Tamsel::Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEvent;
using Tamsel::Gameplay::Tracks::Track::AttachedEvents::TrackAttachedEventController;
using Tamsel::Gameplay::Tracks::Vehicle::VehicleBase;

constexpr int kEventBenchPaths = 200;
// Dealt out in turn over 200 paths, 500 events put three on each of the first 100 paths and two on
// each of the rest.
constexpr int kEventBenchAnchors = 500;

class EventBenchVehicle : public VehicleBase {
public:
    // Turned on at construction, so it holds from the first step; the car benchmark depends on it
    // to include the triggering in what it measures.
    EventBenchVehicle() { m_TriggerTrackAttachedEvents = true; }
};

// Corner i of the ring. The wrap makes corner 200 the same point as corner 0, so the chain closes
// exactly.
Vector3 EventBenchCorner(int i) {
    const float a = 6.2831853f * static_cast<float>(i % kEventBenchPaths) / static_cast<float>(kEventBenchPaths);
    return Vector3(200.0f * std::cos(a), 0.0f, 200.0f * std::sin(a));
}

/// 200 straight paths on a circle, each leading into the next, with 500
/// events spread over them; returns the first path.
TrackPath* EventBenchTrack() {
    // Kept in creation order, so index i is the path "Chord" + i. The events below are dealt out
    // by that index.
    std::vector<TrackPath*> paths;
    for (int i = 0; i < kEventBenchPaths; ++i) {
        const Vector3 a = EventBenchCorner(i), b = EventBenchCorner(i + 1), dir = (b - a).normalized();
        auto anchor = [](Vector3 p, Vector3 f) {
            Engine::GameObject* go = Engine::GameObject::Create("Anchor");
            go->transform()->SetPositionAndRotation(p, Engine::Quaternion::LookRotation(f));
            return go->AddComponent<TrackAnchor>();
        };
        Engine::GameObject* go = Engine::GameObject::Create("Chord" + std::to_string(i));
        // Inactive until every field is filled, so activation meets a complete path. The next
        // chord may not exist yet at that point, which works because the link is only its id.
        go->SetActive(false);
        auto* path = go->AddComponent<TrackPath>();
        path->ID = go->name();
        path->SetPoints({a, a + (b - a) / 3.0f, a + (b - a) * (2.0f / 3.0f), b});
        path->StartAnchor = anchor(a, -dir);
        path->EndAnchor = anchor(b, dir);
        path->ConnectingPaths = {"Chord" + std::to_string((i + 1) % kEventBenchPaths)};
        go->SetActive(true);
        paths.push_back(path);
    }
    for (int i = 0; i < kEventBenchAnchors; ++i) {
        auto* e = Engine::GameObject::Create("Event")->AddComponent<TrackAttachedEvent>();
        e->SetTrackPath(paths[static_cast<std::size_t>(i % kEventBenchPaths)]);
        // 37 shares no factor with 100, so any 100 events in a row take every hundredth from 0 to
        // 0.99 once. Events on the same path are 200 apart in i and so share a ratio: events 1,
        // 201 and 401 all sit at 0.37 of Chord1.
        e->SetRatioOnPath(static_cast<float>((i * 37) % 100) / 100.0f);
        // Comes last, once the event has both its path and its ratio.
        e->Init();
    }
    return paths.front();
}

void BM_TrackAttachedEventQueryWith500Anchors(benchmark::State& state) {
    Bench::StartApplication(Tamsel::Gameplay::Tracks::RegisterTrackTypes);
    TrackPath* first = EventBenchTrack();
    // The path that Chord0 leads into, needed for the query that runs over the join.
    TrackPath* second = Engine::GameObject::Find("Chord1")->GetComponent<TrackPath>();
    auto* controller = TrackAttachedEventController::Instance();
    // Lives outside the measured lambda so that its storage can be reused; a fresh vector for each
    // query would add allocations of its own to the count.
    std::vector<TrackAttachedEvent*> found;
    float s = 0.0f;
    Bench::MeasureAllocations(
        state,
        [&] {
            // The queries repeat in tens: nine windows on the first path, from 0 to 0.1 up to 0.8
            // to 0.9, then one from 0.9 on the first path to 0.05 on the second. The three tests
            // of s must agree, so s moves on only after the query.
            controller->GetAllTrackAttachedEventBetweenRatios(first, s, s < 0.9f ? first : second,
                                                              s < 0.9f ? s + 0.1f : 0.05f, found);
            benchmark::DoNotOptimize(found.data());
            s = s < 0.9f ? s + 0.1f : 0.0f;
        },
        "allocs_per_query");
    // Shows how many events the controller really holds, which tells whether the query ran against
    // the intended load.
    state.counters["anchors"] = static_cast<double>(controller->Count());
    state.SetItemsProcessed(state.iterations());
    Engine::Application::Reset();
}
BENCHMARK(BM_TrackAttachedEventQueryWith500Anchors);

void BM_CarStepTriggeringEventsAmong500Anchors(benchmark::State& state) {
    Bench::StartApplication(Tamsel::Gameplay::Tracks::RegisterTrackTypes);
    TrackPath* first = EventBenchTrack();
    Engine::GameObject* go = Engine::GameObject::Create("Car");
    go->transform()->SetPositionAndRotation(
        EventBenchCorner(0), Engine::Quaternion::LookRotation(EventBenchCorner(1) - EventBenchCorner(0)));
    auto* car = go->AddComponent<EventBenchVehicle>();
    car->LookAtDistance = 0.5f;
    // The car must be on a path before it can step. The lap that follows covers 1500 units of a
    // ring of about 1257, so the measured steps search only paths already visited.
    car->InitPosition(first, EventBenchCorner(0));
    // One lap first: each path fills its anchor cache on its first search.
    for (int i = 0; i < 3000; ++i) car->MoveBy(0.5f);
    // The same step as in the plain chain benchmark, but with event triggering on, so the two
    // results can be compared to see what the events add.
    Bench::MeasureAllocations(
        state, [&] { benchmark::DoNotOptimize(car->MoveBy(0.5f)); }, "allocs_per_step");
    state.SetItemsProcessed(state.iterations());
    Engine::Application::Reset();
}
BENCHMARK(BM_CarStepTriggeringEventsAmong500Anchors);

}  // namespace
