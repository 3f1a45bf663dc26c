/*
 * Flattens a dialog's settings into one parameter dictionary and triggers a flow action with it.
 * Each event travels as a callback that holds the shared Events object. The values sit in std::any
 * under their exact types, so a changed member type here must be matched where DialogPromptView
 * reads the parameter.
 */
#include "framework/meta/ui/views/dialogs/DialogBuilder.h"

#include <algorithm>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/ui/views/dialogs/DialogPromptView.h"

namespace Tamsel::UI::Views::Dialogs {

RALLUX_CONTENT_NAMES(FlowAction, DialogBuilder::DefaultFlowAction);

namespace {

using Keys = DialogPromptView::FlowParameterKeys;

void PutText(Flow::ParameterDictionary& parameters, std::string_view key, const std::optional<std::string>& text) {
    // An unset text is stored as an empty string rather than left out, so the key is there with
    // the type the dialog reads.
    parameters.insert_or_assign(std::string(key), std::any(text.value_or(std::string())));
}

}  // namespace

DialogBuilder::DialogBuilder() : m_Events(std::make_shared<Events>()) {}

void DialogBuilder::AddButton(const std::string& text, DialogCallback action) {
    if (text.empty() || !action) return;
    // The first entry wins: adding "OK" twice keeps the first action, and the buttons stay in the
    // order they were added.
    const bool exists = std::ranges::any_of(_dynamicButtons, [&](const auto& entry) { return entry.first == text; });
    if (!exists) _dynamicButtons.emplace_back(text, std::move(action));
}

void DialogBuilder::AddContent(Engine::RectTransform* content) {
    if (content != nullptr) _dynamicContent.emplace_back(content);
}

Flow::ParameterDictionary DialogBuilder::CreateFlowParameters() const {
    Flow::ParameterDictionary parameters;
    auto put = [&](std::string_view key, std::any value) {
        parameters.insert_or_assign(std::string(key), std::move(value));
    };
    // An unset Style is still stored as a shared pointer, which TUIView recognises and treats as
    // no choice.
    put(TUIView::FlowParameterKeys::STYLE, std::any(Style));
    put(Keys::IS_BACKGROUND_BUTTON_ENABLED, IsBackgroundButtonEnabled);
    put(Keys::IS_OVERLAY_ENABLED, IsOverlayEnabled);
    put(Keys::IS_LOCALIZED, IsLocalized);
    put(Keys::IS_CLOSE_BUTTON_ACTIVE, IsCloseButtonActive);
    put(Keys::IS_INTERNET_ENABLED, IsInternetEnabled);
    PutText(parameters, Keys::Text::NO_BUTTON, CancelButtonText);
    PutText(parameters, Keys::Text::YES_BUTTON, ConfirmButtonText);
    PutText(parameters, Keys::Text::MESSAGE, MessageText);
    PutText(parameters, Keys::Text::SCROLLABLE_MESSAGE, ScrollMessageText);
    PutText(parameters, Keys::Text::TITLE, TitleText);
    put(Keys::Text::TEXT_SIZE_OVERRIDE, TextSizeOverride);
    put(Keys::MAX_FONT_SIZE, MaxTextSize);
    put(Keys::FONT_STYLE, ContentFontStyle);
    put(Keys::DYNAMIC_BUTTONS, _dynamicButtons);
    put(Keys::DYNAMIC_CONTENT, _dynamicContent);
    // A handler or a caption is enough to enable a button. With the caption "No" and no handler
    // hasCancel is true; with neither it is false.
    const bool hasConfirm = !m_Events->Confirmed.Empty() || !ConfirmButtonText.value_or("").empty();
    const bool hasCancel = !m_Events->Cancelled.Empty() || !CancelButtonText.value_or("").empty();
    put(Keys::IS_CONFIRM_BUTTON_ENABLED, hasConfirm);
    put(Keys::IS_CANCEL_BUTTON_ENABLED, hasCancel);
    // The callbacks capture this pointer and not the builder, so a handler added after the dialog
    // was opened is still called.
    const std::shared_ptr<Events> events = m_Events;
    put(Keys::Actions::CANCELLED_ACTION, DialogCallback([events] { events->Cancelled.Invoke(); }));
    put(Keys::Actions::CLOSED_ACTION, DialogCallback([events] { events->Closed.Invoke(); }));
    put(Keys::Actions::CONFIRMED_ACTION, DialogCallback([events] { events->Confirmed.Invoke(); }));
    put(Keys::Actions::OPENED_ACTION, DialogCallback([events] { events->Opened.Invoke(); }));
    put(Keys::Actions::CLOSE_BUTTON_RELEASED_ACTION,
        DialogCallback([events] { events->CloseButtonReleased.Invoke(); }));
    // The enabled flags are already computed, so a caption given only here does not enable its
    // button; the matching flag must be given too.
    for (const auto& [key, value] : FlowParameters) parameters.insert_or_assign(key, value);
    return parameters;
}

bool DialogBuilder::ShowDialog() const {
    Flow::ParameterDictionary parameters = CreateFlowParameters();
    if (Flow::FlowManager::IsInstanceNull() || FlowAction.empty()) return false;
    return Flow::FlowManager::Instance()->TriggerAction(FlowAction, parameters, {}, Engine::LoadSceneMode::Additive);
}

}  // namespace Tamsel::UI::Views::Dialogs
