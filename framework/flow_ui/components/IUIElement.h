// Named UI elements that show and hide themselves (through transitions, in
// their own time) and report when they are shown or hidden.
#pragma once

#include <string>

#include "engine/Event.h"

namespace Tamsel::UI {

class IShowable {
public:
    virtual ~IShowable() = default;
    Tamsel::Event<IShowable*> Shown;
    virtual void Show() = 0;
};

class IHideable {
public:
    virtual ~IHideable() = default;
    Tamsel::Event<IHideable*> Hidden;
    virtual void Hide() = 0;
};

class IUIElement : public IShowable, public IHideable {
public:
    /// The element's key in the UI service.
    virtual std::string ID() const = 0;
};

}  // namespace Tamsel::UI
