/*
 * One flag, rewritten by each pointer-down, decides whether the pointer steps that follow are
 * passed on to TUIButton.
 */
#include "framework/meta/ui/buttons/TUIButtonAds.h"

#include "engine/content/FieldTable.h"
#include "engine/ui/EventSystem.h"

namespace Tamsel::UI {

void TUIButtonAds::OnPointerDown(Engine::PointerEventData& eventData) {
    _wasButtonPressed = Engine::EventSystem::PrimaryButtonWentDown();
    if (_wasButtonPressed) TUIButton::OnPointerDown(eventData);
}

// The flag stays set after the up, because the click that follows must still pass; the next
// pointer-down replaces it.
void TUIButtonAds::OnPointerUp(Engine::PointerEventData& eventData) {
    if (_wasButtonPressed) TUIButton::OnPointerUp(eventData);
}

void TUIButtonAds::OnPointerExit(Engine::PointerEventData& eventData) {
    if (_wasButtonPressed) TUIButton::OnPointerExit(eventData);
}

void TUIButtonAds::OnPointerClick(Engine::PointerEventData& eventData) {
    if (_wasButtonPressed) TUIButton::OnPointerClick(eventData);
}

void TUIButtonAds::OnPointerEnter(Engine::PointerEventData& eventData) {
    // Enter may arrive before the down that sets the flag, so the button is also asked directly.
    if (_wasButtonPressed || Engine::EventSystem::PrimaryButtonWentDown()) TUIButton::OnPointerEnter(eventData);
}

void TUIButtonAds::DescribeFields(Engine::FieldTable<TUIButtonAds>&) {}

}  // namespace Tamsel::UI
