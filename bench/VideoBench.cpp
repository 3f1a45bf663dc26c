// Pictures and videos: decoding a 1,024 x 1,024 JPEG and PNG into a texture
// (a smooth picture with detail, made once by our own encoders), one frame
// of eight playing video players (each drawing its test pattern into a
// 256 x 144 texture as its frame changes), and the video decoder over a
// 1280 x 720 H.264 clip of 30 frames a second made by ffmpeg (skipped
// without it): one second decoded and converted to RGBA, and a seek 30
// frames on (a key frame every 60, so the seek decodes on).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"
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

/// The 720p clip, made once per run into a temporary folder; empty without ffmpeg.
const std::filesystem::path& Clip720() {
    static const std::filesystem::path file = [] {
        const auto folder =
            std::filesystem::temp_directory_path() / ("rallux-video-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const auto out = folder / "clip720.mp4";
        const std::string command =
            "ffmpeg -loglevel error -y -f lavfi -i testsrc2=size=1280x720:rate=30:duration=4 "
            "-pix_fmt yuv420p -c:v libx264 -g 60 '" +
            out.string() + "' >/dev/null 2>&1";
        return std::system(command.c_str()) == 0 ? out : std::filesystem::path();
    }();
    return file;
}

std::unique_ptr<Engine::VideoDecoder> OpenClip720(benchmark::State& state) {
    if (Clip720().empty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return nullptr;
    }
    std::string error;
    auto decoder = Engine::VideoDecoder::OpenFile(Clip720(), &error);
    if (!decoder) state.SkipWithError(error.c_str());
    return decoder;
}

void BM_DecodeOneSecondOf720p(benchmark::State& state) {
    auto decoder = OpenClip720(state);
    if (!decoder) return;
    for (auto _ : state) {
        // Frames 60 to 89: from a key frame on, each converted as the player shows it.
        for (std::int64_t frame = 60; frame < 90; ++frame) {
            const auto* picture = decoder->DecodeFrame(frame);
            if (!picture) {
                state.SkipWithError("a frame did not decode");
                return;
            }
            benchmark::DoNotOptimize(picture->data());
        }
        state.PauseTiming();
        decoder->DecodeFrame(0);  // back to the start: the next round seeks
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 30);
}
BENCHMARK(BM_DecodeOneSecondOf720p)->Unit(benchmark::kMillisecond);

void BM_Seek30FramesOnIn720p(benchmark::State& state) {
    auto decoder = OpenClip720(state);
    if (!decoder) return;
    for (auto _ : state) {
        state.PauseTiming();
        decoder->DecodeFrame(10);
        state.ResumeTiming();
        // Within the decode-on distance: the 30 frames on are decoded, the last converted.
        const auto* picture = decoder->DecodeFrame(40);
        if (!picture) {
            state.SkipWithError("the frame did not decode");
            return;
        }
        benchmark::DoNotOptimize(picture->data());
    }
}
BENCHMARK(BM_Seek30FramesOnIn720p)->Unit(benchmark::kMillisecond);

}  // namespace
