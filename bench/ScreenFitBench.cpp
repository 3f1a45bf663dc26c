// One frame of the screen-fit components on a 1024 x 768 screen: 500
// resize-repositioned elements (each measures the GUI camera's visible size
// and finds it unchanged) and 500 screen anchors (each remaps its authored
// position into the safe part of the viewport), with a few reservations
// registered with the UI service. Reports the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/components/RepositionToResizeCam.h"
#include "framework/flow_ui/components/SafeAreaScreenSpaceReservation.h"
#include "framework/flow_ui/components/ScreenAnchor.h"
#include "framework/meta/ui/services/UIService.h"

namespace {

// Builds one static scene and then times whole engine ticks over it, so the figure covers the
// engine's own frame work as well as the components. The order of the setup matters: screen and
// camera first, then the UI service, then the reservations that register with it, and last the
// measured elements. This count applies to each of the two kinds, giving 1,000 elements in total.
constexpr int kScreenFitBenchElements = 500;

void BuildScreenFitBenchScene() {
    Bench::StartApplication(Tamsel::Flow::RegisterFlowUiTypes, 1);
    Engine::Screen::SetResolution(1024, 768);
    // Leaves 40 pixels free at the left and right: 40 + 944 + 40 = 1024. The full height stays
    // usable.
    Engine::Screen::setSafeArea({40, 0, 944, 768});

    Engine::GameObject* cameraObject = Engine::GameObject::Create("GUI Camera");
    cameraObject->transform()->setPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    // Half of the 768-pixel height, so with the usual half-height meaning of this value one world
    // unit covers one pixel.
    camera->orthographicSize = 384.0f;
    auto* cameras = Tamsel::Cameras::CameraManager::Instance();
    // Clears the name first, so the camera registered next is the one found under it.
    cameras->UnregisterCamera(Tamsel::Cameras::CameraManager::GUICameraName);
    cameras->RegisterCamera(Tamsel::Cameras::CameraManager::GUICameraName, camera, false);

    Tamsel::Core::CoreServices::Set<Tamsel::UI::IUIService>(std::make_shared<Tamsel::UI::UIService>());
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("Reserved");
        // Kept inactive until its ID and collider are set, so that it does not become active half
        // configured.
        go->SetActive(false);
        // The four centres lie at x = -450, -150, 150 and 450, near the top edge at y = 384.
        go->transform()->setPosition({-450.0f + 300.0f * static_cast<float>(i), 350, 0});
        go->transform()->setLocalScale({100, 50, 1});
        auto* reservation = go->AddComponent<Tamsel::UI::Components::SafeAreaScreenSpaceReservation>();
        reservation->SetID("Reserved" + std::to_string(i));
        reservation->SetCollider(go->AddComponent<Engine::BoxCollider>());
        go->SetActive(true);
    }

    for (int i = 0; i < kScreenFitBenchElements; ++i) {
        // Runs from -500 to 498 while y runs from -380 to 368.5, so the authored positions stay
        // inside the visible 1024 x 768 area.
        const float x = -500.0f + 2.0f * static_cast<float>(i);
        const float y = -380.0f + 1.5f * static_cast<float>(i);
        Engine::GameObject* repositioned = Engine::GameObject::Create("Repositioned");
        repositioned->SetActive(false);
        repositioned->transform()->setLocalPosition({x, y, 0});
        repositioned->AddComponent<Tamsel::UI::Components::RepositionToResizeCam>()->RespectSafeArea = true;
        repositioned->SetActive(true);

        Engine::GameObject* anchored = Engine::GameObject::Create("Anchored");
        anchored->transform()->setLocalPosition({x, y, 0});
        anchored->AddComponent<Tamsel::UI::Components::ScreenAnchor>();
    }
    // Runs a first frame here, so its start-up work stays out of the timing and the allocation
    // count.
    Engine::Application::Tick(1.0f / 60.0f);
}

void BM_ScreenFitFrame(benchmark::State& state) {
    BuildScreenFitBenchScene();
    std::int64_t frames = 0;
    const auto before = Bench::AllocationCount();
    for (auto _ : state) {
        Engine::Application::Tick(1.0f / 60.0f);
        ++frames;
    }
    // Divides the growth of the allocation counter since just before the loop by the frames run;
    // setup is excluded because the snapshot was taken after it.
    state.counters["allocs_per_frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(frames);
    Tamsel::Core::CoreServices::Remove<Tamsel::UI::IUIService>();
    Engine::Application::Reset();
}

}  // namespace

BENCHMARK(BM_ScreenFitFrame);
