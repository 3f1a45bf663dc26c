// The display's per-frame check in a steady frame: the rendering size read
// and found unchanged, the aspect computed and found the same, for each of
// 64 displays of the hardware registry's kind over the main screen, with
// the settings' limits and profiles. Reports the heap allocations per frame
// (none: nothing is searched or raised while the size holds).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "framework/device/hardware/GenericDisplay.h"
#include "framework/device/hardware/HardwareInitializer.h"
#include "framework/device/hardware/ScreenAspectProfile.h"
#include "framework/flow_ui/FlowUiTypes.h"

namespace {

constexpr int kDisplayBenchDisplays = 64;

void BM_DisplayCheckInASteadyFrame(benchmark::State& state) {
    Bench::StartApplication(Tamsel::Flow::RegisterFlowUiTypes, 1);
    Engine::Display::SetMainSystemSize(2400, 1080);
    Engine::Screen::SetResolution(2400, 1080);
    Tamsel::Hardware::HardwareSettings settings;
    settings.SetMinAspectRatio(1.3f);
    settings.SetMaxAspectRatio(2.2f);
    using Engine::ScreenOrientation;
    settings.SetScreenAspectProfiles(
        {Tamsel::Hardware::ScreenAspectProfile(
             "Landscape", {ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight}, 1.0f, 10.0f),
         Tamsel::Hardware::ScreenAspectProfile("Portrait", {ScreenOrientation::Portrait}, 0.0f, 1.0f)});
    std::vector<std::unique_ptr<Tamsel::Hardware::GenericDisplay>> displays;
    for (int i = 0; i < kDisplayBenchDisplays; ++i) {
        displays.push_back(std::make_unique<Tamsel::Hardware::GenericDisplay>(&Engine::Display::main()));
        Tamsel::Hardware::HardwareInitializer::ConfigureDisplay(displays.back().get(), &settings);
        // The first two checks take in the start-up size; the frames below are steady.
        displays.back()->CheckRenderingSize();
        displays.back()->CheckRenderingSize();
    }
    Bench::MeasureAllocations(state, [&] {
        for (const auto& display : displays) display->CheckRenderingSize();
        benchmark::DoNotOptimize(displays.front()->AspectRatio());
    });
    state.SetItemsProcessed(state.iterations() * kDisplayBenchDisplays);
    displays.clear();
}
BENCHMARK(BM_DisplayCheckInASteadyFrame);

}  // namespace
