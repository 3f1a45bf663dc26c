// The downloads' hot paths: a 100 MB file from a loopback server through
// the streaming handler's chunk writes (the resident memory's growth is
// reported: the body never sits in memory), the MD5 of a 100 MB file read
// in pieces, and the manifests of 5,000 files: the platform's keys rebuilt
// on every read (other platforms' bundles keep the cache stale) and
// "Local.json" saved whole.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/content/DataAsset.h"
#include "engine/net/NetworkSettings.h"
#include "engine/net/WebRequest.h"
#include "framework/device/downloads/AssetDownloadHandler.h"
#include "framework/device/downloads/DownloadServices.h"
#include "framework/device/downloads/DownloadTransport.h"
#include "framework/device/downloads/manifest/Manifest.h"
#include "tests/support/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;
// Times four separate jobs: a download over loopback, a file digest, the reading of manifest keys
// and the saving of a manifest. The first two work on a file of kFileBytes (104,857,600 bytes) in
// a folder from BenchFolder, which each of them deletes at its end. The other two share
// ManifestOf5000, which fills either kind of manifest in memory. Each job also checks its result
// inside the loop, so a pass that did no work is reported as an error and not as a fast time.
constexpr std::size_t kFileBytes = 100u * 1024 * 1024;

// The value is the highest resident size the process has had so far, in kibibytes on Linux. It
// does not fall when memory is freed, so the difference of two readings shows only growth beyond
// the earlier peak.
long PeakResidentKibibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The process id keeps two runs at the same time apart. Within one run the callers get the same
// folder in turn, and create_directories accepts one that already exists.
fs::path BenchFolder() {
    const fs::path folder = fs::temp_directory_path() / ("rallux-downloads-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    return folder;
}

void BM_LoopbackDownloadThroughChunkWrites(benchmark::State& state) {
    Bench::StartApplication();
    auto settings = Engine::DataAsset::CreateInstance<Engine::NetworkSettings>();
    // The limit is twice the body, 200 MiB, so the answer stays well under it.
    settings->m_MaxAnswerBytes = static_cast<std::int64_t>(kFileBytes) * 2;
    settings->m_DefaultTimeout = 600.0f;
    Engine::NetworkSettings::SetCurrent(settings);
    EngineTesting::TestHttpServer server;
    // Streamed from the route's one copy in 1 MiB pieces, so the growth
    // measured is the client's.
    server.ServeSlowly("/big.bin", std::string(kFileBytes, 'r'), 1024 * 1024, std::chrono::milliseconds(0));
    const fs::path folder = BenchFolder();
    long growth = 0;
    for (auto _ : state) {
        const long before = PeakResidentKibibytes();
        auto handler = std::make_shared<Tamsel::Downloads::AssetDownloadHandler>(
            folder.string(), "big.bin", [](const std::string& source, const std::string& destination) {
                // The error_code overload turns a failed rename into returned text where the other
                // overload would throw.
                std::error_code error;
                fs::rename(source, destination, error);
                return error ? std::string("move failed") : std::string();
            });
        auto request = Engine::WebRequest::Get(server.Url("/big.bin"));
        request->setDownloadHandler(handler);
        request->SendWebRequest();
        // No frame loop runs here, so the benchmark ticks the engine itself until the request is
        // done; the wait between ticks keeps it from spinning.
        while (!request->isDone()) {
            Engine::Application::Tick(1.0f / 60.0f);
            Engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
        }
        // The size is asked for only after the outcome is Moved, because file_size throws when the
        // file does not exist.
        if (handler->outcome() != Tamsel::Downloads::AssetDownloadHandler::Outcome::Moved ||
            fs::file_size(folder / "big.bin") != kFileBytes)
            state.SkipWithError("the download did not land whole");
        growth = std::max(growth, PeakResidentKibibytes() - before);
        fs::remove(folder / "big.bin");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileBytes));
    state.counters["peak_growth_MiB"] = static_cast<double>(growth) / 1024.0;
    fs::remove_all(folder);
    Engine::NetworkSettings::SetCurrent(nullptr);
    Engine::Application::Reset();
}
// Real time is used because waiting for the server costs the client little processor time. One
// iteration is enough for the memory figure, since a peak that was reached once would hide the
// growth of later passes.
BENCHMARK(BM_LoopbackDownloadThroughChunkWrites)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_Md5OfALargeFile(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    const fs::path file = folder / "big.bin";
    {
        // The block scope closes the stream, so all 100 blocks of 1 MiB are flushed before the
        // file is hashed.
        std::ofstream out(file, std::ios::binary);
        const std::string block(1024 * 1024, 'm');
        for (std::size_t i = 0; i < kFileBytes / block.size(); ++i) out << block;
    }
    for (auto _ : state) {
        const std::string md5 = Tamsel::Downloads::CryptographyHelper::Md5(file.string());
        // An MD5 digest has 16 bytes, which makes 32 hexadecimal digits.
        if (md5.size() != 32) state.SkipWithError("no digest");
        benchmark::DoNotOptimize(md5);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFileBytes));
    fs::remove_all(folder);
}
BENCHMARK(BM_Md5OfALargeFile)->Unit(benchmark::kMillisecond);

}  // namespace

/// 5,000 entries; every other one a bundle of another platform.
template <typename T>
std::shared_ptr<T> ManifestOf5000() {
    auto manifest = Tamsel::Downloads::Manifest::Manifest::Create<T>();
    // Even numbers become bundles under OtherOS and odd ones text files, 2,500 of each. The number
    // in the path keeps the keys distinct, so emplace drops none of them.
    for (int i = 0; i < 5000; ++i) {
        const std::string path = i % 2 == 0 ? "Bundles/OtherOS/pack" + std::to_string(i) + ".engine3d"
                                            : "texts/file" + std::to_string(i) + ".txt";
        auto data = std::make_shared<Tamsel::Downloads::Manifest::LocalManifestData>();
        data->Update(*Tamsel::Downloads::Manifest::ManifestData::Create("0cc175b9c0f1b6a831c399e269772661",
                                                                        "2026-12-31T10:00:00Z"));
        data->SetExists(true);
        manifest->ManifestInternal.emplace(path, std::move(data));
    }
    return manifest;
}

void BM_ManifestKeysWithOtherPlatformsBundles(benchmark::State& state) {
    Bench::StartApplication();
    const auto manifest = ManifestOf5000<Tamsel::Downloads::Manifest::ServerManifest>();
    for (auto _ : state) {
        const auto& keys = manifest->Keys();
        // The odd-numbered text files are the 2,500 keys expected to remain once the other
        // platform's bundles are left out.
        if (keys.size() != 2500) state.SkipWithError("the keys of this platform are 2,500");
        benchmark::DoNotOptimize(keys.data());
    }
    Engine::Application::Reset();
}
BENCHMARK(BM_ManifestKeysWithOtherPlatformsBundles)->Unit(benchmark::kMicrosecond);

void BM_SaveLocalManifestOf5000Entries(benchmark::State& state) {
    Bench::StartApplication();
    const auto manifest = ManifestOf5000<Tamsel::Downloads::Manifest::LocalManifest>();
    for (auto _ : state) {
        // A successful Save leaves HasChanges false, which the check below relies on, so each pass
        // marks the manifest again to have something to write.
        manifest->MarkChanged();
        manifest->Save();
        if (manifest->HasChanges()) state.SkipWithError("Local.json was not written");
    }
    Engine::Application::Reset();
}
BENCHMARK(BM_SaveLocalManifestOf5000Entries)->Unit(benchmark::kMillisecond);
