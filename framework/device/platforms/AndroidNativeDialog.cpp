#include "framework/device/platforms/AndroidNativeDialog.h"

#include "framework/device/platforms/NativeDialogTexts.h"

namespace Tamsel::Platform {

namespace {

void PressButton(const std::map<int, NativeDialogButton>& buttons, int index) {
    const auto found = buttons.find(index);
    if (found != buttons.end() && found->second.Action) found->second.Action();
}

}  // namespace

AndroidNativeDialog::AndroidNativeDialog()
    : m_Proxy(std::make_shared<Engine::JavaProxy>(std::string(ProxyInterfaceName))), m_JavaObject(JavaClassName) {
    // The proxy holds the dialog's state, not the dialog: a tap that arrives
    // after the dialog is gone still finds its button's action.
    m_Proxy->Handle("OnButtonPressed", [state = m_State](const Engine::JavaArgs& args) {
        if (args.empty()) return;
        PressButton(state->buttons, args.front().As<int>("OnButtonPressed"));
    });
    m_JavaObject.Call("setProxy", m_Proxy);
}

void AndroidNativeDialog::SetIsCancellable(bool value) { m_JavaObject.Call("setCancelable", value); }

void AndroidNativeDialog::AddButton(NativeDialogButton button) {
    const int index = button.Index;
    m_State->buttons.insert_or_assign(index, std::move(button));
}

void AndroidNativeDialog::Hide() { m_JavaObject.Call("dismiss"); }

void AndroidNativeDialog::Show() {
    m_JavaObject.Call("setMessage", NativeDialogTexts::Shown(m_State->isLocalized, m_State->message));
    m_JavaObject.Call("setTitle", NativeDialogTexts::Shown(m_State->isLocalized, m_State->title));
    if (m_State->buttons.empty())
        m_JavaObject.Call("setDismissable", false);
    else
        m_JavaObject.Call("setButtons", NativeDialogTexts::JoinButtons(m_State->buttons, ButtonDelimiter),
                          ButtonDelimiter);
    m_JavaObject.Call("run");
}

void AndroidNativeDialog::OnButtonPressed(int index) { PressButton(m_State->buttons, index); }

}  // namespace Tamsel::Platform
