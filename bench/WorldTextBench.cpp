// The world-space texts' two layouts: fitting a 200-character caption into
// a box as several lines (each shrink step measures and wraps it again), and
// laying out a 500-word text area (an object with its own 3D text a word).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/text/TextMesh.h"
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/flow_ui/text/BoundedText.h"
#include "framework/flow_ui/text/TextArea.h"

namespace {

// Builds the same text on each call. Stepping by 7 through ten entries visits every entry before
// repeating, since 7 and 10 share no factor: i = 0, 1, 2, 3 picks indices 0, 7, 4, 1 ("build cars
// race a"). 500 words therefore hold each entry 50 times.
std::string WorldTextBenchWords(std::size_t words) {
    const char* pool[] = {"build", "a", "track", "@loop", "race", "/", "^jump", "cars", "together", "fast"};
    std::string out;
    // The space goes in front of each word but the first, so the text has no leading or trailing
    // blank.
    for (std::size_t i = 0; i < words; ++i) out += std::string(i ? " " : "") + pool[(i * 7) % 10];
    return out;
}

/// A fresh engine over the built-in resources (their fonts).
void WorldTextBenchEngine() { Bench::StartApplication(Tamsel::Flow::RegisterFlowUiTypes); }

void BM_FitMultiLineCaptionOf200Characters(benchmark::State& state) {
    WorldTextBenchEngine();
    std::string caption = "Drive your toy car over every jump and through every loop of the track you built ";
    while (caption.size() < 200) caption += caption;
    // The sentence has 81 characters, so doubling gives 162 and then 324, which is cut back to
    // exactly 200.
    caption.resize(200);
    Engine::GameObject* object = Engine::GameObject::Create("Caption");
    auto* mesh = object->AddComponent<Engine::TextMesh>();
    object->AddComponent<Engine::BoxCollider>()->setSize({40, 12, 1});
    auto* fitted = object->AddComponent<Tamsel::UI::Components::Text::BoundedText>();
    fitted->IsMultiline = true;
    fitted->MultilineCharacterSizeStep = 0.1f;
    fitted->CharacterSizeMin = 0.3f;
    // Runs after the mesh, the box and the three fitting settings are in place, so whatever it
    // reads from them is already final.
    fitted->Initialize();
    // Starts false, so the first iteration fits the 201-character text and the second the
    // 200-character one. Both arms of the conditional yield a temporary string, so one copy of the
    // text is timed either way.
    bool flip = false;
    for (auto _ : state) {
        // Two texts in turn, so that every iteration fits from the authored size.
        fitted->UpdateText(flip ? caption : caption + ".");
        flip = !flip;
        benchmark::DoNotOptimize(mesh->characterSize());
    }
    // One item is one whole fit, not one character.
    state.SetItemsProcessed(state.iterations());
    Engine::Application::Reset();
}
BENCHMARK(BM_FitMultiLineCaptionOf200Characters)->Unit(benchmark::kMillisecond);

void BM_LayOutTextAreaOf500Words(benchmark::State& state) {
    WorldTextBenchEngine();
    Engine::GameObject* normal = Engine::GameObject::Create("Normal");
    normal->AddComponent<Engine::TextMesh>()->setCharacterSize(0.2f);
    Engine::GameObject* bold = Engine::GameObject::Create("Bold");
    bold->AddComponent<Engine::TextMesh>()->setFontStyle(Engine::FontStyle::Bold);
    Engine::GameObject* object = Engine::GameObject::Create("Area");
    // The area is assembled while its object is inactive and switched on only after its templates,
    // bounds and line height are assigned, so nothing that runs on activation meets a half-filled
    // component.
    object->SetActive(false);
    object->AddComponent<Engine::BoxCollider>();
    Engine::GameObject* bounds = Engine::GameObject::Create("Bounds", object->transform());
    bounds->AddComponent<Engine::BoxCollider>()->setSize({60, 2, 1});
    auto* area = object->AddComponent<Tamsel::UI::Components::Text::TextArea>();
    area->NormalTextTemplate = normal;
    area->BoldTextTemplate = bold;
    area->TextBounds = bounds->GetComponent<Engine::BoxCollider>();
    area->LineHeight = 1.5f;
    area->ShouldAlignCenter = true;
    object->SetActive(true);
    // Built ahead of the loop to keep the string building out of the timing.
    const std::string text = WorldTextBenchWords(500);
    for (auto _ : state) {
        area->SetText(text);
        benchmark::DoNotOptimize(area->LineCount());
    }
    // Items are words, so the reported rate is words per second; the 500 must match the count
    // passed to WorldTextBenchWords.
    state.SetItemsProcessed(state.iterations() * 500);
    Engine::Application::Reset();
}
BENCHMARK(BM_LayOutTextAreaOf500Words)->Unit(benchmark::kMillisecond);

}  // namespace
