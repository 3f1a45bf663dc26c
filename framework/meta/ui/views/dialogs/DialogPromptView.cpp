/*
 * Fills one dialog screen from flow parameters and reports the user's answers through stored
 * callbacks. OnViewLoaded does the set-up in a fixed order: callbacks, buttons, content, then
 * reachability. The last step needs the earlier ones, since OnReachabilityChanged reads
 * m_Localized, m_MessageValue, m_ConfirmHasText and m_CloseButtonActive. Following reachability is
 * a subscription that holds a pointer to the view, so it is dropped both when the view closes and
 * when it is destroyed.
 */
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/device/hardware/IDisplay.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/device/networking/TamselInternetReachability.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/styles/ITUIStylable.h"
#include "framework/meta/ui/texts/TUIText.h"
#include "framework/meta/ui/texts/TUITextContent.h"

namespace Tamsel::UI::Views::Dialogs {

RALLUX_CONTENT_NAMES(Text, DialogPromptView::NoInternetKey);
RALLUX_CONTENT_NAMES(FlowAction, DialogPromptView::FlowActions::CLOSE);

namespace {

using Keys = DialogPromptView::FlowParameterKeys;
using Networking::TamselInternetReachability;

bool BoolParameter(const Flow::ParameterDictionary& parameters, std::string_view key) {
    // A missing key reads as false, so a dialog opened without DialogBuilder has no overlay, close
    // button or answer buttons unless its parameters ask for them.
    const bool* value = Flow::FindParameter<bool>(parameters, key);
    return value != nullptr && *value;
}

int IntParameter(const Flow::ParameterDictionary& parameters, std::string_view key, int fallback = 0) {
    const int* value = Flow::FindParameter<int>(parameters, key);
    return value != nullptr ? *value : fallback;
}

// The size limit of the texts: "TEXT_SIZE_OVERRIDE", or the phone size when
// it is negative or missing (a missing one must not shrink every text to
// nothing).
int SizeLimit(const Flow::ParameterDictionary& parameters) {
    // The builder's default of -1 gives PhoneTextSize, 30 gives 30, and 0 is taken as a real limit
    // because only negative values fall back.
    const int override = IntParameter(parameters, Keys::Text::TEXT_SIZE_OVERRIDE, -1);
    return override < 0 ? DialogPromptView::PhoneTextSize : override;
}

DialogCallback CallbackParameter(const Flow::ParameterDictionary& parameters, std::string_view key) {
    const DialogCallback* value = Flow::FindParameter<DialogCallback>(parameters, key);
    // The empty callback tests as false, which Combine and the checks before each call rely on.
    return value != nullptr ? *value : DialogCallback{};
}

// The localisation service's text for the key; nothing without a service.
std::string LookUp(const std::string& key) {
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    return service ? service->GetText(key, "") : std::string();
}

void SetActive(Engine::Component* component, bool active) {
    if (component != nullptr) component->gameObject()->SetActive(active);
}

void ShowText(TUIText* text, const std::string& value, bool localized) {
    if (text == nullptr) return;
    if (localized)
        text->SetLocalizationKey(value);
    else
        text->SetValue(value);
}

void SetSizeLimit(TUIText* text, int size) {
    if (text != nullptr) text->setResizeTextMaxSize(size);
}

DialogCallback Combine(DialogCallback first, DialogCallback second) {
    // A missing side returns the other unwrapped, and two missing sides give an empty callback.
    // Wrapping them regardless would produce a callback that tests as true and then calls an empty
    // function.
    if (!first) return second;
    if (!second) return first;
    return [first = std::move(first), second = std::move(second)] {
        first();
        second();
    };
}

}  // namespace

DialogPromptView::DialogPromptView() = default;
DialogPromptView::~DialogPromptView() = default;

TUIText* DialogPromptView::MessageText() const { return _message.get(); }
TUIText* DialogPromptView::TitleText() const { return _title.get(); }
TUIButton* DialogPromptView::ConfirmButton() const { return _confirmButton.get(); }
TUIButton* DialogPromptView::CancelButton() const { return _cancelButton.get(); }
TUIButton* DialogPromptView::CloseButton() const { return _closeButton.get(); }

std::string DialogPromptView::ReplaceLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Turns a backslash followed by the letter n into one line break, so the four characters
        // a, backslash, n, b become three. A backslash at the very end or before another letter is
        // kept, and the extra step of i skips the n.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

bool DialogPromptView::IsTablet() {
    auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>();
    // Without a hardware service or a display the device counts as a phone, so the text size
    // limits apply.
    if (!hardware) return false;
    std::shared_ptr<Hardware::IDisplay> display;
    if (!hardware->TryGetDevice<Hardware::IDisplay>(display)) return false;
    return display->ContentPhysicalSize() > TabletPhysicalSize;
}

std::string DialogPromptView::TextParameter(const Flow::ParameterDictionary& parameters, std::string_view key) const {
    const std::string* value = Flow::FindParameter<std::string>(parameters, key);
    return value != nullptr ? ReplaceLineBreaks(*value) : std::string();
}

void DialogPromptView::Awake() {
    TUIView::Awake();
    // Blanks the texts before any parameters arrive. SetUpAnswerButton leaves the text alone when
    // the caption is empty, so a button enabled only by its handler would otherwise show whatever
    // the screen was built with.
    for (TUIText* text : {_cancelButton ? _cancelButton->Text() : nullptr,
                          _confirmButton ? _confirmButton->Text() : nullptr, _message.get(), _title.get()})
        if (text != nullptr) text->SetValue("");
}

void DialogPromptView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    // Has to come first: it resolves the style that SetUpContent later passes on to the dynamic
    // content through Style().
    TUIView::OnViewLoaded(parameters);
    m_Localized = BoolParameter(parameters, Keys::IS_LOCALIZED);

    // The cancelled and closed callbacks are chained behind those already stored, while the three
    // below replace theirs, and only when the parameter holds a callback.
    _cancelled = Combine(std::move(_cancelled), CallbackParameter(parameters, Keys::Actions::CANCELLED_ACTION));
    _closed = Combine(std::move(_closed), CallbackParameter(parameters, Keys::Actions::CLOSED_ACTION));
    if (auto callback = CallbackParameter(parameters, Keys::Actions::CONFIRMED_ACTION))
        _confirmed = std::move(callback);
    if (auto callback = CallbackParameter(parameters, Keys::Actions::OPENED_ACTION)) _opened = std::move(callback);
    if (auto callback = CallbackParameter(parameters, Keys::Actions::CLOSE_BUTTON_RELEASED_ACTION))
        _closeButtonReleased = std::move(callback);

    SetUpButtons(parameters, m_Localized);
    SetUpContent(parameters, m_Localized);

    // An earlier load may have subscribed already. Dropping that first keeps the view to one
    // subscription and also ends it when the new parameters do not ask for it.
    StopFollowingReachability();
    if (BoolParameter(parameters, Keys::IS_INTERNET_ENABLED) && !TamselInternetReachability::IsInstanceNull()) {
        TamselInternetReachability::ReachabilityChanged().Add({this, &DialogPromptView::OnReachabilityChanged});
        m_FollowsReachability = true;
        // Opened offline, the dialog shows the notice at once: an answer
        // that needs the internet must not be offered.
        if (!TamselInternetReachability::Instance()->IsInternetReachable()) OnReachabilityChanged(false);
    }
}

void DialogPromptView::SetUpAnswerButton(TUIButton* button, bool enabled, const std::string& text, bool localized,
                                         int sizeLimit, void (DialogPromptView::*handler)(Interfaces::ITUIButton*)) {
    if (button == nullptr) return;
    if (!enabled) {
        SetActive(button, false);
        return;
    }
    SetActive(button, true);
    if (!text.empty()) ShowText(button->Text(), text, localized);
    if (!IsTablet()) SetSizeLimit(button->Text(), sizeLimit);
    // Removing the handler before adding it keeps a second load from registering it twice, which
    // would run the callback twice for one release.
    button->RemoveReleased({this, handler});
    button->AddReleased({this, handler});
}

void DialogPromptView::SetUpButtons(const Flow::ParameterDictionary& parameters, bool localized) {
    if (TUIButton* background = _backgroundButton.get())
        background->SetInteractable(BoolParameter(parameters, Keys::IS_BACKGROUND_BUTTON_ENABLED));

    const bool cancelEnabled = BoolParameter(parameters, Keys::IS_CANCEL_BUTTON_ENABLED);
    const bool confirmEnabled = BoolParameter(parameters, Keys::IS_CONFIRM_BUTTON_ENABLED);
    const DialogButtons* extra = Flow::FindParameter<DialogButtons>(parameters, Keys::DYNAMIC_BUTTONS);
    // One extra button is enough to keep the container visible, even with both answer buttons
    // disabled.
    if (!cancelEnabled && !confirmEnabled && (extra == nullptr || extra->empty())) {
        SetActive(_buttonsContainer.get(), false);
    } else {
        SetActive(_buttonsContainer.get(), true);
        const int sizeLimit = SizeLimit(parameters);
        // Extra buttons are copies of the confirm button, so a screen without one shows none. They
        // are made before the confirm button receives this dialog's caption and size limit below.
        if (TUIButton* confirm = _confirmButton.get(); confirm != nullptr && extra != nullptr) {
            for (const auto& [text, action] : *extra) {
                Engine::GameObject* copy = Engine::Instantiate(confirm->gameObject(), confirm->transform()->parent());
                copy->setName(text + "Button");
                // The confirm button may be inactive, and a copy of it would be too, so the copy
                // is switched on explicitly.
                copy->SetActive(true);
                auto* button = copy->GetComponent<TUIButton>();
                if (button == nullptr) continue;
                ShowText(button->Text(), text, localized);
                // Whatever handlers the copy brought along must go, or releasing the extra button
                // could also run the confirm answer.
                button->Released.Clear();
                // The action is a reference into the flow parameters, which may be gone by the
                // time the button is released, so the handler keeps its own copy.
                DialogCallback callback = action;
                button->AddReleased([callback](Interfaces::ITUIButton*) {
                    if (callback) callback();
                });
                m_ExtraButtons.emplace_back(button);
            }
        }
        SetUpAnswerButton(_cancelButton.get(), cancelEnabled, TextParameter(parameters, Keys::Text::NO_BUTTON),
                          localized, sizeLimit, &DialogPromptView::OnCancelReleased);
        const std::string confirmText = TextParameter(parameters, Keys::Text::YES_BUTTON);
        // Remembered for OnReachabilityChanged, which disables the confirm button offline only if
        // it has a caption from the parameters.
        m_ConfirmHasText = confirmEnabled && !confirmText.empty();
        SetUpAnswerButton(_confirmButton.get(), confirmEnabled, confirmText, localized, sizeLimit,
                          &DialogPromptView::OnConfirmReleased);
    }

    m_CloseButtonActive = BoolParameter(parameters, Keys::IS_CLOSE_BUTTON_ACTIVE);
    if (TUIButton* close = _closeButton.get()) {
        SetActive(close, m_CloseButtonActive);
        close->RemoveReleased({this, &DialogPromptView::OnCloseButtonReleased});
        close->AddReleased({this, &DialogPromptView::OnCloseButtonReleased});
    }
}

void DialogPromptView::SetUpContent(const Flow::ParameterDictionary& parameters, bool localized) {
    const int sizeLimit = SizeLimit(parameters);
    const bool tablet = IsTablet();

    // Holds the key or the plain text rather than the displayed result, because
    // OnReachabilityChanged builds the message anew from it.
    m_MessageValue = TextParameter(parameters, Keys::Text::MESSAGE);
    if (m_MessageValue.empty()) {
        SetActive(_messageContainer.get(), false);
        if (_message) _message->SetValue("");
    } else {
        SetActive(_messageContainer.get(), true);
        ShowText(_message.get(), m_MessageValue, localized);
        if (!tablet) SetSizeLimit(_message.get(), sizeLimit);
    }

    const std::string scrollable = TextParameter(parameters, Keys::Text::SCROLLABLE_MESSAGE);
    if (scrollable.empty()) {
        SetActive(_scrollableMessageContainer.get(), false);
        if (_scrollableMessage) _scrollableMessage->SetContent("");
    } else {
        SetActive(_scrollableMessageContainer.get(), true);
        // The scrollable text receives finished content, so its key is looked up here; ShowText
        // instead hands the key to the text component. Without a localisation service the content
        // is empty.
        if (_scrollableMessage) _scrollableMessage->SetContent(localized ? LookUp(scrollable) : scrollable);
    }

    const std::string title = TextParameter(parameters, Keys::Text::TITLE);
    if (!title.empty()) {
        SetActive(_titleContainer.get(), true);
        ShowText(_title.get(), title, localized);
        if (!tablet) SetSizeLimit(_title.get(), sizeLimit);
    } else {
        SetActive(_titleContainer.get(), false);
    }

    if (const auto* content = Flow::FindParameter<DialogContent>(parameters, Keys::DYNAMIC_CONTENT)) {
        Engine::RectTransform* container = _messageContainer.get();
        for (const auto& entry : *content) {
            Engine::RectTransform* rect = entry.get();
            if (rect == nullptr || container == nullptr) continue;
            rect->transform()->SetParent(container->transform(), false);
            // The base class styled the view's children before this content was moved in, so the
            // style is applied to it separately.
            for (ITUIStylable* stylable : rect->GetComponentsInChildren<ITUIStylable>(true))
                stylable->SetStyle(Style());
        }
    }

    if (_overlay) _overlay->SetActive(BoolParameter(parameters, Keys::IS_OVERLAY_ENABLED));

    // Comes after the general limit and overrides it, on tablets too. On a phone with
    // TEXT_SIZE_OVERRIDE 40 and MAX_FONT_SIZE 30, the message and the confirm caption end at 30
    // while the title and the cancel caption stay at 40. The builder's default of 0 changes
    // nothing.
    const int maxFontSize = IntParameter(parameters, Keys::MAX_FONT_SIZE);
    if (maxFontSize > 0) {
        SetSizeLimit(_message.get(), maxFontSize);
        if (_confirmButton) SetSizeLimit(_confirmButton->Text(), maxFontSize);
    }
    if (const std::string* name = Flow::FindParameter<std::string>(parameters, Keys::FONT_STYLE);
        name != nullptr && !name->empty()) {
        // A name that is no font style is skipped without a log entry, and the texts keep their
        // style.
        if (const auto style = Engine::EnumTryParse<Engine::FontStyle>(*name)) {
            if (_message) _message->SetStyle(*style);
            if (_confirmButton && _confirmButton->Text()) _confirmButton->Text()->SetStyle(*style);
        }
    }
}

void DialogPromptView::OnReachabilityChanged(bool reachable) {
    // Starts from the stored message each time, not from the text on screen, so going offline
    // twice does not stack two notices. For the message "Retry?" the offline text is the notice,
    // an empty line and "Retry?"; back online it is "Retry?" alone.
    std::string message = m_Localized ? LookUp(m_MessageValue) : m_MessageValue;
    if (!reachable) message = LookUp(std::string(NoInternetKey)) + "\n\n" + message;
    if (TUIText* text = _message.get()) {
        // The message is already looked up and may be joined with the notice, so it no longer
        // matches a single key; the old key is cleared before the finished text is set.
        text->SetLocalizationKey("");
        text->SetValue(message);
    }
    if (TUIButton* confirm = _confirmButton.get(); confirm != nullptr && m_ConfirmHasText)
        confirm->SetInteractable(reachable);
    if (m_CloseButtonActive) {
        if (TUIButton* close = _closeButton.get()) {
            // The scale is set outright rather than multiplied, so repeated changes cannot shrink
            // the button step by step.
            const float scale = reachable ? 1.0f : OfflineCloseButtonScale;
            close->transform()->setLocalScale({scale, scale, 1.0f});
        }
    }
}

void DialogPromptView::StopFollowingReachability() {
    // The flag makes repeated calls harmless, which matters because OnViewClosed and OnDestroy can
    // both run for the same view.
    if (!m_FollowsReachability) return;
    TamselInternetReachability::ReachabilityChanged().Remove({this, &DialogPromptView::OnReachabilityChanged});
    m_FollowsReachability = false;
}

void DialogPromptView::OnViewOpened() {
    TUIView::OnViewOpened();
    if (_opened) _opened();
}

void DialogPromptView::OnFocusGain() {
    TUIView::OnFocusGain();
    if (!_shouldCloseOnFocusGain || Flow::FlowManager::IsInstanceNull()) return;
    // Regaining focus closes the dialog only if the last active view is a different one from
    // FromViewKey(); coming back from that view leaves it open.
    if (Flow::FlowManager::Instance()->LastActiveViewKey() != FromViewKey()) CloseDialog();
}

void DialogPromptView::OnViewClosed() {
    TUIView::OnViewClosed();
    if (_closed) _closed();
    StopFollowingReachability();
}

void DialogPromptView::OnDestroy() {
    // Covers a view destroyed without being closed first; the subscription would otherwise keep
    // calling a deleted object.
    StopFollowingReachability();
    TUIView::OnDestroy();
}

void DialogPromptView::OnCloseButtonReleased(Interfaces::ITUIButton*) {
    // The callback runs before the closing action is triggered. The closed callback is not called
    // here but follows from OnViewClosed, however the dialog was closed.
    if (_closeButtonReleased) _closeButtonReleased();
    CloseDialog();
}

void DialogPromptView::OnCancelReleased(Interfaces::ITUIButton*) {
    if (_cancelled) _cancelled();
}

void DialogPromptView::OnConfirmReleased(Interfaces::ITUIButton*) {
    // Answering does not close the dialog by itself. Whoever opens it must do so from the
    // callback, as NativeListener does with a handler that triggers "CLOSE".
    if (_confirmed) _confirmed();
}

void DialogPromptView::CloseDialog() {
    if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(FlowActions::CLOSE);
}

// The component references listed here may be left empty: the set-up code tests each before use,
// so a screen can do without a title or an overlay, for example.
void DialogPromptView::DescribeFields(Engine::FieldTable<DialogPromptView>& f) {
    f.Field("_backgroundButton", &DialogPromptView::_backgroundButton);
    f.Field("_cancelButton", &DialogPromptView::_cancelButton);
    f.Field("_confirmButton", &DialogPromptView::_confirmButton);
    f.Field("_closeButton", &DialogPromptView::_closeButton);
    f.Field("_message", &DialogPromptView::_message);
    f.Field("_title", &DialogPromptView::_title);
    f.Field("_scrollableMessage", &DialogPromptView::_scrollableMessage);
    f.Field("_buttonsContainer", &DialogPromptView::_buttonsContainer);
    f.Field("_messageContainer", &DialogPromptView::_messageContainer);
    f.Field("_scrollableMessageContainer", &DialogPromptView::_scrollableMessageContainer);
    f.Field("_titleContainer", &DialogPromptView::_titleContainer);
    f.Field("_overlay", &DialogPromptView::_overlay);
    f.Field("_shouldCloseOnFocusGain", &DialogPromptView::_shouldCloseOnFocusGain);
}

}  // namespace Tamsel::UI::Views::Dialogs
