// The native dialog on a desktop without a native side of the app: showing
// it logs its title, message and buttons (the texts a phone's dialog would
// show) under the tag "NativeDialog"; a button is pressed by its index.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/device/platforms/INativeDialog.h"

namespace Tamsel::Platform {

class DesktopNativeDialog : public INativeDialog {
public:
    static constexpr std::string_view LogTag = "NativeDialog";

    void SetIsCancellable(bool value) override { m_IsCancellable = value; }
    void SetIsLocalized(bool value) override { m_IsLocalized = value; }
    void SetMessage(std::string message) override { m_Message = std::move(message); }
    void SetTitle(std::string title) override { m_Title = std::move(title); }
    void AddButton(NativeDialogButton button) override;
    void Hide() override;
    void Show() override;

    /// Runs the action of the button stored under the index (none: nothing);
    /// true when a button was found.
    bool PressButton(int index);
    bool IsShowing() const { return m_IsShowing; }
    /// Whether the user could close it: cancellable, or with a button.
    bool IsDismissable() const { return m_IsCancellable || !m_Buttons.empty(); }

private:
    std::map<int, NativeDialogButton> m_Buttons;
    bool m_IsCancellable = true;
    bool m_IsLocalized = false;
    bool m_IsShowing = false;
    std::string m_Message;
    std::string m_Title;
};

}  // namespace Tamsel::Platform
