/*
 * Shows a message with two buttons and sends the answer back through the flow manager. Loading
 * reads the parameters and wires the buttons and the panel; opening shows the panel. A fired
 * button stores the answer and hides the panel, whose completion callback then closes the popup;
 * without a panel the close follows directly. Closing the view removes the handlers that loading
 * added.
 */
#include "game/framework/popups/GenericMessagePopupView.h"

#include <any>

#include "engine/content/FieldCodecs.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/text/LocalizedText.h"
#include "game/framework/ui/EliteUIPanel.h"

namespace Tamsel::Racing {

namespace {

/// A text parameter as a string; false when absent or not text.
bool GenericPopupText(const Flow::ParameterDictionary& parameters, std::string_view key, std::string& text) {
    const auto found = parameters.find(key);
    if (found == parameters.end()) return false;
    const std::any& value = found->second;
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so the
    // accepted types can be tried in turn.
    if (const auto* s = std::any_cast<std::string>(&value)) {
        text = *s;
        return true;
    }
    if (const auto* view = std::any_cast<std::string_view>(&value)) {
        text = std::string(*view);
        return true;
    }
    // Here the cast gives a pointer to the stored pointer, so both are checked: a null C string
    // counts as absent instead of reaching the std::string assignment.
    if (const auto* chars = std::any_cast<const char*>(&value); chars && *chars) {
        text = *chars;
        return true;
    }
    return false;
}

}  // namespace

void GenericMessagePopupView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    std::string text;
    if (GenericPopupText(parameters, ViewInputKeys::GENERIC_MESSAGE_LOCALIZED_KEY, text) && m_Message)
        m_Message->SetKey(text);
    // An empty id still sets the flag, which keeps "given but empty" apart from "not given".
    // Whatever text type came in, the id is held as a std::string.
    if (GenericPopupText(parameters, ViewInputKeys::POPUP_ID_KEY, text)) {
        m_PopupID = text;
        m_HasPopupID = true;
    }
    // Adding first removes an equal handler, so the buttons are never wired twice.
    if (m_ConfirmButton) {
        m_ConfirmButton->ButtonFiredResponse.Add({this, &GenericMessagePopupView::OnConfirmButtonFired});
        m_ConfirmButton->ButtonUpResponse.Add({this, &GenericMessagePopupView::OnButtonUp});
        m_ConfirmButton->ButtonDownResponse.Add({this, &GenericMessagePopupView::OnButtonDown});
    }
    if (m_CancelButton) {
        m_CancelButton->ButtonFiredResponse.Add({this, &GenericMessagePopupView::OnCancelButtonFired});
        m_CancelButton->ButtonUpResponse.Add({this, &GenericMessagePopupView::OnButtonUp});
        m_CancelButton->ButtonDownResponse.Add({this, &GenericMessagePopupView::OnButtonDown});
    }
    if (m_ButtonPanel) m_ButtonPanel->OnCompleteCallback.Add({this, &GenericMessagePopupView::OnPanelComplete});
}

void GenericMessagePopupView::OnViewOpened() {
    View::OnViewOpened();
    if (m_ButtonPanel) m_ButtonPanel->Show(false, true);
}

// Handlers are matched by object and method, so a handler added in OnViewLoaded needs its equal
// removed here or in UnwireButtons; otherwise the button or panel would keep a pointer to this
// view.
void GenericMessagePopupView::OnViewClosed() {
    View::OnViewClosed();
    if (m_ButtonPanel) m_ButtonPanel->OnCompleteCallback.Remove({this, &GenericMessagePopupView::OnPanelComplete});
    UnwireButtons();
}

void GenericMessagePopupView::UnwireButtons() {
    if (m_ConfirmButton) {
        m_ConfirmButton->ButtonFiredResponse.Remove({this, &GenericMessagePopupView::OnConfirmButtonFired});
        m_ConfirmButton->ButtonUpResponse.Remove({this, &GenericMessagePopupView::OnButtonUp});
        m_ConfirmButton->ButtonDownResponse.Remove({this, &GenericMessagePopupView::OnButtonDown});
    }
    if (m_CancelButton) {
        m_CancelButton->ButtonFiredResponse.Remove({this, &GenericMessagePopupView::OnCancelButtonFired});
        m_CancelButton->ButtonUpResponse.Remove({this, &GenericMessagePopupView::OnButtonUp});
        m_CancelButton->ButtonDownResponse.Remove({this, &GenericMessagePopupView::OnButtonDown});
    }
}

void GenericMessagePopupView::Answer(bool confirmed) {
    // The answer has to be stored before hiding starts, because Close reads it later, from the
    // panel's callback.
    m_DidConfirm = confirmed;
    if (m_ButtonPanel)
        m_ButtonPanel->Hide(false, true);
    else
        Close();
}

void GenericMessagePopupView::OnPanelComplete(bool isHidden, EliteUIPanel* /*panel*/) {
    // The same callback can report a panel that is not hidden, which must leave the popup open for
    // the player's answer.
    if (isHidden) Close();
}

void GenericMessagePopupView::Close() {
    // Without a flow manager there is nobody to receive the action, so the answer is dropped
    // silently.
    if (Flow::FlowManager::IsInstanceNull()) return;
    Flow::ParameterDictionary parameters;
    parameters.emplace(std::string(ViewOutputKeys::POPUP_WAS_CONFIRMED_KEY), m_DidConfirm);
    // The id key is present even when no id was given, but then holds an empty std::any; a
    // receiver has to check for a value and not just for the key.
    parameters.emplace(std::string(ViewInputKeys::POPUP_ID_KEY), m_HasPopupID ? std::any(m_PopupID) : std::any());
    Flow::FlowManager::Instance()->TriggerAction("CLOSE", parameters);
}

void GenericMessagePopupView::DescribeFields(Engine::FieldTable<GenericMessagePopupView>& f) {
    f.Field("m_Message", &GenericMessagePopupView::m_Message);
    f.Field("m_ConfirmButton", &GenericMessagePopupView::m_ConfirmButton);
    f.Field("m_CancelButton", &GenericMessagePopupView::m_CancelButton);
    f.Field("m_ButtonPanel", &GenericMessagePopupView::m_ButtonPanel);
}

}  // namespace Tamsel::Racing
