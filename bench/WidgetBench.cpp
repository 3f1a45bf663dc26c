// The world-space widgets' per-frame work: one engine frame with 100 sliding
// panels moving at once (each an interpolation stepped by its routine),
// which must allocate nothing.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/widgets/UIPanel.h"

namespace {

using Tamsel::UI::UIPanel;

void BM_HundredPanelsSlideOneFrame(benchmark::State& state) {
    Bench::StartApplication(Tamsel::Flow::RegisterFlowUiTypes, 1);
    std::vector<UIPanel*> panels;
    for (int i = 0; i < state.range(0); ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Panel");
        go->transform()->setLocalPosition({static_cast<float>(i), 0, 0});
        auto* panel = go->AddComponent<UIPanel>();
        panel->HiddenPositionDiff = {0, -1000, 0};
        panel->AnimationDuration = 1.0e6f;  // still sliding when the benchmark ends
        panels.push_back(panel);
    }
    Engine::Application::Tick(1.0f / 60.0f);  // the panels start
    for (UIPanel* panel : panels) panel->Hide(false, true, false);
    for (int frame = 0; frame < 3; ++frame) Engine::Application::Tick(1.0f / 60.0f);  // the slides step

    Bench::MeasureAllocations(state, [] { Engine::Application::Tick(1.0f / 60.0f); });
    benchmark::DoNotOptimize(panels.front()->transform()->localPosition());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Engine::Application::Reset();
}
BENCHMARK(BM_HundredPanelsSlideOneFrame)->Arg(100);

}  // namespace
