// The confirm-or-cancel popup the game opens with "GO_TO_GENERIC_MESSAGE_POPUP"
// whenever it needs a yes/no answer with a localised message. The opening
// parameters give the message key and the caller's popup id; the answer goes
// back to the screen below through the "CLOSE" parameters, once the button
// panel has finished hiding (at once without a panel).
#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "framework/flow_ui/views/View.h"

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Tamsel::UI {
class UIButton;
namespace Components::Text {
class LocalizedText;
}
}  // namespace Tamsel::UI

namespace Tamsel::Racing {

class EliteUIPanel;

class GenericMessagePopupView : public Flow::View {
public:
    struct ViewInputKeys {
        static constexpr std::string_view GENERIC_MESSAGE_LOCALIZED_KEY = "GENERIC_MESSAGE_LOCALIZED_KEY";
        static constexpr std::string_view POPUP_ID_KEY = "POPUP_ID_KEY";
    };
    struct ViewOutputKeys {
        static constexpr std::string_view POPUP_WAS_CONFIRMED_KEY = "POPUP_WAS_CONFIRMED_KEY";
    };

    Engine::Ref<UI::Components::Text::LocalizedText> m_Message;  // the message text
    Engine::Ref<UI::UIButton> m_ConfirmButton;
    Engine::Ref<UI::UIButton> m_CancelButton;
    Engine::Ref<EliteUIPanel> m_ButtonPanel;  // optional sliding panel of the buttons

    /// The caller's id of this popup; empty when none was given.
    const std::string& PopupID() const { return m_PopupID; }
    bool HasPopupID() const { return m_HasPopupID; }
    bool DidConfirm() const { return m_DidConfirm; }

    /// The confirm answer (also the back button's on the builder's exit popup).
    void OnConfirmButtonFired() { Answer(true); }
    void OnCancelButtonFired() { Answer(false); }

    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void OnViewClosed() override;

    static void DescribeFields(Engine::FieldTable<GenericMessagePopupView>& f);

private:
    void Answer(bool confirmed);
    /// The panel's completion: only a completed hiding closes the popup.
    void OnPanelComplete(bool isHidden, EliteUIPanel* panel);
    void Close();
    void OnButtonUp() {}
    void OnButtonDown() {}
    void UnwireButtons();

    std::string m_PopupID;
    bool m_HasPopupID = false;
    bool m_DidConfirm = false;
};

}  // namespace Tamsel::Racing
