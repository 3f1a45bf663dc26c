/*
 * Carries out what the settings buttons do when released. HandleRelease checks the precondition,
 * then either calls OnAgeGateSuccess at once or shows an age gate whose success callback leads
 * there; the rating and more-apps effects put their action in that method. The URL effects open an
 * address through the platform or in a web view, with a script if one is set, and can show a text
 * in a dialog instead. Subclasses replace single steps: the help effect puts device data before
 * the script, and the logo effect supplies its own URL and gate flag.
 */
#include "framework/meta/settings/SettingsButtonEffects.h"

#include <cstdio>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SystemInfo.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/platforms/IPlatformService.h"
#include "framework/device/webviews/NativeWebViewManager.h"
#include "framework/device/webviews/NativeWebViewOption.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/ratings/RateThisAppManager.h"
#include "framework/meta/ui/startup/ButtonEffectsSettings.h"
#include "framework/meta/ui/startup/TamselUIConfiguration.h"
#include "framework/meta/ui/views/dialogs/DialogBuilder.h"
#include "framework/meta/ui/views/dialogs/NetworkReachabilityDialog.h"

namespace Tamsel::Settings::Effects {

namespace {

using Configurations::SettingsConfiguration;
using Configurations::SettingsUrlType;
using UI::Views::Dialogs::NetworkReachabilityDialog;

/// A text as the inside of a single-quoted script string: quotes, backslashes,
/// line breaks, control characters and the characters that could end a
/// script element are escaped, so the text cannot leave its string.
std::string EscapeForScriptString(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Read as unsigned because a signed char would make bytes from 0x80 up negative: they
        // would pass the control character test below and never equal 0xE2.
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\'':
                escaped += "\\'";
                break;
            case '"':
                escaped += "\\\"";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '<':
                escaped += "\\x3C";
                break;
            case '>':
                escaped += "\\x3E";
                break;
            default:
                // U+2028 and U+2029 end a line inside a script string too.
                if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
                    (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
                     static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
                    // In UTF-8 these characters are the bytes E2 80 A8 and E2 80 A9. The length
                    // check above keeps a sequence cut off at the end of the text from being read
                    // past it; its bytes are copied as they are.
                    escaped += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
                    // With the loop's own increment this steps over all three bytes.
                    i += 2;
                } else if (c < 0x20 || c == 0x7F) {
                    // Room for the backslash, the x, two hex digits and the terminating zero; a
                    // tab, for example, becomes \x09.
                    char code[5];
                    std::snprintf(code, sizeof code, "\\x%02X", c);
                    escaped += code;
                } else {
                    // Other bytes, including the rest of multi-byte UTF-8 characters, pass through
                    // unchanged.
                    escaped += static_cast<char>(c);
                }
        }
    }
    return escaped;
}

}  // namespace

// ---- AgeGateButtonEffect ----------------------------------------------------

void AgeGateButtonEffect::DescribeFields(Engine::FieldTable<AgeGateButtonEffect>& f) {
    // The quoted names are separate from the member names, so renaming a member alone does not
    // change the name in the field table.
    f.Field("_configuration", &AgeGateButtonEffect::_configuration);
    f.Field("_challengeType", &AgeGateButtonEffect::_challengeType);
    f.Field("_showLeavingAgeGate", &AgeGateButtonEffect::_showLeavingAgeGate);
    f.Field("_useAgeGate", &AgeGateButtonEffect::_useAgeGate);
    f.Field("_ageGateFlowAction", &AgeGateButtonEffect::_ageGateFlowAction);
}

void AgeGateButtonEffect::SetConfiguration(std::shared_ptr<SettingsConfiguration> configuration) {
    // Null is ignored rather than stored, so a configuration once set stays in place.
    if (!configuration) return;
    _configuration = std::move(configuration);
    // This overwrites the action even with an empty one, and OnConfigurationUpdated writes the
    // same field, so the later of the two calls decides.
    _ageGateFlowAction = _configuration->AgeGateFlowAction();
}

void AgeGateButtonEffect::OnConfigurationUpdated(UI::TamselUIConfiguration* config) {
    UI::TUIButtonEffect::OnConfigurationUpdated(config);
    if (config == nullptr) return;
    const auto* settings = config->FindButtonEffectsSettings(ConfigID);
    if (settings == nullptr) return;
    // An empty action in the settings means no override, and the present one is kept.
    if (!settings->FlowAction.empty()) _ageGateFlowAction = settings->FlowAction;
    settings->UseAgeGate(_useAgeGate);
}

void AgeGateButtonEffect::OnButtonReleased(UI::Interfaces::ITUIButton* button) {
    UI::TUIButtonEffect::OnButtonReleased(button);
    HandleRelease();
}

void AgeGateButtonEffect::HandleRelease() {
    // The precondition comes first: offline no gate is ever shown.
    if (!ArePreconditionsSatisfied()) return;
    // With the gate off, the press takes the same exit as a passed gate, so an effect needs to put
    // its action only in OnAgeGateSuccess.
    if (!_useAgeGate) {
        OnAgeGateSuccess();
        return;
    }
    // The callbacks are handed to the gate and can run after this call has returned. They
    // therefore hold a Ref instead of a bare this, and each does nothing when get() yields null.
    Engine::Ref<AgeGateButtonEffect> self(this);
    ShowAgeGate(
        [self] {
            if (AgeGateButtonEffect* effect = self.get()) effect->OnAgeGateCancellation();
        },
        [self] {
            if (AgeGateButtonEffect* effect = self.get()) effect->OnAgeGateFailure();
        },
        [self] {
            if (AgeGateButtonEffect* effect = self.get()) effect->OnAgeGateSuccess();
        });
}

void AgeGateButtonEffect::ShowAgeGate(std::function<void()> onCancel, std::function<void()> onFail,
                                      std::function<void()> onSuccess) {
    auto builder = std::make_shared<AgeGates::AgeGateBuilder>();
    builder->ChallengeType = _challengeType;
    builder->ShowLeavingAgeGate = _showLeavingAgeGate;
    // Without an action of its own, the effect leaves the builder's FlowAction as it was.
    if (!_ageGateFlowAction.empty()) builder->FlowAction = _ageGateFlowAction;
    // Empty callbacks are not added, since calling an empty std::function throws.
    if (onCancel) builder->Cancelled.Add(std::move(onCancel));
    if (onFail) builder->Failed.Add(std::move(onFail));
    if (onSuccess) builder->Succeeded.Add(std::move(onSuccess));
    // Comes last, so that the options and callbacks are in place before the gate can report a
    // result.
    builder->ShowAgeGate();
}

// ---- OpenUrlButtonEffect ----------------------------------------------------

void OpenUrlButtonEffect::DescribeFields(Engine::FieldTable<OpenUrlButtonEffect>& f) {
    f.Field("_urlType", &OpenUrlButtonEffect::_urlType);
    f.Field("_useNativeWebView", &OpenUrlButtonEffect::_useNativeWebView);
    f.Field("_javascriptSource", &OpenUrlButtonEffect::_javascriptSource);
}

bool OpenUrlButtonEffect::ArePreconditionsSatisfied() { return NetworkReachabilityDialog::EvaluateConnectivity(); }

void OpenUrlButtonEffect::OpenUrl(const std::string& url, bool useNativeView) {
    // GetUrl returns an empty string for a null configuration, so a button without one opens
    // nothing.
    if (url.empty()) return;
    if (useNativeView) {
        OpenNativeWebView(url);
        return;
    }
    // Without a platform service the press ends here silently.
    if (auto platform = Core::CoreServices::Get<Platform::IPlatformService>()) platform->UriHandler().Open(url);
}

void OpenUrlButtonEffect::OpenNativeWebView(const std::string& url) {
    std::string script;
    // A script resource that cannot be loaded counts as an empty script, so the page still opens,
    // only without a script.
    if (!_javascriptSource.empty()) script = Engine::Resources::LoadText(_javascriptSource).value_or("");
    WebViews::NativeWebViewManager* manager = WebViews::NativeWebViewManager::Instance();
    if (script.empty()) {
        manager->OpenNativeWebView(url);
        return;
    }
    // ProcessJavascript runs only for a script with content, so a subclass's additions are never
    // sent on their own.
    manager->OpenNativeWebView(url, {WebViews::NativeWebViewOption::Javascript(ProcessJavascript(script))});
}

std::string OpenUrlButtonEffect::GetUrl(const SettingsConfiguration* configuration, SettingsUrlType urlType) {
    return configuration == nullptr ? std::string() : configuration->GetUrl(urlType);
}

void OpenUrlButtonEffect::TriggerFlowAction(std::string_view action, const Flow::ParameterDictionary& parameters) {
    // The null test has to come before Instance(), whose result is dereferenced without another
    // check.
    if (action.empty() || Flow::FlowManager::IsInstanceNull()) return;
    Flow::FlowManager::Instance()->TriggerAction(action, parameters, {}, Engine::LoadSceneMode::Additive);
}

// ---- the documents' popups ------------------------------------------------

bool UrlAltPopupButtonEffect::OpenAlternatePopup() {
    UI::Views::Dialogs::DialogBuilder builder;
    builder.IsLocalized = false;
    builder.TitleText = Title();
    // Exactly one of the two message fields receives the text and the other is explicitly emptied,
    // so it cannot appear twice.
    if (IsMessageTextScrollable) {
        builder.MessageText = std::string();
        builder.ScrollMessageText = Text();
    } else {
        builder.MessageText = Text();
        builder.ScrollMessageText = std::string();
    }
    // The unary plus turns the lambda into a plain function pointer. Nothing is captured, so
    // closing the dialog does not depend on this effect still existing.
    builder.Cancelled().Add(+[] { TriggerFlowAction(FlowActions::Close); });
    builder.Confirmed().Add(+[] { TriggerFlowAction(FlowActions::Close); });
    return builder.ShowDialog();
}

std::string HelpAndFaqOpenUrlButtonEffect::FormDataLine(std::string_view operatingSystem,
                                                        std::string_view deviceModel) {
    // FormDataPrefix has to leave a single-quoted string open, as the closing quote is added here.
    // The "\\n" between the values is a backslash and an n that the script reads as a line break,
    // while the final "\n" is a real line feed ending the statement. System "OS 1" and model "M2"
    // give the prefix followed by OS 1\nM2'; and then the line feed.
    return std::string(FormDataPrefix) + EscapeForScriptString(operatingSystem) + "\\n" +
           EscapeForScriptString(deviceModel) + "';\n";
}

std::string HelpAndFaqOpenUrlButtonEffect::ProcessJavascript(const std::string& source) const {
    // The data line goes ahead of the source so that its value is set by the time the script's own
    // statements run.
    return FormDataLine(Engine::SystemInfo::operatingSystem(), Engine::SystemInfo::deviceModel()) + source;
}

// ---- the rating board's logo ------------------------------------------------

void ESRBButtonEffect::Awake() {
    UrlAltPopupButtonEffect::Awake();
    // Without a configuration the object's active state is left as it is.
    if (_configuration && gameObject() != nullptr) gameObject()->SetActive(_configuration->ESRBLogo.Show);
}

void ESRBButtonEffect::OnButtonReleased(UI::Interfaces::ITUIButton* button) {
    // Returns before the base call, so a logo that cannot be tapped skips the inherited release
    // handling altogether.
    if (!_configuration || !_configuration->ESRBLogo.CanTap) return;
    // Copied at each press and before the base call, because HandleRelease reads _useAgeGate to
    // decide whether a gate is shown; a value set earlier by other means is overwritten.
    _useAgeGate = _configuration->ESRBLogo.UseAgeGate;
    UrlAltPopupButtonEffect::OnButtonReleased(button);
}

void ESRBButtonEffect::OpenUrl(const std::string& url, bool useNativeView) {
    (void)url;
    // The logo's own URL replaces the one passed in. Without a configuration the empty string
    // makes the base method return without opening anything.
    OpenUrlButtonEffect::OpenUrl(_configuration ? _configuration->ESRBLogo.Url : std::string(), useNativeView);
}

// ---- rating and more apps ---------------------------------------------------

bool RateThisAppButtonEffect::ArePreconditionsSatisfied() { return NetworkReachabilityDialog::EvaluateConnectivity(); }

void RateThisAppButtonEffect::OnAgeGateSuccess() {
    // Tested at the press rather than at setup, so a manager that starts later is still found.
    if (Meta::RateThisAppManager::IsInstanceNull()) {
        Engine::Debug::LogWarning("RateThisAppButtonEffect: no rate-this-app manager runs; the press does nothing.",
                                  this);
        return;
    }
    Meta::RateThisAppManager::Instance()->HandleRateItPressed();
}

bool MoreAppsButtonEffect::ArePreconditionsSatisfied() { return NetworkReachabilityDialog::EvaluateConnectivity(); }

void MoreAppsButtonEffect::OnAgeGateSuccess() {
    Engine::Debug::LogException("NotImplementedException: " + std::string(NotSupportedMessage), this);
}

}  // namespace Tamsel::Settings::Effects
