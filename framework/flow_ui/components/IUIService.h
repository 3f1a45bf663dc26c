// The UI service: named UI elements that are shown and hidden in groups,
// and screen-space reservations, screen areas that elements claim so that
// the resize repositioning keeps other elements out of them. Callers look it
// up in the core services and do nothing when none is registered.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "framework/flow_ui/components/IUIElement.h"

namespace Tamsel::UI {

class IScreenSpaceReservation {
public:
    virtual ~IScreenSpaceReservation() = default;
    /// The reserved area, in world units.
    virtual Engine::Rect Area() = 0;
    /// The reservation's key in the service.
    virtual std::string ID() const = 0;
};

class IUIService {
public:
    virtual ~IUIService() = default;
    /// Appends the element (an element may be registered twice); null raises
    /// ArgumentNullException ("element").
    virtual void Add(IUIElement* element) = 0;
    /// Stores the reservation under its id; a null one raises
    /// ArgumentNullException ("reservation"), a taken id ArgumentException.
    virtual void Add(IScreenSpaceReservation* reservation) = 0;
    /// The first element whose id equals `id` ignoring case, or null.
    virtual IUIElement* Get(std::string_view id) const = 0;
    virtual std::vector<IUIElement*> GetAllRegisteredElements() const = 0;
    /// The stored reservations, in the store's order.
    virtual std::vector<IScreenSpaceReservation*> GetScreenSpaceReservations() const = 0;
    virtual void Hide(IUIElement* element) = 0;
    virtual void Hide(const std::vector<IUIElement*>& elements) = 0;
    virtual void HideAll() = 0;
    /// Hides each registered element (once) that is not among the exceptions.
    virtual void HideAllExcept(const std::vector<IUIElement*>& exceptions) = 0;
    /// Removes the element's first registration.
    virtual void Remove(IUIElement* element) = 0;
    /// Removes the reservation stored under the id of this one.
    virtual void Remove(IScreenSpaceReservation* reservation) = 0;
    virtual void Show(IUIElement* element) = 0;
    virtual void Show(const std::vector<IUIElement*>& elements) = 0;
    virtual void ShowAll() = 0;
};

}  // namespace Tamsel::UI
