// The settings screen's buttons that lead out of the app: each is a plain
// styled button with one of these effects. On release the effect checks its
// precondition (an internet connection; offline the no-internet dialog shows
// and nothing else happens), then, when configured, asks for a parental gate
// and waits for it to succeed, then acts: it opens a link in the in-app web
// view or the system browser, or starts the rating flow. The links and texts
// come from the settings configuration, so they follow its updates.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/flow/FlowTypes.h"
#include "framework/meta/agegates/AgeGateChallengeType.h"
#include "framework/meta/settings/SettingsConfiguration.h"
#include "framework/meta/ui/buttons/TUIButtonEffect.h"

namespace Tamsel::Settings::Effects {

/// Whatever takes the settings configuration (effects, sections).
class ISettingsConfigurable {
public:
    virtual ~ISettingsConfigurable() = default;
    virtual void SetConfiguration(std::shared_ptr<Configurations::SettingsConfiguration> configuration) = 0;
};

class AgeGateButtonEffect : public UI::TUIButtonEffect, public ISettingsConfigurable {
public:
    static constexpr std::string_view DefaultAgeGateFlowAction = "GO_TO_AGE_GATE";

    /// A null configuration is ignored; otherwise its gate action becomes this effect's.
    void SetConfiguration(std::shared_ptr<Configurations::SettingsConfiguration> configuration) override;
    const std::shared_ptr<Configurations::SettingsConfiguration>& Configuration() const { return _configuration; }
    bool UseAgeGate() const { return _useAgeGate; }
    void SetUseAgeGate(bool useAgeGate) { _useAgeGate = useAgeGate; }
    const std::string& AgeGateFlowAction() const { return _ageGateFlowAction; }
    AgeGates::AgeGateChallengeType ChallengeType() const { return _challengeType; }

    virtual bool ArePreconditionsSatisfied() { return true; }
    virtual void OnAgeGateCancellation() {}
    virtual void OnAgeGateFailure() {}
    virtual void OnAgeGateSuccess() {}

    /// Requests the gate with this effect's challenge; the callbacks follow its outcome.
    void ShowAgeGate(std::function<void()> onCancel, std::function<void()> onFail, std::function<void()> onSuccess);

    static void DescribeFields(Engine::FieldTable<AgeGateButtonEffect>& f);

protected:
    void OnButtonReleased(UI::Interfaces::ITUIButton* button) override;
    void OnConfigurationUpdated(UI::TamselUIConfiguration* config) override;
    /// The release handling after the base step: precondition, gate, action.
    void HandleRelease();

    std::shared_ptr<Configurations::SettingsConfiguration> _configuration;
    AgeGates::AgeGateChallengeType _challengeType = AgeGates::AgeGateChallengeType::Default;
    bool _showLeavingAgeGate = true;
    bool _useAgeGate = true;
    std::string _ageGateFlowAction{DefaultAgeGateFlowAction};
};

class OpenUrlButtonEffect : public AgeGateButtonEffect {
public:
    /// Online, or the no-internet dialog and false.
    bool ArePreconditionsSatisfied() override;
    void OnAgeGateSuccess() override { OpenUrl(); }
    /// Opens the configured link of this effect's type.
    void OpenUrl() { OpenUrl(GetUrl(_configuration.get(), _urlType), _useNativeWebView); }
    /// Nothing for an empty address; the in-app web view, else the system's URI handler.
    virtual void OpenUrl(const std::string& url, bool useNativeView);
    /// The page script as the page receives it (here: unchanged).
    virtual std::string ProcessJavascript(const std::string& source) const { return source; }

    static std::string GetUrl(const Configurations::SettingsConfiguration* configuration,
                              Configurations::SettingsUrlType urlType);
    static void TriggerFlowAction(std::string_view action, const Flow::ParameterDictionary& parameters = {});

    Configurations::SettingsUrlType UrlType() const { return _urlType; }
    void SetUrlType(Configurations::SettingsUrlType type) { _urlType = type; }
    void SetUseNativeWebView(bool use) { _useNativeWebView = use; }
    /// The resource of the page script ("" for none).
    void SetJavascriptSource(std::string resource) { _javascriptSource = std::move(resource); }

    static void DescribeFields(Engine::FieldTable<OpenUrlButtonEffect>& f);

protected:
    /// Opens the page in the in-app web view, with the processed script when there is one.
    virtual void OpenNativeWebView(const std::string& url);

    Configurations::SettingsUrlType _urlType = Configurations::SettingsUrlType::None;
    bool _useNativeWebView = false;
    std::string _javascriptSource;
};

/// A link whose document can also be shown in the app, as a dialog.
class UrlAltPopupButtonEffect : public OpenUrlButtonEffect {
public:
    struct FlowActions {
        static constexpr std::string_view Close = "CLOSE";
    };
    bool IsMessageTextScrollable = true;

    virtual std::string Title() const = 0;
    virtual std::string Text() const = 0;
    /// Shows the document in a dialog that closes on either button; true when the flow took it.
    bool OpenAlternatePopup();
};

class PrivacyPolicyButtonEffect final : public UrlAltPopupButtonEffect {
public:
    std::string Title() const override { return _configuration ? _configuration->PrivacyPolicyTitle() : ""; }
    std::string Text() const override { return _configuration ? _configuration->PrivacyPolicy() : ""; }
};

class UserAgreementButtonEffect final : public UrlAltPopupButtonEffect {
public:
    std::string Title() const override { return _configuration ? _configuration->UserAgreementTitle() : ""; }
    std::string Text() const override { return _configuration ? _configuration->UserAgreement() : ""; }
};

/// The help page, which receives one line of device data before its script.
class HelpAndFaqOpenUrlButtonEffect final : public UrlAltPopupButtonEffect {
public:
    static constexpr std::string_view FormDataPrefix = "var tamselFormData='";

    std::string Title() const override { return _configuration ? _configuration->HelpAndFaqTitle() : ""; }
    std::string Text() const override { return _configuration ? _configuration->HelpAndFaq() : ""; }
    /// The device line (a script string literal, escaped), then the script.
    std::string ProcessJavascript(const std::string& source) const override;
    /// The device line for a system description and a device model.
    static std::string FormDataLine(std::string_view operatingSystem, std::string_view deviceModel);
};

/// The rating board's logo: shown, tappable and gated as its record says.
class ESRBButtonEffect final : public UrlAltPopupButtonEffect {
public:
    std::string Title() const override { return ""; }
    std::string Text() const override { return ""; }
    void Awake() override;
    /// Opens the logo's own page, whatever address it is given.
    void OpenUrl(const std::string& url, bool useNativeView) override;
    using OpenUrlButtonEffect::OpenUrl;

protected:
    void OnButtonReleased(UI::Interfaces::ITUIButton* button) override;
};

class RateThisAppButtonEffect final : public AgeGateButtonEffect {
public:
    bool ArePreconditionsSatisfied() override;
    void OnAgeGateSuccess() override;
};

class MoreAppsButtonEffect final : public AgeGateButtonEffect {
public:
    static constexpr std::string_view NotSupportedMessage =
        "MoreApps is no longer supported. Tamsel Network code should be invoked here!";
    bool ArePreconditionsSatisfied() override;
    void OnAgeGateSuccess() override;
};

}  // namespace Tamsel::Settings::Effects
