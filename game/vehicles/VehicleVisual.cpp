/*
 * Runs a car visual's set-up, shadow update and clean-up. The shadow is optional:
 * UpdateVehicleVisual does nothing until InitializeShadow has made one, and again after CleanUp.
 */
#include "game/vehicles/VehicleVisual.h"

#include "game/framework/utilities/TRUtilities.h"
#include "game/rendering/VisualOptimizer.h"
#include "game/vehicles/SpeedBoostController.h"
#include "game/vehicles/VehicleShadow.h"

namespace Tamsel::Racing {

// Constructor and destructor are defined here, where VehicleShadow is complete, because the
// unique_ptr must be able to delete it.
VehicleVisual::VehicleVisual() = default;
VehicleVisual::~VehicleVisual() = default;

SpeedBoostController* VehicleVisual::PreviewVehiclePowerUpController() const {
    return GetUniqueComponent<SpeedBoostController>();
}

void VehicleVisual::Initialize(std::function<void()> onSkinTexturesLoaded, bool hidePowerups) {
    if (hidePowerups && HasAssetsOfType<SpeedBoostController>())
        if (SpeedBoostController* boost = PreviewVehiclePowerUpController()) boost->InitializeAndHideBoostVisuals();
    Utilities::TRUtilities::FireCallback(onSkinTexturesLoaded);
}

void VehicleVisual::Initialize(TrackDefinition tier) {
    if (VisualOptimizer* optimizer = gameObject()->GetComponentInChildren<VisualOptimizer>(true))
        optimizer->Initialize({tier});
}

bool VehicleVisual::InitializeShadow(Engine::Vector3 lightDirection,
                                     const std::shared_ptr<Engine::Material>& blurMaterial) {
    // Assignment alone would destroy the old shadow only after the new one was constructed, so it
    // is cleaned up first.
    if (m_Shadow) m_Shadow->CleanUp();
    m_Shadow = std::make_unique<VehicleShadow>(this, lightDirection, blurMaterial);
    // On false the shadow object is still kept and updated.
    return m_Shadow->HasProjector();
}

void VehicleVisual::UpdateVehicleVisual(float /*deltaTime*/) {
    if (m_Shadow) m_Shadow->UpdateVehicleShadow();
}

void VehicleVisual::CleanUp() {
    AssetVisual::CleanUp();
    if (m_Shadow) m_Shadow->CleanUp();
    m_Shadow.reset();
}

}  // namespace Tamsel::Racing
