/*
 * Holds back the stage's Loaded until the vehicle visual calls back from its own initialisation; a
 * visual whose root has no vehicle component is reported at once, and updates then do nothing.
 */
#include "game/scenery/previews/PreviewStage.h"

namespace Tamsel::Racing::Rendering::Previews {

void PreviewStage::OnVisualLoaded() {
    VehicleVisual* vehicle = PreviewVehicle();
    if (vehicle == nullptr) {
        PreviewStageBase::OnVisualLoaded();
        return;
    }
    vehicle->Initialize([this] { PreviewStageBase::OnVisualLoaded(); }, true);
}

void PreviewStage::UpdateStage(float deltaTime) {
    if (VehicleVisual* vehicle = PreviewVehicle()) vehicle->UpdateVehicleVisual(deltaTime);
}

void PreviewStage::CleanUp() {
    PreviewStageGeneric::CleanUp();
    if (VehicleVisual* vehicle = PreviewVehicle()) vehicle->CleanUp();
}

}  // namespace Tamsel::Racing::Rendering::Previews
