/*
 * Runs a previewed vehicle through loading, updates and clean-up, falling back to the base stage
 * without one.
 */
#include "game/rendering/scene/previews/PreviewStage.h"

namespace Tamsel::Racing::Rendering::Previews {

void PreviewStage::OnVisualLoaded() {
    VehicleVisual* vehicle = PreviewVehicle();
    if (vehicle == nullptr) {
        PreviewStageBase::OnVisualLoaded();
        return;
    }
    // The base step waits for the vehicle's callback, which captures this, so the stage must still
    // exist then.
    vehicle->Initialize(true, [this] { PreviewStageBase::OnVisualLoaded(); });
}

void PreviewStage::UpdateStage(float deltaTime) {
    if (VehicleVisual* vehicle = PreviewVehicle()) vehicle->UpdateVisual(deltaTime);
}

void PreviewStage::CleanUp() {
    PreviewStageGeneric::CleanUp();
    if (VehicleVisual* vehicle = PreviewVehicle()) vehicle->CleanUp();
}

}  // namespace Tamsel::Racing::Rendering::Previews
