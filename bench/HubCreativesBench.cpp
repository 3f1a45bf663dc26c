// The creatives catalogue, read again at every update of its document: a
// document of 30 apps (each with two icons, two images and two videos, and
// its store and display data) under three country tiers, parsed and read
// into the catalogue (videos tiered for the client's country), and the read
// alone over the parsed document.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/content/configurations/DataServerClientLocale.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/json/TamselJson.h"
#include "framework/crosspromo/CrossPromoTypes.h"
#include "framework/crosspromo/hub/TamselNetworkCreativesConfiguration.h"

namespace {

using Tamsel::CrossPromo::TamselNetworkCreativesConfiguration;

/// A running engine with its log off, the client in a tiered country.
class CreativesBenchEngine {
public:
    CreativesBenchEngine() {
        Bench::StartApplication(Tamsel::Network::RegisterCrossPromoTypes);
        Engine::Debug::logger().setLogEnabled(false);
        // MX is listed in the document's "low" tier, whose resolution is "sd", so the videos
        // written with an _hd ending should be read back with _sd. The country must be set before
        // the catalogue is read.
        Tamsel::Configurations::DataServerClient::Locale().SetCountryCode("MX");
    }
    // The log is switched on unconditionally, not put back to a remembered state, and this happens
    // before the application is reset.
    ~CreativesBenchEngine() {
        Engine::Debug::logger().setLogEnabled(true);
        Engine::Application::Reset();
    }
};

// Apps are named AP0 up to one less than the count. The tiers come first, then one object per app,
// and the closing braces at the end complete both the creatives and the whole document, so a count
// of zero still gives valid JSON.
std::string CreativesDocument(int apps) {
    std::string json = R"({"HubUIAssetPath": "https://cdn.example/prod/TamselNetworkHub/", "Tiers": {)"
                       R"("low": {"Resolution": "sd", "Countries": ["MX", "PE", "IN", "ID", "PH", "VN"]},)"
                       R"("mid": {"Resolution": "md", "Countries": ["BR", "AR", "CO"]},)"
                       R"("high": {"Resolution": "hd", "Countries": ["US", "CA", "GB", "FR", "DE"]}}, "Creatives": {)";
    for (int i = 0; i < apps; ++i) {
        const std::string app = "AP" + std::to_string(i);
        // This holds an opening quote that is closed only where a file ending is added: for app 0,
        // "Hub/AP0/AP0 plus _icon.png" makes one complete string.
        const std::string folder = "\"Hub/" + app + "/" + app;
        // The comma goes before every app but the first, so none trails after the last.
        json += (i ? ", \"" : "\"") + app + "\": {\"Brand\": \"Brand" + std::to_string(i) +
                "\", \"StoreKey\": \"com.tamsel.app" + std::to_string(i) + "\", \"EndCardText\": \"App number " +
                std::to_string(i) + ": the full title\", \"AppNameLine1\": \"App\", \"AppNameLine2\": \"" +
                std::to_string(i) + "\", \"CheckUserInterest\": false, \"HideTamselBranding\": false," +
                " \"IconURI\": [{\"URI\": " + folder + "_icon.png\", \"Weight\": 70}, {\"URI\": " + folder +
                "_icon_b.png\", \"Weight\": 30}], \"ImageURI\": [{\"URI\": " + folder +
                "_promo_1_en.png\", \"Weight\": 50}, {\"URI\": " + folder + "_promo_2_en.png\", \"Weight\": 50}]," +
                " \"VideoURI\": [{\"URI\": " + folder + "_promo_1_hd.mp4\", \"Weight\": 50}, {\"URI\": " + folder +
                "_promo_2_hd.mp4\", \"Weight\": 50}]}";
    }
    return json + "}}";
}

void BM_CreativesParseAndRead30Apps(benchmark::State& state) {
    CreativesBenchEngine engine;
    const std::string document = CreativesDocument(30);
    for (auto _ : state) {
        // A new file object in each pass makes the parse part of every measurement; the text
        // itself is built once, outside the loop.
        Tamsel::Json::JsonFile file;
        file.ParseFromString(document);
        TamselNetworkCreativesConfiguration::LoadFromValues(*file.Values());
        benchmark::DoNotOptimize(TamselNetworkCreativesConfiguration::AppNames().size());
    }
    // The test is for exactly 30 after all the passes, so it would also catch names piling up from
    // one read to the next.
    if (TamselNetworkCreativesConfiguration::AppNames().size() != 30) state.SkipWithError("the catalogue lost apps");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.size()));
    state.counters["document_bytes"] = static_cast<double>(document.size());
}
BENCHMARK(BM_CreativesParseAndRead30Apps)->Unit(benchmark::kMicrosecond);

void BM_CreativesRead30AppsParsed(benchmark::State& state) {
    CreativesBenchEngine engine;
    Tamsel::Json::JsonFile file;
    // Parsing happens once, before timing. The same values are then read in every pass, so the
    // loop measures LoadFromValues alone and relies on the values staying usable after a read.
    file.ParseFromString(CreativesDocument(30));
    for (auto _ : state) {
        TamselNetworkCreativesConfiguration::LoadFromValues(*file.Values());
        benchmark::DoNotOptimize(TamselNetworkCreativesConfiguration::AppNames().size());
    }
    // AP29 is the last of the 30 apps, so finding it also shows that the read reached the end of
    // the document.
    const auto app = TamselNetworkCreativesConfiguration::GetAppMetadata("AP29");
    // The order matters: the app and its video data are tested before they are dereferenced. A
    // missing URI becomes an empty string, which fails the comparison instead of throwing.
    if (!app || !app->VideoURIInfo ||
        app->VideoURIInfo->Creatives[0].URI.value_or("") != "Hub/AP29/AP29_promo_1_sd.mp4")
        state.SkipWithError("the videos were not tiered");
}
BENCHMARK(BM_CreativesRead30AppsParsed)->Unit(benchmark::kMicrosecond);

}  // namespace
