/*
 * Stores raw pointers to reservations next to the id each one reported when added. The service
 * does not own them, so a reservation has to be removed before it is destroyed.
 */
#include "framework/flow_ui/components/UIService.h"

#include <algorithm>

#include "framework/core/Exceptions.h"

namespace Tamsel::UI {

void UIService::Add(IScreenSpaceReservation* reservation) {
    if (!reservation) throw ArgumentNullException("reservation");
    std::string id = reservation->ID();
    const bool taken =
        std::any_of(m_Reservations.begin(), m_Reservations.end(), [&](const auto& entry) { return entry.first == id; });
    if (taken) throw ArgumentException("An item with the same key has already been added. Key: " + id);
    m_Reservations.emplace_back(std::move(id), reservation);
}

void UIService::Remove(IScreenSpaceReservation* reservation) {
    if (!reservation) throw ArgumentNullException("reservation");
    const std::string id = reservation->ID();
    // Matching is by the id reported now, not by pointer, so an id that changed since Add finds
    // nothing. An unknown id is ignored.
    std::erase_if(m_Reservations, [&](const auto& entry) { return entry.first == id; });
}

std::vector<IScreenSpaceReservation*> UIService::GetScreenSpaceReservations() const {
    std::vector<IScreenSpaceReservation*> result;
    result.reserve(m_Reservations.size());
    for (const auto& entry : m_Reservations) result.push_back(entry.second);
    return result;
}

}  // namespace Tamsel::UI
