// One frame of touch handling: five fingers over a field of 200 registered
// touch handlers seen through three cameras. Fingers that hold and move
// re-test their hits every frame; fingers that tap begin (hit-tested,
// offered, claimed) and end (routed, let go) on alternate frames. Both
// report the heap allocations per frame, which should be none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/input/TouchHandlerBehaviour.h"
#include "framework/flow_ui/input/TouchManager.h"

namespace {

constexpr int kTouchBenchColumns = 20;
constexpr int kTouchBenchRows = 10;
constexpr int kTouchBenchCameras = 3;
constexpr int kTouchBenchFingers = 5;

/// The screen pixel of a world point on the z = 0 plane (1024 x 768 screen,
/// orthographic size 5: 76.8 pixels a unit, the origin in the middle).
Engine::Vector2 TouchBenchPixel(float x, float y) { return {512.0f + x * 76.8f, 384.0f + y * 76.8f}; }

/// The scene: three cameras over one field of handlers, and five fingers
/// that landed on handlers and moved once (the input keeps that frame).
Tamsel::Input::TouchManager* BuildTouchBenchScene() {
    Bench::StartApplication(Tamsel::Flow::RegisterFlowUiTypes, 1);
    Engine::Screen::SetResolution(1024, 768);
    Engine::Input::setDesktopOverride(false);

    Tamsel::Input::TouchManager* manager = Tamsel::Input::TouchManager::Instance();
    for (int c = 0; c < kTouchBenchCameras; ++c) {
        Engine::GameObject* go = Engine::GameObject::Create("Bench Camera");
        go->transform()->setPosition({0.0f, 0.0f, -10.0f - static_cast<float>(c)});
        auto* camera = go->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
        manager->AddCamera(camera);
    }
    for (int row = 0; row < kTouchBenchRows; ++row) {
        for (int column = 0; column < kTouchBenchColumns; ++column) {
            Engine::GameObject* go = Engine::GameObject::Create("Handler");
            go->transform()->setPosition(
                {-6.0f + 0.6f * static_cast<float>(column), -3.0f + 0.6f * static_cast<float>(row), 0.0f});
            go->transform()->setLocalScale({0.5f, 0.5f, 0.5f});
            go->AddComponent<Engine::BoxCollider>();
            auto* behaviour = go->AddComponent<Tamsel::Input::TouchHandlerBehaviour>();
            behaviour->Handler().HandleMultipleTouch = true;
            behaviour->Handler().SwallowsTouches = true;
        }
    }

    auto source = std::make_shared<Engine::ScriptedInputSource>();
    Engine::InputFrame landing;
    Engine::InputFrame moving;
    for (int f = 0; f < kTouchBenchFingers; ++f) {
        const float x = -6.0f + 0.6f * static_cast<float>(2 + 3 * f);
        Engine::TouchPoint point;
        point.fingerId = f;
        point.position = TouchBenchPixel(x, 0.0f);
        landing.touches.push_back(point);
        point.position = TouchBenchPixel(x + 0.05f, 0.02f);
        moving.touches.push_back(point);
    }
    source->AddFrame(landing);
    source->AddFrame(moving);
    Engine::Input::SetSource(source);
    Engine::Application::Tick(1.0f / 60.0f);
    Engine::Application::Tick(1.0f / 60.0f);
    return manager;
}

void BM_TouchManagerUpdateFiveMovingFingers(benchmark::State& state) {
    Tamsel::Input::TouchManager* manager = BuildTouchBenchScene();
    manager->UpdateTouchInput();
    Bench::MeasureAllocations(state, [&] { manager->UpdateTouchInput(); });
    benchmark::DoNotOptimize(manager->PreviousTouchHits().size());
    state.counters["claimers"] = static_cast<double>(manager->ActiveTouchHandlers().size());
    state.SetItemsProcessed(state.iterations() * kTouchBenchFingers);
    Engine::Application::Reset();
}
BENCHMARK(BM_TouchManagerUpdateFiveMovingFingers);

void BM_TouchManagerUpdateFiveTappingFingers(benchmark::State& state) {
    Tamsel::Input::TouchManager* manager = BuildTouchBenchScene();
    // The held fingers are let go first, so every even frame lands them again.
    manager->CancelAllTouches();
    std::int64_t frames = 0;
    const Tamsel::Input::TouchManager::EventModifier tap = [&frames](const Tamsel::Input::TouchEvent& e) {
        Tamsel::Input::TouchEvent out = e;
        out.Phase = frames % 2 == 0 ? Engine::TouchPhase::Began : Engine::TouchPhase::Ended;
        return out;
    };
    for (int warm = 0; warm < 2; ++warm, ++frames) manager->UpdateTouchInput(tap);
    Bench::MeasureAllocations(state, [&] {
        manager->UpdateTouchInput(tap);
        ++frames;
    });
    benchmark::DoNotOptimize(manager->TouchHits().size());
    state.SetItemsProcessed(state.iterations() * kTouchBenchFingers);
    Engine::Application::Reset();
}
BENCHMARK(BM_TouchManagerUpdateFiveTappingFingers);

}  // namespace
