// Pictures and videos: decoding a 1,024 x 1,024 JPEG and PNG into a texture
// (a smooth picture with detail, made once by our own encoders), and one
// frame of eight playing video players (each drawing its test pattern into a
// 256 x 144 texture as its frame changes).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace {

std::vector<std::uint8_t> Picture(bool jpeg) {
    constexpr int kSize = 1024;
    Engine::Texture2D texture(kSize, kSize, Engine::TextureFormat::RGB24, false);
    std::vector<Engine::Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(kSize) * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            pixels.emplace_back(static_cast<std::uint8_t>(x / 4), static_cast<std::uint8_t>(y / 4),
                                static_cast<std::uint8_t>(128 + 100 * std::sin((x + y) * 0.05)), 255);
    texture.SetPixels32(pixels);
    return jpeg ? Engine::ImageCodec::EncodeToJPG(texture, 85) : texture.EncodeToPNG();
}

void DecodePicture(benchmark::State& state, bool jpeg) {
    Bench::StartApplication();
    const auto bytes = Picture(jpeg);
    Engine::Texture2D texture(1, 1, Engine::TextureFormat::RGB24, false);
    for (auto _ : state) {
        if (!texture.LoadImage(bytes)) {
            state.SkipWithError("the picture did not decode");
            return;
        }
        benchmark::DoNotOptimize(texture.PixelData().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_DecodeJpeg1024(benchmark::State& state) { DecodePicture(state, true); }
BENCHMARK(BM_DecodeJpeg1024)->Unit(benchmark::kMillisecond);

void BM_DecodePng1024(benchmark::State& state) { DecodePicture(state, false); }
BENCHMARK(BM_DecodePng1024)->Unit(benchmark::kMillisecond);

void BM_EightPlayingVideoPlayersFrame(benchmark::State& state) {
    Bench::StartApplication();
    auto clip = std::make_shared<Engine::VideoClip>("Bench", 10.0, 30.0, 300, 256, 144,
                                                    std::vector<Engine::VideoClip::AudioTrack>{});
    for (int i = 0; i < 8; ++i) {
        auto* player = Engine::GameObject::Create("Video")->AddComponent<Engine::VideoPlayer>();
        player->playOnAwake = false;
        player->isLooping = true;
        player->renderMode = Engine::VideoRenderMode::APIOnly;
        player->setClip(clip);
        player->Play();
    }
    Engine::Application::Tick(1.0f / 30.0f);                       // prepared and started
    for (auto _ : state) Engine::Application::Tick(1.0f / 30.0f);  // a new frame each tick
}
BENCHMARK(BM_EightPlayingVideoPlayersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
