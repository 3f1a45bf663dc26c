// Writing a signed save file of 1,000 entries (signing, encoding and the
// whole-file write with its flush and rename), and signing alone.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench/BenchApplication.h"
#include "framework/core/saving/SignedSaveFile.h"

namespace {

using Tamsel::Saving::SigningTokens;
using Tamsel::Saving::FileStorage::SignedSaveFile;

// Times SignedSaveFile on two paths that share these tokens and the entries written by Fill. One
// benchmark repeats the complete save into a temporary folder; the other takes the content once
// and repeats only the signature over it. Filling comes before both timing loops, so neither
// figure includes building the entries.
const SigningTokens TOKENS{"Pk3vQ9wLm2Xr7TzA", "Hs8dF1bNc6Yq4WeJ"};

// Counters, flags, timestamps and records as a game keeps them.
void Fill(SignedSaveFile& file) {
    // The fixed seed makes both benchmarks work on the same values, and keeps runs of one build
    // comparable.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> count(0, 100000);
    for (int i = 0; i < 1000; ++i) {
        const std::string key = "Progress.Stage" + std::to_string(i);
        switch (i % 4) {
            case 0:
                file.Save(key, count(random));
                break;
            case 1:
                file.Save(key, count(random) / 7.0f);
                break;
            case 2:
                file.Save(key, "{\"best\":" + std::to_string(count(random)) + ",\"stars\":3}");
                break;
            default:
                // Only entries with i % 4 == 3 get here, so i % 8 is 3 or 7 and the flag
                // alternates: entry 3 stores 1, entry 7 stores 0, entry 11 stores 1.
                file.Save(key, i % 8 == 3 ? 1 : 0);
                break;
        }
    }
}

void BM_SignedSaveFileSave(benchmark::State& state) {
    Bench::TempFolder folder;
    SignedSaveFile file(folder.Path() / "SaveManager" / "appSaveFile.ssf", {"0123456789abcdef0123456789abcdef"},
                        TOKENS);
    Fill(file);
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.Save());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SignedSaveFileSave)->Unit(benchmark::kMicrosecond);

void BM_SignedSaveFileSignature(benchmark::State& state) {
    SignedSaveFile file("unused.ssf", {"0123456789abcdef0123456789abcdef"}, TOKENS);
    Fill(file);
    const auto content = file.Content();
    for (auto _ : state) {
        // The result is otherwise unused; DoNotOptimize keeps the compiler from discarding the
        // work.
        benchmark::DoNotOptimize(
            SignedSaveFile::ComputeSignature(*content, {"0123456789abcdef0123456789abcdef"}, TOKENS));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_SignedSaveFileSignature)->Unit(benchmark::kMicrosecond);

}  // namespace
