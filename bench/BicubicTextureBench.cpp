// The icon resampler over whole images: a 1024 x 1024 picture brought down
// to 256 x 256, and a 128 x 128 one brought up to 512 x 512.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "framework/crosspromo/hub/BicubicTexture2DProcessor.h"

namespace {

using Tamsel::CrossPromo::BicubicTexture2DProcessor;

/// A square picture of smooth colour bands.
std::shared_ptr<Engine::Texture2D> BicubicBenchPicture(int side) {
    std::vector<Engine::Color32> pixels;
    // The cast comes before the multiplication, so the product is computed as std::size_t and not
    // as int.
    pixels.reserve(static_cast<std::size_t>(side) * side);
    // Pixels are appended row by row, x fastest. Red grows with x and green with y, by integer
    // division: at side 1024 the last column gives 1023 * 255 / 1024 = 254. Blue wraps from 255 to
    // 0 along the diagonals, which puts sharp edges among the smooth ramps.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels.emplace_back(static_cast<std::uint8_t>(x * 255 / side), static_cast<std::uint8_t>(y * 255 / side),
                                static_cast<std::uint8_t>((x + y) % 256), 255);
    auto texture = std::make_shared<Engine::Texture2D>(side, side, Engine::TextureFormat::RGBA32, false);
    texture->SetPixels32(pixels);
    return texture;
}

void BM_BicubicProcess(benchmark::State& state) {
    Bench::StartApplication();
    // The picture is built once, before the loop, so only the processing is timed. The first
    // argument is the source side, the second the result side.
    const auto source = BicubicBenchPicture(static_cast<int>(state.range(0)));
    BicubicTexture2DProcessor processor;
    processor.Size = Engine::Vector2(static_cast<float>(state.range(1)), static_cast<float>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(processor.Process(source));
    // Items are result pixels, whatever the source size: 65,536 a round for 256 and 262,144 for
    // 512.
    state.SetItemsProcessed(state.iterations() * state.range(1) * state.range(1));
    Engine::Application::Reset();
}
BENCHMARK(BM_BicubicProcess)->Args({1024, 256})->Args({128, 512})->Unit(benchmark::kMillisecond);

}  // namespace
