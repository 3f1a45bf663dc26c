// The localization service: 10,000 text look-ups in a locale whose texts
// need word segmentation, and a locale switch over the four-locale chain
// of zh-Hant-TW (zh-Hant-TW, zh-Hant, zh-TW, zh) holding 2,000 strings in
// JSON and XML string files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/BenchApplication.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "framework/content/ContentTypes.h"
#include "framework/content/localization/LocalizationService.h"

namespace {

namespace fs = std::filesystem;

/// A resource root of its own with the reference tables and a chain of string files.
class LocalizationBenchResources {
public:
    // Fills the new root completely before SetRoot switches to it. One running key spans the four
    // locales: zh takes 0 to 499, zh-TW 500 to 999, zh-Hant 1000 to 1499 and zh-Hant-TW 1500 to
    // 1999, with the first 250 of each in JSON and the rest in XML.
    LocalizationBenchResources() : m_Root(m_Folder.Path()) {
        Bench::StartApplication(Tamsel::RegisterContentTypes);
        Engine::Debug::logger().setLogEnabled(false);
        for (const char* table : {"ISO-639", "ISO-3166", "ISO-15924", "UN-M49", "HtmlEntities"}) {
            const fs::path relative = fs::path("Configs/Localization") / (std::string(table) + ".json");
            fs::create_directories((m_Root / relative).parent_path());
            fs::copy_file(Bench::ResourcesDir() / relative, m_Root / relative);
        }
        int key = 0;
        for (const char* locale : {"zh", "zh-TW", "zh-Hant", "zh-Hant-TW"}) {
            Write("Configs/Localization/" + std::string(locale) + "/strings.json", JsonStrings(key, 250));
            std::string folder = locale;
            // XML folders are upper case with underscores, so zh-Hant-TW becomes ZH_HANT_TW. The
            // cast to unsigned char matters because toupper is undefined for negative values.
            for (char& c : folder) c = c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            Write("XML/LocalizedStrings/" + folder + "/Strings.xml", XmlStrings(key, 250));
        }
        Engine::Resources::SetRoot(m_Root);
    }
    // Undoes the global changes for the next benchmark. The body runs before the members are
    // destroyed, so the root no longer points at the temporary folder by then.
    ~LocalizationBenchResources() {
        Engine::Debug::logger().setLogEnabled(true);
        Engine::Application::Reset();
        Engine::Resources::SetRoot(Bench::ResourcesDir());
    }

private:
    void Write(const std::string& relative, const std::string& text) {
        fs::create_directories((m_Root / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything reads it.
        std::ofstream(m_Root / relative) << text;
    }
    static std::string JsonStrings(int& key, int count) {
        std::string json = "{";
        // The name wraps at 1000 but the text does not, so locales overlap: KEY_0 ends up in zh
        // with the number 0 and in zh-Hant with 1000. Only KEY_0 to KEY_249 and KEY_500 to KEY_749
        // are written.
        for (int i = 0; i < count; ++i, ++key)
            json += (i ? ", " : "") + ("\"KEY_" + std::to_string(key % 1000) + "\": \"Text &amp; more " +
                                       std::to_string(key) + "\xE2\x90\xA0word\"");
        return json + "}";
    }
    static std::string XmlStrings(int& key, int count) {
        std::string xml = "<LocalizedStrings>";
        for (int i = 0; i < count; ++i, ++key)
            xml += "<LocalizedString><Key>XML_" + std::to_string(key) + "</Key><Value>Line\\nnext " +
                   std::to_string(key) + "</Value></LocalizedString>";
        return xml + "</LocalizedStrings>";
    }

    // Must stay declared before m_Root, which is initialized from its path.
    Bench::TempFolder m_Folder;
    fs::path m_Root;
};

std::unique_ptr<Tamsel::Localization::LocalizationService> LocalizationBenchService() {
    auto configuration = Tamsel::Configurations::DynamicConfiguration::Create<
        Tamsel::Localization::Configurations::LocalizationConfiguration>();
    configuration->LoadFromText(R"({"SupportedLocales": ["zh-Hant-TW", "en"], "DefaultLocale": "zh-Hant-TW"})");
    return std::make_unique<Tamsel::Localization::LocalizationService>(
        std::vector<Tamsel::Localization::LocalizedFont>{}, configuration, nullptr);
}

void BM_Localization10000GetText(benchmark::State& state) {
    LocalizationBenchResources resources;
    auto service = LocalizationBenchService();
    std::vector<std::string> keys;
    // Every fifth key is a MISSING one, 2,000 in all. Of the other 8,000, half fall in the number
    // ranges the JSON files hold, so 4,000 look-ups name a written key.
    for (int i = 0; i < 10000; ++i)
        keys.push_back(i % 5 == 4 ? "MISSING_" + std::to_string(i) : "KEY_" + std::to_string(i % 1000));
    for (auto _ : state) {
        std::size_t length = 0;
        for (const auto& key : keys) length += service->GetText(key, "default").size();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_Localization10000GetText)->Unit(benchmark::kMillisecond);

void BM_LocalizationSwitchOverFourLocales2000Strings(benchmark::State& state) {
    LocalizationBenchResources resources;
    auto service = LocalizationBenchService();
    const auto locale = *Tamsel::Localization::Locale::Parse("zh-Hant-TW");
    for (auto _ : state) {
        service->SetLocale(locale);
        // XML_1999 is the last key written, in the XML file of zh-Hant-TW, so each switch is
        // followed by a look-up in the most specific locale.
        benchmark::DoNotOptimize(service->FindText("XML_1999"));
    }
}
BENCHMARK(BM_LocalizationSwitchOverFourLocales2000Strings)->Unit(benchmark::kMillisecond);

}  // namespace
