// The race HUD's per-frame work: the progress tracker's piece look-up and
// ratio of six cars on a generated 100-piece circuit, and the HUD's update of
// two split-screen players (race time, laps, wrong way, controls).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/vehicles/RaceProgress.h"
#include "game/racing/CarDistanceProgressBars.h"
#include "game/racing/RacingModeContext.h"
#include "game/racing/RacingTypes.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/game/racing/RaceHUDTestScene.h"

namespace {

using namespace Tamsel::Racing;

void BM_ProgressBarRatiosSixCarsHundredPieces(benchmark::State& state) {
    constexpr int kPieces = 100;
    CarDistanceProgressBars bars;
    std::vector<CarDistanceProgressBars::PieceMeasure> measures(kPieces);
    for (int i = 0; i < kPieces; ++i) measures[i].Length = 8.0f + static_cast<float>(i % 5);
    measures[0].Length = measures.back().Length = 10.0f;  // the start piece at both ends of the loop
    bars.BuildPieceRatios(measures, 0.5f, true);
    // Distinct keys for the look-up: one byte of a buffer per piece, the start piece at both ends.
    std::vector<char> keys(kPieces);
    std::vector<const TrackPieceComponent*> pieces;
    for (int i = 0; i < kPieces; ++i)
        pieces.push_back(reinterpret_cast<const TrackPieceComponent*>(&keys[i == kPieces - 1 ? 0 : i]));
    bars.SetPieces(pieces);
    int frame = 0;
    Bench::MeasureAllocations(
        state,
        [&] {
            ++frame;
            float sum = 0.0f;
            for (int car = 0; car < 6; ++car) {
                const int index = bars.GetPieceIndex(pieces[(frame + car * 17) % kPieces], false, 1);
                sum += bars.GetRatio(index, 1, 3, true, 0.5f, {});
            }
            benchmark::DoNotOptimize(sum);
        },
        "allocs_per_frame");
}
BENCHMARK(BM_ProgressBarRatiosSixCarsHundredPieces);

void BM_RaceHUDUpdateTimeTwoPlayers(benchmark::State& state) {
    Bench::StartApplication(RegisterRacingTypes);
    auto vehicles = std::make_shared<VehicleManager>();
    RacingServices::Set(vehicles);
    for (int seat = 1; seat <= 2; ++seat) {
        auto* car = Engine::GameObject::Create("Car")->AddComponent<VehicleComponent>();
        car->SetVehicleDefinition(Engine::DataAsset::CreateInstance<VehicleDefinition>());
        car->SetPlayer(static_cast<GameEnums::ePlayerID>(seat), true);
        car->GetVehicleLapDetector().m_RaceProgress = std::make_shared<RaceProgress>();
        vehicles->RegisterVehicle(car->OwnerGridObject(), car, true);
    }
    Engine::GameObject* node = Engine::GameObject::Create("RacingMode");
    HUDTesting::HUD hud = HUDTesting::MakeHUD(node);
    auto* context = node->AddComponent<RacingModeContext>();
    context->SetRaceModeUI(hud.ui);
    context->SetStartMachineOnInitialize(false);
    context->SetIsMultiplayer(true);
    context->Initialize();
    for (int seat = 1; seat <= 2; ++seat)
        context->AddRaceStatsHandler(static_cast<GameEnums::ePlayerID>(seat)).StartRaceTimer();
    hud.ui->AssignPlayerControls(vehicles.get());
    hud.ui->UpdateTime(1.0f / 60.0f);  // the first frame may settle
    Bench::MeasureAllocations(
        state, [&] { hud.ui->UpdateTime(1.0f / 60.0f); }, "allocs_per_update");
    context->Cleanup();
    Engine::Application::Reset();
}
BENCHMARK(BM_RaceHUDUpdateTimeTwoPlayers);

}  // namespace
