// The validated clock's reads, which game code makes every frame: one
// million reads of UtcTime, and one million of IsTrusted (the trust rule over
// the two stored values in the save manager).
#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/net/InternetReachability.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/ntp/NtpSettings.h"
#include "framework/device/ntp/ValidatedTime.h"

namespace {

using Tamsel::Ntp::ValidatedTime;

constexpr int kReads = 1'000'000;

/// A running clock with an accepted answer (no server is asked).
void StartClock() {
    Bench::StartApplication();
    Engine::Application::Tick(1.0f / 60.0f);
    Engine::InternetReachability::SetOverride(Engine::NetworkReachability::NotReachable);
    Tamsel::Ntp::NtpSettings::SetCurrent(Tamsel::Ntp::NtpSettings::Make(""));
    Tamsel::Saving::SaveManager::PrewarmInstance();
    ValidatedTime::PrewarmInstance();
    ValidatedTime::SetTrustedReference(Tamsel::Platform::DateTime::UtcNow());
}

void BM_ValidatedTimeUtcTimeMillionReads(benchmark::State& state) {
    StartClock();
    for (auto _ : state)
        for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(ValidatedTime::UtcTime());
    state.SetItemsProcessed(state.iterations() * kReads);
    Engine::InternetReachability::SetOverride(std::nullopt);
}
BENCHMARK(BM_ValidatedTimeUtcTimeMillionReads)->Unit(benchmark::kMillisecond);

void BM_ValidatedTimeIsTrustedMillionReads(benchmark::State& state) {
    StartClock();
    if (!ValidatedTime::IsTrusted()) state.SkipWithError("the clock should be trusted");
    for (auto _ : state)
        for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(ValidatedTime::IsTrusted());
    state.SetItemsProcessed(state.iterations() * kReads);
    Engine::InternetReachability::SetOverride(std::nullopt);
}
BENCHMARK(BM_ValidatedTimeIsTrustedMillionReads)->Unit(benchmark::kMillisecond);

}  // namespace
