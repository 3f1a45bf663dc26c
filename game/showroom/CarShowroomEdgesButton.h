// One button of the showroom's edges panel: the icon and background of a
// trait of the car on show; a press plays that trait's voice-over and
// counts the tap for the garage telemetry.
#pragma once

#include <map>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/vehicles/VehicleEdgeType.h"

namespace Tamsel::Racing {

class EliteUIButton;

class CarShowroomEdgesButton : public Engine::Behaviour {
public:
    using Edge = Vehicles::eVehicleEdgeType;

    /// The voice-over of each edge: the same lines car selection plays for them.
    static const std::map<Edge, std::string_view>& EDGES_TYPE_TO_VOS();

    // Set in the scene.
    Engine::Ref<EliteUIButton> m_EdgeButton;

    /// Stores the edge, takes the car cards' icon and background sprites for
    /// it (an edge missing from a table keeps those sprites) and listens to the press.
    void Initialize(Edge edgeType);
    /// Plays the edge's voice-over (when it has one) and counts the tap.
    void OnEdgeButtonFired();
    Edge EdgeButtonType() const { return m_EdgeButtonType; }

    static void DescribeFields(Engine::FieldTable<CarShowroomEdgesButton>& f);

protected:
    void OnDestroy() override;

private:
    Edge m_EdgeButtonType = Edge::NONE;
};

}  // namespace Tamsel::Racing
