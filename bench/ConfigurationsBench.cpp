// The remote configurations: filtering and adopting a document of about
// 100 KB (parse, filters, overrides, comparison with the adopted one, field
// read), and checking the signatures of 50 payloads as one answer brings them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "framework/content/ContentTypes.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/filtering/FilterableConfiguration.h"
#include "tests/support/ConfigurationSigningKey.h"

namespace {

/// A configuration that reads one member, as most do.
class BenchConfiguration : public Tamsel::Configurations::Filtering::FilterableConfiguration {
public:
    int Lives = 0;
    std::string_view Key() const override { return "BenchConfiguration"; }
    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override {
        Lives = Tamsel::Extensions::IDictionaryExtensions::GetValue<int>(*jsonFile.Values(), "Lives", 0);
    }
};

/// A running engine with its log off.
class ConfigurationsBenchEngine {
public:
    ConfigurationsBenchEngine() {
        Bench::StartApplication(Tamsel::RegisterContentTypes);
        Engine::Debug::logger().setLogEnabled(false);
    }
    ~ConfigurationsBenchEngine() {
        Engine::Debug::logger().setLogEnabled(true);
        Engine::Application::Reset();
    }
};

/// About 100 KB: 480 records and the filters of all five kinds, whose
/// overrides touch 60 of them; `variant` changes the last record only.
std::string LargeDocument(int variant) {
    std::string json = R"({"Lives": 3, "Filters": {)"
                       R"("RegionFilter": {"Priority": 2, "Content": [{"Countries": ["*"], "Overrides": {)";
    for (int i = 0; i < 60; ++i) json += (i ? ", " : "") + ("\"Item" + std::to_string(i * 5) + "\": {\"Name\": \"x\"}");
    json += R"(}}]}, "DateTimeFilter": {"Priority": 1, "Content": [{"StartTime": "01/01/2001 00:00:00",)"
            R"( "Overrides": {"Lives": 5}}]}, "OSVersionFilter": [{"GreaterThan": "4", "Overrides": {"Lives": 6}}],)"
            R"( "SaveManagerFilter": {"Content": [{"AnyKeyValuePairs": [{"Key": "Level", "ExpectedValue": 2}]}]},)"
            R"( "InternalDeviceFilter": {"Priority": 3, "Content": [{"Overrides": {"Lives": 9}}]}})";
    for (int i = 0; i < 480; ++i) {
        json += ", \"Item" + std::to_string(i) + "\": {\"Name\": \"Record number " + std::to_string(i) +
                "\", \"Enabled\": true, \"Weights\": [0.25, 0.5, 1.75, 3, 12.5, 100],"
                " \"Tags\": [\"alpha\", \"beta\", \"gamma\"], \"Limit\": " +
                std::to_string(i == 479 ? variant : i) + ", \"Text\": \"Lorem ipsum dolor sit amet, consectetur.\"}";
    }
    return json + "}";
}

void BM_ConfigurationFilterAndAdopt100KB(benchmark::State& state) {
    ConfigurationsBenchEngine engine;
    auto configuration = Tamsel::Configurations::DynamicConfiguration::Create<BenchConfiguration>();
    const std::string documents[2] = {LargeDocument(1), LargeDocument(2)};
    int which = 0;
    for (auto _ : state) {
        // The two texts differ in their last record, so every pass compares all of it and adopts.
        configuration->LoadFromJsonString(documents[which]);
        which ^= 1;
        benchmark::DoNotOptimize(configuration->Lives);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * documents[0].size()));
    state.counters["document_bytes"] = static_cast<double>(documents[0].size());
}
BENCHMARK(BM_ConfigurationFilterAndAdopt100KB)->Unit(benchmark::kMillisecond);

void BM_ConfigurationVerify50Payloads(benchmark::State& state) {
    ConfigurationsBenchEngine engine;
    const auto& key = ConfigurationTesting::SigningKey::Shared();
    Tamsel::Configurations::DataServerClient::SetVerificationKey(key.XmlPublicKey());
    std::vector<std::string> payloads;
    for (int i = 0; i < 50; ++i) {
        std::string json =
            "{\"Key\": " + std::to_string(i) + ", \"Data\": \"" + std::string(2000, 'a' + i % 26) + "\"}";
        payloads.push_back(key.Payload(json));
    }
    for (auto _ : state) {
        int verified = 0;
        for (const std::string& payload : payloads)
            verified += Tamsel::Configurations::DataServerClient::VerifyData(payload);
        if (verified != 50) state.SkipWithError("a payload failed its check");
        benchmark::DoNotOptimize(verified);
    }
}
BENCHMARK(BM_ConfigurationVerify50Payloads)->Unit(benchmark::kMillisecond);

}  // namespace
