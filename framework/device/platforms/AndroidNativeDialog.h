// The native dialog on Android: an instance of the Java side's AndroidDialog
// with this dialog as its proxy. Show looks the title and message up when
// the dialog is localised (keys without a text give none; without a
// localisation service the keys show as they are) and sends the buttons'
// texts in index order joined with ":". A tapped button comes back as
// OnButtonPressed(index), delivered on the main thread in the next frame
// step, and runs that button's action.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/JavaBridge.h"
#include "framework/device/platforms/INativeDialog.h"

namespace Tamsel::Platform {

class AndroidNativeDialog : public INativeDialog {
public:
    static constexpr std::string_view JavaClassName = "com.tamsel.platforms.android.AndroidDialog";
    static constexpr std::string_view ProxyInterfaceName = "com.tamsel.platforms.android.AndroidDialogProxy";
    static constexpr std::string_view ButtonDelimiter = ":";

    /// Makes the Java dialog and becomes its proxy; errors of the Java side reach the caller.
    AndroidNativeDialog();

    void SetIsCancellable(bool value) override;
    void SetIsLocalized(bool value) override { m_State->isLocalized = value; }
    void SetMessage(std::string message) override { m_State->message = std::move(message); }
    void SetTitle(std::string title) override { m_State->title = std::move(title); }
    void AddButton(NativeDialogButton button) override;
    void Hide() override;
    void Show() override;

    /// What the Java side calls when a button is tapped.
    void OnButtonPressed(int index);

    const Engine::JavaObject& JavaObject() const { return m_JavaObject; }

private:
    struct State {
        std::map<int, NativeDialogButton> buttons;  // by index, in ascending order
        bool isLocalized = false;
        std::string message;
        std::string title;
    };

    std::shared_ptr<State> m_State = std::make_shared<State>();
    std::shared_ptr<Engine::JavaProxy> m_Proxy;
    Engine::JavaObject m_JavaObject;
};

}  // namespace Tamsel::Platform
