// The effects of the legal popup's buttons. A link button checks the
// internet (the no-internet dialog shows when it is off), asks a parental
// gate first when told to, then logs "Link" with the label's text, counts
// the tap by its document tag (none for `Undefined`) and opens the page in
// the in-app web view. The rating-board logo does the same with the
// configuration's logo record and logs "Logo". The confirm button logs
// "LegalPopup.ConfirmPressed" when released.
#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/meta/legal/LegalPopupConfiguration.h"
#include "framework/meta/ui/buttons/TUIButtonEffect.h"
#include "framework/telemetry/core/EventParameters.h"

namespace Tamsel::AgeGates {
class AgeGateBuilder;
}
namespace Tamsel::UI {
class TUIText;
}

namespace Tamsel::Legal::UI {

class OpenLinkButtonEffect : public Tamsel::UI::TUIButtonEffect {
public:
    using LinkTag = LegalPopupConfiguration::LinkTag;

    Analytics::EventParameters TelemetryParameters;
    Engine::Ref<Tamsel::UI::TUIText> _text;
    std::string URL;
    bool UseAgeGate = true;
    LinkTag Tag = LinkTag::Undefined;

    void OnButtonPressed(Tamsel::UI::Interfaces::ITUIButton* button) override;
    virtual void OpenURL();
    virtual void LogTelemetry();

    static void DescribeFields(Engine::FieldTable<OpenLinkButtonEffect>& f);

protected:
    /// The internet check, the gate when asked, then OpenURL.
    void Follow();

private:
    std::shared_ptr<Tamsel::AgeGates::AgeGateBuilder> m_Gate;
};

class ESRBButtonEffect : public OpenLinkButtonEffect {
public:
    void OnButtonPressed(Tamsel::UI::Interfaces::ITUIButton* button) override;
    void LogTelemetry() override;
};

class TelemetryEventButtonEffect : public Tamsel::UI::TUIButtonEffect {
public:
    void OnButtonReleased(Tamsel::UI::Interfaces::ITUIButton* button) override;
};

}  // namespace Tamsel::Legal::UI
