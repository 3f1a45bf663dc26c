// The media files' hot paths: a cached 512 x 512 PNG decoded into a texture
// (the media cache decodes on every texture request, keeping no texture
// cache), and a 1024 x 1024 picture written as a PNG, whole (a temporary
// file, then the rename).
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/FileUtil.h"
#include "engine/render/Texture2D.h"
#include "framework/device/downloads/requests/ContentProvider.h"
#include "framework/device/images/ImageManager.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchFolder() {
    const fs::path folder = fs::temp_directory_path() / ("rallux-media-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    return folder;
}

/// A picture of varied pixels, so the PNG's filters and compression work as on a real one.
std::shared_ptr<Engine::Texture2D> Picture(int size) {
    auto texture = std::make_shared<Engine::Texture2D>(size, size, Engine::TextureFormat::RGB24, false);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            texture->SetPixel(x, y,
                              Engine::Color(static_cast<float>(x) / static_cast<float>(size),
                                            static_cast<float>((x * y) % 97) / 97.0f,
                                            static_cast<float>(y) / static_cast<float>(size), 1.0f));
    texture->Apply(false);
    return texture;
}

void BM_ContentProviderLoadTexture512(benchmark::State& state) {
    Bench::StartApplication();
    const fs::path folder = BenchFolder();
    const fs::path file = folder / "icon.png";
    const auto png = Picture(512)->EncodeToPNG();
    Engine::FileUtil::WriteAllAtomic(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    for (auto _ : state) {
        auto texture = Tamsel::Downloads::Requests::ContentProvider::LoadTexture(file);
        if (texture->width() != 512) state.SkipWithError("the picture did not decode");
        benchmark::DoNotOptimize(texture);
    }
    std::error_code error;
    fs::remove_all(folder, error);
}
BENCHMARK(BM_ContentProviderLoadTexture512)->Unit(benchmark::kMillisecond);

void BM_SaveTextureToDisk1024(benchmark::State& state) {
    Bench::StartApplication();
    const fs::path folder = BenchFolder();
    const auto picture = Picture(1024);
    for (auto _ : state)
        if (!Tamsel::Device::ImageManager::SaveTextureToDisk(folder, "shot.png", picture.get()))
            state.SkipWithError("the picture was not written");
    std::error_code error;
    fs::remove_all(folder, error);
}
BENCHMARK(BM_SaveTextureToDisk1024)->Unit(benchmark::kMillisecond);

}  // namespace
