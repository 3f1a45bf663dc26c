// The styled UI package's marker of its own controls and wrappers.
#pragma once

namespace Tamsel::UI::Interfaces {

class ITUIElement {
public:
    virtual ~ITUIElement() = default;
};

}  // namespace Tamsel::UI::Interfaces
