// The fixed-table localization service: older-style locale ids, fallback
// chains, font replacements, locale switches, text tables (with broken
// ones), word markers, and the shipped tables and settings.
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/text/Font.h"
#include "framework/content/localization/LocalizationService.h"
#include "framework/content/localization/LocalizationSettings.h"
#include "framework/content/localization/LocalizationTypes.h"
#include "framework/content/localization/TableLocalizationService.h"
#include "framework/content/localization/XmlContentProvider.h"
#include "framework/core/Exceptions.h"
#include "tests/framework/content/localization/LocalizationTestSupport.h"
#include "tests/framework/core/support/ResourcesTestFixture.h"

using Tamsel::Localization::Locale;
using Tamsel::Localization::LocalizedFont;
using Tamsel::Localization::TableLocalizationService;
using Tamsel::Localization::XmlContentProvider;

namespace {

using LocalizationTesting::Ids;
using LocalizationTesting::L;

// Derives from the plain resource fixture and not from LocalizationTest, so the copying of the
// reference tables does not run. The ids and chains tested here have to work without that step.
class TableLocalizationServiceTest : public CoreSpineTesting::ResourcesTest {};

}  // namespace

TEST_F(TableLocalizationServiceTest, OlderStyleIdsUpperCaseTheIdWithTwoExceptions) {
    // Simplified Chinese loses script and region, so "zh-Hans" and "zh-Hans-CN" both give "ZH",
    // and "es-419" becomes "ES_LA". Otherwise the id is put in upper case with "_" for "-";
    // "zh-Hant" keeps its script. XmlContentProvider's folders bear these names, so a changed rule
    // would leave existing folders unread.
    struct Case {
        const char* locale;
        const char* id;
    } cases[] = {{"en", "EN"},         {"fr-CA", "FR_CA"},           {"zh-Hans", "ZH"},
                 {"zh-Hans-CN", "ZH"}, {"zh-Hant-TW", "ZH_HANT_TW"}, {"zh-Hant", "ZH_HANT"},
                 {"es-419", "ES_LA"},  {"es-ES", "ES_ES"},           {"pt-PT", "PT_PT"}};
    for (const auto& c : cases) EXPECT_EQ(XmlContentProvider::GetTamselLocaleID(L(c.locale)), c.id) << c.locale;
    EXPECT_THROW(XmlContentProvider::GetTamselLocaleID(std::nullopt), Tamsel::ArgumentNullException);
}

TEST_F(TableLocalizationServiceTest, TheFallbackChainDropsScriptAndRegionInTurn) {
    // The region goes first, then the script alone, then both: "zh-Hant" comes before "zh-TW", so
    // a text in the right script is preferred to one for the right region. Locales that lack a
    // part yield no duplicates, and "en" gives one entry.
    EXPECT_EQ(Ids(TableLocalizationService::DerivedFallbacks(L("zh-Hant-TW"))),
              (std::vector<std::string>{"zh-Hant-TW", "zh-Hant", "zh-TW", "zh"}));
    EXPECT_EQ(Ids(TableLocalizationService::DerivedFallbacks(L("fr-CA"))), (std::vector<std::string>{"fr-CA", "fr"}));
    EXPECT_EQ(Ids(TableLocalizationService::DerivedFallbacks(L("en"))), (std::vector<std::string>{"en"}));
}

TEST_F(TableLocalizationServiceTest, AFontIsTheFirstOfTheChainThatReplacesTheTextsFont) {
    auto x = Engine::Font::Create("X", {});
    auto y = Engine::Font::Create("Y", {});
    auto replacement = Engine::Font::Create("R", {});
    TableLocalizationService service;
    // All records share one replacement font, so the scale is what tells the tests which record
    // was found: 2 for the one limited to Y, 0.5 for the one that replaces any font.
    LocalizedFont onlyY{"", replacement, {0, 0, 0}, 2.0f, {L("ja-JP")}, {y}};
    LocalizedFont any{"", replacement, {0, 0, 0}, 0.5f, {L("ja")}, {}};
    service.Fonts = {onlyY, any};
    auto found = service.GetFont(L("ja-JP"), x.get());
    ASSERT_TRUE(found);
    EXPECT_FLOAT_EQ(found->Scale, 0.5f) << "the ja-JP record replaces only Y, so the ja record serves";
    EXPECT_FLOAT_EQ(service.GetFont(L("ja-JP"), y.get())->Scale, 2.0f);
    EXPECT_FALSE(service.GetFont(L("fr"), x.get()));
    EXPECT_THROW(service.GetFont(std::nullopt, x.get()), Tamsel::ArgumentNullException);

    // "JA" is parsed into "ja", so this record competes with the earlier one for the same id, and
    // the last in the list wins. It is added after lookups have been made, so GetFont must notice
    // changes to Fonts.
    LocalizedFont later{"", replacement, {0, 0, 0}, 3.0f, {L("JA")}, {}};
    service.Fonts.push_back(later);
    EXPECT_FLOAT_EQ(service.GetFont(L("ja"), x.get())->Scale, 3.0f) << "a later record wins for the same id";
}

TEST_F(TableLocalizationServiceTest, SwitchesFallBackToASupportedLocaleAndRaiseTheEventEachTime) {
    TableLocalizationService service;
    // A filled list limits the switches. The tests that leave it empty can switch to whatever
    // locale they name.
    service.SupportedLocales = {L("en"), L("fr"), L("zh-Hans")};
    std::vector<std::string> raised;
    service.LocaleUpdated.Add({this, [&raised](Locale locale) { raised.push_back(locale.ID); }});
    Engine::ScopedLogCapture log;
    service.SetLocale(L("fr-CA"));
    EXPECT_EQ(service.Locale()->ID, "fr");
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "Locale unsupported: \"fr-CA\". Using fallback: \"fr\"."));
    service.SetLocale(L("de"));
    EXPECT_EQ(service.Locale()->ID, "fr") << "no supported fallback: nothing changes";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Locale unsupported: \"de\". Fallback cannot be determined."));
    service.SetLocale(L("fr"));
    // Three switches raise two events. "fr-CA" raises one with the resolved "fr", not the
    // requested id; "de" fails and raises none; the last "fr" raises the second.
    EXPECT_EQ(raised, (std::vector<std::string>{"fr", "fr"})) << "switching to the current locale raises it again";
}

TEST_F(TableLocalizationServiceTest, TablesMergeFromTheLeastSpecificLocaleAndBrokenOnesAreSkipped) {
    WriteResource("Configs/Localization/zh/strings.json", R"({"A": "zh", "B": "zh", "N": 3})");
    WriteResource("Configs/Localization/zh-Hans/strings.json", R"({"A": "hans"})");
    WriteResource("Configs/Localization/fr/strings.json", R"({"A": "fr", )");
    TableLocalizationService service;
    // Turned on before the first switch, because a switch is what reads the tables for the new
    // locale.
    service.ReadsTables = true;
    Engine::ScopedLogCapture log;
    // The chain is "zh-Hans-CN", "zh-Hans", "zh-CN", "zh", and only the second and last have a
    // file. Merging starts at "zh", so A becomes "zh" and then "hans", while B keeps "zh". Locales
    // without a table are passed over.
    service.SetLocale(L("zh-Hans-CN"));
    EXPECT_EQ(service.GetText("A", "-"), "hans") << "the more specific locale wins";
    EXPECT_EQ(service.GetText("B", "-"), "zh");
    EXPECT_EQ(service.GetText("N", "-"), "-") << "a value that is no text is skipped";
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "holds no text for \"N\""));
    // The switch discards the earlier texts even though the new table cannot be read: A gives the
    // default and not "hans" from before.
    service.SetLocale(L("fr"));
    EXPECT_EQ(service.GetText("A", "-"), "-") << "a broken table gives no texts";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Configs/Localization/fr/strings"));
}

TEST_F(TableLocalizationServiceTest, WordMarkersBecomeZeroWidthSpacesInLanguagesWithoutSpaces) {
    TableLocalizationService service;
    // Texts are set by hand and ReadsTables is not turned on, so the switches below leave them in
    // place.
    service.Texts = {{"K",
                      "a\xE2\x90\xA0"
                      "b\xE2\x90\xA0"
                      "c"}};
    for (const char* locale : {"ja", "zh-Hant", "ko", "th"}) {
        service.SetLocale(L(locale));
        EXPECT_EQ(service.GetText("K", ""),
                  "a\xE2\x80\x8B"
                  "b\xE2\x80\x8B"
                  "c")
            << locale;
    }
    // After four locales that replaced the markers, French still gets them back. The replacement
    // is made on the way out and the stored text keeps its markers.
    service.SetLocale(L("fr"));
    EXPECT_EQ(service.GetText("K", ""),
              "a\xE2\x90\xA0"
              "b\xE2\x90\xA0"
              "c");
}

TEST_F(TableLocalizationServiceTest, TheShippedTablesHoldTheSameKeysAndTheSettingsNameTheirFonts) {
    Engine::Resources::SetRoot(EngineTesting::ResourcesDir());
    // The types are registered before the load, so that the asset's type name can be resolved to
    // LocalizationSettings.
    Tamsel::Localization::RegisterLocalizationTypes();
    auto settings = Engine::Content::LoadAsset<Tamsel::Localization::LocalizationSettings>(
        "Initialization/Settings/LocalizationSettings");
    ASSERT_TRUE(settings);
    auto service = std::make_shared<Tamsel::Localization::LocalizationService>(settings->Fonts);
    EXPECT_EQ(Ids(service->SupportedLocales()), (std::vector<std::string>{"en", "fr", "ru", "ja", "zh-Hans"}));
    EXPECT_EQ(service->Locale()->ID, "en");

    auto keysOf = [](const std::string& locale) {
        std::set<std::string> keys;
        // ReadTable reads one locale's file without its fallbacks, so a key missing from a
        // translation cannot be hidden by a text from another locale.
        for (const auto& [key, text] :
             TableLocalizationService::ReadTable("Configs/Localization/" + locale + "/strings")) {
            EXPECT_FALSE(text.empty()) << locale << " " << key;
            keys.insert(key);
        }
        return keys;
    };
    const auto english = keysOf("en");
    // Guards the comparison below: if no table could be read, all the key sets would be empty and
    // therefore equal.
    EXPECT_GT(english.size(), 20u);
    for (const char* locale : {"fr", "ru", "ja", "zh-Hans"}) EXPECT_EQ(keysOf(locale), english) << locale;

    for (const char* locale : {"ja", "zh-Hans"}) {
        SCOPED_TRACE(locale);
        auto font = service->GetFont(L(locale), Engine::Font::GetDefault().get());
        ASSERT_TRUE(font);
        ASSERT_TRUE(font->Font);
        // The path is checked as well as the font, since a lookup that returned some other font
        // with the same characters would pass the character test alone.
        EXPECT_EQ(Engine::Font::PathOf(font->Font.get()), "Fonts/DroidSansFallback");
        EXPECT_TRUE(font->Font->HasCharacter(U'\u3042')) << "has kana and ideographs";
    }
    EXPECT_FALSE(service->GetFont(L("ru"), Engine::Font::GetDefault().get())) << "Cyrillic keeps the authored font";
    service->SetLocale(L("ja"));
    EXPECT_EQ(service->GetText("CONFIRM_BUTTON_MSG", ""), "\xE3\x81\xAF\xE3\x81\x84");  // はい
}

TEST_F(TableLocalizationServiceTest, AStoredFontScaleOfZeroReadsAsOne) {
    Tamsel::Localization::RegisterLocalizationTypes();
    // nlohmann reads a braced list of name and value pairs as an object and other lists as arrays.
    // The extra braces around the record therefore make Fonts an array of one object, and {"ja"}
    // an array with one text.
    const nlohmann::json document = {
        {"type", "Tamsel.Localization.LocalizationSettings"},
        {"fields", {{"Fonts", {{{"Scale", 0}, {"Locales", {"ja"}}}}}, {"DefaultLocale", "xx-bad!"}}}};
    std::vector<Engine::ContentIssue> issues;
    auto settings = std::dynamic_pointer_cast<Tamsel::Localization::LocalizationSettings>(
        Engine::Content::BuildAsset(document, "TestSettings", nullptr, &issues));
    ASSERT_TRUE(settings);
    ASSERT_EQ(settings->Fonts.size(), 1u);
    EXPECT_FLOAT_EQ(settings->Fonts[0].Scale, 1.0f);
    // The bad DefaultLocale is reported through the issue list, yet the asset is still built with
    // its font, so a caller has to look at the issues to learn of it.
    EXPECT_FALSE(issues.empty()) << "a locale text that names no locale is reported";
}
