// The object under which every car visual of the garage scene lies. On
// creation it maps each visual to the vehicle id read from its object name
// ("<id>Visual") and gives its renderers stencil copies of their materials.
#pragma once

#include <map>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/enums/GameEnums.h"

namespace Tamsel::Racing {

class VehicleVisual;

class GarageCarHolder : public Engine::Behaviour {
public:
    static constexpr std::string_view SHADER_KEY = "Rallux/Unlit Stencil";

    /// Maps the visuals below (inactive ones too, in hierarchy order); the first of an id wins.
    void Awake() override;
    /// The visual of that car, or null.
    VehicleVisual* GetCar(GameEnums::eVehicleID requestedCar) const;
    const std::map<GameEnums::eVehicleID, Engine::Ref<VehicleVisual>>& Cars() const { return m_Cars; }

    static void DescribeFields(Engine::FieldTable<GarageCarHolder>& /*f*/) {}

private:
    std::map<GameEnums::eVehicleID, Engine::Ref<VehicleVisual>> m_Cars;
};

}  // namespace Tamsel::Racing
