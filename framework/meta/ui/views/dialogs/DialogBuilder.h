// Describes one dialog of the generic dialog screen and opens it: the
// settings become flow parameters (CreateFlowParameters) and ShowDialog
// triggers the flow action ("GO_TO_DIALOG_PROMPT" unless told otherwise).
// The screen reports back through the five events; their handlers live as
// long as the open dialog's callbacks, which share them, so a builder may
// go out of scope once the dialog is shown. With IsLocalized every text is
// a localisation key.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "framework/flow_ui/flow/FlowTypes.h"
#include "framework/meta/ui/views/dialogs/DialogTypes.h"

namespace Tamsel::UI {
class TUIStyleResource;
}

namespace Tamsel::UI::Views::Dialogs {

class DialogBuilder {
public:
    static constexpr std::string_view DefaultFlowAction = "GO_TO_DIALOG_PROMPT";

    /// The events the dialog raises; shared with the dialog's callbacks.
    struct Events {
        Tamsel::Event<> Confirmed;
        Tamsel::Event<> Cancelled;
        Tamsel::Event<> Closed;
        Tamsel::Event<> Opened;
        Tamsel::Event<> CloseButtonReleased;
    };

    DialogBuilder();

    std::shared_ptr<TUIStyleResource> Style;
    bool IsBackgroundButtonEnabled = true;
    bool IsOverlayEnabled = true;
    bool IsLocalized = false;
    bool IsCloseButtonActive = true;
    bool IsInternetEnabled = false;
    std::optional<std::string> CancelButtonText;
    std::optional<std::string> ConfirmButtonText;
    std::optional<std::string> MessageText;
    std::optional<std::string> ScrollMessageText;
    std::optional<std::string> TitleText;
    int TextSizeOverride = -1;
    int MaxTextSize = 0;
    std::string ContentFontStyle;
    std::string FlowAction{DefaultFlowAction};
    /// Extra parameters, copied last: an entry replaces a built-in one of
    /// exactly the same key ("TITLE" does, "title" is passed beside it).
    Flow::ParameterDictionary FlowParameters;

    Tamsel::Event<>& Confirmed() { return m_Events->Confirmed; }
    Tamsel::Event<>& Cancelled() { return m_Events->Cancelled; }
    Tamsel::Event<>& Closed() { return m_Events->Closed; }
    Tamsel::Event<>& Opened() { return m_Events->Opened; }
    Tamsel::Event<>& CloseButtonReleased() { return m_Events->CloseButtonReleased; }

    /// An extra button; ignored for an empty text or action or a text already added.
    void AddButton(const std::string& text, DialogCallback action);
    /// A rectangle the dialog moves into its message area; null is ignored.
    void AddContent(Engine::RectTransform* content);

    const DialogButtons& Buttons() const { return _dynamicButtons; }
    const DialogContent& Content() const { return _dynamicContent; }

    Flow::ParameterDictionary CreateFlowParameters() const;
    /// Opens the dialog; nothing without a flow manager or with an empty action.
    /// True when the flow took the action.
    bool ShowDialog() const;

private:
    std::shared_ptr<Events> m_Events;
    DialogButtons _dynamicButtons;
    DialogContent _dynamicContent;
};

}  // namespace Tamsel::UI::Views::Dialogs
