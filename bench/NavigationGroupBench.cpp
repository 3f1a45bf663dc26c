// The styled screens' navigation links: a navigation group of 200 buttons
// in a grid of 20 columns writes each one's four neighbours by the quadrant
// search (every member against every other), as a screen does on every
// layout rebuild.
#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/meta/ui/navigation/NavigationGroup.h"

namespace {

constexpr int kNavigationBenchButtons = 200;
constexpr int kNavigationBenchColumns = 20;

void BM_NavigationGroupLinks200Selectables(benchmark::State& state) {
    Bench::StartApplication();
    Engine::Screen::SetResolution(1280, 720);
    auto* canvasObject = Engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<Engine::RectTransform>();
    canvasObject->AddComponent<Engine::Canvas>();
    Engine::GameObject* groupObject = Engine::GameObject::Create("Group", canvasObject->transform());
    groupObject->AddComponent<Engine::RectTransform>();
    auto* group = groupObject->AddComponent<Tamsel::UI::NavigationGroup>();
    for (int i = 0; i < kNavigationBenchButtons; ++i) {
        Engine::GameObject* button = Engine::GameObject::Create("Button", groupObject->transform());
        auto* rect = button->AddComponent<Engine::RectTransform>();
        rect->sizeDelta = {50.0f, 30.0f};
        rect->setAnchoredPosition({static_cast<float>(i % kNavigationBenchColumns) * 60.0f - 600.0f,
                                   static_cast<float>(i / kNavigationBenchColumns) * 40.0f - 200.0f});
        button->AddComponent<Engine::Image>();
        button->AddComponent<Engine::Button>();
    }
    for (auto _ : state) {
        group->UpdateNavigationLinks();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kNavigationBenchButtons);
    Engine::Application::Reset();
}
BENCHMARK(BM_NavigationGroupLinks200Selectables)->Unit(benchmark::kMicrosecond);

}  // namespace
