/*
 * Opens a button's address after a connectivity check and, if asked for, a parental gate. Follow
 * is the common path: OpenLinkButtonEffect enters it with its own fields, while ESRBButtonEffect
 * first fills them from the configuration. TelemetryEventButtonEffect stands apart and only logs
 * the confirm event on release.
 */
#include "framework/meta/legal/OpenLinkButtonEffect.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/legal/LegalLinkOpener.h"
#include "framework/meta/legal/LegalPopupTelemetry.h"
#include "framework/meta/legal/LegalRequirementsManager.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/meta/ui/views/dialogs/NetworkReachabilityDialog.h"

namespace Tamsel::Legal::UI {

using Tamsel::AgeGates::AgeGateBuilder;
using Tamsel::AgeGates::AgeGateChallengeResult;

void OpenLinkButtonEffect::DescribeFields(Engine::FieldTable<OpenLinkButtonEffect>& f) {
    f.Field("_text", &OpenLinkButtonEffect::_text);
    f.Field("URL", &OpenLinkButtonEffect::URL);
    f.Field("UseAgeGate", &OpenLinkButtonEffect::UseAgeGate);
}

void OpenLinkButtonEffect::OnButtonPressed(Tamsel::UI::Interfaces::ITUIButton* button) {
    TUIButtonEffect::OnButtonPressed(button);
    Follow();
}

void OpenLinkButtonEffect::Follow() {
    if (!Tamsel::UI::Views::Dialogs::NetworkReachabilityDialog::EvaluateConnectivity()) return;
    if (!UseAgeGate) {
        OpenURL();
        return;
    }
    m_Gate = std::make_shared<AgeGateBuilder>();
    Engine::Ref<OpenLinkButtonEffect> self(this);
    // OpenURL runs only on a success; any other result, or an effect that no longer exists, opens
    // nothing.
    m_Gate->Closed.Add(AgeGateBuilder::ClosedHandler(this, [self](AgeGateChallengeResult result) {
        if (OpenLinkButtonEffect* effect = self.get(); effect != nullptr && result == AgeGateChallengeResult::Success)
            effect->OpenURL();
    }));
    m_Gate->ShowAgeGate();
}

void OpenLinkButtonEffect::OpenURL() {
    if (URL.empty()) {
        LegalLinkOpener::Open(URL, true);  // logs that there is nothing to open
        return;
    }
    // Comes after the gate, so a press that fails the gate is neither logged nor counted.
    LogTelemetry();
    // Buttons without a tag open their address but leave the tap counts alone.
    if (Tag != LinkTag::Undefined) LegalRequirementsManager::AddClick(Tag);
    LegalLinkOpener::Open(URL, true);
}

void OpenLinkButtonEffect::LogTelemetry() {
    Tamsel::UI::TUIText* text = _text.get();
    // Set anew for each event, so the value follows the label's current text; without a label it
    // is empty.
    TelemetryParameters.Set("Link", text != nullptr ? text->Value() : std::string());
    LegalPopupTelemetry::LogEvent("Link", TelemetryParameters);
}

void ESRBButtonEffect::OnButtonPressed(Tamsel::UI::Interfaces::ITUIButton* button) {
    // Calls the base of OpenLinkButtonEffect directly, because that class's own handler would call
    // Follow before the address below is set.
    TUIButtonEffect::OnButtonPressed(button);
    const auto& configuration = LegalRequirementsManager::Configuration();
    if (!configuration || !configuration->EsrbLogo.CanTap) return;
    // Copied on each press, so a configuration set since the last press takes effect.
    UseAgeGate = configuration->EsrbLogo.UseAgeGate;
    URL = configuration->EsrbLogo.Url;
    Follow();
}

void ESRBButtonEffect::LogTelemetry() {
    TelemetryParameters.Set("Logo", "ESRB");
    LegalPopupTelemetry::LogEvent("Logo", TelemetryParameters);
}

void TelemetryEventButtonEffect::OnButtonReleased(Tamsel::UI::Interfaces::ITUIButton* button) {
    TUIButtonEffect::OnButtonReleased(button);
    LegalPopupTelemetry::LogEvent(LegalPopupTelemetry::Events::ConfirmPressed);
}

}  // namespace Tamsel::Legal::UI
