// The UI service: the registry of named UI elements (in registration order,
// an element may be registered twice) that are shown and hidden one by one,
// in lists or all at once, and of the screen-space reservations by id
// (ignoring case; a taken id is refused). The UI package's start-up
// registers it in the core services.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/flow_ui/components/IUIService.h"

namespace Tamsel::UI {

class UIService : public IUIService {
public:
    ~UIService() override;

    void Add(IUIElement* element) override;
    void Add(IScreenSpaceReservation* reservation) override;
    IUIElement* Get(std::string_view id) const override;
    std::vector<IUIElement*> GetAllRegisteredElements() const override;
    std::vector<IScreenSpaceReservation*> GetScreenSpaceReservations() const override;
    void Hide(IUIElement* element) override;
    void Hide(const std::vector<IUIElement*>& elements) override;
    void HideAll() override;
    void HideAllExcept(const std::vector<IUIElement*>& exceptions) override;
    void Remove(IUIElement* element) override;
    void Remove(IScreenSpaceReservation* reservation) override;
    void Show(IUIElement* element) override;
    void Show(const std::vector<IUIElement*>& elements) override;
    void ShowAll() override;

    /// Replaces the reservation stored under its id; false (and nothing
    /// stored) when the id is not there.
    bool RefreshOccupiedSpace(IScreenSpaceReservation* reservation);
    /// Empties both registries.
    void Dispose();

private:
    std::vector<IUIElement*> _elements;
    std::vector<std::pair<std::string, IScreenSpaceReservation*>> _screenSpaceReservations;  // in insertion order
};

}  // namespace Tamsel::UI
