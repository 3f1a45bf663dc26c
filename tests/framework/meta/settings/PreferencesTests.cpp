// The player's preferences, the "Settings" configuration, its start-up
// module and the reset confirmation: defaults, the move of the older store's
// values, typed saves and reads with their events, the document's links,
// sections, logo record and gates.
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/voiceovers/VoiceoverManager.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/saving/cloud/ICloudSaving.h"
#include "framework/device/webviews/NativeWebViewManager.h"
#include "framework/meta/settings/HelpConfiguration.h"
#include "framework/meta/settings/LocalizedTextFileConfiguration.h"
#include "framework/meta/settings/SettingsConfiguration.h"
#include "framework/meta/settings/SettingsFunctionHandler.h"
#include "framework/meta/settings/SettingsInitializer.h"
#include "framework/meta/settings/UserPreferences.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"
#include "tests/framework/meta/settings/SettingsTestSupport.h"
#include "tests/support/FlowActionRecorder.h"

namespace {

using namespace Tamsel::Settings::Configurations;
using SettingsTesting::SettingsTest;
using Tamsel::Audio::AudioManager;
using Tamsel::Audio::Voiceovers::VoiceoverManager;

// Exercises the static UserPreferences calls, the SettingsConfiguration read from inline JSON
// text, and the SettingsInitializer that applies the stored switches. PreferencesTest asks for the
// save manager before a test runs and records the saved and deleted events as lists of keys, so a
// case can compare what reached PlayerPrefs with what was announced. The configuration cases run
// on the plain SettingsTest fixture: they build an object with Read or CreateInstance, attach
// further documents where needed and query it. Preference keys, the suggested-apps option and the
// custom disabled sections are static state, shared by whatever uses these classes.
class PreferencesTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // The result is dropped; the call is there so that the save manager is up before a test
        // stores a preference.
        Tamsel::Saving::SaveManager::Instance();
        // Both handlers keep just the key, in the order of the events, so a test can compare the
        // whole list at once. The value that comes with a save is ignored.
        UserPreferences::PreferenceSaved().Add([this](std::string key, std::any) { saved.push_back(key); });
        UserPreferences::PreferenceDeleted().Add([this](std::string key) { deleted.push_back(key); });
    }
    std::vector<std::string> saved;
    std::vector<std::string> deleted;
};

// Nothing is stored beforehand, so the getters fall back on their defaults. The empty list at the
// end shows that reading a default does not write it back.
TEST_F(PreferencesTest, AFreshInstallReadsTheDefaults) {
    EXPECT_TRUE(UserPreferences::MusicEnabled());
    EXPECT_TRUE(UserPreferences::SoundEffectsEnabled());
    EXPECT_TRUE(UserPreferences::VoiceoversEnabled());
    EXPECT_TRUE(UserPreferences::AdvertisementsEnabled());
    EXPECT_FALSE(UserPreferences::MobileDataEnabled());
    EXPECT_FALSE(UserPreferences::DeactivateSuggestedApps());
    EXPECT_TRUE(saved.empty());
}

// Follows a switch through its effects: the manager's flag, the saved event and the integer in the
// store.
TEST_F(PreferencesTest, TheSoundSwitchesReachTheManagersAndTheStore) {
    AudioManager* audio = AudioManager::Instance();
    VoiceoverManager* voiceovers = VoiceoverManager::Instance();
    UserPreferences::SetMusicEnabled(false);
    UserPreferences::SetSoundEffectsEnabled(false);
    UserPreferences::SetVoiceoversEnabled(false);
    // The polarity differs between the flags. The preferences and IsVOEnabled say "enabled", the
    // other two audio flags say "muted", so music switched off reads as IsMusicMuted true.
    EXPECT_TRUE(audio->IsMusicMuted);
    EXPECT_TRUE(audio->IsSFXMuted);
    EXPECT_FALSE(audio->IsVOEnabled);
    EXPECT_FALSE(voiceovers->IsEnabled());
    EXPECT_EQ(saved, (std::vector<std::string>{"MusicEnabled", "SoundEffectsEnabled", "VoiceoversEnabled"}));
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("MusicEnabled", -1), 0) << "a bool is stored as 0 or 1";

    // With false as the second argument the value goes to the audio manager but not to the store.
    // The manager unmutes, while the getter, which answers from the store, still says off.
    UserPreferences::SetMusicEnabled(true, false);
    EXPECT_FALSE(audio->IsMusicMuted);
    EXPECT_FALSE(UserPreferences::MusicEnabled()) << "applied without being stored";
    // Load pushes the stored 0 over the unsaved true, so music is muted again. The count stays at
    // the three saves made by the first setters.
    UserPreferences::Load();
    EXPECT_TRUE(audio->IsMusicMuted) << "the stored value is applied again";
    EXPECT_EQ(saved.size(), 3u) << "loading writes nothing";
}

// Load carries an old key's value to the configured key, announcing a save of the new key and a
// deletion of the old one. Without a configured key the move is skipped.
TEST_F(PreferencesTest, TheOlderStoresValuesMoveToTheConfiguredKeys) {
    Engine::PlayerPrefs::SetInt("isMusicOn", 0);
    Engine::PlayerPrefs::SetInt("isSFXOn", 0);
    // The key's name is itself assignable. An empty name leaves isSFXOn without a target.
    UserPreferences::SoundEffectsEnabledKey() = "";
    AudioManager* audio = AudioManager::Instance();
    UserPreferences::Load();
    EXPECT_FALSE(UserPreferences::MusicEnabled());
    EXPECT_TRUE(audio->IsMusicMuted);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("isMusicOn"));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("isSFXOn")) << "no new key: the old value stays";
    // The 0 under isSFXOn is not applied either: without a configured key the effects stay at
    // their default, which is on.
    EXPECT_FALSE(audio->IsSFXMuted);
    EXPECT_EQ(saved, std::vector<std::string>{"MusicEnabled"});
    EXPECT_EQ(deleted, std::vector<std::string>{"isMusicOn"});
}

// Makes one save for each row of the table, then reads the four stored keys back with their own
// types.
TEST_F(PreferencesTest, SavesTakeFourTypesAndAnnounceOnlyWhatWasStored) {
    struct Case {
        const char* key;
        std::any value;
        const char* error;  // nullptr: stored
    };
    // The C++ type inside the std::any decides the outcome, not the number: 0.5f is a float and is
    // stored, 0.25 is a double and is refused. "Ada" is wrapped in std::string because the bare
    // literal would put a const char* into the std::any.
    const Case cases[] = {
        {"Flag", std::any(true), nullptr},
        {"Count", std::any(3), nullptr},
        {"Volume", std::any(0.5f), nullptr},
        {"Name", std::any(std::string("Ada")), nullptr},
        {"Precise", std::any(0.25), "Unable to save object of type \"Double\"."},
        {"", std::any(1), "Key is null or empty."},
        {"Nothing", std::any(), "Value for key \"Nothing\" is null."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The list is emptied and the log captured afresh for each row, so the checks see the
        // outcome of this one save.
        saved.clear();
        Engine::ScopedLogCapture log;
        UserPreferences::Save(c.key, c.value);
        if (c.error == nullptr) {
            EXPECT_EQ(saved, std::vector<std::string>{c.key});
            EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
        } else {
            EXPECT_TRUE(saved.empty());
            EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.error));
            // A refused save leaves neither an event nor a key behind, and the empty key is no
            // exception.
            EXPECT_FALSE(Engine::PlayerPrefs::HasKey(c.key));
        }
    }
    // The fallbacks differ from the stored values, so a read that missed its key would fail here
    // rather than pass by luck.
    EXPECT_EQ(UserPreferences::Load<int>("Count", 0), 3);
    EXPECT_FLOAT_EQ(UserPreferences::Load<float>("Volume", 0.0f), 0.5f);
    EXPECT_EQ(UserPreferences::Load<std::string>("Name", ""), "Ada");
    EXPECT_TRUE(UserPreferences::Load<bool>("Flag", false));
    Engine::ScopedLogCapture log;
    // An unsupported type on loading is logged as an error and the caller gets the fallback back,
    // here 1.5.
    EXPECT_EQ(UserPreferences::Load<double>("Precise", 1.5), 1.5);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Unable to load object of type \"Double\"."));
}

TEST_F(PreferencesTest, SuggestedAppsStayActiveWhileTheirSwitchIsHidden) {
    // The choice is stored before any document is read. That the second document brings it back
    // shows that hiding the switch masks the stored value and does not erase it.
    UserPreferences::SetDeactivateSuggestedApps(true);
    const auto configuration = Read<SettingsConfiguration>(R"({"ShowSuggestedAppsToggle": false})");
    EXPECT_FALSE(UserPreferences::DeactivateSuggestedApps());
    // The returned configuration is dropped and the option still takes effect, because the flag is
    // kept in UserPreferences and not in the configuration object.
    Read<SettingsConfiguration>(R"({"ShowSuggestedAppsToggle": true})");
    EXPECT_TRUE(UserPreferences::DeactivateSuggestedApps());
}

/// Cloud saving whose read completes when the test says so.
class ScriptedCloud final : public Tamsel::Saving::Cloud::ICloudSaving {
public:
    // Hands out the same event on every call, so the one the module listens to is the one the test
    // invokes.
    Tamsel::Event<>& ReadComplete() override { return m_ReadComplete; }
    // The three saves drop what they are given; the test plays the cloud's part by writing to the
    // save manager itself.
    void Save(std::string_view, int, bool) override {}
    void Save(std::string_view, float, bool) override {}
    void Save(std::string_view, std::string_view, bool) override {}
    // Any user counts as valid, and the answer is given before the call returns.
    void ValidateUser(std::function<void(bool)> onComplete) override { onComplete(true); }

private:
    Tamsel::Event<> m_ReadComplete;
};

// Initialize applies the stored switches once, and a completed cloud read applies them again
// without another call to the module.
TEST_F(PreferencesTest, TheStartUpModuleAppliesTheStoredSwitchesAndAgainAfterEveryCloudRead) {
    auto cloud = std::make_shared<ScriptedCloud>();
    // Registered before Initialize, so that the module can find the service and listen to its
    // event.
    Tamsel::Core::CoreServices::Set<Tamsel::Saving::Cloud::ICloudSaving>(cloud);
    // This is the older store's key, so the effects end up muted only if Initialize also moves old
    // values to the configured keys.
    Engine::PlayerPrefs::SetInt("isSFXOn", 0);
    AudioManager* audio = AudioManager::Instance();
    auto module = Engine::DataAsset::CreateInstance<SettingsInitializer>();
    module->Initialize();
    EXPECT_TRUE(module->IsInitialized());
    EXPECT_TRUE(audio->IsSFXMuted);
    EXPECT_FALSE(audio->IsMusicMuted);
    EXPECT_EQ(Tamsel::WebViews::NativeWebViewTelemetry::PrivacyPolicyUrl(), "")
        << "the shipped document holds no address";

    // A cloud read brings another device's choice.
    Tamsel::Saving::SaveManager::Instance()->Save("MusicEnabled", false);
    // Writing through the save manager bypasses the setter, so the audio manager does not know of
    // the new value until the read completes.
    EXPECT_FALSE(audio->IsMusicMuted);
    cloud->ReadComplete().Invoke();
    EXPECT_TRUE(audio->IsMusicMuted);
    // The service registry is reached statically and outlives the test, so the fake is taken out
    // again.
    Tamsel::Core::CoreServices::Remove<Tamsel::Saving::Cloud::ICloudSaving>();
}

using SettingsConfigurationTest = SettingsTest;

TEST_F(SettingsConfigurationTest, LinksByTypePlatformAndLocale) {
    SetLocale("fr");
    // An object is looked up by locale or by platform with DEFAULT as the fallback, while a plain
    // string is used as it stands. For "fr", the empty "fr" entry of PrivacyPolicyUrl gives way to
    // DEFAULT, and TamselUrl yields its GOOGLEPLAY entry. The number under YoutubeUrl gives an
    // empty link.
    const auto configuration = Read<SettingsConfiguration>(R"({
        "PrivacyPolicyUrl": {"en": "https://p.invalid/en", "DEFAULT": "https://p.invalid/", "fr": ""},
        "UserAgreementUrl": {"fr": "https://u.invalid/fr"},
        "TamselUrl": {"GOOGLEPLAY": "https://t.invalid/store", "IOS": "https://t.invalid/other"},
        "MoreAppsUrl": {"DEFAULT": "https://m.invalid/"},
        "FacebookUrl": "https://f.invalid/", "YoutubeUrl": 4})");
    // The MoreFaq link comes from the help document and not from the settings document, so the
    // help document is attached before the lookups.
    configuration->SetHelpDocument(Read<HelpConfiguration>(R"({"HelpAndFaqUrl": {"fr": "https://h.invalid/fr"}})"));
    struct Case {
        SettingsUrlType type;
        const char* url;
    };
    // None and a value outside the enum, 42, both give an empty link instead of failing.
    for (const Case& c :
         {Case{SettingsUrlType::None, ""}, Case{SettingsUrlType::PrivacyPolicy, "https://p.invalid/"},
          Case{SettingsUrlType::UserAgreement, "https://u.invalid/fr"},
          Case{SettingsUrlType::Tamsel, "https://t.invalid/store"},
          Case{SettingsUrlType::MoreApps, "https://m.invalid/"}, Case{SettingsUrlType::Facebook, "https://f.invalid/"},
          Case{SettingsUrlType::Youtube, ""}, Case{SettingsUrlType::MoreFaq, "https://h.invalid/fr"},
          Case{static_cast<SettingsUrlType>(42), ""}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(configuration->GetUrl(c.type), c.url);
    }
}

TEST_F(SettingsConfigurationTest, SectionsTurnedOffByTheDocumentOrByCode) {
    // The number 3 is passed over, and HOW_TO_PLAY after it still counts.
    const auto configuration = Read<SettingsConfiguration>(R"({"DisabledSections": ["CREDITS", 3, "HOW_TO_PLAY"]})");
    // A second source beside the document's list: a section named by either of the two is off.
    SettingsConfiguration::CustomDisabledSectionIds().insert("RESET");
    // An empty id counts as enabled, and so does AUDIO, which neither source names.
    for (const auto& [id, enabled] : std::vector<std::pair<std::string, bool>>{
             {"", true}, {"CREDITS", false}, {"HOW_TO_PLAY", false}, {"RESET", false}, {"AUDIO", true}})
        EXPECT_EQ(configuration->IsSectionEnabled(id), enabled) << id;
    Tamsel::Json::JsonFile next;
    next.ParseFromString(R"({"DisabledSections": []})");
    // Loaded into the same object on purpose: if ids were gathered across documents, CREDITS would
    // still be off.
    configuration->LoadFromJsonFile(next);
    EXPECT_TRUE(configuration->IsSectionEnabled("CREDITS")) << "each document starts the list again";
}

TEST_F(SettingsConfigurationTest, TheLogoRecordComesFromItsJsonText) {
    // The ESRB value is a string that holds JSON of its own, hence the escaped quotes. It is
    // parsed a second time to fill ESRBLogo.
    const auto configuration = Read<SettingsConfiguration>(
        R"({"ShowESRB": false, "ESRB": "{\"CanTap\": false, \"Url\": \"https://r.invalid/\", \"UseAgeGate\": true}"})");
    EXPECT_FALSE(configuration->ShowESRB);
    // ShowESRB and the logo's own Show are separate flags. The inner record does not name Show, so
    // it keeps its default of true although ShowESRB is false.
    EXPECT_TRUE(configuration->ESRBLogo.Show);
    EXPECT_FALSE(configuration->ESRBLogo.CanTap);
    EXPECT_EQ(configuration->ESRBLogo.Url, "https://r.invalid/");
    EXPECT_TRUE(configuration->ESRBLogo.UseAgeGate);
    // A value of the wrong type and text that is not valid JSON both leave the default record:
    // tappable, without a gate and without a link.
    for (const char* bad : {R"({"ESRB": 5})", R"({"ESRB": "[not a record"})"}) {
        const auto fallback = Read<SettingsConfiguration>(bad);
        EXPECT_TRUE(fallback->ESRBLogo.CanTap) << bad;
        EXPECT_FALSE(fallback->ESRBLogo.UseAgeGate) << bad;
        EXPECT_EQ(fallback->ESRBLogo.Url, "") << bad;
    }
    // The built-in default is JSON text too and goes through the same parser. The ASSERT keeps an
    // empty result from being dereferenced.
    const auto parsed = SettingsConfiguration::ExternalLogo::FromJson(SettingsConfiguration::Defaults::ESRB());
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->Show && parsed->CanTap && !parsed->UseAgeGate);
}

TEST_F(SettingsConfigurationTest, AnUnverifiedDocumentCannotTurnTheGatesOff) {
    const auto configuration = Engine::DataAsset::CreateInstance<SettingsConfiguration>();
    // This flag is false by default, as the fallback records of the test before show, so it is
    // raised by hand to give the document something to turn off.
    configuration->ESRBLogo.UseAgeGate = true;
    Engine::ScopedLogCapture log;
    configuration->LoadFromJsonString(
        R"({"ShouldUseAgeGate": false, "ShowESRB": false, "ESRB": "{\"UseAgeGate\": false, \"CanTap\": false}"})");
    EXPECT_TRUE(configuration->ShouldUseAgeGate);
    EXPECT_TRUE(configuration->ESRBLogo.UseAgeGate);
    EXPECT_FALSE(configuration->ShowESRB) << "the rest of the document is read";
    // The inner record is taken field by field: CanTap follows the document to false while
    // UseAgeGate, in the same record, keeps its true.
    EXPECT_FALSE(configuration->ESRBLogo.CanTap);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "may not turn the parental gate off"));
}

TEST_F(SettingsConfigurationTest, TheShippedConfigurationGuardsItsLinksAndLoadsItsDocuments) {
    SetLocale("fr");
    const auto configuration = SettingsInitializer::Configuration();
    ASSERT_TRUE(configuration);
    EXPECT_TRUE(configuration->ShouldUseAgeGate);
    EXPECT_TRUE(configuration->ESRBLogo.UseAgeGate);
    // The link types used in this file are eight, counted from 0 to 7. A type added after them is
    // covered here once the bound is raised.
    for (int type = 0; type <= 7; ++type)
        EXPECT_EQ(configuration->GetUrl(static_cast<SettingsUrlType>(type)), "") << "no address is built in";
    // The fragment is French, which shows that the text for the current locale was picked.
    // Comparing a fragment leaves the wording around it free to change.
    EXPECT_NE(configuration->PrivacyPolicy().find("Rallux garde"), std::string::npos);
    EXPECT_NE(configuration->Credits().find("Rallux\n\nGame design\n"), std::string::npos);
    EXPECT_EQ(configuration->HowToPlay().size(), 2u);
}

TEST_F(SettingsConfigurationTest, TheHelpTextEndsWithTheHelpLinkWhenThereIsOne) {
    SetLocale("en");
    // An empty settings document will do, since the help text is put together from the two
    // documents attached below.
    const auto configuration = Read<SettingsConfiguration>("{}");
    configuration->SetHelpAndFaqDocument(Read<HelpAndFaqConfiguration>(R"({"en": {"Content": ["Ask us."]}})"));
    configuration->SetHelpDocument(Read<HelpConfiguration>(R"({"HelpAndFaqUrl": {"DEFAULT": "https://h.invalid/"}})"));
    // The content line ends with a line break and the link follows it. Without a link the break
    // stays, giving "Ask us.\n" further down.
    EXPECT_EQ(configuration->HelpAndFaq(), "Ask us.\nhttps://h.invalid/");
    // Null is accepted and detaches the help document. The link goes with it, and HowToPlay
    // returns an empty list.
    configuration->SetHelpDocument(nullptr);
    EXPECT_EQ(configuration->HelpAndFaq(), "Ask us.\n") << "no help document: nothing appended";
    EXPECT_TRUE(configuration->HowToPlay().empty());
}

TEST_F(SettingsConfigurationTest, TheResetDialogClosesOnEitherAnswerAndRunsTheActionsOnlyWhenConfirmed) {
    using Keys = Tamsel::UI::Views::Dialogs::DialogPromptView::FlowParameterKeys::Actions;
    // The recorder keeps the flow actions that the handler asks for, with their parameters, so the
    // dialog can be answered without being shown.
    auto* recorder = RaceTesting::StartRecordingFlow([] { Frames(3); });
    ASSERT_NE(recorder, nullptr);
    int resets = 0;
    // The second action is empty, so confirming has to step over it as well as run the first.
    auto handler = std::make_shared<ResetHandler>(std::vector<SettingsFunctionHandler::Action>{[&] { ++resets; }, {}});
    // Both answers go through the same handler and counter, so a total of 1 after the two rounds
    // means that one of them ran the action and the other did not.
    for (const auto answer : {Keys::CANCELLED_ACTION, Keys::CONFIRMED_ACTION}) {
        SCOPED_TRACE(answer);
        // Cleared in each round, so the prompt's request is at index 0 every time.
        recorder->asked.clear();
        handler->ShowConfirmationPrompt();
        ASSERT_EQ(recorder->Keys(), std::vector<std::string>{"GO_TO_DIALOG_PROMPT"});
        const auto& parameters = recorder->asked[0].parameters;
        // The answer doubles as the name of the parameter that holds its callback. Calling that
        // callback plays the press of the button.
        const auto* callback =
            Tamsel::Flow::FindParameter<Tamsel::UI::Views::Dialogs::DialogCallback>(parameters, answer);
        ASSERT_NE(callback, nullptr);
        (*callback)();
        EXPECT_EQ(recorder->Keys(), (std::vector<std::string>{"GO_TO_DIALOG_PROMPT", "CLOSE"}));
    }
    EXPECT_EQ(resets, 1);
}

}  // namespace
