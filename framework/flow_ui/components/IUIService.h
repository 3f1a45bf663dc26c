// The UI service's screen-space reservations: screen areas that elements
// claim so that the resize repositioning keeps other elements out of them.
// The service keeps them by id, in the order they were added.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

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
    /// Stores the reservation under its id; a null one raises
    /// ArgumentNullException ("reservation"), a taken id ArgumentException.
    virtual void Add(IScreenSpaceReservation* reservation) = 0;
    /// Removes the reservation stored under the id of this one.
    virtual void Remove(IScreenSpaceReservation* reservation) = 0;
    /// The stored reservations, in the store's order.
    virtual std::vector<IScreenSpaceReservation*> GetScreenSpaceReservations() const = 0;
};

}  // namespace Tamsel::UI
