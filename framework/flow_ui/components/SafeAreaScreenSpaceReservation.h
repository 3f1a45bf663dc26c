// A screen area reserved with the UI service while its object is enabled:
// the world rectangle of its collider's bounds, computed on first use and
// then kept. Resize-repositioned elements are pushed out of it.
#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Rect.h"
#include "framework/flow_ui/components/IUIService.h"

namespace Engine {
class Collider;
template <typename T>
class FieldTable;
}  // namespace Engine

namespace Tamsel::UI::Components {

class SafeAreaScreenSpaceReservation : public Engine::Behaviour, public IScreenSpaceReservation {
public:
    /// Empty without a collider; else the collider's world bounds as
    /// (left, bottom, width, height), kept from the first call on.
    Engine::Rect Area() override;
    std::string ID() const override { return _id; }

    void SetID(std::string id) { _id = std::move(id); }
    void SetCollider(Engine::Collider* collider);

    /// Adds itself to the UI service when one is registered (a taken id is
    /// logged and the reservation stays out).
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(Engine::FieldTable<SafeAreaScreenSpaceReservation>& f);

private:
    std::string _id;                          // the key in the UI service
    Engine::Ref<Engine::Collider> _collider;  // the area's source
    std::optional<Engine::Rect> _areaRect;    // the cached area
    bool m_Registered = false;                // this reservation is in the service
};

}  // namespace Tamsel::UI::Components
