/*
 * Stores the buttons by index, logs what would be shown, and leaves presses to the caller through
 * PressButton.
 */
#include "framework/device/platforms/DesktopNativeDialog.h"

#include <fmt/format.h>

#include "framework/core/logging/Detamsel.h"
#include "framework/device/platforms/NativeDialogTexts.h"

namespace Tamsel::Platform {

// A button with an index already in use replaces the earlier one. The index is copied out before
// the button is moved into the map.
void DesktopNativeDialog::AddButton(NativeDialogButton button) {
    const int index = button.Index;
    m_Buttons.insert_or_assign(index, std::move(button));
}

void DesktopNativeDialog::Hide() {
    // Hiding a dialog that is not showing logs nothing.
    if (!m_IsShowing) return;
    m_IsShowing = false;
    Debugging::Detamsel::Log(LogTag, "Hidden.");
}

void DesktopNativeDialog::Show() {
    m_IsShowing = true;
    const std::string buttons =
        m_Buttons.empty() ? std::string("none") : NativeDialogTexts::JoinButtons(m_Buttons, ", ");
    Debugging::Detamsel::Log(
        LogTag, fmt::format("\"{0}\": \"{1}\" (buttons: {2}{3})", NativeDialogTexts::Shown(m_IsLocalized, m_Title),
                            NativeDialogTexts::Shown(m_IsLocalized, m_Message), buttons,
                            IsDismissable() ? "" : "; it cannot be closed"));
}

bool DesktopNativeDialog::PressButton(int index) {
    const auto found = m_Buttons.find(index);
    if (found == m_Buttons.end()) return false;
    // A button without an action still counts as found. Pressing neither needs a showing dialog
    // nor hides it.
    if (found->second.Action) found->second.Action();
    return true;
}

}  // namespace Tamsel::Platform
