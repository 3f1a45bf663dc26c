// The UI service as the screen-fit components use it.
// Stand-in: the UI service's styled views, dialogs and its package start-up.
// It holds the screen-space reservations by id, in insertion order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/flow_ui/components/IUIService.h"

namespace Tamsel::UI {

class UIService : public IUIService {
public:
    void Add(IScreenSpaceReservation* reservation) override;
    void Remove(IScreenSpaceReservation* reservation) override;
    std::vector<IScreenSpaceReservation*> GetScreenSpaceReservations() const override;

private:
    std::vector<std::pair<std::string, IScreenSpaceReservation*>> m_Reservations;  // by id, in insertion order
};

}  // namespace Tamsel::UI
