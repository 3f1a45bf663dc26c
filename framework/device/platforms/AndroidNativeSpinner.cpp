#include "framework/device/platforms/AndroidNativeSpinner.h"

namespace Tamsel::Platform {

AndroidNativeSpinner::AndroidNativeSpinner()
    : m_Proxy(std::make_shared<Engine::JavaProxy>(std::string(ProxyInterfaceName))), m_JavaObject(JavaClassName) {
    m_JavaObject.Call("setProxy", m_Proxy);
}

void AndroidNativeSpinner::SetIsOverlayVisible(bool value) { m_JavaObject.Call("setOverlayVisible", value); }

void AndroidNativeSpinner::Hide() {
    m_JavaObject.Call("dismiss");
    m_Hidden.Invoke();
}

void AndroidNativeSpinner::Show() {
    m_JavaObject.Call("run");
    m_Shown.Invoke();
}

}  // namespace Tamsel::Platform
