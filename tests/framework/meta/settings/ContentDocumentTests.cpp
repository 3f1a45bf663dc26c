// The settings screen's long texts: the localized text documents and their
// locale choice, the help document's how-to-play entries and link, and the
// credits tree flattened into one text.
#include <string>

#include <gtest/gtest.h>

#include "framework/meta/settings/CreditsConfiguration.h"
#include "framework/meta/settings/HelpConfiguration.h"
#include "framework/meta/settings/LocalizedTextFileConfiguration.h"
#include "tests/framework/meta/settings/SettingsTestSupport.h"

namespace {

using namespace Tamsel::Settings::Configurations;
using SettingsTesting::SettingsTest;

using ContentDocumentTest = SettingsTest;

TEST_F(ContentDocumentTest, ALocaleReadsItsOwnTextElseEnglishWithAWarning) {
    // Each element of Content becomes one line ending in a newline. The number 7 is no text but
    // keeps its place as an empty line, so the English text is "one\n\nthree\n".
    const auto policy = Read<PrivacyPolicyConfiguration>(R"({
        "en": {"Content": ["one", 7, "three"]},
        "fr": {"Content": ["un"]},
        "de": {"Content": "not lines"},
        "it": "not an object"})");
    struct Case {
        const char* locale;  // "" for none
        std::string text;
        bool warned;
    };
    // The locale must match exactly: "fr-CA" does not fall back to "fr" but goes to English. An
    // entry that is an object wins even when its Content is unusable, so "de" gives an empty text
    // without a warning, while "it", which is no object, counts as missing.
    for (const Case& c :
         {Case{"fr", "un\n", false}, Case{"fr-CA", "one\n\nthree\n", true}, Case{"en", "one\n\nthree\n", false},
          Case{"de", "", false}, Case{"it", "one\n\nthree\n", true}, Case{"", "one\n\nthree\n", true}}) {
        SCOPED_TRACE(c.locale);
        if (*c.locale == '\0')
            m_Localization->CurrentLocale.reset();
        else
            SetLocale(c.locale);
        // The capture starts after the locale is set, so it holds only what reading the text logs.
        Engine::ScopedLogCapture log;
        EXPECT_EQ(policy->Text(), c.text);
        EXPECT_EQ(log->Contains(Engine::LogType::Warning, "No localized content found for"), c.warned);
    }
}

TEST_F(ContentDocumentTest, ADocumentWithoutTextsLogsAndReadsEmpty) {
    SetLocale("fr");
    Engine::ScopedLogCapture log;
    // Valid JSON, but a list where an object is needed. Reading logs one error, and asking for the
    // text logs a second one that names the locale.
    const auto agreement = Read<UserAgreementConfiguration>("[1, 2]");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Could not load UserAgreement from config file."));
    EXPECT_EQ(agreement->Text(), "");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "No content found for fr"));
}

TEST_F(ContentDocumentTest, TitlesAreTheLocalizedTextsOfTheirKeys) {
    m_Localization->Texts = {{"SETTINGS_HELP_BUTTON", "Aide"}};
    EXPECT_EQ(Read<HelpAndFaqConfiguration>("{}")->Title(), "Aide");
    EXPECT_EQ(Read<PrivacyPolicyConfiguration>("{}")->Title(), "") << "no text for the key";
}

TEST_F(ContentDocumentTest, HowToPlayKeepsCompleteEntriesForThisPlatformAndTheFirstOfDuplicates) {
    SetLocale("fr");
    Engine::ScopedLogCapture log;
    // The test platform accepts entries for ANDROID and for GOOGLEPLAY. Entries for IOS alone,
    // with an empty answer, with platforms that are no list, or that are no objects are left out.
    const auto help = Read<HelpConfiguration>(R"({
        "HelpAndFaqUrl": {"en": "https://help.invalid/en", "DEFAULT": "https://help.invalid/"},
        "HowToPlay": [
            {"Question": "Q_IOS", "Answer": "A", "Platforms": ["IOS"]},
            {"Question": "Q_BOTH", "Answer": "A_FIRST", "Platforms": ["ANDROID", "IOS"]},
            {"Question": "Q_BOTH", "Answer": "A_SECOND", "Platforms": ["GOOGLEPLAY"]},
            {"Question": "Q_STORE", "Answer": "A", "Platforms": ["GOOGLEPLAY"]},
            {"Question": "Q_NO_ANSWER", "Answer": "", "Platforms": ["ANDROID"]},
            {"Question": "Q_BAD_PLATFORMS", "Answer": "A", "Platforms": "ANDROID"},
            null, 3]})");
    const std::map<std::string, std::string, std::less<>> expected{{"Q_BOTH", "A_FIRST"}, {"Q_STORE", "A"}};
    EXPECT_EQ(help->HowToPlay(), expected);
    // Only the duplicate question warns. The other entries are dropped without a warning, so a
    // mistyped entry vanishes quietly.
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 1u);
    EXPECT_TRUE(log->Contains("Attempted to add the same Q_BOTH twice."));
    EXPECT_EQ(help->HelpAndFaqUrl(), "https://help.invalid/") << "no French entry: the default one";
}

TEST_F(ContentDocumentTest, CreditsFlattenIntoNamedBlocks) {
    struct Case {
        const char* json;
        std::string text;
    };
    // A block is the name, its entries and an empty line. Children come after a newline and before
    // the parent's closing one, so "Team" with the child "Art" ends in three newlines: the last
    // entry's, Art's and Team's. A missing name adds no line, and null is skipped.
    for (const Case& c :
         {Case{R"({"Credits": [{"Name": "Team", "Entries": ["A", "B"]}]})", "Team\nA\nB\n\n"},
          Case{R"({"Credits": [{"Name": "Team", "Children": [{"Name": "Art", "Entries": ["A", "B"]}]}]})",
               "Team\n\nArt\nA\nB\n\n\n"},
          Case{R"({"Credits": [{"Entries": ["Solo"]}, null, {"Name": "End"}]})", "Solo\n\nEnd\n\n"}}) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Read<CreditsConfiguration>(c.json)->Content(), c.text);
    }
    // Loads a second document into the same object to show that a bad reload does not wipe the
    // text already built.
    const auto credits = Read<CreditsConfiguration>(R"({"Credits": [{"Name": "Kept"}]})");
    Tamsel::Json::JsonFile other;
    other.ParseFromString(R"({"Credits": "not a list"})");
    credits->LoadFromJsonFile(other);
    EXPECT_EQ(credits->Content(), "Kept\n\n") << "a document without a list leaves the text";
}

}  // namespace
