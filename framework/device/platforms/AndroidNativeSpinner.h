// The native spinner on Android: an instance of the Java side's
// AndroidSpinnerDialog with this spinner as its proxy. Show runs it, then
// raises Shown; Hide dismisses it, then raises Hidden.
#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/JavaBridge.h"
#include "framework/device/platforms/INativeSpinner.h"

namespace Tamsel::Platform {

class AndroidNativeSpinner : public INativeSpinner {
public:
    static constexpr std::string_view JavaClassName = "com.tamsel.platforms.android.AndroidSpinnerDialog";
    static constexpr std::string_view ProxyInterfaceName = "com.tamsel.platforms.android.AndroidSpinnerProxy";

    /// Makes the Java spinner and becomes its proxy; errors of the Java side reach the caller.
    AndroidNativeSpinner();

    Tamsel::Event<>& Hidden() override { return m_Hidden; }
    Tamsel::Event<>& Shown() override { return m_Shown; }
    void SetIsOverlayVisible(bool value) override;
    void Hide() override;
    void Show() override;

private:
    Tamsel::Event<> m_Hidden;
    Tamsel::Event<> m_Shown;
    std::shared_ptr<Engine::JavaProxy> m_Proxy;
    Engine::JavaObject m_JavaObject;
};

}  // namespace Tamsel::Platform
