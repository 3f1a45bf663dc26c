/*
 * Turns a collider's bounds into a cached rectangle in the x-y plane and ties its registration
 * with the UI service to the enabled state. OnEnable notes in m_Registered whether the service
 * accepted it, and OnDisable undoes only an accepted registration.
 */
#include "framework/flow_ui/components/SafeAreaScreenSpaceReservation.h"

#include "engine/content/FieldCodecs.h"
#include "engine/physics/Collider.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"

namespace Tamsel::UI::Components {

Engine::Rect SafeAreaScreenSpaceReservation::Area() {
    if (!_collider) return {0.0f, 0.0f, 0.0f, 0.0f};
    if (!_areaRect) {
        // A center of (3, 4) with extents (2, 1) gives the rectangle (1, 3, 4, 2); depth is
        // dropped.
        const Engine::Bounds bounds = _collider->bounds();
        _areaRect = Engine::Rect(bounds.center.x - bounds.extents.x, bounds.center.y - bounds.extents.y,
                                 2.0f * bounds.extents.x, 2.0f * bounds.extents.y);
    }
    return *_areaRect;
}

void SafeAreaScreenSpaceReservation::SetCollider(Engine::Collider* collider) {
    _collider = collider;
    // Cleared even when the same collider is passed again, so that call also forces a new
    // measurement.
    _areaRect.reset();
}

void SafeAreaScreenSpaceReservation::OnEnable() {
    std::shared_ptr<IUIService> service;
    if (!Core::CoreServices::TryGet(service) || !service) return;
    try {
        service->Add(this);
        // Reached only when Add did not throw, so a rejected reservation stays unmarked.
        m_Registered = true;
    } catch (const ArgumentException& error) {
        Detamsel::LogError("SafeAreaScreenSpaceReservation", error.what(), this);
    }
}

void SafeAreaScreenSpaceReservation::OnDisable() {
    // The service removes by id, so a rejected reservation would otherwise take out the one that
    // holds the same id.
    if (!m_Registered) return;
    m_Registered = false;
    std::shared_ptr<IUIService> service;
    if (Core::CoreServices::TryGet(service) && service) service->Remove(this);
}

void SafeAreaScreenSpaceReservation::DescribeFields(Engine::FieldTable<SafeAreaScreenSpaceReservation>& f) {
    f.Field("_id", &SafeAreaScreenSpaceReservation::_id);
    f.Field("_collider", &SafeAreaScreenSpaceReservation::_collider);
}

}  // namespace Tamsel::UI::Components
