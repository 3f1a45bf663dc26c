// A button of the edge panel of car selection: a tap asks the player's
// context to re-sort the car list by the button's edge.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/vehicles/VehicleEdgeType.h"

namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class EdgeButton : public Engine::Behaviour {
public:
    /// Connects the button's fired response to raise EdgeTypeButtonFired(m_EdgeType, false).
    void Init();
    /// Disconnects the button and clears the event.
    void CleanUp();

    /// Raised with the edge and whether the pick among the matching cars is random.
    Tamsel::Event<Vehicles::eVehicleEdgeType, bool>& EdgeTypeButtonFired() { return m_EdgeTypeButtonFired; }
    Vehicles::eVehicleEdgeType EdgeType() const { return m_EdgeType; }
    UI::UIButton* EdgeUiButton() const { return m_EdgeUiButton.get(); }

    static void DescribeFields(Engine::FieldTable<EdgeButton>& f);

    // Set in the scene.
    Vehicles::eVehicleEdgeType m_EdgeType = Vehicles::eVehicleEdgeType::NONE;
    Engine::Ref<UI::UIButton> m_EdgeUiButton;

private:
    void OnButtonFired();

    Tamsel::Event<Vehicles::eVehicleEdgeType, bool> m_EdgeTypeButtonFired;
};

}  // namespace Tamsel::Racing
