// Change detection of cloud saving, which runs on every save of the game:
// 200 declared keys in 5 tables (each with a wildcard pattern at its end),
// for a declared key saved with its current value (found in the last table)
// and for a key no table declares (every table walked).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "framework/content/ContentTypes.h"
#include "framework/content/cloud/CloudSaving.h"

namespace {

namespace fs = std::filesystem;

/// The engine over a resources folder of its own that declares the keys, with its log off.
class CloudBenchEngine {
public:
    CloudBenchEngine() {
        Bench::StartApplication(Tamsel::RegisterContentTypes);
        fs::create_directories(m_Folder.Path() / "CloudSaving");
        Engine::Debug::logger().setLogEnabled(false);
        std::string tables;
        for (int t = 0; t < 5; ++t) {
            std::string keys;
            for (int k = 0; k < 40; ++k) {
                const bool wildcard = k == 39;
                keys += std::string(keys.empty() ? "" : ",") + "{\"KeyName\": \"Table" + std::to_string(t) + "Key" +
                        (wildcard ? std::string("Pattern_*") : std::to_string(k)) +
                        "\", \"Type\": \"INT\", \"IsWildcard\": " + (wildcard ? "true" : "false") + "}";
            }
            tables += std::string(tables.empty() ? "" : ",") + "{\"TableName\": \"Table" + std::to_string(t) +
                      "\", \"SaveKeys\": [" + keys + "]}";
        }
        std::ofstream(m_Folder.Path() / "CloudSaving" / "CloudSaveKeys.json")
            << "{\"type\": \"Tamsel.Saving.Cloud.CloudKeys\", \"fields\": {\"_tableKeys\": [" << tables << "]}}";
        Engine::Resources::SetRoot(m_Folder.Path());
        m_Cloud = std::make_shared<Tamsel::Saving::Cloud::CloudSaving>();
        m_Cloud->Initialize({}, {});
    }
    ~CloudBenchEngine() {
        m_Cloud.reset();
        Engine::Debug::logger().setLogEnabled(true);
        Engine::Application::Reset();
        Engine::Resources::SetRoot(Bench::ResourcesDir());
    }
    Tamsel::Saving::Cloud::CloudSaving& cloud() { return *m_Cloud; }

private:
    Bench::TempFolder m_Folder;
    std::shared_ptr<Tamsel::Saving::Cloud::CloudSaving> m_Cloud;
};

void BM_CloudDetectDeclaredUnchanged(benchmark::State& state) {
    CloudBenchEngine engine;
    const std::string key = "Table4Key38";
    engine.cloud().DetectCloudKey(key, "0");  // declared now, value 0
    for (auto _ : state) engine.cloud().DetectCloudKey(key, "0");
}
BENCHMARK(BM_CloudDetectDeclaredUnchanged);

void BM_CloudDetectUndeclaredKey(benchmark::State& state) {
    CloudBenchEngine engine;
    const std::string key = "SomeOtherSetting";
    for (auto _ : state) engine.cloud().DetectCloudKey(key, "1");
}
BENCHMARK(BM_CloudDetectUndeclaredKey);

}  // namespace
