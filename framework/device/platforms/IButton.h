// A button of the platform (the phone's back key): pressed and released
// events, raised only while the button is enabled, and the same from code.
#pragma once

#include "engine/Event.h"

namespace Tamsel::Platform {

class IButton {
public:
    virtual ~IButton() = default;

    virtual Tamsel::Event<>& Pressed() = 0;
    virtual Tamsel::Event<>& Released() = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    /// Raises Pressed (while enabled).
    virtual void Press() = 0;
    /// Raises Released (while enabled).
    virtual void Release() = 0;
};

}  // namespace Tamsel::Platform
