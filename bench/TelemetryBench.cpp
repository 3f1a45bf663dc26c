// The telemetry facade's hot paths: one event fanned out to two back ends
// and three local handlers with the event-name collection off (no file is
// touched), and one user-property change, which pushes the whole store of
// fifty properties to every back end.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "framework/core/CoreTypes.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace {

using namespace Tamsel::Analytics;

// A back end that does almost nothing per call, so the time measured is mostly the facade's own.
// The counter adds up lengths of property values and numbers of event parameters, so it is a
// running tally of mixed units.
class CountingService : public Services::TelemetryService {
public:
    static constexpr std::string_view TypeName = "Bench.CountingTelemetryService";
    explicit CountingService(std::string name = "Counting") : m_Name(std::move(name)) {}
    std::string Name() const override { return m_Name; }
    bool CanQueueEvents() const override { return false; }
    void EndTimedEvent(std::string_view, const EventParameters&) override {}
    void StartTimedEvent(std::string_view, const EventParameters&) override {}
    void RemoveUserProperty(std::string_view) override {}
    void SetUserProperty(std::string_view, const std::optional<std::string>& value) override {
        // A property without a value adds nothing; the text "value" adds 5.
        bytes += value ? value->size() : 0;
    }
    void AddUserProperty(std::string_view, const EventParameters&) override {}
    void AppendUserProperty(std::string_view, const EventParameters&) override {}
    void UpdateUserProperties() override {}
    bool CanLogEvent(std::string_view) const override { return true; }
    void LogEvent(std::string_view, const EventParameters& parameters) override { bytes += parameters.size(); }
    std::size_t bytes = 0;

private:
    std::string m_Name;
};

// Shares the counting of its base but has its own TypeName and Name(), so the two back ends are
// distinct in both type and name.
class SecondCountingService : public CountingService {
public:
    static constexpr std::string_view TypeName = "Bench.SecondCountingTelemetryService";
    SecondCountingService() : CountingService("Second") {}
};

struct CountingHandler final : IEventHandler {
    std::size_t heard = 0;
    void OnEventLogged(const std::string&, const EventParameters& parameters, bool) override {
        heard += parameters.size();
    }
};

// Both services are added before the loop, so the initial events are logged on each of them once,
// outside the timed part. It has to run after the application is started, as both benchmarks do.
void AddTwoBackEnds() {
    TelemetryServiceManager::Add(std::make_shared<CountingService>());
    TelemetryServiceManager::Add(std::make_shared<SecondCountingService>());
    for (const auto& service : TelemetryServiceManager::Services()) service->LogInitEvents();
}

void BM_TelemetryLogEventFanOut(benchmark::State& state) {
    Bench::StartApplication(Tamsel::RegisterCoreTypes);
    AddTwoBackEnds();
    // Three separate instances, each with its own tally, so one event is heard three times.
    for (int i = 0; i < 3; ++i) TamselTelemetry::AddEventHandler(std::make_shared<CountingHandler>());
    // Built once before the loop, so the cost of making these five pairs is not charged to the
    // event. Each handler's tally grows by 5 per event.
    const EventParameters parameters{
        {"type", "puzzle"}, {"challenge_nb", "3"}, {"seconds", "42"}, {"entry_point", "main_menu"}, {"custom", "True"}};
    for (auto _ : state) TamselTelemetry::LogEvent("MainMenu.Play_Tapped", parameters, false);
    state.SetItemsProcessed(state.iterations());
    Engine::Application::Reset();
}
BENCHMARK(BM_TelemetryLogEventFanOut);

void BM_TelemetrySetUserPropertyWith50Stored(benchmark::State& state) {
    Bench::StartApplication(Tamsel::RegisterCoreTypes);
    AddTwoBackEnds();
    // Fills PROPERTY_0 to PROPERTY_49 before timing starts. The property changed in the loop is
    // one of these, so the store stays at fifty however many iterations run.
    for (int i = 0; i < 50; ++i) TamselTelemetry::SetUserProperty("PROPERTY_" + std::to_string(i), "value");
    int value = 0;
    // The number rises with each call, so the value always differs from the one stored before:
    // "value" becomes "1", then "2". Making the number's text is part of the time.
    for (auto _ : state) TamselTelemetry::SetUserProperty("PROPERTY_7", std::to_string(++value));
    state.SetItemsProcessed(state.iterations());
    Engine::Application::Reset();
}
BENCHMARK(BM_TelemetrySetUserPropertyWith50Stored);

}  // namespace
