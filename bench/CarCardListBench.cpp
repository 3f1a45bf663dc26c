// Building a player's car list for the whole catalogue, as every re-sort by
// an edge does: the matching cars, the unlocked and locked cars, the
// fillers and the featured group. After the first build the builder reuses
// its lists, so a re-sort allocates nothing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/content/DataAsset.h"
#include "engine/content/EnumNames.h"
#include "game/cars/CarCardListBuilder.h"
#include "game/framework/GameFrameworkTypes.h"
#include "game/framework/definitions/VehicleDefinition.h"

namespace {

using Tamsel::Racing::CarCardListBuilder;
using Tamsel::Racing::GameEnums;
using Tamsel::Racing::VehicleDefinition;
using Edge = Tamsel::Racing::Vehicles::eVehicleEdgeType;

/// Every car of the game: every other one unlocked, edges in turn, a few featured.
CarCardListBuilder::Cars WholeCatalogue() {
    CarCardListBuilder::Cars cars;
    int index = 0;
    for (const auto& entry : Engine::EnumEntries<GameEnums::eVehicleID>()) {
        if (entry.Value == GameEnums::eVehicleID::NONE) continue;
        auto car = Engine::DataAsset::CreateInstance<VehicleDefinition>();
        car->m_ID = entry.Value;
        car->m_AlwaysUnlocked = index % 2 == 0;
        car->_isFeatured = index % 11 == 0;
        car->m_VehicleStats.m_VehicleEdges = {static_cast<Edge>(1 + index % 6), static_cast<Edge>(1 + (index / 6) % 6)};
        cars.push_back(car);
        ++index;
    }
    return cars;
}

void BM_BuildCarCardListForTheWholeCatalogue(benchmark::State& state) {
    Bench::StartApplication(Tamsel::Racing::RegisterGameFrameworkTypes);
    const CarCardListBuilder::Cars catalogue = WholeCatalogue();
    CarCardListBuilder builder;
    const Edge edges[] = {Edge::NONE, Edge::TRACTION, Edge::STURDY, Edge::TOP_SPEED};
    for (Edge edge : edges) builder.Build({&catalogue, edge, false, 1});  // the first builds size the lists
    std::size_t turn = 0;
    Bench::MeasureAllocations(
        state,
        [&] {
            builder.Build({&catalogue, edges[turn++ % 4], false, 1});
            benchmark::DoNotOptimize(builder.MainCars().data());
        },
        "allocs_per_build");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(catalogue.size()));
    Engine::Application::Reset();
}
BENCHMARK(BM_BuildCarCardListForTheWholeCatalogue);

}  // namespace
