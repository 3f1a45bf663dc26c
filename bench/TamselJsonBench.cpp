// Reading and writing a document of about 1 MB with the framework's JSON
// codec, beside the general JSON library and RapidJSON on the same text and
// data. The codec's decode and encode run each iteration beside RapidJSON's
// and report the ratio of their times ("x_rapidjson"); the decode also
// reports its heap allocations per document.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <nlohmann/json.hpp>

#include "bench/AllocationCounter.h"
#include "bench/AnchorRatio.h"
#include "framework/core/json/TamselJson.h"

namespace {

using namespace Tamsel::Json;

// A saved-track-like document: many records of texts, whole and fractional
// numbers, flags, nulls and small nested lists and tables.
JsonValue MakeDocument() {
    // The seed is fixed and the engine's sequence is set by the C++ standard, so repeated runs of
    // one build measure the same document. Changing the seed, or adding a draw, changes the text
    // and makes timings hard to compare with earlier ones.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> position(-500.0, 500.0);
    std::uniform_int_distribution<int> small(0, 999);
    JsonArrayPtr pieces = MakeArray();
    // 3200 records with four points each give 12,800 coordinates, which makes number handling a
    // large part of the work.
    for (int i = 0; i < 3200; ++i) {
        JsonArrayPtr points = MakeArray();
        for (int p = 0; p < 4; ++p) {
            points->push_back(position(random));
        }
        // Braced lists are evaluated left to right, so the order of the fields also fixes the
        // order of the random draws. The name carries a quote, a newline and a two-byte UTF-8
        // letter to exercise escaping and non-ASCII text. The rotation is a quarter turn: a draw
        // of 7 gives 7 % 4 = 3, hence 270.
        pieces->push_back(MakeObject({
            {"id", i},
            {"name", "Piece \"" + std::to_string(small(random)) + "\" caf\xC3\xA9\n"},
            {"type", "TRACK_PIECE_CURVE_" + std::to_string(i % 17)},
            {"rotation", small(random) % 4 * 90},
            {"scale", position(random) / 100.0},
            {"locked", i % 3 == 0},
            {"theme", nullptr},
            {"points", points},
            {"tile", MakeObject({{"x", small(random)}, {"y", small(random)}, {"layer", 0.5}})},
        }));
    }
    return MakeObject({{"version", 2}, {"pieces", pieces}});
}

// The members are initialised in the order they are declared, and each later one needs an earlier
// one: the text is encoded from the document, and both library documents are parsed from that
// text. Reordering them would read a member before it exists.
struct Fixture {
    JsonValue document = MakeDocument();
    std::string text = TamselJson::JSONEncode(document).value();
    nlohmann::json strictDocument = nlohmann::json::parse(text);
    rapidjson::Document rapidDocument = ParseRapid(text);

    // The plain Parse copies strings into the document's own allocator, so the result does not
    // point into the text.
    static rapidjson::Document ParseRapid(const std::string& text) {
        rapidjson::Document parsed;
        parsed.Parse(text.data(), text.size());
        return parsed;
    }
};

// The document is created and destroyed inside the call, so its allocations and their release are
// part of what is timed. Handing the error flag to DoNotOptimize keeps the parse from being
// dropped as unused.
void RapidDecode(const std::string& text) {
    rapidjson::Document parsed;
    parsed.Parse(text.data(), text.size());
    benchmark::DoNotOptimize(parsed.HasParseError());
}

// The buffer starts empty on each call, so its growth to the full output size is included in the
// time.
void RapidEncode(const rapidjson::Document& document) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    benchmark::DoNotOptimize(buffer.GetString());
}

// Built on the first call and shared by the benchmarks of this file afterwards. Each one calls
// this before its timed loop, so the cost of generating and parsing the document stays out of the
// measurements.
const Fixture& Data() {
    static const Fixture s_Fixture;
    return s_Fixture;
}

void BM_TamselJsonDecode(benchmark::State& state) {
    const std::string& text = Data().text;
    // Read after Data(), so that building the fixture is not counted as decoding.
    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    std::uint64_t anchorAllocations = 0;
    Bench::MeasureBesideAnchors(state, [&] { benchmark::DoNotOptimize(TamselJson::JSONDecode(text)); },
                                {{"x_rapidjson", [&] {
                                      // RapidJSON's allocations are summed apart because both
                                      // decoders run between the same two readings of the counter.
                                      // With 10 allocations by the codec and 4 by RapidJSON over 5
                                      // iterations, the total of 70 less 20 leaves 50, reported as
                                      // 10 per document.
                                      const std::uint64_t before = Bench::AllocationCount();
                                      RapidDecode(text);
                                      anchorAllocations += Bench::AllocationCount() - before;
                                  }}});
    // At least 1, so that a run that ended without iterating does not divide by zero.
    const auto iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["allocs"] =
        static_cast<double>(Bench::AllocationCount() - allocationsBefore - anchorAllocations) / iterations;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
// With manual time the library reports what is given to SetIterationTime. This body never sets it,
// so that is left to MeasureBesideAnchors.
BENCHMARK(BM_TamselJsonDecode)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RapidJsonDecode(benchmark::State& state) {
    const std::string& text = Data().text;
    for (auto _ : state) RapidDecode(text);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RapidJsonDecode)->Unit(benchmark::kMillisecond);

void BM_NlohmannDecode(benchmark::State& state) {
    const std::string& text = Data().text;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannDecode)->Unit(benchmark::kMillisecond);

void BM_TamselJsonEncode(benchmark::State& state) {
    const Fixture& data = Data();
    Bench::MeasureBesideAnchors(state, [&] { benchmark::DoNotOptimize(TamselJson::JSONEncode(data.document)); },
                                {{"x_rapidjson", [&] { RapidEncode(data.rapidDocument); }}});
    // The size of the codec's own text is the measure in each encode benchmark, even where another
    // library's output has a different length, so the byte rates share one base.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.text.size()));
}
BENCHMARK(BM_TamselJsonEncode)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_RapidJsonEncode(benchmark::State& state) {
    const Fixture& data = Data();
    for (auto _ : state) RapidEncode(data.rapidDocument);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.text.size()));
}
BENCHMARK(BM_RapidJsonEncode)->Unit(benchmark::kMillisecond);

void BM_TamselJsonEncodeSorted(benchmark::State& state) {
    const Fixture& data = Data();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TamselJson::JSONEncode(data.document, false, true));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.text.size()));
}
BENCHMARK(BM_TamselJsonEncodeSorted)->Unit(benchmark::kMillisecond);

void BM_NlohmannEncode(benchmark::State& state) {
    const Fixture& data = Data();
    for (auto _ : state) {
        // Without arguments dump() writes compact text. This library's default object type keeps
        // its keys sorted, so the output order is not the order of insertion.
        benchmark::DoNotOptimize(data.strictDocument.dump());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.text.size()));
}
BENCHMARK(BM_NlohmannEncode)->Unit(benchmark::kMillisecond);

}  // namespace
