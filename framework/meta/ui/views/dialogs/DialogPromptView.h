// The one dialog screen of the app. It reads the flow parameters that a
// DialogBuilder wrote when it loads: the title, the message (a backslash
// followed by n is a line break), a long scrollable text, the confirm and
// cancel buttons, extra buttons (copies of the confirm button), extra
// content moved into the message area, the overlay, the background and
// close buttons, text size limits and the font style. Answers only call the
// builder's callbacks: whoever opened the dialog closes it ("CLOSE").
//
// An internet-enabled dialog follows the reachability: while offline the
// message is prefixed with the "NO_INTERNET_POPUP_MSG" notice, the confirm
// button is disabled and the close button enlarged; this holds from the
// moment the dialog opens, not only after a later change.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/text/TextEnums.h"
#include "framework/meta/ui/views/TUIView.h"
#include "framework/meta/ui/views/dialogs/DialogTypes.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Tamsel::UI {
class TUIButton;
class TUIText;
class TUITextContent;
namespace Interfaces {
class ITUIButton;
}
}  // namespace Tamsel::UI

namespace Tamsel::UI::Views::Dialogs {

class DialogPromptView : public TUIView {
public:
    static constexpr std::string_view LogTag = "DialogPromptView";
    static constexpr int PhoneTextSize = 50;
    static constexpr int TabletTextSize = 32;
    /// A display whose content is larger than this (inches) is a tablet's.
    static constexpr float TabletPhysicalSize = 6.0f;
    static constexpr float OfflineCloseButtonScale = 1.25f;
    static constexpr std::string_view NoInternetKey = "NO_INTERNET_POPUP_MSG";

    struct FlowParameterKeys {
        static constexpr std::string_view IS_BACKGROUND_BUTTON_ENABLED = "IS_BACKGROUND_BUTTON_ENABLED";
        static constexpr std::string_view IS_OVERLAY_ENABLED = "IS_OVERLAY_ENABLED";
        static constexpr std::string_view IS_LOCALIZED = "IS_LOCALIZED";
        static constexpr std::string_view IS_CLOSE_BUTTON_ACTIVE = "IS_CLOSE_BUTTON_ACTIVE";
        static constexpr std::string_view IS_INTERNET_ENABLED = "IS_INTERNET_ENABLED";
        static constexpr std::string_view IS_CONFIRM_BUTTON_ENABLED = "IS_CONFIRM_BUTTON_ENABLED";
        static constexpr std::string_view IS_CANCEL_BUTTON_ENABLED = "IS_CANCEL_BUTTON_ENABLED";
        static constexpr std::string_view DYNAMIC_BUTTONS = "DYNAMIC_BUTTONS";
        static constexpr std::string_view DYNAMIC_CONTENT = "DYNAMIC_CONTENT";
        static constexpr std::string_view MAX_FONT_SIZE = "MaxFontSize";
        static constexpr std::string_view FONT_STYLE = "FontStyle";

        struct Actions {
            static constexpr std::string_view CANCELLED_ACTION = "CANCELLED_ACTION";
            static constexpr std::string_view CLOSED_ACTION = "CLOSED_ACTION";
            static constexpr std::string_view CONFIRMED_ACTION = "CONFIRMED_ACTION";
            static constexpr std::string_view OPENED_ACTION = "OPENED_ACTION";
            static constexpr std::string_view CLOSE_BUTTON_RELEASED_ACTION = "CLOSE_BUTTON_RELEASED_ACTION";
        };
        struct Text {
            static constexpr std::string_view NO_BUTTON = "NO_BUTTON";
            static constexpr std::string_view YES_BUTTON = "YES_BUTTON";
            static constexpr std::string_view MESSAGE = "MESSAGE";
            static constexpr std::string_view TITLE = "TITLE";
            static constexpr std::string_view SCROLLABLE_MESSAGE = "SCROLLABLE_MESSAGE";
            static constexpr std::string_view TEXT_SIZE_OVERRIDE = "TEXT_SIZE_OVERRIDE";
        };
    };
    struct FlowActions {
        static constexpr std::string_view CLOSE = "CLOSE";
    };

    DialogPromptView();
    ~DialogPromptView() override;

    void Awake() override;
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnViewClosed() override;
    void OnDestroy() override;
    virtual void OnCloseButtonReleased(Interfaces::ITUIButton* button);

    TUIText* MessageText() const;
    TUIText* TitleText() const;
    TUIButton* ConfirmButton() const;
    TUIButton* CancelButton() const;
    TUIButton* CloseButton() const;
    /// The extra buttons made for this dialog.
    const std::vector<Engine::Ref<TUIButton>>& ExtraButtons() const { return m_ExtraButtons; }
    bool ShouldCloseOnFocusGain() const { return _shouldCloseOnFocusGain; }
    void SetShouldCloseOnFocusGain(bool value) { _shouldCloseOnFocusGain = value; }

    /// Every two-character backslash-n made a line break.
    static std::string ReplaceLineBreaks(std::string_view text);
    /// Whether the main display is larger than a phone's.
    static bool IsTablet();

    static void DescribeFields(Engine::FieldTable<DialogPromptView>& f);

private:
    void SetUpButtons(const Flow::ParameterDictionary& parameters, bool localized);
    void SetUpContent(const Flow::ParameterDictionary& parameters, bool localized);
    void SetUpAnswerButton(TUIButton* button, bool enabled, const std::string& text, bool localized, int sizeLimit,
                           void (DialogPromptView::*handler)(Interfaces::ITUIButton*));
    void OnReachabilityChanged(bool reachable);
    void StopFollowingReachability();
    void OnCancelReleased(Interfaces::ITUIButton* button);
    void OnConfirmReleased(Interfaces::ITUIButton* button);
    void CloseDialog();
    std::string TextParameter(const Flow::ParameterDictionary& parameters, std::string_view key) const;

    Engine::Ref<TUIButton> _backgroundButton;
    Engine::Ref<TUIButton> _cancelButton;
    Engine::Ref<TUIButton> _confirmButton;
    Engine::Ref<TUIButton> _closeButton;
    Engine::Ref<TUIText> _message;
    Engine::Ref<TUIText> _title;
    Engine::Ref<TUITextContent> _scrollableMessage;
    Engine::Ref<Engine::RectTransform> _buttonsContainer;
    Engine::Ref<Engine::RectTransform> _messageContainer;
    Engine::Ref<Engine::RectTransform> _scrollableMessageContainer;
    Engine::Ref<Engine::RectTransform> _titleContainer;
    Engine::Ref<Engine::GameObject> _overlay;
    bool _shouldCloseOnFocusGain = true;

    DialogCallback _cancelled;
    DialogCallback _closed;
    DialogCallback _confirmed;
    DialogCallback _opened;
    DialogCallback _closeButtonReleased;

    std::vector<Engine::Ref<TUIButton>> m_ExtraButtons;
    std::string m_MessageValue;  // "MESSAGE" as given (a key when localized)
    bool m_Localized = false;
    bool m_ConfirmHasText = false;
    bool m_CloseButtonActive = false;
    bool m_FollowsReachability = false;
};

}  // namespace Tamsel::UI::Views::Dialogs
