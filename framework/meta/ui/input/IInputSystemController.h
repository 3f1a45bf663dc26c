// One UI event system as the input-system switchboard drives it: its id and
// the switch that turns it on and off.
#pragma once

#include <string>

namespace Tamsel::UI::Interfaces {

class IInputSystemController {
public:
    virtual ~IInputSystemController() = default;
    virtual std::string Id() const = 0;
    virtual void DisableInputSystem() = 0;
    virtual void EnableInputSystem() = 0;
};

}  // namespace Tamsel::UI::Interfaces
