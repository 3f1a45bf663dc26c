// What every styled control that acts like a button raises: Pressed when a
// finger goes down on it, Released when a tap on it completes, Selected and
// Deselected when the pointer (or the selection) enters and leaves it. Each
// event carries the control that raised it. Button effects listen through
// this interface, to a button or a toggle alike.
#pragma once

#include "engine/Delegate.h"

namespace Tamsel::UI::Interfaces {

class ITUIButton {
public:
    using Handler = Tamsel::Delegate<void(ITUIButton*)>;

    virtual ~ITUIButton() = default;

    virtual void AddDeselected(Handler handler) = 0;
    virtual void RemoveDeselected(const Handler& handler) = 0;
    virtual void AddPressed(Handler handler) = 0;
    virtual void RemovePressed(const Handler& handler) = 0;
    virtual void AddReleased(Handler handler) = 0;
    virtual void RemoveReleased(const Handler& handler) = 0;
    virtual void AddSelected(Handler handler) = 0;
    virtual void RemoveSelected(const Handler& handler) = 0;
};

}  // namespace Tamsel::UI::Interfaces
