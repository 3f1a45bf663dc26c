// A preview stage of a car: its Loaded comes once the car's visual is fully
// dressed (its skins loaded), with the power-up visuals hidden.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/scenery/previews/PreviewStageGeneric.h"
#include "game/vehicles/VehicleVisual.h"

namespace Tamsel::Racing::Rendering::Previews {

class PreviewStage : public PreviewStageGeneric<VehicleVisual> {
public:
    VehicleVisual* PreviewVehicle() const { return PreviewComponent(); }

    void UpdateStage(float deltaTime) override;
    void CleanUp() override;

    static void DescribeFields(Engine::FieldTable<PreviewStage>& /*fields*/) {}

protected:
    void OnVisualLoaded() override;
};

}  // namespace Tamsel::Racing::Rendering::Previews
