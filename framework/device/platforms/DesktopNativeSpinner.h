// The native spinner on a desktop: showing and hiding it are logged under
// the tag "NativeSpinner" and raise Shown and Hidden.
#pragma once

#include <string_view>

#include "framework/device/platforms/INativeSpinner.h"

namespace Tamsel::Platform {

class DesktopNativeSpinner : public INativeSpinner {
public:
    static constexpr std::string_view LogTag = "NativeSpinner";

    Tamsel::Event<>& Hidden() override { return m_Hidden; }
    Tamsel::Event<>& Shown() override { return m_Shown; }
    void SetIsOverlayVisible(bool value) override { m_IsOverlayVisible = value; }
    void Hide() override;
    void Show() override;

private:
    Tamsel::Event<> m_Hidden;
    Tamsel::Event<> m_Shown;
    bool m_IsOverlayVisible = false;
};

}  // namespace Tamsel::Platform
