// The event system's frame: two fingers pressing and moving over three
// overlay canvases of 500 graphics in all (a grid of cells, each a raycast
// target), raycast through every canvas and dispatched to the handlers.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/input/IInputSource.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

namespace {

constexpr int kEventBenchGraphics = 500;
constexpr int kEventBenchCanvases = 3;

/// Counts the pointer events it hears.
class BenchPointerTarget : public Engine::Behaviour,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IPointerEnterHandler,
                           public Engine::IPointerExitHandler {
public:
    void OnPointerDown(Engine::PointerEventData&) override { ++events; }
    void OnPointerUp(Engine::PointerEventData&) override { ++events; }
    void OnPointerEnter(Engine::PointerEventData&) override { ++events; }
    void OnPointerExit(Engine::PointerEventData&) override { ++events; }
    // One total shared by the targets of all the canvases, so a single value stands for every
    // handler call. It is not reset and only grows.
    static inline long events = 0;
};

/// Two fingers down, moving back and forth across the cells every frame.
class TwoFingersSweeping : public Engine::IInputSource {
public:
    void ReadFrame(Engine::InputFrame& frame) override {
        // Even frames give 0 and odd ones 70, so the first finger swings between x 200 and 270 and
        // the second between 700 and 630. The step is wider than a 60-unit cell.
        const float dx = (m_Frame++ % 2 == 0) ? 0.0f : 70.0f;
        frame.ClearMomentary();
        // The whole list is replaced each frame, and the ids stay 0 and 1, so these remain the
        // same two fingers and do not add up.
        frame.touches = {Engine::TouchPoint{0, {200.0f + dx, 300.0f}, 1, std::nullopt, {}},
                         Engine::TouchPoint{1, {700.0f - dx, 500.0f}, 1, std::nullopt, {}}};
    }
    std::optional<bool> IsDesktop() const override { return false; }

private:
    long m_Frame = 0;
};

void BM_EventSystemTwoTouchesOver500Graphics(benchmark::State& state) {
    Bench::StartApplication();
    // A fixed size keeps the layout and the touch positions in step on any machine; both fingers
    // stay within 1024 by 768.
    Engine::Screen::SetResolution(1024, 768);
    for (int c = 0; c < kEventBenchCanvases; ++c) {
        Engine::GameObject* root = Engine::GameObject::Create("Canvas " + std::to_string(c));
        root->AddComponent<Engine::RectTransform>();
        // Each canvas gets its own order, so the overlapping ones have a definite front and back.
        root->AddComponent<Engine::Canvas>()->sortingOrder = c;
        root->AddComponent<Engine::GraphicRaycaster>();
        // The comparison adds 1 for the first canvases until the remainder is used up: 500 / 3 is
        // 166 with 2 left, giving 167, 167 and 166.
        const int count = kEventBenchGraphics / kEventBenchCanvases + (c < kEventBenchGraphics % kEventBenchCanvases);
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* cell = Engine::GameObject::Create("Cell", root->transform());
            auto* rect = cell->AddComponent<Engine::RectTransform>();
            rect->sizeDelta = {60.0f, 40.0f};
            // Sixteen columns 64 apart and rows 44 apart leave gaps of 4 between cells. Each
            // canvas is shifted by (7, 5), so the grids overlap without matching: i = 20 on canvas
            // 1 lies at (-217, -291).
            rect->setAnchoredPosition(
                {static_cast<float>((i % 16) * 64 - 480 + c * 7), static_cast<float>((i / 16) * 44 - 340 + c * 5)});
            cell->AddComponent<Engine::Image>();
            cell->AddComponent<BenchPointerTarget>();
        }
    }
    Engine::GameObject* system = Engine::GameObject::Create("EventSystem");
    system->AddComponent<Engine::EventSystem>();
    system->AddComponent<Engine::StandaloneInputModule>();

    Engine::Input::SetSource(std::make_shared<TwoFingersSweeping>());
    // An untimed frame takes the start-up work and the fingers' first appearance, so the loop
    // measures the sweeping.
    Engine::Application::Tick(1.0f / 60.0f);

    for (auto _ : state) Engine::Application::Tick(1.0f / 60.0f);
    benchmark::DoNotOptimize(BenchPointerTarget::events);
    // An item is one touch, two to a frame.
    state.SetItemsProcessed(state.iterations() * 2);
    Engine::Application::Reset();
}
BENCHMARK(BM_EventSystemTwoTouchesOver500Graphics)->Unit(benchmark::kMicrosecond);

}  // namespace
