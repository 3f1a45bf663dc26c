// The settings screen's outbound buttons: a tap checks the internet (the
// no-internet dialog offline), asks for a parental gate when configured and
// acts only after it succeeded; the logo's own record; the help page's
// device line; the documents' popups; the rating and more-apps buttons.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/device/platforms/IPlatformService.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/agegates/AgeGateView.h"
#include "framework/meta/ratings/RateThisAppManager.h"
#include "framework/meta/settings/SettingsButtonEffects.h"
#include "framework/meta/settings/SettingsTypes.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/startup/TUIInitializer.h"
#include "framework/meta/ui/startup/TamselUIConfiguration.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"
#include "tests/framework/meta/ui/ControlTestSupport.h"
#include "tests/support/FlowActionRecorder.h"

namespace {

using namespace Tamsel::Settings::Effects;
using Tamsel::AgeGates::AgeGateChallengeResult;
using Tamsel::Settings::Configurations::SettingsConfiguration;
using Tamsel::Settings::Configurations::SettingsUrlType;

class RecordingUriHandler final : public Tamsel::Platform::IUriHandler {
public:
    // The view is copied into a string of its own, since the caller's text may be gone when the
    // test looks at the list.
    void Open(std::string_view uri) override { opened.emplace_back(uri); }
    std::vector<std::string> opened;
};

// Reports Android and answers everything else with empty values. Only the addresses opened through
// UriHandler are kept.
class RecordingPlatform final : public Tamsel::Platform::IPlatformService {
public:
    Engine::OperatingSystemFamily Family() const override { return {}; }
    std::string Name() const override { return "Test"; }
    Engine::RuntimePlatform Type() const override { return Engine::RuntimePlatform::Android; }
    Tamsel::Platform::IUriHandler& UriHandler() override { return uris; }
    std::optional<Tamsel::Platform::Version> Version() const override { return std::nullopt; }
    std::shared_ptr<Tamsel::Platform::INativeDialog> CreateNativeDialog() override { return nullptr; }
    std::shared_ptr<Tamsel::Platform::INativeSpinner> CreateNativeSpinner() override { return nullptr; }
    bool IsInstalled(std::string_view) override { return false; }
    void LogNative(std::string_view, std::string_view) override {}
    void OpenAppSettings() override {}
    std::string GetDeviceFamily() const override { return {}; }
    std::string GetDeviceType() const override { return {}; }
    float GetScreenSizeInchesRounded() const override { return 0.0f; }
    // Held by value and handed out by reference, so the reference is good only while this platform
    // lives; the fixture's shared pointer keeps it alive through a test.
    RecordingUriHandler uris;
};

class EffectTest : public TUITesting::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        Tamsel::Settings::RegisterSettingsTypes();
        platform = std::make_shared<RecordingPlatform>();
        // From here on, code that asks the service registry for the platform gets the recording
        // one, so a link ends up in a list instead of a browser.
        Tamsel::Core::CoreServices::Set<Tamsel::Platform::IPlatformService>(platform);
        recorder = RaceTesting::StartRecordingFlow([] { Frames(3); });
        ASSERT_NE(recorder, nullptr);
        configuration = Engine::DataAsset::CreateInstance<SettingsConfiguration>();
        Tamsel::Json::JsonFile document;
        // The ESRB value is a text that holds a JSON document of its own, hence the escaped
        // quotes. It gives the logo a page and a gate setting separate from the other links.
        document.ParseFromString(R"({"FacebookUrl": "https://f.invalid/",
            "ESRB": "{\"Url\": \"https://r.invalid/\", \"UseAgeGate\": false}"})");
        configuration->LoadFromJsonFile(document);
        SetOnline(true);
    }
    void TearDown() override {
        // The registry is shared and outlives the fixture, so the platform is removed before the
        // base class tears down.
        Tamsel::Core::CoreServices::Remove<Tamsel::Platform::IPlatformService>();
        ControlTest::TearDown();
    }

    // The network kind and the check's answer are set together, so that the effects see one clear
    // state.
    static void SetOnline(bool online) {
        auto* reachability = Tamsel::Networking::TamselInternetReachability::Instance();
        reachability->SetNetworkReachability(online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                    : Engine::NetworkReachability::NotReachable);
        reachability->InternetIsReachableCallback(online ? "true" : "false");
    }

    template <typename T>
    T* MakeEffect(const std::string& name) {
        // The name given here is the one Tap takes, so it has to be unique among the objects alive
        // in a test.
        Engine::GameObject* object = AddImageObject(name);
        object->AddComponent<Tamsel::UI::TUIButton>();
        auto* effect = object->AddComponent<T>();
        // All effects share the fixture's configuration and do not get a copy. A test may change
        // it later, and effects already made follow the change.
        effect->SetConfiguration(configuration);
        return effect;
    }

    /// Ends the gate the last tap asked for.
    void CloseGate(AgeGateChallengeResult result) {
        using Keys = Tamsel::AgeGates::AgeGateView::FlowParameterKeys;
        // back() on an empty list is undefined, so a gate that was never asked for fails here. A
        // fatal assertion ends only this helper; the calling test goes on.
        ASSERT_FALSE(recorder->asked.empty());
        const auto* closed = Tamsel::Flow::FindParameter<Tamsel::AgeGates::AgeGateBuilder::ClosedAction>(
            recorder->asked.back().parameters, Keys::Actions::CLOSED_ACTION);
        ASSERT_NE(closed, nullptr);
        (*closed)(result);
    }

    std::shared_ptr<RecordingPlatform> platform;
    RaceTesting::ActionRecordingView* recorder = nullptr;
    std::shared_ptr<SettingsConfiguration> configuration;
};

TEST_F(EffectTest, ALinkOpensOnlineAndOnlyAfterItsGateSucceeded) {
    struct Case {
        const char* name;
        bool online;
        bool useAgeGate;
        std::optional<AgeGateChallengeResult> gate;  // none: no gate is expected
        std::vector<std::string> actions;
        bool opened;
    };
    // The internet check comes before the gate: the offline case wants a gate but gets only the
    // dialog. A cancelled gate counts like a failed one, and without a gate the link opens on the
    // tap itself.
    const Case cases[] = {
        {"offline", false, true, std::nullopt, {"GO_TO_DIALOG_PROMPT"}, false},
        {"no gate", true, false, std::nullopt, {}, true},
        {"gate passed", true, true, AgeGateChallengeResult::Success, {"GO_TO_AGE_GATE"}, true},
        {"gate failed", true, true, AgeGateChallengeResult::Failed, {"GO_TO_AGE_GATE"}, false},
        {"gate cancelled", true, true, AgeGateChallengeResult::Cancelled, {"GO_TO_AGE_GATE"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are emptied for each case, so the comparisons below see only this tap.
        recorder->asked.clear();
        platform->uris.opened.clear();
        SetOnline(c.online);
        auto* effect = MakeEffect<OpenUrlButtonEffect>(c.name);
        effect->SetUrlType(SettingsUrlType::Facebook);
        effect->SetUseAgeGate(c.useAgeGate);
        Tap(c.name);
        EXPECT_EQ(recorder->Keys(), c.actions);
        if (c.gate) {
            // Asking for the gate must not open anything by itself. The address may appear only
            // after CloseGate has delivered the result.
            EXPECT_TRUE(platform->uris.opened.empty()) << "nothing opens before the gate ends";
            CloseGate(*c.gate);
        }
        EXPECT_EQ(platform->uris.opened,
                  c.opened ? std::vector<std::string>{"https://f.invalid/"} : std::vector<std::string>{});
        Engine::Object::DestroyImmediate(effect->gameObject());
    }
}

TEST_F(EffectTest, TheUIConfigurationCanTakeTheGateOffALink) {
    auto ui = Engine::DataAsset::CreateInstance<Tamsel::UI::TamselUIConfiguration>();
    ui->LoadFromJsonString(R"({"ButtonEffects": {"facebook": {"UseAgeGate": false}}})");
    auto* effect = MakeEffect<OpenUrlButtonEffect>("Link");
    effect->SetUrlType(SettingsUrlType::Facebook);
    // Matches the effect to the "facebook" entry under ButtonEffects. It is set before the event
    // below is raised, as that is when the effect looks up its entry.
    effect->ConfigID = "facebook";
    // Raises the update by hand, as if the UI configuration had just been loaded.
    Tamsel::UI::TUIInitializer::ConfigurationUpdated().Invoke(ui.get());
    EXPECT_FALSE(effect->UseAgeGate());
    Tap("Link");
    EXPECT_TRUE(recorder->asked.empty());
    EXPECT_EQ(platform->uris.opened, std::vector<std::string>{"https://f.invalid/"});
}

TEST_F(EffectTest, TheLogoFollowsItsOwnRecord) {
    auto* logo = MakeEffect<ESRBButtonEffect>("Logo");
    // Set on purpose to a type with an address of its own. The logo ignores it and opens the page
    // from its ESRB record.
    logo->SetUrlType(SettingsUrlType::Facebook);
    // The effect's own setting asks for a gate and the record says false. The tap below shows that
    // the record wins.
    ASSERT_TRUE(logo->UseAgeGate()) << "the scene asks for a gate";
    Tap("Logo");
    EXPECT_TRUE(recorder->asked.empty()) << "the record's UseAgeGate is off";
    EXPECT_EQ(platform->uris.opened, std::vector<std::string>{"https://r.invalid/"}) << "the logo's own page";

    platform->uris.opened.clear();
    // CanTap is tested before the connection. Being offline would normally bring up the dialog, so
    // its absence shows that the tap was dropped at the very start.
    configuration->ESRBLogo.CanTap = false;
    SetOnline(false);
    Tap("Logo");
    EXPECT_TRUE(recorder->asked.empty()) << "not even the no-internet dialog";
    EXPECT_TRUE(platform->uris.opened.empty());
}

TEST_F(EffectTest, TheHelpPagesDeviceLineIsAScriptStringWhateverTheDeviceIsCalled) {
    // The two values are joined by an escaped newline inside one quoted string, and the statement
    // ends with a real newline so that the page's script starts on its own line.
    const std::string line = HelpAndFaqOpenUrlButtonEffect::FormDataLine("Android 14", "Pixel");
    EXPECT_EQ(line, "var tamselFormData='Android 14\\nPixel';\n");
    const std::string hostile =
        HelpAndFaqOpenUrlButtonEffect::FormDataLine("OS'; alert(1); //", "Tab\\\n</script>\x01\xE2\x80\xA8");
    EXPECT_EQ(hostile, "var tamselFormData='OS\\'; alert(1); //\\nTab\\\\\\n\\x3C/script\\x3E\\x01\\u2028';\n");
    auto* help = MakeEffect<HelpAndFaqOpenUrlButtonEffect>("Help");
    const std::string page = help->ProcessJavascript("show(tamselFormData);");
    // rfind with position 0 can match only at the start, so this tests for a prefix. The variable
    // must be declared before the script that uses it.
    EXPECT_EQ(page.rfind("var tamselFormData='", 0), 0u);
    EXPECT_TRUE(page.ends_with("';\nshow(tamselFormData);"));
}

TEST_F(EffectTest, ThePrivacyPolicyPopupScrollsItsTextAndClosesOnEitherButton) {
    using Keys = Tamsel::UI::Views::Dialogs::DialogPromptView::FlowParameterKeys;
    Tamsel::Json::JsonFile policy;
    auto document = Engine::DataAsset::CreateInstance<Tamsel::Settings::Configurations::PrivacyPolicyConfiguration>();
    policy.ParseFromString(R"({"en": {"Content": ["We keep little."]}})");
    document->LoadFromJsonFile(policy);
    configuration->SetPrivacyPolicyDocument(document);
    auto* effect = MakeEffect<PrivacyPolicyButtonEffect>("Policy");
    // Both buttons must lead to the same CLOSE action. The popup is opened anew for each, with the
    // list cleared, so each pass expects exactly two actions.
    for (const auto answer : {Keys::Actions::CANCELLED_ACTION, Keys::Actions::CONFIRMED_ACTION}) {
        SCOPED_TRACE(answer);
        recorder->asked.clear();
        effect->OpenAlternatePopup();
        ASSERT_EQ(recorder->Keys(), std::vector<std::string>{"GO_TO_DIALOG_PROMPT"});
        const auto& parameters = recorder->asked[0].parameters;
        const auto* scroll = Tamsel::Flow::FindParameter<std::string>(parameters, Keys::Text::SCROLLABLE_MESSAGE);
        ASSERT_NE(scroll, nullptr);
        // The newline at the end comes from joining the lines of the document; each line gets one,
        // the last included.
        EXPECT_EQ(*scroll, "We keep little.\n");
        (*Tamsel::Flow::FindParameter<Tamsel::UI::Views::Dialogs::DialogCallback>(parameters, answer))();
        EXPECT_EQ(recorder->Keys(), (std::vector<std::string>{"GO_TO_DIALOG_PROMPT", "CLOSE"}));
    }
}

TEST_F(EffectTest, RatingStartsTheManagersRatingAndMoreAppsOnlyLogs) {
    using Tamsel::Meta::RateThisAppManager;
    auto* rate = MakeEffect<RateThisAppButtonEffect>("Rate");
    // Takes the gate away, so the tap goes straight on to the rating and no callback has to be
    // called.
    rate->SetUseAgeGate(false);
    {
        // Without a manager the tap warns and does nothing more. The effect does not create one
        // itself, which is why the test prewarms it below.
        Engine::ScopedLogCapture log;
        Tap("Rate");
        EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "no rate-this-app manager runs"));
    }
    RateThisAppManager::PrewarmInstance();
    ASSERT_FALSE(RateThisAppManager::IsInstanceNull());
    EXPECT_FALSE(RateThisAppManager::Instance()->IsAppRated());
    Tap("Rate");
    EXPECT_TRUE(RateThisAppManager::Instance()->IsAppRated()) << "the press rated the app through the manager";
    auto* more = MakeEffect<MoreAppsButtonEffect>("More");
    more->SetUseAgeGate(true);
    Tap("More");
    // The capture starts after the tap, so it holds only what the passed gate sets off.
    Engine::ScopedLogCapture log;
    CloseGate(AgeGateChallengeResult::Success);
    // The refusal is logged as an exception and does not escape from the gate's callback, so the
    // caller needs no handler.
    EXPECT_TRUE(log->Contains(Engine::LogType::Exception, "MoreApps is no longer supported."));
    EXPECT_TRUE(platform->uris.opened.empty());
}

}  // namespace
