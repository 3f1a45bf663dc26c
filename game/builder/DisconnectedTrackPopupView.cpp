/*
 * Runs the start-line warning popup from load to close. Loading takes the opener's context and
 * tapped button out of loosely typed parameters, wires the two buttons, starts the animation and
 * announces the showing. A tap on either button does nothing but close the popup through
 * PopupAnswer, and the teardown waits for OnViewClosed, which forgets the opener and removes the
 * handlers.
 */
#include "game/builder/DisconnectedTrackPopupView.h"

#include <any>
#include <string>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/PopupAnswer.h"
#include "game/framework/events/BuilderModeEvents.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Text, "SAVE_TRACK_CONFIRMATION", "BM_STARTLINE_DISCONNECT");

namespace {

using ePreviousTappedButton = BuilderModeUIManager::ePreviousTappedButton;

// std::any_cast matches the exact stored type, so a derived context pointer is not found by asking
// for the base pointer, and each pointer type an opener may store is tried by itself. A scene
// context that is not a builder context comes out of the dynamic_cast as null, the same result as
// for an unknown type.
BuilderModeContext* ContextParameter(const std::any& value) {
    if (const auto* context = std::any_cast<BuilderModeContext*>(&value)) return *context;
    if (const auto* context = std::any_cast<FreePlayBuilderModeContext*>(&value)) return *context;
    if (const auto* context = std::any_cast<GameSceneContext*>(&value))
        return dynamic_cast<BuilderModeContext*>(*context);
    return nullptr;
}

// Takes the enum itself or a plain int from 0 to 2. An int of 2 is cast to its enumerator, while
// 3, -1 or any other type gives NONE, so no value outside the accepted range reaches the enum.
ePreviousTappedButton TappedButtonParameter(const std::any& value) {
    if (const auto* button = std::any_cast<ePreviousTappedButton>(&value)) return *button;
    if (const auto* index = std::any_cast<int>(&value); index != nullptr && *index >= 0 && *index <= 2)
        return static_cast<ePreviousTappedButton>(*index);
    return ePreviousTappedButton::NONE;
}

}  // namespace

void DisconnectedTrackPopupView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);
    if (auto it = parameters.find(std::string(BUILDER_MODE_CONTEXT_PARAMETER)); it != parameters.end())
        m_BuilderModeContext = ContextParameter(it->second);
    // A missing parameter leaves the member as it was. This has to come before SetupView, which
    // reads the tapped button to choose what to hide.
    if (auto it = parameters.find(std::string(PREVIOUS_TAPPED_BUTTON_PARAMETER)); it != parameters.end())
        m_PreviousTappedButton = TappedButtonParameter(it->second);
    SetupView();
}

void DisconnectedTrackPopupView::SetupView() {
    // Adding first removes an equal handler, so a second showing never doubles them.
    if (UI::UIButton* confirm = m_ConfirmButton.get())
        confirm->ButtonFiredResponse.Add({this, &DisconnectedTrackPopupView::OnConfirmButtonFired});
    if (UI::UIButton* cancel = m_CancelButton.get())
        cancel->ButtonFiredResponse.Add({this, &DisconnectedTrackPopupView::OnCancelButtonFired});
    if (m_PreviousTappedButton == ePreviousTappedButton::RACE) {
        if (UI::UIButton* confirm = m_ConfirmButton.get()) confirm->gameObject()->SetActive(false);
        if (Engine::GameObject* text = m_SaveAndQuitText.get()) text->SetActive(false);
    }
    if (Engine::Animator* animator = m_DisconnectedStartLineAnimator.get()) animator->SetTrigger(POPUP_TRIGGER);
    // Dispatched on each setup, even when there is no animator to trigger.
    DisconnectedPopupSeenGameEvent seen;
    Utilities::GameEventDispatcher::DispatchEvent(seen);
}

void DisconnectedTrackPopupView::OnConfirmButtonFired() { PopupAnswer::Close(POPUP_WAS_CONFIRMED_KEY, true); }

void DisconnectedTrackPopupView::OnCancelButtonFired() { PopupAnswer::Close(); }

void DisconnectedTrackPopupView::OnViewClosed() {
    View::OnViewClosed();
    CleanUp();
}

// The handlers are removed by the same object and method pair that SetupView added, so the two
// lists must stay in step. A null button reference is skipped.
void DisconnectedTrackPopupView::CleanUp() {
    m_PreviousTappedButton = ePreviousTappedButton::NONE;
    m_BuilderModeContext = nullptr;
    if (UI::UIButton* confirm = m_ConfirmButton.get())
        confirm->ButtonFiredResponse.Remove({this, &DisconnectedTrackPopupView::OnConfirmButtonFired});
    if (UI::UIButton* cancel = m_CancelButton.get())
        cancel->ButtonFiredResponse.Remove({this, &DisconnectedTrackPopupView::OnCancelButtonFired});
}

// Describes just the object references. The context and the tapped button are left out because
// they arrive with the parameters of each showing.
void DisconnectedTrackPopupView::DescribeFields(Engine::FieldTable<DisconnectedTrackPopupView>& fields) {
    fields.Field("m_DisconnectedStartLineAnimator", &DisconnectedTrackPopupView::m_DisconnectedStartLineAnimator);
    fields.Field("m_ConfirmButton", &DisconnectedTrackPopupView::m_ConfirmButton);
    fields.Field("m_CancelButton", &DisconnectedTrackPopupView::m_CancelButton);
    fields.Field("m_SaveAndQuitText", &DisconnectedTrackPopupView::m_SaveAndQuitText);
}

}  // namespace Tamsel::Racing
