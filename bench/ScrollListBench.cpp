// One drag frame of a recycling scroll list: 1,000 entries (each shows a
// box with a button inside) in 10 containers, dragged along the axis by a
// little more than one entry a frame, so every frame moves the containers,
// recycles the one that left the window (rebinding it to the next entry and
// rewatching that entry's button) and finds the selection. The drag sweeps
// to the list's end and back. Reports the heap allocations per frame, which
// should be none.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "framework/flow_ui/scrolling/ScrollTouchController.h"

namespace {

constexpr int kScrollBenchEntries = 1000;
constexpr int kScrollBenchContainers = 10;
constexpr float kScrollBenchStep = 151.0f;  // an entry of 100 and its padding of 50, and a little

struct ScrollBenchList {
    Tamsel::UI::Scrollers::ScrollItemController* list = nullptr;
    Tamsel::UI::Scrollers::ScrollTouchController* surface = nullptr;
};

ScrollBenchList BuildScrollBenchList() {
    Bench::StartApplication(Tamsel::Flow::RegisterFlowUiTypes, 1);
    Engine::LayerMask::SetLayerName(8, "GUI");

    using namespace Tamsel::UI::Scrollers;
    Engine::GameObject* root = Engine::GameObject::Create("List");
    Engine::GameObject* dataObject = Engine::GameObject::Create("Data", root->transform());
    for (int i = 0; i < kScrollBenchEntries; ++i) {
        char name[16];
        char key[16];
        std::snprintf(name, sizeof name, "Entry%04d", i);
        std::snprintf(key, sizeof key, "e%d", i);
        Engine::GameObject* go = Engine::GameObject::Create(name, dataObject->transform());
        auto* entry = go->AddComponent<ScrollDataItem>();
        entry->SetItemID(key);
        Engine::GameObject* shown = Engine::GameObject::Create("Shown", go->transform());
        shown->AddComponent<Engine::BoxCollider>()->setSize({100, 100, 1});
        Engine::GameObject* button = Engine::GameObject::Create("Button", shown->transform());
        button->AddComponent<Engine::BoxCollider>();
        button->AddComponent<Tamsel::UI::UIButton>();
        entry->ToBeDisplayed = shown;
    }
    auto* data = dataObject->AddComponent<ScrollData>();
    Engine::Transform* begin = Engine::GameObject::Create("Begin", root->transform())->transform();
    Engine::Transform* end = Engine::GameObject::Create("End", root->transform())->transform();
    begin->setPosition({-600, 0, 0});
    end->setPosition({600, 0, 0});

    Engine::GameObject* controllerObject = Engine::GameObject::Create("Controller", root->transform());
    controllerObject->SetActive(false);
    ScrollBenchList made;
    made.list = controllerObject->AddComponent<ScrollItemController>();
    made.list->NbItemContainer = kScrollBenchContainers;
    made.list->DetectButtonsInItemContainer = true;
    made.list->BeginClippingPoint = begin;
    made.list->EndClippingPoint = end;
    made.list->InitialScrollData = data;
    controllerObject->SetActive(true);

    Engine::GameObject* surfaceObject = Engine::GameObject::Create("Surface", root->transform());
    made.surface = surfaceObject->AddComponent<ScrollTouchController>();
    made.surface->ScrollItemController = made.list;
    made.surface->TouchSubState = ScrollTouchSubStates::TouchScroll;
    Engine::Application::Tick(1.0f / 60.0f);
    made.list->OnTouchStart(made.surface);
    return made;
}

/// One drag step; the drag point sweeps to the end of the list and back.
void ScrollBenchDragFrame(const ScrollBenchList& made, float& x, float& direction) {
    constexpr float kFar = -kScrollBenchStep * static_cast<float>(kScrollBenchEntries - kScrollBenchContainers);
    x += direction * kScrollBenchStep;
    if (x < kFar || x > 0.0f) {
        direction = -direction;
        x += 2.0f * direction * kScrollBenchStep;
    }
    made.surface->SetDragPositionOffSet({x, 0, 0});
    made.list->OnTouchMoved(made.surface);
}

void BM_ScrollListDragFrame(benchmark::State& state) {
    const ScrollBenchList made = BuildScrollBenchList();
    float x = 0.0f;
    float direction = -1.0f;
    // One sweep there and back first, so every list has grown to what the drag needs.
    for (int i = 0; i < 2 * kScrollBenchEntries; ++i) ScrollBenchDragFrame(made, x, direction);
    Bench::MeasureAllocations(state, [&] { ScrollBenchDragFrame(made, x, direction); });
    Engine::Application::Reset();
}
BENCHMARK(BM_ScrollListDragFrame);

}  // namespace
