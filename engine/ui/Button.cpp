/*
 * Raises onClick for a left click or a submit while the button is active and interactable; a
 * submit also shows the pressed state until Update sees its time run out.
 */
#include "engine/ui/Button.h"

#include "engine/Time.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/EventData.h"

namespace Engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    // A listener may destroy this button, so the reference is tested before a member is touched
    // again.
    Ref<Button> self(this);
    Press();
    if (self.get() == nullptr || !IsActive() || !IsInteractable()) return;
    DoStateTransition(SelectionState::Pressed, false);
    m_SubmitShownUntil = Time::unscaledTime() + colors().fadeDuration;
}

void Button::Update() {
    Selectable::Update();
    // A negative time means that no submit is being shown.
    if (m_SubmitShownUntil < 0.0f || Time::unscaledTime() < m_SubmitShownUntil) return;
    m_SubmitShownUntil = -1.0f;
    DoStateTransition(currentSelectionState(), false);
}

void Button::DescribeFields(FieldTable<Button>&) {}

}  // namespace Engine
