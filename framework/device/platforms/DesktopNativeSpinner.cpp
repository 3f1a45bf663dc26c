/*
 * Logs first, then raises the event; no shown state is kept, so repeated calls raise it again.
 */
#include "framework/device/platforms/DesktopNativeSpinner.h"

#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Platform {

void DesktopNativeSpinner::Hide() {
    Debugging::Detamsel::Log(LogTag, "Hidden.");
    m_Hidden.Invoke();
}

void DesktopNativeSpinner::Show() {
    Debugging::Detamsel::Log(LogTag, m_IsOverlayVisible ? "Shown over the overlay." : "Shown.");
    m_Shown.Invoke();
}

}  // namespace Tamsel::Platform
