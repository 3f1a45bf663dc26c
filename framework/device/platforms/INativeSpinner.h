// The operating system's own busy spinner, over an optional dimming overlay.
#pragma once

#include "engine/Event.h"

namespace Tamsel::Platform {

class INativeSpinner {
public:
    virtual ~INativeSpinner() = default;

    virtual Tamsel::Event<>& Hidden() = 0;
    virtual Tamsel::Event<>& Shown() = 0;
    virtual void SetIsOverlayVisible(bool value) = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

}  // namespace Tamsel::Platform
