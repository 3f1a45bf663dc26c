// The canvas UI's costs: a layout rebuild of a long list (200 rows, each
// a horizontal group of three cells, in a vertical group), and drawing the
// dialog screen, with its title, message and button texts, over a 1024 x 768
// screen. And the styled text's line breaker on a long Traditional Chinese
// text (sixty sentences, each ending in a full stop, in a box of 17
// ideographs a line): every call lays the text out, moves the lines that
// would start with a closing mark and lays it out again until nothing moves.
#include <string>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/render/Screen.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/meta/ui/texts/TextLineBreakFormatter.h"

namespace {

constexpr int kCanvasBenchRows = 200;
constexpr int kCanvasBenchCells = 3;

Engine::RectTransform* AddBenchRect(Engine::Transform* parent, const char* name) {
    return Engine::GameObject::Create(name, parent)->AddComponent<Engine::RectTransform>();
}

void BM_CanvasLayoutRebuildOfALongList(benchmark::State& state) {
    Bench::StartApplication();
    Engine::Screen::SetResolution(1024, 768);
    auto* canvasObject = Engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<Engine::RectTransform>();
    canvasObject->AddComponent<Engine::Canvas>();
    Engine::RectTransform* list = AddBenchRect(canvasObject->transform(), "List");
    list->sizeDelta = {600.0f, 700.0f};
    auto* column = list->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
    column->setSpacing(4.0f);
    column->childForceExpandHeight = false;
    for (int row = 0; row < kCanvasBenchRows; ++row) {
        Engine::RectTransform* line = AddBenchRect(list->transform(), "Row");
        line->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>()->setSpacing(8.0f);
        for (int cell = 0; cell < kCanvasBenchCells; ++cell) {
            Engine::RectTransform* item = AddBenchRect(line->transform(), "Cell");
            auto* element = item->gameObject()->AddComponent<Engine::LayoutElement>();
            element->setPreferredWidth(60.0f + static_cast<float>(cell) * 20.0f);
            element->setPreferredHeight(30.0f);
            element->setFlexibleWidth(cell == 1 ? 1.0f : -1.0f);
        }
    }
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    Bench::MeasureAllocations(
        state,
        [&] {
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
            benchmark::DoNotOptimize(list->GetWorldCorners());
        },
        "allocs_per_rebuild");
    state.SetItemsProcessed(state.iterations() * kCanvasBenchRows * (kCanvasBenchCells + 1));
    Engine::Application::Reset();
}
BENCHMARK(BM_CanvasLayoutRebuildOfALongList)->Unit(benchmark::kMicrosecond);

void BM_CanvasDrawTheDialogAt1024x768(benchmark::State& state) {
    Bench::StartApplication();
    Engine::Screen::SetResolution(1024, 768);
    Engine::GameObject* dialog = Engine::Content::LoadTemplate("Templates/UI/Canvas/Dialog");
    if (dialog == nullptr) {
        state.SkipWithError("the dialog template was not found (set RALLUX_RESOURCES_DIR)");
        Engine::Application::Reset();
        return;
    }
    Engine::Instantiate(dialog);
    Engine::Canvas::ForceUpdateCanvases();
    for (auto _ : state) Engine::CanvasDrawing::DrawCanvases();
    state.counters["graphics_per_draw"] =
        static_cast<double>(Engine::CanvasDrawing::stats().graphics) / static_cast<double>(state.iterations());
    state.counters["texts"] = static_cast<double>(Engine::FindObjectsOfType<Engine::Text>().size());
    Engine::Application::Reset();
}
BENCHMARK(BM_CanvasDrawTheDialogAt1024x768)->Unit(benchmark::kMillisecond);

constexpr int kLineBreakBenchSentences = 60;

void BM_TextLineBreakFormatterOnALongZhHantText(benchmark::State& state) {
    Bench::StartApplication();
    Engine::Screen::SetResolution(1280, 720);
    auto* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::RectTransform>();
    canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject* object = Engine::GameObject::Create("Text", canvas->transform());
    auto* rect = object->AddComponent<Engine::RectTransform>();
    auto* text = object->AddComponent<Engine::Text>();
    text->setFont(Engine::Font::Load("Fonts/DroidSansFallback"));
    text->setFontSize(28);
    text->setVerticalOverflow(Engine::VerticalWrapMode::Overflow);
    rect->sizeDelta = {28.0f * 17.5f, 4000.0f};
    // Seventeen ideographs and a full stop: the full stop falls at a line's start.
    std::string source;
    for (int i = 0; i < kLineBreakBenchSentences; ++i)
        source +=
            "\xE5\xB0\x8F\xE8\xB3\xBD\xE8\xBB\x8A\xE6\x89\x8B\xE5\x80\x91\xE5\x9C\xA8\xE9\x80\xB1\xE6\x9C\xAB"
            "\xE7\x9A\x84\xE6\xAF\x94\xE8\xB3\xBD\xE8\xA3\xA1\xE9\xA7\x95\xE9\xA7\x9B\xE7\x8E\xA9\xE5\x85\xB7"
            "\xE6\xB1\xBD\xE3\x80\x82";
    int passes = 0;
    for (auto _ : state) {
        text->setText(source);
        passes = Tamsel::UI::TextLineBreakFormatter::FormatText(text);
        benchmark::DoNotOptimize(text->text().size());
    }
    state.counters["passes"] = passes;
    state.SetItemsProcessed(state.iterations() * kLineBreakBenchSentences);
    Engine::Application::Reset();
}
BENCHMARK(BM_TextLineBreakFormatterOnALongZhHantText)->Unit(benchmark::kMillisecond);

}  // namespace
