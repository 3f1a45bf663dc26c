// The engine text's two hot paths: laying out a 2,000-character paragraph in
// a narrow rectangle (a canvas text re-laid by the line breaker), and 10,000
// one-character bounds reads on a 3D text (the bounded text's fitting
// pattern, which measures each character by showing it alone).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/TextMesh.h"

namespace {

// The size matches the one set in the paragraph's layout settings. Both benchmarks call this after
// starting the application and before their timed loops.
std::shared_ptr<Engine::Font> TextBenchFont() {
    Engine::FontDescription description;
    description.normal = "dejavu/DejaVuSans.ttf";
    description.fontSize = 16;
    return Engine::Font::Create("Bench", description);
}

std::string TextBenchParagraph() {
    const std::string words[] = {"track ", "pieces ", "snap ", "together ", "race ", "cars ", "a ", "loop "};
    std::string out;
    // Since 5 and 8 share no factor, the step visits all eight words before repeating: 0, 5, 2, 7,
    // 4, 1, 6, 3. One round is 44 characters, so 45 rounds give 1980, and four more words reach
    // 2001; the resize then drops the last space.
    for (int i = 0; out.size() < 2000; ++i) out += words[(i * 5) % 8];
    out.resize(2000);
    return out;
}

void BM_LayOutParagraphInNarrowRectangle(benchmark::State& state) {
    Bench::StartApplication();
    const std::string paragraph = TextBenchParagraph();
    Engine::TextGenerationSettings settings;
    settings.font = TextBenchFont();
    settings.fontSize = 16;
    // Lines wrap at a width of 120. The height is generous and vertical overflow is allowed as
    // well, so the paragraph is not cut short and the whole text is laid out.
    settings.generationExtents = {120, 10000};
    settings.horizontalOverflow = Engine::HorizontalWrapMode::Wrap;
    settings.verticalOverflow = Engine::VerticalWrapMode::Overflow;
    Engine::TextGenerator generator;
    generator.Populate(paragraph, settings);  // glyphs drawn into the atlas once
    for (auto _ : state) {
        generator.Populate(paragraph, settings);
        benchmark::DoNotOptimize(generator.lines().data());
    }
    // Taken from the last layout after the loop; a changed count between runs means the line
    // breaking itself changed, not just its speed.
    state.counters["lines"] = static_cast<double>(generator.lineCount());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(paragraph.size()));
    Engine::Application::Reset();
}
BENCHMARK(BM_LayOutParagraphInNarrowRectangle)->Unit(benchmark::kMicrosecond);

void BM_TenThousandOneCharacterBoundsReads(benchmark::State& state) {
    Bench::StartApplication();
    auto* text = Engine::GameObject::Create("Measured")->AddComponent<Engine::TextMesh>();
    text->setFont(TextBenchFont());
    // Only the text component is added above, so this lookup relies on it bringing a renderer
    // along. It is done once, outside the loop, to keep it out of the timing.
    const auto* renderer = text->GetComponent<Engine::MeshRenderer>();
    const std::string characters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (auto _ : state) {
        float total = 0;
        for (int i = 0; i < 10000; ++i) {
            // The 62 characters are distinct and wrap from '9' back to 'a', so each text differs
            // from the one before and the bounds are read after a real change. 10,000 reads make
            // 161 full rounds and 18 more, ending on 'r'.
            text->setText(std::string(1, characters[static_cast<std::size_t>(i) % characters.size()]));
            total += renderer->bounds().extents.x;
        }
        // Using the sum keeps the reads from being discarded by the optimiser.
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    Engine::Application::Reset();
}
BENCHMARK(BM_TenThousandOneCharacterBoundsReads)->Unit(benchmark::kMillisecond);

}  // namespace
