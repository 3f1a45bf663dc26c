// The localization service: the locale choice with its cloud-read hook,
// fallback chains, the merge order of string files and overrides, fonts
// along the chain, and its collaborators (string-file readers, word
// segmentation, HTML decoding, the platform's device locale).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/platform/JavaBridge.h"
#include "engine/text/Font.h"
#include "framework/content/localization/HtmlText.h"
#include "framework/content/localization/Interop.h"
#include "framework/content/localization/LocalizationService.h"
#include "framework/content/localization/LocalizedUrl.h"
#include "framework/content/localization/XmlContentProvider.h"
#include "framework/core/Exceptions.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/saving/cloud/ICloudSaving.h"
#include "tests/framework/content/localization/LocalizationTestSupport.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

using namespace Tamsel::Localization;
using LocalizationTesting::Ids;
using LocalizationTesting::L;

// The tests load and save this key directly through SaveManager, so they check the stored value
// itself and not what the service reports about it. It must equal the key the service writes: with
// another spelling, the check that nothing is stored before the cloud read would pass without
// testing anything.
constexpr std::string_view kPreferredKey = "Tamsel.Localization.Configurations.UserPreferences.PreferredLocale";

/// A device whose locale the test sets.
class ScriptedDevice : public Interop::IInterop {
public:
    // An empty optional makes a device that reports no locale, which leaves the service only the
    // stored preference and the configured default to choose from.
    explicit ScriptedDevice(std::optional<Locale> locale) : m_Locale(std::move(locale)) {}
    std::optional<Locale> CurrentLocale() const override { return m_Locale; }
    // The locale is dereferenced without a check, because the service is expected to throw
    // ArgumentNullException for an empty one before it asks the device. The amount loses its
    // fraction, so "fr" and 12 give "fr:12", a text that no real currency format would produce by
    // chance.
    std::optional<std::string> FormatCurrency(const std::optional<Locale>& locale, double amount) const override {
        return locale->ID + ":" + std::to_string(static_cast<int>(amount));
    }

private:
    std::optional<Locale> m_Locale;
};

/// Cloud saving that only reports its read when the test says so.
class ScriptedCloud : public Tamsel::Saving::Cloud::ICloudSaving {
public:
    // Handing out the member by reference lets a test keep the cloud and invoke the event itself,
    // and so choose the moment at which the read counts as finished.
    Tamsel::Event<>& ReadComplete() override { return m_ReadComplete; }
    void Save(std::string_view, int, bool) override {}
    void Save(std::string_view, float, bool) override {}
    void Save(std::string_view, std::string_view, bool) override {}
    // The callback runs inside this call and not later, so a caller has its answer before
    // ValidateUser returns.
    void ValidateUser(std::function<void(bool)> onComplete) override { onComplete(true); }

private:
    Tamsel::Event<> m_ReadComplete;
};

class LocalizationServiceTest : public LocalizationTesting::LocalizationTest {
protected:
    // CoreServices is shared by the whole process, so a cloud or service left registered would be
    // found by the next test. Both removals run after every test here, including those that
    // registered neither, and before the base fixture takes down what it set up.
    void TearDown() override {
        Tamsel::Core::CoreServices::Remove<Tamsel::Saving::Cloud::ICloudSaving>();
        Tamsel::Core::CoreServices::Remove<ILocalizationService>();
        LocalizationTest::TearDown();
    }

    // A refused document marks the test as failed, but the configuration is still returned. A test
    // that wants the refusal must therefore create its configuration directly, as the one for a
    // missing SupportedLocales does.
    std::shared_ptr<Configurations::LocalizationConfiguration> Configuration(std::string_view document) {
        auto configuration =
            Tamsel::Configurations::DynamicConfiguration::Create<Configurations::LocalizationConfiguration>();
        EXPECT_TRUE(configuration->LoadFromText(document));
        return configuration;
    }

    // The service chooses its locale while it is being constructed, so whatever should influence
    // that choice (the registered cloud, a saved preference, a log capture) has to be in place
    // before this is called.
    std::unique_ptr<LocalizationService> Service(std::string_view document, std::optional<Locale> device,
                                                 const std::vector<LocalizedFont>& fonts = {}) {
        return std::make_unique<LocalizationService>(fonts, Configuration(document),
                                                     std::make_unique<ScriptedDevice>(std::move(device)));
    }

    static Tamsel::Saving::SaveManager& Saves() { return *Tamsel::Saving::SaveManager::Instance(); }
};

}  // namespace

TEST_F(LocalizationServiceTest, TheDeviceLocaleNarrowsToASupportedOneAndIsStoredAfterTheCloudRead) {
    // The cloud is registered before the service is built, so that the constructor finds it and
    // puts off storing the locale until ReadComplete is raised.
    auto cloud = std::make_shared<ScriptedCloud>();
    Tamsel::Core::CoreServices::Set<Tamsel::Saving::Cloud::ICloudSaving>(cloud);
    // The capture starts before the service is made, because the warning about "fr-CA" is logged
    // during construction.
    Engine::ScopedLogCapture log;
    auto service = Service(R"({"SupportedLocales": ["en", "fr", "zh-Hans"]})", L("fr-CA"));
    std::vector<std::string> updates;
    // This listener is added after construction, so the first choice of "fr" is not recorded. The
    // cloud read then adds one entry and the explicit SetLocale a second, which is why the size
    // ends at 2.
    service->LocaleUpdated.Add([&updates](Locale locale) { updates.push_back(locale.ID); });
    ASSERT_TRUE(service->Locale());
    // The chain of "fr-CA" is "fr-CA", then "fr". The first is not in the list and the second is,
    // so "fr" is taken with a warning and no error.
    EXPECT_EQ(service->Locale()->ID, "fr");
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "Locale unsupported: \"fr-CA\". Using fallback: \"fr\"."));
    EXPECT_EQ(Saves().Load(kPreferredKey, ""), "") << "nothing is stored before the cloud read";

    cloud->ReadComplete().Invoke();
    EXPECT_EQ(Saves().Load(kPreferredKey, ""), "fr");
    EXPECT_EQ(updates, (std::vector<std::string>{"fr"})) << "the read switches again";
    service->SetLocale(L("fr"));
    EXPECT_EQ(updates.size(), 2u) << "switching to the current locale raises the event again";
}

TEST_F(LocalizationServiceTest, AnUnsupportedPreferenceAndDeviceGiveTheDefaultAndStoreNothing) {
    auto cloud = std::make_shared<ScriptedCloud>();
    Tamsel::Core::CoreServices::Set<Tamsel::Saving::Cloud::ICloudSaving>(cloud);
    // The saved "de" and the device's "ja" both lie outside "en" and "fr", and neither has a
    // supported fallback, so the choice passes both and ends at DefaultLocale.
    Saves().Save(kPreferredKey, "de");
    Engine::ScopedLogCapture log;
    auto service = Service(R"({"SupportedLocales": ["en", "fr"], "DefaultLocale": "en"})", L("ja"));
    EXPECT_EQ(service->Locale()->ID, "en");
    cloud->ReadComplete().Invoke();
    // Whether a preference is present decides here, not whether it is supported: "de" cannot be
    // used, yet it survives the cloud read and "en" is not written over it.
    EXPECT_EQ(Saves().Load(kPreferredKey, ""), "de") << "a preference exists, so nothing is stored";
    // The chain of "ja" holds only "ja", so there is nothing to narrow to. That is logged as an
    // error, whereas a switch that finds a fallback gives just a warning.
    service->SetLocale(L("ja"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Locale unsupported: \"ja\". Fallback cannot be determined."));
    EXPECT_EQ(service->Locale()->ID, "en") << "an unsupported switch changes nothing";
    // The preference and the current locale are separate values. After this call PreferredLocale
    // gives "fr" while Locale stays "en" until something switches it.
    service->SetPreferredLocale(L("fr"));
    EXPECT_EQ(service->Locale()->ID, "en") << "storing the preference does not switch";
    EXPECT_EQ(service->PreferredLocale()->ID, "fr");
}

TEST_F(LocalizationServiceTest, SupportedEntriesAreReadInNormalForm) {
    auto service =
        Service(R"({"SupportedLocales": ["ZH-HANS", "not a tag"], "DefaultLocale": "zh-Hans"})", std::nullopt);
    // "ZH-HANS" becomes "zh-Hans", which is what lets DefaultLocale match it. The entry that does
    // not parse is kept with an empty ID and not dropped, so the list still has two members and
    // callers must expect an empty one.
    EXPECT_EQ(Ids(service->SupportedLocales()), (std::vector<std::string>{"zh-Hans", ""}));
    EXPECT_EQ(service->Locale()->ID, "zh-Hans");
    // The list does contain an entry with an empty ID, so a plain comparison of IDs would call an
    // empty locale supported. IsSupported has to rule that out itself.
    EXPECT_FALSE(service->Configuration()->IsSupported(Locale())) << "an unparsed entry never matches";
    Engine::ScopedLogCapture log;
    // Created here and not through Configuration(), whose own expectation would fail on a document
    // that is meant to be refused.
    auto configuration =
        Tamsel::Configurations::DynamicConfiguration::Create<Configurations::LocalizationConfiguration>();
    EXPECT_FALSE(configuration->LoadFromText(R"({"DefaultLocale": "fr"})"));
    EXPECT_TRUE(configuration->SupportedLocales.empty()) << "a document without the list is not used";
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "SupportedLocales"));
}

TEST_F(LocalizationServiceTest, FallbackChains) {
    // SupportedLocales is empty in each case, yet full chains come back: GetFallbacks does not
    // filter by support. Configured links follow the derived locales, so "zh-Hans" comes after
    // "zh". A locale enters once: "fr" to "en" to "fr" stops at two entries, and "es", named for
    // both "pt-BR" and "pt", appears once. Keys match by exact case, so a link under "FR" does
    // nothing for "fr".
    struct Case {
        const char* document;
        const char* locale;
        std::vector<std::string> chain;
    } cases[] = {
        {R"({"SupportedLocales": []})", "zh-Hant-TW", {"zh-Hant-TW", "zh-Hant", "zh-TW", "zh"}},
        {R"({"SupportedLocales": [], "CustomFallbacks": {"zh-Hant": "zh-Hans"}})",
         "zh-Hant-TW",
         {"zh-Hant-TW", "zh-Hant", "zh-TW", "zh", "zh-Hans"}},
        {R"({"SupportedLocales": [], "LocaleFallbacks": {"fr": "en", "en": "fr"}})", "fr", {"fr", "en"}},
        {R"({"SupportedLocales": [], "LocaleFallbacks": {"fr-CA": "fr", "fr": "en"}})", "fr-CA", {"fr-CA", "fr", "en"}},
        {R"({"SupportedLocales": [], "CustomFallbacks": {"pt-BR": "es", "pt": "es"}})", "pt-BR", {"pt-BR", "pt", "es"}},
        {R"({"SupportedLocales": [], "LocaleFallbacks": {"FR": "en"}})", "fr", {"fr"}},
    };
    // The comparison includes the order, which matters because lookups take the first locale of
    // the chain that serves.
    for (const auto& c : cases)
        EXPECT_EQ(Ids(Configuration(c.document)->GetFallbacks(L(c.locale))), c.chain) << c.document;
}

TEST_F(LocalizationServiceTest, TextsMergeFromTheLeastSpecificLocaleUpWithOverridesOnTop) {
    // The two kinds of file use different folder names for the same locale: upper-case "FR" for
    // XML and the plain id "fr" for JSON.
    WriteResource("XML/LocalizedStrings/FR/Menu.xml", R"(<Strings>
        <LocalizedString><Key>BOTH</Key><Value>xml</Value></LocalizedString>
        <LocalizedString><Key>XML_ONLY</Key><Value>xml</Value></LocalizedString>
        <LocalizedString><Key>OVERRIDDEN</Key><Value>xml</Value></LocalizedString></Strings>)");
    WriteResource("Configs/Localization/fr/menu.json", R"({"BOTH": "json", "OVERRIDDEN": "json", "FILE": "menu"})");
    WriteResource("Configs/Localization/fr/strings.json", R"({"FILE": "strings"})");
    WriteResource("Configs/Localization/fr/broken.json", R"({"FILE": )");
    // BOTH has a value in three places: English JSON, French XML and French JSON. The English one
    // is merged first and replaced twice, so "json" is left. ENGLISH has no French value and
    // stays.
    WriteResource("Configs/Localization/en/strings.json", R"({"ENGLISH": "en", "BOTH": "en"})");
    // The link from "fr" to "en" is what brings the English file in. Without it the chain would be
    // "fr" alone and ENGLISH would read as its default.
    auto configuration = Configuration(R"({"SupportedLocales": ["en", "fr"], "LocaleFallbacks": {"fr": "en"}})");
    // Overrides are filled before the service exists, so they are there when it first merges its
    // texts. The ":hash" member holds a plain text where "fr" holds a table, and it must produce
    // neither a locale nor a key.
    ASSERT_TRUE(configuration->Overrides->LoadFromText(R"({":hash": "x", "fr": {"OVERRIDDEN": "o &amp; o"}})"));
    Engine::ScopedLogCapture log;
    LocalizationService service({}, configuration, std::make_unique<ScriptedDevice>(L("fr")));
    EXPECT_EQ(service.GetText("BOTH", "-"), "json") << "JSON after XML";
    EXPECT_EQ(service.GetText("XML_ONLY", "-"), "xml");
    EXPECT_EQ(service.GetText("OVERRIDDEN", "-"), "o & o") << "an override beats both, HTML-decoded";
    EXPECT_EQ(service.GetText("FILE", "-"), "strings") << "the file \"strings\" after the others";
    EXPECT_EQ(service.GetText("ENGLISH", "-"), "en") << "the chain reaches English";
    EXPECT_EQ(service.GetText("MISSING", "default"), "default");
    EXPECT_EQ(service.FindText("MISSING"), std::nullopt);
    EXPECT_EQ(service.GetText(":hash", "-"), "-");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Configs/Localization/fr/broken"))
        << "a broken file is named and skipped";
    EXPECT_EQ(service.FormatCurrency(L("fr"), 12), "fr:12") << "through the platform";
    EXPECT_THROW(service.FormatCurrency(std::nullopt, 1), Tamsel::ArgumentNullException);
}

TEST_F(LocalizationServiceTest, WithoutALocaleEveryTextIsItsDefault) {
    // The default counts only when it is supported. "en" is missing from the list and the device
    // reports nothing, so the service ends up with no locale, and GetText has to cope with that by
    // returning the caller's default.
    auto service = Service(R"({"SupportedLocales": ["fr"], "DefaultLocale": "en"})", std::nullopt);
    EXPECT_FALSE(service->Locale());
    EXPECT_EQ(service->GetText("ANY", "default"), "default");
}

TEST_F(LocalizationServiceTest, TheFontIsTheFirstOfTheChainThatReplacesTheTextsFont) {
    auto x = Engine::Font::Create("X", {});
    auto y = Engine::Font::Create("Y", {});
    auto jaJp = Engine::Font::Create("JaJp", {});
    auto ja = Engine::Font::Create("Ja", {});
    LocalizedFont forJaJp;
    forJaJp.Font = jaJp;
    // This record serves one locale and replaces only Y, while the record for "ja" below leaves
    // ReplacedFonts empty and so replaces whatever font the text has.
    forJaJp.Locales = {L("ja-JP")};
    forJaJp.ReplacedFonts = {y};
    LocalizedFont forJa;
    forJa.Font = ja;
    forJa.Locales = {L("ja")};
    auto service = Service(R"({"SupportedLocales": ["en"]})", std::nullopt, {forJaJp, forJa});
    // The chain is "ja-JP", then "ja". The "ja-JP" record matches the locale but does not replace
    // X, so the search goes on to "ja". For Y the first record already serves. SupportedLocales
    // names only "en", so the list does not limit font lookups.
    EXPECT_EQ(service->GetFont(L("ja-JP"), x.get())->Font, ja);
    EXPECT_EQ(service->GetFont(L("ja-JP"), y.get())->Font, jaJp);
    EXPECT_FALSE(service->GetFont(L("fr"), x.get()));
    EXPECT_THROW(service->GetFont(std::nullopt, x.get()), Tamsel::ArgumentNullException);
}

TEST_F(LocalizationServiceTest, TheInitializerRegistersTheServiceOverTheShippedConfiguration) {
    // Replaces the test's own resource root with the shipped resources. This has to precede the
    // service, which is given no configuration here and loads its own.
    Engine::Resources::SetRoot(EngineTesting::ResourcesDir());
    // Set before the service is built because the device locale is read during construction. The
    // variable has to outlive both services, since the second one reads it again.
    EngineTesting::ScopedEnvironment environment{{"LC_ALL", "ja_JP.UTF-8"}};
    LocalizationService service({});
    EXPECT_EQ(service.Locale()->ID, "ja") << "the device locale of the environment";
    EXPECT_EQ(service.DefaultLocale()->ID, "en");
    service.SetLocale(L("fr"));
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, the final "e" would be read as part of the escape before it.
    EXPECT_EQ(service.GetText("TRACK_NAME_REEL_1_ROCKET", "-"),
              "Fus\xC3\xA9"
              "e")
        << "from the French XML";
    EXPECT_EQ(service.GetText("TRACK_UNTITLED", "-"), "Piste sans nom");
    service.SetLocale(L("en"));
    EXPECT_EQ(service.GetText("TRACK_NAME_REEL_0_SUPER", "-"), "Super");
    // The second service starts from the environment's "ja" again, unaffected by the switches of
    // the first to "fr" and "en". It is registered because GetUrl takes no locale and finds the
    // current one through CoreServices.
    auto shared = std::make_shared<LocalizationService>(std::vector<LocalizedFont>{});
    Tamsel::Core::CoreServices::Set<ILocalizationService>(shared);
    LocalizedUrl url;
    url.Map = {{"DEFAULT", "https://example.org/"}, {"ja", "https://example.org/ja"}};
    EXPECT_EQ(url.GetUrl(), "https://example.org/ja");
    // The same LocalizedUrl now gives another address, so GetUrl asks for the locale at each call
    // and keeps no earlier result.
    shared->SetLocale(L("fr"));
    EXPECT_EQ(url.GetUrl(), "https://example.org/") << "no French entry: the default";
}

TEST_F(LocalizationServiceTest, StringFileFolders) {
    // XML folders carry the older-style id, so "zh-Hans-CN" reads from "ZH" and "es-419" from
    // "ES_LA". JSON folders carry the locale id unchanged. Each file's text is its own locale, so
    // a read from the wrong folder shows up as the wrong value.
    struct Case {
        const char* locale;
        const char* xmlFolder;
    } cases[] = {{"zh-Hans-CN", "ZH"}, {"zh-Hant-TW", "ZH_HANT_TW"}, {"es-419", "ES_LA"}, {"es-ES", "ES_ES"}};
    for (const auto& c : cases) {
        WriteResource(
            std::string("XML/LocalizedStrings/") + c.xmlFolder + "/s.xml",
            std::string("<a><LocalizedString><Key>K</Key><Value>") + c.locale + "</Value></LocalizedString></a>");
        WriteResource(std::string("Configs/Localization/") + c.locale + "/s.json",
                      std::string("{\"K\": \"") + c.locale + "\"}");
        // Without a file name a provider reads the whole folder; with "s" it reads that one file,
        // named without its extension.
        EXPECT_EQ(XmlContentProvider().GetStrings(L(c.locale), std::nullopt)->at("K"), c.locale);
        EXPECT_EQ(IO::JsonContentProvider().GetStrings(L(c.locale), "s")->at("K"), c.locale);
    }
    // A missing folder gives an empty table, not an empty optional, so callers can merge the
    // result without a special case.
    EXPECT_TRUE(XmlContentProvider().GetStrings(L("fr"), std::nullopt)->empty()) << "no folder, no texts";
    EXPECT_THROW(IO::JsonContentProvider().GetStrings(std::nullopt, std::nullopt), Tamsel::ArgumentNullException);
}

TEST_F(LocalizationServiceTest, XmlAndJsonFilesReadTheirOwnWay) {
    // The raw literal leaves a backslash and an "n" in the XML. The entry with an empty key and
    // the one with no value are both dropped, which leaves a single entry in the table.
    const auto xml = XmlContentProvider::Read(R"(<Root><Group>
        <LocalizedString><Key>Title</Key><Value>one\ntwo</Value></LocalizedString>
        <LocalizedString><Key>TITLE</Key><Value>later &amp;amp; wins</Value></LocalizedString>
        <LocalizedString><Key></Key><Value>no key</Value></LocalizedString>
        <LocalizedString><Key>NO_VALUE</Key></LocalizedString></Group></Root>)");
    ASSERT_TRUE(xml);
    // "TITLE" replaces the value stored under "Title" but not its spelling. The XML parser undoes
    // one level of escaping, so "&amp;amp;" becomes "&amp;" and is not decoded any further.
    EXPECT_EQ(*xml, (StringTable{{"Title", "later &amp; wins"}})) << "case-blind keys keep the first spelling";
    const auto json = IO::JsonContentProvider::Read(R"({"A": "one\\ntwo", "B": "a &amp; b &eacute; &#233; &#xE9;",
                                                       "C": 3})");
    ASSERT_TRUE(json);
    // JSON texts differ from XML ones on both points: the backslash and "n" stay two characters,
    // while entities are decoded, whether named, decimal or hexadecimal. The number under C is no
    // text and gives no key.
    EXPECT_EQ(*json, (StringTable{{"A", "one\\ntwo"}, {"B", "a & b \xC3\xA9 \xC3\xA9 \xC3\xA9"}}));
    // A later member of a name holds, as in the parsed document: a text
    // gives the key, anything else takes it away; nested texts are no keys.
    const auto repeated = IO::JsonContentProvider::Read(
        R"({"A": "x", "A": "y", "B": "b", "B": {"N": "inner"}, "C": [1], "C": "c", "D": {"E": "e", "F": [{}]}})");
    ASSERT_TRUE(repeated);
    EXPECT_EQ(*repeated, (StringTable{{"A", "y"}, {"C", "c"}}));
    {
        // The list is valid JSON, but its top level is not an object, so there are no keys to
        // read. The result is empty and the error carries the name passed as second argument.
        Engine::ScopedLogCapture noObject;
        EXPECT_FALSE(IO::JsonContentProvider::Read(R"(["A", "x"])", "List.json"));
        EXPECT_TRUE(noObject->Contains(Engine::LogType::Error, "List.json"));
    }
    const auto lines =
        XmlContentProvider::Read("<a><LocalizedString><Key>K</Key><Value>1\\n2</Value></LocalizedString></a>");
    // XML texts turn a written backslash and "n" into a real line break.
    EXPECT_EQ(lines->at("K"), "1\n2");
    Engine::ScopedLogCapture log;
    // The mismatched tag refuses the whole document; no partial table comes back.
    EXPECT_FALSE(XmlContentProvider::Read("<a><b></a>", "Broken.xml"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Broken.xml"));
}

TEST_F(LocalizationServiceTest, HostileStringFilesAreRefusedAndTheOthersStillRead) {
    // Each case is a file beside a good one in the same locale folder; the
    // good one's text stays, the hostile one gives nothing, and a refusal
    // names the file in an error.
    const auto deepXml = [](int depth, std::string_view inner) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "<g>";
        text += inner;
        for (int i = 0; i < depth; ++i) text += "</g>";
        return text;
    };
    const std::string entry = "<LocalizedString><Key>H</Key><Value>hostile</Value></LocalizedString>";
    // One byte over the limit. The padding is whitespace after a complete document, which both
    // formats allow, so size is the only reason left to refuse those files.
    const std::size_t oversize = IO::IContentProvider::MAX_FILE_BYTES + 1;
    const std::string padding(oversize, ' ');
    // The depths count the entry's own levels. LocalizedString and Key add two, so MAX_FILE_DEPTH
    // - 2 wrappers reach the bound exactly; in JSON the outer object adds one, so MAX_FILE_DEPTH -
    // 1 brackets do. The file cut at 30 characters ends inside Key's closing tag. A file of the
    // wrong shape parses but gives no text, so it is not refused, and brackets inside a text are
    // not nesting.
    struct Case {
        const char* what;
        std::string xml, json;
        bool refused;      // an error names the file
        const char* text;  // what "H" reads as ("-": no text)
    } cases[] = {
        {"nested 60,000 deep", deepXml(60000, entry), std::string(60000, '[') + std::string(60000, ']'), true, "-"},
        {"deeper than the bound", deepXml(IO::IContentProvider::MAX_FILE_DEPTH, entry),
         "{\"H\": " + std::string(IO::IContentProvider::MAX_FILE_DEPTH, '[') +
             std::string(IO::IContentProvider::MAX_FILE_DEPTH, ']') + "}",
         true, "-"},
        {"as deep as the bound", deepXml(IO::IContentProvider::MAX_FILE_DEPTH - 2, entry),
         "{\"H\": \"hostile\", \"X\": " + std::string(IO::IContentProvider::MAX_FILE_DEPTH - 1, '[') +
             std::string(IO::IContentProvider::MAX_FILE_DEPTH - 1, ']') + "}",
         false, "hostile"},
        {"over the size bound", "<a>" + entry + padding + "</a>", "{\"H\": \"hostile\"}" + padding, true, "-"},
        {"cut short", ("<a>" + entry).substr(0, 30), "{\"H\": \"host", true, "-"},
        {"of the wrong shape", "<a><LocalizedString><Key><H/></Key></LocalizedString></a>", "{\"H\": [\"hostile\"]}",
         false, "-"},
        {"a bracket inside a text", "<a>" + entry + "<b>[[[[</b></a>",
         "{\"H\": \"hostile\", \"X\": \"" + std::string(100, '[') + "\"}", false, "hostile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every pass writes the same four files again, so nothing of the previous case is left in
        // the folders.
        WriteResource("XML/LocalizedStrings/FR/a.xml",
                      "<a><LocalizedString><Key>G</Key><Value>good</Value></LocalizedString></a>");
        WriteResource("XML/LocalizedStrings/FR/b.xml", c.xml);
        WriteResource("Configs/Localization/fr/a.json", R"({"G": "good"})");
        WriteResource("Configs/Localization/fr/b.json", c.json);
        // A new capture for each case keeps the errors of earlier ones out, which the checks for
        // "not refused" depend on.
        Engine::ScopedLogCapture log;
        const auto xml = XmlContentProvider().GetStrings(L("fr"), std::nullopt);
        const auto json = IO::JsonContentProvider().GetStrings(L("fr"), std::nullopt);
        ASSERT_TRUE(xml && json);
        for (const StringTable* table : {&*xml, &*json}) {
            EXPECT_EQ(table->at("G"), "good");
            const auto found = table->find("H");
            EXPECT_EQ(found == table->end() ? std::string("-") : found->second, c.text);
        }
        // Compared with the flag and not just required to be true, so an error about an acceptable
        // file fails the test as well.
        EXPECT_EQ(log->Contains(Engine::LogType::Error, "LocalizedStrings/FR/b"), c.refused);
        EXPECT_EQ(log->Contains(Engine::LogType::Error, "Localization/fr/b"), c.refused);
    }
}

TEST_F(LocalizationServiceTest, HtmlDecodingMatchesTheStandardLibraryOfPython) {
    // Expected texts from Python's html.unescape on the same inputs.
    struct Case {
        // Names are case-sensitive: "&Aring;" and "&aring;" give different letters. Numeric forms
        // accept "x" and "X", and a code beyond the basic plane becomes four UTF-8 bytes. An
        // unknown name, a lone "&" and "&;" come through unchanged.
        const char* text;
        const char* decoded;
    } cases[] = {
        {"&amp;&lt;&gt;&quot;&#39;", "&<>\"'"},
        {"&nbsp;&copy;&euro;&hearts;", "\xC2\xA0\xC2\xA9\xE2\x82\xAC\xE2\x99\xA5"},
        {"&thetasym;&Aring;&aring;", "\xCF\x91\xC3\x85\xC3\xA5"},
        {"&#x1F600;&#65;&#X42;",
         "\xF0\x9F\x98\x80"
         "AB"},
        {"&unknown; & &;", "&unknown; & &;"},
        {"a&amp;b", "a&b"},
    };
    for (const auto& c : cases) EXPECT_EQ(HtmlText::Decode(c.text), c.decoded) << c.text;
}

TEST_F(LocalizationServiceTest, WordMarkersTurnIntoZeroWidthSpacesForFourLanguages) {
    const Processors::SegmentationProcessor processor;
    // Support goes by language alone, so "th-TH" and "zh-Hant" qualify whatever their region or
    // script.
    for (const char* locale : {"ja", "ko", "th-TH", "zh-Hant"}) EXPECT_TRUE(processor.IsSupported(L(locale))) << locale;
    EXPECT_FALSE(processor.IsSupported(L("fr")));
    // U+2420 is replaced by U+200B wherever it stands, also at the start and the end. Both take
    // three bytes in UTF-8. The literals are split because "a" and "b" are hex digits and would be
    // drawn into the escape before them.
    EXPECT_EQ(processor.Process("\xE2\x90\xA0"
                                "a\xE2\x90\xA0"
                                "b\xE2\x90\xA0"),
              "\xE2\x80\x8B"
              "a\xE2\x80\x8B"
              "b\xE2\x80\x8B");
    EXPECT_EQ(processor.Process(""), "");
    EXPECT_THROW(processor.IsSupported(std::nullopt), Tamsel::ArgumentNullException);
}

TEST_F(LocalizationServiceTest, TheDeviceLocaleOfEachPlatform) {
    EXPECT_EQ(Interop::AndroidInterop::GetCurrentLocale(), std::nullopt) << "off Android, no locale";
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    const auto localization = Engine::JavaBridge::Script(std::string(Interop::AndroidInterop::LocalizationClass));
    std::string answer;
    // The handler holds the answer by reference, so the loop below changes the reply by assigning
    // to the string and needs no new handler.
    localization->On("getLocaleID", [&answer] { return answer; });
    // The amount arrives as a double. For 1.5 std::to_string gives "1.500000", and the first four
    // characters are "1.50".
    localization->On("formatCurrency", [](const Engine::JavaArgs& args) {
        return args.at(0).As<std::string>("id") + " " + std::to_string(args.at(1).As<double>("amount")).substr(0, 4);
    });
    // The older language codes "ji", "iw" and "in" come back as "yi", "he" and "id" when a region
    // follows. The bare "iw" and an empty answer both give no locale, written here as nullptr.
    struct Case {
        const char* answer;
        const char* id;
    } android[] = {{"ji-IL", "yi-IL"}, {"iw-IL", "he-IL"}, {"in-ID", "id-ID"},
                   {"iw", nullptr},    {"", nullptr},      {"fr-CA", "fr-CA"}};
    for (const auto& c : android) {
        answer = c.answer;
        const auto locale = Interop::AndroidInterop::GetCurrentLocale();
        EXPECT_EQ(locale ? locale->ID : std::string("none"), c.id ? c.id : "none") << c.answer;
    }
    EXPECT_EQ(Interop::AndroidInterop().FormatCurrency(L("fr"), 1.5), "fr 1.50");
    EXPECT_EQ(Interop::AndroidInterop().FormatCurrency(Locale(), 1.5), std::nullopt);
    localization->Throws("getLocaleID", "java.lang.SecurityException", "denied");
    EXPECT_THROW(Interop::AndroidInterop::GetCurrentLocale(), Engine::JavaException)
        << "the Java error reaches the caller";
    Engine::Application::setPlatform(Engine::RuntimePlatform::LinuxPlayer);

    // LC_ALL goes before LC_MESSAGES, and that before LANG. An empty LC_ALL is passed over, so
    // LANG decides and gives "pt-BR". The encoding after "." and the modifier after "@" are cut
    // off and "_" becomes "-". "C" and "POSIX" name no language and give no locale, with or
    // without an encoding.
    struct Env {
        const char* all;
        const char* messages;
        const char* lang;
        const char* id;
    } linux[] = {{nullptr, nullptr, "fr_CA.UTF-8", "fr-CA"}, {nullptr, "de_DE@euro", "fr_CA", "de-DE"},
                 {"ja_JP", "de_DE", "fr_CA", "ja-JP"},       {nullptr, nullptr, "C", nullptr},
                 {nullptr, nullptr, "POSIX", nullptr},       {"", nullptr, "pt_BR.utf8", "pt-BR"},
                 {nullptr, nullptr, nullptr, nullptr},       {nullptr, nullptr, "C.UTF-8", nullptr}};
    for (const auto& c : linux) {
        EngineTesting::ScopedEnvironment environment{{"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}};
        const auto locale = Interop::LinuxInterop::GetCurrentLocale();
        EXPECT_EQ(locale ? locale->ID : std::string("none"), c.id ? c.id : "none") << (c.lang ? c.lang : "-");
    }
    // Linux offers no currency format and answers with an empty optional. The iOS class, run here
    // on another platform, gives the bare number with a decimal point even for French.
    EXPECT_EQ(Interop::LinuxInterop().FormatCurrency(L("fr"), 2), std::nullopt);
    EXPECT_EQ(Interop::iOSInterop().CurrentLocale(), std::nullopt);
    EXPECT_EQ(Interop::iOSInterop().FormatCurrency(L("fr"), 2.5), "2.5");

    // The platform is a setting of the whole process, so it is remembered here and put back at the
    // end, or later tests would run as Windows.
    const auto platform = Engine::Application::platform();
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    EXPECT_TRUE(dynamic_cast<Interop::AndroidInterop*>(Interop::CreatePlatformInterop().get()));
    Engine::Application::setPlatform(Engine::RuntimePlatform::WindowsPlayer);
    // A platform without an interop class gives null, so whoever calls CreatePlatformInterop has
    // to allow for it.
    EXPECT_FALSE(Interop::CreatePlatformInterop());
    Engine::Application::setPlatform(platform);
}
