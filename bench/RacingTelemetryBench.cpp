// The game's telemetry frame: the racing telemetry service drives its five
// trackers and sends a pending batch of all 25 custom user properties to a
// back end, as one frame where every property changed.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/core/TelemetryService.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/stage/GameStageTypes.h"
#include "game/telemetry/RacingTelemetryService.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"

namespace {

using Properties = ::TelemetryCustomUserPropertiesHandler;
using Property = Properties::eCustomUserProperties;

// A back end that sends nothing and keeps two totals, so the benchmark measures the game's side of
// telemetry alone. Property values arrive through SetUserProperty and each finished batch through
// UpdateUserProperties. The benchmark reads both totals after its loop, the pushes to check the
// run and the bytes to report it.
class PropertyCountingService : public Tamsel::Analytics::Services::TelemetryService {
public:
    static constexpr std::string_view TypeName = "Bench.PropertyCountingTelemetryService";
    std::string Name() const override { return "PropertyCounting"; }
    bool CanQueueEvents() const override { return false; }
    void EndTimedEvent(std::string_view, const Tamsel::Analytics::EventParameters&) override {}
    void StartTimedEvent(std::string_view, const Tamsel::Analytics::EventParameters&) override {}
    void RemoveUserProperty(std::string_view) override {}
    // Counts the text of the value and not the property's name. A property without a value adds 0,
    // and the value "26" adds 2.
    void SetUserProperty(std::string_view, const std::optional<std::string>& value) override {
        bytes += value ? value->size() : 0;
    }
    void AddUserProperty(std::string_view, const Tamsel::Analytics::EventParameters&) override {}
    void AppendUserProperty(std::string_view, const Tamsel::Analytics::EventParameters&) override {}
    void UpdateUserProperties() override { ++pushes; }
    bool CanLogEvent(std::string_view) const override { return true; }
    void LogEvent(std::string_view, const Tamsel::Analytics::EventParameters&) override {}
    std::size_t bytes = 0;
    std::size_t pushes = 0;
};

// Sets up the back end and the service once, then repeats a frame of three steps: change the
// properties, update the trackers, send the batch. The sending comes last so that it carries that
// frame's changes.
void BM_RacingTelemetryFrameWith25PendingProperties(benchmark::State& state) {
    Bench::StartApplication(Tamsel::Racing::RegisterGameStageTypes);
    // The shared pointer is kept here because the totals are read after the loop.
    auto backEnd = std::make_shared<PropertyCountingService>();
    Tamsel::Analytics::TelemetryServiceManager::Add(backEnd);
    backEnd->LogInitEvents();
    Engine::GameObject* node = Engine::GameObject::Create("TelemetryService");
    auto* service = node->AddComponent<Tamsel::Racing::RacingTelemetryService>();
    Tamsel::Racing::RacingServices::Set<Tamsel::Racing::RacingTelemetryService>(service);
    service->Initialize();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The value moves on by one each frame, so no property repeats its last value: property 1
        // gets 2 in the first frame and 3 in the second.
        for (int p = 1; p <= 25; ++p) Properties::SetPropertyValue(static_cast<Property>(p), frame + p);
        service->UpdateTrackers(1.0f / 60.0f);
        Properties::SendPendingProperties();
    }
    // The totals must match exactly, so surplus pushes fail the run just as too few do.
    if (backEnd->pushes != static_cast<std::size_t>(frame)) state.SkipWithError("a frame sent no batch");
    // kAvgIterations divides the total by the iteration count, which makes this the bytes of one
    // frame.
    state.counters["bytes_sent"] =
        benchmark::Counter(static_cast<double>(backEnd->bytes), benchmark::Counter::kAvgIterations);
    // The service is cleaned up while still registered, then removed from the services, and its
    // node is destroyed last, so the registry does not keep a pointer to a destroyed component.
    service->CleanUp();
    Tamsel::Racing::RacingServices::Remove<Tamsel::Racing::RacingTelemetryService>();
    Engine::Object::DestroyImmediate(node);
}
BENCHMARK(BM_RacingTelemetryFrameWith25PendingProperties);

}  // namespace
