// The general library's hot paths: case conversions of identifiers (keys for
// localisation and configuration are built this way all over the game) and
// pool hand-outs and give-backs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/extensions/StringExtensions.h"
#include "framework/core/pooling/Pool.h"

namespace {

using Tamsel::Extensions::StringExtensions;

// 1,000 identifiers in the styles the game converts between.
const std::vector<std::string>& Identifiers() {
    static const std::vector<std::string> s_Identifiers = [] {
        const char* stems[] = {"desertCanyonTrack",   "HTMLParser", "Level10Boss",
                               "monster_truck_arena", "RedCar01",   "seasonal-winter-event",
                               "grid painter entry",  "myValue2D"};
        std::vector<std::string> identifiers;
        identifiers.reserve(1000);
        for (int i = 0; i < 1000; ++i) identifiers.push_back(std::string(stems[i % 8]) + std::to_string(i));
        return identifiers;
    }();
    return s_Identifiers;
}

void BM_ConstantCase1000(benchmark::State& state) {
    const auto& identifiers = Identifiers();
    for (auto _ : state) {
        for (const std::string& identifier : identifiers) {
            benchmark::DoNotOptimize(StringExtensions::ToConstantCaseInvariant(identifier));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(identifiers.size()));
}
BENCHMARK(BM_ConstantCase1000);

void BM_PascalCase1000(benchmark::State& state) {
    const auto& identifiers = Identifiers();
    for (auto _ : state) {
        for (const std::string& identifier : identifiers) {
            benchmark::DoNotOptimize(StringExtensions::ToPascalCaseInvariant(identifier));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(identifiers.size()));
}
BENCHMARK(BM_PascalCase1000);

struct Particle {
    float x = 0, y = 0, z = 0;
};

// One get and one release per item, with a few instances parked.
void BM_PoolGetRelease(benchmark::State& state) {
    Tamsel::Patterns::Pooling::Generic::Pool<std::shared_ptr<Particle>> pool(
        [] { return std::make_shared<Particle>(); });
    pool.Fill(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::shared_ptr<Particle> particle = pool.Get();
        benchmark::DoNotOptimize(particle.get());
        pool.Release(particle);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoolGetRelease)->Arg(1)->Arg(64);

}  // namespace
