// The "LegalPopup" document and the popup's rules: what is due on a first
// launch and after an acceptance, the notice date and its save key, the
// links' tags and addresses, the logo record held as a text, and the gates
// that only a document of the configuration system may switch off.
#include <map>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/content/DataAsset.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/meta/legal/LegalPopupConfiguration.h"
#include "framework/meta/legal/LegalRequirementsManager.h"
#include "framework/meta/legal/LegalTypes.h"
#include "tests/framework/meta/agegates/ChallengeTestSupport.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::Legal;
using AgeGateTesting::ScopedTexts;
using Tamsel::Platform::DateTime;
using Tamsel::Platform::TimeSpan;
using Manager = LegalRequirementsManager;
using Tag = LegalPopupConfiguration::LinkTag;
using Texts = std::map<std::string, std::string, std::less<>>;

// Gives a date such as 2024-05-01, padded with zeros and without the time of day. Read back, it
// means the start of that day, so today's date is never later than the present moment.
std::string DateText(const DateTime& date) {
    return fmt::format("{:04}-{:02}-{:02}", date.Year(), date.Month(), date.Day());
}

class LegalRulesTest : public EngineTesting::EngineTest {
protected:
    // The version is fixed here because SaveLastShown stores it; later checks expect exactly
    // "3.2.1" among the saved values.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterLegalTypes();
        Engine::Application::setVersion("3.2.1");
    }
    // The returned pointer is the very object the manager holds. A test can load a new document
    // into it, and the manager answers by the new values without another SetConfiguration.
    static std::shared_ptr<LegalPopupConfiguration> Use(const std::string& json) {
        auto configuration = Engine::DataAsset::CreateInstance<LegalPopupConfiguration>();
        configuration->LoadFromJsonString(json);
        Manager::SetConfiguration(configuration);
        return configuration;
    }
};

TEST_F(LegalRulesTest, TheBuiltInDocumentIsOffWithItsGatesOn) {
    // The first message has a translation, so the missing text cannot be the reason that nothing
    // is due below; the reason is that the built-in document is not enabled.
    ScopedTexts texts(Texts{{"LEGAL_POPUP_FIRST_MESSAGE", "Welcome"}});
    Manager::Initialize();
    const auto& configuration = Manager::Configuration();
    ASSERT_NE(configuration, nullptr);
    EXPECT_FALSE(configuration->Enabled);
    EXPECT_TRUE(configuration->UseAgeGate);
    EXPECT_TRUE(configuration->LinksUseAgeGate);
    EXPECT_EQ(configuration->ModernMessageKey, "LEGAL_POPUP_FIRST_MESSAGE");
    ASSERT_EQ(configuration->Links.size(), 2u);
    EXPECT_EQ(configuration->Links[0].Tag, Tag::PrivacyPolicy);
    EXPECT_EQ(configuration->Links[0].UrlMap.Url(), "") << "link addresses have no built-in value";
    EXPECT_EQ(configuration->EsrbLogo.Url, "");
    EXPECT_FALSE(Manager::ShouldShowPopup());
    EXPECT_FALSE(Manager::ShouldShowUpdate());
}

TEST_F(LegalRulesTest, TheLegacyPopupIsDueOncePerMessageKey) {
    // The last entry translates a key to itself, which is how a key without a translation looks to
    // the rules.
    ScopedTexts texts(Texts{{"TERMS_V1", "Terms one"}, {"TERMS_V2", "Terms two"}, {"UNTRANSLATED", "UNTRANSLATED"}});
    // The empty `ModernMessageKey` replaces the built-in one, so `MessageKey` alone decides
    // whether the legacy popup is due.
    auto configuration = Use(R"({"Enabled": true, "MessageKey": "TERMS_V1", "ModernMessageKey": ""})");
    EXPECT_TRUE(Manager::ShouldShowPopup());
    EXPECT_FALSE(Manager::HasSeenLegalPrompt());

    // Stores the current message key together with the version. The popup is no longer due because
    // the stored key "TERMS_V1" equals the configured one.
    Manager::SaveLastShown();
    EXPECT_FALSE(Manager::ShouldShowPopup());
    EXPECT_TRUE(Manager::HasSeenLegalPrompt());
    EXPECT_TRUE(Manager::HasSeenLegalPromptForThisVersion());
    // The stored version is still "3.2.1", so only the question about this version turns false;
    // the acceptance itself is not taken back.
    Engine::Application::setVersion("3.3.0");
    EXPECT_FALSE(Manager::HasSeenLegalPromptForThisVersion());

    configuration->LoadFromJsonString(R"({"Enabled": true, "MessageKey": "TERMS_V2", "ModernMessageKey": ""})");
    EXPECT_TRUE(Manager::ShouldShowPopup()) << "a new legal text is due again";
    // This key was never accepted either, so it would be due like "TERMS_V2" if it had a
    // translation.
    configuration->LoadFromJsonString(R"({"Enabled": true, "MessageKey": "UNTRANSLATED", "ModernMessageKey": ""})");
    EXPECT_FALSE(Manager::ShouldShowPopup()) << "a key whose text is itself is not translated";
}

TEST_F(LegalRulesTest, WithoutALocalisationNothingIsDue) {
    // No texts are installed in this test, so even an enabled document with a new message key has
    // nothing to show.
    Use(R"({"Enabled": true, "MessageKey": "TERMS_V1", "UseNewPopup": true})");
    EXPECT_FALSE(Manager::ShouldShowPopup());
    EXPECT_FALSE(Manager::ShouldShowUpdate());
    // A null configuration is allowed, and both questions then answer false.
    Manager::SetConfiguration(nullptr);
    EXPECT_FALSE(Manager::ShouldShowPopup());
    EXPECT_FALSE(Manager::ShouldShowUpdate());
}

TEST_F(LegalRulesTest, AnEmptyMessageKeyWithAModernTextIsDueOnlyAsAnUpdateUntilAccepted) {
    ScopedTexts texts(Texts{{"LEGAL_POPUP_FIRST_MESSAGE", "Welcome"}});
    // An `Update` without a notice date has the empty text as its save key and counts as available
    // at once.
    auto configuration = Use(R"({"Enabled": true, "MessageKey": "", "UseNewPopup": true, "Update": {}})");
    EXPECT_FALSE(Manager::ShouldShowPopup()) << "the saved key (none) equals the empty MessageKey";
    EXPECT_EQ(configuration->GetCurrentUpdateSaveKey(), "");
    EXPECT_TRUE(Manager::IsUpdateAvailable());
    EXPECT_TRUE(Manager::ShouldShowUpdate());
    // The empty key is saved like a dated one. Without that, an update with no date would come
    // back at every launch.
    Manager::SaveLastShown();
    EXPECT_FALSE(Manager::ShouldShowUpdate()) << "accepted once under the empty key";
}

TEST_F(LegalRulesTest, TheNoticeDateDecidesWhenAnUpdateIsDue) {
    ScopedTexts texts(Texts{{"LEGAL_POPUP_FIRST_MESSAGE", "Welcome"}});
    const DateTime now = DateTime::Now();
    struct Case {
        std::string date;
        bool available;
    };
    // Tomorrow is not yet due, while today counts from its first moment. A date that cannot be
    // read, such as month 13 with day 40, does not hold the update back: it is treated as
    // available.
    for (const Case& c : {Case{DateText(now + TimeSpan::FromDays(1)), false}, Case{DateText(now), true},
                          Case{DateText(now - TimeSpan::FromDays(30)) + " 23:59:59", true}, Case{"not a date", true},
                          Case{"2024-13-40", true}}) {
        // Each case gets a fresh configuration and nothing is saved in between, so being available
        // and being due must agree throughout.
        Use(R"({"Enabled": true, "UseNewPopup": true, "Update": {"NoticeDate": ")" + c.date + R"("}})");
        EXPECT_EQ(Manager::IsUpdateAvailable(), c.available) << c.date;
        EXPECT_EQ(Manager::ShouldShowUpdate(), c.available) << c.date;
    }
}

TEST_F(LegalRulesTest, AnAcceptedNoticeDateStaysAcceptedAndALaterOneIsDueAgain) {
    ScopedTexts texts(Texts{{"LEGAL_POPUP_FIRST_MESSAGE", "Welcome"}});
    auto configuration = Use(R"({"Enabled": true, "UseNewPopup": true, "Update": {"NoticeDate": "2024-05-01"}})");
    // The date is part of the save key, so each notice date is accepted on its own and a new one
    // starts out as not accepted.
    EXPECT_EQ(configuration->GetCurrentUpdateSaveKey(), "Update-2024-05-01");
    EXPECT_EQ(configuration->UpdateNoticeDate(), DateTime(2024, 5, 1));
    ASSERT_TRUE(Manager::ShouldShowUpdate());
    // One call writes both the flag under the key of the current update and the version set in
    // SetUp.
    Manager::SaveLastShown();
    EXPECT_TRUE(Tamsel::Saving::SaveManager::Instance()->Load("Update-2024-05-01", false));
    EXPECT_EQ(Tamsel::Saving::SaveManager::Instance()->Load("LastShownAppVersion", ""), "3.2.1");
    EXPECT_FALSE(Manager::ShouldShowUpdate());

    configuration->LoadFromJsonString(
        R"({"Enabled": true, "UseNewPopup": true, "Update": {"NoticeDate": "09/01/2024 10:30"}})");
    // The month comes first in this notation: 09/01/2024 is the first of September, not the ninth
    // of January. The time of day is kept too.
    EXPECT_EQ(configuration->UpdateNoticeDate(), DateTime(2024, 9, 1, 10, 30));
    EXPECT_EQ(LegalPopupConfiguration::FormatInvariantDate(configuration->UpdateNoticeDate()), "09/01/2024 10:30:00")
        << "the notice date as a user property reads the same on every device";
    EXPECT_TRUE(Manager::ShouldShowUpdate()) << "a later notice date shows the popup once more";
}

TEST_F(LegalRulesTest, LinksByTagNameOrNumberWithTheirAddressesPerLocale) {
    // A tag can be given as a number or a name: 1 is the privacy policy and 2 the Eula. An unknown
    // name and a value of another kind both give Undefined, and the link itself is kept.
    auto configuration = Use(R"({"Links": [
        {"Text": "PP", "LinkTag": 1, "URL": {"DEFAULT": "https://example.test/pp", "fr": "https://example.test/fr"}},
        "not a table",
        {"Text": "EULA_A", "LinkTag": 2, "UseAgeGate": false},
        {"Text": "EULA_B", "LinkTag": "Eula"},
        {"Text": "OTHER", "LinkTag": "Cookies"},
        {"Text": "ODD", "LinkTag": true}]})");
    // Six entries give five links. The skipped one leaves no gap, so "EULA_A", the third entry, is
    // found at index 1.
    ASSERT_EQ(configuration->Links.size(), 5u) << "entries that are no tables are skipped";
    const Tag expected[] = {Tag::PrivacyPolicy, Tag::Eula, Tag::Eula, Tag::Undefined, Tag::Undefined};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(configuration->Links[i].Tag, expected[i]) << i;
    EXPECT_EQ(configuration->Links[0].UrlMap.Url(), "https://example.test/pp");
    EXPECT_FALSE(configuration->Links[1].UseAgeGate);
    // "EULA_B" does not mention the gate and therefore keeps it on; only an explicit false, as in
    // "EULA_A", turns it off.
    EXPECT_TRUE(configuration->Links[2].UseAgeGate);
}

TEST_F(LegalRulesTest, TheLogoRecordIsReadFromItsTextAndFallsBackToTheDefault) {
    struct Case {
        std::string esrb;
        bool show;
        std::string url;
    };
    // Only a text that holds a valid record counts. The second case gives a plain table, so its
    // `Show` of false is ignored and the logo stays visible with the default address. The number
    // and the text that is no JSON fall back in the same way.
    for (const Case& c :
         {Case{R"("{\"Show\": false, \"Url\": \"https://board.test/\"}")", false, "https://board.test/"},
          Case{"{\"Show\": false}", true, "https://default.test/"}, Case{"12", true, "https://default.test/"},
          Case{R"("not json")", true, "https://default.test/"}}) {
        auto configuration = Engine::DataAsset::CreateInstance<LegalPopupConfiguration>();
        // Set before loading, because the record is filled while the document is read and takes
        // this address when it falls back.
        configuration->_defaultLogoUrl = "https://default.test/";
        configuration->LoadFromJsonString(R"({"ESRB": )" + c.esrb + "}");
        EXPECT_EQ(configuration->EsrbLogo.Show, c.show) << c.esrb;
        EXPECT_EQ(configuration->EsrbLogo.Url, c.url) << c.esrb;
        // No case mentions `CanTap`, so it must keep its default even where the rest of the record
        // was read.
        EXPECT_TRUE(configuration->EsrbLogo.CanTap) << c.esrb;
    }
    // Writes a record whose switches are all false and reads it back with a default record as the
    // fallback. The false values must be written out and must win over that fallback.
    const auto parsed = ExternalLogo::FromJson(ExternalLogo{false, false, "u", false}.ToJson(), ExternalLogo{});
    ASSERT_TRUE(parsed);
    EXPECT_FALSE(parsed->Show || parsed->CanTap || parsed->UseAgeGate);
}

TEST_F(LegalRulesTest, OnlyADocumentOfTheConfigurationSystemMaySwitchTheGatesOff) {
    // Every gate switch is set to false in one text: for the popup, for all links, for the logo
    // and for a single link. The same text is then loaded in two ways.
    const std::string off = R"({"UseAgeGate": false, "LinksUseAgeGate": false,
        "ESRB": "{\"UseAgeGate\": false}", "Links": [{"Text": "PP", "UseAgeGate": false}]})";
    // Loaded from the string, the document counts as one of the configuration system, and its
    // switches are obeyed.
    auto adopted = Use(off);
    EXPECT_FALSE(adopted->UseAgeGate);
    EXPECT_FALSE(adopted->LinksUseAgeGate);
    EXPECT_FALSE(adopted->EsrbLogo.UseAgeGate);

    auto loose = Engine::DataAsset::CreateInstance<LegalPopupConfiguration>();
    Tamsel::Json::JsonFile document;
    document.ParseFromString(off);
    // The same content read from a file object does not have that standing, so each gate stays on
    // although the document says otherwise.
    loose->LoadFromJsonFile(document);
    EXPECT_TRUE(loose->UseAgeGate);
    EXPECT_TRUE(loose->LinksUseAgeGate);
    EXPECT_TRUE(loose->EsrbLogo.UseAgeGate);
    // The link itself is still taken over; only its gate switch is ignored.
    ASSERT_EQ(loose->Links.size(), 1u);
    EXPECT_TRUE(loose->Links[0].UseAgeGate);
}

TEST_F(LegalRulesTest, LinkClicksAreCountedPerTagForTheRun) {
    EXPECT_EQ(Manager::TimesLinkWasClicked(Tag::Eula), 0);
    Manager::AddClick(Tag::PrivacyPolicy);
    Manager::AddClick(Tag::PrivacyPolicy);
    Manager::AddClick(Tag::Eula);
    EXPECT_EQ(Manager::TimesLinkWasClicked(Tag::PrivacyPolicy), 2);
    EXPECT_EQ(Manager::TimesLinkWasClicked(Tag::Eula), 1);
    // The counts live only as long as the run: the reset clears them, and they are not among the
    // saved values.
    Engine::Application::Reset();
    EXPECT_EQ(Manager::TimesLinkWasClicked(Tag::PrivacyPolicy), 0);
}

}  // namespace
