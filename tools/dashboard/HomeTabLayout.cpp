/*
 * Handles the log console switch and the popup, and drops listeners when the layout is disabled.
 * The two FPS toggles get their handlers from HomeTab but are cleared here. Popup callbacks
 * collect until a click, which runs them together.
 */
#include "tools/dashboard/HomeTabLayout.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tools/dashboard/LogConsole.h"

namespace Tamsel::Debugging::Dashboard {

void HomeTabLayout::Awake() {
    // Awake runs ahead of OnEnable, so the initial state is set before this class listens and
    // cannot trigger a load or unload.
    if (Engine::Toggle* toggle = _logConsoleToggle.get()) toggle->SetIsOnWithoutNotify(LogConsole::IsLoaded());
}

void HomeTabLayout::OnEnable() {
    if (Engine::Toggle* toggle = _logConsoleToggle.get())
        toggle->onValueChanged.Add({this, &HomeTabLayout::OnLogConsoleToggled});
    if (Engine::Button* button = _popupButton.get()) button->onClick.Add({this, &HomeTabLayout::OnPopupClicked});
}

void HomeTabLayout::OnDisable() {
    // Clear drops every listener, including those added by other classes, while the log console
    // toggle below loses only this object's handler.
    if (Engine::Toggle* toggle = _displayFPSToggle.get()) toggle->onValueChanged.Clear();
    if (Engine::Toggle* toggle = _displayFPSBackgroundToggle.get()) toggle->onValueChanged.Clear();
    if (Engine::Button* button = _popupButton.get()) button->onClick.Clear();
    if (Engine::Toggle* toggle = _logConsoleToggle.get())
        toggle->onValueChanged.Remove({this, &HomeTabLayout::OnLogConsoleToggled});
}

void HomeTabLayout::OnLogConsoleToggled(bool isOn) {
    if (isOn)
        LogConsole::Load();
    else
        LogConsole::Unload();
}

void HomeTabLayout::ActivatePopup(const std::string& message, std::function<void()> popupClosed) {
    Engine::Button* button = _popupButton.get();
    Engine::Text* text = _popupText.get();
    // Without a button or a text nothing is shown and the callback is dropped, not kept for a
    // later popup.
    if (button == nullptr || text == nullptr) return;
    text->setText(message);
    // A second call before the click replaces the message but keeps the earlier callbacks; an
    // empty function is not stored, since calling it would throw.
    if (popupClosed) _popupClosed.push_back(std::move(popupClosed));
    button->gameObject()->SetActive(true);
}

void HomeTabLayout::OnPopupClicked() {
    // The list is moved out first, so a callback that calls ActivatePopup adds to a fresh list and
    // does not disturb the loop.
    auto callbacks = std::move(_popupClosed);
    _popupClosed.clear();
    for (auto& callback : callbacks) callback();
    if (Engine::Button* button = _popupButton.get()) button->gameObject()->SetActive(false);
}

void HomeTabLayout::DescribeFields(Engine::FieldTable<HomeTabLayout>& f) {
    f.Field("_displayFPSToggle", &HomeTabLayout::_displayFPSToggle);
    f.Field("_displayFPSBackgroundToggle", &HomeTabLayout::_displayFPSBackgroundToggle);
    f.Field("_logConsoleToggle", &HomeTabLayout::_logConsoleToggle);
    f.Field("_popupButton", &HomeTabLayout::_popupButton);
    f.Field("_popupText", &HomeTabLayout::_popupText);
}

}  // namespace Tamsel::Debugging::Dashboard
